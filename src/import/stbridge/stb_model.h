#pragma once
// The parsed contents of an ST-Bridge file: nodes, axes, stories, members and sections, each
// list in document order (record k of a list is element k - 1 of its vector). Values are kept as
// the file writes them: lengths in millimetres, angles as written, ids unresolved. A field whose
// attribute is missing, empty or not convertible keeps its initial 0 or empty text.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/small_vector.h"

namespace plenova::import::stbridge {

// Flags are -1 (true) or 0 (false).
using StbFlag = int16_t;

// A plain pair, so that outlines can keep a few in the record: PointXY{} is (0, 0).
struct PointXY {
    float X, Y;
    bool operator==(const PointXY&) const = default;
};

struct StbNodeRec {
    int32_t id = 0;
    float X = 0, Y = 0, Z = 0;
};

struct StbAxisRec {
    int32_t id = 0;
    std::string name;
    float distance = 0;
    std::vector<int32_t> NodeIds;
};

// Story kinds: 0 GENERAL, 1 BASEMENT, 2 ROOF, 3 PENTHOUSE.
struct StbStoryRec {
    int32_t id = 0;
    std::string name;
    float height = 0;
    uint8_t kind = 0;
    std::vector<int32_t> NodeIds;
};

// Structure codes of members: 0 RC, 1 S, 2 SRC, 3 CFT.
struct StbColumnRec {
    int32_t id = 0;
    std::string name;
    int32_t idNode_bottom = 0, idNode_top = 0;
    float rotate = 0;
    int32_t id_section = 0;
    uint8_t kind_structure = 0;
    float offset_X = 0, offset_Y = 0;
    float offset_bottom_X = 0, offset_bottom_Y = 0, offset_bottom_Z = 0;
    float offset_top_X = 0, offset_top_Y = 0, offset_top_Z = 0;
    float thickness_ex_start_X = 0, thickness_ex_end_X = 0;
    float thickness_ex_start_Y = 0, thickness_ex_end_Y = 0;
};

struct StbBeamRec {
    int32_t id = 0;
    std::string name;
    int32_t idNode_start = 0, idNode_end = 0;
    float rotate = 0;
    int32_t id_section = 0;
    uint8_t kind_structure = 0;
    StbFlag isFoundation = 0;
    float offset = 0;
    float level = 0;
    float offset_start_X = 0, offset_start_Y = 0, offset_start_Z = 0;
    float offset_end_X = 0, offset_end_Y = 0, offset_end_Z = 0;
    float thickness_ex_top = 0, thickness_ex_bottom = 0, thickness_ex_right = 0,
          thickness_ex_left = 0;
    float haunch_start = 0, haunch_end = 0;
    uint8_t kind_haunch_start = 0, kind_haunch_end = 0;  // 0 SLOPE, 1 DROP
    uint8_t type_haunch_V = 0;                           // 0 BOTH, 1 TOP, 2 BOTTOM
};

struct StbBraceRec {
    int32_t id = 0;
    std::string name;
    int32_t idNode_start = 0, idNode_end = 0;
    float rotate = 0;
    int32_t id_section = 0;
    uint8_t kind_structure = 0;
    float offset_start_X = 0, offset_start_Y = 0, offset_start_Z = 0;
    float offset_end_X = 0, offset_end_Y = 0, offset_end_Z = 0;
};

// An opening of a slab or a wall.
struct StbOpenRec {
    int32_t id_section = 0;
    float position_X = 0, position_Y = 0, length_X = 0, length_Y = 0, rotate = 0;
};

// The outline of a slab or a wall: its nodes, the offset of each node (as many as nodes) and
// its openings.
struct StbOutline {
    static constexpr std::size_t kInlineNodes = 6;
    std::vector<StbOpenRec> Openings;
    // Most outlines have four to six nodes: those are kept in the record itself.
    platform::SmallVector<int32_t, kInlineNodes * sizeof(int32_t)> NodeIds;
    platform::SmallVector<PointXY, kInlineNodes * sizeof(PointXY)> Offsets;
};

struct StbSlabRec : StbOutline {
    int32_t id = 0;
    std::string name;
    int32_t id_section = 0;
    uint8_t kind_structure = 0;  // always RC
    uint8_t kind_slab = 0;       // 0 NORMAL, 1 CANTI
    float level = 0;
    float thickness_ex_upper = 0, thickness_ex_bottom = 0;
    StbFlag isFoundation = 0;
};

struct StbWallRec : StbOutline {
    int32_t id = 0;
    std::string name;
    int32_t id_section = 0;
    uint8_t kind_structure = 0;  // always RC
    float thickness_ex_right = 0, thickness_ex_left = 0;
};

struct StbFootingRec {
    int32_t id = 0;
    std::string name;
    int32_t idNode = 0;
    float rotate = 0;
    int32_t id_section = 0;
    float offset_X = 0, offset_Y = 0;
    float level_bottom = 0;
    float thickness_ex_start_X = 0, thickness_ex_end_X = 0, thickness_ex_start_Y = 0,
          thickness_ex_end_Y = 0, thickness_ex_top = 0, thickness_ex_bottom = 0;
};

struct StbStripFootingRec {
    int32_t id = 0;
    std::string name;
    int32_t idNode_start = 0, idNode_end = 0;
    int32_t id_section = 0;
    uint8_t kind_structure = 0;
    float level = 0;
    float offset = 0;
    float length_ex_start = 0, length_ex_end = 0;
};

struct StbPileRec {
    int32_t id = 0;
    std::string name;
    int32_t idNode = 0;
    int32_t id_section = 0;
    uint8_t kind_structure = 0;
    float offset_X = 0, offset_Y = 0;
    float level_top = 0, length_all = 0, length_head = 0, length_foot = 0;
};

struct StbParapetRec {
    int32_t id = 0;
    std::string name;
    int32_t idNode_start = 0, idNode_end = 0;
    int32_t id_section = 0;
    uint8_t kind_structure = 0;
    uint8_t kind_layout = 0;  // 0 ON_GIRDER, 1 ON_BEAM, 2 ONSLAB
    std::string direction;
    float offset = 0;
};

// Bar counts of a column at [BASE, TOP].
struct StbColumnBars {
    std::array<int16_t, 2> count_main_X_1st{}, count_main_X_2nd{}, count_main_Y_1st{},
        count_main_Y_2nd{}, count_total_main{};
    std::array<float, 2> pitch_band{};
    std::array<int16_t, 2> count_band_dir_X{}, count_band_dir_Y{};
    std::array<float, 2> pitch_bar_spacing{};
    std::array<int16_t, 2> count_main{}, count_band{};
};

// Figure kinds of a concrete column: 0 none, 1 rectangle, 2 circle.
struct StbSecColumnRcRec {
    int32_t id = 0;
    std::string name, floor;
    std::string D_reinforcement_main, D_reinforcement_band, D_bar_spacing;
    std::string strength_concrete, strength_reinforcement_main, strength_reinforcement_band,
        strength_bar_spacing;
    float depth_cover_start_X = 0, depth_cover_end_X = 0, depth_cover_start_Y = 0,
          depth_cover_end_Y = 0;
    float interval_reinforcement = 0;
    uint8_t FigureKind = 0;
    float DX = 0, DY = 0, D = 0;
    StbColumnBars Bars;
};

// Steel positions of a column: 0 ALL, 1 BOTTOM, 2 CENTER, 3 TOP.
struct StbSecColumnSRec {
    int32_t id = 0;
    std::string name, floor, kind_column;
    StbFlag direction = 0;
    std::string base_type;
    std::array<std::string, 4> Shape;
};

struct StbSrcSteelRec {
    uint8_t BuildUpKind = 0;  // 1 H, 2 BOX, 3 PIPE, 4 CROSS, 5 T
    std::string direction_type, shape;
    float offset_X = 0, offset_Y = 0;
    std::string shape_X, shape_Y;
    float offset_XX = 0, offset_XY = 0, offset_YX = 0, offset_YY = 0;
    std::string shape_H, shape_T;
    float offset_HX = 0, offset_HY = 0, offset_T = 0;
};

struct StbSecColumnSrcRec : StbSecColumnRcRec {
    uint8_t SteelPos = 0;
    std::array<StbSrcSteelRec, 4> Steel;
};

struct StbSecColumnCftRec {
    int32_t id = 0;
    std::string name, floor, strength_concrete;
    StbFlag direction = 0;
    std::array<std::string, 4> Shape;
};

// Bar counts of a beam at [START, CENTER, END].
struct StbBeamBars {
    std::array<int16_t, 3> count_main_top_1st{}, count_main_top_2nd{}, count_main_top_3rd{};
    std::array<int16_t, 3> count_main_bottom_1st{}, count_main_bottom_2nd{},
        count_main_bottom_3rd{};
    std::array<int16_t, 3> count_stirrup{};
    std::array<float, 3> pitch_stirrup{};
    std::array<int16_t, 3> count_web{}, count_bar_spacing{};
    std::array<float, 3> pitch_bar_spacing{};
};

// Figure kinds of a concrete beam: 0 none, 1 straight, 2 taper, 3 haunch. Arrangement kinds:
// 0 none, 1 same section, 2 start-center-end, 3 start-end. kind_beam: 0 GIRDER, 1 BEAM.
struct StbSecBeamRcRec {
    int32_t id = 0;
    std::string name, floor;
    uint8_t kind_beam = 0;
    std::string D_reinforcement_main, D_stirrup, D_reinforcement_web, D_bar_spacing;
    std::string strength_concrete, strength_reinforcement_main, strength_stirrup,
        strength_reinforcement_web, strength_bar_spacing;
    float depth_cover_left = 0, depth_cover_right = 0, depth_cover_top = 0, depth_cover_bottom = 0;
    float interval_reinforcement = 0;
    float offset = 0, level = 0;  // SRC beams only
    float width = 0, depth = 0;
    float width_start = 0, depth_start = 0, width_center = 0, depth_center = 0, width_end = 0,
          depth_end = 0;
    uint8_t FigureKind = 0;
    uint8_t ArrangementKind = 0;
    StbBeamBars Bars;
};

// Steel positions of a beam: 0 ALL, 1 START, 2 CENTER, 3 END, 4 HAUNCH_S, 5 HAUNCH_E.
struct StbSecBeamSRec {
    int32_t id = 0;
    std::string name, floor;
    uint8_t kind_beam = 0;
    std::array<std::string, 6> Shape;
};

struct StbSecBeamSrcRec : StbSecBeamRcRec {
    std::array<std::string, 6> Shape;
};

struct StbSecBraceSRec {
    int32_t id = 0;
    std::string name, floor;
    uint8_t kind_brace = 0;  // 0 VERTICAL, 1 HORIZONTAL
    std::array<std::string, 4> Shape;
    std::array<std::string, 4> strength_main;
};

// Figure kinds: 0 none, 1 straight, 2 taper, 3 haunch.
// The bar arrangement of a slab, deck, wall, foundation or parapet section, read and kept (the
// conversion does not use it): the kind of its last arrangement element and, by position from 0,
// the values of the elements that named the position. `Count` is the width of the bar counts of
// the kinds that have them (foundations 16-bit, parapets 8-bit).
template <class Count>
struct StbSecBars {
    uint8_t ArrangementKind = 0;
    std::vector<std::string> strength, D;
    std::vector<float> pitch;
    std::vector<Count> count;
};

// The bar arrangement of a pile section, by position: only the last arrangement element's
// values are kept.
struct StbSecPileBars {
    uint8_t ArrangementKind = 0;
    std::vector<std::string> strength_main_circumference_1st, D_main_circumference_1st;
    std::vector<int16_t> count_main_circumference_1st;
    std::vector<std::string> strength_main_core, D_main_core;
    std::vector<int16_t> count_main_core;
    std::vector<std::string> strength_band, D_band;
    std::vector<float> pitch_band;
};

struct StbSecSlabRcRec {
    int32_t id = 0;
    std::string name;
    StbFlag isFoundation = 0, isCanti = 0;
    std::string strength_concrete;
    float depth_cover_top = 0, depth_cover_bottom = 0;
    uint8_t FigureKind = 0;
    float depth = 0, depth_base = 0, depth_tip = 0, depth_center = 0, depth_haunch = 0;
    StbSecBars<int16_t> Bars;
};

struct StbSecSlabDeckRec {
    int32_t id = 0;
    std::string name;
    uint8_t product_type = 0;  // 0 FLAT, 1 COMPOSITE
    std::string strength_concrete;
    float depth = 0;
    float depth_cover_top = 0, depth_cover_bottom = 0;
    StbSecBars<int16_t> Bars;
};

struct StbSecWallRcRec {
    int32_t id = 0;
    std::string name;
    float depth = 0;
    std::string strength_concrete;
    float depth_cover_outside = 0, depth_cover_inside = 0;
    StbSecBars<int16_t> Bars;
};

// Figure kinds: 1 rectangle, 2 tapered rectangle, 3 triangle, 4 continuous.
struct StbSecFoundationRcRec {
    int32_t id = 0;
    std::string name;
    std::string strength_concrete;
    float depth_cover_top = 0, depth_cover_bottom = 0, depth_cover_side = 0;
    uint8_t FigureKind = 0;
    float DX = 0, DY = 0, depth = 0, depth_base = 0, depth_tip = 0, B = 0;
    std::string depth_type;
    StbSecBars<int16_t> Bars;  // positions 0 .. 5 from the start
};

// Figure kinds: 1 straight, 2 extended foot, 3 extended top, 4 extended top and foot.
struct StbSecPileRcRec {
    int32_t id = 0;
    std::string name;
    std::string strength_concrete;
    float depth_cover = 0, depth_cover_top = 0;
    uint8_t FigureKind = 0;
    float D = 0, D_axial = 0, D_extended_foot = 0, D_extended_top = 0;
    StbSecPileBars Bars;
};

struct StbSecOpenRcRec {
    int32_t id = 0;
    std::string name;
};

struct StbSecParapetRcRec {
    int32_t id = 0;
    std::string name;
    std::string kind_form;
    StbFlag isTip_line = 0;
    float depth_T = 0, depth_H = 0, depth_T1 = 0, depth_H1 = 0, depth_H2 = 0, depth_H3 = 0;
    std::string strength_concrete;
    float depth_cover_outside = 0, depth_cover_inside = 0;
    StbSecBars<uint8_t> Bars;
};

// Catalogue kinds, by element: 0 StbSecRoll-H, 1 StbSecBuild-H, 2 StbSecRoll-BOX,
// 3 StbSecBuild-BOX, 4 StbSecPipe, 5 StbSecRoll-T, 6 StbSecRoll-C, 7 StbSecRoll-L,
// 8 StbSecRoll-LipC, 9 StbSecRoll-FB, 10 StbSecRoll-Bar (0 for any other element).
struct StbSteelShapeRec {
    uint8_t kind = 0;
    std::string name, type;
    float A = 0, B = 0, t1 = 0, t2 = 0, r = 0, t = 0, D = 0, r1 = 0, r2 = 0;
    StbFlag side = 0;
    float C = 0;
};

// Every list of one read.
struct StbModel {
    std::vector<StbNodeRec> StbNodeList;
    std::vector<StbAxisRec> StbXAxisList, StbYAxisList;
    std::vector<StbStoryRec> StbStoryList;

    std::vector<StbColumnRec> StbColumnList, StbPostList;
    std::vector<StbBeamRec> StbGirderList, StbBeamList;
    std::vector<StbBraceRec> StbBraceList;
    std::vector<StbSlabRec> StbSlabList;
    std::vector<StbWallRec> StbWallList;
    std::vector<StbFootingRec> StbFootingList;
    std::vector<StbStripFootingRec> StbStripFootingList;
    std::vector<StbPileRec> StbPileList;
    std::vector<StbParapetRec> StbParapetList;

    std::vector<StbSecColumnRcRec> StbSecColumnRcList;
    std::vector<StbSecColumnSRec> StbSecColumnSList;
    std::vector<StbSecColumnSrcRec> StbSecColumnSrcList;
    std::vector<StbSecColumnCftRec> StbSecColumnCftList;
    std::vector<StbSecBeamRcRec> StbSecBeamRcList;
    std::vector<StbSecBeamSRec> StbSecBeamSList;
    std::vector<StbSecBeamSrcRec> StbSecBeamSrcList;
    std::vector<StbSecBraceSRec> StbSecBraceSList;
    std::vector<StbSecSlabRcRec> StbSecSlabRcList;
    std::vector<StbSecSlabDeckRec> StbSecSlabDeckList;
    std::vector<StbSecWallRcRec> StbSecWallRcList;
    std::vector<StbSecFoundationRcRec> StbSecFoundationRcList;
    std::vector<StbSecPileRcRec> StbSecPileRcList;
    std::vector<StbSecOpenRcRec> StbSecOpenRcList;
    std::vector<StbSecParapetRcRec> StbSecParapetRcList;
    std::vector<StbSteelShapeRec> StbSteelShapeList;
};

}  // namespace plenova::import::stbridge
