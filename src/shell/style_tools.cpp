// The drawing-style tools (palette, fill patterns, pen and eraser widths, text, arrows and
// dimension lines, rounding, size spin buttons, billboard style) and the icons that show the
// current settings.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "document/page_mapping.h"
#include "draw/pictures.h"
#include "geometry/plane_geometry.h"
#include "plan/page_objects.h"
#include "platform/image_codec.h"
#include "platform/text_helpers.h"
#include "shapes/machine_geometry.h"
#include "shell/tool_bar.h"
#include "shell/tool_icons.h"

namespace plenova::shell {

namespace {

// A text shorter than the head compares unequal, because substr stops at its end.
bool StartsWith(std::string_view s, std::string_view head) {
    return s.substr(0, head.size()) == head;
}

// The last character as a digit; -1 when it is none.
int LastDigit(std::string_view s) {
    // Just one digit is read: "PenWidth99" gives 9, so callers that know such names must tell them
    // apart by length or by full name.
    if (s.empty() || s.back() < '0' || s.back() > '9') return -1;
    return s.back() - '0';
}

// Indexed by the fill style 0 to 7, the same digit that ends the names "Pattern0" to "Pattern7".
constexpr const char* kPatternNames[8] = {"塗りつぶし",     "透明",           "横線",   "縦線",
                                          "斜線(左上右下)", "斜線(左下右上)", "クロス", "網掛け"};

}  // namespace

std::string FixedText(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// A number written alone in a text (blanks around it allowed); nullopt for anything else.
std::optional<double> TextNumber(std::string_view text) {
    // The copy is needed because strtod reads up to a terminating null, which a string_view does
    // not promise.
    const std::string t(platform::TrimWhitespace(text, platform::kSpacesAndTabs));
    if (t.empty()) return std::nullopt;
    // Decimal notation only (no hexadecimal, no "inf" or "nan").
    if (t.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // The character test above lets "1-2" through, but strtod stops after the "1", so the end
    // check refuses it. "1e999" is read to its end and becomes infinity, which isfinite refuses.
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    // Sizes and angles are kept as 32-bit floats: a value beyond their range is no number.
    if (std::fabs(v) > 3.0e38) return std::nullopt;
    return v;
}

// The first five arguments are change switches, the last three the values that go with them. A
// caller either passes a value outright or passes -1 after storing it in the current drawing
// settings, from which the setter then takes it.
void ToolBar::applyColor(int16_t font, int16_t line, int16_t paint, int16_t style, int16_t width,
                         int32_t color, int16_t paintStyle, float w) {
    if (ws_.SelectObjects.empty()) return;
    if (areas_.properties())
        areas_.properties()->Set_PropertyColor(font, line, paint, style, width, color, paintStyle,
                                               w);
}

// Sorts a tool name to its handler, first match first. Exact names stand before the prefixes, and
// the prefix tests look at the start of the name, so "FontColor" is never taken for a palette
// swatch "Color…". A name that fits no branch does nothing.
void ToolBar::DrawingStyleTool(const std::string& name) {
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    if (name == "FontColor" || name == "ForeColor" || name == "FillColor" || name == "FillStyle") {
        // Clicking the tool itself picks no new value: the switch of the matching property is -1
        // and the values stay -1, so the selection takes the current default.
        applyColor(name == "FontColor" ? -1 : 0, name == "ForeColor" ? -1 : 0,
                   name == "FillColor" ? -1 : 0, name == "FillStyle" ? -1 : 0, 0, -1, -1, -1);
        repaint();
    } else if (StartsWith(name, "Color")) {
        paletteTool(name);
    } else if (StartsWith(name, "Pattern")) {
        patternTool(name);
    } else if (StartsWith(name, "PenWidth")) {
        penWidthTool(name);
    } else if (StartsWith(name, "EraserWidth")) {
        const int k = LastDigit(name);
        if (k < 1 || k > 4) return;
        // The four widths act as one radio group, so the others are unchecked along with checking
        // the chosen one.
        for (int i = 1; i <= 4; ++i)
            tools_.band("bandEraser").tool("EraserWidth" + std::to_string(i)).setChecked(i == k);
        d.EraserWidth = PresetValue(lists.EraserWidthList, k);
    } else if (StartsWith(name, "text") || StartsWith(name, "TextWaku")) {
        textTool(name);
    } else if (StartsWith(name, "ShowArrow") || StartsWith(name, "Set_ShowArrow") ||
               StartsWith(name, "ArrowSize") || StartsWith(name, "Set_ArrowSize") ||
               name == "ShowSunpou" || name == "Set_ShowSunpou") {
        arrowTool(name);
    } else if (name == "Rect" || name == "Free" || name == "Angle" || name == "Angle1" ||
               name == "GetAngle") {
        roundingTool(name);
    } else if (name == "SizeX_1" || name == "SizeX_2" || name == "SizeY_1" || name == "SizeY_2") {
        sizeSpin(name);
    } else if (name == "Set_TextureStyle") {
        platform::ToolRef t = tools_.tool(name);
        t.setChecked(!t.checked());
        // Checked is style 1 and unchecked is style 2; 0 means not set yet and is turned into 1 by
        // Draw_BillGazou.
        d.TextureStyle = t.checked() ? 1 : 2;
    }
}

// The chosen colour goes where CurColorTool points. The plain names change the default and then
// apply it to the selection; the "Set…" names store the colour and also hand it to the setter
// directly. With another target the colour reaches neither the settings nor the selection.
void ToolBar::paletteTool(const std::string& name) {
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    plan::input::CurrentDrawing& cur = ws_.input.Cur;
    int32_t c = 0;
    if (name == "Color_Sonota") {
        // A stored colour of 0 opens the dialog on 16777215, which is white. A cancelled dialog
        // returns before anything has changed.
        const auto chosen = ui_.chooseColor(SelSonotaColor ? SelSonotaColor : 16777215);
        if (!chosen) return;
        c = *chosen;
        Set_SonotaColor(c);
    } else {
        const auto swatch = Get_ColorTable(name);
        if (!swatch) return;
        c = *swatch;
    }
    const std::string& target = CurColorTool;
    if (target == "FontColor" || target == "ForeColor" || target == "FillColor") {
        if (target == "FontColor") d.FontCr = c;
        if (target == "ForeColor") d.LineCr = c;
        if (target == "FillColor") d.PaintCr = c;
        Draw_ColorToolIcons();
        // The pattern and pen icons are refreshed too, since the pen dots are drawn in the line
        // colour.
        Set_PatternTools();
        Set_PenWidthTools();
        // Must come before applyColor: the values passed there are -1, so the setter reads the
        // current drawing settings, which would still hold the old colour.
        CopyCurrentDrawing(d, cur);
        applyColor(target == "FontColor" ? -1 : 0, target == "ForeColor" ? -1 : 0,
                   target == "FillColor" ? -1 : 0, 0, 0, -1, -1, -1);
        repaint();
    } else if (target == "SetFontColor") {
        // Both copies are set together, the input settings and the current drawing, so that they
        // agree without CopyCurrentDrawing.
        d.FontCr = cur.CurFontCr = c;
        Set_ColorToolIcon(c, "FontColor");
        applyColor(-1, 0, 0, 0, 0, c, -1, -1);
        repaint();
    } else if (target == "SetForeColor") {
        d.LineCr = cur.CurLCr = c;
        Set_ColorToolIcon(c, "ForeColor");
        Set_PenWidthTools();
        applyColor(0, -1, 0, 0, 0, c, -1, -1);
        repaint();
    } else if (target == "SetFillColor") {
        d.PaintCr = cur.CurPCr = c;
        Set_ColorToolIcon(c, "FillColor");
        applyColor(0, 0, -1, 0, 0, c, -1, -1);
        repaint();
    }
}

void ToolBar::patternTool(const std::string& name) {
    // "Pattern" has seven letters, so length 8 admits exactly one further character, which must be
    // a digit from 0 to 7.
    if (name.size() != 8 || LastDigit(name) < 0 || LastDigit(name) > 7) return;
    const int k = LastDigit(name);
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    d.PaintStyle = static_cast<uint8_t>(k);
    ws_.input.Cur.CurPStyle = static_cast<uint8_t>(k);
    Set_PatternTools();
    // As "SetPattern" the style is passed outright; otherwise -1 makes the setter use CurPStyle,
    // which was stored just above.
    if (CurColorTool == "SetPattern") {
        applyColor(0, 0, 0, -1, 0, -1, static_cast<int16_t>(k), -1);
        repaint();
    } else {
        applyColor(0, 0, 0, -1, 0, -1, -1, -1);
    }
}

// Three cases: "PenWidth1" to "PenWidth5" take a preset, "PenWidth99" takes the free width, and
// other names, such as the plain "PenWidth", apply the width already set to the selection without
// changing the settings.
void ToolBar::penWidthTool(const std::string& name) {
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    float width = 0;
    const int k = LastDigit(name);
    // Length 9 is "PenWidth" plus one digit. It keeps "PenWidth99" out, whose last digit is 9 and
    // whose length is 10.
    if (name.size() == 9 && k >= 1 && k <= 5) {
        width = static_cast<float>(std::lround(PresetValue(lists.LineWidthList, k)));
        d.PenWidth = d.LineWidth = width;
        Set_PenWidthTools();
    } else if (name == "PenWidth99") {
        // The free width is kept as text in the tool's description, where Set_PenWidth99Caption
        // writes it; unreadable text counts as 0. LineWidth alone takes it, while PenWidth keeps
        // its value, unlike with a preset.
        width = static_cast<float>(TextNumber(tools_.tool(name).description()).value_or(0));
        d.LineWidth = width;
        Draw_PenWidthIcon(width);
    } else {
        // The line tools work with LineWidth and the other input modes with PenWidth, so the mode
        // decides which one the selection gets.
        const bool line = ws_.input.SetMode == "Line" || ws_.input.SetMode == "Lines";
        applyColor(0, 0, 0, 0, -1, -1, -1,
                   static_cast<float>(std::lround(line ? d.LineWidth : d.PenWidth)));
        repaint();
        return;
    }
    // Stored before applyColor, whose width of -1 refers to this current value.
    ws_.input.Cur.CurPenWidth = width;
    applyColor(0, 0, 0, 0, -1, -1, -1, -1);
    if (ws_.input.EditObjSyu.has_value() && ws_.input.EditObjNo != 0) {
        // Kind and number name the edited object together, so both are cleared in one go.
        ws_.input.EditObjSyu.reset();
        ws_.input.EditObjNo = 0;
    }
    repaint();
}

void ToolBar::textTool(const std::string& name) {
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    // Shared call for the cases below. It does nothing when no setter is registered or nothing is
    // selected; the fifth switch, for FontTateSw, stays 0 because no tool here changes it.
    auto font = [this](int16_t nameSw, int16_t sizeSw, int16_t bold, int16_t italic, int16_t waku) {
        if (areas_.properties() && !ws_.SelectObjects.empty())
            areas_.properties()->Set_PropertyFont(nameSw, sizeSw, bold, italic, 0, waku);
    };
    if (StartsWith(name, "textSize")) {
        platform::ToolRef combo = tools_.tool("textSize");
        // A name ending in "P" steps up, every other "textSize…" name steps down. The combo's list
        // index limits the steps, but the index itself is not moved here.
        if (name.back() == 'P') {
            if (combo.listIndex() < combo.listCount() - 2) font(0, 1, 0, 0, 0);
        } else if (combo.listIndex() > 0) {
            font(0, -1, 0, 0, 0);
        }
    } else if (name == "textBold" || name == "textItalic") {
        platform::ToolRef t = tools_.tool(name);
        t.setChecked(!t.checked());
        if (name == "textBold") {
            // The setter's switch carries no value, so the new state is stored before the call.
            // The flags use -1 for on and 0 for off.
            d.FontBold = t.checked() ? -1 : 0;
            font(0, 0, -1, 0, 0);
        } else {
            d.FontItalic = t.checked() ? -1 : 0;
            font(0, 0, 0, -1, 0);
        }
    } else if (StartsWith(name, "TextWaku")) {
        const int k = LastDigit(name);
        if (k < 0 || k > 2) return;
        d.TextWaku = static_cast<uint8_t>(k);
        font(0, 0, 0, 0, -1);
        Set_TextWakuTools(static_cast<int16_t>(k));
    }
}

void ToolBar::arrowTool(const std::string& name) {
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    // Passes on the three line properties; callers fill those they do not change with -1, -1 and
    // 9. Nothing is sent without a selection.
    auto ya = [this](int16_t syu, float size, int16_t sunpou) {
        if (areas_.properties() && !ws_.SelectObjects.empty())
            areas_.properties()->Set_PropertyYa(syu, size, sunpou);
    };
    const int k = LastDigit(name);
    if (StartsWith(name, "ShowArrow") || StartsWith(name, "Set_ShowArrow")) {
        // LastDigit gives -1 for a name without a digit, which this range check turns away as
        // well.
        if (k < 0 || k > 3) return;
        // The "Set_" names also change the default for new input and its check marks; the names
        // without it act on the selection alone.
        if (StartsWith(name, "Set_")) {
            for (int i = 0; i <= 3; ++i)
                tools_.band("bandArrowSize")
                    .tool("Set_ShowArrow" + std::to_string(i))
                    .setChecked(i == k);
            d.YaSyu = static_cast<int16_t>(k);
        }
        ya(static_cast<int16_t>(k), -1, 9);
        repaint();
    } else if (StartsWith(name, "ArrowSize") || StartsWith(name, "Set_ArrowSize")) {
        if (k < 1 || k > 3) return;
        const float size = PresetValue(lists.YaSizeList, k);
        if (StartsWith(name, "Set_")) {
            for (int i = 1; i <= 3; ++i)
                tools_.band("bandArrowSize")
                    .tool("Set_ArrowSize" + std::to_string(i))
                    .setChecked(i == k);
            d.YaSize = size;
        }
        ya(-1, size, 9);
        repaint();
    } else {
        // The two switches sit on different bands, and each is looked up on its own one.
        platform::ToolRef t = name == "ShowSunpou" ? tools_.band("popupLine").tool(name)
                                                   : tools_.band("bandArrowSize").tool(name);
        const bool on = !t.checked();
        t.setChecked(on);
        if (name == "Set_ShowSunpou") d.Sunpou = on ? 1 : 0;
        // The summary is taken afresh because the selection may have changed since it was last
        // filled. Without a line in the selection the switch still flips, but no property is set.
        summary = plan::SelectObjExists(ws_);
        if (summary.LineSw) {
            ya(-1, -1, on ? 1 : 0);
            repaint();
        }
    }
}

// The same choice is shown on two bands, where the angle tool is called "Angle" on one and
// "Angle1" on the other; both are brought into step with the mode. The angle itself is left to the
// caller.
void ToolBar::setRoundAngleMode() {
    ws_.input.InpSettei.MarumeMode = plan::input::kRoundAngle;
    platform::BandRef round = tools_.band("bandRound");
    round.tool("Rect").setChecked(false);
    round.tool("Free").setChecked(false);
    round.tool("Angle").setChecked(true);
    platform::BandRef popup = tools_.band("PopupLineInp");
    popup.tool("Rect").setChecked(false);
    popup.tool("Free").setChecked(false);
    popup.tool("Angle1").setChecked(true);
}

// "GetAngle" takes the angle of a picked line, "Angle1" asks for it in a dialog, "Angle" waits for
// typing, and "Rect" and "Free" switch the mode at once.
void ToolBar::roundingTool(const std::string& name) {
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    platform::BandRef round = tools_.band("bandRound");
    platform::BandRef popup = tools_.band("PopupLineInp");
    if (name == "GetAngle") {
        plan::PickUpLine& p = ws_.PickUp_Line;
        if (!p.Sw) return;
        // Get_Kakudo counts in tenths of a degree: 455 becomes 45.5, and a full turn of 3600
        // becomes 0.
        const float a = static_cast<float>(plan::Get_Kakudo(p.X1, p.Y1, p.X2, p.Y2) % 3600) / 10;
        d.MarumeKakudo = a;
        setRoundAngleMode();
        round.tool("RoundAngle").setText(FixedText(a, 1));
        // The picked line is used up, so a second "GetAngle" does nothing until another line is
        // picked.
        p.Sw = 0;
        return;
    }
    if (name == "Angle1") {
        // These marks change before the dialog and stay so after a cancel, while the mode and the
        // angle change only once a number is confirmed.
        popup.tool("Angle1").setChecked(true);
        round.tool("Rect").setChecked(false);
        round.tool("Free").setChecked(false);
        // An angle of 0 is proposed as an empty box rather than "0.0".
        const std::string proposed = d.MarumeKakudo == 0 ? "" : FixedText(d.MarumeKakudo, 1);
        const auto entry = window_.roundAngleInput(proposed);
        // A confirmed text that is no number changes nothing, as a cancel.
        if (const auto v = entry ? TextNumber(*entry) : std::nullopt) {
            round.tool("RoundAngle").setText(FixedText(*v, 1));
            round.tool("Angle").setChecked(true);
            d.MarumeMode = plan::input::kRoundAngle;
            // The angle is kept as typed while the box shows one decimal: 45.26 is stored and
            // "45.3" is shown.
            d.MarumeKakudo = static_cast<float>(*v);
            popup.tool("Angle1").setChecked(true);
            popup.tool("Rect").setChecked(false);
            popup.tool("Free").setChecked(false);
        }
        // Reached after a confirmed number and after a cancel alike, so the angle can still be
        // typed in the band.
        window_.activateEdit("bandRound", "RoundAngle");
        return;
    }
    round.tool(name).setChecked(true);
    if (name == "Rect" || name == "Free") {
        // The dispatcher has the name only: both copies of the clicked tool are checked.
        popup.tool(name).setChecked(true);
        d.MarumeMode = name == "Rect" ? plan::input::kRoundRect : plan::input::kRoundFree;
        // The two rectangle and free tools exclude each other and the angle tool, on both bands.
        const char* other = name == "Rect" ? "Free" : "Rect";
        round.tool("Angle").setChecked(false);
        round.tool(other).setChecked(false);
        popup.tool("Angle1").setChecked(false);
        popup.tool(other).setChecked(false);
    } else {  // "Angle": the mode changes once an angle is typed
        for (const char* t : {"Rect", "Free"}) {
            round.tool(t).setChecked(false);
            popup.tool(t).setChecked(false);
        }
        window_.activateEdit("bandRound", "RoundAngle");
    }
}

// Finds the edge of the edited figure that lies under the cursor, takes its direction as the
// rounding angle, and arms the edit with the current point as its first click. The edit is armed
// even when no edge is hit; the angle and mode then stay as they were.
void ToolBar::SetKoubai() {
    plan::input::InputState& in = ws_.input;
    document::Document& doc = ws_.document();
    // curPage is read right after this, so a missing page must be ruled out first.
    if (!doc.hasPage(doc.CurPageNo)) return;
    const document::PageData& page = doc.curPage();
    const auto* z = plan::ListItem(page.Zu, page.ZuCount, in.EditObjNo);
    if (!z) return;
    // Saved before the angle and mode are overwritten below, so that the copy holds the settings
    // from before the slope input.
    in.SavedInpSettei = in.InpSettei;
    if (z->Syu == document::ZukeiData::SyuBox || z->Syu == document::ZukeiData::SyuPolygon) {
        // The point count is capped by the size of the X array, and an array without a size gives
        // 0, so the loop does not run.
        const int n = std::min<int>(z->PointNum, z->X.isSized() ? z->X.ubound() : 0);
        for (int i = 1; i <= n; ++i) {
            // The outline is closed: with 4 points the edges are 1-2, 2-3, 3-4 and 4-1.
            const int j = i == n ? 1 : i + 1;
            if (!z->X.contains(i) || !z->Y.contains(i) || !z->X.contains(j) || !z->Y.contains(j))
                continue;
            // A result of 0 means that the cursor is farther from this edge than the snap
            // distance. The first edge that is hit wins, and the loop ends there.
            if (geometry::Check_PointOnSegment(z->X(i), z->Y(i), z->X(j), z->Y(j), in.NowX, in.NowY,
                                               ws_.SnapDist) == 0)
                continue;
            const float a =
                static_cast<float>(plan::Get_Kakudo(z->X(i), z->Y(i), z->X(j), z->Y(j)) % 3600) /
                10;
            in.InpSettei.MarumeKakudo = a;
            setRoundAngleMode();
            tools_.band("bandRound").tool("RoundAngle").setText(FixedText(a, 1));
            break;
        }
    }
    // Called before NowX and NowY are copied, because arming snaps the current point and the click
    // must hold the snapped one.
    if (areas_.planInput()) areas_.planInput()->armEdit("SetKoubai");
    // Set here as well, so the edit is armed even when no plan input is registered.
    in.EditMode = "Select";
    in.EditMode2 = "SetKoubai";
    in.DragSw = -1;
    // The click arrays are used from index 1, matching a count of 1.
    in.ClickNum = 1;
    in.ClickX[1] = in.NowX;
    in.ClickY[1] = in.NowY;
    in.DrugPointNo = 0;
    in.DrugObjNo = 0;
}

void ToolBar::sizeSpin(const std::string& name) {
    // Character 4 of "SizeX_1" is the axis letter, and the last character is the direction: 1 is
    // up, otherwise down.
    const bool x = name[4] == 'X';
    const double v = TextNumber(tools_.tool(x ? "Text_SizeX" : "Text_SizeY").text()).value_or(0);
    // Text that is no number was turned into 0, so it stops here together with zero and negative
    // sizes.
    if (!(v > 0)) return;
    // Works in steps of 10. A size of 23 gives base 20, so 30 going up and 10 going down; 29.5
    // plus 0.999 passes 30, so its base is 30 and the results are 40 and 20.
    const double base = 10 * std::floor((v + 0.999) / 10);
    const float size = static_cast<float>(name.back() == '1' ? base + 10 : base - 10);
    // The undo state is saved before the size changes, as it would otherwise hold the new size.
    undoSave("Zukei_9");
    // -9999 leaves the other direction as it is.
    if (areas_.properties()) areas_.properties()->Tool_SizeSet(x ? size : -9999, x ? -9999 : size);
    repaint();
}

// ---------------------------------------------------------------------------------------------
// Icons

std::optional<int32_t> ToolBar::Get_ColorTable(const std::string& tool) const {
    // The other colour: before one is chosen, the swatch's own colour, which the tool shows
    // and gives.
    if (tool == "Color99") return SelSonotaColor;
    // An unknown name gives nullopt, on which paletteTool gives up without touching the settings.
    return PaletteColor(tool);
}

void ToolBar::Get_Palette(std::array<int32_t, 40>& colors, int32_t& other) const {
    // Tool numbers run from 1 to 40 and array slots from 0 to 39. A tool without a palette colour
    // leaves the caller's slot unchanged.
    for (int k = 1; k <= 40; ++k)
        if (auto c = PaletteColor(PaletteToolName(k))) colors[k - 1] = *c;
    other = SelSonotaColor;
}

void ToolBar::Set_SonotaColor(int32_t color) {
    SelSonotaColor = color;
    Set_ColorToolTip_SonotaColor(color);
}

void ToolBar::Set_ColorToolIcon(int32_t color, const std::string& tool) {
    // "SetFontColor" is mapped to the tool that carries the icon; other names must already be that
    // of the tool. Names other than fill and font get the line symbol.
    const std::string t = tool == "SetFontColor" ? "FontColor" : tool;
    ColorToolSymbol symbol = ColorToolSymbol::Line;
    if (t == "FillColor") symbol = ColorToolSymbol::Fill;
    if (t == "FontColor") symbol = ColorToolSymbol::Text;
    tools_.tool(t).setPicture(ColorToolIcon(symbol, color));
}

void ToolBar::Draw_ColorToolIcons() {
    const plan::input::InpSetteiData& d = ws_.input.InpSettei;
    // Only the icon of the tool the palette currently belongs to is redrawn; the other two colours
    // cannot have changed through it.
    if (CurColorTool == "ForeColor") Set_ColorToolIcon(d.LineCr, "ForeColor");
    if (CurColorTool == "FillColor") Set_ColorToolIcon(d.PaintCr, "FillColor");
    if (CurColorTool == "FontColor") Set_ColorToolIcon(d.FontCr, "FontColor");
}

void ToolBar::Draw_PenWidthIcon(float width) {
    tools_.band("bandColor")
        .tool("PenWidth")
        .setPicture(PenDotIcon(ws_.input.InpSettei.LineCr, PenDotRadius(width)));
}

// Redraws every pen dot in the line colour, so it has to run after a change of colour as well as
// of width. The check marks follow LineWidth, not PenWidth.
void ToolBar::Set_PenWidthTools() {
    const plan::input::InpSetteiData& d = ws_.input.InpSettei;
    tools_.tool("PenWidth").setPicture(PenDotIcon(d.LineCr, PenDotRadius(d.LineWidth)));
    for (int i = 1; i <= 5; ++i) {
        platform::ToolRef t = tools_.tool("PenWidth" + std::to_string(i));
        t.setPicture(PenDotIcon(d.LineCr, PenTableDotRadius(i)));
        t.setChecked(d.LineWidth == PresetValue(lists.LineWidthList, i));
    }
    platform::ToolRef other = tools_.tool("PenWidth99");
    // An empty or unreadable description counts as width 0.
    const float w = static_cast<float>(TextNumber(other.description()).value_or(0));
    other.setPicture(PenDotIcon(d.LineCr, PenDotRadius(w)));
    other.setChecked(d.LineWidth == w);
}

void ToolBar::Set_PenWidth99Caption(float width) {
    platform::ToolRef t = tools_.tool("PenWidth99");
    const std::string n = document::Format_Num(width, "#0.00");
    t.setChecked(true);
    // The description holds the bare number because it is read back with TextNumber; with the unit
    // of the caption it would be no number and give 0. Two decimals survive the round trip.
    t.setDescription(n);
    t.setCaption(n + "㎜");
    t.setPicture(PenDotIcon(ws_.input.InpSettei.LineCr, PenDotRadius(width)));
}

// Shows a line width that was set from elsewhere: a preset is checked if one matches exactly,
// otherwise the free width tool takes the value.
void ToolBar::Set_LineWidthTools() {
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    bool any = false;
    for (int i = 1; i <= 5; ++i) {
        const bool on = d.LineWidth == PresetValue(lists.LineWidthList, i);
        tools_.tool("PenWidth" + std::to_string(i)).setChecked(on);
        any = any || on;
    }
    if (any) {
        // PenWidth follows for a preset alone; a free width leaves it as it was.
        d.PenWidth = d.LineWidth;
        tools_.tool("PenWidth99").setChecked(false);
    } else {
        Set_PenWidth99Caption(d.LineWidth);
    }
    Draw_PenWidthIcon(d.LineWidth);
}

void ToolBar::Show_TextDefaults() {
    const plan::input::InpSetteiData& d = ws_.input.InpSettei;
    platform::ToolRef font = tools_.tool("textFont");
    const int fi = font.findListText(d.FontName);
    font.setListIndex(fi);
    // A font that is not in the list is shown as text, set after the list index so that clearing
    // the index comes first.
    if (fi < 0) font.setText(d.FontName);
    platform::ToolRef size = tools_.tool("textSize");
    // The list holds whole sizes as item data. 12 is looked up as 12, but 10.5 would be cut to 10
    // and match the wrong entry, so it skips the lookup and is shown as text.
    const bool whole = d.FontSize == static_cast<float>(static_cast<int32_t>(d.FontSize));
    const int si = whole ? size.findItemData(static_cast<int32_t>(d.FontSize)) : -1;
    size.setListIndex(si);
    if (si < 0) size.setText(document::Format_Num(d.FontSize, "#0.0"));
    tools_.tool("textItalic").setChecked(d.FontItalic != 0);
    tools_.tool("textBold").setChecked(d.FontBold != 0);
    Set_TextWakuTools(d.TextWaku);
    Set_ColorToolIcon(d.FontCr, "FontColor");
}

void ToolBar::Set_PatternTools() {
    const int style = ws_.input.InpSettei.PaintStyle;
    platform::ToolRef fill = tools_.band("bandColor").tool("FillStyle");
    fill.setPicture(PatternIcon(style));
    // The range check guards the name table, which has eight entries.
    if (style >= 0 && style <= 7) fill.setDescription(kPatternNames[style]);
    for (int i = 0; i <= 7; ++i)
        tools_.tool("Pattern" + std::to_string(i)).setPicture(PatternIcon(i));
}

void ToolBar::Set_TextWakuTools(int16_t style) {
    // Styles outside 0 to 2 have no tool to copy from, so the band keeps what it shows.
    if (style < 0 || style > 2) return;
    const std::string name = "TextWaku" + std::to_string(style);
    platform::ToolRef src = tools_.tool(name);
    platform::ToolRef dst = tools_.band("bandText").tool("Select_Waku");
    platform::ToolPicture pic = src.picture();
    // The mask colour is changed on the copy, so the tool in the table keeps its own picture.
    pic.maskColor = kFrameIconMask;
    dst.setPicture(pic);
    dst.setDescription(src.description());
    platform::BandRef table = tools_.band("bandWakuTable");
    for (int i = 0; i <= 2; ++i) table.tool("TextWaku" + std::to_string(i)).setChecked(false);
    table.tool(name).setChecked(true);
}

void ToolBar::Set_ColorToolTip_SonotaColor(int32_t color) {
    tools_.band("bandColorTable").tool("Color99").setPicture(SwatchIcon(color));
}

void ToolBar::Draw_PaletteIcons() {
    for (int k = 1; k <= 40; ++k) {
        const std::string name = PaletteToolName(k);
        // The result is dereferenced unchecked, so PaletteColor must know each of the 40 names
        // PaletteToolName gives.
        tools_.tool(name).setPicture(SwatchIcon(*PaletteColor(name)));
    }
    tools_.tool("Color99").setPicture(SwatchIcon(*Get_ColorTable("Color99")));
}

// Shows the current billboard picture on the band and takes its size over into the input settings.
// Number, picture and cache are settled first; captions and sizes are touched once an icon is at
// hand.
void ToolBar::Draw_BillGazou() {
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    const document::Document& doc = ws_.document();
    int no = d.GazouNo;
    // A number outside the document's list falls back to picture 1; if that is missing too, the
    // number is reset to 0 and the style to 1.
    if (no < 1 || no > doc.TextureNum || !doc.TextureList.contains(no)) {
        if (doc.TextureNum < 1 || !doc.TextureList.contains(1)) {
            d.GazouNo = 0;
            d.TextureStyle = 1;
            tools_.tool("Set_TextureStyle").setChecked(true);
            return;
        }
        no = 1;
    }
    const document::TextureData& t = doc.TextureList(no);
    // The picture first: one that does not decode leaves the band's icons, sizes and colour
    // as they were.
    platform::ImageCodec* codec = window_.pictureCodec();
    if (!codec) return;
    const auto& bytes = t.GazouData.elements();
    // The icon is made again only when the picture's bytes differ from those it was made from. The
    // separate flag is needed for the first call, where empty bytes would equal the empty cache.
    if (!billIconMade_ || billIconBytes_.size() != bytes.size() ||
        !std::equal(bytes.begin(), bytes.end(), billIconBytes_.begin())) {
        billIconBytes_.assign(bytes.begin(), bytes.end());
        // Dropped before decoding, so a failure leaves no icon of the previous picture. The
        // failure is remembered with the bytes and not tried again until they change.
        billIcon_.reset();
        billIconMade_ = true;
        platform::Image picture;
        // -1 is the success result here.
        if (draw::Load_PictureBytes(*codec, picture, billIconBytes_, draw::kSmallPictureSide) == -1)
            billIcon_ = PictureIcon(picture);
    }
    if (!billIcon_) return;
    tools_.tool("Set_BillGazou").setPicture(*billIcon_);
    // A picture without a positive width and height leaves the sizes set before, and the captions
    // below show those.
    if (t.Haba > 0 && t.Takasa > 0) {
        d.BillWidth = t.Haba;
        d.BillHeight = t.Takasa;
    }
    tools_.tool("Set_BillW").setCaption(document::Format_Num(d.BillWidth, "#0.00"));
    // Several tools carry this name, so each is visited and the buttons among them get the
    // caption.
    for (int i : tools_.toolsNamed("Set_BillH"))
        if (tools_.toolAt(i).kind() == platform::ToolKind::Button)
            tools_.toolAt(i).setCaption(document::Format_Num(d.BillHeight, "#0.00"));
    if (d.TextureStyle == 0) d.TextureStyle = 1;
    tools_.tool("Set_TextureStyle").setChecked(d.TextureStyle == 1);
    tools_.tool("Set_BillCr").setPicture(StripIcon(t.ToukaColor));
}

}  // namespace plenova::shell
