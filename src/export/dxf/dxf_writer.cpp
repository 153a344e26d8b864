/*
 * Turns the model's buckets of faces and lines into DXF text, pairs of a group code line and a
 * value line, which a DxfTextWriter buffers and flush hands to its sink. Entities belong inside
 * the ENTITIES section, so Dxf_FrameBegin has to run before the buckets are written and
 * Dxf_FrameEnd after them. Dxf_WriteBuckets passes the buckets to a DxfBucketWriter, which builds
 * the fixed opening of a layer's faces and lines once and repeats it before the coordinates.
 * WriteDxfNumber picks a whole-number, an integer-arithmetic or a library route, and all three
 * give the same form of seven significant digits.
 */
#include "export/dxf/dxf_writer.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/text_codec.h"
#include "platform/text_helpers.h"

namespace plenova::exports::dxf {

namespace {

// One NaN or infinite coordinate fails the point; WriteFace and WriteLine then drop the entity.
bool Finite(const PointXYZ& p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

std::string_view Trim(std::string_view s) {
    return platform::TrimWhitespace(s);
}

// Searching resumes behind the inserted text, so a replacement that contains the word is not
// replaced again. The word must not be empty: find would match at every position and the loop
// would not end.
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

namespace {

// Indexed by exponent up to 12, the largest factor SevenDigits applies: a 24-bit mantissa times
// 10^12 still fits in 64 bits.
constexpr uint64_t kPow10[] = {
    1,        10,        100,        1000,           10000,           100000,          1000000,
    10000000, 100000000, 1000000000, 10000000000ull, 100000000000ull, 1000000000000ull};

// Powers of ten as doubles, 10^-7 .. 10^13, for the exponent of the first digit.
constexpr double kPow10d[] = {1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2, 1e3,
                              1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13};

// The 7 significant digits of a finite a > 0 (10^6 <= digits < 10^7) and the decimal exponent
// of the first, rounded half to even from the exact binary value as printf's "%.7g" does.
// False when a lies outside the range this exact integer path covers (about 1e-5 .. 1e12).
bool SevenDigits(float a, uint32_t& digits, int& exp10) {
    uint32_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int biased = static_cast<int>(bits >> 23) & 0xFF;
    const int e2 = biased - 126;  // a = frac · 2^e2, 0.5 <= frac < 1
    // An exponent field of 0 means zero or a subnormal, which lack the implicit leading bit added
    // below. The limits on e2 admit 2^-17 up to just under 2^40, which keeps k inside both power
    // tables.
    if (biased == 0 || e2 < -16 || e2 > 40) return false;
    const uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;  // a = m · 2^e
    const int e = e2 - 24;
    // The exponent of the first digit: log10(2) ≈ 1233 / 4096 gives it within one.
    int k = ((e2 - 1) * 1233) >> 12;
    // Comparing with the neighbouring powers corrects the estimate. For 1234.5, e2 is 11 and 12330
    // >> 12 gives 3, which stands because 1000 <= 1234.5 < 10000. For 0.1f the estimate is -2 and
    // the second test raises it to -1.
    const double ad = a;
    if (ad < kPow10d[k + 7]) --k;
    if (ad >= kPow10d[k + 8]) ++k;
    for (int attempt = 0; attempt < 3; ++attempt) {
        uint64_t q = 0;
        if (k <= 6 && e < 0) {
            // a · 10^(6 − k) = m · 10^(6 − k) / 2^s: a shift, the usual case.
            if (6 - k > 12) return false;
            // For 1234.5, m is 10113024 and e is -13, so 10113024 · 1000 >> 13 gives 1234500 with
            // nothing left over.
            const uint64_t num = m * kPow10[6 - k];  // < 2^24 · 10^12 < 2^64
            const int sh = -e;
            if (sh >= 64) return false;
            q = num >> sh;
            // The bits shifted out are the exact remainder. A tie rounds up only when q is odd, so
            // it ends on an even digit.
            const uint64_t r = num & ((uint64_t(1) << sh) - 1);
            const uint64_t half = uint64_t(1) << (sh - 1);
            if (r > half || (r == half && (q & 1))) ++q;
        } else {
            unsigned __int128 num = m, den = 1;
            if (k <= 6) {
                if (6 - k > 12) return false;
                num *= kPow10[6 - k];
            } else {
                if (k - 6 > 12) return false;
                den = kPow10[k - 6];
            }
            if (e >= 0) {
                num <<= e;
            } else {
                den <<= -e;
            }
            // 2^24 = 16777216 has k = 7 and e = 1: divided by 10 it leaves 1677721 and remainder
            // 6, which rounds up to 1677722.
            unsigned __int128 qq = num / den;
            const unsigned __int128 r = num - qq * den;
            if (2 * r > den || (2 * r == den && (qq & 1))) ++qq;
            q = static_cast<uint64_t>(qq);
        }
        // Too few digits mean k was too high, too many that it was too low. The scaling is
        // repeated from m, since adjusting the rounded q would round twice.
        if (q < 1000000) {
            --k;
            continue;
        }
        if (q > 10000000) {
            ++k;
            continue;
        }
        // 0.01f lies just below 0.01, so k is -3 and the scaled 9999999.78 rounds to 10000000;
        // stored as 1000000 with exponent -2 it prints as 0.01.
        if (q == 10000000) {  // rounded up to the next power of ten
            q = 1000000;
            ++k;
        }
        digits = static_cast<uint32_t>(q);
        exp10 = k;
        return true;
    }
    return false;
}

// The two characters of n (0 to 99) start at offset 2n, so one division yields two digits, leading
// zero included.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The seven digits of 10^6 <= q < 10^7.
void SevenChars(uint32_t q, char d[7]) {
    // 1234500 splits into 1, 23, 45 and 00.
    d[0] = static_cast<char>('0' + q / 1000000);
    uint32_t rest = q % 1000000;
    std::memcpy(d + 1, kPairs + 2 * (rest / 10000), 2);
    rest %= 10000;
    std::memcpy(d + 3, kPairs + 2 * (rest / 100), 2);
    std::memcpy(d + 5, kPairs + 2 * (rest % 100), 2);
}

// A whole number below 10^7, which the format writes as it is.
char* WriteWhole(char* p, uint32_t n) {
    // Filled from the right, because the number of digits is known only at the end; values below
    // 10^7 need at most seven of the eight places.
    char tmp[8];
    char* t = tmp + 8;
    while (n >= 100) {
        t -= 2;
        std::memcpy(t, kPairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (n >= 10) {
        t -= 2;
        std::memcpy(t, kPairs + 2 * n, 2);
    } else {
        *--t = static_cast<char>('0' + n);
    }
    const std::size_t len = static_cast<std::size_t>(tmp + 8 - t);
    std::memcpy(p, t, len);
    return p + len;
}

// Writes the digits in "%.7g" form: trailing zeros dropped, exponent form beyond 1e-4 .. 1e6.
char* FormatSevenDigits(char* p, uint32_t digits, int k) {
    char d[7];
    SevenChars(digits, d);
    int n = 7;
    while (n > 1 && d[n - 1] == '0') --n;
    // 1677722 with k = 7 becomes 1.677722E+07; the exponent has at least two digits, as in printf.
    if (k < -4 || k > 6) {
        *p++ = d[0];
        if (n > 1) {
            *p++ = '.';
            for (int i = 1; i < n; ++i) *p++ = d[i];
        }
        *p++ = 'E';
        *p++ = k < 0 ? '-' : '+';
        const int ak = k < 0 ? -k : k;
        if (ak >= 100) *p++ = static_cast<char>('0' + ak / 100);
        *p++ = static_cast<char>('0' + ak / 10 % 10);
        *p++ = static_cast<char>('0' + ak % 10);
    } else if (k >= 0) {
        // Places past the kept digits are padded, so dropping trailing zeros cannot shorten the
        // integer part: 1200000 with k = 3 still gives 1200.
        for (int i = 0; i <= k; ++i) *p++ = i < n ? d[i] : '0';
        if (n > k + 1) {
            *p++ = '.';
            for (int i = k + 1; i < n; ++i) *p++ = d[i];
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        // 1000000 with k = -3 needs two zeros after the point and gives 0.001.
        for (int i = 0; i < -k - 1; ++i) *p++ = '0';
        for (int i = 0; i < n; ++i) *p++ = d[i];
    }
    return p;
}

}  // namespace

// Writes a minus or a space, the digits and a closing space, and returns the end without a
// terminator. The buffer must hold kDxfNumberMax characters. Negative zero is not below 0, so it
// gets the space.
char* WriteDxfNumber(char* p, float v) {
    *p++ = v < 0 ? '-' : ' ';
    const float a = std::fabs(v);
    uint32_t digits = 0;
    int k = 0;
    // The bound must be tested first: converting a float beyond the range of uint32_t is
    // undefined.
    if (a < 1e7f && a == static_cast<float>(static_cast<uint32_t>(a))) {
        p = WriteWhole(p, static_cast<uint32_t>(a));  // 0 included
    } else if (SevenDigits(a, digits, k)) {
        p = FormatSevenDigits(p, digits, k);
    } else {
        // Very small or very large values: the library's exact formatting.
        char* start = p;
        // The limit leaves room for the closing space.
        p = std::to_chars(p, p + kDxfNumberMax - 3, a, std::chars_format::general, 7).ptr;
        for (; start < p; ++start)
            if (*start == 'e') *start = 'E';
    }
    *p++ = ' ';
    return p;
}

void AppendDxfNumber(std::string& out, float v) {
    char buf[kDxfNumberMax];
    out.append(buf, WriteDxfNumber(buf, v));
}

std::string Dxf_FormatNumber(float v) {
    std::string s;
    AppendDxfNumber(s, v);
    return s;
}

std::string DxfLayerText(std::string_view utf8Name) {
    std::string clean(utf8Name);
    // A line break inside a name would split the value line and shift every code and value pair
    // after it. Bytes of multi-byte UTF-8 characters are 0x80 or above and stay untouched.
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 0x20) c = '_';
    return platform::Utf8ToCp932(clean);
}

// ---------------------------------------------------------------------------------------------
// Lines and entities

void DxfTextWriter::flush() {
    if (used_ == 0) return;
    // The view points into the buffer, which is refilled from the start afterwards, so a sink has
    // to use or copy the text before it returns. Without a sink the text is discarded.
    if (sink_) sink_(std::string_view(buf_.get(), used_));
    used_ = 0;
}

void Dxf_FrameBegin(DxfTextWriter& w) {
    w.line("0");
    w.line("SECTION");
    w.line("2");
    w.line("ENTITIES");
    // Group code 999 marks a comment, which readers skip.
    w.line("999");
    w.line(kDxfComment);
}

void Dxf_FrameEnd(DxfTextWriter& w) {
    w.line("0");
    w.line("EOF");
}

namespace {

// Group 8 names the layer and group 62 sets the colour number; a LINE carries no 62 and so takes
// its layer's colour.
std::string FaceHeadText(std::string_view layer) {
    return "0\r\n3DFACE\r\n8\r\n" + std::string(layer) + "\r\n62\r\n8\r\n";
}

std::string LineHeadText(std::string_view layer) {
    return "0\r\nLINE\r\n8\r\n" + std::string(layer) + "\r\n";
}

}  // namespace

void Dxf_FaceHead(DxfTextWriter& w, std::string_view layer) {
    w.lines(FaceHeadText(layer));
}

void Dxf_LineHead(DxfTextWriter& w, std::string_view layer) {
    w.lines(LineHeadText(layer));
}

namespace {

void WritePoint(DxfTextWriter& w, const PointXYZ& p, const std::string_view (&codes)[3]) {
    w.lines(codes[0]);
    w.number(p.X);
    w.lines(codes[1]);
    w.number(p.Y);
    w.lines(codes[2]);
    w.number(p.Z);
}

// Corner i has its X, Y and Z under codes 10 + i, 20 + i and 30 + i; a LINE uses the first two
// rows.
constexpr std::string_view kCorner[4][3] = {{"10\r\n", "20\r\n", "30\r\n"},
                                            {"11\r\n", "21\r\n", "31\r\n"},
                                            {"12\r\n", "22\r\n", "32\r\n"},
                                            {"13\r\n", "23\r\n", "33\r\n"}};

// A face or line after its head (the head's lines joined, as FaceHeadText gives them).
bool WriteFace(DxfTextWriter& w, std::string_view head, const DxfFaceRec& f) {
    // All corners are checked before the head goes out, so a rejected face leaves no half-written
    // entity.
    for (const PointXYZ& p : f.Vtx)
        if (!Finite(p)) return false;
    w.lines(head);
    for (int i = 0; i < 4; ++i) WritePoint(w, f.Vtx[i], kCorner[i]);
    return true;
}

bool WriteLine(DxfTextWriter& w, std::string_view head, const DxfLineRec& l) {
    if (!Finite(l.Vtx[0]) || !Finite(l.Vtx[1])) return false;
    w.lines(head);
    for (int i = 0; i < 2; ++i) WritePoint(w, l.Vtx[i], kCorner[i]);
    return true;
}

}  // namespace

bool Dxf_WriteFace(DxfTextWriter& w, std::string_view layer, const DxfFaceRec& f) {
    return WriteFace(w, FaceHeadText(layer), f);
}

bool Dxf_WriteLine(DxfTextWriter& w, std::string_view layer, const DxfLineRec& l) {
    return WriteLine(w, LineHeadText(layer), l);
}

void DxfBucketWriter::write(const DxfBucketRec& bk) {
    // Layers are numbered from 1; a bucket with a number outside the table writes nothing.
    if (bk.Layer < 1 || bk.Layer > layers_.DxfLayerCnt()) return;
    // Growing comes before the reference is taken, because resize may move the elements. Entry 0
    // stays unused.
    if (heads_.size() <= std::size_t(bk.Layer)) heads_.resize(std::size_t(bk.Layer) + 1);
    Heads& h = heads_[bk.Layer];
    if (!h.made) {
        // The name is read and converted on the layer's first bucket only; a later change of name
        // does not reach this writer.
        const std::string text = DxfLayerText(layers_.DxfLayerName(bk.Layer));
        h = {true, FaceHeadText(text), LineHeadText(text)};
    }
    // The results are ignored, so entities with non-finite points are left out and the rest still
    // follow.
    for (const DxfFaceRec& f : bk.Face) WriteFace(w_, h.face, f);
    for (const DxfLineRec& l : bk.Line) WriteLine(w_, h.line, l);
}

// Bucket order in the model is the order in the output. Nothing is flushed here, so text may
// remain in the writer's buffer.
void Dxf_WriteBuckets(DxfTextWriter& w, const DxfModel& model, const DxfLayerTable& layers) {
    DxfBucketWriter out(w, layers);
    for (int32_t b = 1; b <= model.DxfBucketCnt(); ++b) out.write(model.bucket(b));
}

// ---------------------------------------------------------------------------------------------
// Helpers the export path does not use

void Dxf_OutHeader(DxfTextWriter& w, float xmin, float ymin, float zmin, float xmax, float ymax,
                   float zmax) {
    // Formats with one decimal; NaN and infinity become 0.0, and a value such as -0.04, which
    // rounds to -0.0, loses its sign.
    auto fixed1 = [](float v) {
        char buf[64];
        const double d = std::isfinite(v) ? double(v) : 0.0;
        auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 1);
        std::string s(buf, r.ptr);
        if (s == "-0.0") s = "0.0";
        return s;
    };
    // Codes and values alternate, so an entry has to be added or removed as a pair.
    for (std::string_view s :
         {"0",  "SECTION",  "2",  "HEADER", "9",  "$ACADVER", "1",  "AC1014",    "9",  "$UCSORG",
          "10", "0.0",      "20", "0.0",    "30", "0.0",      "9",  "$TILEMODE", "70", "1",
          "9",  "$UCSXDIR", "10", "1.0",    "20", "0.0",      "30", "0.0",       "9",  "$UCSYDIR",
          "10", "0.0",      "20", "1.0",    "30", "0.0"})
        w.line(s);
    auto corner = [&](std::string_view name, float x, float y, float z) {
        for (std::string_view s : {std::string_view("9"), name}) w.line(s);
        w.line("10");
        w.line(fixed1(x));
        w.line("20");
        w.line(fixed1(y));
        w.line("30");
        w.line(fixed1(z));
    };
    corner("$EXTMIN", xmin, ymin, zmin);
    corner("$EXTMAX", xmax, ymax, zmax);
    w.line("0");
    w.line("ENDSEC");
}

std::string Dxf_LayerRomaji(std::string_view name) {
    // Order matters: a longer word stands before the shorter one it contains. With 足場 first, 足場板
    // would become Ashiba板 instead of Ashibaita. Words not listed stay as they are, and 足場板,2階
    // gives Ashibaita-2F.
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
        // Splitting at the last comma keeps earlier ones in the key: "A,1",x gives key A,1 and
        // value x. Lines without a comma are skipped.
        const auto comma = line.rfind(',');
        if (comma == std::string::npos) continue;
        // The last comma becomes a tab and the line is split at tabs: the first two parts are
        // the key and the value, so a tab before the comma ends the key there.
        line[comma] = '\t';
        const std::string_view text(line);
        // This search cannot fail, as a tab was just placed; a second tab ends the value.
        const std::size_t first = text.find('\t');
        const std::size_t second = text.find('\t', first + 1);
        const std::string key(Trim(text.substr(0, first)));
        const std::string value(
            Trim(text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                         : second - first - 1)));
        // A repeated key keeps the value of its last line.
        list[key] = value;
    }
    return list;
}

}  // namespace plenova::exports::dxf
