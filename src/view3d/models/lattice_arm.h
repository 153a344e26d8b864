#pragma once
// The lattice arm of a catalogue machine (booms, arms, leaders, masts): a rectangular lattice of
// round pipes from a joint towards a direction point, made of up to three sections — a root
// tapering from a line at the joint to the full section, a middle of full section, and a tip
// tapering back to a line. Chords, end lines and section frames have radius 30, lacing 20; the
// lacing pitch is half the arm depth.

#include <array>
#include <cstdint>

#include "document/catalogue.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::view3d::models {

// The two directions a machine's parts turn with, in degrees: [0] the lower body (RotNo 1), [1]
// the upper body (RotNo 2). A part with any other RotNo does not turn.
struct PartAngles {
    std::array<float, 2> Deg{};
    float of(int16_t rotNo) const { return rotNo == 1 || rotNo == 2 ? Deg[rotNo - 1] : 0.0f; }
};

// The alpha a catalogue part's material takes: its stored value within 0..1 (a value that is not
// a number draws the part opaque).
float PartAlpha(float stored);

// Lacing steps of a section of length S with half-depth h as pitch: Int((S − 0.9) / h), none
// when the arm has no depth.
int32_t MacArm_LacingSteps(float sectionLength, float halfDepth);

// Draws one arm in the current frame (the machine's origin), turned by its RotNo's angle, in
// material `colour` with the arm's alpha. Y of the arm's points is taken negated.
void GL_MacArm(MeshSink& sink, const document::BuhinArmData& arm, const PartAngles& angles,
               int32_t colour);

}  // namespace plenova::view3d::models
