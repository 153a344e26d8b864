/*
 * Builds the XML text of a model in memory by appending to one string. Nodes, axes and stories are
 * written in full whatever number of members is asked for. The members refer to nodes and sections
 * by id, so the node numbering, the member loops and the section table at the end have to agree.
 */
#pragma once
// A generated ST-Bridge building: a 10 × 10 grid of 6 m bays over fifteen levels of 3.5 m, with
// RC columns, RC girders along Y, steel beams along X and RC slabs, level by level, until
// `wanted` members are written. bench/stb_building.py writes the same bytes into a file for the
// timed runs of the program (scripts/time-3d-switch).

#include <string>

namespace bench {

// Returns the document with exactly `wanted` members as long as the grid can hold them. A level
// takes 100 columns, 90 girders, 90 beams and 81 slabs, 361 in all, so the fourteen levels above
// the lowest end at 5,054; zero or less gives no members.
inline std::string GeneratedStbBuilding(int wanted) {
    constexpr int kN = 10, kStories = 15;
    // Ids start at 1 and run through j, then i, then s: id(0, 0, 0) is 1, id(1, 0, 0) is 101 and
    // id(14, 9, 9) is 1500.
    auto id = [](int s, int i, int j) { return 1 + s * kN * kN + i * kN + j; };
    std::string x =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ST_BRIDGE version=\"1.4.00\">"
        "<StbModel>\n<StbNodes>\n";
    for (int s = 0; s < kStories; ++s)
        for (int i = 0; i < kN; ++i)
            for (int j = 0; j < kN; ++j)
                x += "<StbNode id=\"" + std::to_string(id(s, i, j)) + "\" x=\"" +
                     std::to_string(i * 6000) + "\" y=\"" + std::to_string(j * 6000) + "\" z=\"" +
                     std::to_string(s * 3500) + "\" kind=\"ON_GIRDER\"/>\n";
    x += "</StbNodes>\n<StbAxes>\n";
    for (int i = 0; i < kN; ++i) {
        x += "<StbX_Axis id=\"" + std::to_string(i) + "\" name=\"X" + std::to_string(i) +
             "\" distance=\"" + std::to_string(i * 6000) + "\"/>\n";
        x += "<StbY_Axis id=\"" + std::to_string(i) + "\" name=\"Y" + std::to_string(i) +
             "\" distance=\"" + std::to_string(i * 6000) + "\"/>\n";
    }
    x += "</StbAxes>\n<StbStories>\n";
    for (int s = 0; s < kStories; ++s)
        x += "<StbStory id=\"" + std::to_string(s) + "\" name=\"" + std::to_string(s + 1) +
             "F\" height=\"" + std::to_string(s * 3500) + "\" kind=\"GENERAL\"/>\n";
    x += "</StbStories>\n<StbMembers>\n";
    int count = 0, mid = 1000;
    // Members are made level by level but written grouped by kind, hence a string for each. One
    // counter numbers them: on a full first level the columns get 1001 to 1100, girders and beams
    // take turns up to 1280, and slabs end at 1361.
    std::string cols, girders, beams, slabs;
    for (int s = 1; s < kStories; ++s) {
        for (int i = 0; i < kN; ++i)
            for (int j = 0; j < kN && count < wanted; ++j, ++count)
                cols += "<StbColumn id=\"" + std::to_string(++mid) +
                        "\" name=\"C1\" idNode_bottom=\"" + std::to_string(id(s - 1, i, j)) +
                        "\" idNode_top=\"" + std::to_string(id(s, i, j)) +
                        "\" rotate=\"0\" id_section=\"1\" kind_structure=\"RC\" offset_X=\"0\" "
                        "offset_Y=\"0\"/>\n";
        // A girder and a beam are written as a pair, so the loop needs room for two. A single
        // member left over goes to the slabs: with wanted = 103, 100 columns and one pair make
        // 102, and one slab completes the number.
        for (int i = 0; i < kN; ++i)
            for (int j = 0; j + 1 < kN && count + 1 < wanted; ++j, count += 2) {
                girders +=
                    "<StbGirder id=\"" + std::to_string(++mid) + "\" name=\"G1\" idNode_start=\"" +
                    std::to_string(id(s, i, j)) + "\" idNode_end=\"" +
                    std::to_string(id(s, i, j + 1)) +
                    "\" rotate=\"0\" id_section=\"2\" kind_structure=\"RC\" isFoundation=\"False\" "
                    "offset=\"0\" level=\"0\"/>\n";
                // The indices change places here, which turns the beam along X: for i = j = 0 on
                // level 1 the girder joins nodes 101 and 102, the beam 101 and 111.
                beams +=
                    "<StbBeam id=\"" + std::to_string(++mid) + "\" name=\"B1\" idNode_start=\"" +
                    std::to_string(id(s, j, i)) + "\" idNode_end=\"" +
                    std::to_string(id(s, j + 1, i)) +
                    "\" rotate=\"0\" id_section=\"3\" kind_structure=\"S\" isFoundation=\"False\" "
                    "offset=\"50\" level=\"0\"/>\n";
            }
        // The corners are listed around the bay, 101, 111, 112, 102 for the first one, so that the
        // outline does not cross itself.
        for (int i = 0; i + 1 < kN; ++i)
            for (int j = 0; j + 1 < kN && count < wanted; ++j, ++count)
                slabs += "<StbSlab id=\"" + std::to_string(++mid) +
                         "\" name=\"S1\" id_section=\"4\" "
                         "kind_structure=\"RC\" level=\"0\"><StbNodeid_List><StbNodeid id=\"" +
                         std::to_string(id(s, i, j)) + "\"/><StbNodeid id=\"" +
                         std::to_string(id(s, i + 1, j)) + "\"/><StbNodeid id=\"" +
                         std::to_string(id(s, i + 1, j + 1)) + "\"/><StbNodeid id=\"" +
                         std::to_string(id(s, i, j + 1)) + "\"/></StbNodeid_List></StbSlab>\n";
    }
    // The members' id_section values 1 to 4 point to these sections. The steel beam's shape has to
    // equal the StbSecRoll-H name, where its measures stand.
    x += "<StbColumns>\n" + cols + "</StbColumns>\n<StbGirders>\n" + girders +
         "</StbGirders>\n<StbBeams>\n" + beams + "</StbBeams>\n<StbSlabs>\n" + slabs +
         "</StbSlabs>\n</StbMembers>\n<StbSections>\n"
         "<StbSecColumn_RC id=\"1\" name=\"C1\" floor=\"2F\"><StbSecFigure><StbSecRect DX=\"800\" "
         "DY=\"800\"/>"
         "</StbSecFigure></StbSecColumn_RC>\n"
         "<StbSecBeam_RC id=\"2\" name=\"G1\" floor=\"2F\"><StbSecFigure><StbSecStraight "
         "width=\"400\" "
         "depth=\"800\"/></StbSecFigure></StbSecBeam_RC>\n"
         "<StbSecBeam_S id=\"3\" name=\"B1\"><StbSecSteelBeam pos=\"ALL\" "
         "shape=\"H-400x200x8x13\"/></StbSecBeam_S>\n"
         "<StbSecSlab_RC id=\"4\" name=\"S1\"><StbSecFigure><StbSecStraight "
         "depth=\"150\"/></StbSecFigure></StbSecSlab_RC>\n"
         "<StbSecSteel><StbSecRoll-H name=\"H-400x200x8x13\" A=\"400\" B=\"200\" t1=\"8\" "
         "t2=\"13\" r=\"16\"/></StbSecSteel>\n"
         "</StbSections>\n</StbModel></ST_BRIDGE>\n";
    return x;
}

}  // namespace bench
