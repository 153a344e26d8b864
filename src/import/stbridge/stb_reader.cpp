#include "import/stbridge/stb_reader.h"

#include "import/stbridge/stb_read_util.h"

namespace plenova::import::stbridge {

using namespace detail;

namespace {

constexpr std::string_view kStructureWords[] = {"RC", "S", "SRC", "CFT"};
constexpr std::string_view kHaunchWords[] = {"SLOPE", "DROP"};

void Append(std::vector<int32_t>& ids, const int32_t* first, const int32_t* last) {
    ids.insert(ids.end(), first, last);
}
template <std::size_t B>
void Append(platform::SmallVector<int32_t, B>& ids, const int32_t* first, const int32_t* last) {
    const std::size_t old = ids.size();
    ids.resizeForOverwrite(old + static_cast<std::size_t>(last - first));
    std::copy(first, last, ids.begin() + old);
}

// The ids of the "StbNodeid" children of `list` (0 for one without an id), stored with one
// allocation for the usual short lists.
template <class List>
void ReadNodeIds(StbXmlNode list, List& ids) {
    ids.clear();
    int32_t run[32];
    std::size_t n = 0;
    static constexpr NameWords kNodeId("StbNodeid");
    Children(list, kNodeId, [&](StbXmlNode node) {
        if (n == std::size(run)) {
            Append(ids, run, run + n);
            n = 0;
        }
        int32_t& id = run[n++] = 0;
        for (const AttrRec* a = FirstAttrRec(node); a; a = a->next_attribute) {
            const char* name = a->name;
            if (name[0] != 'i' || name[1] != 'd' || name[2] != 0) continue;
            const char* v = a->value;
            if (*v == 0 || BlankFrom(v)) continue;
            if (!WholeAt(v, id)) Set(ShortText(v), id);
        }
    });
    Append(ids, run, run + n);
}

// The ids of the last "StbNodeid_List" child of an axis or story.
void ReadNodeIdList(StbXmlNode e, std::vector<int32_t>& ids) {
    Children(e, "StbNodeid_List", [&](StbXmlNode list) { ReadNodeIds(list, ids); });
}

// Runs of fields that several member records share.
template <class R>
std::vector<Field<R>> Spanning() {  // a member between two nodes
    return {{"id", &R::id},
            {"name", &R::name},
            {"idNode_start", &R::idNode_start},
            {"idNode_end", &R::idNode_end},
            {"id_section", &R::id_section}};
}
template <class R>
std::vector<Field<R>> EndOffsets() {  // a member offset at its two ends
    return {{"offset_start_X", &R::offset_start_X}, {"offset_start_Y", &R::offset_start_Y},
            {"offset_start_Z", &R::offset_start_Z}, {"offset_end_X", &R::offset_end_X},
            {"offset_end_Y", &R::offset_end_Y},     {"offset_end_Z", &R::offset_end_Z}};
}

void ReadAxis(StbXmlNode e, std::vector<StbAxisRec>& list) {
    static const FieldMap<StbAxisRec> map{
        {"id", &StbAxisRec::id}, {"name", &StbAxisRec::name}, {"distance", &StbAxisRec::distance}};
    StbAxisRec& r = list.emplace_back();
    ReadFields(e, r, map);
    ReadNodeIdList(e, r.NodeIds);
}

const FieldMap<StbNodeRec>& NodeFields() {
    static const FieldMap<StbNodeRec> map{{"id", &StbNodeRec::id},
                                          {"x", &StbNodeRec::X},
                                          {"y", &StbNodeRec::Y},
                                          {"z", &StbNodeRec::Z}};
    return map;
}

const FieldMap<StbStoryRec>& StoryFields() {
    static constexpr std::string_view kKinds[] = {"GENERAL", "BASEMENT", "ROOF", "PENTHOUSE"};
    static const FieldMap<StbStoryRec> map{{"id", &StbStoryRec::id},
                                           {"name", &StbStoryRec::name},
                                           {"height", &StbStoryRec::height},
                                           {"kind", &StbStoryRec::kind, kKinds}};
    return map;
}

void ReadStory(StbXmlNode e, StbStoryRec& r, FieldOrder<StbStoryRec>& order) {
    ReadFields(e, r, order);
    ReadNodeIdList(e, r.NodeIds);
}

// Appends a record to `list` for every child of `container` named `element`, read by
// read(element, record, order) with one attribute order for the whole list.
template <class R, class F>
void ReadList(StbXmlNode container, std::string_view element, std::vector<R>& list,
              const FieldMap<R>& map, F read) {
    FieldOrder<R> order(map);
    ReserveForChildren(container, list);
    Children(container, element, [&](StbXmlNode e) { read(e, list.emplace_back(), order); });
    ReleaseSurplus(list);
}

// A record of attributes only.
template <class R>
void ReadPlain(StbXmlNode e, R& r, FieldOrder<R>& order) {
    ReadFields(e, r, order);
}

void ReadModel(StbModel& m, const StbReadContext& ctx, StbXmlNode model) {
    Elements(model, [&](std::string_view name, StbXmlNode c) {
        if (name == "StbNodes") {
            ReadList(c, "StbNode", m.StbNodeList, NodeFields(), ReadPlain<StbNodeRec>);
        } else if (name == "StbAxes") {
            Elements(c, [&](std::string_view axis, StbXmlNode e) {
                if (axis == "StbX_Axis")
                    ReadAxis(e, m.StbXAxisList);
                else if (axis == "StbY_Axis")
                    ReadAxis(e, m.StbYAxisList);
            });
        } else if (name == "StbStories") {
            ReadList(c, "StbStory", m.StbStoryList, StoryFields(), ReadStory);
        } else if (name == "StbMembers") {
            Stb_ReadMembers(m, c);
        } else if (name == "StbSections") {
            STBridgeSekectionsGet(m, ctx, c);
        }
    });
}

const FieldMap<StbColumnRec>& ColumnFields() {
    using R = StbColumnRec;
    static const FieldMap<R> map{{"id", &R::id},
                                 {"name", &R::name},
                                 {"idNode_bottom", &R::idNode_bottom},
                                 {"idNode_top", &R::idNode_top},
                                 {"rotate", &R::rotate},
                                 {"id_section", &R::id_section},
                                 {"kind_structure", &R::kind_structure, kStructureWords},
                                 {"offset_X", &R::offset_X},
                                 {"offset_Y", &R::offset_Y},
                                 {"offset_bottom_X", &R::offset_bottom_X},
                                 {"offset_bottom_Y", &R::offset_bottom_Y},
                                 {"offset_bottom_Z", &R::offset_bottom_Z},
                                 {"offset_top_X", &R::offset_top_X},
                                 {"offset_top_Y", &R::offset_top_Y},
                                 {"offset_top_Z", &R::offset_top_Z},
                                 {"thickness_ex_start_X", &R::thickness_ex_start_X},
                                 {"thickness_ex_end_X", &R::thickness_ex_end_X},
                                 {"thickness_ex_start_Y", &R::thickness_ex_start_Y},
                                 {"thickness_ex_end_Y", &R::thickness_ex_end_Y}};
    return map;
}

const FieldMap<StbBeamRec>& BeamFields() {
    using R = StbBeamRec;
    static const FieldMap<R> map(Join(Join(Spanning<R>(), EndOffsets<R>()),
                                      {{"rotate", &R::rotate},
                                       {"kind_structure", &R::kind_structure, kStructureWords},
                                       {"isFoundation", FieldType::Flag, &R::isFoundation},
                                       {"offset", &R::offset},
                                       {"level", &R::level},
                                       {"thickness_ex_top", &R::thickness_ex_top},
                                       {"thickness_ex_bottom", &R::thickness_ex_bottom},
                                       {"thickness_ex_right", &R::thickness_ex_right},
                                       {"thickness_ex_left", &R::thickness_ex_left},
                                       {"haunch_start", &R::haunch_start},
                                       {"haunch_end", &R::haunch_end},
                                       {"kind_haunch_start", &R::kind_haunch_start, kHaunchWords},
                                       {"kind_haunch_end", &R::kind_haunch_end, kHaunchWords}}));
    return map;
}

const FieldMap<StbBraceRec>& BraceFields() {
    using R = StbBraceRec;
    static const FieldMap<R> map(
        Join(Join(Spanning<R>(), EndOffsets<R>()),
             {{"rotate", &R::rotate},
              {"kind_structure", &R::kind_structure, std::span(kStructureWords).first(3)}}));
    return map;
}

void ReadOpen(StbXmlNode e, StbOpenRec& r) {
    using R = StbOpenRec;
    static const FieldMap<R> map{{"id_section", &R::id_section}, {"position_X", &R::position_X},
                                 {"position_Y", &R::position_Y}, {"length_X", &R::length_X},
                                 {"length_Y", &R::length_Y},     {"rotate", &R::rotate}};
    ReadFields(e, r, map);
}

// The node list, offsets and openings of a slab or a wall. Offsets are tied to nodes by
// position; offsets beyond the node count (or before the node list) have no entry.
void ReadOutline(StbXmlNode e, StbOutline& r, const NameWords& offsetList,
                 const NameWords& offsetName) {
    static constexpr NameWords kNodeIdList("StbNodeid_List"), kOpen("StbOpen");
    ElementsAt(e, [&](const char* name, StbXmlNode c) {
        if (kNodeIdList.matches(name)) {
            ReadNodeIds(c, r.NodeIds);
            r.Offsets.assign(r.NodeIds.size(), PointXY{});
        } else if (offsetList.matches(name)) {
            std::size_t k = 0;
            Children(c, offsetName, [&](StbXmlNode o) {
                if (k < r.Offsets.size()) {
                    PointXY& p = r.Offsets[k];
                    Attrs(o, [&](std::string_view n, std::string_view v) {
                        if (NameIs(n, "offset_X"))
                            Set(v, p.X);
                        else if (NameIs(n, "offset_Y"))
                            Set(v, p.Y);
                    });
                }
                ++k;
            });
        } else if (kOpen.matches(name)) {
            ReadOpen(c, r.Openings.emplace_back());
        }
    });
}

const FieldMap<StbSlabRec>& SlabFields() {
    using R = StbSlabRec;
    static constexpr std::string_view kKinds[] = {"NORMAL", "CANTI"};
    static const FieldMap<R> map{{"id", &R::id},
                                 {"name", &R::name},
                                 {"id_section", &R::id_section},
                                 {"kind_slab", &R::kind_slab, kKinds},
                                 {"level", &R::level},
                                 {"thickness_ex_upper", &R::thickness_ex_upper},
                                 {"thickness_ex_bottom", &R::thickness_ex_bottom},
                                 {"isFoundation", FieldType::Flag, &R::isFoundation}};
    return map;
}

void ReadSlab(StbXmlNode e, StbSlabRec& r, FieldOrder<StbSlabRec>& order) {
    ReadFields(e, r, order);
    static constexpr NameWords kOffsetList("StbSlabOffset_List"), kOffset("StbSlabOffset");
    ReadOutline(e, r, kOffsetList, kOffset);
}

const FieldMap<StbWallRec>& WallFields() {
    using R = StbWallRec;
    static const FieldMap<R> map{{"id", &R::id},
                                 {"name", &R::name},
                                 {"id_section", &R::id_section},
                                 {"thickness_ex_right", &R::thickness_ex_right},
                                 {"thickness_ex_left", &R::thickness_ex_left}};
    return map;
}

void ReadWall(StbXmlNode e, StbWallRec& r, FieldOrder<StbWallRec>& order) {
    ReadFields(e, r, order);
    static constexpr NameWords kOffsetList("StbWallOffset_List"), kOffset("StbWallOffset");
    ReadOutline(e, r, kOffsetList, kOffset);
}

const FieldMap<StbFootingRec>& FootingFields() {
    using R = StbFootingRec;
    static const FieldMap<R> map{{"id", &R::id},
                                 {"name", &R::name},
                                 {"idNode", &R::idNode},
                                 {"rotate", &R::rotate},
                                 {"id_section", &R::id_section},
                                 {"offset_X", &R::offset_X},
                                 {"offset_Y", &R::offset_Y},
                                 {"level_bottom", &R::level_bottom},
                                 {"thickness_ex_start_X", &R::thickness_ex_start_X},
                                 {"thickness_ex_end_X", &R::thickness_ex_end_X},
                                 {"thickness_ex_start_Y", &R::thickness_ex_start_Y},
                                 {"thickness_ex_end_Y", &R::thickness_ex_end_Y},
                                 {"thickness_ex_top", &R::thickness_ex_top},
                                 {"thickness_ex_bottom", &R::thickness_ex_bottom}};
    return map;
}

const FieldMap<StbStripFootingRec>& StripFootingFields() {
    using R = StbStripFootingRec;
    static const FieldMap<R> map(Join(Spanning<R>(), {{"level", &R::level},
                                                      {"offset", &R::offset},
                                                      {"length_ex_start", &R::length_ex_start},
                                                      {"length_ex_end", &R::length_ex_end}}));
    return map;
}

const FieldMap<StbPileRec>& PileFields() {
    using R = StbPileRec;
    static const FieldMap<R> map{
        {"id", &R::id},
        {"name", &R::name},
        {"idNode", &R::idNode},
        {"id_section", &R::id_section},
        {"kind_structure", &R::kind_structure, std::span(kStructureWords).first(3)},
        {"offset_X", &R::offset_X},
        {"offset_Y", &R::offset_Y},
        {"level_top", &R::level_top},
        {"length_all", &R::length_all},
        {"length_head", &R::length_head},
        {"length_foot", &R::length_foot}};
    return map;
}

const FieldMap<StbParapetRec>& ParapetFields() {
    using R = StbParapetRec;
    static constexpr std::string_view kLayouts[] = {"ON_GIRDER", "ON_BEAM", "ONSLAB"};
    static const FieldMap<R> map(Join(Spanning<R>(), {{"kind_layout", &R::kind_layout, kLayouts},
                                                      {"direction", &R::direction},
                                                      {"offset", &R::offset}}));
    return map;
}

}  // namespace

void Stb_ReadMembers(StbModel& m, StbXmlNode members) {
    Elements(members, [&](std::string_view n, StbXmlNode c) {
        if (n == "StbColumns")
            ReadList(c, "StbColumn", m.StbColumnList, ColumnFields(), ReadPlain<StbColumnRec>);
        else if (n == "StbPosts")
            ReadList(c, "StbPost", m.StbPostList, ColumnFields(), ReadPlain<StbColumnRec>);
        else if (n == "StbGirders")
            ReadList(c, "StbGirder", m.StbGirderList, BeamFields(), ReadPlain<StbBeamRec>);
        else if (n == "StbBeams")
            ReadList(c, "StbBeam", m.StbBeamList, BeamFields(), ReadPlain<StbBeamRec>);
        else if (n == "StbBraces")
            ReadList(c, "StbBrace", m.StbBraceList, BraceFields(), ReadPlain<StbBraceRec>);
        else if (n == "StbSlabs")
            ReadList(c, "StbSlab", m.StbSlabList, SlabFields(), ReadSlab);
        else if (n == "StbWalls")
            ReadList(c, "StbWall", m.StbWallList, WallFields(), ReadWall);
        else if (n == "StbFootings")
            ReadList(c, "StbFooting", m.StbFootingList, FootingFields(), ReadPlain<StbFootingRec>);
        else if (n == "StbStrip_Footings")
            ReadList(c, "StbStrip_Footing", m.StbStripFootingList, StripFootingFields(),
                     ReadPlain<StbStripFootingRec>);
        else if (n == "StbPiles")
            ReadList(c, "StbPile", m.StbPileList, PileFields(), ReadPlain<StbPileRec>);
        else if (n == "StbParapets")
            ReadList(c, "StbParapet", m.StbParapetList, ParapetFields(), ReadPlain<StbParapetRec>);
    });
}

namespace {

int16_t ReadDocument(StbModel& m, const StbReadContext& ctx, const StbXmlDoc& doc) {
    auto refuse = [&](const std::string& text) -> int16_t {
        if (ctx.ui) ctx.ui->message(text, ctx.appTitle, platform::MsgButtons::Ok);
        return 0;
    };
    if (!doc.parseErrorReason().empty()) return refuse(doc.parseErrorReason());
    // A root named ST_BRIDGE already makes the count at least one: no walk of the whole tree.
    const StbXmlNode root = doc.documentElement();
    if (root.nodeName() != "ST_BRIDGE" && doc.countElementsByTagName("ST_BRIDGE") == 0)
        return refuse(kMsgNotStBridge);
    if (root.hasChildNodes())
        Children(root, "StbModel", [&](StbXmlNode model) { ReadModel(m, ctx, model); });
    return -1;
}

}  // namespace

int16_t Stb_ReadXml(StbModel& m, const StbReadContext& ctx, const std::string& StbFileName) {
    m = StbModel{};
    StbXmlDoc doc;
    doc.load(StbFileName);
    return ReadDocument(m, ctx, doc);
}

int16_t Stb_ReadXmlBytes(StbModel& m, const StbReadContext& ctx, std::string_view bytes) {
    m = StbModel{};
    StbXmlDoc doc;
    doc.loadBytes(bytes);
    return ReadDocument(m, ctx, doc);
}

}  // namespace plenova::import::stbridge
