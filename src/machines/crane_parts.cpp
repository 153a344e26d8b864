/*
 * Fills the lists of the crane part dialogs, picks the entry each list starts on and checks the
 * choice on OK. The item builders put a number into Data, and the Select functions search for that
 * number and return a row index, with -1 for no row. FramesOf decides which parts a dialog shows,
 * and CheckCranePart then tests only those, so both must work from the same frames.
 */
#include "machines/crane_parts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace plenova::machines {

using document::CatalogueKind;
using document::Catalogues;

std::vector<PartItem> KindItems(const Catalogues& c) {
    std::vector<PartItem> out = {
        {"ラフタークレーン", 3}, {"クローラークレーン", 2}, {"タワークレーン", 1}};
    // The search for duplicates starts after the three fixed entries, so a catalogue kind with the
    // same text as one of them still gets its own entry with data 4.
    const std::size_t fixed = out.size();
    for (int32_t i = 1; i <= document::Catalogue_Count(c, CatalogueKind::Buhin); ++i) {
        const std::string& name = c.BuhinList(i).SyuName;
        bool seen = false;
        for (std::size_t k = fixed; k < out.size() && !seen; ++k) seen = out[k].Text == name;
        if (!seen) out.push_back({name, 4});
    }
    return out;
}

std::vector<PartItem> ModelItems(const Catalogues& c, int32_t kind, const std::string& kindText) {
    std::vector<PartItem> out;
    if (kind <= 0) return out;
    const CatalogueKind k = document::CatalogueKindOf(kind);
    for (int32_t i = 1; i <= document::Catalogue_Count(c, k); ++i) {
        if (k == CatalogueKind::Buhin && c.BuhinList(i).SyuName != kindText) continue;
        // The data is the catalogue index i, not the row, since filtering by kind name can leave
        // gaps: matches at 2 and 5 become rows 0 and 1.
        out.push_back({document::Catalogue_ModelName(c, k, i), i});
    }
    return out;
}

// lround takes halves away from zero, so 15240.5 becomes 15241. SelectEqual compares with these
// whole numbers, so a value with a fraction matches no entry.
std::vector<PartItem> LengthItems(const std::vector<PartLength>& list) {
    std::vector<PartItem> out;
    for (const PartLength& e : list)
        out.push_back({e.Name, static_cast<int32_t>(std::lround(e.Value))});
    return out;
}

std::vector<PartItem> JibLengthItems(const std::vector<PartLength>& list) {
    std::vector<PartItem> out = {{"なし", 0}};
    for (const PartItem& e : LengthItems(list)) out.push_back(e);
    return out;
}

std::vector<PartItem> AngleItems() {
    std::vector<PartItem> out;
    for (int a = 0; a <= 90; a += 5) {
        // Five characters and the terminator fit in the buffer for each angle up to 90.
        char text[8];
        std::snprintf(text, sizeof text, "%5d", a);
        out.push_back({text, a});
    }
    return out;
}

// Kinds above 3 are found by name, and only among entries with data 4, so a fixed entry with the
// same text isn't taken. If nothing matches, the first entry is chosen.
int SelectKind(const std::vector<PartItem>& kinds, int16_t syubetsu, int16_t kisyu,
               const Catalogues& c) {
    if (syubetsu == kMixed || kinds.empty()) return -1;
    if (syubetsu > 3) {
        // A catalogue machine by its kind name; an index outside the catalogue names none.
        if (document::Catalogue_HasModel(c, CatalogueKind::Buhin, kisyu)) {
            const std::string& name = c.BuhinList(kisyu).SyuName;
            for (std::size_t i = 0; i < kinds.size(); ++i)
                if (kinds[i].Data == 4 && kinds[i].Text == name) return static_cast<int>(i);
        }
        return 0;
    }
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].Data == syubetsu) return static_cast<int>(i);
    return 0;
}

// The models must come from the list of the same kind, because kisyu is an index into that kind's
// catalogue and the same number can occur in another.
int SelectModel(const std::vector<PartItem>& models, int16_t syubetsu, int16_t kisyu,
                const Catalogues& c) {
    if (syubetsu == kMixed || kisyu == kMixed) return -1;
    if (syubetsu > 3 && !document::Catalogue_HasModel(c, CatalogueKind::Buhin, kisyu)) return -1;
    for (std::size_t i = 0; i < models.size(); ++i)
        if (models[i].Data == kisyu) return static_cast<int>(i);
    return -1;
}

int SelectNearest(const std::vector<PartItem>& items, float value) {
    if (value == kMixed) return -1;
    int best = -1;
    double bestDist = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const double d = std::fabs(static_cast<double>(items[i].Data) - value);
        // The strict comparison keeps the earlier entry on a tie: 12.5 between 10 and 15 selects
        // 10.
        if (best < 0 || d < bestDist) {
            best = static_cast<int>(i);
            bestDist = d;
        }
    }
    return best;
}

int SelectEqual(const std::vector<PartItem>& items, float value) {
    if (value == kMixed) return -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (static_cast<float>(items[i].Data) == value) return static_cast<int>(i);
    return -1;
}

// A mixed angle leaves the list without a choice, whereas SelectJibLength falls back to its first
// entry for a mixed length.
int SelectJibAngle(const std::vector<PartItem>& items, float angle) {
    if (angle == kMixed) return -1;
    const int i = SelectEqual(items, angle);
    return i >= 0 || items.empty() ? i : 0;
}

int SelectJibLength(const std::vector<PartItem>& items, float length) {
    if (items.empty()) return -1;
    const int i = length == kMixed ? -1 : SelectEqual(items, length);
    return i >= 0 ? i : 0;
}

// Skips ahead to the first digit or point, so leading blanks and also a minus sign are passed
// over. "なし" has neither, the scan runs to the end and the result is false.
bool JibTextPositive(const std::string& text) {
    // The first number in the text ("  15.24m"); none counts as 0.
    const char* s = text.c_str();
    while (*s != '\0' && !(*s >= '0' && *s <= '9') && *s != '.') ++s;
    return std::strtod(s, nullptr) > 0;
}

// The kind matters only for MacProp; a catalogue kind, 4, shows the kind frame alone there.
CranePartFrames FramesOf(CranePartForm form, int32_t kind) {
    CranePartFrames f;
    switch (form) {
        case CranePartForm::Kisyu:
            f.Kind = true;
            break;
        case CranePartForm::Boom:
            f.Boom = true;
            break;
        case CranePartForm::BoomJibu:
            f.Boom = f.Jib = true;
            break;
        case CranePartForm::Outliger:
            f.Outrigger = true;
            break;
        case CranePartForm::MacProp:
            f.Kind = true;
            f.Boom = kind >= 1 && kind <= 3;
            f.TowerBase = kind == 1;
            f.Jib = kind == 2;
            f.Outrigger = kind == 3;
            break;
    }
    return f;
}

// Parts in hidden frames are skipped, as they may have no choice at all. The jib angle is required
// only with a jib length above 0, so "なし" passes without one.
std::optional<PartRefusal> CheckCranePart(const CranePartFrames& f, const CranePartChoice& c) {
    if (f.Kind && c.Kind < 0) return PartRefusal{"種別を選択してください。", PartControl::Kind};
    if (f.Kind && c.Model < 0) return PartRefusal{"機種を選択してください。", PartControl::Model};
    if (f.Outrigger && c.Outrigger < 0)
        return PartRefusal{"アウトリガー長を選択してください。", PartControl::Outrigger};
    if (f.Boom && c.BoomLength < 0)
        return PartRefusal{"ブーム長を選択してください。", PartControl::BoomLength};
    if (f.Boom && c.BoomAngle < 0)
        return PartRefusal{"ブーム角度を選択してください。", PartControl::BoomAngle};
    if (f.Jib && c.JibLength < 0)
        return PartRefusal{"ジブ長を選択してください。", PartControl::JibLength};
    if (f.Jib && c.JibAngle < 0 && JibTextPositive(c.JibText))
        return PartRefusal{"ジブ角度を選択してください。", PartControl::JibAngle};
    return std::nullopt;
}

}  // namespace plenova::machines
