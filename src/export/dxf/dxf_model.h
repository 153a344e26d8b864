#pragma once
// The in-memory model of one DXF export: one bucket of 3D faces and lines per exported object,
// the layer table, the transform groups that place parts built in a local frame, and the
// reference normal that orients faces. Builders add geometry corner by corner to the most
// recently opened bucket; the driver applies the groups and writes the buckets.
//
// Coordinates are single-precision millimetres in world axes (plan X, plan Y, height Z up).
// Bucket, face and line numbers are 1-based; bucket 0 exists and is never written.
//
// The namespace is `exports` because `export` is a keyword.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plenova::exports::dxf {

struct PointXYZ {
    float X = 0;
    float Y = 0;
    float Z = 0;
    bool operator==(const PointXYZ&) const = default;
};

struct DxfFaceRec {
    int16_t FaceKind = 0;               // set only by Dxf_FaceAdd; never written
    std::array<int32_t, 4> FaceAttr{};  // likewise
    std::array<PointXYZ, 4> Vtx{};      // corners 1..4 at [0..3]
};

struct DxfLineRec {
    std::array<PointXYZ, 2> Vtx{};
};

struct DxfBucketRec {
    int32_t Layer = 0;  // index into the layer table; 0 until a layer is set
    std::vector<DxfFaceRec> Face;
    std::vector<DxfLineRec> Line;

    int32_t FaceCnt() const { return static_cast<int32_t>(Face.size()); }
    int32_t LineCnt() const { return static_cast<int32_t>(Line.size()); }
};

// The layer table: names in the order first asked for, from index 1. It lives as long as the
// object that owns it (the program run); a name keeps its index.
class DxfLayerTable {
  public:
    // Index of `name` (exact, case-sensitive), appended when new.
    int32_t Dxf_LayerNo(std::string_view name);
    int32_t DxfLayerCnt() const { return static_cast<int32_t>(names_.size()); }
    // Name of layer 1..DxfLayerCnt.
    const std::string& DxfLayerName(int32_t index) const { return names_.at(index - 1); }

  private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, int32_t> index_;
};

// A transform group: a range of faces and lines of one bucket with a rotation and an origin.
struct DxfGroupRec {
    uint8_t GrpState = 0;  // 1 open, 2 closed
    int16_t GrpLevel = 0;  // nesting level at the begin, 1 for an outermost group
    int32_t GrpBucket = 0;
    int32_t FaceFrom = 0, FaceTo = 0;  // 1-based, inclusive; FaceTo 0 until closed
    int32_t LineFrom = 0, LineTo = 0;
    float OrgX = 0, OrgY = 0, OrgZ = 0;
    float AngX = 0, AngY = 0, AngZ = 0;  // degrees
};

// The per-export model the builders write into.
class DxfModel {
  public:
    DxfModel() { reset(); }

    // Back to the single spare bucket 0, no groups, no reference normal, no stream.
    void reset();

    // Streaming: once a bucket is complete (the next one opens, or finish() is called) its
    // groups are applied, it is handed to `done` and its geometry is dropped. The result is the
    // same as applying every group at the end, since a group moves only its own bucket's
    // geometry; the file can then be written while the page is built.
    using BucketDone = std::function<void(const DxfBucketRec&)>;
    void streamTo(BucketDone done) { done_ = std::move(done); }
    // After the last object: when streaming, hands on the last bucket; otherwise applies every
    // group.
    void complete();

    // Opens the next bucket with the layer of `layer` (an index of the layer table) and
    // returns its number (DxfBucketCnt).
    int32_t openBucket(int32_t layer);
    // Replaces the layer of the most recent bucket.
    void setLayer(int32_t layer);
    int32_t DxfBucketCnt() const { return static_cast<int32_t>(buckets_.size()) - 1; }
    DxfBucketRec& bucket(int32_t b) { return buckets_.at(b); }
    const DxfBucketRec& bucket(int32_t b) const { return buckets_.at(b); }

    // Corner n (1..4) of the bucket's last face; n <= 1 opens a new face first.
    void Dxf_FaceVertex(int32_t b, int16_t n, float x, float y, float z);
    // End n (1..2) of the bucket's last line; n <= 1 opens a new line first.
    void Dxf_LineVertex(int32_t b, int16_t n, float x, float y, float z);
    // Appends a face with the given kind and attribute words and zero corners.
    void Dxf_FaceAdd(int32_t b, int16_t kind, int32_t a1, int32_t a2, int32_t a3, int32_t a4);

    // ---- Transform groups
    void Dxf_GroupBegin();
    void Dxf_GroupOrigin(float x, float y, float z);
    void Dxf_GroupRotate(float ax, float ay, float az);
    void Dxf_GroupEnd();
    int16_t DxfGroupCnt() const { return static_cast<int16_t>(groups_.size()); }
    int16_t DxfGroupDepth() const { return depth_; }
    const DxfGroupRec& group(int32_t g) const { return groups_.at(g - 1); }
    // Applies every group to its range, deepest level first, each level in creation order (not
    // when streaming: complete() then applies what is left).
    void applyGroups();

    // The reference normal of face orientation; (0, 0, 0) means none.
    std::array<float, 3> DxfRefNormal{0, 0, 0};
    void setRefNormal(float x, float y, float z) { DxfRefNormal = {x, y, z}; }
    void clearRefNormal() { DxfRefNormal = {0, 0, 0}; }

  private:
    void transformGroup(const DxfGroupRec& g);
    // Applies the groups from index `first` (0-based) on, deepest level first.
    void applyGroupsFrom(std::size_t first);
    void completeLast();

    BucketDone done_;
    std::vector<DxfFaceRec> spareFaces_;  // storage of the last streamed bucket, emptied
    std::vector<DxfLineRec> spareLines_;
    std::size_t firstOpenGroup_ = 0;  // groups of the buckets before the current are applied

    std::vector<DxfBucketRec> buckets_;
    std::vector<DxfGroupRec> groups_;
    std::vector<int32_t> stack_;  // group numbers by level, [level - 1]
    int16_t depth_ = 0;
};

// Turns (a, b) by `angle` degrees counter-clockwise, in single precision with π as 3.141593.
void Dxf_Rotate2D(float angle, float& a, float& b);
// Direction from (x1, y1) to (x2, y2) in degrees, 0 <= result < 360, counter-clockwise from +X;
// 0 for points within 0.0001 of each other in X and Y. Computed in double precision.
float Dxf_Angle(float x1, float y1, float x2, float y2);
// The same in single precision; 0 for a null vector.
float Dxf_AngleS(float x1, float y1, float x2, float y2);
inline float Dxf_AngleS2(float x1, float y1, float x2, float y2) {
    return Dxf_AngleS(x1, y1, x2, y2);
}
double Dxf_Length3D(double x, double y, double z);

}  // namespace plenova::exports::dxf
