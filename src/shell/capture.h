#pragma once
// The screen capture's decisions: the rectangle dragged over the frozen screen (the crosshair,
// the rubber band, the chosen part), and what the choice "コピー", "保存...", "印刷..." does with
// the picture of that part. The window that freezes the screen and the picture services belong
// to the front end (CaptureWindow).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/image.h"
#include "platform/image_codec.h"
#include "platform/ui.h"

namespace plenova::shell {

inline constexpr const char* kCaptureTitle = "キャプチャー";
inline constexpr const char* kCaptureFileName = "キャプチャー画像";
inline constexpr int32_t kCaptureLineColor = 50 * 65536 + 50 * 256 + 200;  // RGB(200, 50, 50)

struct CaptureRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const CaptureRect&) const = default;
};

// The drag over the frozen screen, in pixels.
class CaptureDrag {
  public:
    void press(int x, int y);
    // The rubber band while dragging (normalised), nullopt when not dragging.
    std::optional<CaptureRect> band(int x, int y) const;
    // Ends the drag: the part chosen, or nullopt when no drag ran or the rectangle has no width
    // or no height (the capture then ends without asking).
    std::optional<CaptureRect> release(int x, int y);
    bool dragging() const { return dragging_; }

  private:
    bool dragging_ = false;
    int x0_ = 0, y0_ = 0;
};

// The choice of the capture dialog (`Ok`): 0 closed, 1 "保存...", 2 "コピー", 3 "印刷...".
enum class CaptureChoice : uint8_t { None = 0, Save = 1, Copy = 2, Print = 3 };

// The window's side of the capture's choice.
class CaptureWindow {
  public:
    virtual ~CaptureWindow() = default;
    virtual void copyToClipboard(const platform::Image& picture) = 0;
    virtual void printPicture(const platform::Image& picture) = 0;  // "PrintCopy"
};

struct CaptureServices {
    platform::Ui& ui;
    platform::ImageCodec& codec;
    CaptureWindow* window = nullptr;  // none: neither copied nor printed
};

// Carries out the choice for the captured picture: every choice but None also copies it; Save
// asks for a file ("キャプチャー画像", JPEG or bitmap by the last suffix, the name kept as typed)
// and writes it through the atomic writer. Returns the file written, if any.
std::optional<std::string> Capture_Finish(const platform::Image& picture, CaptureChoice choice,
                                          CaptureServices& services);

}  // namespace plenova::shell
