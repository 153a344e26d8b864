/*
 * Keeps the bar table, moves beam sections between the list and the dialog's rows, computes the
 * picture of a cross-section, and edits one entry at a time. BeamSectionEditor works on the list's
 * Work record: load() fills it from an entry, the setters change it and mark it changed, and
 * store() writes it back. Moving to another entry stores first, since load() replaces Work. Bar
 * sizes are 1-based table numbers throughout, and a number outside the table yields an empty name
 * or a bar of zero size.
 */
#include "properties/beam_sections.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "document/str_conv.h"

namespace plenova::properties {

const std::vector<Haikin_Tekkin>& HaikinTekkinList() {
    static const std::vector<Haikin_Tekkin> table = {
        {"D10", 10, 0},   {"D13", 13, 0},   {"D16", 16, 65}, {"D19", 19, 65},
        {"D22", 22, 70},  {"D25", 25, 90},  {"D29", 29, 90}, {"D32", 32, 95},
        {"D35", 35, 105}, {"D38", 38, 115}, {"D41", 41, 120}};
    return table;
}

// Entry numbers start at 1, so 5 gives "D22" and 0 gives an empty string.
std::string TekkinName(int16_t k) {
    const auto& t = HaikinTekkinList();
    return k >= 1 && k <= static_cast<int>(t.size()) ? t[static_cast<std::size_t>(k - 1)].TekkinName
                                                     : std::string();
}

// The pitch must stay non-zero here, because load() takes 0 as a section never filled and replaces
// it with this default. Size 5 is D22 and size 3 is D16.
Haikin_HariDanmen HaikinHariDefault() {
    Haikin_HariDanmen e;
    for (Haikin_Danmen& d : e.Danmen) {
        d.B = 800;
        d.D = 1200;
        d.UwaHon = {3, 3, 0, 0, 0};
        d.ShitaHon = {3, 3, 0, 0, 0};
        d.FukuHon = {2, 2};
        d.StpPitch = 100;
    }
    e.ShukinKei = 5;
    e.StpKei = e.FukkinKei = e.HabaKei = 3;
    e.HariYobi = 1;
    e.Kaburi = {50, 50, 50, 50};
    e.HanchiL = {100, 100};
    return e;
}

namespace {

std::string General(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// Reads the number at the start of the text after narrowing it, so "800mm" gives 800. Text without
// a leading number, or with one that is not finite, gives 0.
double Leading(const std::string& text) {
    const std::string t = document::StrConv_Safe(text, document::StrConvNarrow);
    const char* s = t.c_str();
    char* end = nullptr;
    const double v = std::strtod(s, &end);
    return end == s || !std::isfinite(v) ? 0 : v;
}

std::string Lower(const std::string& s) {
    return document::StrConv_Safe(s, document::StrConvLowerCase);
}

}  // namespace

// The fixed words keep the detail cell non-empty even when a bar size has no name, so an entry
// with a name always makes a complete row.
BeamRow RowOf(const Haikin_HariDanmen& e) {
    return {e.HariName, General(e.Danmen[0].B), General(e.Danmen[0].D),
            "主筋:" + TekkinName(e.ShukinKei) + ",あばら筋:" + TekkinName(e.StpKei)};
}

// "-800" becomes "800", and text without a number becomes "0", which still counts as a filled cell
// in complete().
std::string BeamNumberCell(const std::string& text) {
    return General(std::fabs(Leading(text)));
}

std::string CheckBeamRows(const std::vector<BeamRow>& rows) {
    bool incomplete = false, duplicate = false;
    std::vector<std::string> names;
    for (const BeamRow& r : rows) {
        if (incomplete && duplicate) break;
        // Blank rows are passed over silently. An incomplete row is reported but its name is not
        // remembered, so a later complete row with the same name is no duplicate of it.
        if (r.blank()) continue;
        if (!r.complete()) {
            incomplete = true;
            continue;
        }
        const std::string key = Lower(r.Name);
        if (std::find(names.begin(), names.end(), key) != names.end())
            duplicate = true;
        else
            names.push_back(key);
    }
    if (incomplete && duplicate)
        return "「梁名称、幅、成、配筋配置が未入力」及び「同じ名称」のデータがあります。\n"
               "「未入力」及び「同じ名称」のデータは登録されません";
    if (incomplete)
        return "「梁名称、幅、成、配筋配置が未入力」のデータがあります。\n"
               "「未入力」のデータは登録されません";
    if (duplicate) return "「同じ名称」のデータがあります。\n「同じ名称」のデータは登録されません";
    return {};
}

// Rows are matched to entries by position, n counting only the complete ones. An existing entry
// keeps its bars, covers and sizes, a new one takes them from the default, and entries beyond the
// last complete row stay as they are.
void StoreBeamRows(HaikinHariDanmenList& list, const std::vector<BeamRow>& rows) {
    std::size_t n = 0;
    for (const BeamRow& r : rows) {
        if (!r.complete()) continue;
        if (n >= list.Entries.size()) list.Entries.push_back(HaikinHariDefault());
        Haikin_HariDanmen& e = list.Entries[n++];
        e.HariName = r.Name;
        e.Danmen[0].B = static_cast<float>(Leading(r.B));
        e.Danmen[0].D = static_cast<float>(Leading(r.D));
    }
}

// The detail cell does not make a row used. With rows 1, 2 and 4 filled, row 3 opens entry 3 and
// row 9 opens entry 5.
int16_t BeamEntryForRow(const std::vector<BeamRow>& rows, int row) {
    int used = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const BeamRow& r = rows[static_cast<std::size_t>(i)];
        if (!r.Name.empty() || !r.B.empty() || !r.D.empty()) used = i + 1;
    }
    return static_cast<int16_t>(row <= used ? row : used + 1);
}

namespace {

// An unknown size gives a bar with diameter and layer distance 0, so callers can calculate without
// checking the number first.
const Haikin_Tekkin& Bar(int16_t k) {
    static const Haikin_Tekkin none{};
    const auto& t = HaikinTekkinList();
    return k >= 1 && k <= static_cast<int>(t.size()) ? t[static_cast<std::size_t>(k - 1)] : none;
}

}  // namespace

BeamSectionDrawing Draw_Danmen(const Haikin_HariDanmen& e, int section) {
    BeamSectionDrawing out;
    const Haikin_Danmen& s = e.Danmen[static_cast<std::size_t>(std::clamp(section, 0, 2))];
    out.B = s.B;
    out.D = s.D;
    // The covers reach to the face of the main bars, so half a diameter is added to get the bar
    // centres. For the default section (800 by 1200, cover 50, D22) xl and xr are -339 and 339, yt
    // and yb are -539 and 539.
    const double r = Bar(e.ShukinKei).Kei / 2.0;
    const double xl = -s.B / 2 + e.Kaburi[2] + r, xr = s.B / 2 - e.Kaburi[3] - r;
    const double yt = -s.D / 2 + e.Kaburi[0] + r, yb = s.D / 2 - e.Kaburi[1] - r;
    const double step = Bar(e.ShukinKei).DanPitch;
    // Main bars, layer by layer until a layer without bars; the last layers' heights kept.
    auto layers = [&](const std::array<int16_t, 5>& counts, double y0, double dir) {
        // Without any layer the height stays 0, the middle of the section, and the web bars are
        // then spaced from there.
        double last = 0;
        for (int k = 0; k < 3; ++k) {
            const int n = counts[static_cast<std::size_t>(k)];
            // An empty layer ends the stack, so a count in layer 3 is not drawn when layer 2 has
            // none.
            if (n < 1) break;
            const double y = y0 + dir * step * k;
            // A single bar goes to the middle; the spacing formula below would divide by n - 1 =
            // 0.
            if (n == 1) {
                out.Bars.push_back({(xl + xr) / 2, y, r});
            } else {
                for (int i = 0; i < n; ++i)
                    out.Bars.push_back({xl + (xr - xl) * i / (n - 1), y, r});
            }
            last = y;
        }
        return last;
    };
    // The top layers are stacked downwards and the bottom layers upwards, both towards the middle.
    const double lastTop = layers(s.UwaHon, yt, 1);
    const double lastBottom = layers(s.ShitaHon, yb, -1);
    const double rw = Bar(e.FukkinKei).Kei / 2.0;
    for (int side = 0; side < 2; ++side) {
        const int n = s.FukuHon[static_cast<std::size_t>(side)];
        // Splits the height between the innermost main layers into n + 1 equal parts. In the
        // default section two web bars between -539 and 539 are 359.3 apart, at about -179.7 and
        // 179.7.
        const double t = (lastBottom - lastTop) / (n + 1);
        for (int i = 1; i <= n; ++i) out.Bars.push_back({side == 0 ? xl : xr, lastTop + t * i, rw});
    }
    // The stirrup: four sides and the chamfers joining them.
    const double ds = Bar(e.StpKei).Kei, R = r;
    out.StirrupWidth = ds;
    // These are the centre lines of the stirrup, which lies against the outside of the main bars.
    // With D22 main bars and a D16 stirrup, top is -539 - 11 - 8 = -558 and left is -358.
    const double top = yt - R - ds / 2, bottom = yb + R + ds / 2;
    const double left = xl - R - ds / 2, right = xr + R + ds / 2;
    out.Stirrup = {{xl - R / 2, top, xr + R / 2, top},     {xl - R / 2, bottom, xr + R / 2, bottom},
                   {left, yt - R / 2, left, yb + R / 2},   {right, yt - R / 2, right, yb + R / 2},
                   {xl - R / 2, top, left, yt - R / 2},    {xr + R / 2, top, right, yt - R / 2},
                   {xl - R / 2, bottom, left, yb + R / 2}, {xr + R / 2, bottom, right, yb + R / 2}};
    // Hooks of the open stirrups.
    if (e.StpType == 1 || e.StpType == 2) {
        // A hook is six main bar diameters long at 45 degrees: for D22, K is 132 and each of its x
        // and y parts about 93.3.
        const double K = 6.0 * Bar(e.ShukinKei).Kei, k = K / std::sqrt(2.0);
        const double off = 2 * R + ds / 2;
        // dir 1 runs the hook down to the left from the right corner, and -1 mirrors it for the
        // left corner.
        auto hook = [&](double px, double py, double dir) {
            out.Stirrup.push_back({px, py, px - dir * k, py + k});
            // Beside it, parallel at the distance 2R + ds/2.
            const double nx = -dir / std::sqrt(2.0) * off, ny = -1 / std::sqrt(2.0) * off;
            out.Stirrup.push_back({std::round(px + nx), std::round(py + ny),
                                   std::round(px - dir * k + nx), std::round(py + k + ny)});
        };
        hook(xr - ds / 2, top - ds / 2, 1);
        if (e.StpType == 2) hook(xl + ds / 2, top - ds / 2, -1);
    }
    return out;
}

namespace {

bool SameSection(const Haikin_Danmen& a, const Haikin_Danmen& b) {
    return a == b;
}

}  // namespace

// The end is compared first, so a differing end gives 2 even when the centre equals the start. The
// comparison covers every field of the cross-section, size and pitch included.
int HariSizeCheck(const Haikin_HariDanmen& e) {
    if (!SameSection(e.Danmen[2], e.Danmen[0])) return 2;
    return SameSection(e.Danmen[1], e.Danmen[0]) ? 0 : 1;
}

// The copy for cancel() is taken before anything is changed. The number is held between 1 and one
// above the count: with 3 entries, 9 opens entry 4. load() then makes sure Work has a value, which
// the other methods rely on without checking.
BeamSectionEditor::BeamSectionEditor(HaikinHariDanmenList& list, int16_t setNo)
    : list_(list), saved_(list.Entries), setNo_(std::max<int16_t>(1, setNo)) {
    if (setNo_ > static_cast<int>(list_.Entries.size()) + 1)
        setNo_ = static_cast<int16_t>(list_.Entries.size() + 1);
    load();
}

bool BeamSectionEditor::canNext() const {
    return setNo_ <= static_cast<int>(list_.Entries.size());
}

// Clearing changed_ at the end means that a new entry merely looked at is never added to the list.
void BeamSectionEditor::load() {
    if (!list_.Work) list_.Work = HaikinHariDefault();
    Haikin_HariDanmen& w = *list_.Work;
    if (setNo_ <= static_cast<int>(list_.Entries.size()))
        w = list_.Entries[static_cast<std::size_t>(setNo_ - 1)];
    else
        w.HariName.clear();  // a new entry starts as the section last shown
    // A pitch of 0 in the first cross-section marks a record never filled; all of it but the name
    // is replaced by the default. The sizes below are repaired one by one, leaving the rest alone.
    if (w.Danmen[0].StpPitch == 0) {
        const std::string name = w.HariName;
        w = HaikinHariDefault();
        w.HariName = name;
    }
    if (w.ShukinKei <= 0) w.ShukinKei = 5;
    if (w.FukkinKei <= 0) w.FukkinKei = 3;
    if (w.StpKei <= 0) w.StpKei = 3;
    if (w.HabaKei <= 0) w.HabaKei = 3;
    mode_ = HariSizeCheck(w);
    shown_ = 0;
    changed_ = false;
}

// Only keeps the shown cross-section within those the mode has. The data of the others remain in
// Work until store() levels them, so switching the mode back before then loses nothing.
void BeamSectionEditor::setMode(int mode) {
    mode_ = std::clamp(mode, 0, 2);
    if (mode_ == 0) shown_ = 0;
    if (mode_ == 1 && shown_ == 2) shown_ = 0;
}

void BeamSectionEditor::showSection(int tab) {
    const int last = mode_ == 0 ? 0 : mode_ == 1 ? 1 : 2;
    shown_ = std::clamp(tab, 0, last);
}

void BeamSectionEditor::touched() {
    changed_ = true;
}

void BeamSectionEditor::setName(const std::string& name) {
    // Without this test, leaving the field with the same name would mark the entry changed and
    // make store() write it.
    if (list_.Work->HariName == name) return;
    list_.Work->HariName = name;
    touched();
}

double BeamSectionEditor::number(BeamField f) const {
    const Haikin_HariDanmen& w = *list_.Work;
    const Haikin_Danmen& s = w.Danmen[static_cast<std::size_t>(shown_)];
    switch (f) {
        case BeamField::B:
            // Width and depth are read from the first cross-section whichever one is shown,
            // matching setNumber(), which writes them to all three. Bar counts and pitch belong to
            // the one shown.
            return w.Danmen[0].B;
        case BeamField::D:
            return w.Danmen[0].D;
        case BeamField::CoverTop:
            return w.Kaburi[0];
        case BeamField::CoverBottom:
            return w.Kaburi[1];
        case BeamField::CoverSide:
            return w.Kaburi[2];
        // The layer index is the distance from Top1, so the three Top values must stay consecutive
        // and in order in the enum; the same holds for the Bottom values.
        case BeamField::Top1:
        case BeamField::Top2:
        case BeamField::Top3:
            return s.UwaHon[static_cast<std::size_t>(static_cast<int>(f) -
                                                     static_cast<int>(BeamField::Top1))];
        case BeamField::Bottom1:
        case BeamField::Bottom2:
        case BeamField::Bottom3:
            return s.ShitaHon[static_cast<std::size_t>(static_cast<int>(f) -
                                                       static_cast<int>(BeamField::Bottom1))];
        case BeamField::Web:
            return s.FukuHon[0];
        case BeamField::Pitch:
            return s.StpPitch;
    }
    return 0;
}

double BeamSectionEditor::setNumber(BeamField f, double v, std::string* message) {
    // This range is the one for bar counts, which fall through to the default case of the switch.
    double lo = 0, hi = 99;
    bool whole = true;
    switch (f) {
        case BeamField::B:
        case BeamField::D:
            lo = 10, hi = 999999, whole = false;
            break;
        case BeamField::CoverTop:
        case BeamField::CoverBottom:
        case BeamField::CoverSide:
            lo = 10, hi = 100, whole = false;
            break;
        case BeamField::Pitch:
            lo = 1, hi = 999;
            break;
        default:
            break;
    }
    // Has to come before the range test, which a NaN would pass. The 0 is then raised to the
    // field's lower limit.
    if (!std::isfinite(v)) v = 0;
    if (v < lo || v > hi) {
        if (message) *message = General(lo) + "～" + General(hi) + "の範囲で入力して下さい。";
        v = std::clamp(v, lo, hi);
    }
    // Counts and pitch lose their fraction; sizes and covers are cut to tenths, so 50.37 becomes
    // 50.3. The small addend keeps a product that lands just below a whole number from losing a
    // tenth.
    v = whole ? std::trunc(v) : std::floor(v * 10 + 1e-9) / 10;
    // Leaving a width of 800 as it was returns here without marking the entry changed.
    if (number(f) == v) return v;
    Haikin_HariDanmen& w = *list_.Work;
    Haikin_Danmen& s = w.Danmen[static_cast<std::size_t>(shown_)];
    // Bar counts and the pitch are whole numbers of at most 999 by now; B and D (up to 999999)
    // are no count and are never cast to one.
    const auto count = static_cast<int16_t>(whole ? v : 0);
    switch (f) {
        case BeamField::B:
            for (Haikin_Danmen& d : w.Danmen) d.B = static_cast<float>(v);
            break;
        case BeamField::D:
            for (Haikin_Danmen& d : w.Danmen) d.D = static_cast<float>(v);
            break;
        case BeamField::CoverTop:
            w.Kaburi[0] = static_cast<float>(v);
            break;
        case BeamField::CoverBottom:
            w.Kaburi[1] = static_cast<float>(v);
            break;
        case BeamField::CoverSide:
            // The picture reads the right cover separately, so it has to follow the side cover
            // here.
            w.Kaburi[2] = w.Kaburi[3] = static_cast<float>(v);
            break;
        case BeamField::Top1:
        case BeamField::Top2:
        case BeamField::Top3:
            s.UwaHon[static_cast<std::size_t>(static_cast<int>(f) -
                                              static_cast<int>(BeamField::Top1))] = count;
            break;
        case BeamField::Bottom1:
        case BeamField::Bottom2:
        case BeamField::Bottom3:
            s.ShitaHon[static_cast<std::size_t>(static_cast<int>(f) -
                                                static_cast<int>(BeamField::Bottom1))] = count;
            break;
        case BeamField::Web:
            s.FukuHon = {count, count};
            break;
        case BeamField::Pitch:
            s.StpPitch = count;
            break;
    }
    touched();
    return v;
}

void BeamSectionEditor::setSize(int which, int16_t entry) {
    Haikin_HariDanmen& w = *list_.Work;
    // The order of the pointers is the meaning of `which`, so it must match the numbers the
    // callers pass.
    int16_t* sizes[4] = {&w.ShukinKei, &w.FukkinKei, &w.StpKei, &w.HabaKei};
    if (which < 0 || which > 3) return;
    *sizes[which] = entry;
    touched();
}

void BeamSectionEditor::setStirrupType(int16_t t) {
    list_.Work->StpType = t;
    touched();
}

void BeamSectionEditor::setHookType(int16_t t) {
    list_.Work->HabaType = t;
    touched();
}

void BeamSectionEditor::copySection() {
    clip_ = list_.Work->Danmen[static_cast<std::size_t>(shown_)];
}

// Replaces the whole cross-section shown, width, depth and pitch included. The copy survives
// previous() and next(), so it can be pasted into another entry.
void BeamSectionEditor::pasteSection() {
    if (!clip_ || !(clip_->B > 0)) return;
    list_.Work->Danmen[static_cast<std::size_t>(shown_)] = *clip_;
    touched();
}

void BeamSectionEditor::store() {
    if (!changed_) return;
    Haikin_HariDanmen& w = *list_.Work;
    // Levels the cross-sections the mode does not offer. In mode 1 the end takes the start's
    // values, so that HariSizeCheck() does not give 2 when the entry is opened again.
    if (mode_ == 0) w.Danmen[1] = w.Danmen[2] = w.Danmen[0];
    if (mode_ == 1) w.Danmen[2] = w.Danmen[0];
    // The number is at most one above the count, so this adds a single entry, which is then
    // overwritten with Work.
    if (setNo_ > static_cast<int>(list_.Entries.size()))
        list_.Entries.resize(static_cast<std::size_t>(setNo_), HaikinHariDefault());
    list_.Entries[static_cast<std::size_t>(setNo_ - 1)] = w;
}

void BeamSectionEditor::previous() {
    store();
    if (setNo_ <= static_cast<int>(list_.Entries.size()) && setNo_ > 1) {
        --setNo_;
        load();
    }
}

void BeamSectionEditor::next() {
    store();
    // Tested after store(): a changed new entry is in the list by now, so a further new one opens,
    // while an untouched new entry stays shown.
    if (setNo_ <= static_cast<int>(list_.Entries.size())) {
        ++setNo_;
        load();
    }
}

void BeamSectionEditor::cancel() {
    // Also undoes what previous() and next() have stored on the way, and drops entries added since
    // opening. Work is left as it is.
    list_.Entries = saved_;
}

}  // namespace plenova::properties
