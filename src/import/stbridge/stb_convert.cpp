/*
 * Turns a parsed building model into tables of stories, grid lines, sections and members in s.out,
 * with positions and concrete sizes divided by 10 from millimetres to centimetres. The entry
 * points obtain the model in different ways and share ConvertModel. It orders axes and stories by
 * position, indexes the nodes and gives them stories, then fills section tables before the members
 * that refer to them. StbSecIds maps a section's kind and id to a one-based row; members whose
 * section or nodes are not found are left out. A refused model clears the output and returns 0,
 * success returns -1.
 */
#include "import/stbridge/stb_convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

#include "platform/text_helpers.h"

namespace plenova::import::stbridge {

using members::Kozai_Shape;
using members::Mem_Buzai;
using members::Mem_Kai;
using members::Mem_Tori;
using members::Mem_Zahyo;
using members::TableAppend;

// Has to be called once for each section appended to the matching table, in the same order,
// because the row is simply the count of ids so far. The third section added gets row 3; 0 is left
// free to mean not found.
void StbSecIds::add(int32_t id, uint8_t kind) {
    ids.push_back(id);
    kinds.push_back(kind);
    first.put(Key(kind, id), static_cast<int32_t>(ids.size()), false);
}

int32_t StbSecIds::find(uint8_t kind, int32_t id) const {
    return first.find(Key(kind, id));
}

namespace {

constexpr float kGridOverrun = 500;  // cm past the outermost axes of the other family

std::string_view TrimSpaces(std::string_view v) {
    return platform::TrimWhitespace(v, platform::kSpacesAndTabs);
}

// Counts the characters of UTF-8 text by skipping continuation bytes, whose top two bits are 10.
// In "□-100" the square takes three bytes but counts once, so the result is 5 and not 7.
std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The leading number of a text after blanks and tabs, 0 when it has none or it is beyond a
// single.
float LeadingNumber(std::string_view s) {
    const double v = platform::LeadingValue(s, platform::kSpacesAndTabs);
    return std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v) : 0.0f;
}

// The next size separator ("x", "X", "*", "×") at or after `from`; its length in `len`.
std::size_t NextSeparator(std::string_view s, std::size_t from, std::size_t& len) {
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == 'x' || s[i] == 'X' || s[i] == '*') {
            len = 1;
            return i;
        }
        // The two bytes are the UTF-8 form of the multiplication sign, which is why the caller
        // must step on by len and not by 1. At the last byte compare sees a shorter piece and
        // finds no match.
        if (s.compare(i, 2, "\xC3\x97") == 0) {
            len = 2;
            return i;
        }
    }
    return std::string_view::npos;
}

void StoryMessage(const StbReadContext& ctx, const char* text) {
    if (ctx.ui) ctx.ui->message(text, ctx.appTitle, platform::MsgButtons::Ok);
}

// Resolves node ids of one conversion; nullptr for an id that names no node.
struct Nodes {
    const StbSession& s;
    const StbNodeRec* get(int32_t id) const {
        const int32_t k = s.nodeIndexById.find(id);
        return k == 0 ? nullptr : &s.model.StbNodeList[k - 1];
    }
    // The story of a node get() gave.
    int16_t story(const StbNodeRec* n) const { return s.nodeStory[n - s.model.StbNodeList.data()]; }
};

// The first plan point and height of a member's points (x[0] is X(1)), written without a
// bounds check per element once SizePoints has sized them.
struct PointData {
    float* x;
    float* y;
    float* z;
};

// Sizes the points of a member: n plan points and `zCount` heights. They are not cleared: the
// caller writes every one of them.
PointData SizePoints(Mem_Zahyo& z, int16_t n, int16_t zCount) {
    z.Num = n;
    z.X.reshapeForOverwrite({platform::ArrayDim{1, n}});
    z.Y.reshapeForOverwrite({platform::ArrayDim{1, n}});
    z.Z.reshapeForOverwrite({platform::ArrayDim{1, zCount}});
    return {z.X.elements().data(), z.Y.elements().data(), z.Z.elements().data()};
}

// The number of a member category, asked of the session when the first member of it is made
// (a name keeps its number for the whole run, so members need not look it up one by one).
class Category {
  public:
    explicit Category(const char* name) : name_(name) {}
    int16_t number(StbSession& s) {
        if (number_ == 0) number_ = Stb_CategoryIndex(s, name_);
        return number_;
    }

  private:
    const char* name_;
    int16_t number_ = 0;
};

// Makes a member record at the end of the member table's storage. The room for every member
// of the model is reserved before the first is made, so each record is made once, in place;
// the table's bounds take the records in when all are made.
Mem_Buzai& AppendMember(StbSession& s, int16_t kind, int16_t category, const std::string& name,
                        int32_t section) {
    // This goes past the table's bounds: the new record is not counted until ConvertModel calls
    // redimPreserve after the last member. Callers finish with the returned reference before they
    // make the next record.
    return s.out.MemMembers.elements().emplace_back(kind, category, name, section);
}

// The section rows of one member list. Members of a list mostly share a section, so the last
// answer is kept and asked again only when the member names another section.
class SectionRows {
  public:
    explicit SectionRows(const StbSecIds& ids) : ids_(ids) {}
    int32_t find(uint8_t kind, int32_t id) {
        const uint64_t key = StbSecIds::Key(kind, id);
        // known_ is needed because a real key could equal the starting value 0. A failed search is
        // remembered as well, so a run of members naming the same missing section costs one
        // lookup.
        if (!known_ || key != lastKey_) {
            lastKey_ = key;
            lastRow_ = ids_.find(kind, id);
            known_ = true;
        }
        return lastRow_;
    }

  private:
    const StbSecIds& ids_;
    bool known_ = false;
    uint64_t lastKey_ = 0;
    int32_t lastRow_ = 0;
};

// Section tables ------------------------------------------------------------------------------

void MakeColumnSecs(StbSession& s) {
    // RC, S, SRC and CFT sections go into one table in that order, and the id is recorded along
    // with its record, so that columnIds rows equal table rows. With two RC and three S sections,
    // the first SRC section is row 6.
    const StbModel& m = s.model;
    s.out.MemColumnSecs.elements().reserve(
        m.StbSecColumnRcList.size() + m.StbSecColumnSList.size() + m.StbSecColumnSrcList.size() +
        m.StbSecColumnCftList.size());
    auto concrete = [&](const StbSecColumnRcRec& r, uint8_t kind) {
        members::Mem_HashiraDanmen& d = TableAppend(s.out.MemColumnSecs);
        d.Name = r.name;
        d.KaiNo = Stb_StoryIndex(s.out, r.floor);
        d.Kozo = kind == SecRc ? members::KozoRC : members::KozoSRC;
        // A nonzero D chooses form 2 with that one size; otherwise form 1 takes DX and DY. Both
        // slots of a size get the same value: D = 800 is stored as 80 and 80.
        if (r.D != 0) {
            d.Keijo = 2;
            d.Dx = {r.D / 10, r.D / 10};
        } else {
            d.Keijo = 1;
            d.Dx = {r.DX / 10, r.DX / 10};
            d.Dy = {r.DY / 10, r.DY / 10};
        }
        s.columnIds.add(r.id, kind);
    };
    auto steel = [&](int32_t id, const std::string& name, const std::string& floor,
                     const std::array<std::string, 4>& shape, uint8_t kind) {
        members::Mem_HashiraDanmen& d = TableAppend(s.out.MemColumnSecs);
        d.Name = name;
        d.KaiNo = Stb_StoryIndex(s.out, floor);
        d.Kozo = members::KozoS;
        if (kind == SecS) d.Hoko[0] = 1;
        if (!shape[0].empty()) {
            d.Kozai[0] = Stb_SteelShapeFill(m, shape[0]);
            d.Kozai[1] = d.Kozai[0];
        } else {
            if (!shape[1].empty()) d.Kozai[0] = Stb_SteelShapeFill(m, shape[1]);
            if (!shape[3].empty()) d.Kozai[1] = Stb_SteelShapeFill(m, shape[3]);
        }
        s.columnIds.add(id, kind);
    };
    for (const auto& r : m.StbSecColumnRcList) concrete(r, SecRc);
    for (const auto& r : m.StbSecColumnSList) steel(r.id, r.name, r.floor, r.Shape, SecS);
    for (const auto& r : m.StbSecColumnSrcList) concrete(r, SecSrc);
    for (const auto& r : m.StbSecColumnCftList) steel(r.id, r.name, r.floor, r.Shape, SecCft);
}

void MakeBeamSecs(StbSession& s) {
    const StbModel& m = s.model;
    // Both tables get every section: room for all of them first, each record copied once.
    const std::size_t count =
        m.StbSecBeamRcList.size() + m.StbSecBeamSList.size() + m.StbSecBeamSrcList.size();
    s.out.MemGirderSecs.elements().reserve(count);
    s.out.MemBeamSecs.elements().reserve(count);
    // The same record goes into both tables and both id lists, so a section has the same row
    // number as girder and as beam. The copy must come first, since the second append moves d
    // away.
    auto add = [&](members::Mem_HariDanmen& d, int32_t id, uint8_t kind) {
        TableAppend(s.out.MemGirderSecs, d);
        TableAppend(s.out.MemBeamSecs, std::move(d));
        s.girderIds.add(id, kind);
        s.beamIds.add(id, kind);
    };
    auto concrete = [&](const StbSecBeamRcRec& r, uint8_t kind) {
        members::Mem_HariDanmen d;
        d.Name = r.name;
        d.KaiNo = d.Yobi = Stb_StoryIndex(s.out, r.floor);
        d.Kozo = members::KozoRC;
        // The slots of B and D are start, centre and end. Figure 2 gives the two ends and the
        // centre becomes their mean: widths of 400 and 600 mm are stored as 40, 50 and 60. Figures
        // other than 1 to 3 leave the sizes as created.
        switch (r.FigureKind) {
            case 1:
                d.B = {r.width / 10, r.width / 10, r.width / 10};
                d.D = {r.depth / 10, r.depth / 10, r.depth / 10};
                break;
            case 2:
                d.Yobi2 = 1;
                d.B = {r.width_start / 10, (r.width_start + r.width_end) / 2 / 10,
                       r.width_end / 10};
                d.D = {r.depth_start / 10, (r.depth_start + r.depth_end) / 2 / 10,
                       r.depth_end / 10};
                break;
            case 3:
                d.Yobi2 = 1;
                d.B = {r.width_start / 10, r.width_center / 10, r.width_end / 10};
                d.D = {r.depth_start / 10, r.depth_center / 10, r.depth_end / 10};
                break;
            default:
                break;
        }
        add(d, r.id, kind);
    };
    for (const auto& r : m.StbSecBeamRcList) concrete(r, SecRc);
    for (const auto& r : m.StbSecBeamSList) {
        members::Mem_HariDanmen d;
        d.Name = r.name;
        d.KaiNo = d.Yobi = Stb_StoryIndex(s.out, r.floor);
        d.Kozo = members::KozoS;
        if (!r.Shape[0].empty()) {
            d.Kozai[0] = Stb_SteelShapeFill(m, r.Shape[0]);
            d.Kozai[1] = d.Kozai[2] = d.Kozai[0];
        } else {
            if (!r.Shape[1].empty()) d.Kozai[0] = Stb_SteelShapeFill(m, r.Shape[1]);
            if (!r.Shape[2].empty()) d.Kozai[1] = Stb_SteelShapeFill(m, r.Shape[2]);
            if (!r.Shape[3].empty()) d.Kozai[2] = Stb_SteelShapeFill(m, r.Shape[3]);
        }
        // With a start depth of 400 and an end depth of 600 the centre gets 500. If shape 0 filled
        // all three slots, the mean is its own depth and nothing changes.
        if (r.Shape[2].empty()) {
            // Without a centre shape the centre is the start shape at the mean depth of the
            // two ends; a missing end counts as the start shape.
            const float end = r.Shape[3].empty() ? d.Kozai[0].Size2 : d.Kozai[2].Size2;
            d.Kozai[1] = d.Kozai[0];
            d.Kozai[1].Size2 = (d.Kozai[0].Size2 + end) / 2;
        }
        add(d, r.id, SecS);
    }
    for (const auto& r : m.StbSecBeamSrcList) concrete(r, SecSrc);
}

void MakeSlabSecs(StbSession& s) {
    // RC slabs and decks share one table and one id list, told apart by their kind. Decks follow,
    // so with three RC sections the first deck is row 4.
    for (const auto& r : s.model.StbSecSlabRcList) {
        members::Mem_SlabDanmen& d = TableAppend(s.out.MemSlabSecs);
        d.Name = r.name;
        d.Kozo = 1;
        d.Atsu = r.FigureKind == 1   ? r.depth / 10
                 : r.FigureKind == 2 ? r.depth_tip / 10
                 : r.FigureKind == 3 ? r.depth_center / 10
                                     : 0.0f;
        s.slabIds.add(r.id, SecRc);
    }
    for (const auto& r : s.model.StbSecSlabDeckList) {
        members::Mem_SlabDanmen& d = TableAppend(s.out.MemSlabSecs);
        d.Name = r.name;
        d.Kozo = 2;
        d.Atsu = r.depth / 10;
        s.slabIds.add(r.id, SecDeck);
    }
}

void MakeOtherSecs(StbSession& s) {
    const StbModel& m = s.model;
    for (const auto& r : m.StbSecWallRcList) {
        members::Mem_KabeDanmen& d = TableAppend(s.out.MemWallSecs);
        d.Name = r.name;
        d.Atsu = r.depth / 10;
        s.wallIds.add(r.id, SecRc);
    }
    for (const auto& r : m.StbSecBraceSList) {
        members::Mem_BraceDanmen& d = TableAppend(s.out.MemBraceSecs);
        d.Name = r.name;
        d.Pattern = "STB";
        d.KaiNo = Stb_StoryIndex(s.out, r.floor);
        d.Val2 = 2;
        // Later positions overwrite earlier ones, as a brace section holds a single shape: when 1
        // and 3 are both given, the shape at 3 stays.
        for (int pos : {0, 1, 3})
            if (!r.Shape[pos].empty()) d.Kozai = Stb_SteelShapeFill(m, r.Shape[pos]);
        s.braceIds.add(r.id, SecS);
    }
    for (const auto& r : m.StbSecFoundationRcList) {
        members::Mem_KisoDanmen& d = TableAppend(s.out.MemFootingSecs);
        d.Name = r.name;
        d.Keijo = r.FigureKind;
        // The figure decides which sizes are read. Figures 1 and 3 have one depth, in Size[1]; 2
        // and 4 have base and tip depths in Size[1] and Size[2], and 4 has a width B in place of
        // DX and DY. For other numbers the sizes stay as created, yet the id is still added so
        // that rows keep matching.
        switch (r.FigureKind) {
            case 1:
            case 3:
                d.Dx = r.DX / 10;
                d.Dy = r.DY / 10;
                d.Size[1] = r.depth / 10;
                break;
            case 2:
                d.Dx = r.DX / 10;
                d.Dy = r.DY / 10;
                d.Size[1] = r.depth_base / 10;
                d.Size[2] = r.depth_tip / 10;
                break;
            case 4:
                d.B = r.B / 10;
                d.Size[1] = r.depth_base / 10;
                d.Size[2] = r.depth_tip / 10;
                d.Name2 = r.depth_type == "RIGHT-L"     ? "1"
                          : r.depth_type == "LEFT-L"    ? "2"
                          : r.depth_type == "REVERSE-T" ? "3"
                                                        : "";
                break;
            default:
                break;
        }
        s.footingIds.add(r.id, SecRc);
    }
    for (const auto& r : m.StbSecPileRcList) {
        members::Mem_KuiDanmen& d = TableAppend(s.out.MemPileSecs);
        d.Name = r.name;
        d.Keijo = r.FigureKind;
        // Slot 1 is the shaft, slot 2 the extended top of figures 3 and 4, and slot 3 the extended
        // foot of figures 2 and 4. Figure 4 with 1000, 1800 and 2000 mm fills them with 100, 180
        // and 200.
        d.Size[1] = (r.FigureKind == 1 ? r.D : r.FigureKind >= 2 ? r.D_axial : 0.0f) / 10;
        if (r.FigureKind == 3 || r.FigureKind == 4) d.Size[2] = r.D_extended_top / 10;
        if (r.FigureKind == 2 || r.FigureKind == 4) d.Size[3] = r.D_extended_foot / 10;
        s.pileIds.add(r.id, SecRc);
    }
    for (const auto& r : m.StbSecParapetRcList) {
        members::Mem_ParapetDanmen& d = TableAppend(s.out.MemParapetSecs);
        d.Name = r.name;
        // A form other than L, T or I has no kind code (0).
        d.Keijo = r.kind_form == "L" ? 1 : r.kind_form == "T" ? 2 : r.kind_form == "I" ? 3 : 0;
        d.Atsu = r.depth_T / 10;
        d.Takasa = r.depth_H / 10;
        s.parapetIds.add(r.id, SecRc);
    }
}

// Member records --------------------------------------------------------------------------------
// The loops below run once per member: each is compiled with everything it calls inlined (making
// the record, sizing its points, the lookups), which saves a third of their instructions.

[[gnu::flatten]] void SetColumns(StbSession& s, const std::vector<StbColumnRec>& list) {
    const Nodes nodes{s};
    Category category("柱");
    SectionRows rows(s.columnIds);
    for (const StbColumnRec& c : list) {
        // The section row among the sections of the column's structure (RC, S, SRC, CFT).
        const int32_t row = rows.find(c.kind_structure, c.id_section);
        const StbNodeRec* b = nodes.get(c.idNode_bottom);
        const StbNodeRec* t = nodes.get(c.idNode_top);
        if (!row || !b || !t) continue;
        Mem_Buzai& m = AppendMember(s, members::KindColumn, category.number(s), c.name, row);
        m.Kai1 = nodes.story(b);
        m.Kai2 = nodes.story(t);
        m.Kakudo = c.rotate;
        Mem_Zahyo& z = m.Zahyo1;
        const PointData p = SizePoints(z, 2, 4);
        // An end offset of 0 counts as not given and falls back to the offset of the whole column.
        // Node X 6000 with offset_X 50 gives 605; with a bottom offset of 20 as well it gives 602,
        // since the two are not added.
        p.x[0] = (b->X + (c.offset_bottom_X != 0 ? c.offset_bottom_X : c.offset_X)) / 10;
        p.y[0] = (b->Y + (c.offset_bottom_Y != 0 ? c.offset_bottom_Y : c.offset_Y)) / 10;
        p.z[0] = (b->Z + c.offset_bottom_Z) / 10;
        p.x[1] = (t->X + (c.offset_top_X != 0 ? c.offset_top_X : c.offset_X)) / 10;
        p.y[1] = (t->Y + (c.offset_top_Y != 0 ? c.offset_top_Y : c.offset_Y)) / 10;
        p.z[1] = (t->Z + c.offset_top_Z) / 10;
        p.z[2] = p.z[0];
        p.z[3] = p.z[1];
        // The copy has to follow the last height, otherwise Zahyo2 would take over elements that
        // SizePoints leaves uncleared.
        if (c.kind_structure == 2) m.Zahyo2 = z;
    }
}

// Serves girders and beams. The kind selects both the id list and the ordinary category, while a
// foundation beam takes its own category in either case.
[[gnu::flatten]] void SetBeams(StbSession& s, const std::vector<StbBeamRec>& list, int16_t kind) {
    const Nodes nodes{s};
    SectionRows rows(kind == members::KindGirder ? s.girderIds : s.beamIds);
    Category foundation("基礎梁"), plain(kind == members::KindGirder ? "大梁" : "小梁");
    for (const StbBeamRec& g : list) {
        // The section row among the sections of the beam's structure (RC, S, SRC).
        const int32_t row = rows.find(g.kind_structure, g.id_section);
        const StbNodeRec* b = nodes.get(g.idNode_start);
        const StbNodeRec* t = nodes.get(g.idNode_end);
        if (!row || !b || !t) continue;
        Mem_Buzai& m =
            AppendMember(s, kind, (g.isFoundation ? foundation : plain).number(s), g.name, row);
        // Both stories come from the start node, so a beam that rises to another story still
        // belongs to the one it starts from.
        m.Kai1 = m.Kai2 = nodes.story(b);
        float ox = 0, oy = 0;
        if (g.offset != 0) Stb_OffsetXY(g.offset, b->X, t->X, b->Y, t->Y, ox, oy);
        Mem_Zahyo& z = m.Zahyo1;
        const PointData p = SizePoints(z, 2, 4);
        // The sideways offset from Stb_OffsetXY applies per coordinate, where the end has no
        // offset of its own. With ox = 0, oy = 100 and offset_start_X = 30, the start moves by 30
        // in X and by 100 in Y.
        p.x[0] = (b->X + (g.offset_start_X != 0 ? g.offset_start_X : ox)) / 10;
        p.y[0] = (b->Y + (g.offset_start_Y != 0 ? g.offset_start_Y : oy)) / 10;
        p.z[0] = (b->Z + g.level + g.offset_start_Z) / 10;
        p.x[1] = (t->X + (g.offset_end_X != 0 ? g.offset_end_X : ox)) / 10;
        p.y[1] = (t->Y + (g.offset_end_Y != 0 ? g.offset_end_Y : oy)) / 10;
        p.z[1] = (t->Z + g.level + g.offset_end_Z) / 10;
        p.z[2] = p.z[0];
        p.z[3] = p.z[1];
    }
}

// The openings of a slab or a wall: their sizes as written, each placed by place(opening, record).
template <class F>
void SetOpenings(Mem_Buzai& m, const std::vector<StbOpenRec>& list, F place) {
    // The count is an int16_t, so the callers turn away lists above 32767 first. The array begins
    // at 0, but openings are written from element 1 up, in the order of the list.
    m.KaikoNum = static_cast<int16_t>(list.size());
    m.Kaiko.redim(0, m.KaikoNum);
    for (int32_t k = 1; k <= m.KaikoNum; ++k) {
        const StbOpenRec& o = list[k - 1];
        members::Mem_Kaiko& kk = m.Kaiko(k);
        kk.Haba = o.length_X / 10;
        kk.Takasa = o.length_Y / 10;
        place(o, kk);
    }
}

// The nodes of an outline, or false when one of them names no node (or there are too many).
bool OutlineNodes(const Nodes& nodes, std::span<const int32_t> ids,
                  std::vector<const StbNodeRec*>& out) {
    if (ids.empty() || ids.size() > 32767) return false;
    out.resize(ids.size());
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (!(out[k] = nodes.get(ids[k]))) return false;
    return true;
}

[[gnu::flatten]] void SetSlabs(StbSession& s) {
    const Nodes nodes{s};
    Category category("スラブ");
    std::vector<const StbNodeRec*> pts;
    // Two caches, since a deck slab asks for two kinds in turn: in a single one the failed RC
    // search and the deck's row would keep pushing each other out.
    SectionRows rcRows(s.slabIds), deckRows(s.slabIds);
    for (const StbSlabRec& r : s.model.StbSlabList) {
        // An RC section first, then a deck.
        int32_t row = rcRows.find(SecRc, r.id_section);
        if (!row) row = deckRows.find(SecDeck, r.id_section);
        if (!row) continue;
        if (!OutlineNodes(nodes, r.NodeIds, pts) || r.Openings.size() > 32767) continue;
        Mem_Buzai& m = AppendMember(s, members::KindSlab, category.number(s), r.name, row);
        m.Kai1 = m.Kai2 = nodes.story(pts[0]);
        const auto n = static_cast<int16_t>(pts.size());
        const bool offsets = r.Offsets.size() == r.NodeIds.size();
        Mem_Zahyo& z = m.Zahyo1;
        const PointData p = SizePoints(z, n, n);
        for (int16_t k = 0; k < n; ++k) {
            const PointXY o = offsets ? r.Offsets[k] : PointXY{};
            p.x[k] = (pts[k]->X + o.X) / 10;
            p.y[k] = (pts[k]->Y + o.Y) / 10;
            p.z[k] = (pts[k]->Z + r.level) / 10;
        }
        if (!r.Openings.empty())
            SetOpenings(m, r.Openings, [](const StbOpenRec& o, members::Mem_Kaiko& kk) {
                kk.Dx = o.position_X / 10;
                kk.Dy = o.position_Y / 10;
            });
    }
}

[[gnu::flatten]] void SetWalls(StbSession& s) {
    const Nodes nodes{s};
    Category category("壁");
    std::vector<const StbNodeRec*> pts;
    SectionRows rows(s.wallIds);
    for (const StbWallRec& r : s.model.StbWallList) {
        const std::size_t n = r.NodeIds.size();
        const int32_t row = rows.find(SecRc, r.id_section);
        if (!row || (n != 4 && n != 6)) continue;
        if (!OutlineNodes(nodes, r.NodeIds, pts) || r.Openings.size() > 32767) continue;
        Mem_Buzai& m = AppendMember(s, members::KindWall, category.number(s), r.name, row);
        m.Kai1 = m.Kai2 = nodes.story(pts[0]);
        // Each bottom node paired with the top node above it, walking from both ends.
        static constexpr int kOrder4[] = {1, 4, 2, 3};
        // The outline runs along the bottom and back along the top. Six nodes, 1 to 3 below and 4
        // to 6 above, pair up as 1 with 6, 2 with 5 and 3 with 4. This gives the ladder of odd
        // bottom points and even top points that the wall builder reads.
        static constexpr int kOrder6[] = {1, 6, 2, 5, 3, 4};
        const int* order = n == 4 ? kOrder4 : kOrder6;
        const bool offsets = r.Offsets.size() == n;
        const PointData p = SizePoints(m.Zahyo1, static_cast<int16_t>(n), static_cast<int16_t>(n));
        for (std::size_t k = 0; k < n; ++k) {
            const int j = order[k] - 1;
            const PointXY o = offsets ? r.Offsets[j] : PointXY{};
            p.x[k] = (pts[j]->X + o.X) / 10;
            p.y[k] = (pts[j]->Y + o.Y) / 10;
            p.z[k] = pts[j]->Z / 10;
        }
        if (!r.Openings.empty()) {
            // Openings run along the bottom edge, from point 1 to point n - 1; a wall whose
            // bottom edge has no length places them at its point 1.
            const float ex = p.x[n - 2] - p.x[0];
            const float ey = p.y[n - 2] - p.y[0];
            const float len = std::hypot(ex, ey);
            const float ux = len > 0 ? ex / len : 0.0f;
            const float uy = len > 0 ? ey / len : 0.0f;
            SetOpenings(m, r.Openings, [&](const StbOpenRec& o, members::Mem_Kaiko& kk) {
                // The distance along the wall is split into plan offsets. With the direction (0.6,
                // 0.8) and position_X 1000 mm, Dx is 60 and Dy is 80.
                kk.Dx = o.position_X * ux / 10;
                kk.Dy = o.position_X * uy / 10;
                // addWallOpenings measures down from the upper edge, so the height of the lower
                // edge and the opening's own height are added: 900 and 1200 mm give 210 cm.
                kk.TopTakasa = (o.position_Y + o.length_Y) / 10;
            });
        }
    }
}

[[gnu::flatten]] void SetBraces(StbSession& s) {
    const Nodes nodes{s};
    Category category("ブレース");
    for (const StbBraceRec& r : s.model.StbBraceList) {
        // MakeOtherSecs fills braceIds from steel sections alone, so a brace of another structure
        // has no row to find.
        if (r.kind_structure != 1) continue;
        const int32_t row = s.braceIds.find(SecS, r.id_section);
        const StbNodeRec* b = nodes.get(r.idNode_start);
        const StbNodeRec* t = nodes.get(r.idNode_end);
        if (!row || !b || !t) continue;
        Mem_Buzai& m = AppendMember(s, members::KindBrace, category.number(s), r.name, row);
        const int16_t s1 = nodes.story(b), s2 = nodes.story(t);
        // Stories are numbered from the lowest up, so the smaller number is the lower story, even
        // when the brace starts at its upper end.
        m.Kai1 = std::min(s1, s2);
        m.Kai2 = std::max(s1, s2);
        const float x1 = b->X + r.offset_start_X, y1 = b->Y + r.offset_start_Y,
                    z1 = b->Z + r.offset_start_Z;
        const float x4 = t->X + r.offset_end_X, y4 = t->Y + r.offset_end_Y,
                    z4 = t->Z + r.offset_end_Z;
        const PointData p = SizePoints(m.Zahyo1, 4, 4);
        // The two ends become an upright rectangle in ladder order, with the start height on the
        // odd points and the end height on the even ones. For a brace rising from 0 to 3000 mm the
        // heights are 0, 300, 0 and 300. The brace itself is the diagonal from point 1 to point 4.
        const float px[] = {x1, x1, x4, x4}, py[] = {y1, y1, y4, y4}, pz[] = {z1, z4, z1, z4};
        for (int k = 0; k < 4; ++k) {
            p.x[k] = px[k] / 10;
            p.y[k] = py[k] / 10;
            p.z[k] = pz[k] / 10;
        }
    }
}

[[gnu::flatten]] void SetFootings(StbSession& s) {
    const Nodes nodes{s};
    Category category("基礎");
    for (const StbFootingRec& r : s.model.StbFootingList) {
        // Footing sections come from one list, so the row is also its place in that list.
        const int32_t row = s.footingIds.find(SecRc, r.id_section);
        const StbNodeRec* n = nodes.get(r.idNode);
        if (!row || !n) continue;
        const StbSecFoundationRcRec& sec = s.model.StbSecFoundationRcList[row - 1];
        Mem_Buzai& m = AppendMember(s, members::KindFooting, category.number(s), r.name, row);
        m.Kai1 = m.Kai2 = nodes.story(n);
        m.Kakudo = r.rotate;
        // The corners go round from the one with low X and high Y. A node at (0, 0) without
        // offsets, with DX 2000 and DY 1000, gives (-100, 50), (100, 50), (100, -50) and (-100,
        // -50) in centimetres. The rotation is kept in Kakudo and not worked into the points.
        const float x1 = n->X + r.offset_X - sec.DX / 2;
        const float y1 = n->Y + r.offset_Y + sec.DY / 2;
        // The points lie at the bottom level plus the section's depth. A node at 0, a level of
        // -1500 and a depth of 600 give -900, stored as -90.
        const float z1 = n->Z + r.level_bottom + sec.depth;
        const float px[] = {x1, x1 + sec.DX, x1 + sec.DX, x1};
        const float py[] = {y1, y1, y1 - sec.DY, y1 - sec.DY};
        const PointData p = SizePoints(m.Zahyo1, 4, 4);
        for (int j = 0; j < 4; ++j) {
            p.x[j] = px[j] / 10;
            p.y[j] = py[j] / 10;
            p.z[j] = z1 / 10;
        }
    }
}

[[gnu::flatten]] void SetPiles(StbSession& s) {
    const Nodes nodes{s};
    Category category("杭");
    for (const StbPileRec& r : s.model.StbPileList) {
        const int32_t row = s.pileIds.find(SecRc, r.id_section);
        const StbNodeRec* n = nodes.get(r.idNode);
        if (!row || !n) continue;
        Mem_Buzai& m = AppendMember(s, members::KindPile, category.number(s), r.name, row);
        m.Kai1 = m.Kai2 = nodes.story(n);
        // A pile is written from the top down, unlike a column. A top at -1500 mm and a length of
        // 20000 give heights of -150 and -2150.
        const float top = n->Z + r.level_top;
        const PointData p = SizePoints(m.Zahyo1, 2, 2);
        p.x[0] = p.x[1] = (n->X + r.offset_X) / 10;
        p.y[0] = p.y[1] = (n->Y + r.offset_Y) / 10;
        p.z[0] = top / 10;
        p.z[1] = (top - r.length_all) / 10;
    }
}

[[gnu::flatten]] void SetParapets(StbSession& s) {
    const Nodes nodes{s};
    Category category("パラペット");
    for (const StbParapetRec& r : s.model.StbParapetList) {
        const int32_t row = s.parapetIds.find(SecRc, r.id_section);
        const StbNodeRec* b = nodes.get(r.idNode_start);
        const StbNodeRec* t = nodes.get(r.idNode_end);
        if (!row || !b || !t) continue;
        Mem_Buzai& m = AppendMember(s, members::KindParapet, category.number(s), r.name, row);
        m.Kai1 = m.Kai2 = nodes.story(b);
        float ox = 0, oy = 0;
        if (r.offset != 0) Stb_OffsetXY(r.offset, b->X, t->X, b->Y, t->Y, ox, oy);
        const PointData p = SizePoints(m.Zahyo1, 2, 2);
        p.x[0] = (b->X + ox) / 10;
        p.y[0] = (b->Y + oy) / 10;
        p.z[0] = b->Z / 10;
        p.x[1] = (t->X + ox) / 10;
        p.y[1] = (t->Y + oy) / 10;
        p.z[1] = t->Z / 10;
    }
}

// Axes sorted by position (stable: document order among equal positions).
void SortAxes(const std::vector<StbAxisRec>& axes, std::vector<std::string>& names,
              std::vector<float>& pos) {
    // Sorting places instead of records keeps names and pos in step and leaves the model as read.
    // The sort key is the same quotient that is stored, so pos comes out ascending and
    // ConvertModel can take its front and back as the outermost axes.
    std::vector<std::size_t> order(axes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return axes[a].distance / 10 < axes[b].distance / 10;
    });
    names.clear();
    pos.clear();
    for (std::size_t k : order) {
        names.push_back(axes[k].name);
        pos.push_back(axes[k].distance / 10);
    }
}

// The height bands of the stories (levels ascending, mm): band j runs from the midpoint below
// level j to the midpoint above it; the lowest band reaches 999999 below its level and the
// highest 999999 above. A height in no band takes story 1.
class StoryBands {
  public:
    explicit StoryBands(const std::vector<float>& levels) : levels_(levels) {
        // With finite, ascending ends the bands tile the heights from the lowest end to the
        // highest, and the band of a height is the first whose upper end lies above it. Huge
        // levels whose sums overflow (or ends out of order) are searched band by band.
        const std::size_t n = levels.size();
        // Needs at least one level; ConvertModel refuses a model without stories before it gets
        // here. For levels 0, 3000 and 7000 the lowest end is -999999 and the upper ends are 1500,
        // 5000 and 1006999.
        lower_ = levels.front() - 999999;
        upper_.resize(n);
        for (std::size_t j = 0; j < n; ++j)
            upper_[j] = j + 1 == n ? levels[j] + 999999 : (levels[j] + levels[j + 1]) / 2;
        ordered_ =
            std::isfinite(lower_) && lower_ <= upper_.front() &&
            std::all_of(upper_.begin(), upper_.end(), [](float u) { return std::isfinite(u); }) &&
            std::is_sorted(upper_.begin(), upper_.end());
    }

    int16_t storyOf(float z) const {
        if (!ordered_) return StoryOfPlain(levels_, z);
        // The test is negated so that NaN, too, falls to story 1. A height on a boundary belongs
        // to the band above: with upper ends at 1500 and 5000, upper_bound passes over 1500 for z
        // = 1500 and the answer is story 2.
        if (!(z >= lower_ && z < upper_.back())) return 1;
        return static_cast<int16_t>(std::upper_bound(upper_.begin(), upper_.end(), z) -
                                    upper_.begin() + 1);
    }

    // The plain search: the first band that holds z.
    static int16_t StoryOfPlain(const std::vector<float>& levels, float z) {
        // Works out the same limits as the constructor, so the two have to be changed together. It
        // does not rely on the order of the bands.
        const auto n = static_cast<int16_t>(levels.size());
        for (int32_t j = 1; j <= n; ++j) {
            const float l = levels[j - 1];
            const float lo = j == 1 ? l - 999999 : (levels[j - 2] + l) / 2;
            const float hi = j == n ? l + 999999 : (l + levels[j]) / 2;
            if (z >= lo && z < hi) return j;
        }
        return 1;
    }

  private:
    const std::vector<float>& levels_;
    float lower_ = 0;
    std::vector<float> upper_;  // upper end of band j at j - 1
    bool ordered_ = false;
};

void ClearOutput(StbSession& s) {
    // What was derived from the last model goes together, because section rows and node places
    // mean nothing beside other tables. The model and the category list stay, so category numbers
    // carry over from one conversion to the next.
    s.out = members::MemTables{};
    for (StbSecIds* ids : {&s.columnIds, &s.girderIds, &s.beamIds, &s.slabIds, &s.wallIds,
                           &s.braceIds, &s.footingIds, &s.pileIds, &s.parapetIds})
        *ids = StbSecIds{};
    s.xAxisNames.clear();
    s.yAxisNames.clear();
    s.xAxisPos.clear();
    s.yAxisPos.clear();
    s.nodeIndexById.clear();
    s.nodeStory.clear();
}

int16_t Fail(StbSession& s) {
    s.StbFileName.clear();
    ClearOutput(s);
    return 0;
}

int16_t ConvertModel(StbSession& s, const StbReadContext& ctx, int16_t read) {
    ClearOutput(s);
    const StbModel& m = s.model;
    if (!read) {
        StoryMessage(ctx, kMsgBadData);
        return Fail(s);
    }
    auto refuse = [&](const char* text) {
        if (ctx.ui)
            ctx.ui->message(text, kConvertTitle, platform::MsgButtons::Ok,
                            platform::MsgIcon::Critical);
        return Fail(s);
    };
    // The steps below depend on these checks: they take the front and back of the axis lists and
    // the first story level, and story numbers have to fit an int16_t.
    if (m.StbXAxisList.empty()) return refuse(kMsgNoXAxis);
    if (m.StbYAxisList.empty()) return refuse(kMsgNoYAxis);
    if (m.StbStoryList.empty()) return refuse(kMsgNoStory);
    if (m.StbStoryList.size() > 32767) return refuse(kMsgNoStory);

    SortAxes(m.StbXAxisList, s.xAxisNames, s.xAxisPos);
    SortAxes(m.StbYAxisList, s.yAxisNames, s.yAxisPos);

    // Stories by height.
    std::vector<std::size_t> order(m.StbStoryList.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return m.StbStoryList[a].height / 10 < m.StbStoryList[b].height / 10;
    });
    // order[k - 1] is the place in the document of story k, counted from the lowest. The same list
    // is used again below to match the stories' node lists to their numbers.
    for (std::size_t k : order) {
        Mem_Kai& kai = TableAppend(s.out.MemStories);
        kai.KaiName = m.StbStoryList[k].name;
        kai.Takasa = m.StbStoryList[k].height / 10;
    }
    const auto storyCount = static_cast<int16_t>(order.size());
    // KaiDaka is the distance to the next story up: levels 0, 350 and 700 give 350 and 350. The
    // top story has none above it and keeps the value it was created with.
    for (int16_t k = 1; k < storyCount; ++k)
        s.out.MemStories(k).KaiDaka = s.out.MemStories(k + 1).Takasa - s.out.MemStories(k).Takasa;

    // The whole grid on every story, X axes first.
    const float x0 = s.xAxisPos.front() - kGridOverrun, x1 = s.xAxisPos.back() + kGridOverrun;
    const float y0 = s.yAxisPos.front() - kGridOverrun, y1 = s.yAxisPos.back() + kGridOverrun;
    // Each line is made in place; the table's bounds take them in once all are made.
    members::BoundedArray<Mem_Tori>& grid = s.out.MemGridLines;
    grid.elements().reserve(static_cast<std::size_t>(storyCount) *
                            (s.xAxisPos.size() + s.yAxisPos.size()));
    for (int32_t k = 1; k <= storyCount; ++k) {
        auto line = [&](const char* xy, const std::string& name, float ax, float bx, float ay,
                        float by) {
            Mem_Tori& t = grid.elements().emplace_back();
            t.KaiNo = k;
            t.XY = xy;
            t.LabelPos = 3;
            t.ToriName = name;
            t.X = {ax, bx};
            t.Y = {ay, by};
            t.X0 = ax;
            t.Y0 = ay;
        };
        for (std::size_t a = 0; a < s.xAxisPos.size(); ++a)
            line("X", s.xAxisNames[a], s.xAxisPos[a], s.xAxisPos[a], y0, y1);
        for (std::size_t a = 0; a < s.yAxisPos.size(); ++a)
            line("Y", s.yAxisNames[a], x0, x1, s.yAxisPos[a], s.yAxisPos[a]);
    }
    grid.redimPreserve(members::TableCount(grid));

    // Node map: the later of two nodes with one id wins.
    s.nodeIndexById.assign(m.StbNodeList);
    s.nodeStory.assign(m.StbNodeList.size(), 0);

    // An unknown node is reported for each mention and the conversion goes on, since grid lines
    // are made from the axis positions and not from the nodes.
    for (const StbAxisRec& a : m.StbXAxisList)
        for (int32_t id : a.NodeIds)
            if (!s.nodeIndexById.contains(id)) StoryMessage(ctx, kMsgXAxisNode);
    for (const StbAxisRec& a : m.StbYAxisList)
        for (int32_t id : a.NodeIds)
            if (!s.nodeIndexById.contains(id)) StoryMessage(ctx, kMsgYAxisNode);
    for (int32_t k = 1; k <= storyCount; ++k) {
        // Stories are visited from the lowest up, so a node listed by two of them ends in the
        // higher one. Where nodes share an id, the story goes to the later node and the earlier
        // one gets its story from the height bands.
        for (int32_t id : m.StbStoryList[order[k - 1]].NodeIds) {
            const int32_t at = s.nodeIndexById.find(id);
            if (at == 0)
                StoryMessage(ctx, kMsgStoryNode);
            else
                s.nodeStory[at - 1] = k;
        }
    }
    // Nodes no story lists take the story whose height band holds them.
    std::vector<float> levels(static_cast<std::size_t>(storyCount));
    for (int32_t j = 1; j <= storyCount; ++j) levels[j - 1] = s.out.MemStories(j).Takasa * 10;
    const StoryBands bands(levels);
    for (std::size_t p = 0; p < m.StbNodeList.size(); ++p)
        if (s.nodeStory[p] < 1) s.nodeStory[p] = bands.storyOf(m.StbNodeList[p].Z);

    // A list entry makes at most one member, so the sum is an upper bound and the storage does not
    // move while members are added. A further member list would have to be counted here too.
    s.out.MemMembers.elements().reserve(
        m.StbColumnList.size() + m.StbPostList.size() + m.StbGirderList.size() +
        m.StbBeamList.size() + m.StbSlabList.size() + m.StbWallList.size() + m.StbBraceList.size() +
        m.StbFootingList.size() + m.StbPileList.size() + m.StbParapetList.size());
    // Sections go before the members that use them, because a member looks up its row in the id
    // lists filled here and would be passed over if they were still empty. The stories had to
    // exist before that, as sections look up their floor by name.
    if (!m.StbSecColumnRcList.empty() || !m.StbSecColumnSList.empty() ||
        !m.StbSecColumnSrcList.empty() || !m.StbSecColumnCftList.empty())
        MakeColumnSecs(s);
    SetColumns(s, m.StbColumnList);
    SetColumns(s, m.StbPostList);
    if (!m.StbSecBeamRcList.empty() || !m.StbSecBeamSList.empty() || !m.StbSecBeamSrcList.empty())
        MakeBeamSecs(s);
    SetBeams(s, m.StbGirderList, members::KindGirder);
    SetBeams(s, m.StbBeamList, members::KindBeam);
    MakeSlabSecs(s);
    SetSlabs(s);
    MakeOtherSecs(s);
    SetWalls(s);
    SetBraces(s);
    SetFootings(s);
    SetPiles(s);
    SetParapets(s);
    // The bounds of the member table: 1 .. count, or unsized when no member was made.
    members::BoundedArray<Mem_Buzai>& table = s.out.MemMembers;
    if (!table.elements().empty()) table.redimPreserve(members::TableCount(table));
    return -1;
}

}  // namespace

int16_t Stb_Convert(StbSession& s, const StbReadContext& ctx, const std::string& path) {
    s.StbFileName = path;
    return ConvertModel(s, ctx, Stb_ReadXml(s.model, ctx, path));
}

// On success the file name is left alone, so the session keeps the one it had.
int16_t Stb_ConvertBytes(StbSession& s, const StbReadContext& ctx, std::string_view bytes) {
    return ConvertModel(s, ctx, Stb_ReadXmlBytes(s.model, ctx, bytes));
}

int16_t Stb_ConvertModel(StbSession& s, const StbReadContext& ctx, int16_t read) {
    return ConvertModel(s, ctx, read);
}

// Names are compared exactly, from the lowest story up, so the lower of two equal names is taken.
// 0 means that no story has the name.
int16_t Stb_StoryIndex(const members::MemTables& t, std::string_view name) {
    for (int32_t k = 1; k <= members::TableCount(t.MemStories); ++k)
        if (t.MemStories(k).KaiName == name) return static_cast<int16_t>(k);
    return 0;
}

int16_t Stb_CategoryIndex(StbSession& s, std::string_view name) {
    // Members come in runs of one category: the last answer is tried first.
    const int16_t last = s.lastCategory;
    if (last >= 1 && static_cast<std::size_t>(last) <= s.StbCategories.size() &&
        s.StbCategories[last - 1] == name)
        return last;
    const auto it = std::find(s.StbCategories.begin(), s.StbCategories.end(), name);
    if (it != s.StbCategories.end()) {
        s.lastCategory = static_cast<int16_t>(it - s.StbCategories.begin() + 1);
    } else {
        s.StbCategories.emplace_back(name);
        s.lastCategory = static_cast<int16_t>(s.StbCategories.size());
    }
    return s.lastCategory;
}

// There are two kinds of answer. A name found in the catalogue returns its one-based place and
// leaves kind and sizes untouched. Otherwise the result is 0, and kind and sizes come from the
// text, with kind 0 if it cannot be split.
int32_t Stb_SteelShapeGet(const StbModel& m, std::string_view name, uint8_t& kind,
                          std::array<float, 5>& sizes) {
    name = TrimSpaces(name);
    for (std::size_t k = 0; k < m.StbSteelShapeList.size(); ++k)
        if (TrimSpaces(m.StbSteelShapeList[k].name) == name) return static_cast<int32_t>(k + 1);
    kind = 0;
    sizes = {};
    // Names of nine characters or fewer are not split: "H-200x100" has nine and gives kind 0.
    // Characters are counted and not bytes, so × weighs the same as x.
    if (CodePoints(name) <= 9) return 0;
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0) return 0;
    const std::string_view head = TrimSpaces(name.substr(0, dash));
    if (head == "H" || head == "SH" || head == "BH" || head == "I")
        kind = 2;
    else if (head == "C" || head == "BC")
        kind = 3;
    else if (head == "■" || head == "□")
        kind = 10;
    else if (head == "●" || head == "〇")
        kind = 11;
    else if (head == "+")
        kind = 9;
    else if (head == "T")
        kind = 5;
    else if (head == "L")
        kind = 7;
    else
        kind = 1;
    // "H-400x200x8x13" fills sizes 1 to 4 with 400, 200, 8 and 13: three pieces end at a separator
    // and the rest is the fourth. An empty piece, as in "H-400xx8x13", stops the loop and leaves
    // the later sizes at 0.
    std::size_t start = dash + 1;
    int found = 0;
    for (; found < 3; ++found) {
        std::size_t len = 0;
        const std::size_t x = NextSeparator(name, start, len);
        if (x == std::string_view::npos || x == start) break;
        sizes[found + 1] = LeadingNumber(name.substr(start, x - start));
        start = x + len;
    }
    if (found == 3) sizes[4] = LeadingNumber(name.substr(start));
    return 0;
}

// Steel sizes are taken over as they are, without the division by 10 used for concrete sections. A
// name that cannot be split gives a shape with its initial values.
Kozai_Shape Stb_SteelShapeFill(const StbModel& m, std::string_view name) {
    Kozai_Shape k;
    uint8_t kind = 0;
    std::array<float, 5> sz{};
    const int32_t entry = Stb_SteelShapeGet(m, name, kind, sz);
    if (entry) {
        const StbSteelShapeRec& c = m.StbSteelShapeList[entry - 1];
        auto asH = [&](int16_t katachi) {
            k.Katachi = katachi;
            k.Size1 = c.B;
            k.Size2 = c.A;
            k.Size3 = c.t1;
            k.Size4 = c.t2;
        };
        // These numbers belong to the catalogue and are not the kinds that Stb_SteelShapeGet reads
        // from a name: a channel is 6 here and 3 there.
        switch (c.kind) {
            case 0:
            case 1:
                asH(members::ShapeH);
                break;
            case 2:
            case 3:
                k.Katachi = members::ShapeBox;
                k.Size1 = c.B;
                k.Size2 = c.A;
                k.Size5 = c.t;
                break;
            case 4:
                k.Katachi = members::ShapePipe;
                k.Size5 = c.t;
                k.Size6 = c.D;
                break;
            case 5:
                asH(members::ShapeT);
                break;
            case 6:
                asH(members::ShapeChannel);
                break;
            case 7:
                asH(members::ShapeAngle);
                break;
            default:
                asH(members::ShapeBuiltH);
                break;
        }
        return k;
    }
    // A name outside the catalogue: its head and sizes, in the builders' shape codes.
    switch (kind) {
        case 0:
            return k;
        case 10:
            k.Katachi = members::ShapeBox;
            k.Size2 = sz[1];
            k.Size1 = sz[2];
            k.Size5 = sz[3];
            return k;
        case 11:
            k.Katachi = members::ShapePipe;
            k.Size6 = sz[1];
            k.Size5 = sz[2];
            return k;
        case 2:
        case 9:
            k.Katachi = members::ShapeH;
            break;
        case 3:
            k.Katachi = members::ShapeChannel;
            break;
        case 5:
            k.Katachi = members::ShapeT;
            break;
        case 7:
            k.Katachi = members::ShapeAngle;
            break;
        default:
            k.Katachi = members::ShapeBuiltH;
            break;
    }
    // A name gives Size2 before Size1, so "H-400x200x8x13" sets Size2 to 400, Size1 to 200, Size3
    // to 8 and Size4 to 13.
    k.Size2 = sz[1];
    k.Size1 = sz[2];
    k.Size3 = sz[3];
    k.Size4 = sz[4];
    return k;
}

void Stb_OffsetXY(float offset, float x1, float x2, float y1, float y2, float& dx, float& dy) {
    dx = dy = 0;
    const double ex = double(x2) - x1, ey = double(y2) - y1;
    const double len = std::hypot(ex, ey);
    if (offset == 0 || len == 0) return;
    // The shift is at a right angle to the direction from point 1 to point 2, to its left for a
    // positive offset. From (0, 0) to (1000, 0) an offset of 100 gives dy = 100; from (0, 0) to
    // (0, 1000) it gives dx = -100. Ends that coincide have no direction, hence the early return
    // with zeros.
    dx = static_cast<float>(-offset * ey / len);
    dy = static_cast<float>(offset * ex / len);
}

}  // namespace plenova::import::stbridge
