#pragma once
// "Export": the current page as a picture file, drawn by the page printer onto a picture of
// an A3 sheet (22636 × 16253 twips) with the document's margins and header and footer at 0.8,
// then written as a bitmap (a name ending ".BMP") or a JPEG at quality 100 (any other name).
// The chosen path is kept as the user wrote it; the file goes through the atomic writer.

#include <memory>
#include <string>

#include "document/document.h"
#include "plan/plan_host.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/image_codec.h"
#include "platform/ui.h"

namespace plenova::shell {

inline constexpr const char* kExportDialogTitle = "画像ファイルへ保存";
inline constexpr const char* kExportWriteFailed = "画像ファイルを保存できませんでした。";
inline constexpr int kExportPictureWidthTwips = 22636;
inline constexpr int kExportPictureHeightTwips = 16253;

// The folder and name of the last export, for the run only.
struct ExportState {
    std::string ExportDir;
    std::string ExportFileName;
};

// The format a file name asks for: its text after the last "." decides ("BMP" a bitmap; any
// other, or none, a JPEG).
platform::ImageFormat ExportFormatOf(const std::string& path);

// Makes the picture surfaces an export draws on (none: the export then stops).
class PictureMaker {
  public:
    virtual ~PictureMaker() = default;
    // A picture surface of the given size in pixels (96 dpi) that keeps its image.
    virtual std::unique_ptr<platform::Canvas> makePicture(int width, int height) = 0;
};

struct ExportContext {
    const document::Document& doc;
    platform::Ui& ui;
    platform::Clock& clock;
    plan::PlanHost& host;
    platform::ImageCodec& codec;
    std::string dataDir;
    double planWidth = 0, planHeight = 0;  // the plan surface in twips
    PictureMaker* pictures = nullptr;
};

// Returns the path written, or "" when cancelled or failed (a failure is reported).
std::string Menu_Export(ExportState& state, ExportContext& ctx);

}  // namespace plenova::shell
