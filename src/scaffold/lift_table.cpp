/*
 * Holds the lift dialog's rows as text and converts between them and a scaffold record. Loading
 * turns the cumulative levels in DanH into one frame height per lift, and applying adds the
 * heights up again from DanH(0). In between, edits change the row texts and then recompute the
 * levels. Rows run from the top lift down with the jack row last, while the height lists passed in
 * and out run from the bottom lift up, so the loops reverse the order. load must come first,
 * because some operations use the jack row without checking that it exists.
 */
#include "scaffold/lift_table.h"

#include <cmath>

#include "document/levels.h"
#include "document/scaffold_tables.h"
#include "geometry/numeric.h"

namespace plenova::scaffold {

namespace {

double Val(const std::string& s) {
    return geometry::Val_NumText(s);
}

std::string LiftLabel(int n) {
    return std::to_string(n) + kLiftSuffix;
}

}  // namespace

std::string LiftCountMessage() {
    return "1～" + std::to_string(kMaxLiftCount) + "の間の値を入力してください。";
}

void LiftTable::load(const document::AshibaData& a, int16_t wakuSetteiSw, int16_t baseSetteiSw,
                     const std::vector<float>& common) {
    WakuSetteiSw = wakuSetteiSw;
    BaseSetteiSw = baseSetteiSw;
    // A count of 0, which stands for differing lift counts, shows as an empty box and gives no
    // lift rows, only the jack row.
    countText = a.Dansu > 0 ? document::Format_Num1(a.Dansu) : "";
    rememberedCount_ = countText;
    checkState = BaseSetteiSw == -1 ? 2 : (a.JackFlg == 0 ? 1 : 0);
    rows_.clear();
    for (int l = a.Dansu; l >= 1; --l) {
        Row r{LiftLabel(l), "", "", false};
        if (WakuSetteiSw != -1 && a.DanH.contains(l) && a.DanH.contains(l - 1)) {
            // DanH holds levels, so a frame height is the difference of two neighbours. Lift 1
            // also contains the jack base when JackFlg is 0: levels 0 and 1900 with a jack of 200
            // give a frame of 1700.
            double h = double(a.DanH(l)) - a.DanH(l - 1);
            if (l == 1 && a.JackFlg == 0) h -= a.JackTakasa;
            r.height = document::Format_Num1(h);
        } else if (WakuSetteiSw == -1 && static_cast<int>(common.size()) == a.Dansu &&
                   common[l - 1] > 0) {
            r.height = document::Format_Num1(common[l - 1]);
        }
        rows_.push_back(r);
    }
    Row jack{kJackRowLabel, a.JackTakasa > 0 ? std::to_string(a.JackTakasa) : "", "", false};
    // A mixed jack option keeps the row visible, so a common jack height can still be typed.
    jack.hidden = BaseSetteiSw != -1 && a.JackFlg != 0;
    rows_.push_back(jack);
    computeLevels();
}

void LiftTable::computeLevels() {
    if (WakuSetteiSw == -1) return;
    double sum = 0;
    // Sums from the jack row upwards, so a visible jack base raises every lift: jack 200 and
    // frames of 1700 give 200, 1900, 3600. A hidden jack row keeps its height but adds nothing.
    for (int r = jackRow(); r >= 0; --r) {
        if (rows_[r].hidden) continue;
        sum += Val(rows_[r].height);
        rows_[r].level = document::Format_Num1(sum);
    }
}

void LiftTable::rebuild(int n, const std::vector<std::string>& old, const std::string& jack) {
    const bool jackHidden = !rows_.empty() && rows_.back().hidden;
    rows_.clear();
    for (int i = n; i >= 1; --i) {
        Row r{LiftLabel(i), "", "", false};
        // Heights stay with their lift number, counted from the bottom. Going from 3 lifts to 5
        // keeps lifts 1 to 3 and adds two at 1700; going from 5 to 3 drops the top two. A kept
        // lift that was empty or zero stays empty.
        if (i <= static_cast<int>(old.size()))
            r.height = Val(old[i - 1]) == 0 ? "" : old[i - 1];
        else if (WakuSetteiSw != -1)
            r.height = "1700";
        rows_.push_back(r);
    }
    rows_.push_back(Row{kJackRowLabel, jack, "", jackHidden});
    computeLevels();
}

std::optional<std::string> LiftTable::countEntered(const std::string& text) {
    if (rememberedCount_.empty() && text.empty()) return std::nullopt;
    const double v = Val(text);
    // Fractions are cut off afterwards, so 3.7 gives 3 and the upper bound is one above the
    // maximum. The negated test also refuses a value that is not a number.
    if (!(v >= 1 && v < kMaxLiftCount + 1)) {
        countText = rememberedCount_;
        return LiftCountMessage();
    }
    const int n = static_cast<int>(v);
    countText = std::to_string(n);
    std::vector<std::string> old;  // by lift, bottom = 1
    for (int r = liftRows() - 1; r >= 0; --r) old.push_back(rows_[r].height);
    const std::string jack = rows_.empty() ? "" : rows_.back().height;
    rebuild(n, old, jack);
    rememberedCount_ = countText;
    return std::nullopt;
}

void LiftTable::heightEdited(int row, const std::vector<int>& selected, const std::string& text) {
    if (row < 0 || row > jackRow()) return;
    if (row == jackRow()) {
        const double v = std::trunc(Val(text));
        // A jack height outside 0 to 32000 becomes 0, which keeps it within the record's 16-bit
        // field.
        const int j = v < 0 || v > 32000 ? 0 : static_cast<int>(v);
        rows_[row].height = std::to_string(j);
    } else {
        // Anything that truncates to zero, such as 0.4 or plain text without a number, empties the
        // cell.
        const std::string value = std::trunc(Val(text)) == 0 ? "" : text;
        bool any = false;
        for (int r : selected) {
            // The jack row is skipped even when selected, so a frame height cannot overwrite the
            // jack base height.
            if (r < 0 || r >= jackRow()) continue;
            rows_[r].height = value;
            any = true;
        }
        if (!any) rows_[row].height = value;
    }
    computeLevels();
}

void LiftTable::jackClicked(bool checked) {
    rows_.back().hidden = !checked;
    checkState = checked ? 1 : 0;
    // A click settles a mixed option: with the switch no longer -1, apply writes JackFlg.
    BaseSetteiSw = 0;
    computeLevels();
}

void LiftTable::paste(int row, const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char ch : text) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (ch != '\r') {
            line += ch;
        }
    }
    // Text that ends in a line break adds no further row, while a blank line in the middle empties
    // the row it falls on.
    if (!line.empty()) lines.push_back(line);
    int r = row;
    for (std::string cell : lines) {
        if (r < 0 || r > jackRow()) break;
        if (const auto tab = cell.find('\t'); tab != std::string::npos) cell.resize(tab);
        rows_[r++].height = cell;
    }
    computeLevels();
}

void LiftTable::clearHeights(const std::vector<int>& rowsToClear) {
    for (int r : rowsToClear)
        if (r >= 0 && r <= jackRow()) rows_[r].height.clear();
    computeLevels();
}

void LiftTable::apply(document::AshibaData& a, std::vector<float>& heights) const {
    heights.clear();
    for (int r = liftRows() - 1; r >= 0; --r)
        heights.push_back(static_cast<float>(Val(rows_[r].height)));
    const double j = rows_.empty() ? 0 : Val(rows_.back().height);
    const double c = std::trunc(Val(countText));
    // Both jack values are written before the count is checked, so they reach the record even when
    // the count box is empty because the lift counts differ. A still mixed option or an empty jack
    // height leaves the record's own value.
    if (BaseSetteiSw != -1) a.JackFlg = checkState == 1 ? 0 : 1;
    if (j > 0) a.JackTakasa = static_cast<int16_t>(std::lround(std::min(j, 32000.0)));
    if (!(c > 0 && c <= kMaxLiftCount)) return;
    const int16_t old = a.Dansu;
    a.Dansu = static_cast<int16_t>(c);
    // With mixed heights only the new count is passed on here; for several scaffolds the calling
    // command then rebuilds each one's levels.
    if (WakuSetteiSw == -1) return;
    if (!document::Resize_AshibaDanTable(a, 0)) {
        // More bays than the tables take: the lift count stays.
        a.Dansu = old;
        return;
    }
    // Heights from lift 0 up, whatever bound a damaged record's list had: keeping a list that
    // starts above 0 read a height below it and ended the program, and one far below 0 was
    // sized by that bound.
    document::ResizeScaffoldList(a.DanH, 0, a.Dansu);
    // Each level builds on the one just written, so the loop must run upwards. An empty height
    // falls back to DanTakasa, and lift 1 takes the jack base as well: DanH(0) = 0, frames of 1700
    // and a jack of 200 give 1900, then 3600.
    for (int i = 1; i <= a.Dansu; ++i) {
        const double h = i <= static_cast<int>(heights.size()) ? heights[i - 1] : 0;
        double v = double(a.DanH(i - 1)) + (h > 0 ? h : a.DanTakasa);
        if (i == 1 && a.JackFlg == 0) v += a.JackTakasa;
        a.DanH(i) = static_cast<float>(v);
    }
}

}  // namespace plenova::scaffold
