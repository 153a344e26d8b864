#pragma once
// The system clipboard: text (grid cells, pasted texts) and pictures.

#include <optional>
#include <string>

#include "platform/image.h"

namespace plenova::platform {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    // The clipboard's text ("" when it holds none).
    virtual std::string text() = 0;
    virtual void setText(const std::string& text) = 0;
    // Whether the clipboard offers a picture, told without decoding it.
    virtual bool hasImage() = 0;
    // The clipboard's picture, nullopt when it holds none.
    virtual std::optional<Image> image() = 0;
    virtual void setImage(const Image& image) = 0;
};

// A clipboard in memory (tests, and runs without a desktop).
class MemoryClipboard : public Clipboard {
  public:
    void clear() override {
        text_.clear();
        image_.reset();
    }
    std::string text() override { return text_; }
    void setText(const std::string& text) override {
        image_.reset();
        text_ = text;
    }
    bool hasImage() override { return image_.has_value(); }
    std::optional<Image> image() override { return image_; }
    void setImage(const Image& image) override {
        text_.clear();
        image_ = image;
    }

  private:
    std::string text_;
    std::optional<Image> image_;
};

}  // namespace plenova::platform
