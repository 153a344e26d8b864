#pragma once
// Helpers of the painter tests: a recording plan surface with a known scale, a fake host of the
// repaint with a picture decoder, and queries over the recorded operations.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plan/plan_host.h"
#include "plan/workspace.h"
#include "platform/recording_canvas.h"

namespace plenova::plan::testing {

using platform::RecordedOp;
using platform::RecordingCanvas;

// A 1000 × 1000 pixel surface at 96 dpi showing plan (0, 0)–(10000, 10000) with Y up: one
// pixel is 10 plan units. The workspace gets the snap distance and grip sizes of that scale
// (4 px = 40, grip 3 px = 30, half 15) and a white background.
inline void SetPlanScale(Workspace& ws, RecordingCanvas& c, double x0 = 0, double y0 = 0,
                         double size = 10000) {
    c.setScale(x0, y0 + size, x0 + size, y0);
    ws.ScaleX1 = static_cast<float>(x0);
    ws.ScaleY1 = static_cast<float>(y0);
    ws.ScaleX2 = static_cast<float>(x0 + size);
    ws.ScaleY2 = static_cast<float>(y0 + size);
    ws.SnapDist = static_cast<float>(4 * size / 1000);
    ws.SelPointUnit = static_cast<float>(3 * size / 1000);
    ws.SelPointHalf = static_cast<float>(1.5 * size / 1000);
    ws.PlanSurfaceWidth = 15000;  // 1000 px at 96 dpi in twips
    ws.PlanSurfaceHeight = 15000;
}

// A decoder that takes bytes beginning with 'P' for a 4 × 2 picture and refuses others.
class FakeImageCodec : public platform::ImageCodec {
  public:
    int decodes = 0;
    std::optional<platform::Image> decode(std::span<const uint8_t> bytes) override {
        ++decodes;
        if (bytes.empty() || bytes[0] != 'P') return std::nullopt;
        return platform::Image(4, 2, 0xFF112233u);
    }
    std::vector<uint8_t> encode(const platform::Image&, platform::ImageFormat, int) override {
        return {};
    }
};

// Records what the repaint asked of the window.
class FakeHost : public PlanHost {
  public:
    FakeImageCodec codec;
    std::vector<std::string> calls;
    std::string caption;
    bool enabled = true;
    bool enabledDuringToolRefresh = true;
    int16_t loadSwDuringToolRefresh = 0;
    const Workspace* ws = nullptr;

    void Tabset() override { calls.push_back("Tabset"); }
    void SetShowHaikeiChecked(bool c) override { calls.push_back(c ? "Haikei on" : "Haikei off"); }
    void Set_ActbarTools() override {
        calls.push_back("Set_ActbarTools");
        enabledDuringToolRefresh = enabled;
        if (ws) loadSwDuringToolRefresh = ws->LoadSw;
    }
    void SetScaleCaption(const std::string& c) override { caption = c; }
    bool PlanEnabled() const override { return enabled; }
    void SetPlanEnabled(bool e) override { enabled = e; }
    void SetMousePointer(int p) override { calls.push_back("pointer " + std::to_string(p)); }
    void FocusPlan() override { calls.push_back("FocusPlan"); }
    void Render3D() override { calls.push_back("Render3D"); }
    void Show3DFrame() override { calls.push_back("Show3DFrame"); }
    platform::ImageCodec* ImageDecoder() override { return &codec; }
};

// The drawing operations (attribute writes left out).
inline std::vector<RecordedOp> Drawn(const RecordingCanvas& c) {
    std::vector<RecordedOp> out;
    for (const auto& op : c.ops())
        if (!op.isAttribute()) out.push_back(op);
    return out;
}

inline std::vector<RecordedOp> OpsOf(const RecordingCanvas& c, const std::string& kind) {
    std::vector<RecordedOp> out;
    for (const auto& op : c.ops())
        if (op.kind == kind) out.push_back(op);
    return out;
}

// Descriptions of the drawing operations of one kind ("line 0 0 10 0 c=255" …).
inline std::vector<std::string> LogOf(const RecordingCanvas& c, const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& op : c.ops())
        if (op.kind == kind) out.push_back(op.str());
    return out;
}

// Texts drawn, in order.
inline std::vector<std::string> TextsOf(const RecordingCanvas& c) {
    std::vector<std::string> out;
    for (const auto& op : c.ops())
        if (op.kind == "text") out.push_back(op.text);
    return out;
}

// Index of the first operation matching, or -1.
inline int IndexOf(const RecordingCanvas& c, const std::function<bool(const RecordedOp&)>& f) {
    const auto& ops = c.ops();
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (f(ops[i])) return static_cast<int>(i);
    return -1;
}

inline bool Has(const std::vector<std::string>& log, const std::string& entry) {
    for (const auto& s : log)
        if (s == entry) return true;
    return false;
}

}  // namespace plenova::plan::testing
