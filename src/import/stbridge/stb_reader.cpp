/*
 * Turns an ST-Bridge XML document into an StbModel. The two entry points empty the model, load a
 * document from a path or from memory, and hand it to one shared routine that either refuses it or
 * walks its StbModel elements. The walk dispatches on element names, from model to container to
 * item, and a listed item becomes one record whose attributes are stored through a constant field
 * list. Axes, stories, slabs and walls add a step for their nested lists. Containers are taken in
 * document order and only append, so one that occurs twice adds to the same list.
 */
#include "import/stbridge/stb_reader.h"

#include "import/stbridge/stb_read_util.h"

namespace plenova::import::stbridge {

using namespace detail;

namespace {

// The index of a word is its code: RC 0, S 1, SRC 2, CFT 3. Words are compared exactly, and a
// value that is not listed leaves the record's code as it was. Reordering the words renumbers the
// codes stored in the model, so a new word belongs at the end.
constexpr std::string_view kStructureWords[] = {"RC", "S", "SRC", "CFT"};
constexpr std::string_view kHaunchWords[] = {"SLOPE", "DROP"};
// Codes by index again: BOTH 0, TOP 1, BOTTOM 2.
constexpr std::string_view kHaunchSides[] = {"BOTH", "TOP", "BOTTOM"};

// The ids of the "StbNodeid" children of `list` (0 for one without an id; of two ids the later
// wins).
template <class List>
void ReadNodeIds(StbXmlNode list, List& ids) {
    // A second list read into the same target replaces the first instead of adding to it;
    // ReadNodeIdList relies on this to end up with the last list.
    ids.clear();
    Children(list, "StbNodeid", [&](StbXmlNode node) {
        int32_t id = 0;
        Attrs(node, [&](std::string_view n, std::string_view v) {
            if (n == "id") Set(v, id);
        });
        // Pushed even when no id was read, so that entry k stays the k-th StbNodeid of the list.
        // ReadOutline ties offsets to nodes by that position, and dropping an entry would shift
        // the later offsets onto the wrong nodes.
        ids.push_back(id);
    });
}

// The ids of the last "StbNodeid_List" child of an axis or story.
void ReadNodeIdList(StbXmlNode e, std::vector<int32_t>& ids) {
    Children(e, "StbNodeid_List", [&](StbXmlNode list) { ReadNodeIds(list, ids); });
}

// Runs of fields that several member records share.
template <class R>
constexpr auto kSpanning = std::to_array<Field<R>>({{"id", &R::id},  // between two nodes
                                                    {"name", &R::name},
                                                    {"idNode_start", &R::idNode_start},
                                                    {"idNode_end", &R::idNode_end},
                                                    {"id_section", &R::id_section}});
template <class R>
constexpr auto kEndOffsets =  // offset at its two ends
    std::to_array<Field<R>>({{"offset_start_X", &R::offset_start_X},
                             {"offset_start_Y", &R::offset_start_Y},
                             {"offset_start_Z", &R::offset_start_Z},
                             {"offset_end_X", &R::offset_end_X},
                             {"offset_end_Y", &R::offset_end_Y},
                             {"offset_end_Z", &R::offset_end_Z}});

// Appends one axis to the list given, the X or the Y list depending on the element name the caller
// matched; one field map serves both directions. Axes are appended without a reservation, so a
// reference to the new record must not be kept past the next append.
void ReadAxis(StbXmlNode e, std::vector<StbAxisRec>& list) {
    static const FieldMap<StbAxisRec> map{
        {"id", &StbAxisRec::id}, {"name", &StbAxisRec::name}, {"distance", &StbAxisRec::distance}};
    StbAxisRec& r = list.emplace_back();
    ReadFields(e, r, map);
    ReadNodeIdList(e, r.NodeIds);
}

// Attribute names are matched by case: the lower-case x, y and z of the file go to the upper-case
// members.
constexpr auto kNodeFields = std::to_array<Field<StbNodeRec>>(
    {{"id", &StbNodeRec::id}, {"x", &StbNodeRec::X}, {"y", &StbNodeRec::Y}, {"z", &StbNodeRec::Z}});

// The place in this list is what StbStoryRec::kind holds: GENERAL 0, BASEMENT 1, ROOF 2, PENTHOUSE
// 3.
constexpr std::string_view kStoryKinds[] = {"GENERAL", "BASEMENT", "ROOF", "PENTHOUSE"};
constexpr auto kStoryFields =
    std::to_array<Field<StbStoryRec>>({{"id", &StbStoryRec::id},
                                       {"name", &StbStoryRec::name},
                                       {"height", &StbStoryRec::height},
                                       {"kind", &StbStoryRec::kind, kStoryKinds}});

// Has the signature ReadList expects of its read step: the record is already in the list, and the
// map is the one ReadList keeps.
void ReadStory(StbXmlNode e, StbStoryRec& r, const FieldMap<StbStoryRec>& map) {
    ReadFields(e, r, map);
    ReadNodeIdList(e, r.NodeIds);
}

// The record kind of a field list.
template <const auto& kFields>
using RecordOf = typename std::remove_cvref_t<decltype(kFields)>::value_type::Record;

// Appends a record to `list` for every child of `container` named `element`, read by
// read(element, record, map); the records' fields are kFields.
template <const auto& kFields, class F>
void ReadList(StbXmlNode container, std::string_view element, std::vector<RecordOf<kFields>>& list,
              F read) {
    using R = RecordOf<kFields>;
    // Built once, on the first call for this field list and reader type, and shared by later
    // calls, so the field list is not copied again for each container. Columns and posts use the
    // same instantiation and therefore the same map.
    static const FieldMap<R> map(kFields);
    ReserveForChildren(container, element, list);
    // The record is appended before it is read, so an element without usable attributes still
    // yields a record with its default values, and each matching element has its record. The read
    // step gets a reference into the vector and must not append to that same list.
    Children(container, element, [&](StbXmlNode e) { read(e, list.emplace_back(), map); });
}

// A record of attributes only.
template <const auto& kFields>
void ReadPlain(StbXmlNode e, RecordOf<kFields>& r, const FieldMap<RecordOf<kFields>>& map) {
    ReadFields(e, r, map);
}

// Sends the container children of one StbModel element to their readers. Ids are stored as numbers
// and not looked up here, so the order of the containers does not matter: members may refer to
// nodes or sections that come later in the document. The context is passed on to the section
// reader alone, for the boxes it may show.
void ReadModel(StbModel& m, const StbReadContext& ctx, StbXmlNode model) {
    Elements(model, [&](std::string_view name, StbXmlNode c) {
        if (name == "StbNodes") {
            ReadList<kNodeFields>(c, "StbNode", m.StbNodeList, ReadPlain<kNodeFields>);
        } else if (name == "StbAxes") {
            // X and Y axes may be mixed in one container, so the children are sorted by name here;
            // ReadList handles one element name and one target list per call.
            Elements(c, [&](std::string_view axis, StbXmlNode e) {
                if (axis == "StbX_Axis")
                    ReadAxis(e, m.StbXAxisList);
                else if (axis == "StbY_Axis")
                    ReadAxis(e, m.StbYAxisList);
            });
        } else if (name == "StbStories") {
            ReadList<kStoryFields>(c, "StbStory", m.StbStoryList, ReadStory);
        } else if (name == "StbMembers") {
            Stb_ReadMembers(m, c);
        } else if (name == "StbSections") {
            STBridgeSekectionsGet(m, ctx, c);
        }
    });
}

// Serves both StbColumn and StbPost, whose records have the same type and differ only in the list
// they go to. A field added here is read for both.
constexpr auto kColumnFields = std::to_array<Field<StbColumnRec>>(
    {{"id", &StbColumnRec::id},
     {"name", &StbColumnRec::name},
     {"idNode_bottom", &StbColumnRec::idNode_bottom},
     {"idNode_top", &StbColumnRec::idNode_top},
     {"rotate", &StbColumnRec::rotate},
     {"id_section", &StbColumnRec::id_section},
     {"kind_structure", &StbColumnRec::kind_structure, kStructureWords},
     {"offset_X", &StbColumnRec::offset_X},
     {"offset_Y", &StbColumnRec::offset_Y},
     {"offset_bottom_X", &StbColumnRec::offset_bottom_X},
     {"offset_bottom_Y", &StbColumnRec::offset_bottom_Y},
     {"offset_bottom_Z", &StbColumnRec::offset_bottom_Z},
     {"offset_top_X", &StbColumnRec::offset_top_X},
     {"offset_top_Y", &StbColumnRec::offset_top_Y},
     {"offset_top_Z", &StbColumnRec::offset_top_Z},
     {"thickness_ex_start_X", &StbColumnRec::thickness_ex_start_X},
     {"thickness_ex_end_X", &StbColumnRec::thickness_ex_end_X},
     {"thickness_ex_start_Y", &StbColumnRec::thickness_ex_start_Y},
     {"thickness_ex_end_Y", &StbColumnRec::thickness_ex_end_Y}});

// The 5 shared fields, 6 end offsets and 14 fields of its own make 25. Lookup is by name, so the
// order of the parts would matter only for a name listed twice, where FieldMap keeps the first.
// Girders and beams both use this list.
constexpr auto kBeamFields =
    Cat(Cat(kSpanning<StbBeamRec>, kEndOffsets<StbBeamRec>),
        std::to_array<Field<StbBeamRec>>(
            {{"rotate", &StbBeamRec::rotate},
             {"kind_structure", &StbBeamRec::kind_structure, kStructureWords},
             {"isFoundation", FieldType::Flag, &StbBeamRec::isFoundation},
             {"offset", &StbBeamRec::offset},
             {"level", &StbBeamRec::level},
             {"thickness_ex_top", &StbBeamRec::thickness_ex_top},
             {"thickness_ex_bottom", &StbBeamRec::thickness_ex_bottom},
             {"thickness_ex_right", &StbBeamRec::thickness_ex_right},
             {"thickness_ex_left", &StbBeamRec::thickness_ex_left},
             {"haunch_start", &StbBeamRec::haunch_start},
             {"haunch_end", &StbBeamRec::haunch_end},
             {"kind_haunch_start", &StbBeamRec::kind_haunch_start, kHaunchWords},
             {"kind_haunch_end", &StbBeamRec::kind_haunch_end, kHaunchWords},
             {"type_haunch_V", &StbBeamRec::type_haunch_V, kHaunchSides}}));

// first(3) offers only RC, S and SRC: a brace marked CFT matches no word and keeps the
// kind_structure its record was created with. Piles take the same three words.
constexpr auto kBraceFields = Cat(
    Cat(kSpanning<StbBraceRec>, kEndOffsets<StbBraceRec>),
    std::to_array<Field<StbBraceRec>>(
        {{"rotate", &StbBraceRec::rotate},
         {"kind_structure", &StbBraceRec::kind_structure, std::span(kStructureWords).first(3)}}));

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
    // The node list has to come first: it sizes Offsets to one default entry per node, and the
    // offset list only fills entries that exist. With 4 nodes and 5 offset elements, k runs from 0
    // to 4, and the fifth fails 4 < 4 and is passed over. A second node list replaces the ids and
    // sets the offsets back to their defaults.
    Elements(e, [&](std::string_view name, StbXmlNode c) {
        if (name == "StbNodeid_List") {
            ReadNodeIds(c, r.NodeIds);
            r.Offsets.assign(r.NodeIds.size(), PointXY{});
        } else if (name == offsetList) {
            // Starts again for each offset list, so a second list writes over the same positions
            // instead of continuing after the first.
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
                // Counted for each offset element, with or without attributes, to keep step with
                // the nodes: if the second of three elements is blank, Offsets[1] stays at its
                // default and the third still goes to Offsets[2].
                ++k;
            });
        } else if (name == "StbOpen") {
            ReadOpen(c, r.Openings.emplace_back());
        }
    });
}

constexpr std::string_view kSlabKinds[] = {"NORMAL", "CANTI"};
constexpr auto kSlabFields = std::to_array<Field<StbSlabRec>>(
    {{"id", &StbSlabRec::id},
     {"name", &StbSlabRec::name},
     {"id_section", &StbSlabRec::id_section},
     {"kind_slab", &StbSlabRec::kind_slab, kSlabKinds},
     {"level", &StbSlabRec::level},
     {"thickness_ex_upper", &StbSlabRec::thickness_ex_upper},
     {"thickness_ex_bottom", &StbSlabRec::thickness_ex_bottom},
     {"isFoundation", FieldType::Flag, &StbSlabRec::isFoundation}});

// The slab is passed on as the StbOutline that ReadOutline fills, which is how slabs and walls
// share one routine although their offset elements have different names.
void ReadSlab(StbXmlNode e, StbSlabRec& r, const FieldMap<StbSlabRec>& map) {
    ReadFields(e, r, map);
    ReadOutline(e, r, "StbSlabOffset_List", "StbSlabOffset");
}

constexpr auto kWallFields =
    std::to_array<Field<StbWallRec>>({{"id", &StbWallRec::id},
                                      {"name", &StbWallRec::name},
                                      {"id_section", &StbWallRec::id_section},
                                      {"thickness_ex_right", &StbWallRec::thickness_ex_right},
                                      {"thickness_ex_left", &StbWallRec::thickness_ex_left}});

void ReadWall(StbXmlNode e, StbWallRec& r, const FieldMap<StbWallRec>& map) {
    ReadFields(e, r, map);
    ReadOutline(e, r, "StbWallOffset_List", "StbWallOffset");
}

constexpr auto kFootingFields = std::to_array<Field<StbFootingRec>>(
    {{"id", &StbFootingRec::id},
     {"name", &StbFootingRec::name},
     {"idNode", &StbFootingRec::idNode},
     {"rotate", &StbFootingRec::rotate},
     {"id_section", &StbFootingRec::id_section},
     {"offset_X", &StbFootingRec::offset_X},
     {"offset_Y", &StbFootingRec::offset_Y},
     {"level_bottom", &StbFootingRec::level_bottom},
     {"thickness_ex_start_X", &StbFootingRec::thickness_ex_start_X},
     {"thickness_ex_end_X", &StbFootingRec::thickness_ex_end_X},
     {"thickness_ex_start_Y", &StbFootingRec::thickness_ex_start_Y},
     {"thickness_ex_end_Y", &StbFootingRec::thickness_ex_end_Y},
     {"thickness_ex_top", &StbFootingRec::thickness_ex_top},
     {"thickness_ex_bottom", &StbFootingRec::thickness_ex_bottom}});

constexpr auto kStripFootingFields = Cat(
    kSpanning<StbStripFootingRec>, std::to_array<Field<StbStripFootingRec>>(
                                       {{"level", &StbStripFootingRec::level},
                                        {"offset", &StbStripFootingRec::offset},
                                        {"length_ex_start", &StbStripFootingRec::length_ex_start},
                                        {"length_ex_end", &StbStripFootingRec::length_ex_end}}));

constexpr auto kPileFields = std::to_array<Field<StbPileRec>>(
    {{"id", &StbPileRec::id},
     {"name", &StbPileRec::name},
     {"idNode", &StbPileRec::idNode},
     {"id_section", &StbPileRec::id_section},
     {"kind_structure", &StbPileRec::kind_structure, std::span(kStructureWords).first(3)},
     {"offset_X", &StbPileRec::offset_X},
     {"offset_Y", &StbPileRec::offset_Y},
     {"level_top", &StbPileRec::level_top},
     {"length_all", &StbPileRec::length_all},
     {"length_head", &StbPileRec::length_head},
     {"length_foot", &StbPileRec::length_foot}});

constexpr std::string_view kParapetLayouts[] = {"ON_GIRDER", "ON_BEAM", "ONSLAB"};
constexpr auto kParapetFields = Cat(
    kSpanning<StbParapetRec>, std::to_array<Field<StbParapetRec>>(
                                  {{"kind_layout", &StbParapetRec::kind_layout, kParapetLayouts},
                                   {"direction", &StbParapetRec::direction},
                                   {"offset", &StbParapetRec::offset}}));

}  // namespace

// Picks the field list, the target list and the read step for each member container. Kinds made of
// attributes only use ReadPlain; slabs and walls have nested lists and bring their own step.
// Unlisted containers are skipped without a message. A new member kind needs a field list and one
// branch here.
void Stb_ReadMembers(StbModel& m, StbXmlNode members) {
    Elements(members, [&](std::string_view n, StbXmlNode c) {
        if (n == "StbColumns")
            ReadList<kColumnFields>(c, "StbColumn", m.StbColumnList, ReadPlain<kColumnFields>);
        else if (n == "StbPosts")
            ReadList<kColumnFields>(c, "StbPost", m.StbPostList, ReadPlain<kColumnFields>);
        else if (n == "StbGirders")
            ReadList<kBeamFields>(c, "StbGirder", m.StbGirderList, ReadPlain<kBeamFields>);
        else if (n == "StbBeams")
            ReadList<kBeamFields>(c, "StbBeam", m.StbBeamList, ReadPlain<kBeamFields>);
        else if (n == "StbBraces")
            ReadList<kBraceFields>(c, "StbBrace", m.StbBraceList, ReadPlain<kBraceFields>);
        else if (n == "StbSlabs")
            ReadList<kSlabFields>(c, "StbSlab", m.StbSlabList, ReadSlab);
        else if (n == "StbWalls")
            ReadList<kWallFields>(c, "StbWall", m.StbWallList, ReadWall);
        else if (n == "StbFootings")
            ReadList<kFootingFields>(c, "StbFooting", m.StbFootingList, ReadPlain<kFootingFields>);
        else if (n == "StbStrip_Footings")
            ReadList<kStripFootingFields>(c, "StbStrip_Footing", m.StbStripFootingList,
                                          ReadPlain<kStripFootingFields>);
        else if (n == "StbPiles")
            ReadList<kPileFields>(c, "StbPile", m.StbPileList, ReadPlain<kPileFields>);
        else if (n == "StbParapets")
            ReadList<kParapetFields>(c, "StbParapet", m.StbParapetList, ReadPlain<kParapetFields>);
    });
}

namespace {

// The checks come before the first write to the model, so a refusal leaves it as the caller passed
// it, which is empty for both entry points.
int16_t ReadDocument(StbModel& m, const StbReadContext& ctx, const StbXmlDoc& doc) {
    // Gives the refusing paths one message style and one return value. Without a ui the reason is
    // dropped, and only the 0 tells the caller.
    auto refuse = [&](const std::string& text) -> int16_t {
        if (ctx.ui) ctx.ui->message(text, ctx.appTitle, platform::MsgButtons::Ok);
        return 0;
    };
    // Comes before the root check, so that a document that failed to parse is reported with the
    // parser's own reason and not as one that is not ST-Bridge data.
    if (!doc.parseErrorReason().empty()) return refuse(doc.parseErrorReason());
    // A root named ST_BRIDGE already makes the count at least one: no walk of the whole tree.
    const StbXmlNode root = doc.documentElement();
    if (root.nodeName() != "ST_BRIDGE" && doc.countElementsByTagName("ST_BRIDGE") == 0)
        return refuse(kMsgNotStBridge);
    // Reads the StbModel elements directly under the root; several of them add to the same lists.
    // A root without one still counts as read: the result is -1 with an empty model.
    if (root.hasChildNodes())
        Children(root, "StbModel", [&](StbXmlNode model) { ReadModel(m, ctx, model); });
    return -1;
}

}  // namespace

// The model is emptied before loading, so nothing from an earlier read survives a refusal. doc has
// to outlive the call to ReadDocument because the nodes and text views used during the read point
// into it.
int16_t Stb_ReadXml(StbModel& m, const StbReadContext& ctx, const std::string& StbFileName) {
    m = StbModel{};
    StbXmlDoc doc;
    doc.load(StbFileName);
    return ReadDocument(m, ctx, doc);
}

// Differs from Stb_ReadXml only in where the document comes from. Checks, messages and return
// values are those of ReadDocument, so a change to them belongs there.
int16_t Stb_ReadXmlBytes(StbModel& m, const StbReadContext& ctx, std::string_view bytes) {
    m = StbModel{};
    StbXmlDoc doc;
    doc.loadBytes(bytes);
    return ReadDocument(m, ctx, doc);
}

}  // namespace plenova::import::stbridge
