#pragma once
// A compatibility OpenGL context without a window, drawing into a framebuffer object: EGL on
// Mesa's surfaceless platform, or EGL on the X display when that is all there is. Used by the
// GL tests and the frame benchmark.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plenova::view3d {

class OffscreenGl {
  public:
    // A context with a width × height RGBA8 + depth-24 framebuffer bound; nullptr with `error`
    // set when no context can be made.
    static std::unique_ptr<OffscreenGl> create(int width, int height, std::string& error);
    ~OffscreenGl();

    int width() const { return width_; }
    int height() const { return height_; }
    std::string renderer() const;
    void makeCurrent();
    // RGBA bytes of the framebuffer, bottom row first.
    std::vector<uint8_t> readPixels();
    void finish();

    struct Impl;

  private:
    OffscreenGl() = default;
    std::unique_ptr<Impl> impl_;
    int width_ = 0, height_ = 0;
};

}  // namespace plenova::view3d
