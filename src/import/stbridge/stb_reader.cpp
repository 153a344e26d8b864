#include "import/stbridge/stb_reader.h"

#include "import/stbridge/stb_read_util.h"

namespace plenova::import::stbridge {

using namespace detail;

namespace {

constexpr std::string_view kStructureWords[] = {"RC", "S", "SRC", "CFT"};
constexpr std::string_view kHaunchWords[] = {"SLOPE", "DROP"};

// The ids of the "StbNodeid" children of `list` (0 for one without an id), stored with one
// allocation for the usual short lists.
void ReadNodeIds(StbXmlNode list, std::vector<int32_t>& ids) {
    ids.clear();
    int32_t run[32];
    std::size_t n = 0;
    Children(list, "StbNodeid", [&](StbXmlNode node) {
        if (n == std::size(run)) {
            ids.insert(ids.end(), run, run + n);
            n = 0;
        }
        int32_t& id = run[n++] = 0;
        for (pugi::xml_attribute a = node.node_.first_attribute();; a = a.next_attribute()) {
            const char* name = a.name();
            if (*name == 0) break;
            if (name[0] != 'i' || name[1] != 'd' || name[2] != 0) continue;
            const char* v = a.value();
            if (*v == 0 || BlankFrom(v)) continue;
            if (!WholeAt(v, id)) Set(ShortText(v), id);
        }
    });
    ids.insert(ids.end(), run, run + n);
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

void ReadNode(StbXmlNode e, StbNodeRec& r) {
    static const FieldMap<StbNodeRec> map{{"id", &StbNodeRec::id},
                                          {"x", &StbNodeRec::X},
                                          {"y", &StbNodeRec::Y},
                                          {"z", &StbNodeRec::Z}};
    ReadFields(e, r, map);
}

void ReadStory(StbXmlNode e, StbStoryRec& r) {
    static constexpr std::string_view kKinds[] = {"GENERAL", "BASEMENT", "ROOF", "PENTHOUSE"};
    static const FieldMap<StbStoryRec> map{{"id", &StbStoryRec::id},
                                           {"name", &StbStoryRec::name},
                                           {"height", &StbStoryRec::height},
                                           {"kind", &StbStoryRec::kind, kKinds}};
    ReadFields(e, r, map);
    ReadNodeIdList(e, r.NodeIds);
}

// Appends a record to `list` for every child of `container` named `element`.
template <class R, class F>
void ReadList(StbXmlNode container, std::string_view element, std::vector<R>& list, F read) {
    Children(container, element, [&](StbXmlNode e) { read(e, list.emplace_back()); });
}

void ReadModel(StbModel& m, const StbReadContext& ctx, StbXmlNode model) {
    Elements(model, [&](std::string_view name, StbXmlNode c) {
        if (name == "StbNodes") {
            ReadList(c, "StbNode", m.StbNodeList, ReadNode);
        } else if (name == "StbAxes") {
            Elements(c, [&](std::string_view axis, StbXmlNode e) {
                if (axis == "StbX_Axis")
                    ReadAxis(e, m.StbXAxisList);
                else if (axis == "StbY_Axis")
                    ReadAxis(e, m.StbYAxisList);
            });
        } else if (name == "StbStories") {
            ReadList(c, "StbStory", m.StbStoryList, ReadStory);
        } else if (name == "StbMembers") {
            Stb_ReadMembers(m, c);
        } else if (name == "StbSections") {
            STBridgeSekectionsGet(m, ctx, c);
        }
    });
}

void ReadColumn(StbXmlNode e, StbColumnRec& r) {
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
    ReadFields(e, r, map);
}

void ReadBeam(StbXmlNode e, StbBeamRec& r) {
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
    ReadFields(e, r, map);
}

void ReadBrace(StbXmlNode e, StbBraceRec& r) {
    using R = StbBraceRec;
    static const FieldMap<R> map(
        Join(Join(Spanning<R>(), EndOffsets<R>()),
             {{"rotate", &R::rotate},
              {"kind_structure", &R::kind_structure, std::span(kStructureWords).first(3)}}));
    ReadFields(e, r, map);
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
void ReadOutline(StbXmlNode e, StbOutline& r, std::string_view offsetList,
                 std::string_view offsetName) {
    Elements(e, [&](std::string_view name, StbXmlNode c) {
        if (name == "StbNodeid_List") {
            ReadNodeIds(c, r.NodeIds);
            r.Offsets.assign(r.NodeIds.size(), PointXY{});
        } else if (name == offsetList) {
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
        } else if (name == "StbOpen") {
            ReadOpen(c, r.Openings.emplace_back());
        }
    });
}

void ReadSlab(StbXmlNode e, StbSlabRec& r) {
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
    ReadFields(e, r, map);
    ReadOutline(e, r, "StbSlabOffset_List", "StbSlabOffset");
}

void ReadWall(StbXmlNode e, StbWallRec& r) {
    using R = StbWallRec;
    static const FieldMap<R> map{{"id", &R::id},
                                 {"name", &R::name},
                                 {"id_section", &R::id_section},
                                 {"thickness_ex_right", &R::thickness_ex_right},
                                 {"thickness_ex_left", &R::thickness_ex_left}};
    ReadFields(e, r, map);
    ReadOutline(e, r, "StbWallOffset_List", "StbWallOffset");
}

void ReadFooting(StbXmlNode e, StbFootingRec& r) {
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
    ReadFields(e, r, map);
}

void ReadStripFooting(StbXmlNode e, StbStripFootingRec& r) {
    using R = StbStripFootingRec;
    static const FieldMap<R> map(Join(Spanning<R>(), {{"level", &R::level},
                                                      {"offset", &R::offset},
                                                      {"length_ex_start", &R::length_ex_start},
                                                      {"length_ex_end", &R::length_ex_end}}));
    ReadFields(e, r, map);
}

void ReadPile(StbXmlNode e, StbPileRec& r) {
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
    ReadFields(e, r, map);
}

void ReadParapet(StbXmlNode e, StbParapetRec& r) {
    using R = StbParapetRec;
    static constexpr std::string_view kLayouts[] = {"ON_GIRDER", "ON_BEAM", "ONSLAB"};
    static const FieldMap<R> map(Join(Spanning<R>(), {{"kind_layout", &R::kind_layout, kLayouts},
                                                      {"direction", &R::direction},
                                                      {"offset", &R::offset}}));
    ReadFields(e, r, map);
}

}  // namespace

void Stb_ReadMembers(StbModel& m, StbXmlNode members) {
    Elements(members, [&](std::string_view n, StbXmlNode c) {
        if (n == "StbColumns")
            ReadList(c, "StbColumn", m.StbColumnList, ReadColumn);
        else if (n == "StbPosts")
            ReadList(c, "StbPost", m.StbPostList, ReadColumn);
        else if (n == "StbGirders")
            ReadList(c, "StbGirder", m.StbGirderList, ReadBeam);
        else if (n == "StbBeams")
            ReadList(c, "StbBeam", m.StbBeamList, ReadBeam);
        else if (n == "StbBraces")
            ReadList(c, "StbBrace", m.StbBraceList, ReadBrace);
        else if (n == "StbSlabs")
            ReadList(c, "StbSlab", m.StbSlabList, ReadSlab);
        else if (n == "StbWalls")
            ReadList(c, "StbWall", m.StbWallList, ReadWall);
        else if (n == "StbFootings")
            ReadList(c, "StbFooting", m.StbFootingList, ReadFooting);
        else if (n == "StbStrip_Footings")
            ReadList(c, "StbStrip_Footing", m.StbStripFootingList, ReadStripFooting);
        else if (n == "StbPiles")
            ReadList(c, "StbPile", m.StbPileList, ReadPile);
        else if (n == "StbParapets")
            ReadList(c, "StbParapet", m.StbParapetList, ReadParapet);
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
