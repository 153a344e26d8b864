#pragma once
// Copy to other levels ("レベルリスト対応コピー"): the selection copied at the same horizontal
// position onto other levels of the page. Each level the selection uses (a source level) gets a
// target level in a grid of the page's levels; the copy may repeat, each repetition one step
// further along the same assignment, and the copies may be recoloured.
//
// The grid: row 0 the header, row 1 the unregistered target "※未登録階（ﾚﾍﾞﾙﾘｽﾄで登録） ", then one
// row per level from the highest down with "G.L." in its place by height. A source label sits
// in the row of its target; labels are pushed up and down, never swapped, so they keep the
// order of their heights.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/undo.h"
#include "plan/edit/clip_paste.h"
#include "plan/workspace.h"
#include "platform/ui.h"

namespace plenova::levels {

inline constexpr const char* kUnregisteredRowText = "※未登録階（ﾚﾍﾞﾙﾘｽﾄで登録） ";
inline constexpr const char* kMsgUnregisteredTarget =
    "コピー後のレベルが※未登録のレベルに設定されているレベルがあります。\r"
    "「レベルリスト登録」を行ってください。";
inline constexpr const char* kMsgSameLevel = "コピー元とコピー後のレベルが同じレベルがあります。";
inline constexpr int16_t kNoLabel = -1;

// The level numbers an object is copied by (none for pens and unknown records).
std::vector<int16_t> CopyLevelsOf(const document::PageData& page, int pos);
// The distinct levels of the selection, by ascending height (index 0 or less counts as 0 mm).
std::vector<int16_t> SourceLevels(const document::PageData& page,
                                  const plan::SelectCollection& selection);
// The automatic colour of repetition ct with step Purasu from the source colour cR.
int32_t GetNewColor(int32_t cR, int16_t Purasu, int16_t ct);
// An elevation sheet's name in repetition ct: its base name (up to the last "～コピー") and
// "～コピー" ct.
std::string CopySheetName(const std::string& name, int ct);

struct LevelCopyGrid {
    std::vector<int16_t> rowLevel;  // per row: the level shown (row 0, 1: -1)
    std::vector<int16_t> label;     // per row: the source level labelled there, or kNoLabel
    std::vector<int16_t> kaiJun;    // the level numbers bottom-up ("G.L." in its place)
    int current = 1;
    int rows() const { return static_cast<int>(rowLevel.size()); }
};
LevelCopyGrid BuildLevelCopyGrid(const document::PageData& page,
                                 const std::vector<int16_t>& sources);
// The text of a row's target cell: the unregistered row's text, "G.L." or name(height).
std::string LevelCopyRowText(const document::PageData& page, const LevelCopyGrid& g, int row);
// A current row without a label goes back to the last accepted one.
void SetLevelCopyCurrent(LevelCopyGrid& g, int row);
bool CanMoveLabelUp(const LevelCopyGrid& g);
bool CanMoveLabelDown(const LevelCopyGrid& g);
void MoveLabelUp(LevelCopyGrid& g);
void MoveLabelDown(LevelCopyGrid& g);

// The target of every level (-1 for levels that are not sources), or the refusal: the message
// shown, and the row made current for a target equal to its source.
std::optional<std::vector<int16_t>> CheckLevelCopy(LevelCopyGrid& g, int16_t kaiCount,
                                                   platform::Ui& ui);
// Where each level goes in the repetitions after the first (see the file comment).
std::vector<int16_t> SuccessorMap(const LevelCopyGrid& g, const std::vector<int16_t>& sources,
                                  const std::vector<int16_t>& newKaiNo);

struct LevelCopyOptions {
    int16_t CopyKaisu = 1;     // repetitions; 16-bit (the count box takes up to 999)
    uint8_t CopyPaintFlg = 0;  // 0 keep, 1 the given colour, 2 automatic
    int32_t CopyPaintColor = 0;
};
// Moves the copy at draw-order position copyPos onto its new levels and colours it from the
// source at sourcePos.
void MoveCopyToLevels(document::PageData& page, int copyPos, int sourcePos,
                      const std::vector<int16_t>& newKaiNo, const LevelCopyOptions& options,
                      int16_t purasu, int16_t ct);
// The repetitions: copy and paste in place through the plan editor, then the copies moved;
// stops with its message when a repetition would leave the level list. Marks the document
// changed. The number of repetitions made.
int RunLevelCopy(plan::Workspace& ws, plan::edit::ClipCommands& clip,
                 const plan::edit::EditServices& services, platform::Ui& ui, const LevelCopyGrid& g,
                 const std::vector<int16_t>& sources, const std::vector<int16_t>& newKaiNo,
                 const LevelCopyOptions& options);

}  // namespace plenova::levels
