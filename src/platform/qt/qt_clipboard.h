#pragma once
// The system clipboard through QClipboard.

#include "platform/clipboard.h"

namespace plenova::platform {

class QtClipboard : public Clipboard {
  public:
    void clear() override;
    std::string text() override;
    void setText(const std::string& text) override;
    std::optional<Image> image() override;
    void setImage(const Image& image) override;
};

}  // namespace plenova::platform
