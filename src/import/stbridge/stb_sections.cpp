// The section readers: column and beam sections, then every other section kind and the steel
// shape catalogue.

#include <limits>
#include <span>
#include <type_traits>

#include "import/stbridge/stb_read_util.h"
#include "import/stbridge/stb_reader.h"

namespace plenova::import::stbridge {

using namespace detail;

namespace {

// The index is the position at which a shape is stored: ALL 0, BOTTOM 1, CENTER 2, TOP 3. S and
// CFT columns, the steel of SRC columns and braces share this order, so changing it moves their
// shapes to other array entries.
constexpr std::string_view kColumnPositions[] = {"ALL", "BOTTOM", "CENTER", "TOP"};
// Positions of a beam's steel shape: ALL 0, START 1, CENTER 2, END 3, HAUNCH_S 4, HAUNCH_E 5. The
// bars of a beam use a separate word list in ReadBeamBars, without ALL and the haunches.
constexpr std::string_view kBeamPositions[] = {"ALL", "START",    "CENTER",
                                               "END", "HAUNCH_S", "HAUNCH_E"};
constexpr std::string_view kBeamKinds[] = {"GIRDER", "BEAM"};

// The position named by the first "pos" of `e` among `words` (`fallback` without one).
uint8_t FirstPos(StbXmlNode e, std::span<const std::string_view> words, uint8_t fallback = 0) {
    // SetCode writes only on a match, so the fallback survives both a missing pos and a word that
    // is not in the list. The caller cannot tell these two cases from a pos that names the
    // fallback itself.
    uint8_t pos = fallback;
    SetCode(FirstAttr(e, "pos"), pos, words);
    return pos;
}

// A steel shape element: "shape" stored at the position of "pos" (found first, so the order of
// the attributes does not matter; a later "pos" moves the position for what follows).
template <std::size_t N>
void ReadSteelShape(StbXmlNode e, std::array<std::string, N>& shapes,
                    std::span<const std::string_view> words, bool trim) {
    // With shape written first and pos TOP second, FirstPos has already found 3 when the walk
    // reaches shape, so the text goes to shapes[3]. Without this first look it would go to
    // shapes[0].
    uint8_t pos = FirstPos(e, words);
    // The test pos < N guards the array against a word list longer than the shapes it is used
    // with. Several steel elements of one section fill different positions, or overwrite each
    // other when they name the same one.
    Attrs(e, [&](std::string_view n, std::string_view v) {
        if (NameIs(n, "pos"))
            SetCode(v, pos, words);
        else if (NameIs(n, "shape") && pos < N)
            shapes[pos] = trim ? std::string(StbValue::Trim(v)) : std::string(v);
    });
}

// The figure of a section: the children of one "StbSecFigure" element. A child named
// `names[k]` sets `kind` to k + 1 and stores its attributes by `maps[k]`; other children are
// passed over.
template <class R>
void ReadFigure(StbXmlNode figure, R& r, uint8_t& kind, std::span<const std::string_view> names,
                std::span<const FieldMap<R>* const> maps) {
    Elements(figure, [&](std::string_view name, StbXmlNode c) {
        // Codes start at 1 here: with the names StbSecRect and StbSecCircle, a circle gets kind 2
        // and is read by maps[1]. The return on no match means that kind was just set whenever the
        // next line runs, so maps needs one entry per name, in the same order. With several known
        // children the last one sets kind, while values stored by earlier ones remain.
        if (!SetCode(name, kind, names, 1)) return;
        ReadFields(c, r, *maps[kind - 1]);
    });
}

// Held in a function so that the RC and SRC column branches use one map, built on first use. It is
// typed for the RC record; the SRC record is passed as its base.
const FieldMap<StbSecColumnRcRec>& ColumnConcreteFields() {
    using R = StbSecColumnRcRec;
    static const FieldMap<R> map{{"id", &R::id},
                                 {"name", &R::name},
                                 {"floor", &R::floor},
                                 {"D_reinforcement_main", &R::D_reinforcement_main},
                                 {"D_reinforcement_band", &R::D_reinforcement_band},
                                 {"D_bar_spacing", &R::D_bar_spacing},
                                 {"strength_concrete", &R::strength_concrete},
                                 {"strength_reinforcement_main", &R::strength_reinforcement_main},
                                 {"strength_reinforcement_band", &R::strength_reinforcement_band},
                                 {"strength_bar_spacing", &R::strength_bar_spacing},
                                 {"depth_cover_start_X", &R::depth_cover_start_X},
                                 {"depth_cover_end_X", &R::depth_cover_end_X},
                                 {"depth_cover_start_Y", &R::depth_cover_start_Y},
                                 {"depth_cover_end_Y", &R::depth_cover_end_Y},
                                 {"interval_reinforcement", &R::interval_reinforcement}};
    return map;
}

// Stores one column bar value at `pos` (0 BASE, 1 TOP).
void StoreColumnBar(StbColumnBars& b, std::string_view n, std::string_view v, int pos) {
    // Both lambdas write one entry of a pair, so pos has to be 0 or 1, and the caller passes
    // nothing else. The result of a conversion is not passed on: a column bar value that cannot be
    // read brings up no box, unlike the beam bars of StoreBeamBar.
    auto count = [&](std::array<int16_t, 2>& a) { SetCount(v, a[pos]); };
    auto real = [&](std::array<float, 2>& a) { Set(v, a[pos]); };
    if (NameIs(n, "count_main_X_1st"))
        count(b.count_main_X_1st);
    else if (NameIs(n, "count_main_X_2nd"))
        count(b.count_main_X_2nd);
    else if (NameIs(n, "count_main_Y_1st"))
        count(b.count_main_Y_1st);
    else if (NameIs(n, "count_main_Y_2nd"))
        count(b.count_main_Y_2nd);
    else if (NameIs(n, "count_total_main"))
        count(b.count_total_main);
    else if (NameIs(n, "count_band_dir_X"))
        count(b.count_band_dir_X);
    else if (NameIs(n, "count_band_dir_Y"))
        count(b.count_band_dir_Y);
    else if (NameIs(n, "pitch_band"))
        real(b.pitch_band);
    else if (NameIs(n, "pitch_bar_spacing"))
        real(b.pitch_bar_spacing);
    else if (NameIs(n, "count_main"))
        count(b.count_main);
    else if (NameIs(n, "count_band"))
        count(b.count_band);
}

// Figure and bar arrangement children of an RC or SRC column section.
void ReadColumnConcreteChild(StbXmlNode c, StbSecColumnRcRec& r) {
    // Runs for the children of a section one at a time, so a section may hold several figures or
    // arrangements. Their values gather in one record, and the later one wins where two store the
    // same field.
    if (c.nodeName() == "StbSecFigure") {
        using R = StbSecColumnRcRec;
        static constexpr std::string_view kNames[] = {"StbSecRect", "StbSecCircle"};
        static const FieldMap<R> rect{{"DX", &R::DX}, {"DY", &R::DY}};
        static const FieldMap<R> circle{{"D", &R::D}};
        // Must keep the order of kNames, because ReadFigure picks the map by the code of the name:
        // rectangles get kind 1 and read DX and DY, circles get kind 2 and read D.
        static const FieldMap<R>* const kMaps[] = {&rect, &circle};
        ReadFigure<R>(c, r, r.FigureKind, kNames, kMaps);
    } else if (c.nodeName() == "StbSecBar_Arrangement") {
        for (StbXmlNode a : c.childNodes()) {
            const std::string_view name = a.nodeName();
            const bool same =
                name == "StbSecRect_Column_Same" || name == "StbSecCircle_Column_Same";
            const bool notSame =
                name == "StbSecRect_Column_Not_Same" || name == "StbSecCircle_Column_Not_Same";
            // Skips unknown arrangement elements, along with child nodes that have no element
            // name.
            if (!same && !notSame) continue;
            // BASE is 0 and TOP is 1, so a Not_Same element without a listed pos is stored as
            // BASE.
            uint8_t pos = 0;
            // Looked up ahead of the walk so that bar values written before pos in the element
            // also reach the right end.
            if (notSame) SetCode(FirstAttr(a, "pos"), pos, {"BASE", "TOP"});
            Attrs(a, [&](std::string_view n, std::string_view v) {
                if (NameIs(n, "pos")) {
                    if (notSame) SetCode(v, pos, {"BASE", "TOP"});
                } else if (same) {
                    // One description holds for the whole column, so both ends get it: a
                    // count_main_X_1st of 4 becomes 4 at BASE and 4 at TOP. A Not_Same element
                    // with pos TOP writes entry 1 only and leaves entry 0 to another element.
                    StoreColumnBar(r.Bars, n, v, 0);
                    StoreColumnBar(r.Bars, n, v, 1);
                } else {
                    StoreColumnBar(r.Bars, n, v, pos);
                }
            });
        }
    }
}

// Reads one steel element of an SRC column into the slot of its position. The element's own
// attributes give the position and the build-up kind. Its child elements give shapes and offsets,
// and one map serves them whatever the child is named, each supplying the attributes it has.
void ReadSrcSteel(StbXmlNode e, StbSecColumnSrcRec& r) {
    using S = StbSrcSteelRec;
    static const FieldMap<S> steel{{"direction_type", &S::direction_type},
                                   {"shape", &S::shape},
                                   {"shape_X", &S::shape_X},
                                   {"shape_Y", &S::shape_Y},
                                   {"shape_H", &S::shape_H},
                                   {"shape_T", &S::shape_T},
                                   {"offset_X", &S::offset_X},
                                   {"offset_Y", &S::offset_Y},
                                   {"offset_XX", &S::offset_XX},
                                   {"offset_XY", &S::offset_XY},
                                   {"offset_YX", &S::offset_YX},
                                   {"offset_YY", &S::offset_YY},
                                   {"offset_HX", &S::offset_HX},
                                   {"offset_HY", &S::offset_HY},
                                   {"offset_T", &S::offset_T}};
    // Kept in the record, not in a local: after the section is read it holds the position of the
    // last steel element. It is set before the walk because build_up_shape uses it as the index
    // into Steel.
    r.SteelPos = FirstPos(e, kColumnPositions);
    // Build-up codes start at 1: H 1, BOX 2, PIPE 3, CROSS 4, T 5. An unlisted word leaves the
    // code of that slot unchanged.
    Attrs(e, [&](std::string_view n, std::string_view v) {
        if (NameIs(n, "pos"))
            SetCode(v, r.SteelPos, kColumnPositions);
        else if (NameIs(n, "build_up_shape"))
            SetCode(v, r.Steel[r.SteelPos].BuildUpKind, {"H", "BOX", "PIPE", "CROSS", "T"}, 1);
    });
    // Bound only after the attribute walk, since a further pos there can still move SteelPos;
    // bound earlier, the children could be stored in a slot other than the one SteelPos names.
    StbSrcSteelRec& s = r.Steel[r.SteelPos];
    Elements(e, [&](std::string_view, StbXmlNode c) { ReadFields(c, s, steel); });
}

// Beam sections ------------------------------------------------------------------------------

void ReadBeamConcreteAttrs(StbXmlNode e, StbSecBeamRcRec& r, bool src) {
    using R = StbSecBeamRcRec;
    // RC and SRC beams spell a few names differently and only SRC beams have offset and level.
    static constexpr auto kShared =
        std::to_array<Field<R>>({{"id", &R::id},
                                 {"name", &R::name},
                                 {"floor", &R::floor},
                                 {"kind_beam", &R::kind_beam, kBeamKinds},
                                 {"D_reinforcement_main", &R::D_reinforcement_main},
                                 {"D_stirrup", &R::D_stirrup},
                                 {"D_reinforcement_web", &R::D_reinforcement_web},
                                 {"D_bar_spacing", &R::D_bar_spacing},
                                 {"strength_concrete", &R::strength_concrete},
                                 {"strength_stirrup", &R::strength_stirrup},
                                 {"strength_reinforcement_web", &R::strength_reinforcement_web},
                                 {"Strength_bar_Spacing", &R::strength_bar_spacing},
                                 {"depth_cover_left", &R::depth_cover_left},
                                 {"depth_cover_right", &R::depth_cover_right},
                                 {"depth_cover_top", &R::depth_cover_top},
                                 {"depth_cover_bottom", &R::depth_cover_bottom},
                                 {"interval_reinforcement", &R::interval_reinforcement}});
    // The spelling that differs is the strength of the main bars: strength_reinforcement_main
    // here, strength_reinforcement_Main with a capital M for SRC. Names are compared by case, so
    // each spelling is known to one map only, and an offset or level on an RC beam is passed over.
    static const FieldMap<R> rc(
        Cat(kShared, std::to_array<Field<R>>({
                         {"strength_reinforcement_main", &R::strength_reinforcement_main},
                     })));
    static const FieldMap<R> srcMap(
        Cat(kShared, std::to_array<Field<R>>({
                         {"strength_reinforcement_Main", &R::strength_reinforcement_main},
                         {"offset", &R::offset},
                         {"level", &R::level},
                     })));
    ReadFields(e, r, src ? srcMap : rc);
}

// Kinds are 1 straight, 2 taper and 3 haunch, in the order of kNames, which kMaps has to follow. A
// straight figure sets width and depth and does not touch the start, center and end fields, so
// FigureKind tells which fields carry the figure.
void ReadBeamFigure(StbXmlNode c, StbSecBeamRcRec& r) {
    using R = StbSecBeamRcRec;
    static constexpr std::string_view kNames[] = {"StbSecStraight", "StbSecTaper", "StbSecHaunch"};
    static const FieldMap<R> straight{{"width", &R::width}, {"depth", &R::depth}};
    static constexpr auto kEnds = std::to_array<Field<R>>({{"width_start", &R::width_start},
                                                           {"depth_start", &R::depth_start},
                                                           {"width_end", &R::width_end},
                                                           {"depth_end", &R::depth_end}});
    static const FieldMap<R> taper(kEnds);
    // Repeats the four end fields of the taper and adds the center pair, six fields in all.
    static const FieldMap<R> haunch(
        Cat(kEnds, std::to_array<Field<R>>(
                       {{"width_center", &R::width_center}, {"depth_center", &R::depth_center}})));
    static const FieldMap<R>* const kMaps[] = {&straight, &taper, &haunch};
    ReadFigure<R>(c, r, r.FigureKind, kNames, kMaps);
}

// One bar value of a beam at position `pos` (1 START, 2 CENTER, 3 END). False with `why` set
// when it cannot be stored.
bool StoreBeamBar(StbBeamBars& b, std::string_view n, std::string_view v, int pos,
                  std::string& why) {
    // Exactly one of the two pointers is set once the chain below has run, and which one it is
    // decides the conversion. A name that is not a bar value returns true early, so other
    // attributes pass without a message.
    std::array<int16_t, 3>* count = nullptr;
    std::array<float, 3>* real = nullptr;
    if (NameIs(n, "count_main_top_1st"))
        count = &b.count_main_top_1st;
    else if (NameIs(n, "count_main_top_2nd"))
        count = &b.count_main_top_2nd;
    else if (NameIs(n, "count_main_top_3rd"))
        count = &b.count_main_top_3rd;
    else if (NameIs(n, "count_main_bottom_1st"))
        count = &b.count_main_bottom_1st;
    else if (NameIs(n, "count_main_bottom_2nd"))
        count = &b.count_main_bottom_2nd;
    else if (NameIs(n, "count_main_bottom_3rd"))
        count = &b.count_main_bottom_3rd;
    else if (NameIs(n, "count_stirrup"))
        count = &b.count_stirrup;
    else if (NameIs(n, "count_web"))
        count = &b.count_web;
    else if (NameIs(n, "count_bar_spacing"))
        count = &b.count_bar_spacing;
    else if (NameIs(n, "pitch_stirrup"))
        real = &b.pitch_stirrup;
    else if (NameIs(n, "pitch_bar_spacing"))
        real = &b.pitch_bar_spacing;
    else
        return true;
    // Built before the checks because both failures quote it: count_web with the value x gives
    // count_web=x, followed by the reason.
    const std::string desc = std::string(n) + "=" + std::string(v);
    // Position 0 comes from a pos word that ReadBeamBars did not know. The check also protects the
    // index below: position 3, END, is entry 2, while position 0 would be entry -1.
    if (pos < 1 || pos > 3) {
        why = desc + " : 位置がありません。";
        return false;
    }
    const bool ok =
        count ? StbValue::Int16(v, (*count)[pos - 1]) : StbValue::Real(v, (*real)[pos - 1]);
    if (!ok) why = desc + " : 変換できません。";
    return ok;
}

// The bar arrangement of an RC or SRC beam section; values that cannot be stored are reported
// in a box naming the section and skipped.
void ReadBeamBars(StbXmlNode c, StbSecBeamRcRec& r, const StbReadContext& ctx) {
    // Each recognised element sets ArrangementKind, so the last one decides it, while bar values
    // stored by earlier elements stay unless they are written again. Elements with other names are
    // skipped.
    for (StbXmlNode a : c.childNodes()) {
        const std::string_view name = a.nodeName();
        if (name == "StbSecBeam_Same_Section")
            r.ArrangementKind = 1;
        else if (name == "StbSecBeam_Start_Center_End_Section")
            r.ArrangementKind = 2;
        else if (name == "StbSecBeam_Start_End_Section")
            r.ArrangementKind = 3;
        else
            continue;
        // Reset for each element. The values of a StbSecBeam_Same_Section element without pos land
        // in entry 1 of each array, and the START and END entries are not filled from them.
        uint8_t pos = 2;  // CENTER unless "pos" says otherwise
        // SetCode alone would keep the former position on an unlisted word. Setting 0 instead
        // makes StoreBeamBar refuse the bar values that follow, so they are reported and not
        // stored under a wrong position.
        auto setPos = [&](std::string_view v) {
            if (!SetCode(v, pos, {"START", "CENTER", "END"}, 1)) pos = 0;
        };
        // The empty test matters: setPos on an empty text would give 0, and an element without pos
        // would have its bar values refused instead of stored at CENTER.
        if (const std::string_view p = FirstAttr(a, "pos"); !p.empty()) setPos(p);
        Attrs(a, [&](std::string_view n, std::string_view v) {
            if (NameIs(n, "pos")) {
                setPos(v);
                return;
            }
            std::string why;
            // The store comes first in the condition, so values are kept whether or not there is a
            // ui; the ui only decides whether a failure is shown. One box appears for each failing
            // value. r.name is already filled, since the section's attributes are read before its
            // children.
            if (!StoreBeamBar(r.Bars, n, v, pos, why) && ctx.ui)
                ctx.ui->message(r.name + "\r" + why + "\rSub STBridgeSekectionsGet", kStbErrorTitle,
                                platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        });
    }
}

void ReadBeamS(StbXmlNode e, StbSecBeamSRec& r) {
    using R = StbSecBeamSRec;
    static const FieldMap<R> map{{"id", &R::id},
                                 {"name", &R::name},
                                 {"floor", &R::floor},
                                 {"kind_beam", &R::kind_beam, kBeamKinds}};
    ReadFields(e, r, map);
    // Each steel element fills the position it names, so a beam with different shapes along its
    // length has one element per position. The shape text is kept as written.
    Children(e, "StbSecSteelBeam",
             [&](StbXmlNode s) { ReadSteelShape(s, r.Shape, kBeamPositions, false); });
}

}  // namespace

// Dispatches the children of the section container by name and appends a record to the matching
// list. For each kind handled here the attributes are read before the children, an order
// ReadBeamBars needs to name the section in its boxes. Several containers add to the same lists.
void STBridgeSekectionsGet(StbModel& m, const StbReadContext& ctx, StbXmlNode sections) {
    for (StbXmlNode e : sections.childNodes()) {
        const std::string_view name = e.nodeName();
        if (name == "StbSecColumn_RC") {
            // The reference stays valid while the children are read, because their readers do not
            // append to this list.
            StbSecColumnRcRec& r = m.StbSecColumnRcList.emplace_back();
            ReadFields(e, r, ColumnConcreteFields());
            for (StbXmlNode c : e.childNodes()) ReadColumnConcreteChild(c, r);
        } else if (name == "StbSecColumn_SRC") {
            StbSecColumnSrcRec& r = m.StbSecColumnSrcList.emplace_back();
            // The template argument is spelled out because r and the map would deduce two
            // different record types. With it, r binds as the RC record that the SRC record
            // extends, and the shared fields are filled in place.
            ReadFields<StbSecColumnRcRec>(e, r, ColumnConcreteFields());
            // Steel children go to the SRC reader; the remaining ones take the same figure and bar
            // reading as an RC column.
            for (StbXmlNode c : e.childNodes()) {
                if (c.nodeName() == "StbSecSteelColumn_SRC")
                    ReadSrcSteel(c, r);
                else
                    ReadColumnConcreteChild(c, r);
            }
        } else if (name == "StbSecColumn_S") {
            using R = StbSecColumnSRec;
            static const FieldMap<R> map{{"id", &R::id},
                                         {"name", &R::name},
                                         {"floor", &R::floor},
                                         {"kind_column", &R::kind_column},
                                         {"base_type", &R::base_type},
                                         {"direction", FieldType::Flag, &R::direction}};
            StbSecColumnSRec& r = m.StbSecColumnSList.emplace_back();
            ReadFields(e, r, map);
            // The only reader that asks ReadSteelShape to trim: a shape written with spaces around
            // it is stored without them here, while CFT columns and beams keep the text as it
            // stands.
            Children(e, "StbSecSteelColumn",
                     [&](StbXmlNode s) { ReadSteelShape(s, r.Shape, kColumnPositions, true); });
        } else if (name == "StbSecColumn_CFT") {
            using R = StbSecColumnCftRec;
            static const FieldMap<R> map{{"id", &R::id},
                                         {"name", &R::name},
                                         {"floor", &R::floor},
                                         {"strength_concrete", &R::strength_concrete},
                                         {"direction", FieldType::Flag, &R::direction}};
            StbSecColumnCftRec& r = m.StbSecColumnCftList.emplace_back();
            ReadFields(e, r, map);
            Children(e, "StbSecSteelColumn_CFT",
                     [&](StbXmlNode s) { ReadSteelShape(s, r.Shape, kColumnPositions, false); });
        } else if (name == "StbSecBeam_RC" || name == "StbSecBeam_SRC") {
            const bool src = name == "StbSecBeam_SRC";
            // Both kinds are read through the RC record type. The steel shapes belong to the SRC
            // record, so the loop below reaches them through the back of the SRC list, which is
            // still this record because nothing is appended in between.
            StbSecBeamRcRec& r =
                src ? m.StbSecBeamSrcList.emplace_back() : m.StbSecBeamRcList.emplace_back();
            ReadBeamConcreteAttrs(e, r, src);
            for (StbXmlNode c : e.childNodes()) {
                if (c.nodeName() == "StbSecFigure")
                    ReadBeamFigure(c, r);
                else if (c.nodeName() == "StbSecBar_Arrangement")
                    ReadBeamBars(c, r, ctx);
                else if (src && c.nodeName() == "StbSecSteelBeam")
                    ReadSteelShape(c, m.StbSecBeamSrcList.back().Shape, kBeamPositions, false);
            }
        } else if (name == "StbSecBeam_S") {
            ReadBeamS(e, m.StbSecBeamSList.emplace_back());
        }
        // Runs for each element, those handled above included. No name is listed in both
        // functions, so no element is read twice, and one known to neither is passed over.
        Stb_ReadSections2(m, e);
    }
}

// The other section kinds ---------------------------------------------------------------------

namespace {

// Reads a brace section and its steel elements; shape and strength_main are kept in parallel
// arrays under the same position.
void ReadBraceS(StbXmlNode e, StbSecBraceSRec& r) {
    using R = StbSecBraceSRec;
    static constexpr std::string_view kKinds[] = {"VERTICAL", "HORIZONTAL"};
    static const FieldMap<R> map{{"id", &R::id},
                                 {"name", &R::name},
                                 {"floor", &R::floor},
                                 {"kind_brace", &R::kind_brace, kKinds}};
    ReadFields(e, r, map);
    // Attributes in document order: a shape written before "pos" goes to ALL.
    Children(e, "StbSecSteelBrace", [&](StbXmlNode s) {
        // Starts at ALL for each steel element, with no look ahead as in ReadSteelShape. With pos
        // TOP written first, shape goes to Shape[3]. strength_main follows the same rule, so the
        // two can land at different positions when pos stands between them.
        uint8_t pos = 0;
        Attrs(s, [&](std::string_view n, std::string_view v) {
            if (NameIs(n, "pos"))
                SetCode(v, pos, kColumnPositions);
            else if (NameIs(n, "shape"))
                r.Shape[pos].assign(v);
            else if (NameIs(n, "strength_main"))
                r.strength_main[pos].assign(v);
        });
    });
}

// One kind of bar arrangement element of a section: its element name, its ArrangementKind, the
// words of the positions 1, 2, … it names ("" for a position it leaves out) and its highest
// position; a kind without "pos" puts every value at `fixed`.
struct Arrangement {
    std::string_view element;
    // Stored as the section's ArrangementKind. The numbers are counted per section type: 4 is
    // StbSecInside_And_Outside in a wall and StbSecParapetTip in a parapet.
    uint8_t kind;
    // Word i stands for position i + 1; position 0 is left for values without a known word.
    std::span<const std::string_view> positions;
    // Sets the array length to highest + 1. It may exceed the number of words but must not be
    // smaller, or a named position would lie past the end.
    int highest;
    // A negative value means that the position is looked up from pos; 0 is a real fixed position,
    // hence the test for >= 0.
    int fixed = -1;
};

// The position an arrangement element names with its first "pos" (trimmed), 0 for a word not
// listed or no "pos".
int ArrangementPosition(StbXmlNode e, const Arrangement& a) {
    if (a.fixed >= 0) return a.fixed;
    const std::string_view pos = StbValue::Trim(FirstAttr(e, "pos"));
    // In the pile list TOP, blank, BOTTOM, the word BOTTOM is at i = 2 and gives 3, the same as in
    // the list with CENTER. Blank entries are skipped because a missing pos is also empty: it
    // would otherwise match the blank and give 2.
    for (std::size_t i = 0; i < a.positions.size(); ++i)
        if (!a.positions[i].empty() && pos == a.positions[i]) return static_cast<int>(i) + 1;
    // Not a failure: entry 0 exists in the arrays, and the callers store the values there.
    return 0;
}

// Returns a pointer into one of the constant tables below, which last as long as the program. Null
// means the element is no arrangement of this section type, and the callers skip it.
const Arrangement* FindArrangement(std::span<const Arrangement> kinds, std::string_view name) {
    for (const Arrangement& a : kinds)
        if (a.element == name) return &a;
    return nullptr;
}

// The "StbSecBar_Arrangement" children of a slab, deck, wall, foundation or parapet section:
// each element of a listed kind sets the kind, sizes the position arrays to its highest
// position (keeping what they hold) and stores its values at its position.
template <class Count>
void ReadBars(StbXmlNode section, StbSecBars<Count>& bars, std::span<const Arrangement> kinds,
              bool counts) {
    // Several elements of one kind fill their positions one after another, because the arrays are
    // not cleared between them. ReadPileBars works the other way and starts anew with each
    // element.
    Children(section, "StbSecBar_Arrangement", [&](StbXmlNode list) {
        Elements(list, [&](std::string_view name, StbXmlNode c) {
            const Arrangement* a = FindArrangement(kinds, name);
            if (!a) return;
            bars.ArrangementKind = a->kind;
            // One more than the highest position, to have room for position 0: StbSec2Way_Slab has
            // highest 4 and gets 5 entries.
            const auto size = static_cast<std::size_t>(a->highest) + 1;
            // For elements of one kind the length does not change, so the values of earlier
            // positions stay. An element of a kind with a lower highest position shortens the
            // arrays: going from 12 to 4 leaves 5 of 13 entries.
            bars.strength.resize(size);
            bars.D.resize(size);
            bars.pitch.resize(size);
            if (counts) bars.count.resize(size);
            // Stays inside the arrays because, in the tables below, no word list is longer than
            // its highest position and no fixed position is above it. A new table row has to keep
            // to this.
            const auto at = static_cast<std::size_t>(ArrangementPosition(c, *a));
            Attrs(c, [&](std::string_view n, std::string_view v) {
                if (NameIs(n, "strength")) {
                    bars.strength[at].assign(v);
                } else if (NameIs(n, "D")) {
                    bars.D[at].assign(v);
                } else if (NameIs(n, "pitch")) {
                    Set(v, bars.pitch[at]);
                } else if (counts && NameIs(n, "count")) {
                    // Read into a local first, so that a value that cannot be converted or does
                    // not fit leaves the stored count as it was. For an 8-bit count, 300 is
                    // dropped; a plain cast to an unsigned byte would have made it 44.
                    int16_t k = 0;
                    if (!StbValue::Int16(v, k)) return;
                    // Chosen at compile time by the count type of the record: a 16-bit count takes
                    // the value as it is, negative ones included, while the narrower type accepts
                    // 0 up to its own maximum.
                    if constexpr (std::is_same_v<Count, int16_t>)
                        bars.count[at] = k;
                    else if (k >= 0 && k <= std::numeric_limits<Count>::max())
                        bars.count[at] = static_cast<Count>(k);  // an 8-bit count
                }
            });
        });
    });
}

// Twelve words for positions 1 to 12, in groups of three: column, mid end, mid center.
// LONG_TOP_COLUMN is the seventh word and so position 7. The order fixes the indices of the bar
// arrays, and slabs and decks share it.
constexpr std::string_view kStandardSlab[] = {
    "SHORT_TOP_COLUMN",   "SHORT_TOP_MID_END",     "SHORT_TOP_MID_CENTER",
    "SHORT_BOTTOM_COLUMN", "SHORT_BOTTOM_MID_END", "SHORT_BOTTOM_MID_CENTER",
    "LONG_TOP_COLUMN",    "LONG_TOP_MID_END",      "LONG_TOP_MID_CENTER",
    "LONG_BOTTOM_COLUMN", "LONG_BOTTOM_MID_END",   "LONG_BOTTOM_MID_CENTER"};
constexpr std::string_view kTwoWaySlab[] = {"SHORT_TOP", "SHORT_BOTTOM", "LONG_TOP",
                                            "LONG_BOTTOM"};
constexpr std::string_view kOneWaySlab[] = {"MAIN_TOP", "MAIN_BOTTOM", "TRANSVERS_TOP",
                                            "TRANSVERS_BOTTOM"};
// Splits each main position of kOneWaySlab into base and tip, which moves the later words:
// TRANSVERS_TOP is position 5 here and 3 there. The position alone therefore says nothing without
// ArrangementKind.
constexpr std::string_view kOneWaySlab2[] = {"MAIN_BASE_TOP", "MAIN_BASE_BOTTOM",
                                             "MAIN_TIP_TOP",  "MAIN_TIP_BOTTOM",
                                             "TRANSVERS_TOP", "TRANSVERS_BOTTOM"};
// The first four words match kOneWaySlab; REFRACTORY follows as position 5.
constexpr std::string_view kDeckOneWay[] = {"MAIN_TOP", "MAIN_BOTTOM", "TRANSVERS_TOP",
                                            "TRANSVERS_BOTTOM", "REFRACTORY"};
constexpr std::string_view kVerticalHorizontal[] = {"VERTICAL", "HORIZONTAL"};
constexpr std::string_view kInsideOutside[] = {"VERTICAL_OUTSIDE", "VERTICAL_INSIDE",
                                               "HORIZONTAL_OUTSIDE", "HORIZONTAL_INSIDE"};
constexpr std::string_view kParapetTip[] = {"SHORT_SIDE", "LONG_SIDE"};
constexpr std::string_view kParapetEdge[] = {"VERTICAL_START", "VERTICAL_END", "HORIZONTAL_BOTTOM",
                                             "HORIZONTAL_TOP"};
constexpr std::string_view kFoundationRect[] = {"X_TOP", "X_BOTTOM", "Y_TOP", "Y_BOTTOM",
                                                "HORIZONTAL"};
constexpr std::string_view kFoundationMain[] = {"MAIN_TOP", "MAIN_BOTTOM", "TRANSVERS_TOP",
                                                "TRANSVERS_BOTTOM", "HORIZONTAL"};
// The blank keeps BOTTOM at position 3, so both pile layouts with named positions have the top at
// 1 and the bottom at 3.
constexpr std::string_view kPileTopBottom[] = {"TOP", "", "BOTTOM"};
constexpr std::string_view kPileTopCentreBottom[] = {"TOP", "CENTER", "BOTTOM"};

// Each row gives the element name, the kind, the position words and the highest position. The
// resulting array lengths are 13, 5, 5 and 7.
constexpr Arrangement kSlabArrangements[] = {{"StbSecStandard_Slab", 1, kStandardSlab, 12},
                                             {"StbSec2Way_Slab", 2, kTwoWaySlab, 4},
                                             {"StbSec1Way_Slab_1", 3, kOneWaySlab, 4},
                                             {"StbSec1Way_Slab_2", 4, kOneWaySlab2, 6}};
// Kind 3 is again a one-way arrangement, but the element name has no number at its end and there
// is one position more than in a slab: 6 entries here, 5 there.
constexpr Arrangement kDeckArrangements[] = {{"StbSecStandard_Slab", 1, kStandardSlab, 12},
                                             {"StbSec2Way_Slab", 2, kTwoWaySlab, 4},
                                             {"StbSec1Way_Slab", 3, kDeckOneWay, 5}};
// The first three kinds have the same words and length and differ only in the kind number.
// StbSecWallEdge has no words and is fixed at 0, so its values go to entry 0 while the arrays
// still get 5 entries.
constexpr Arrangement kWallArrangements[] = {{"StbSecSingle", 1, kVerticalHorizontal, 2},
                                             {"StbSecZigzag", 2, kVerticalHorizontal, 2},
                                             {"StbSecDouble_Net", 3, kVerticalHorizontal, 2},
                                             {"StbSecInside_And_Outside", 4, kInsideOutside, 4},
                                             {"StbSecWallEdge", 5, {}, 4, 0}};
// StbSecParapetTip names two positions but is sized for four, which gives it the same 5 entries as
// StbSecParapetEdge.
constexpr Arrangement kParapetArrangements[] = {{"StbSecSingle", 1, kVerticalHorizontal, 2},
                                                {"StbSecZigzag", 2, kVerticalHorizontal, 2},
                                                {"StbSecDouble_Net", 3, kVerticalHorizontal, 2},
                                                {"StbSecParapetTip", 4, kParapetTip, 4},
                                                {"StbSecParapetEdge", 5, kParapetEdge, 4}};
// The three kinds reach position 5, which makes the 6 entries that ReadFoundation prepares
// beforehand; a change of the highest position has to be matched there.
constexpr Arrangement kFoundationArrangements[] = {{"StbSecRect", 1, kFoundationRect, 5},
                                                   {"StbSecTriangle", 2, kFoundationMain, 5},
                                                   {"StbSecContinuous", 3, kFoundationMain, 5}};
// StbSecPile_Same is fixed at 1, so its values sit where the other layouts keep TOP, in arrays of
// 2 entries; entry 0 stays at its default. The other two kinds get 4 entries.
constexpr Arrangement kPileArrangements[] = {
    {"StbSecPile_Same", 1, {}, 1, 1},
    {"StbSecPile_Top_Bottom", 2, kPileTopBottom, 3},
    {"StbSecPile_Top_Center_Bottom", 3, kPileTopCentreBottom, 3}};

// The arrangement of a pile section: each element sizes the nine arrays anew, so only the last
// element's values are kept.
void ReadPileBars(StbXmlNode section, StbSecPileBars& bars) {
    Children(section, "StbSecBar_Arrangement", [&](StbXmlNode list) {
        Elements(list, [&](std::string_view name, StbXmlNode c) {
            const Arrangement* a = FindArrangement(kPileArrangements, name);
            if (!a) return;
            const auto size = static_cast<std::size_t>(a->highest) + 1;
            // Comes after the lookup, so an unknown element does not wipe an arrangement already
            // read, and before the kind and the lengths, which it would otherwise erase.
            bars = StbSecPileBars{};
            bars.ArrangementKind = a->kind;
            // Going through pointers sizes the six text arrays in one loop. With the three number
            // arrays below they all have the same length, so the one index found afterwards fits
            // each of them.
            for (auto* t : {&bars.strength_main_circumference_1st, &bars.D_main_circumference_1st,
                            &bars.strength_main_core, &bars.D_main_core, &bars.strength_band,
                            &bars.D_band})
                t->resize(size);
            bars.count_main_circumference_1st.resize(size);
            bars.count_main_core.resize(size);
            bars.pitch_band.resize(size);
            const auto at = static_cast<std::size_t>(ArrangementPosition(c, *a));
            Attrs(c, [&](std::string_view n, std::string_view v) {
                if (NameIs(n, "strength_main_circumference_1st"))
                    bars.strength_main_circumference_1st[at].assign(v);
                else if (NameIs(n, "D_main_circumference_1st"))
                    bars.D_main_circumference_1st[at].assign(v);
                else if (NameIs(n, "count_main_circumference_1st"))
                    SetCount(v, bars.count_main_circumference_1st[at]);
                else if (NameIs(n, "strength_main_core"))
                    bars.strength_main_core[at].assign(v);
                else if (NameIs(n, "D_main_core"))
                    bars.D_main_core[at].assign(v);
                else if (NameIs(n, "count_main_core"))
                    SetCount(v, bars.count_main_core[at]);
                else if (NameIs(n, "strength_band"))
                    bars.strength_band[at].assign(v);
                else if (NameIs(n, "D_band"))
                    bars.D_band[at].assign(v);
                else if (NameIs(n, "pitch_band"))
                    Set(v, bars.pitch_band[at]);
            });
        });
    });
}

// The figure of a slab, footing or pile section (its "StbSecFigure" children).
template <class R>
void ReadFigures(StbXmlNode e, R& r, std::span<const std::string_view> names,
                 std::span<const FieldMap<R>* const> maps) {
    // More than one figure element may occur: each adds its fields to the record, and the last
    // known child sets FigureKind.
    Children(e, "StbSecFigure",
             [&](StbXmlNode fig) { ReadFigure<R>(fig, r, r.FigureKind, names, maps); });
}

void ReadSlabRc(StbXmlNode e, StbSecSlabRcRec& r) {
    using R = StbSecSlabRcRec;
    static const FieldMap<R> map{{"id", &R::id},
                                 {"name", &R::name},
                                 {"strength_concrete", &R::strength_concrete},
                                 {"depth_cover_top", &R::depth_cover_top},
                                 {"depth_cover_bottom", &R::depth_cover_bottom},
                                 {"isFoundation", FieldType::Flag, &R::isFoundation},
                                 {"isCanti", FieldType::Flag, &R::isCanti}};
    static constexpr std::string_view kNames[] = {"StbSecStraight", "StbSecTaper", "StbSecHaunch"};
    static const FieldMap<R> straight{{"depth", &R::depth}};
    static const FieldMap<R> taper{{"depth_base", &R::depth_base}, {"depth_tip", &R::depth_tip}};
    // depth_base is stored by taper and haunch alike, so FigureKind is needed to tell which figure
    // the value describes.
    static const FieldMap<R> haunch{{"depth_base", &R::depth_base},
                                    {"depth_center", &R::depth_center},
                                    {"depth_haunch", &R::depth_haunch}};
    static const FieldMap<R>* const kMaps[] = {&straight, &taper, &haunch};
    ReadFields(e, r, map);
    ReadFigures<R>(e, r, kNames, kMaps);
    // The false means that slab bars have strength, D and pitch only: a count attribute is passed
    // over and the count array is not sized.
    ReadBars(e, r.Bars, kSlabArrangements, false);
}

void ReadFoundation(StbXmlNode e, StbSecFoundationRcRec& r) {
    using R = StbSecFoundationRcRec;
    static const FieldMap<R> map{{"id", &R::id},
                                 {"name", &R::name},
                                 {"strength_concrete", &R::strength_concrete},
                                 {"depth_cover_top", &R::depth_cover_top},
                                 {"depth_cover_bottom", &R::depth_cover_bottom},
                                 {"depth_cover_side", &R::depth_cover_side}};
    static constexpr std::string_view kNames[] = {"StbSecRect", "StbSecTapered_Rect",
                                                  "StbSecTriangle", "StbSecContinuous"};
    static const FieldMap<R> rect{{"DX", &R::DX}, {"DY", &R::DY}, {"depth", &R::depth}};
    static const FieldMap<R> tapered{{"DX", &R::DX},
                                     {"DY", &R::DY},
                                     {"depth_base", &R::depth_base},
                                     {"depth_tip", &R::depth_tip}};
    static const FieldMap<R> continuous{{"depth_base", &R::depth_base},
                                        {"depth_tip", &R::depth_tip},
                                        {"B", &R::B},
                                        {"depth_type", &R::depth_type}};
    // StbSecTriangle reads the same three fields as StbSecRect, so the map appears twice while the
    // kinds stay apart as 1 and 3. The repeated entry has to remain: ReadFigure takes maps[kind -
    // 1], and without it StbSecContinuous, kind 4, would be read past the end.
    static const FieldMap<R>* const kMaps[] = {&rect, &tapered, &rect, &continuous};
    // The arrays of the bar arrangement run from position 0 to 5 from the start.
    r.Bars.strength.resize(6);
    // Done whether or not a bar arrangement follows, so a foundation without one still has six
    // entries in each array. The resize in ReadBars to 5 + 1 then changes nothing.
    r.Bars.D.resize(6);
    r.Bars.pitch.resize(6);
    r.Bars.count.resize(6);
    ReadFields(e, r, map);
    ReadFigures<R>(e, r, kNames, kMaps);
    ReadBars(e, r.Bars, kFoundationArrangements, true);
}

void ReadPileRc(StbXmlNode e, StbSecPileRcRec& r) {
    using R = StbSecPileRcRec;
    static const FieldMap<R> map{{"id", &R::id},
                                 {"name", &R::name},
                                 {"strength_concrete", &R::strength_concrete},
                                 {"depth_cover", &R::depth_cover},
                                 {"depth_cover_top", &R::depth_cover_top}};
    static constexpr std::string_view kNames[] = {"StbSecStraight", "StbSecExtended_Foot",
                                                  "StbSecExtended_Top", "StbSecExtended_Top_Foot"};
    static const FieldMap<R> straight{{"D", &R::D}};
    static const FieldMap<R> foot{{"D_axial", &R::D_axial},
                                  {"D_extended_foot", &R::D_extended_foot}};
    static const FieldMap<R> top{{"D_axial", &R::D_axial}, {"D_extended_top", &R::D_extended_top}};
    static const FieldMap<R> both{{"D_axial", &R::D_axial},
                                  {"D_extended_foot", &R::D_extended_foot},
                                  {"D_extended_top", &R::D_extended_top}};
    // Follows the order of kNames. Kind 1 reads D; kinds 2, 3 and 4 read D_axial together with
    // D_extended_foot, D_extended_top or both, and leave D alone.
    static const FieldMap<R>* const kMaps[] = {&straight, &foot, &top, &both};
    ReadFields(e, r, map);
    ReadFigures<R>(e, r, kNames, kMaps);
    // Piles do not go through ReadBars because their arrays are others: main circumference, main
    // core and band, each with a strength, a D and a count or pitch.
    ReadPileBars(e, r.Bars);
}

void ReadSteelCatalogue(StbModel& m, StbXmlNode e) {
    using R = StbSteelShapeRec;
    // Codes start at 0 here, from StbSecRoll-H to 10 for StbSecRoll-Bar, unlike the figure kinds,
    // which start at 1.
    static constexpr std::string_view kKinds[] = {
        "StbSecRoll-H",    "StbSecBuild-H", "StbSecRoll-BOX", "StbSecBuild-BOX",
        "StbSecPipe",      "StbSecRoll-T",  "StbSecRoll-C",   "StbSecRoll-L",
        "StbSecRoll-LipC", "StbSecRoll-FB", "StbSecRoll-Bar"};
    // One map serves the eleven kinds, and each shape fills the fields it has attributes for. The
    // names r and R differ only by case and share the member r; if an element has both, the one
    // later in the document is kept.
    static const FieldMap<R> map{{"name", &R::name}, {"type", &R::type},
                                 {"A", &R::A},       {"B", &R::B},
                                 {"t1", &R::t1},     {"t2", &R::t2},
                                 {"t", &R::t},       {"D", &R::D},
                                 {"r1", &R::r1},     {"r2", &R::r2},
                                 {"C", &R::C},       {"r", &R::r},
                                 {"R", &R::r},       {"side", FieldType::Flag, &R::side}};
    Elements(e, [&](std::string_view name, StbXmlNode c) {
        // Appended before the name is looked up, so each child element has its record. A child
        // with an unlisted name keeps the kind its record starts with, and its attributes are read
        // all the same.
        StbSteelShapeRec& r = m.StbSteelShapeList.emplace_back();
        SetCode(name, r.kind, kKinds);
        ReadFields(c, r, map);
    });
}

}  // namespace

// Takes one section element per call. A name it does not know leaves the model unchanged, which
// lets STBridgeSekectionsGet pass on column and beam elements too. The steel catalogue is the only
// branch that can append more than one record per call.
void Stb_ReadSections2(StbModel& m, StbXmlNode e) {
    const std::string_view name = e.nodeName();
    if (name == "StbSecSteel") {
        ReadSteelCatalogue(m, e);
    } else if (name == "StbSecBrace_S") {
        ReadBraceS(e, m.StbSecBraceSList.emplace_back());
    } else if (name == "StbSecSlab_RC") {
        ReadSlabRc(e, m.StbSecSlabRcList.emplace_back());
    } else if (name == "StbSecSlab_Deck") {
        using R = StbSecSlabDeckRec;
        // FLAT is 0 and COMPOSITE is 1.
        static constexpr std::string_view kTypes[] = {"FLAT", "COMPOSITE"};
        static const FieldMap<R> map{{"id", &R::id},
                                     {"name", &R::name},
                                     {"strength_concrete", &R::strength_concrete},
                                     {"depth", &R::depth},
                                     {"depth_cover_top", &R::depth_cover_top},
                                     {"depth_cover_bottom", &R::depth_cover_bottom},
                                     {"product_type", &R::product_type, kTypes}};
        StbSecSlabDeckRec& r = m.StbSecSlabDeckList.emplace_back();
        ReadFields(e, r, map);
        // Reads bars as for an RC slab, without counts but with the deck's own table. No figure
        // step is needed, because depth is an attribute of the section element itself.
        ReadBars(e, r.Bars, kDeckArrangements, false);
    } else if (name == "StbSecWall_RC") {
        using R = StbSecWallRcRec;
        static const FieldMap<R> map{{"id", &R::id},
                                     {"name", &R::name},
                                     {"depth", &R::depth},
                                     {"strength_concrete", &R::strength_concrete},
                                     {"depth_cover_outside", &R::depth_cover_outside},
                                     {"depth_cover_inside", &R::depth_cover_inside}};
        StbSecWallRcRec& r = m.StbSecWallRcList.emplace_back();
        ReadFields(e, r, map);
        // A wall edge element among the bars also sets ArrangementKind, to 5, so for a wall with
        // several arrangement elements the kind is that of the last one.
        ReadBars(e, r.Bars, kWallArrangements, false);
    } else if (name == "StbSecFoundation_RC") {
        ReadFoundation(e, m.StbSecFoundationRcList.emplace_back());
    } else if (name == "StbSecPile_RC") {
        ReadPileRc(e, m.StbSecPileRcList.emplace_back());
    } else if (name == "StbSecOpen_RC") {
        using R = StbSecOpenRcRec;
        static const FieldMap<R> map{{"id", &R::id}, {"name", &R::name}};
        ReadFields(e, m.StbSecOpenRcList.emplace_back(), map);
    } else if (name == "StbSecParapet_RC") {
        using R = StbSecParapetRcRec;
        static const FieldMap<R> map{{"id", &R::id},
                                     {"name", &R::name},
                                     {"kind_form", &R::kind_form},
                                     {"depth_T", &R::depth_T},
                                     {"depth_H", &R::depth_H},
                                     {"depth_T1", &R::depth_T1},
                                     {"depth_H1", &R::depth_H1},
                                     {"depth_H2", &R::depth_H2},
                                     {"depth_H3", &R::depth_H3},
                                     {"strength_concrete", &R::strength_concrete},
                                     {"depth_cover_outside", &R::depth_cover_outside},
                                     {"depth_cover_inside", &R::depth_cover_inside},
                                     {"isTip_line", FieldType::Flag, &R::isTip_line}};
        StbSecParapetRcRec& r = m.StbSecParapetRcList.emplace_back();
        ReadFields(e, r, map);
        // Parapets, like foundations, store a count for each position; the count type of the
        // record decides which range ReadBars accepts.
        ReadBars(e, r.Bars, kParapetArrangements, true);
    }
}

}  // namespace plenova::import::stbridge
