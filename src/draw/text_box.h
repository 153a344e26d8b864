#pragma once
// Texts broken into lines that fit a width, following the Japanese rule that closing brackets,
// punctuation, small kana and the long-vowel and voicing marks may not begin a line; and the
// printing of the pieces of a page header or footer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace plenova::draw {

using platform::Canvas;
using platform::Color;

// The lines of a text measured in the surface's current font. The text is cut at its line
// breaks (an empty text gives no line, a trailing line break an empty last line); with `wrap`
// set, a paragraph wider than `width` is broken before the character that does not fit, or
// before the last character that may begin a line when the overflowing character may not.
// Every line holds at least one character, however narrow the width.
std::vector<std::string> Split_TextLines(const Canvas& surface, std::string_view text, double width,
                                         bool wrap);

// -1 when the character may not begin a line, else 0.
int16_t Check_KinsokuStart(std::string_view ch);

// Prints a piece of a header or footer line at (x, y) inset by 28.35 units, line by line
// downwards, each line only when it lies in the surface's window; on a printer a line starting
// left of the window loses the characters that fall outside it. The fore colour is black
// afterwards.
void Draw_TextInBox(Canvas& surface, std::string_view text, Color color, double x, double y);

// Prints the text with its top-left corner at (x, y).
void Print_TextLine(Canvas& surface, std::string_view text, double x, double y);

}  // namespace plenova::draw
