#pragma once
// The transform engine of the plan's edits: moving, copying, parallel moves, rotating,
// stretching an end, moving a vertex or a corner, reshaping a circle and turning a crane's body
// or boom. One call transforms one object of a page into a work copy of its record; the page
// itself is never changed here (the commit in commit.h writes the copy back or appends it).
// Every call starts again from the page's record, so a drag's transform is always absolute from
// its base point, never cumulative.
//
// No Qt here.

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "document/object_records.h"
#include "document/page_records.h"

namespace plenova::plan::edit {

// What a single text's turn and a pasted text need of the plan surface: the text measured in
// its font at the current zoom.
struct TextMeasure {
    bool measured = false;
    float W = 0;  // width along the text's direction
    float H = 0;  // block height across it
    float L = 0;  // half the height of "0" times the number of lines
    // The frame the plan draws the text in once its second point lies W along its direction
    // (its `TextW` and `TextH`, as Set_TextFrameWH gives them); 0 for other kinds.
    float TextW = 0, TextH = 0;
};
using TextMeasureFn = std::function<TextMeasure(const document::ZukeiData&)>;

// The input state a transform reads.
struct EditContext {
    std::string_view EditMode;   // "Circle" enables the circle edits, "Box" the H-section rebuild
    std::string_view EditMode2;  // the operation ("Move", "Kaiten", "PointElastic", ...)
    int32_t EditPoint = 0;       // the vertex, corner, edge or axis end of a handle edit
    int16_t DrugPointNo = 0;     // the handle code (11 first end, 21 inner line of a scaffold)
    int SelectedCount = 0;       // number of selected objects
    TextMeasureFn measureText;   // none: single texts are not turned
};

// The work copies, one per kind, each a whole record.
struct WorkRecords {
    document::ZukeiData WorkZukei;
    document::MachineData WorkMachine;
    document::AshibaData WorkAshiba;
    document::KarikakoiData WorkKarikakoi;
    document::GateData WorkGate;
    document::RitsumenData WorkRitsumen;

    // The work copy of records of type R.
    template <class R>
    R& of() {
        if constexpr (std::is_same_v<R, document::RitsumenData>) return WorkRitsumen;
        if constexpr (std::is_same_v<R, document::ZukeiData>) return WorkZukei;
        if constexpr (std::is_same_v<R, document::MachineData>) return WorkMachine;
        if constexpr (std::is_same_v<R, document::AshibaData>) return WorkAshiba;
        if constexpr (std::is_same_v<R, document::KarikakoiData>) return WorkKarikakoi;
        if constexpr (std::is_same_v<R, document::GateData>) return WorkGate;
    }
};

// Transforms object `No` of kind `Obj` of the page into the kind's work record by ctx.EditMode2
// from the base point (DownX, DownY) to the cursor (X, Y). SetKaitenKaku_do: the rotation angle in
// degrees of "Kaiten" (0: from the cursor). The parallel moves of gates, enclosures and scaffolds
// move the base point onto the foot of the cursor on the object's line; the proportional box
// scaling moves the cursor onto the diagonal. False, with the work records untouched, for another
// kind or a number outside the list; a hidden object, or a base point equal to the cursor without
// an angle, gives the plain copy.
bool MoveObjectGet(const document::PageData& page, const EditContext& ctx, WorkRecords& work,
                   document::EntryKind Obj, int32_t No, float& DownX, float& DownY, float& X,
                   float& Y, float SetKaitenKaku_do);

// The same transform applied to the page's own record (the commit of an edit that replaces the
// object); false for another kind or a number outside the list.
bool TransformInPlace(document::PageData& page, const EditContext& ctx, document::EntryKind Obj,
                      int32_t No, float& DownX, float& DownY, float& X, float& Y,
                      float SetKaitenKaku_do);

// The crossing of the infinite lines A (A1, A2) and B (B1, B2): -1 with the crossing in X, Y;
// 0 with X = Y = 0 when they are parallel.
int16_t LineCxy2(float Ax1, float Ay1, float Ax2, float Ay2, float Bx1, float By1, float Bx2,
                 float By2, float& X, float& Y);

// The rotation angle of "Kaiten" in degrees: the fixed angle, or the direction from the cursor
// towards the centre in whole tenths of a degree.
float KaitenAngle(float DownX, float DownY, float X, float Y, float SetKaitenKaku_do);

// Translations of a whole record's points by (dx, dy).
void TranslateRecord(document::ZukeiData& z, float dx, float dy);
void TranslateRecord(document::MachineData& m, float dx, float dy);
void TranslateRecord(document::AshibaData& a, float dx, float dy);
void TranslateRecord(document::KarikakoiData& k, float dx, float dy);
void TranslateRecord(document::GateData& g, float dx, float dy);
void TranslateRecord(document::RitsumenData& r, float dx, float dy);

}  // namespace plenova::plan::edit
