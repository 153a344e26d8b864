#pragma once
// What the 3D builders emit. The calls mirror the fixed-function OpenGL 1.1 calls that a model
// is made of inside a display list: begin and end of a primitive, vertex, normal, edge flag,
// shade model, the model-view matrix stack (push, pop, translate, rotate, scale), the material
// of the object (GL_SetMaterial), the call of a 3D text list and the name label of a machine.
// The GL engine (view3d/) forwards them into the list it is compiling; tests record them
// (tests/support/recording_mesh_sink.h); the benchmark only counts them (CountingMeshSink below).
//
// Coordinates are millimetres, Z up; vertices and normals are in the current model-view frame
// as with glVertex3f and glNormal3f. A normal and an edge flag stay in force for the vertices
// that follow until the next call, as in OpenGL.

#include <cstddef>
#include <cstdint>
#include <span>

#include "geometry/vector.h"

namespace plenova::view3d::models {

// glBegin modes used by the builders.
enum class MeshPrimitive : uint8_t {
    Lines,        // pairs of vertices
    Triangles,    // triples
    TriangleFan,  // first vertex the apex: triangles (1, k, k + 1)
    Quads,        // quadruples
    QuadStrip,    // pairs of vertices; quad k is 2k-1, 2k, 2k+2, 2k+1
    Polygon,      // one convex polygon
};
inline constexpr int kMeshPrimitiveCount = 6;

enum class ShadeModel : uint8_t { Flat, Smooth };

// A vertex with the normal given just before it.
struct MeshVertex {
    geometry::Vec3 normal;
    geometry::Vec3 position;
};

class MeshSink {
  public:
    virtual ~MeshSink() = default;

    virtual void begin(MeshPrimitive primitive) = 0;
    virtual void end() = 0;
    virtual void vertex(const geometry::Vec3& p) = 0;
    virtual void normal(const geometry::Vec3& n) = 0;
    virtual void edgeFlag(bool on) = 0;
    // Runs of vertices inside begin/end, for the long strips and rings: the same as normal(n),
    // vertex(p) for each element (or vertex(p) alone under the normal in force). A sink that
    // can take a run at once overrides them.
    virtual void normalVertexRun(std::span<const MeshVertex> run) {
        for (const MeshVertex& v : run) {
            normal(v.normal);
            vertex(v.position);
        }
    }
    virtual void vertexRun(std::span<const geometry::Vec3> run) {
        for (const geometry::Vec3& p : run) vertex(p);
    }
    virtual void shadeModel(ShadeModel model) = 0;

    virtual void pushMatrix() = 0;
    virtual void popMatrix() = 0;
    virtual void translate(const geometry::Vec3& t) = 0;
    // Counter-clockwise by degrees about the axis, as glRotatef.
    virtual void rotate(float degrees, const geometry::Vec3& axis) = 0;
    virtual void scale(const geometry::Vec3& s) = 0;

    // GL_SetMaterial: the front-face material whose emission is the colour (r + 256·g + 65536·b)
    // and whose alpha is the object's opacity.
    virtual void material(int32_t colour, float alpha) = 0;
    // glCallList of one line of a figure's 3D text (a list the engine built from glyph outlines).
    virtual void callTextList(int32_t listId) = 0;
    // GL_DrawMacName: the marker and name lines of machine `machineIndex` (its place in the
    // page's machine list) above (x, y, z), lifted by the marker and name factors.
    virtual void machineLabel(const geometry::Vec3& at, int32_t machineIndex, float markerLift,
                              float nameLift) = 0;
};

// A sink that only counts what reaches it: the benchmark's sink and a cheap "did anything get
// built" check.
class CountingMeshSink final : public MeshSink {
  public:
    std::size_t primitives = 0;
    std::size_t vertices = 0;
    std::size_t normals = 0;
    std::size_t matrixOps = 0;
    std::size_t materials = 0;
    std::size_t textLists = 0;
    std::size_t labels = 0;

    void begin(MeshPrimitive) override { ++primitives; }
    void end() override {}
    void vertex(const geometry::Vec3&) override { ++vertices; }
    void normal(const geometry::Vec3&) override { ++normals; }
    void edgeFlag(bool) override {}
    void normalVertexRun(std::span<const MeshVertex> run) override {
        vertices += run.size();
        normals += run.size();
    }
    void vertexRun(std::span<const geometry::Vec3> run) override { vertices += run.size(); }
    void shadeModel(ShadeModel) override {}
    void pushMatrix() override { ++matrixOps; }
    void popMatrix() override { ++matrixOps; }
    void translate(const geometry::Vec3&) override { ++matrixOps; }
    void rotate(float, const geometry::Vec3&) override { ++matrixOps; }
    void scale(const geometry::Vec3&) override { ++matrixOps; }
    void material(int32_t, float) override { ++materials; }
    void callTextList(int32_t) override { ++textLists; }
    void machineLabel(const geometry::Vec3&, int32_t, float, float) override { ++labels; }
};

}  // namespace plenova::view3d::models
