#pragma once
// The property command: collects the kind and the common values of the selection (or the input
// defaults), then either writes a summary of the levels into the "Level" tool's caption, or
// opens the kind's dialog through the dialog port and applies what the user confirms: the
// confirmed values become the input defaults of the kind and are written to every selected
// object with one undo step. The command ends with a repaint of the plan.

#include <cstdint>
#include <functional>
#include <string>

#include "document/undo.h"
#include "plan/workspace.h"
#include "platform/canvas.h"
#include "platform/tool_model.h"
#include "platform/ui.h"
#include "properties/apply.h"
#include "properties/common_values.h"
#include "properties/dialog_port.h"

namespace plenova::properties {

// What the property commands tell the plan around them.
class PropertyView {
  public:
    virtual ~PropertyView() = default;
    // A full repaint of the plan (RefreshFlg is set before).
    virtual void repaint() = 0;
    // An input default changed; the tools that show it follow.
    // A colour default: the icon of "ForeColor", "FillColor" or "FontColor" shows `color`.
    virtual void colourToolIcon(int32_t color, const std::string& tool) = 0;
    // The fill style default: the pattern tools.
    virtual void patternTools() = 0;
    // The pen width default: the pen-width tools.
    virtual void penWidthTools() = 0;
    // The line width default: the preset width tool of that value is checked (else the other
    // width's tool, captioned with it) and the width icon drawn for it.
    virtual void lineWidthTools() = 0;
    // The text defaults: the text band shows the font, size, bold, italic and frame, and the
    // colour tool turns to the text colour.
    virtual void textTools() = 0;
};

// What the property commands work with. Only ws, ui, dialogs and undo are required.
struct PropertyEnv {
    plan::Workspace& ws;
    platform::Ui& ui;
    PropertyDialogs& dialogs;
    document::UndoHistory& undo;
    // The plan surface: texts are measured on it; null keeps their extent.
    platform::Canvas* surface = nullptr;
    // The font of the plan surface (lines without a font of their own take it).
    std::string planFontName = "ＭＳ Ｐゴシック";
    float planFontSize = 10;
    // The tool bar ("Level" caption, level band); null when there is none.
    platform::ToolModel* tools = nullptr;
    // The plan's repaint and tool icons; null: nothing is redrawn.
    PropertyView* view = nullptr;

    ApplyContext applyContext() const { return {&undo, surface, planFontName, planFontSize}; }
};

// The command. LevelCaptionOnly -1: only the "Level" tool's caption is rebuilt. LinesAllSw -1:
// a single selected polyline gets the whole-polyline dialog even while one of its vertices is
// edited. SetTab: the page the dialog opens on (0 levels, 1 and 2 the others). LevelSyu: the
// kind requested, or "" to derive it from the selection.
void Zokusei_Settei(PropertyEnv& env, int16_t LevelCaptionOnly, int16_t LinesAllSw, int16_t SetTab,
                    const std::string& LevelSyu);

// The format tools of a figure's pop-up menu ("ChangeSize", "Set_Syoshiki"): the command on
// the colour page for the figure being edited, while it is shown; a polyline gets its
// whole-polyline dialog; billboards have their own tool.
void FormatEditedFigure(PropertyEnv& env);

}  // namespace plenova::properties
