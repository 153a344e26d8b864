/*
 * Moves the import settings between memory, an INI file and an older binary file. Loading puts the
 * defaults in place first; a binary file, when present, is then decoded block by block and
 * replaced by a freshly written INI file, otherwise the INI values are laid over the defaults. The
 * INI reader and writer walk the same two tables, one of sections and one of member kinds, so both
 * sides agree on the keys. The text converters leave a field alone when its value is empty or
 * unusable, so the fields must hold sensible values before a read starts.
 */
#include "import/members/import_settings.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "document/file_helpers.h"
#include "geometry/numeric.h"
#include "platform/atomic_file.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "platform/text_helpers.h"

namespace plenova::import::members {

// The member pointer lets the reader and the writer reach the same style through st.*(k.kind). The
// table must hold exactly kImportKindCount rows: one row fewer would still compile and leave a
// null key and a null member pointer for both loops to follow.
const ImportKindKey kImportKinds[kImportKindCount] = {
    {"柱(S)", &ImportStyle::ColumnS},
    {"柱(RC,SRC)", &ImportStyle::ColumnRC},
    {"大梁(S)", &ImportStyle::GirderS},
    {"大梁(RC,SRC)", &ImportStyle::GirderRC},
    {"小梁(S)", &ImportStyle::BeamS},
    {"小梁(RC,SRC)", &ImportStyle::BeamRC},
    {"スラブ", &ImportStyle::Slab},
    {"ブレース", &ImportStyle::Brace},
    {"水平ブレース", &ImportStyle::BraceH},
    {"耐震壁", &ImportStyle::WallShear},
    {"コシ・タレ・ソデ壁", &ImportStyle::WallOther},
    {"パラペット", &ImportStyle::Parapet},
    {"開口", &ImportStyle::Opening},
    {"杭", &ImportStyle::Pile},
    {"基礎", &ImportStyle::Footing},
};

namespace {

constexpr const char* kSecPaint = "PaintColor";
constexpr const char* kSecLine = "LineColor";
constexpr const char* kSecStyle = "PaintStyle";
constexpr const char* kSecFont = "LineFont";
constexpr const char* kSecFolder = "Folder";
constexpr const char* kSecFile = "File";
constexpr const char* kGridLineKey = "通り線";

enum class Field { Paint, Line, Style };

struct Section {
    const char* name;
    Field field;
};
// The outer loops run over these sections and the inner ones over the kinds, so a section's keys
// are written together.
constexpr Section kKindSections[] = {
    {kSecPaint, Field::Paint}, {kSecLine, Field::Line}, {kSecStyle, Field::Style}};

// A missing key and a key with an empty value both come back as empty text, which the callers take
// as "keep the field".
std::string Get(const platform::IniFile& ini, const char* section, std::string_view key) {
    return ini.get(section, key).value_or(std::string());
}

// The number of a colour or style value (Val_NumText, rounded), when it fits the field: a value
// that does not convert leaves its field as it was.
template <class Int>
void SetRounded(std::string_view text, Int& field) {
    // Absent keys arrive here as empty text and must not reach the conversion, or they would be
    // treated like a number.
    if (text.empty()) return;
    const double v = std::round(static_cast<double>(geometry::Val_NumText(text)));
    // The range is tested in double before the cast, because casting a floating value outside the
    // integer's range is undefined. For a 16-bit field 32767.4 rounds to 32767 and is stored,
    // while 32767.5 rounds to 32768 and is dropped.
    if (!std::isfinite(v) || v > double(std::numeric_limits<Int>::max()) ||
        v < double(std::numeric_limits<Int>::min()))
        return;
    field = static_cast<Int>(v);
}

// The colours are 32-bit and the fill style is 16-bit; SetRounded takes its limits from the field
// it is given, so each case gets the right range.
void ApplyKindValue(ImportKindStyle& k, Field f, const std::string& text) {
    switch (f) {
        case Field::Paint:
            SetRounded(text, k.PaintCr);
            break;
        case Field::Line:
            SetRounded(text, k.LineCr);
            break;
        case Field::Style:
            SetRounded(text, k.PaintStyle);
            break;
    }
}

// Succeeds only when the whole text is one decimal number, blanks around it aside: " +12 " gives
// 12, "12a" fails because the parse stops before the end. In that second case `out` has already
// been written, so callers must use it only after a true result.
bool ParseLong(std::string_view text, long& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus sign, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Text that is no number, or a number outside 0 to 255 such as "256", keeps the old value instead
// of being wrapped into a byte.
void ReadByte(const std::string& text, uint8_t& field) {
    long v = 0;
    if (!text.empty() && ParseLong(text, v) && v >= 0 && v <= 255) field = static_cast<uint8_t>(v);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return platform::EqualsIgnoreCase(a, b);
}

// True is stored as -1. A number works too, with anything but 0 becoming -1, so "2" gives -1;
// other words leave the field as it was.
void ReadBool(const std::string& text, int16_t& field) {
    if (text.empty()) return;
    long v = 0;
    if (EqualsNoCase(text, "True"))
        field = -1;
    else if (EqualsNoCase(text, "False"))
        field = 0;
    else if (ParseLong(text, v))
        field = v != 0 ? -1 : 0;
}

std::string IntText(long v) {
    return std::to_string(v);
}

std::string FloatText(float v) {
    char buf[32];
    // Without a precision argument std::to_chars writes the shortest text that reads back as the
    // same float, independent of the locale: 20 becomes "20". The buffer gets no terminating zero,
    // so the string is built up to r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Little-endian reader over the legacy file; every read is checked against the bytes left.
class DatReader {
  public:
    // Only a view is kept, so the caller's bytes must outlive the reader.
    explicit DatReader(std::string_view b) : b_(b) {}
    bool atEnd() const { return pos_ >= b_.size(); }
    bool tag(std::string& t) {
        // Fewer than three bytes left is how the block loop normally ends, not an error.
        if (b_.size() - pos_ < 3) return false;
        t.assign(b_.substr(pos_, 3));
        pos_ += 3;
        return true;
    }
    bool i32(int32_t& v) {
        uint32_t u = 0;
        if (!raw(&u, 4)) return false;
        v = static_cast<int32_t>(u);
        return true;
    }
    bool i16(int16_t& v) {
        uint16_t u = 0;
        if (!raw(&u, 2)) return false;
        v = static_cast<int16_t>(u);
        return true;
    }
    bool str(std::string& s) {
        int16_t n = 0;
        if (!i16(n)) return false;
        // The length counts bytes and is taken as unsigned, so the length bytes FF FF mean 65535
        // and not -1. The text is stored in code page 932 and leaves here as UTF-8.
        const auto len = static_cast<uint16_t>(n);
        if (b_.size() - pos_ < len) return false;
        s = platform::Cp932ToUtf8(b_.substr(pos_, len));
        pos_ += len;
        return true;
    }
    std::size_t left() const { return b_.size() - pos_; }

  private:
    // n must be 2 or 4, the sizes the copies below handle. The value is built from the highest
    // byte down, which gives the same result on any host: the bytes 34 12 become 0x12 and then
    // 0x1234.
    bool raw(void* out, std::size_t n) {
        if (b_.size() - pos_ < n) return false;
        unsigned char bytes[4] = {};
        std::memcpy(bytes, b_.data() + pos_, n);
        uint32_t v = 0;
        for (std::size_t i = n; i-- > 0;) v = (v << 8) | bytes[i];
        // A two-byte value goes through a 16-bit variable, because the first two bytes of v in
        // memory are the low ones only on a little-endian host.
        if (n == 2) {
            const auto v16 = static_cast<uint16_t>(v);
            std::memcpy(out, &v16, 2);
        } else {
            std::memcpy(out, &v, 4);
        }
        pos_ += n;
        return true;
    }
    std::string_view b_;
    // Advanced only after a length check, so it never passes b_.size() and the unsigned
    // subtractions above cannot wrap.
    std::size_t pos_ = 0;
};

}  // namespace

void Imp_SetDefault(ImportSettings& s) {
    ImportStyle& st = s.Style;
    // Writes all three fields, so a kind set below also loses any line colour it had.
    auto set = [](ImportKindStyle& k, int32_t paint, int16_t style) {
        k.PaintCr = paint;
        k.LineCr = 0;
        k.PaintStyle = style;
    };
    set(st.GirderRC, 8388608, 0);
    set(st.BeamRC, 8388608, 0);
    set(st.Slab, 32768, 0);
    set(st.Brace, 8388736, 0);
    set(st.BraceH, 8388736, 0);
    set(st.WallShear, 128, 5);
    set(st.WallOther, 128, 5);
    set(st.Parapet, 128, 5);
    set(st.Opening, 16776960, 2);
    set(st.Pile, 12593, 0);
    set(st.Footing, 16777215, 0);
    st.GridLineCr = 255;
    s.Font.ImpFontName = "ＭＳ ゴシック";
    s.Font.ImpFontColor = 255;
    s.Font.ImpFontSize = 20;
    s.Font.ImpFontItalic = 0;
    s.Font.ImpFontBold = 0;
    s.ImpFontIchiX = 0;
    s.ImpFontIchiY = 0;
}

void Imp_IniRead(ImportSettings& s, const platform::IniFile& ini) {
    ImportStyle& st = s.Style;
    // Keys of earlier versions first, so that a current key overrides them.
    for (const Section& sec : kKindSections) {
        ApplyKindValue(st.ColumnRC, sec.field, Get(ini, sec.name, "柱(四角)"));
        // The older key knows a single steel entry, so its value goes to columns, girders and
        // beams alike until a current key replaces one of them.
        const std::string steel = Get(ini, sec.name, "鉄骨(H鋼)");
        ApplyKindValue(st.ColumnS, sec.field, steel);
        ApplyKindValue(st.GirderS, sec.field, steel);
        ApplyKindValue(st.BeamS, sec.field, steel);
        ApplyKindValue(st.WallShear, sec.field, Get(ini, sec.name, "壁(耐震)"));
        ApplyKindValue(st.WallOther, sec.field, Get(ini, sec.name, "壁(雑)"));
    }
    for (const Section& sec : kKindSections) {
        // Grid lines have a line colour but no fill, so their key is looked up in this section
        // alone.
        if (sec.field == Field::Line) {
            SetRounded(Get(ini, kSecLine, kGridLineKey), st.GridLineCr);
        }
        for (const ImportKindKey& k : kImportKinds)
            ApplyKindValue(st.*(k.kind), sec.field, Get(ini, sec.name, k.key));
    }

    ImportFont& f = s.Font;
    if (std::string v = Get(ini, kSecFont, "FontName"); !v.empty()) f.ImpFontName = v;
    SetRounded(Get(ini, kSecFont, "FontColor"), f.ImpFontColor);
    if (std::string v = Get(ini, kSecFont, "FontSize"); !v.empty())
        f.ImpFontSize = geometry::Val_NumText(v);
    // Written as a negated comparison so that a NaN is replaced too, along with zero and negative
    // sizes.
    if (!(f.ImpFontSize > 0)) f.ImpFontSize = 20;
    ReadByte(Get(ini, kSecFont, "FontIchiX"), s.ImpFontIchiX);
    ReadByte(Get(ini, kSecFont, "FontIchiY"), s.ImpFontIchiY);
    ReadBool(Get(ini, kSecFont, "FontItalic"), f.ImpFontItalic);
    ReadBool(Get(ini, kSecFont, "FontBold"), f.ImpFontBold);
    ReadByte(Get(ini, kSecFont, "FontTopSw"), s.ImpFontTopSw);
    ReadByte(Get(ini, kSecFont, "FontBottomSw"), s.ImpFontBottomSw);
    ReadByte(Get(ini, kSecFont, "FontLeftSw"), s.ImpFontLeftSw);
    ReadByte(Get(ini, kSecFont, "FontRightSw"), s.ImpFontRightSw);

    if (std::string v = Get(ini, kSecFolder, "Zenbo"); !v.empty()) s.ImpListDir = v;
    if (std::string v = Get(ini, kSecFolder, "StBridge"); !v.empty()) s.StbLastFolder = v;

    // Unlike the other values the list is replaced, not overlaid: an INI file without "File1"
    // leaves it empty.
    s.ImpRecentFiles.clear();
    for (int i = 1; i <= kImpRecentFileMax; ++i) {
        std::string v = Get(ini, kSecFile, "File" + std::to_string(i));
        // The first gap ends the list. With "File1" and "File3" present only the first is taken.
        if (v.empty()) break;
        s.ImpRecentFiles.push_back(std::move(v));
    }
    if (std::string v = Get(ini, kSecFile, "STBFile1"); !v.empty()) s.StbLastFile = v;
}

platform::IniFile Imp_IniWrite(ImportSettings& s) {
    if (s.ImpRecentFiles.size() > static_cast<std::size_t>(kImpRecentFileMax))
        s.ImpRecentFiles.resize(kImpRecentFileMax);
    // A fresh file: keys an earlier write left (recent files beyond the count) go away.
    platform::IniFile ini;
    const ImportStyle& st = s.Style;
    for (const Section& sec : kKindSections) {
        if (sec.field == Field::Line) ini.set(kSecLine, kGridLineKey, IntText(st.GridLineCr));
        for (const ImportKindKey& k : kImportKinds) {
            const ImportKindStyle& kind = st.*(k.kind);
            // The three fields differ in width; widened to long, they share one IntText call.
            const long v = sec.field == Field::Paint  ? kind.PaintCr
                           : sec.field == Field::Line ? kind.LineCr
                                                      : kind.PaintStyle;
            ini.set(sec.name, k.key, IntText(v));
        }
    }
    const ImportFont& f = s.Font;
    ini.set(kSecFont, "FontName", f.ImpFontName);
    ini.set(kSecFont, "FontColor", IntText(f.ImpFontColor));
    ini.set(kSecFont, "FontSize", FloatText(f.ImpFontSize));
    ini.set(kSecFont, "FontIchiX", IntText(s.ImpFontIchiX));
    ini.set(kSecFont, "FontIchiY", IntText(s.ImpFontIchiY));
    // ReadBool turns these words back into -1 and 0, so any other non-zero value in memory returns
    // as -1 after a save and a load.
    ini.set(kSecFont, "FontItalic", f.ImpFontItalic != 0 ? "True" : "False");
    ini.set(kSecFont, "FontBold", f.ImpFontBold != 0 ? "True" : "False");
    ini.set(kSecFont, "FontTopSw", IntText(s.ImpFontTopSw));
    ini.set(kSecFont, "FontBottomSw", IntText(s.ImpFontBottomSw));
    ini.set(kSecFont, "FontLeftSw", IntText(s.ImpFontLeftSw));
    ini.set(kSecFont, "FontRightSw", IntText(s.ImpFontRightSw));
    ini.set(kSecFolder, "Zenbo", s.ImpListDir);
    ini.set(kSecFolder, "StBridge", s.StbLastFolder);
    // Numbered from 1 without gaps, as the reader expects; an empty entry would end the list at
    // the next read.
    for (std::size_t i = 0; i < s.ImpRecentFiles.size(); ++i)
        ini.set(kSecFile, "File" + std::to_string(i + 1), s.ImpRecentFiles[i]);
    ini.set(kSecFile, "STBFile1", s.StbLastFile);
    return ini;
}

// Blocks may come in any order, each led by a three-letter tag. Fields are assigned only once
// their block has been read whole, so a block that is cut short changes nothing.
bool Imp_DatRead(ImportSettings& s, std::string_view bytes) {
    Imp_SetDefault(s);
    DatReader r(bytes);
    ImportStyle& st = s.Style;
    std::string tag;
    while (r.tag(tag)) {
        if (tag == "COL") {
            // Sized so that the index equals the 1-based position in the block; element 0 stays
            // unused. Positions 1 to 5, 12 to 16 and 21 are read only to move past them.
            int32_t c[25] = {};
            for (int i = 1; i <= 22; ++i)
                if (!r.i32(c[i])) return false;
            // The two opening colours are optional only at the end of the file. When exactly 22
            // values (88 bytes) follow the tag and nothing else, the default opening colours stay;
            // otherwise the next eight bytes are taken as these two.
            const bool more = !r.atEnd();
            if (more && (!r.i32(c[23]) || !r.i32(c[24]))) return false;
            st.GirderRC.PaintCr = c[6];
            st.BeamRC.PaintCr = c[7];
            st.Slab.PaintCr = c[8];
            st.Brace.PaintCr = c[9];
            st.WallShear.PaintCr = c[10];
            st.GridLineCr = c[11];
            st.GirderRC.LineCr = c[17];
            st.Slab.LineCr = c[18];
            st.Brace.LineCr = c[19];
            st.WallShear.LineCr = c[20];
            st.BeamRC.LineCr = c[22];
            if (more) {
                st.Opening.PaintCr = c[23];
                st.Opening.LineCr = c[24];
            }
        } else if (tag == "STY") {
            int16_t y[12] = {};
            for (int i = 1; i <= 11; ++i)
                if (!r.i16(y[i])) return false;
            st.Slab.PaintStyle = y[6];
            st.WallShear.PaintStyle = y[7];
            st.Opening.PaintStyle = y[8];
            st.GirderRC.PaintStyle = y[9];
            st.Brace.PaintStyle = y[10];
            st.BeamRC.PaintStyle = y[11];
        } else if (tag == "FOL") {
            std::string dir;
            if (!r.str(dir)) return false;
            s.ImpListDir = dir;
        } else if (tag == "FIL") {
            // A zero or negative count reads no strings and replaces the list with an empty one.
            int16_t n = 0;
            if (!r.i16(n)) return false;
            // Each string needs at least its 2-byte length.
            if (n > 0 && static_cast<std::size_t>(n) * 2 > r.left()) return false;
            std::vector<std::string> files;
            for (int i = 0; i < n; ++i) {
                std::string f;
                if (!r.str(f)) return false;
                files.push_back(std::move(f));
            }
            // Cut only after every string has been read, since the next block starts behind the
            // last of them.
            if (files.size() > static_cast<std::size_t>(kImpRecentFileMax))
                files.resize(kImpRecentFileMax);
            s.ImpRecentFiles = std::move(files);
        } else {
            // Blocks carry no length, so an unknown one cannot be skipped. Reading stops here and
            // still counts as success.
            break;
        }
    }
    return true;
}

void Imp_SettingsLoad(ImportSettings& s, const std::filesystem::path& configDir,
                      platform::Ui* ui) {
    Imp_SetDefault(s);
    const std::filesystem::path dat = configDir / kImportDatName;
    std::error_code ec;
    if (std::filesystem::is_regular_file(dat, ec)) {
        // A file that cannot be opened shows the open-error box and leaves the defaults; it is
        // still deleted and the INI file written.
        // (A legacy file is a few hundred bytes; one beyond 1 MiB is refused the same way.)
        constexpr std::size_t kDatMax = 1u << 20;
        std::string bytes;
        if (platform::ReadWholeFile(dat, kDatMax, bytes)) {
            // The result is not needed: what was read before a cut is kept and goes into the new
            // INI file.
            Imp_DatRead(s, bytes);
        } else {
            // The reader reports only success or failure, so the size is asked for here to tell a
            // file that is too big from one that cannot be opened.
            const auto size = std::filesystem::file_size(dat, ec);
            document::ShowFileOpenError(ui, dat.string(), !ec && size > kDatMax ? EFBIG : EACCES);
        }
        // Were the file left in place, the next load would take it again and overwrite the INI
        // file.
        std::filesystem::remove(dat, ec);  // a failure to delete is ignored
        Imp_SettingsSave(s, configDir);
        return;
    }
    platform::IniFile ini;
    if (ini.load(configDir / kImportIniName) == platform::IniFile::LoadStatus::Ok)
        Imp_IniRead(s, ini);
}

// Takes `s` as non-const because Imp_IniWrite may shorten its recent list.
bool Imp_SettingsSave(ImportSettings& s, const std::filesystem::path& configDir) {
    return Imp_IniWrite(s).save(configDir / kImportIniName);
}

}  // namespace plenova::import::members
