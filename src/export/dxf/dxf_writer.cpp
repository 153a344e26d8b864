#include "export/dxf/dxf_writer.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/text_codec.h"

namespace plenova::exports::dxf {

namespace {

bool Finite(const PointXYZ& p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

std::string_view Trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

void ReplaceAll(std::string& s, std::string_view word, std::string_view by) {
    std::size_t pos = 0;
    while ((pos = s.find(word, pos)) != std::string::npos) {
        s.replace(pos, word.size(), by);
        pos += by.size();
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Numbers and texts

void AppendDxfNumber(std::string& out, float v) {
    char buf[32];
    buf[0] = v < 0 ? '-' : ' ';
    const auto r =
        std::to_chars(buf + 1, buf + sizeof buf - 1, std::fabs(v), std::chars_format::general, 7);
    char* end = r.ptr;
    for (char* p = buf + 1; p < end; ++p)
        if (*p == 'e') *p = 'E';
    *end++ = ' ';
    out.append(buf, end);
}

std::string Dxf_FormatNumber(float v) {
    std::string s;
    AppendDxfNumber(s, v);
    return s;
}

std::string DxfLayerText(std::string_view utf8Name) {
    std::string clean(utf8Name);
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 0x20) c = '_';
    return platform::Utf8ToCp932(clean);
}

// ---------------------------------------------------------------------------------------------
// Lines and entities

void DxfTextWriter::flush() {
    if (buf_.empty()) return;
    if (sink_) sink_(buf_);
    buf_.clear();
}

void Dxf_FrameBegin(DxfTextWriter& w) {
    w.line("0");
    w.line("SECTION");
    w.line("2");
    w.line("ENTITIES");
    w.line("999");
    w.line(kDxfComment);
}

void Dxf_FrameEnd(DxfTextWriter& w) {
    w.line("0");
    w.line("EOF");
}

void Dxf_FaceHead(DxfTextWriter& w, std::string_view layer) {
    w.line("0");
    w.line("3DFACE");
    w.line("8");
    w.line(layer);
    w.line("62");
    w.line("8");
}

void Dxf_LineHead(DxfTextWriter& w, std::string_view layer) {
    w.line("0");
    w.line("LINE");
    w.line("8");
    w.line(layer);
}

bool Dxf_WriteFace(DxfTextWriter& w, std::string_view layer, const DxfFaceRec& f) {
    for (const PointXYZ& p : f.Vtx)
        if (!Finite(p)) return false;
    static constexpr std::string_view kCodes[4][3] = {
        {"10", "20", "30"}, {"11", "21", "31"}, {"12", "22", "32"}, {"13", "23", "33"}};
    Dxf_FaceHead(w, layer);
    for (int i = 0; i < 4; ++i) {
        w.line(kCodes[i][0]);
        w.number(f.Vtx[i].X);
        w.line(kCodes[i][1]);
        w.number(f.Vtx[i].Y);
        w.line(kCodes[i][2]);
        w.number(f.Vtx[i].Z);
    }
    return true;
}

bool Dxf_WriteLine(DxfTextWriter& w, std::string_view layer, const DxfLineRec& l) {
    if (!Finite(l.Vtx[0]) || !Finite(l.Vtx[1])) return false;
    static constexpr std::string_view kCodes[2][3] = {{"10", "20", "30"}, {"11", "21", "31"}};
    Dxf_LineHead(w, layer);
    for (int i = 0; i < 2; ++i) {
        w.line(kCodes[i][0]);
        w.number(l.Vtx[i].X);
        w.line(kCodes[i][1]);
        w.number(l.Vtx[i].Y);
        w.line(kCodes[i][2]);
        w.number(l.Vtx[i].Z);
    }
    return true;
}

void Dxf_WriteBuckets(DxfTextWriter& w, const DxfModel& model, const DxfLayerTable& layers) {
    std::vector<std::string> texts(static_cast<std::size_t>(layers.DxfLayerCnt()) + 1);
    std::vector<bool> encoded(texts.size(), false);
    for (int32_t b = 1; b <= model.DxfBucketCnt(); ++b) {
        const DxfBucketRec& bk = model.bucket(b);
        if (bk.Layer < 1 || bk.Layer > layers.DxfLayerCnt()) continue;
        if (!encoded[bk.Layer]) {
            texts[bk.Layer] = DxfLayerText(layers.DxfLayerName(bk.Layer));
            encoded[bk.Layer] = true;
        }
        const std::string& layer = texts[bk.Layer];
        for (const DxfFaceRec& f : bk.Face) Dxf_WriteFace(w, layer, f);
        for (const DxfLineRec& l : bk.Line) Dxf_WriteLine(w, layer, l);
    }
}

// ---------------------------------------------------------------------------------------------
// Helpers the export path does not use

void Dxf_OutHeader(DxfTextWriter& w, float xmin, float ymin, float zmin, float xmax, float ymax,
                   float zmax) {
    auto fixed1 = [](float v) {
        char buf[64];
        const double d = std::isfinite(v) ? double(v) : 0.0;
        auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 1);
        std::string s(buf, r.ptr);
        if (s == "-0.0") s = "0.0";
        return s;
    };
    for (std::string_view s :
         {"0",  "SECTION",  "2",  "HEADER", "9",  "$ACADVER", "1",  "AC1014",    "9",  "$UCSORG",
          "10", "0.0",      "20", "0.0",    "30", "0.0",      "9",  "$TILEMODE", "70", "1",
          "9",  "$UCSXDIR", "10", "1.0",    "20", "0.0",      "30", "0.0",       "9",  "$UCSYDIR",
          "10", "0.0",      "20", "1.0",    "30", "0.0"})
        w.line(s);
    w.line("9");
    w.line("$EXTMIN");
    w.line("10");
    w.line(fixed1(xmin));
    w.line("20");
    w.line(fixed1(ymin));
    w.line("30");
    w.line(fixed1(zmin));
    w.line("9");
    w.line("$EXTMAX");
    w.line("10");
    w.line(fixed1(xmax));
    w.line("20");
    w.line(fixed1(ymax));
    w.line("30");
    w.line(fixed1(zmax));
    w.line("0");
    w.line("ENDSEC");
}

std::string Dxf_LayerRomaji(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> kWords[] = {
        {"足場板", "Ashibaita"},
        {"足場手摺", "AshibaTesuri"},
        {"足場", "Ashiba"},
        {"建枠", "Waku"},
        {"枠", "Waku"},
        {"ブレース", "Brace"},
        {"シート", "Sheet"},
        {"階", "F"},
        {"回", "Kai"},
        {"段", "Dan"},
        {"近隣建物", "Kinrin"},
        {"近隣", "Kinrin"},
        {"設置", "Set"},
        {"タワークレーン", "TC"},
        {"クローラーレーン", "CC"},
        {"ラフターレーン", "RC"},
        {"トラックレーン", "TRC"},
        {"重機", "Machine"},
        {"号機", "GOUKI"},
        {"工区", "KOUKU"},
        {"敷地", "SITE"},
        {"根切土", "Negiri"},
        {"根切", "Negiri"},
        {"埋戻土", "Umemodoshi"},
        {"埋戻", "Umemodoshi"},
        {"階", "F"},
        {"地下", "BASEMENT"},
        {"塔屋", "PH"},
        {"仮囲い", "Karikakoi"},
        {"仮囲", "Karikakoi"},
        {"ゲート", "Gate"},
        {",", "-"},
    };
    std::string s(name);
    for (const auto& [word, by] : kWords) ReplaceAll(s, word, by);
    return s;
}

std::map<std::string, std::string> Dxf_ReadBuiList(const std::vector<std::string>& lines) {
    std::map<std::string, std::string> list;
    for (const std::string& raw : lines) {
        std::string line(Trim(raw));
        std::erase(line, '"');
        const auto comma = line.rfind(',');
        if (comma == std::string::npos) continue;
        const std::string key(Trim(std::string_view(line).substr(0, comma)));
        const std::string value(Trim(std::string_view(line).substr(comma + 1)));
        list[key] = value;
    }
    return list;
}

}  // namespace plenova::exports::dxf
