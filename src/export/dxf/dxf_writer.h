#pragma once
// The text of a DXF file: one item per line ending in CR LF; texts written as they stand (layer
// names in CP932); coordinates in one number format that does not depend on the user's locale:
// a blank or "-", the absolute value to 7 significant digits without trailing zeros or point
// (exponent form "1E+07" beyond 1e-4 .. 1e6), and one trailing blank.

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/dxf/dxf_model.h"

namespace plenova::exports::dxf {

// The text of the comment line after the "999" group code of the frame.
inline constexpr std::string_view kDxfComment = "Plenova DXF export";

// The longest coordinate text: sign, 7 digits, point, exponent, blank.
inline constexpr std::size_t kDxfNumberMax = 32;
// Writes v in the coordinate format (with its leading and trailing blank) at p; returns the end.
char* WriteDxfNumber(char* p, float v);
// Appends v in the coordinate format.
void AppendDxfNumber(std::string& out, float v);
std::string Dxf_FormatNumber(float v);

// A layer name as the file holds it: control characters (a line break in an object's name
// would shift every later group code) become "_", then CP932.
std::string DxfLayerText(std::string_view utf8Name);

// Collects the lines of a DXF file and hands them on in large pieces. `sink` receives the bytes
// in order; it is called when the buffer fills and by flush().
class DxfTextWriter {
  public:
    using Sink = std::function<void(std::string_view bytes)>;
    static constexpr std::size_t kChunk = 256 * 1024;

    explicit DxfTextWriter(Sink sink)
        : sink_(std::move(sink)), buf_(std::make_unique<char[]>(kChunk)) {}
    ~DxfTextWriter() { flush(); }
    DxfTextWriter(const DxfTextWriter&) = delete;
    DxfTextWriter& operator=(const DxfTextWriter&) = delete;

    // One item: the bytes as they stand, then CR LF.
    void line(std::string_view text) {
        if (text.size() + 2 > kChunk - used_) {
            flush();
            if (text.size() + 2 > kChunk) {  // longer than the buffer: straight to the sink
                if (sink_) sink_(text);
                raw("\r\n");
                return;
            }
        }
        raw(text);
        raw("\r\n");
    }
    // Several items already joined with CR LF (each ending in CR LF).
    void lines(std::string_view joined) {
        if (joined.size() > kChunk - used_) flush();
        if (joined.size() > kChunk) {
            if (sink_) sink_(joined);
            return;
        }
        raw(joined);
    }
    // One coordinate line.
    void number(float v) {
        if (kDxfNumberMax + 2 > kChunk - used_) flush();
        char* p = WriteDxfNumber(buf_.get() + used_, v);
        *p++ = '\r';
        *p++ = '\n';
        used_ = static_cast<std::size_t>(p - buf_.get());
    }
    void flush();

  private:
    void raw(std::string_view s) {
        std::memcpy(buf_.get() + used_, s.data(), s.size());
        used_ += s.size();
    }
    Sink sink_;
    std::unique_ptr<char[]> buf_;
    std::size_t used_ = 0;
};

// "0", "SECTION", "2", "ENTITIES", "999" and the comment line.
void Dxf_FrameBegin(DxfTextWriter& w);
// "0", "EOF".
void Dxf_FrameEnd(DxfTextWriter& w);

// Entity heads; `layer` is the layer's file text (DxfLayerText).
void Dxf_FaceHead(DxfTextWriter& w, std::string_view layer);
void Dxf_LineHead(DxfTextWriter& w, std::string_view layer);

// A 3DFACE entity (colour 8) and a LINE entity. Geometry with a non-finite coordinate is not
// written: false then, true when written.
bool Dxf_WriteFace(DxfTextWriter& w, std::string_view layer, const DxfFaceRec& f);
bool Dxf_WriteLine(DxfTextWriter& w, std::string_view layer, const DxfLineRec& l);

// Writes buckets as entities: a bucket with a layer in 1..DxfLayerCnt writes its faces, then
// its lines; others write nothing. Each layer's text is encoded once.
class DxfBucketWriter {
  public:
    DxfBucketWriter(DxfTextWriter& w, const DxfLayerTable& layers) : w_(w), layers_(layers) {}
    void write(const DxfBucketRec& bk);

  private:
    struct Heads {
        bool made = false;
        std::string face, line;
    };
    DxfTextWriter& w_;
    const DxfLayerTable& layers_;
    std::vector<Heads> heads_;
};

// Writes every bucket 1..DxfBucketCnt of the model in order.
void Dxf_WriteBuckets(DxfTextWriter& w, const DxfModel& model, const DxfLayerTable& layers);

// ---- Helpers of the export module that the export path does not use

// A HEADER section with the drawing extents ("#0.0": one decimal, rounded, no blanks).
void Dxf_OutHeader(DxfTextWriter& w, float xmin, float ymin, float zmin, float xmax, float ymax,
                   float zmax);
// A layer name with its Japanese words replaced by Latin abbreviations ("足場" → "Ashiba" …).
std::string Dxf_LayerRomaji(std::string_view name);
// The name list of a "BUILIST.CSV" file's lines: per line, double quotes removed, split at the
// last comma, both parts trimmed; the first part is the key. Lines without a comma are skipped.
std::map<std::string, std::string> Dxf_ReadBuiList(const std::vector<std::string>& lines);

}  // namespace plenova::exports::dxf
