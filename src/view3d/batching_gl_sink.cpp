/*
 * Collects vertices between begin and end, cuts each primitive into separate triangles or line
 * pairs, and hands them to OpenGL in large batches. Vertices are transformed on arrival by the top
 * of a matrix stack kept here, so OpenGL's own matrix is touched only for text lists. Whatever
 * changes GL state, such as a material or shade model, first flushes what was gathered under the
 * old state.
 */
#include "view3d/batching_gl_sink.h"

#include <GL/gl.h>

#include "view3d/core/scene.h"
#include "view3d/gl_mesh_sink.h"

namespace plenova::view3d {

using geometry::Mat4;
using geometry::Vec3;
using models::MeshPrimitive;

// Pending vertices cause GL calls here, so the context they belong to must still be current.
BatchingGlSink::~BatchingGlSink() {
    flush();
}

void BatchingGlSink::flush() {
    // Triangles go out before lines, whatever order they arrived in within the batch.
    if (!triangles_.empty()) {
        glBegin(GL_TRIANGLES);
        for (const V& v : triangles_) {
            glNormal3f(v.n.x, v.n.y, v.n.z);
            glVertex3f(v.p.x, v.p.y, v.p.z);
        }
        glEnd();
        triangles_.clear();
    }
    if (!lines_.empty()) {
        glBegin(GL_LINES);
        for (const V& v : lines_) {
            glNormal3f(v.n.x, v.n.y, v.n.z);
            glVertex3f(v.p.x, v.p.y, v.p.z);
        }
        glEnd();
        lines_.clear();
    }
}

void BatchingGlSink::begin(MeshPrimitive primitive) {
    primitive_ = primitive;
    run_.clear();
}

void BatchingGlSink::vertex(const Vec3& p) {
    const Mat4& m = stack_.back();
    // The normal and matrix are applied now, so later changes to either leave this vertex as it
    // is.
    run_.push_back({m.transformNormal(normal_), m.transformPoint(p)});
}

void BatchingGlSink::end() {
    // The loop bounds drop incomplete primitives: 7 vertices as Triangles give 2 triangles and the
    // last vertex is ignored.
    const std::size_t n = run_.size();
    auto tri = [&](std::size_t a, std::size_t b, std::size_t c) {
        triangles_.push_back(run_[a]);
        triangles_.push_back(run_[b]);
        triangles_.push_back(run_[c]);
    };
    // Each triangle ends with the vertex that lights the face under flat shading.
    switch (primitive_) {
        case MeshPrimitive::Lines:
            for (std::size_t i = 0; i + 1 < n; i += 2) {
                lines_.push_back(run_[i]);
                lines_.push_back(run_[i + 1]);
            }
            break;
        case MeshPrimitive::Triangles:
            for (std::size_t i = 0; i + 2 < n; i += 3) tri(i, i + 1, i + 2);
            break;
        case MeshPrimitive::TriangleFan:
            for (std::size_t i = 1; i + 1 < n; ++i) tri(0, i, i + 1);
            break;
        case MeshPrimitive::Polygon:  // lit by its first vertex
            // Starting at i instead of 0 only rotates the order, so the winding stays: 4 vertices
            // give (1,2,0) and (2,3,0).
            for (std::size_t i = 1; i + 1 < n; ++i) tri(i, i + 1, 0);
            break;
        case MeshPrimitive::Quads:  // lit by the fourth vertex of each quad
            for (std::size_t i = 0; i + 3 < n; i += 4) {
                tri(i, i + 1, i + 3);
                tri(i + 1, i + 2, i + 3);
            }
            break;
        case MeshPrimitive::QuadStrip:  // quad k of 2k, 2k+1, 2k+3, 2k+2 lit by 2k+3
            for (std::size_t i = 0; i + 3 < n; i += 2) {
                tri(i, i + 1, i + 3);
                tri(i + 2, i, i + 3);
            }
            break;
    }
    run_.clear();
}

void BatchingGlSink::shadeModel(models::ShadeModel model) {
    // The batch must be drawn under the shade model it was collected with, so it goes out before
    // the switch.
    flush();
    glShadeModel(model == models::ShadeModel::Smooth ? GL_SMOOTH : GL_FLAT);
}

void BatchingGlSink::translate(const Vec3& t) {
    // Multiplying on the right makes the newest operation act on points first, as glTranslate and
    // its relatives do.
    stack_.back() = stack_.back() * Mat4::Translation(t);
}
void BatchingGlSink::rotate(float degrees, const Vec3& axis) {
    stack_.back() = stack_.back() * Mat4::Rotation(degrees, axis);
}
void BatchingGlSink::scale(const Vec3& s) {
    stack_.back() = stack_.back() * Mat4::Scaling(s);
}

void BatchingGlSink::material(int32_t colour, float alpha) {
    flush();
    GL_SetMaterial(colour, alpha);
    if (depthWritesByAlpha)
        glDepthMask(core::TranslucentFaceWritesDepth(alpha) ? GL_TRUE : GL_FALSE);
}

void BatchingGlSink::callTextList(int32_t listId) {
    // An unusable id returns before the flush, so the current batch is not split.
    if (listId <= 0) return;
    flush();
    glPushMatrix();
    // The text list's vertices never pass through vertex(), so GL has to apply the current matrix
    // itself.
    glMultMatrixf(stack_.back().m.data());
    glCallList(static_cast<GLuint>(listId));
    glPopMatrix();
}

}  // namespace plenova::view3d
