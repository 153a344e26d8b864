#pragma once
// Line members: a line or dimension line drawn as a straight structural member between its two
// points, with a rectangular bar, H, channel or angle section, each as a solid builder (one
// block of quads: sides, start cap, end cap) and an edge builder (3n lines for a section of n
// vertices). The member's reference line P1–P2 runs along the top centre of the section; the
// section stays in vertical planes, sheared with the slope; on a sloping member the section's
// vertical sizes grow by √(L² + dz²)/L so that the depth square to the axis is the given one
// (not for the angle). Each end is cut by its code: 0 vertical, 1 horizontal through the end
// section's outermost corner (0 on a level member), 2 square to the member; other codes act as
// 0. A member with no plan length builds nothing. The builders push the matrix, set the edge
// flag on, and pop; material and shading are the caller's.

#include <cstdint>

#include "view3d/models/mesh_sink.h"
#include "view3d/models/model_frame.h"

namespace plenova::view3d::models {

// Sections, by the 3D shape code of a line.
enum class MemberSection : uint8_t { RectBar, HBeam, Channel, AngleBar };

// The sizes of a member: W, D of a bar; B, H, Tw, Tf of the others (web or vertical leg
// thickness Tw, flange or horizontal leg thickness Tf). Orientation 1 turns an H-section a
// quarter turn (web horizontal).
struct MemberSizes {
    float B = 0, H = 0, Tw = 0, Tf = 0;
    uint8_t orientation = 0;
};

void GL_RectBarSolid(MeshSink& sink, float W, float D, const Vec3& p1, const Vec3& p2, uint8_t cut1,
                     uint8_t cut2);
void GL_RectBarEdge(MeshSink& sink, float W, float D, const Vec3& p1, const Vec3& p2, uint8_t cut1,
                    uint8_t cut2);
void GL_HBeamSolid(MeshSink& sink, float B, float H, float Tw, float Tf, const Vec3& p1,
                   const Vec3& p2, uint8_t orientation, uint8_t cut1, uint8_t cut2);
void GL_HBeamEdge(MeshSink& sink, float B, float H, float Tw, float Tf, const Vec3& p1,
                  const Vec3& p2, uint8_t orientation, uint8_t cut1, uint8_t cut2);
void GL_ChannelSolid(MeshSink& sink, float B, float H, float Tw, float Tf, const Vec3& p1,
                     const Vec3& p2, uint8_t orientation, uint8_t cut1, uint8_t cut2);
void GL_ChannelEdge(MeshSink& sink, float B, float H, float Tw, float Tf, const Vec3& p1,
                    const Vec3& p2, uint8_t orientation, uint8_t cut1, uint8_t cut2);
void GL_AngleBarSolid(MeshSink& sink, float B, float H, float Tw, float Tf, const Vec3& p1,
                      const Vec3& p2, uint8_t orientation, uint8_t cut1, uint8_t cut2);
void GL_AngleBarEdge(MeshSink& sink, float B, float H, float Tw, float Tf, const Vec3& p1,
                     const Vec3& p2, uint8_t orientation, uint8_t cut1, uint8_t cut2);

// The shared builder behind the eight above.
void BuildMember(MeshSink& sink, MemberSection section, const MemberSizes& sizes, const Vec3& p1,
                 const Vec3& p2, uint8_t cut1, uint8_t cut2, bool solid);

}  // namespace plenova::view3d::models
