#pragma once
// The beam reinforcement sections the user keeps for the run: the bar table, the default
// section, the list of named sections (in memory only, never written to a file), the rows of
// the list dialog and the editor of one section with its three cross-sections (start, centre,
// end). The list dialog and the section dialog keep a copy of the list and put it back when
// cancelled.
//
// No Qt here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plenova::properties {

// One bar size of the table (entries 1..11, "D10" … "D41").
struct Haikin_Tekkin {
    std::string TekkinName;
    int16_t Kei = 0;       // nominal diameter, mm
    int16_t DanPitch = 0;  // distance between bar layers in the section picture, mm
};

// One cross-section.
struct Haikin_Danmen {
    float B = 0;
    float D = 0;
    std::array<int16_t, 5> UwaHon{};    // top main bars per layer (layers 1..3 edited)
    std::array<int16_t, 5> ShitaHon{};  // bottom main bars per layer
    std::array<int16_t, 2> FukuHon{};   // web bars left and right
    int16_t StpPitch = 0;               // stirrup pitch; 0: never filled
    bool operator==(const Haikin_Danmen&) const = default;
};

// One named section of the list.
struct Haikin_HariDanmen {
    std::array<Haikin_Danmen, 3> Danmen{};  // start (or both ends), centre, end
    std::string HariName;
    int16_t ShukinKei = 0;  // main bar size (table entry)
    int16_t StpType = 0;    // 0 "閉鎖型", 1 " Ｏ型", 2 " Ｕ型"
    int16_t HabaType = 0;   // 0 "45,135", 1 "45,45", 2 "45,90"
    int16_t StpKei = 0;
    int16_t FukkinKei = 0;
    int16_t HabaKei = 0;
    int16_t HariYobi = 0;
    std::array<float, 4> Kaburi{};  // covers: top, bottom, side, right (= side)
    std::array<float, 2> HanchiL{};
    std::array<int16_t, 2> HanchiType{};
    bool operator==(const Haikin_HariDanmen&) const = default;
};

// The bar table (index 0 is entry 1) and the default section.
const std::vector<Haikin_Tekkin>& HaikinTekkinList();
Haikin_HariDanmen HaikinHariDefault();
// The name of table entry k ("" outside the table).
std::string TekkinName(int16_t k);

// The list of the run (entry n at [n − 1]; it never becomes shorter), with the work record
// that seeds new entries in the section dialog.
struct HaikinHariDanmenList {
    std::vector<Haikin_HariDanmen> Entries;
    std::optional<Haikin_HariDanmen> Work;
    bool operator==(const HaikinHariDanmenList&) const = default;
};

// ---- The list dialog's rows

struct BeamRow {
    std::string Name, B, D, Detail;  // "名称", "幅B(㎜)", "成D(㎜)", "配筋詳細"
    bool blank() const { return Name.empty() && B.empty() && D.empty() && Detail.empty(); }
    bool complete() const { return !Name.empty() && !B.empty() && !D.empty() && !Detail.empty(); }
    bool operator==(const BeamRow&) const = default;
};

// The row of an entry (Set_DataToFlex): its name, cross-section 1's width and depth and the
// detail "主筋:D22,あばら筋:D16".
BeamRow RowOf(const Haikin_HariDanmen& e);
// An edited width or depth cell: the absolute value of its number (general format).
std::string BeamNumberCell(const std::string& text);
// The message that refuses OK (two lines), empty when every row is blank or complete and no
// complete row repeats an earlier one's name (compared without regard to case).
std::string CheckBeamRows(const std::vector<BeamRow>& rows);
// Stores every complete row in grid order into entries 1, 2, … (Set_FlexToData): name, and
// width and depth of cross-section 1; the list grows when needed.
void StoreBeamRows(HaikinHariDanmenList& list, const std::vector<BeamRow>& rows);
// The entry a row's "..." opens: the row's number when it lies within the used rows, else the
// next new entry after the last used row (rows are 1-based).
int16_t BeamEntryForRow(const std::vector<BeamRow>& rows, int row);

// ---- The section picture

// What the picture of one cross-section shows, in mm of the section (y grows downwards, the
// centre at 0, 0): the outline, the bars (circles) and the stirrup with its hooks (lines).
struct BeamSectionDrawing {
    struct Circle {
        double x, y, r;
    };
    struct Line {
        double x1, y1, x2, y2;
    };
    double B = 0, D = 0;
    std::vector<Circle> Bars;  // top, bottom, then web bars
    double StirrupWidth = 0;   // the stirrup bar's diameter
    std::vector<Line> Stirrup;
};
// The picture of cross-section `section` (0..2) of an entry.
BeamSectionDrawing Draw_Danmen(const Haikin_HariDanmen& e, int section);

// ---- The section editor

// The mode of a section (HariSizeCheck): 0 one section, 1 ends and centre, 2 start, centre, end.
int HariSizeCheck(const Haikin_HariDanmen& e);

// The fields of the section dialog that take numbers.
enum class BeamField {
    B,
    D,
    CoverTop,
    CoverBottom,
    CoverSide,
    Top1,
    Top2,
    Top3,
    Web,
    Bottom1,
    Bottom2,
    Bottom3,
    Pitch
};

class BeamSectionEditor {
  public:
    // Opens entry setNo (one above the count: a new entry) of the list; the list is kept for
    // Cancel.
    BeamSectionEditor(HaikinHariDanmenList& list, int16_t setNo);

    int16_t SetNo() const { return setNo_; }
    const Haikin_HariDanmen& work() const { return list_.Work.value(); }
    int mode() const { return mode_; }
    int shown() const { return shown_; }  // cross-section shown, 0..2
    bool changed() const { return changed_; }
    bool canPrevious() const { return setNo_ != 1; }
    bool canNext() const;

    void setMode(int mode);
    void showSection(int tab);
    void setName(const std::string& name);
    // A number left in a field: clamped into its range (message set when it was outside), the
    // value used returned.
    double setNumber(BeamField field, double value, std::string* message);
    double number(BeamField field) const;
    void setSize(int which, int16_t entry);  // 0 main, 1 web, 2 stirrup, 3 tie
    void setStirrupType(int16_t t);
    void setHookType(int16_t t);
    void copySection();
    bool canPaste() const { return clip_.has_value(); }
    void pasteSection();

    void store();  // SetData: only when changed
    void previous();
    void next();
    void ok() { store(); }
    void cancel();

  private:
    void load();
    void touched();

    HaikinHariDanmenList& list_;
    const std::vector<Haikin_HariDanmen> saved_;
    int16_t setNo_;
    int mode_ = 0;
    int shown_ = 0;
    bool changed_ = false;
    std::optional<Haikin_Danmen> clip_;
};

}  // namespace plenova::properties
