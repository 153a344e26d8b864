#pragma once
// A MeshSink for tests: it applies the model-view matrix stack as OpenGL would and keeps every
// primitive with its vertices in world coordinates (normals transformed, not renormalised), the
// material, shade model and edge flag in force, plus the text-list calls and machine labels.
// Misuse that OpenGL would reject or that would corrupt a display list (a vertex outside
// begin/end, a nested begin, end without begin, a pop of an empty stack, a matrix call inside
// begin/end, a stack left pushed) is counted in misuse() instead of being hidden.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/matrix4.h"
#include "geometry/vector.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::testing {

struct RecordedVertex {
    geometry::Vec3 position;  // world
    geometry::Vec3 normal;    // world, the normal in force at the vertex
    bool edge = true;
};

struct RecordedPrimitive {
    view3d::models::MeshPrimitive kind{};
    std::vector<RecordedVertex> vertices;
    int32_t colour = 0;  // material in force at begin
    float alpha = 1.0f;
    view3d::models::ShadeModel shade = view3d::models::ShadeModel::Flat;
    std::size_t sequence = 0;  // position among all calls, for order checks
};

struct RecordedTextList {
    int32_t listId = 0;
    geometry::Mat4 transform;  // the model-view matrix at the call
    int32_t colour = 0;
};

struct RecordedLabel {
    geometry::Vec3 at;  // world
    int32_t machineIndex = 0;
    float markerLift = 0;
    float nameLift = 0;
};

struct RecordedMaterial {
    int32_t colour = 0;
    float alpha = 0;
    std::size_t sequence = 0;
};

struct Triangle {
    geometry::Vec3 a, b, c;
    geometry::Vec3 normal;  // the normal in force at the first vertex of the triangle
};

struct Segment {
    geometry::Vec3 a, b;
};

struct Bounds {
    geometry::Vec3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::max()};
    geometry::Vec3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                       -std::numeric_limits<float>::max()};
    bool empty() const { return min.x > max.x; }
    void add(const geometry::Vec3& p);
};

class RecordingMeshSink : public view3d::models::MeshSink {
  public:
    RecordingMeshSink();

    void begin(view3d::models::MeshPrimitive primitive) override;
    void end() override;
    void vertex(const geometry::Vec3& p) override;
    void normal(const geometry::Vec3& n) override;
    void edgeFlag(bool on) override;
    void shadeModel(view3d::models::ShadeModel model) override;
    void pushMatrix() override;
    void popMatrix() override;
    void translate(const geometry::Vec3& t) override;
    void rotate(float degrees, const geometry::Vec3& axis) override;
    void scale(const geometry::Vec3& s) override;
    void material(int32_t colour, float alpha) override;
    void callTextList(int32_t listId) override;
    void machineLabel(const geometry::Vec3& at, int32_t machineIndex, float markerLift,
                      float nameLift) override;

    const std::vector<RecordedPrimitive>& primitives() const { return primitives_; }
    const std::vector<RecordedTextList>& textLists() const { return textLists_; }
    const std::vector<RecordedLabel>& labels() const { return labels_; }
    const std::vector<RecordedMaterial>& materials() const { return materials_; }
    view3d::models::ShadeModel shade() const { return shade_; }
    std::size_t matrixDepth() const { return stack_.size() - 1; }
    // Misuse so far, plus one when the matrix stack is not back at its bottom.
    int misuse() const { return misuse_ + (stack_.size() == 1 ? 0 : 1); }

    std::size_t count(view3d::models::MeshPrimitive kind) const;
    std::size_t vertexCount() const;
    bool emptyOutput() const {
        return primitives_.empty() && textLists_.empty() && labels_.empty();
    }
    Bounds bounds() const;
    // Every filled primitive (all but Lines) split into world triangles; Lines into segments.
    std::vector<Triangle> triangles() const;
    std::vector<Segment> lines() const;
    void clear();

  private:
    geometry::Mat4& top() { return stack_.back(); }

    std::vector<geometry::Mat4> stack_;
    std::vector<RecordedPrimitive> primitives_;
    std::vector<RecordedTextList> textLists_;
    std::vector<RecordedLabel> labels_;
    std::vector<RecordedMaterial> materials_;
    geometry::Vec3 normal_{0, 0, 1};
    bool edge_ = true;
    bool open_ = false;
    view3d::models::ShadeModel shade_ = view3d::models::ShadeModel::Flat;
    int32_t colour_ = 0;
    float alpha_ = 1.0f;
    std::size_t sequence_ = 0;
    int misuse_ = 0;
};

}  // namespace plenova::testing
