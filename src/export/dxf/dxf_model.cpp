/*
 * Collects faces and lines in buckets and places them afterwards through transform groups. Begin
 * and end calls only record which range of a bucket a group covers; corners change in
 * transformGroup, run either for everything in complete or, when streaming, for each bucket as the
 * next one opens. The transforms work in place, so a group must be applied only once;
 * firstOpenGroup_ keeps that count while streaming.
 */
#include "export/dxf/dxf_model.h"

#include <algorithm>
#include <cmath>

#include "geometry/view_angles.h"

namespace plenova::exports::dxf {

namespace {

constexpr float kPi = 3.141593f;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Layers

int32_t DxfLayerTable::Dxf_LayerNo(std::string_view name) {
    std::string key(name);
    auto it = index_.find(key);
    if (it != index_.end()) return it->second;
    // Appending before taking the size makes the index 1-based; key is copied here because the map
    // takes it over afterwards.
    names_.push_back(key);
    const int32_t n = static_cast<int32_t>(names_.size());
    index_.emplace(std::move(key), n);
    return n;
}

// ---------------------------------------------------------------------------------------------
// Buckets

void DxfModel::reset() {
    // This drops the receiver as well, so streamTo has to follow a reset.
    done_ = nullptr;
    spareFaces_.clear();
    spareLines_.clear();
    firstOpenGroup_ = 0;
    buckets_.clear();
    // Bucket 0 keeps buckets_.back() valid before the first openBucket.
    buckets_.emplace_back();
    groups_.clear();
    stack_.clear();
    depth_ = 0;
    clearRefNormal();
}

void DxfModel::completeLast() {
    // With only bucket 0 present there is nothing to hand on.
    if (!done_ || buckets_.size() < 2) return;
    // Groups must be closed by now: one still open has FaceTo and LineTo 0, moves nothing, and is
    // passed over for good by the next line.
    applyGroupsFrom(firstOpenGroup_);
    firstOpenGroup_ = groups_.size();
    DxfBucketRec& bk = buckets_.back();
    done_(bk);
    // The geometry is dropped; its storage serves the next bucket.
    bk.Face.clear();
    // Clearing keeps the capacity, which the swaps carry over to the next bucket. The emptied
    // record stays in the list, so bucket numbers remain valid.
    bk.Line.clear();
    spareFaces_.swap(bk.Face);
    spareLines_.swap(bk.Line);
}

// Meant to be called once: a second call would transform the geometry again or, when streaming,
// hand on the emptied last bucket.
void DxfModel::complete() {
    if (done_) {
        completeLast();
    } else {
        applyGroups();
    }
}

int32_t DxfModel::openBucket(int32_t layer) {
    // Has to come before the new bucket is added, as it works on the last one. Adding may also
    // move the records, so references from bucket() do not survive this call.
    completeLast();
    buckets_.emplace_back();
    buckets_.back().Face.swap(spareFaces_);
    buckets_.back().Line.swap(spareLines_);
    buckets_.back().Layer = layer;
    return DxfBucketCnt();
}

void DxfModel::setLayer(int32_t layer) {
    // When streaming, this must happen before the next openBucket, which hands the bucket on.
    buckets_.back().Layer = layer;
}

void DxfModel::Dxf_FaceVertex(int32_t b, int16_t n, float x, float y, float z) {
    DxfBucketRec& bk = buckets_.at(b);
    // A first corner of 2 to 4 in an empty bucket also opens a face. Numbers above 4 overwrite
    // corner 4, and corners never set stay at (0, 0, 0).
    if (n <= 1 || bk.Face.empty()) bk.Face.emplace_back();
    const int i = std::clamp<int>(n, 1, 4) - 1;
    bk.Face.back().Vtx[i] = {x, y, z};
}

void DxfModel::Dxf_LineVertex(int32_t b, int16_t n, float x, float y, float z) {
    DxfBucketRec& bk = buckets_.at(b);
    if (n <= 1 || bk.Line.empty()) bk.Line.emplace_back();
    const int i = std::clamp<int>(n, 1, 2) - 1;
    bk.Line.back().Vtx[i] = {x, y, z};
}

void DxfModel::Dxf_FaceAdd(int32_t b, int16_t kind, int32_t a1, int32_t a2, int32_t a3,
                           int32_t a4) {
    DxfFaceRec& f = buckets_.at(b).Face.emplace_back();
    f.FaceKind = kind;
    f.FaceAttr = {a1, a2, a3, a4};
}

// ---------------------------------------------------------------------------------------------
// Transform groups

void DxfModel::Dxf_GroupBegin() {
    ++depth_;
    // The range starts after what the last bucket already holds: with 10 faces present FaceFrom is
    // 11, and 6 more faces make FaceTo 16.
    const DxfBucketRec& bk = buckets_.back();
    DxfGroupRec g;
    g.GrpState = 1;
    g.GrpLevel = depth_;
    g.GrpBucket = DxfBucketCnt();
    g.FaceFrom = bk.FaceCnt() + 1;
    g.LineFrom = bk.LineCnt() + 1;
    groups_.push_back(g);
    if (static_cast<int>(stack_.size()) < depth_) stack_.resize(depth_);
    stack_[depth_ - 1] = static_cast<int32_t>(groups_.size());
}

void DxfModel::Dxf_GroupOrigin(float x, float y, float z) {
    // Addresses the newest group, not the innermost open one. Origin and rotation must be set
    // before a nested group begins; once that one has closed, calls meant for the outer group are
    // ignored.
    if (groups_.empty() || groups_.back().GrpState != 1) return;
    DxfGroupRec& g = groups_.back();
    g.OrgX = x;
    g.OrgY = y;
    g.OrgZ = z;
}

void DxfModel::Dxf_GroupRotate(float ax, float ay, float az) {
    if (groups_.empty() || groups_.back().GrpState != 1) return;
    DxfGroupRec& g = groups_.back();
    g.AngX = ax;
    g.AngY = ay;
    g.AngZ = az;
}

void DxfModel::Dxf_GroupEnd() {
    if (depth_ < 1) return;
    // The stack finds the group to close, since the newest one may be a nested group that is
    // already closed.
    DxfGroupRec& g = groups_.at(stack_[depth_ - 1] - 1);
    if (g.GrpState != 1) return;
    const DxfBucketRec& bk = buckets_.at(g.GrpBucket);
    g.GrpState = 2;
    g.FaceTo = bk.FaceCnt();
    g.LineTo = bk.LineCnt();
    --depth_;
}

void DxfModel::transformGroup(const DxfGroupRec& g) {
    if (g.GrpBucket < 0 || g.GrpBucket > DxfBucketCnt()) return;
    auto move = [&g](PointXYZ& p) {
        // Turns about X, then Y, then Z, and only then adds the origin. The minus sign makes the Y
        // turn right-handed: AngY 90 takes +X to -Z.
        if (g.AngX != 0) Dxf_Rotate2D(g.AngX, p.Y, p.Z);
        if (g.AngY != 0) Dxf_Rotate2D(-g.AngY, p.X, p.Z);
        if (g.AngZ != 0) Dxf_Rotate2D(g.AngZ, p.X, p.Y);
        p.X = static_cast<float>(double(p.X) + g.OrgX);
        p.Y = static_cast<float>(double(p.Y) + g.OrgY);
        p.Z = static_cast<float>(double(p.Z) + g.OrgZ);
    };
    DxfBucketRec& bk = buckets_[g.GrpBucket];
    const int32_t faceTo = std::min(g.FaceTo, bk.FaceCnt());
    for (int32_t i = std::max(g.FaceFrom, 1); i <= faceTo; ++i)
        for (PointXYZ& p : bk.Face[i - 1].Vtx) move(p);
    const int32_t lineTo = std::min(g.LineTo, bk.LineCnt());
    for (int32_t i = std::max(g.LineFrom, 1); i <= lineTo; ++i)
        for (PointXYZ& p : bk.Line[i - 1].Vtx) move(p);
}

void DxfModel::applyGroupsFrom(std::size_t first) {
    int16_t deepest = 0;
    for (std::size_t i = first; i < groups_.size(); ++i)
        deepest = std::max(deepest, groups_[i].GrpLevel);
    // An outer range includes the nested ones, so inner geometry is moved again at each level.
    // With a body turned by 90 degrees inside a machine at (5000, 2000, 0), the corner (1000, 0,
    // 0) goes to about (0, 1000, 0) and then (5000, 3000, 0); the reverse order would swing the
    // position too.
    for (int16_t level = deepest; level >= 1; --level)
        for (std::size_t i = first; i < groups_.size(); ++i)
            if (groups_[i].GrpLevel == level) transformGroup(groups_[i]);
}

void DxfModel::applyGroups() {
    int16_t deepest = 0;
    for (const DxfGroupRec& g : groups_) deepest = std::max(deepest, g.GrpLevel);
    applyGroupsFrom(0);
    depth_ = deepest;
}

// ---------------------------------------------------------------------------------------------
// Angles

void Dxf_Rotate2D(float angle, float& a, float& b) {
    const float r = static_cast<float>(double(kPi) * angle / 180.0);
    const float s = static_cast<float>(std::sin(double(r)));
    const float c = static_cast<float>(std::cos(double(r)));
    // Both results are worked out before either is stored, as nb still needs the old a.
    const float na = static_cast<float>(double(c) * a - double(s) * b);
    const float nb = static_cast<float>(double(s) * a + double(c) * b);
    a = na;
    b = nb;
}

// Worked in double; points closer than 0.0001 on both axes give 0.
float Dxf_Angle(float x1, float y1, float x2, float y2) {
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    // Both axes must be close: dx 0.0002 with dy 0 still counts as a direction.
    if (std::fabs(dx) <= 0.0001 && std::fabs(dy) <= 0.0001) return 0;
    const double p = kPi;
    return static_cast<float>(geometry::DirectionRadians(dx, dy, p) * 180 / p);
}

float Dxf_AngleS(float x1, float y1, float x2, float y2) {
    // Has no closeness test of its own, so even tiny offsets give a direction.
    return geometry::DirectionRadians(x2 - x1, y2 - y1, kPi) * 180 / kPi;
}

double Dxf_Length3D(double x, double y, double z) {
    return std::sqrt(x * x + y * y + z * z);
}

}  // namespace plenova::exports::dxf
