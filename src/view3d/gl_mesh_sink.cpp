/*
 * Turns the calls of a mesh builder into immediate-mode OpenGL calls and stores no geometry
 * itself. OpenGL keeps the current normal, material, shade model and matrix between calls, so the
 * order in which a builder sends them decides what each vertex gets. Text and machine labels leave
 * by other ways: a display list call and a callback.
 */
#include "view3d/gl_mesh_sink.h"

#include <GL/gl.h>

namespace plenova::view3d {

using geometry::Vec3;
using models::MeshPrimitive;

// The lowest byte is red, the next green, the third blue: 0x0080FF gives r = 255/256 = 0.996, g =
// 128/256 = 0.5 and b = 0. Back faces keep the material they had.
void GL_SetMaterial(int32_t colour, float alpha) {
    const float r = static_cast<float>(colour & 255) / 256.0f;
    const float g = static_cast<float>((colour >> 8) & 255) / 256.0f;
    const float b = static_cast<float>((colour >> 16) & 255) / 256.0f;
    const GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, alpha};
    const GLfloat diffuse[4] = {0.8f, 0.8f, 0.8f, alpha};
    const GLfloat specular[4] = {0.2f, 0.2f, 0.2f, alpha};
    const GLfloat emission[4] = {r, g, b, alpha};
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT, GL_EMISSION, emission);
    glMaterialf(GL_FRONT, GL_SHININESS, 20.0f);
}

namespace {
GLenum GlMode(MeshPrimitive p) {
    switch (p) {
        case MeshPrimitive::Lines:
            return GL_LINES;
        case MeshPrimitive::Triangles:
            return GL_TRIANGLES;
        case MeshPrimitive::TriangleFan:
            return GL_TRIANGLE_FAN;
        case MeshPrimitive::Quads:
            return GL_QUADS;
        case MeshPrimitive::QuadStrip:
            return GL_QUAD_STRIP;
        case MeshPrimitive::Polygon:
            return GL_POLYGON;
    }
    // Reached only by a value that no case names.
    return GL_POINTS;
}
}  // namespace

void GlMeshSink::begin(MeshPrimitive primitive) {
    glBegin(GlMode(primitive));
}
void GlMeshSink::end() {
    glEnd();
}
void GlMeshSink::vertex(const Vec3& p) {
    glVertex3f(p.x, p.y, p.z);
}
void GlMeshSink::normal(const Vec3& n) {
    glNormal3f(n.x, n.y, n.z);
}
void GlMeshSink::edgeFlag(bool on) {
    glEdgeFlag(on ? GL_TRUE : GL_FALSE);
}
void GlMeshSink::normalVertexRun(std::span<const models::MeshVertex> run) {
    for (const models::MeshVertex& v : run) {
        // glVertex3f takes the normal current at that moment, so the normal has to go out first.
        glNormal3f(v.normal.x, v.normal.y, v.normal.z);
        glVertex3f(v.position.x, v.position.y, v.position.z);
    }
}
void GlMeshSink::vertexRun(std::span<const Vec3> run) {
    for (const Vec3& p : run) glVertex3f(p.x, p.y, p.z);
}
void GlMeshSink::shadeModel(models::ShadeModel model) {
    glShadeModel(model == models::ShadeModel::Smooth ? GL_SMOOTH : GL_FLAT);
}
void GlMeshSink::pushMatrix() {
    // OpenGL allows no matrix call between begin and end.
    glPushMatrix();
}
void GlMeshSink::popMatrix() {
    glPopMatrix();
}
void GlMeshSink::translate(const Vec3& t) {
    glTranslatef(t.x, t.y, t.z);
}
void GlMeshSink::rotate(float degrees, const Vec3& axis) {
    glRotatef(degrees, axis.x, axis.y, axis.z);
}
void GlMeshSink::scale(const Vec3& s) {
    glScalef(s.x, s.y, s.z);
}
void GlMeshSink::material(int32_t colour, float alpha) {
    GL_SetMaterial(colour, alpha);
}
void GlMeshSink::callTextList(int32_t listId) {
    // The test also keeps a negative id from becoming a large unsigned one.
    if (listId > 0) glCallList(static_cast<GLuint>(listId));
}
void GlMeshSink::machineLabel(const Vec3& at, int32_t machineIndex, float markerLift,
                              float nameLift) {
    // The labeler gets this sink, so it can draw through it; without a labeler the call does
    // nothing.
    if (labeler) labeler(*this, at, machineIndex, markerLift, nameLift);
}

}  // namespace plenova::view3d
