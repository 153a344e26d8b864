#pragma once
// The explanatory picture of a member section in the line and polyline dialogs: the shape the
// size fields belong to, with a dimension for each of them ("B", "D", "Φ", "H", "Tf", "Tw").

#include <QIcon>
#include <QWidget>

#include "platform/canvas.h"

namespace plenova::dialogs {

enum class SectionShape { None, Box, Circle, HSection, HSectionTurned };

// Draws the picture of `shape` on the whole of `c` (a 100 × 100 window): the outline in black,
// the dimensions with their names in red. The box of the elevation mode lies on its side: D
// across and B down.
void DrawSectionPicture(platform::Canvas& c, SectionShape shape, bool elevation);

// The plan size of a box, a cylinder or an H-section figure: "X" across and "Y" down for the
// box and the cylinder; the H-section as its section (flanges "B" across, "H" down).
void DrawPlanSizePicture(platform::Canvas& c, SectionShape shape);

// The picture of a shape button: a hollow rectangle, a circle, an H-section with its flanges
// across or, turned a quarter, upright.
QIcon SectionIcon(SectionShape shape);

class SectionPicture : public QWidget {
  public:
    explicit SectionPicture(QWidget* parent = nullptr);
    void showShape(SectionShape shape, bool elevation);
    SectionShape shape() const { return shape_; }
    bool elevation() const { return elevation_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    SectionShape shape_ = SectionShape::None;
    bool elevation_ = false;
};

}  // namespace plenova::dialogs
