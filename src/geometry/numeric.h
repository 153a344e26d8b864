#pragma once
// Small general helpers: exchanging two values, reading a number out of free text, and the new
// place and size of a control moved or resized by differences.

#include <string_view>
#include <utility>

namespace plenova::geometry {

// Exchanges a and b.
template <class T>
void Swap_Var(T& a, T& b) {
    using std::swap;
    swap(a, b);
}

// Reads a number out of free text, as a 32-bit float:
//  - the text without leading and trailing blanks; empty gives 0;
//  - a number in the usual syntax (sign, digits with "," thousands separators, ".", exponent)
//    gives its value ("1,234" → 1234);
//  - otherwise only "0"–"9", ".", "," and "-" are kept, in order, and every "-" that is not the
//    first character kept is dropped; the kept text's value when it is a number, else the value
//    of its leading numeric part, else 0 ("12.5mm" → 12.5, "約-3,000" → −3000, "5-3" → 53).
// A value beyond the range of a 32-bit float gives 0, like text without a number.
float Val_NumText(std::string_view text);
// A number given as a number is taken as it is (rounded to a 32-bit float; out of range gives 0).
float Val_NumText(double value);

// Where a control is and how large it is, in the units of its container.
struct ControlRect {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    bool operator==(const ControlRect&) const = default;
};

// The control's new rectangle after moving it by (dx, dy) and resizing it by (dw, dh). A size
// that would become negative stays at 0. The dialog that owns the control applies the result.
ControlRect Move_ControlBy(const ControlRect& control, double dx, double dy, double dw, double dh);

}  // namespace plenova::geometry
