#pragma once
// What the 3D model fuzz targets share: a sink that aborts on misuse and the field values they
// feed the builders.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <span>

#include "view3d/models/mesh_sink.h"

namespace plenova::fuzz {

// Checks begin/end and matrix push/pop pairing, that machine labels are placed outside any
// matrix and primitive, and the range of material alphas.
class CheckingSink final : public plenova::view3d::models::MeshSink {
  public:
    void begin(plenova::view3d::models::MeshPrimitive) override { Require(!open_), open_ = true; }
    void end() override { Require(open_), open_ = false; }
    void vertex(const plenova::geometry::Vec3&) override { Require(open_); }
    void normal(const plenova::geometry::Vec3&) override {}
    // A run is checked once, its ends read (AddressSanitizer sees a run past its array there):
    // pipes and panels send thousands of points, and a call per point took most of the time
    // of a large model.
    void normalVertexRun(std::span<const plenova::view3d::models::MeshVertex> run) override {
        Require(open_);
        if (!run.empty()) Touch(run.front().position.x + run.back().position.x);
    }
    void vertexRun(std::span<const plenova::geometry::Vec3> run) override {
        Require(open_);
        if (!run.empty()) Touch(run.front().x + run.back().x);
    }
    void edgeFlag(bool) override {}
    void shadeModel(plenova::view3d::models::ShadeModel) override { Require(!open_); }
    void pushMatrix() override { Require(!open_), ++depth_; }
    void popMatrix() override { Require(!open_ && depth_ > 0), --depth_; }
    void translate(const plenova::geometry::Vec3&) override { Require(!open_); }
    void rotate(float, const plenova::geometry::Vec3&) override { Require(!open_); }
    void scale(const plenova::geometry::Vec3&) override { Require(!open_); }
    void material(int32_t, float alpha) override { Require(!open_ && alpha >= 0 && alpha <= 1); }
    void callTextList(int32_t) override { Require(!open_); }
    void machineLabel(const plenova::geometry::Vec3&, int32_t, float, float) override {
        Require(!open_ && depth_ == 0);
    }
    void finish() const { Require(!open_ && depth_ == 0); }

  private:
    static void Require(bool ok) {
        if (!ok) std::abort();
    }
    static void Touch(float v) {
        static volatile float seen;
        seen = v;
    }
    bool open_ = false;
    int depth_ = 0;
};

// Any float, NaN and infinities included, with whole metres and plausible sizes more likely.
inline float AnyFloat(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return in.ConsumeFloatingPoint<float>();
        case 1:
            return static_cast<float>(in.ConsumeIntegralInRange<int>(-5, 5)) * 1000.0f;
        default:
            return in.ConsumeFloatingPointInRange<float>(-20000.0f, 20000.0f);
    }
}

}  // namespace plenova::fuzz
