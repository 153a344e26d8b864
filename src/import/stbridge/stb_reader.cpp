#include "import/stbridge/stb_reader.h"

#include "import/stbridge/stb_read_util.h"

namespace plenova::import::stbridge {

using namespace detail;

namespace {

const std::initializer_list<std::string_view> kStructureWords = {"RC", "S", "SRC", "CFT"};

// The ids of the last "StbNodeid_List" child of an axis or story.
void ReadNodeIdList(StbXmlNode e, std::vector<int32_t>& ids) {
    Children(e, "StbNodeid_List", [&](StbXmlNode list) {
        ids.clear();
        Children(list, "StbNodeid", [&](StbXmlNode node) {
            int32_t& id = ids.emplace_back(0);
            Attrs(node, [&](std::string_view n, std::string_view v) {
                if (NameIs(n, "id")) Set(v, id);
            });
        });
    });
}

void ReadAxis(StbXmlNode e, std::vector<StbAxisRec>& list) {
    StbAxisRec& r = list.emplace_back();
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(distance)
    });
    ReadNodeIdList(e, r.NodeIds);
}

void ReadModel(StbModel& m, const StbReadContext& ctx, StbXmlNode model) {
    for (StbXmlNode c : model.childNodes()) {
        const std::string_view name = c.nodeName();
        if (name == "StbNodes") {
            m.StbNodeList.reserve(m.StbNodeList.size() + CountChildren(c, "StbNode"));
            Children(c, "StbNode", [&](StbXmlNode e) {
                StbNodeRec& r = m.StbNodeList.emplace_back();
                Attrs(e, [&](std::string_view n, std::string_view v) {
                    STB_FIELD(id)
                    if (NameIs(n, "x"))
                        Set(v, r.X);
                    else if (NameIs(n, "y"))
                        Set(v, r.Y);
                    else if (NameIs(n, "z"))
                        Set(v, r.Z);
                });
            });
        } else if (name == "StbAxes") {
            for (StbXmlNode e : c.childNodes()) {
                if (e.nodeName() == "StbX_Axis")
                    ReadAxis(e, m.StbXAxisList);
                else if (e.nodeName() == "StbY_Axis")
                    ReadAxis(e, m.StbYAxisList);
            }
        } else if (name == "StbStories") {
            Children(c, "StbStory", [&](StbXmlNode e) {
                StbStoryRec& r = m.StbStoryList.emplace_back();
                Attrs(e, [&](std::string_view n, std::string_view v) {
                    STB_FIELD(id)
                    STB_FIELD(name)
                    STB_FIELD(height)
                    if (NameIs(n, "kind"))
                        SetCode(v, r.kind, {"GENERAL", "BASEMENT", "ROOF", "PENTHOUSE"});
                });
                ReadNodeIdList(e, r.NodeIds);
            });
        } else if (name == "StbMembers") {
            Stb_ReadMembers(m, c);
        } else if (name == "StbSections") {
            STBridgeSekectionsGet(m, ctx, c);
        }
    }
}

void ReadColumn(StbXmlNode e, StbColumnRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(idNode_bottom)
        STB_FIELD(idNode_top)
        STB_FIELD(rotate)
        STB_FIELD(id_section)
        if (NameIs(n, "kind_structure")) {
            SetCode(v, r.kind_structure, kStructureWords);
            return;
        }
        STB_FIELD(offset_X)
        STB_FIELD(offset_Y)
        STB_FIELD(offset_bottom_X)
        STB_FIELD(offset_bottom_Y)
        STB_FIELD(offset_bottom_Z)
        STB_FIELD(offset_top_X)
        STB_FIELD(offset_top_Y)
        STB_FIELD(offset_top_Z)
        STB_FIELD(thickness_ex_start_X)
        STB_FIELD(thickness_ex_end_X)
        STB_FIELD(thickness_ex_start_Y)
        STB_FIELD(thickness_ex_end_Y)
    });
}

void ReadBeam(StbXmlNode e, StbBeamRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(idNode_start)
        STB_FIELD(idNode_end)
        STB_FIELD(rotate)
        STB_FIELD(id_section)
        if (NameIs(n, "kind_structure")) {
            SetCode(v, r.kind_structure, kStructureWords);
            return;
        }
        if (NameIs(n, "isFoundation")) {
            SetFlag(v, r.isFoundation);
            return;
        }
        STB_FIELD(offset)
        STB_FIELD(level)
        STB_FIELD(offset_start_X)
        STB_FIELD(offset_start_Y)
        STB_FIELD(offset_start_Z)
        STB_FIELD(offset_end_X)
        STB_FIELD(offset_end_Y)
        STB_FIELD(offset_end_Z)
        STB_FIELD(thickness_ex_top)
        STB_FIELD(thickness_ex_bottom)
        STB_FIELD(thickness_ex_right)
        STB_FIELD(thickness_ex_left)
        STB_FIELD(haunch_start)
        STB_FIELD(haunch_end)
        if (NameIs(n, "kind_haunch_start"))
            SetCode(v, r.kind_haunch_start, {"SLOPE", "DROP"});
        else if (NameIs(n, "kind_haunch_end"))
            SetCode(v, r.kind_haunch_end, {"SLOPE", "DROP"});
    });
}

void ReadBrace(StbXmlNode e, StbBraceRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(idNode_start)
        STB_FIELD(idNode_end)
        STB_FIELD(rotate)
        STB_FIELD(id_section)
        if (NameIs(n, "kind_structure")) {
            SetCode(v, r.kind_structure, {"RC", "S", "SRC"});
            return;
        }
        STB_FIELD(offset_start_X)
        STB_FIELD(offset_start_Y)
        STB_FIELD(offset_start_Z)
        STB_FIELD(offset_end_X)
        STB_FIELD(offset_end_Y)
        STB_FIELD(offset_end_Z)
    });
}

void ReadOpen(StbXmlNode e, StbOpenRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id_section)
        STB_FIELD(position_X)
        STB_FIELD(position_Y)
        STB_FIELD(length_X)
        STB_FIELD(length_Y)
        STB_FIELD(rotate)
    });
}

// The node list, offsets and openings of a slab or a wall. Offsets are tied to nodes by
// position; offsets beyond the node count (or before the node list) have no entry.
template <class R>
void ReadOutline(StbXmlNode e, R& r, std::string_view offsetList, std::string_view offsetName) {
    for (StbXmlNode c : e.childNodes()) {
        const std::string_view name = c.nodeName();
        if (name == "StbNodeid_List") {
            r.NodeIds.clear();
            r.Offsets.clear();
            const std::size_t n = CountChildren(c, "StbNodeid");
            r.NodeIds.reserve(n);
            r.Offsets.reserve(n);
            Children(c, "StbNodeid", [&](StbXmlNode node) {
                int32_t& id = r.NodeIds.emplace_back(0);
                r.Offsets.emplace_back();
                Attrs(node, [&](std::string_view n, std::string_view v) {
                    if (NameIs(n, "id")) Set(v, id);
                });
            });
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
    }
}

void ReadSlab(StbXmlNode e, StbSlabRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(id_section)
        if (NameIs(n, "kind_slab")) {
            SetCode(v, r.kind_slab, {"NORMAL", "CANTI"});
            return;
        }
        STB_FIELD(level)
        STB_FIELD(thickness_ex_upper)
        STB_FIELD(thickness_ex_bottom)
        if (NameIs(n, "isFoundation")) SetFlag(v, r.isFoundation);
    });
    ReadOutline(e, r, "StbSlabOffset_List", "StbSlabOffset");
}

void ReadWall(StbXmlNode e, StbWallRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(id_section)
        STB_FIELD(thickness_ex_right)
        STB_FIELD(thickness_ex_left)
    });
    ReadOutline(e, r, "StbWallOffset_List", "StbWallOffset");
}

void ReadFooting(StbXmlNode e, StbFootingRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(idNode)
        STB_FIELD(rotate)
        STB_FIELD(id_section)
        STB_FIELD(offset_X)
        STB_FIELD(offset_Y)
        STB_FIELD(level_bottom)
        STB_FIELD(thickness_ex_start_X)
        STB_FIELD(thickness_ex_end_X)
        STB_FIELD(thickness_ex_start_Y)
        STB_FIELD(thickness_ex_end_Y)
        STB_FIELD(thickness_ex_top)
        STB_FIELD(thickness_ex_bottom)
    });
}

void ReadStripFooting(StbXmlNode e, StbStripFootingRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(idNode_start)
        STB_FIELD(idNode_end)
        STB_FIELD(id_section)
        STB_FIELD(level)
        STB_FIELD(offset)
        STB_FIELD(length_ex_start)
        STB_FIELD(length_ex_end)
    });
}

void ReadPile(StbXmlNode e, StbPileRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(idNode)
        STB_FIELD(id_section)
        if (NameIs(n, "kind_structure")) {
            SetCode(v, r.kind_structure, {"RC", "S", "SRC"});
            return;
        }
        STB_FIELD(offset_X)
        STB_FIELD(offset_Y)
        STB_FIELD(level_top)
        STB_FIELD(length_all)
        STB_FIELD(length_head)
        STB_FIELD(length_foot)
    });
}

void ReadParapet(StbXmlNode e, StbParapetRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(idNode_start)
        STB_FIELD(idNode_end)
        STB_FIELD(id_section)
        if (NameIs(n, "kind_layout")) {
            SetCode(v, r.kind_layout, {"ON_GIRDER", "ON_BEAM", "ONSLAB"});
            return;
        }
        STB_FIELD(direction)
        STB_FIELD(offset)
    });
}

template <class R, class F>
void ReadList(StbXmlNode container, std::string_view element, std::vector<R>& list, F read) {
    list.reserve(list.size() + CountChildren(container, element));
    Children(container, element, [&](StbXmlNode e) { read(e, list.emplace_back()); });
}

}  // namespace

void Stb_ReadMembers(StbModel& m, StbXmlNode members) {
    for (StbXmlNode c : members.childNodes()) {
        const std::string_view n = c.nodeName();
        if (NameIs(n, "StbColumns"))
            ReadList(c, "StbColumn", m.StbColumnList, ReadColumn);
        else if (NameIs(n, "StbPosts"))
            ReadList(c, "StbPost", m.StbPostList, ReadColumn);
        else if (NameIs(n, "StbGirders"))
            ReadList(c, "StbGirder", m.StbGirderList, ReadBeam);
        else if (NameIs(n, "StbBeams"))
            ReadList(c, "StbBeam", m.StbBeamList, ReadBeam);
        else if (NameIs(n, "StbBraces"))
            ReadList(c, "StbBrace", m.StbBraceList, ReadBrace);
        else if (NameIs(n, "StbSlabs"))
            ReadList(c, "StbSlab", m.StbSlabList, ReadSlab);
        else if (NameIs(n, "StbWalls"))
            ReadList(c, "StbWall", m.StbWallList, ReadWall);
        else if (NameIs(n, "StbFootings"))
            ReadList(c, "StbFooting", m.StbFootingList, ReadFooting);
        else if (NameIs(n, "StbStrip_Footings"))
            ReadList(c, "StbStrip_Footing", m.StbStripFootingList, ReadStripFooting);
        else if (NameIs(n, "StbPiles"))
            ReadList(c, "StbPile", m.StbPileList, ReadPile);
        else if (NameIs(n, "StbParapets"))
            ReadList(c, "StbParapet", m.StbParapetList, ReadParapet);
    }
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
