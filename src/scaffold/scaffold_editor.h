#pragma once
// The scaffold elevation editor without its window: the record being edited, the cell tools,
// the stair and handrail tools, the foot, colour and name options and the editor's own undo
// and redo. The window turns mouse events into drawing units and calls the operations here;
// every edit first saves the record as an undo step.
//
// Undo and redo steps are whole records in files of the run's undo folder: "A_Undo" or
// "A_Redo", the step number as 9 digits, ".@@@". A file that cannot be written or read is
// skipped silently (the depth does not move), and so is a damaged record the program could
// never have written (see Bound_AshibaRead). Closing deletes them all.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "scaffold/elevation.h"

namespace plenova::scaffold {

// The tools of the editor.
inline constexpr const char* kToolOff = "Off";          // opening ("開口")
inline constexpr const char* kToolOn = "On";            // frame without sheet ("ｼｰﾄ無")
inline constexpr const char* kToolSheetOn = "SheetOn";  // frame with sheet ("ｼｰﾄ有")
inline constexpr const char* kToolDel = "Del";          // handrails and stairs (Ctrl)
inline constexpr const char* kToolKaidan = "Kaidan";    // moving one stair end

inline constexpr Color kBandFrameColor = Rgb(0, 255, 255);
inline constexpr Color kBandDeleteColor = Rgb(255, 0, 0);

// The undo or redo file of a step.
std::filesystem::path Ashiba_StepFile(const std::filesystem::path& folder, bool redo,
                                      int32_t depth);

class AshibaEditor {
  public:
    // Edits `edit` in place; undo files go to `undoFolder`.
    AshibaEditor(AshibaData& edit, std::filesystem::path undoFolder);

    AshibaData& EditAshiba;

    // ---- Tools and state ----
    const std::string& tool() const { return tool_; }
    // An option click: the tool becomes its tag, a pending stair-end move is dropped.
    void setTool(const std::string& tag);
    bool mirror() const { return mirror_; }
    int32_t undoDepth() const { return undoDepth_; }
    int32_t redoDepth() const { return redoDepth_; }
    bool tracking() const { return tracking_; }
    std::pair<double, double> pressPoint() const { return {pressX_, pressY_}; }
    // Colour of the rubber band for the current tool, or -1 when it draws none.
    Color bandColor() const;
    // The picked stair flight (0 none), its picked end (0, 1, 2), and whether the next left
    // press places the moved end.
    int pickedStair() const { return pickedStair_; }
    int pickedEnd() const { return pickedEnd_; }
    bool movingStairEnd() const { return twoClick_; }

    // Cells a release changed, with the colour to outline them in.
    struct Highlight {
        std::vector<std::pair<int, int>> cells;
        Color color = 0;
        bool drag = false;
    };

    // ---- Mouse (drawing units; t the pick tolerance) ----
    // A left press; ctrlOnly: Ctrl without Shift or Alt. True when the record changed.
    bool leftPress(double x, double y, bool ctrlOnly, double t);
    // A move; false ends the tracking (the left button is up).
    void move(bool leftDown);
    // The release of a tracked press; the cells outlined are returned. True when anything was
    // saved as an undo step.
    bool release(double x, double y, double t, Highlight* outlined = nullptr);
    // A right press: cancels a stair-end move, or picks a flight. True when the flight menu
    // is to pop up.
    bool rightPress(double x, double y, double t);
    // The flight menu: "単点移動" and "削除" (after the user said Yes).
    void startStairEndMove();
    void deleteStair();

    // ---- Undo ----
    bool undoSave(bool clear);
    bool redoSave();
    bool undo();
    bool redo();

    // ---- Options ----
    // The foot option: 0 jack base, 1 boards. Frame heights are kept; the jack base adds to
    // or leaves the overall height.
    void setFoot(uint8_t jackFlg);
    void setLineColor(int32_t color);
    // A style of 0 is kept as 1.
    void setSheet(int32_t color, int16_t style);
    void setName(const std::string& name);
    // The width/pitch dialog confirmed.
    void applyWidthPitch(int16_t width, int16_t pitch);
    // The lift dialog confirmed on a copy of the record.
    void applyLifts(const AshibaData& work);
    // An empty name becomes "足場" (done with every repaint).
    void fillDefaultName();

    // ---- Closing ----
    // Writes openings, SpanSyu and DanSyu and deletes the undo and redo files.
    void close();

  private:
    bool writeStep(bool redo, int32_t depth);
    bool readStep(bool redo, int32_t depth);
    void deleteFiles(const char* prefix);

    std::filesystem::path folder_;
    std::string tool_ = kToolOff;
    bool mirror_ = false;
    int32_t undoDepth_ = 0;
    int32_t redoDepth_ = 0;
    bool tracking_ = false;
    double pressX_ = 0, pressY_ = 0;
    int pickedStair_ = 0;
    int pickedEnd_ = 0;
    bool twoClick_ = false;
    double firstX_ = 0, firstY_ = 0;
    std::string savedTool_;
};

}  // namespace plenova::scaffold
