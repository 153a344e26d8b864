#pragma once
// The MeshSink of the GL engine: every call becomes the fixed-function OpenGL call it mirrors,
// so that builders run inside glNewList/glEndList compile straight into a display list.
// Needs a current compatibility context.

#include "view3d/batching_gl_sink.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::view3d {

// The material of everything drawn: the colour is the emission term (each byte / 256), grey
// surrounding and diffuse terms brighten faces turned to the light; alpha on every term.
void GL_SetMaterial(int32_t colour, float alpha);

class GlMeshSink final : public models::MeshSink {
  public:
    void begin(models::MeshPrimitive primitive) override;
    void end() override;
    void vertex(const geometry::Vec3& p) override;
    void normal(const geometry::Vec3& n) override;
    void edgeFlag(bool on) override;
    void normalVertexRun(std::span<const models::MeshVertex> run) override;
    void vertexRun(std::span<const geometry::Vec3> run) override;
    void shadeModel(models::ShadeModel model) override;
    void pushMatrix() override;
    void popMatrix() override;
    void translate(const geometry::Vec3& t) override;
    void rotate(float degrees, const geometry::Vec3& axis) override;
    void scale(const geometry::Vec3& s) override;
    void material(int32_t colour, float alpha) override;
    void callTextList(int32_t listId) override;
    void machineLabel(const geometry::Vec3& at, int32_t machineIndex, float markerLift,
                      float nameLift) override;
    MachineLabeler labeler;
};

}  // namespace plenova::view3d
