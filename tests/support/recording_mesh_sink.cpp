/*
 * Turns a stream of OpenGL-style drawing calls into records a test can query. Matrix calls change
 * the top of a stack, and each vertex is transformed by that top as it arrives, so later matrix
 * changes leave recorded geometry alone. Colour, alpha and shade model are copied into a primitive
 * at begin, normal and edge flag at each vertex. The queries at the end walk the stored primitives
 * afresh on each call.
 */
#include "support/recording_mesh_sink.h"

#include <algorithm>

namespace plenova::testing {

using geometry::Mat4;
using geometry::Vec3;
using view3d::models::MeshPrimitive;

// Bounds start inverted (min at the largest float, max at the lowest), so the first point sets
// both corners.
void Bounds::add(const Vec3& p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

RecordingMeshSink::RecordingMeshSink() {
    // This bottom entry is never popped, so top() has a matrix to return.
    stack_.push_back(Mat4::Identity());
}

void RecordingMeshSink::begin(MeshPrimitive primitive) {
    // A nested begin is counted but still starts a new primitive: begin, begin, end gives two
    // primitives and one misuse.
    if (open_) ++misuse_;
    open_ = true;
    RecordedPrimitive p;
    p.kind = primitive;
    p.colour = colour_;
    p.alpha = alpha_;
    p.shade = shade_;
    p.sequence = sequence_++;
    primitives_.push_back(std::move(p));
}

void RecordingMeshSink::end() {
    if (!open_) ++misuse_;
    open_ = false;
}

void RecordingMeshSink::vertex(const Vec3& p) {
    if (!open_) {
        // Dropped, since the last primitive is already closed or there is none at all.
        ++misuse_;
        return;
    }
    primitives_.back().vertices.push_back({top().transformPoint(p), normal_, edge_});
}

void RecordingMeshSink::normal(const Vec3& n) {
    // Uses the matrix in force now; a matrix call between this and the vertex does not alter the
    // stored normal.
    normal_ = top().transformNormal(n);
}

void RecordingMeshSink::edgeFlag(bool on) {
    edge_ = on;
}

void RecordingMeshSink::shadeModel(view3d::models::ShadeModel model) {
    if (open_) ++misuse_;
    shade_ = model;
}

void RecordingMeshSink::pushMatrix() {
    if (open_) ++misuse_;
    stack_.push_back(top());
}

void RecordingMeshSink::popMatrix() {
    // Unlike the other matrix calls, a misplaced pop is refused as well as counted. Push, begin,
    // pop, end therefore leaves the stack pushed, and misuse() reports 2.
    if (open_ || stack_.size() == 1) {
        ++misuse_;
        return;
    }
    stack_.pop_back();
}

void RecordingMeshSink::translate(const Vec3& t) {
    if (open_) ++misuse_;
    // Multiplied on the right, as in OpenGL, so the latest transform reaches the point first:
    // after translate 10 and scale 2 along x, a vertex at 1 lands at 12, not 22.
    top() = top() * Mat4::Translation(t);
}

void RecordingMeshSink::rotate(float degrees, const Vec3& axis) {
    if (open_) ++misuse_;
    top() = top() * Mat4::Rotation(degrees, axis);
}

void RecordingMeshSink::scale(const Vec3& s) {
    if (open_) ++misuse_;
    top() = top() * Mat4::Scaling(s);
}

void RecordingMeshSink::material(int32_t colour, float alpha) {
    if (open_) ++misuse_;
    colour_ = colour;
    alpha_ = alpha;
    // Shares one counter with primitives, text lists and labels, so sequence numbers compare
    // across kinds.
    materials_.push_back({colour, alpha, sequence_++});
}

void RecordingMeshSink::callTextList(int32_t listId) {
    if (open_) ++misuse_;
    // Only the call is kept, so text adds nothing to bounds() or triangles().
    textLists_.push_back({listId, top(), colour_});
    ++sequence_;
}

void RecordingMeshSink::machineLabel(const Vec3& at, int32_t machineIndex, float markerLift,
                                     float nameLift) {
    if (open_) ++misuse_;
    // The position is transformed, but both lifts are stored as passed.
    labels_.push_back({top().transformPoint(at), machineIndex, markerLift, nameLift});
    ++sequence_;
}

std::size_t RecordingMeshSink::count(MeshPrimitive kind) const {
    return std::count_if(primitives_.begin(), primitives_.end(),
                         [kind](const RecordedPrimitive& p) { return p.kind == kind; });
}

std::size_t RecordingMeshSink::vertexCount() const {
    std::size_t n = 0;
    for (const auto& p : primitives_) n += p.vertices.size();
    return n;
}

Bounds RecordingMeshSink::bounds() const {
    Bounds b;
    for (const auto& p : primitives_) {
        for (const auto& v : p.vertices) b.add(v.position);
    }
    return b;
}

std::vector<Triangle> RecordingMeshSink::triangles() const {
    std::vector<Triangle> out;
    for (const auto& p : primitives_) {
        const auto& v = p.vertices;
        const std::size_t n = v.size();
        // The normal comes from the first corner, so both halves of a quad carry the same one.
        auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
            out.push_back({v[a].position, v[b].position, v[c].position, v[a].normal});
        };
        switch (p.kind) {
            case MeshPrimitive::Lines:
                break;
            case MeshPrimitive::Triangles:
                // Leftover vertices are ignored: seven give two triangles.
                for (std::size_t i = 0; i + 2 < n; i += 3) add(i, i + 1, i + 2);
                break;
            case MeshPrimitive::TriangleFan:
            case MeshPrimitive::Polygon:
                // Fans out from vertex 0, which suits convex polygons: five vertices give (0,1,2),
                // (0,2,3), (0,3,4).
                for (std::size_t i = 1; i + 1 < n; ++i) add(0, i, i + 1);
                break;
            case MeshPrimitive::Quads:
                for (std::size_t i = 0; i + 3 < n; i += 4) {
                    add(i, i + 1, i + 2);
                    add(i, i + 2, i + 3);
                }
                break;
            case MeshPrimitive::QuadStrip:
                // Vertices come in pairs across the strip, so the outline runs i, i+1, i+3, i+2;
                // six vertices make two quads.
                for (std::size_t i = 0; i + 3 < n; i += 2) {
                    add(i, i + 1, i + 3);
                    add(i, i + 3, i + 2);
                }
                break;
        }
    }
    return out;
}

std::vector<Segment> RecordingMeshSink::lines() const {
    std::vector<Segment> out;
    for (const auto& p : primitives_) {
        if (p.kind != MeshPrimitive::Lines) continue;
        for (std::size_t i = 0; i + 1 < p.vertices.size(); i += 2) {
            out.push_back({p.vertices[i].position, p.vertices[i + 1].position});
        }
    }
    return out;
}

// Also resets the matrix stack, current material, normal, sequence and misuse count.
void RecordingMeshSink::clear() {
    *this = RecordingMeshSink();
}

}  // namespace plenova::testing
