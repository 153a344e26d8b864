#pragma once
// The MeshSink the GL engine compiles its display lists with: primitives are cut into
// triangles (and lines) in the list's own coordinates, with the builders' matrix operations
// applied on the way, and each run of one material and shade model goes into the list as one
// glBegin/glEnd. Replaying such a list costs about as much as drawing one vertex array, where
// thousands of small primitives with their own matrix calls cost several times that.
//
// Under flat shading every triangle ends with the vertex whose lighting OpenGL would have used
// for the face it comes from, so the picture is the same as with the calls made one by one.

#include <functional>
#include <vector>

#include "geometry/matrix4.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::view3d {

// GL_DrawMacName as the engine provides it to the machine builders.
using MachineLabeler = std::function<void(models::MeshSink&, const geometry::Vec3& at,
                                          int32_t machineIndex, float markerLift, float nameLift)>;

class BatchingGlSink final : public models::MeshSink {
  public:
    ~BatchingGlSink() override;
    // Writes what is pending; call before glEndList.
    void flush();

    void begin(models::MeshPrimitive primitive) override;
    void end() override;
    void vertex(const geometry::Vec3& p) override;
    void normal(const geometry::Vec3& n) override { normal_ = n; }
    void edgeFlag(bool) override {}
    void shadeModel(models::ShadeModel model) override;
    void pushMatrix() override { stack_.push_back(stack_.back()); }
    void popMatrix() override {
        if (stack_.size() > 1) stack_.pop_back();
    }
    void translate(const geometry::Vec3& t) override;
    void rotate(float degrees, const geometry::Vec3& axis) override;
    void scale(const geometry::Vec3& s) override;
    void material(int32_t colour, float alpha) override;
    void callTextList(int32_t listId) override;
    void machineLabel(const geometry::Vec3& at, int32_t machineIndex, float markerLift,
                      float nameLift) override {
        if (labeler) labeler(*this, at, machineIndex, markerLift, nameLift);
    }
    // Draws the machine labels into the sink (none when empty).
    MachineLabeler labeler;
    // The translucent family: each material also sets whether its faces write depth
    // (core::TranslucentFaceWritesDepth).
    bool depthWritesByAlpha = false;

  private:
    struct V {
        geometry::Vec3 n, p;
    };
    models::MeshPrimitive primitive_ = models::MeshPrimitive::Triangles;
    std::vector<V> run_;
    std::vector<V> triangles_, lines_;
    std::vector<geometry::Mat4> stack_{geometry::Mat4::Identity()};
    geometry::Vec3 normal_{0, 0, 1};
};

}  // namespace plenova::view3d
