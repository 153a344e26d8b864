#pragma once
// A fingerprint of what the 3D builders hand to a sink, for the model benchmarks: a change made
// for speed must leave it unchanged. It hashes the geometry as OpenGL would draw it, so that
// equal pictures give equal fingerprints however the calls are grouped: every primitive with
// the material and shade model in force at its end, every vertex with its normal and edge flag;
// a Lines primitive segment by segment (k segments in one primitive hash like k primitives of
// one), runs as the single calls they stand for; matrix operations, text lists and labels as
// they come.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "view3d/models/mesh_sink.h"

namespace plenova::bench {

class MeshOutputHash final : public view3d::models::MeshSink {
  public:
    std::string hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

    void begin(view3d::models::MeshPrimitive primitive) override {
        kind_ = primitive;
        vertices_.clear();
    }
    void end() override {
        if (kind_ == view3d::models::MeshPrimitive::Lines) {
            for (std::size_t i = 0; i + 1 < vertices_.size(); i += 2) {
                head(kind_);
                add(vertices_[i]);
                add(vertices_[i + 1]);
            }
        } else {
            head(kind_);
            for (const Vertex& v : vertices_) add(v);
        }
    }
    void vertex(const geometry::Vec3& p) override { vertices_.push_back({normal_, p, edge_}); }
    void normal(const geometry::Vec3& n) override { normal_ = n; }
    void edgeFlag(bool on) override { edge_ = on; }
    void shadeModel(view3d::models::ShadeModel model) override { shade_ = model; }
    void pushMatrix() override { mix(uint8_t{1}); }
    void popMatrix() override { mix(uint8_t{2}); }
    void translate(const geometry::Vec3& t) override {
        mix(uint8_t{3});
        mix(t);
    }
    void rotate(float degrees, const geometry::Vec3& axis) override {
        mix(uint8_t{4});
        mix(degrees);
        mix(axis);
    }
    void scale(const geometry::Vec3& s) override {
        mix(uint8_t{5});
        mix(s);
    }
    void material(int32_t colour, float alpha) override {
        colour_ = colour;
        alpha_ = alpha;
    }
    void callTextList(int32_t listId) override {
        mix(uint8_t{6});
        mix(listId);
        mix(colour_);
    }
    void machineLabel(const geometry::Vec3& at, int32_t machineIndex, float markerLift,
                      float nameLift) override {
        mix(uint8_t{7});
        mix(at);
        mix(machineIndex);
        mix(markerLift);
        mix(nameLift);
    }

  private:
    struct Vertex {
        geometry::Vec3 normal, position;
        bool edge;
    };
    // FNV-1a, byte by byte.
    template <class T>
    void mix(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            hash_ ^= bytes[i];
            hash_ *= 1099511628211ull;
        }
    }
    void mix(const geometry::Vec3& v) {
        mix(v.x);
        mix(v.y);
        mix(v.z);
    }
    void head(view3d::models::MeshPrimitive kind) {
        mix(uint8_t{8});
        mix(kind);
        mix(colour_);
        mix(alpha_);
        mix(shade_);
    }
    void add(const Vertex& v) {
        mix(v.normal);
        mix(v.position);
        mix(v.edge);
    }

    uint64_t hash_ = 1469598103934665603ull;
    std::vector<Vertex> vertices_;
    view3d::models::MeshPrimitive kind_{};
    view3d::models::ShadeModel shade_ = view3d::models::ShadeModel::Flat;
    geometry::Vec3 normal_{0, 0, 1};
    bool edge_ = true;
    int32_t colour_ = 0;
    float alpha_ = 1.0f;
};

}  // namespace plenova::bench
