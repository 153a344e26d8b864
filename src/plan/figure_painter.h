#pragma once
// The figure painter: one figure ("ZU") on any drawing surface, each kind in its plan
// appearance. When the figure is hidden (ShowFlg 0) it sets no colour, width, style or fill,
// so the caller's settings apply (the grey dotted display of hidden objects).

#include <optional>

#include "document/object_records.h"
#include "plan/workspace.h"
#include "platform/canvas.h"

namespace plenova::plan {

// What painting a figure measured: the value text of a dimension line, the frame of a text.
struct ZukeiMeasure {
    bool measured = false;
    float TextW = 0;
    float TextH = 0;
};

// Draws the figure. lineColour and fillColour replace its LineCr and PaintCr, width its
// LineWidth; drawStyle is the dash style of its outlines. The figure itself is not changed;
// what was measured is reported through `measure` when given.
void Draw_Zukei(const Workspace& ws, platform::Canvas& target, const document::ZukeiData& figure,
                std::optional<platform::Color> lineColour = std::nullopt,
                std::optional<platform::Color> fillColour = std::nullopt,
                std::optional<float> width = std::nullopt, int drawStyle = 0,
                ZukeiMeasure* measure = nullptr);

// A copy of what a text figure's drawing and measuring read (points, text, font, frame), to
// be measured without touching the figure and without copying its other lists.
document::ZukeiData TextFigureCopy(const document::ZukeiData& z);

}  // namespace plenova::plan
