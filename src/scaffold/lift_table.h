#pragma once
// The lift table of the scaffold lift dialog ("足場段数設定") without its window: the lift
// count, one row per lift (top lift first) with its frame height and its level above the
// scaffold foot, the jack base row, and the jack option. The dialog shows these rows in its
// grid and calls the operations below for the user's edits; OK writes them into the record.
//
// Heights of several scaffolds that differ are "mixed" (WakuSetteiSw = -1): no levels are
// computed and OK leaves the record's lift heights alone. When the scaffolds share their lift
// count, the heights they share are handed in and shown (the lifts whose heights differ stay
// empty); otherwise the height column stays empty. A mixed jack option (BaseSetteiSw = -1)
// shows the check box grey until it is clicked.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/object_records.h"

namespace plenova::scaffold {

// The standard frame heights offered on the lift rows.
inline constexpr const char* kStandardFrameHeights =
    "425|775|1175|1260|1425|1450|1675|1700|1725|1950";
inline constexpr const char* kLiftSuffix = "段目";
inline constexpr const char* kJackRowLabel = "ｼﾞｬｯｷﾍﾞｰｽ高さ";
// The lift count the record holds (a 16-bit field).
inline constexpr int32_t kMaxLiftCount = 32767;
// The refusal of a lift count outside 1..kMaxLiftCount.
std::string LiftCountMessage();

class LiftTable {
  public:
    struct Row {
        std::string label;   // "n段目", or the jack row's label
        std::string height;  // frame height (mm) or the jack base height; "" empty
        std::string level;   // level of the lift's top above the foot
        bool hidden = false;
    };

    // Opening on the record handed in. With mixed heights, `common` (bottom lift first, 0
    // where the scaffolds differ) fills the height column when it holds one height per lift.
    void load(const document::AshibaData& work, int16_t wakuSetteiSw, int16_t baseSetteiSw,
              const std::vector<float>& common = {});

    int16_t WakuSetteiSw = 0;
    int16_t BaseSetteiSw = 0;
    // 0 unchecked, 1 checked, 2 grey (mixed).
    int checkState = 0;
    std::string countText;

    // Lift rows (top first), then the jack row.
    const std::vector<Row>& rows() const { return rows_; }
    int liftRows() const { return static_cast<int>(rows_.size()) - 1; }
    int jackRow() const { return liftRows(); }

    // The lift count box got the focus: its text is remembered.
    void countFocused() { rememberedCount_ = countText; }
    // The lift count box was left (or Enter): rebuilds the rows for the count typed. On a
    // refusal the remembered text comes back and the message is returned.
    std::optional<std::string> countEntered(const std::string& text);
    // An edit of the height column ended on `row` with `text`; `selected` lists the selected
    // rows (the edited one among them), which all take the value.
    void heightEdited(int row, const std::vector<int>& selected, const std::string& text);
    // The jack option clicked: checked shows the jack row, unchecked hides it.
    void jackClicked(bool checked);
    // Pasted text: cells of column 1 (height) from `row` down, tab-separated columns skipped
    // after the first, one line per row.
    void paste(int row, const std::string& text);
    // Clears the heights of the rows (the cut command).
    void clearHeights(const std::vector<int>& rowsToClear);
    // Recomputes the level column (nothing when the heights are mixed).
    void computeLevels();

    // OK: writes the lift count, the lift heights, the jack base height and the jack option
    // into `work`, and the frame heights (bottom lift first) into `heights`.
    void apply(document::AshibaData& work, std::vector<float>& heights) const;

  private:
    void rebuild(int n, const std::vector<std::string>& old, const std::string& jack);

    std::vector<Row> rows_;
    std::string rememberedCount_;
};

}  // namespace plenova::scaffold
