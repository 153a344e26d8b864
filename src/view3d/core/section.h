#pragma once
// Section planes of the 3D view: up to four vertical planes given by a line in plan (the tools
// use planes 1 and 2), a lower and an upper level plane, and per display-list kind whether the
// section cuts it. The GL engine loads the equations as user clip planes around its list calls.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "view3d/core/camera.h"

namespace plenova::view3d::core {

struct GLClipPlaneRec {
    int16_t PlaneFlg = 0;    // -1 enabled
    int16_t PlaneSide = -1;  // on which side of the line point 2 lies
    std::array<float, 4> PlaneX{};
    std::array<float, 4> PlaneY{};
    std::array<double, 4> PlaneEq{};  // a·x + b·y + c·z + d ≥ 0 is kept
};

struct GLClipSetRec {
    int16_t ClipMode = 0;                       // 0 off, 2 on
    std::array<GLClipPlaneRec, 5> ClipPlane{};  // 1..4 used
    std::array<int16_t, 2> ClipLevelFlg{};      // lower, upper
    std::array<float, 2> ClipLevelH{};
    std::array<int16_t, 8> ClipListFlg{};  // 1..7 per list kind
};

// List kinds of the scene's display lists.
enum ListKind : int {
    ListObjects = 1,
    ListEdges = 2,
    ListGround = 3,
    ListFrame = 5,
    ListTexts = 6,
    ListBillboards = 7
};

struct SectionState {
    GLClipSetRec GL_ClipSet;
    std::string GL_ClipDragMode;  // "FR", "UD" or ""
};

float GL_PlaneSide(const GLClipSetRec& set, int n);
void GL_ClipPlaneUpdate(GLClipSetRec& set, int n);
// One section tool by name ("ClippingLineInput", "ClippingLevelInput2", "ClippingOnOff", ...).
void GL_ClipCommand(SectionState& section, const CameraState& cam, std::string_view tool);
// First 3D start of the run: every list kind is cut.
void InitClipListFlags(GLClipSetRec& set);

// A clip plane as the engine loads it (page coordinates).
struct ClipEquation {
    int glIndex = 0;  // 0..5
    std::array<double, 4> eq{};
};
// The planes in force for a list of `kind`, empty when the section does not cut it.
std::array<ClipEquation, 6> ActiveClipPlanes(const GLClipSetRec& set, int kind, int& count);

}  // namespace plenova::view3d::core
