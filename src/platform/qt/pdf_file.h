#pragma once
// The object layer of a PDF file written by the program itself: numbered objects written one
// after another into an atomic writer, and the cross-reference table and trailer at the end.
// The target file is replaced only when the whole file has been written; a file dropped
// unfinished leaves the old one as it was.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"

namespace plenova::platform {

// Appends a number as PDF writes it: whole numbers without a point, others with at most three
// decimals (enough for a thousandth of a device pixel).
void AppendPdfNumber(std::string& out, double v);
void AppendPdfInt(std::string& out, int64_t v);
// A text as a PDF string in UTF-16BE with its byte-order mark: <FEFF...>.
std::string PdfTextString(std::string_view utf8);

class PdfFile {
  public:
    explicit PdfFile(const std::string& path);
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // False once anything failed (opening the temporary file included).
    bool ok() const { return out_.ok(); }
    int error() const { return out_.error(); }

    // A new object number, to be written later with beginObject (or writeObject).
    int reserve();
    // Starts object n ("n 0 obj"); the body follows with write(), then endObject().
    void beginObject(int n);
    void write(std::string_view s) { out_.write(s.data(), s.size()); }
    void endObject();
    // The whole object n with the given dictionary body (without "<<" ">>").
    void writeObject(int n, std::string_view dictBody);
    // Object n as a stream: the dictionary entries `dictBody` (the length is added) and data.
    void writeStream(int n, std::string_view dictBody, std::string_view data);

    // Writes the cross-reference table and the trailer (with the catalog `root` and the
    // information dictionary `info`) and replaces the target. False when any write failed or
    // an object that was reserved was never written; the old file is then untouched.
    bool finish(int root, int info);

  private:
    AtomicFileWriter out_;
    std::vector<int64_t> offsets_;  // by object number; -1: reserved, not written yet
    std::string scratch_;
};

}  // namespace plenova::platform
