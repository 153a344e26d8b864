/*
 * Turns numbers and text into PDF syntax and writes numbered objects one after another to an
 * output that is committed only at the end. A number is reserved first, so objects can refer to
 * each other before they are written; starting an object records its byte offset under that
 * number. Finishing turns the offsets into the cross-reference table, so it comes after every
 * reserved object has been written.
 */
#include "platform/qt/pdf_file.h"

#include <charconv>
#include <cstdio>

namespace plenova::platform {

void AppendPdfInt(std::string& out, int64_t v) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
    // of room.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void AppendPdfNumber(std::string& out, double v) {
    if (!(v == v)) v = 0;  // NaN
    // Readers take numbers of about ±32767 in some places, but device pixels of a large page
    // at a high resolution go beyond; any reader takes reals far larger than that.
    if (v > 1.0e9) v = 1.0e9;
    // The limits also keep the multiplication by 1000 below well inside 64 bits.
    if (v < -1.0e9) v = -1.0e9;
    // Thousandths, rounded half away from zero, written without the library's general
    // floating-point formatting (most of the time of writing a page went there).
    const auto m = static_cast<int64_t>(v * 1000 + (v < 0 ? -0.5 : 0.5));
    // Whole values end here, and so does -0.0004, which rounds to 0 and is written without a sign.
    if (m % 1000 == 0) {
        AppendPdfInt(out, m / 1000);
        return;
    }
    uint64_t a = m < 0 ? static_cast<uint64_t>(-m) : static_cast<uint64_t>(m);
    // The sign is written apart because the whole part may be 0: -0.05 gives m = -50, then "-",
    // "0" and ".05".
    if (m < 0) out.push_back('-');
    AppendPdfInt(out, static_cast<int64_t>(a / 1000));
    unsigned frac = static_cast<unsigned>(a % 1000);
    char digits[4] = {'.', static_cast<char>('0' + frac / 100),
                      static_cast<char>('0' + frac / 10 % 10), static_cast<char>('0' + frac % 10)};
    // Stops before the point, since a fraction of zero has already returned above.
    int n = 4;
    while (digits[n - 1] == '0') --n;
    out.append(digits, static_cast<std::size_t>(n));
}

std::string PdfTextString(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "<FEFF";
    auto unit = [&](uint32_t u) {
        for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(u >> shift) & 0xF]);
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        uint32_t cp = 0xFFFD;
        std::size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6) {
            n = 2;
            cp = c & 0x1F;
        } else if ((c >> 4) == 0xE) {
            n = 3;
            cp = c & 0x0F;
        } else if ((c >> 3) == 0x1E) {
            n = 4;
            cp = c & 0x07;
        }
        if (n > 1) {
            if (i + n > utf8.size()) {
                cp = 0xFFFD;
                // A sequence cut off by the end of the text becomes a single U+FFFD.
                n = utf8.size() - i;
            } else {
                for (std::size_t k = 1; k < n; ++k) {
                    const auto cc = static_cast<unsigned char>(utf8[i + k]);
                    if ((cc >> 6) != 0x2) {
                        cp = 0xFFFD;
                        // Consumes only the bytes before the bad one, which is then decoded
                        // afresh: E2 41 gives U+FFFD and "A".
                        n = k;
                        break;
                    }
                    cp = (cp << 6) | (cc & 0x3F);
                }
            }
        }
        i += n;
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, giving D83D and
            // DE00.
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp > 0x10FFFF ? 0xFFFD : cp);
        }
    }
    out.push_back('>');
    return out;
}

PdfFile::PdfFile(const std::string& path) : out_(path) {
    offsets_.push_back(0);  // object 0 is the head of the free list
    // The binary comment tells transfer programs that the file is not plain text.
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

int PdfFile::reserve() {
    // -1 marks a number without an object yet; finish() refuses to commit while one remains.
    offsets_.push_back(-1);
    return static_cast<int>(offsets_.size() - 1);
}

void PdfFile::beginObject(int n) {
    if (n <= 0 || static_cast<std::size_t>(n) >= offsets_.size()) return;
    // Taken before the header is written, as the table must point at the object's number.
    offsets_[static_cast<std::size_t>(n)] = static_cast<int64_t>(out_.size());
    scratch_.clear();
    AppendPdfInt(scratch_, n);
    scratch_ += " 0 obj\n";
    write(scratch_);
}

void PdfFile::endObject() {
    write("\nendobj\n");
}

void PdfFile::writeObject(int n, std::string_view dictBody) {
    beginObject(n);
    write("<<");
    write(dictBody);
    write(">>");
    endObject();
}

void PdfFile::writeStream(int n, std::string_view dictBody, std::string_view data) {
    // Must precede the use of scratch_ below, because it builds the object header in the same
    // buffer.
    beginObject(n);
    scratch_ = "<<";
    scratch_ += dictBody;
    scratch_ += "/Length ";
    // Counts the data alone, not the line break before "endstream".
    AppendPdfInt(scratch_, static_cast<int64_t>(data.size()));
    scratch_ += ">>\nstream\n";
    write(scratch_);
    write(data);
    write("\nendstream");
    endObject();
}

bool PdfFile::finish(int root, int info) {
    for (std::size_t i = 1; i < offsets_.size(); ++i) {
        if (offsets_[i] < 0) return false;  // dropped: the target stays as it was
    }
    const auto xref = static_cast<int64_t>(out_.size());
    std::string s = "xref\n0 ";
    AppendPdfInt(s, static_cast<int64_t>(offsets_.size()));
    s += "\n0000000000 65535 f \n";
    char entry[24];
    for (std::size_t i = 1; i < offsets_.size(); ++i) {
        // Each entry is 20 bytes, the fixed size that lets readers find an object's entry by its
        // number.
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n",
                      static_cast<long long>(offsets_[i]));
        s += entry;
    }
    s += "trailer\n<</Size ";
    AppendPdfInt(s, static_cast<int64_t>(offsets_.size()));
    s += "/Root ";
    AppendPdfInt(s, root);
    s += " 0 R/Info ";
    AppendPdfInt(s, info);
    s += " 0 R>>\nstartxref\n";
    AppendPdfInt(s, xref);
    s += "\n%%EOF\n";
    write(s);
    return out_.commit();
}

}  // namespace plenova::platform
