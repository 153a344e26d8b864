#pragma once
// The explanatory pictures of the property dialogs that show which value is which: the level
// reference of a member (centre or top line; the set position and the − side in the elevation
// mode), the cases of the slope dialog, and a polyline point with its neighbours. Each is drawn
// on a canvas (a 100 × 100 window) and shown by a CanvasPicture.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "levels/pitch_copy_settings.h"
#include "platform/canvas.h"

namespace plenova::dialogs {

// Plan mode: a round bar with its centre on the level line, or a flat bar hanging from it.
// Elevation mode: the round bar centred on the set position, or a box whose thickness goes from
// the set position in the − direction.
void DrawLevelPicture(platform::Canvas& c, bool circular, bool elevation);

enum class SlopeCase { Slope, Thick, Flat };
// The slope dialog's cases: a block whose top rises from Z1 to Z2 over its bottom face Lv2, a
// sloped slab of thickness T, or a flat block from Lv2 up to Lv1 (elevation mode: the faces 面2
// and 面1 for the levels).
void DrawSlopePicture(platform::Canvas& c, SlopeCase which, bool elevation);

// A polyline point: at an end, the point, the end mark and the neighbour (labels in that
// order), and optionally the level names at the free end and along the run; in the middle, the
// point between its previous and next points.
void DrawPointPicture(platform::Canvas& c, bool end, const std::vector<std::string>& labels);

// How a text stands in the 3D view: lying on its level, standing upright, standing and always
// turned to the viewer; or, in the elevation mode, on its elevation line.
enum class TextPose { Lying, Standing, Facing, Elevation };
void DrawTextPicture(platform::Canvas& c, TextPose pose);

// The objects of the placement dialogs with the names of their values: one level ("Lv1") under
// an object, a scaffold or a mobile crane; a box between its bottom ("Lv2") and top ("Lv1"); a
// tower crane from its base to its top; an enclosure and a gate with their height ("Ｈ") and
// the gate's leaf width ("Ｗ/枚").
enum class PlacementSketch { Object, Scaffold, MobileCrane, Box, TowerCrane, Enclosure, Gate };
void DrawPlacementPicture(platform::Canvas& c, PlacementSketch sketch);

// The copy to other levels: an object on "1F" and its copies at the same place on "2F" and
// "3F", with an arrow from the original to the copies.
void DrawLevelCopyExample(platform::Canvas& c);

// The pitch copy settings: an object (solid) and its copies (dashed) in a row at the interval
// ("間隔"), turned about a centre by the angle ("角度"), or stacked at the vertical interval
// over their level line; in the elevation mode the vertical copy goes into the depth
// ("奥行"). Nothing for PitchCopyExample::None.
void DrawPitchCopyExample(platform::Canvas& c, levels::PitchCopyExample which, bool elevation);

// A picture drawn by a canvas function at the widget's size.
class CanvasPicture : public QWidget {
  public:
    explicit CanvasPicture(const char* name, int w = 110, int h = 110, QWidget* parent = nullptr);
    void setDrawing(std::function<void(platform::Canvas&)> draw);
    // Draws what the widget shows on `c`.
    void paintOn(platform::Canvas& c) const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    std::function<void(platform::Canvas&)> draw_;
};

}  // namespace plenova::dialogs
