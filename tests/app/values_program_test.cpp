// Every value back as typed: a box, a cylinder, a line, a text, an enclosure, a gate, a
// scaffold, stairs, a polyline and a sloped box made with their tools by clicks, and in a
// document of their own a billboard and a rough-terrain, a tower and a crawler crane; each value
// of the table below typed key by key (or chosen from its list) into each form that edits it
// (the object's dialogs, those of its pop-up menu, the object property grid and the dialogs its
// buttons open, the size band and the machine band of the main window), confirmed and saved.
// The saved document is opened again and every form that shows the value reads it back; the
// saved objects of every path have the same outline and levels, the cranes the same place and
// heights.
//
// One program start per form writes every row, one more per form reads them all back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "document/figure_shape.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;
using document::ZukeiData;

// The objects, each drawn with its tool in its own part of the plan and chosen there with a
// band that reaches nothing else.
struct Kind {
    const char* name;
    uint8_t syu;       // its figure kind; 0 for an enclosure or a gate
    int drawNo;        // its place in the draw order (the grid lists the last drawn first)
    std::string band;  // the script lines selecting it alone
    document::ObjectKind code = document::KindZukei;
    const char* shows = nullptr;    // a control of its dialog read back besides the rows
    int levels = 4;                 // the levels its forms set
    int gridButton = -1;            // the grid's column whose button opens its "Level" dialog
    int site = 1;                   // the document it is drawn in (1: the figures, 2: cranes)
    const char* popupAt = nullptr;  // where a right click opens its pop-up menu ("FX FY")
    const char* gridClose = "modal key Escape\n";  // how its grid button's dialog is left
};

std::string Band(double x1, double y1, double x2, double y2) {
    auto n = [](double v) { return std::to_string(v); };
    return "tool SetMode_Mark\nwait 100\npress 1 " + n(x1) + " " + n(y1) + "\nwait 50\nmove " +
           n((x1 + x2) / 2) + " " + n((y1 + y2) / 2) + "\nwait 20\nmove " + n(x2) + " " + n(y2) +
           "\nrelease 1 " + n(x2) + " " + n(y2) + "\nwait 300\n";
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"box", ZukeiData::SyuBox, 1, Band(0.02, 0.02, 0.32, 0.40)},
        {"cylinder", ZukeiData::SyuCylinder, 2, Band(0.62, 0.02, 0.98, 0.55)},
        {"line", ZukeiData::SyuLine, 3, Band(0.02, 0.62, 0.48, 0.98), document::KindZukei, nullptr,
         4, 7},
        {"text", ZukeiData::SyuText, 4, Band(0.52, 0.62, 0.74, 0.87)},
        {"enclosure", 0, 5, Band(0.77, 0.60, 0.99, 0.78), document::KindKarikakoi},
        {"gate", 0, 6, Band(0.77, 0.81, 0.99, 0.99), document::KindGate},
        {"scaffold", 0, 7, Band(0.33, 0.04, 0.61, 0.36), document::KindAshiba},
        {"stairs", ZukeiData::SyuStairs, 8, Band(0.33, 0.30, 0.61, 0.62), document::KindZukei,
         "LabelKeage", 2},
        {"polyline", ZukeiData::SyuPolyline, 9, Band(0.51, 0.89, 0.75, 0.99), document::KindZukei,
         nullptr, 4, 15},
        {"slope", ZukeiData::SyuBox, 10, Band(0.02, 0.42, 0.32, 0.60), document::KindZukei, nullptr,
         4, 15},
        // The second document: a billboard, a rough-terrain crane and a tower crane. A crane is
        // taken by a band around its centre; the billboard comes first, since confirming its
        // dialog in the grid drops what was typed into the other rows before.
        {"billboard", ZukeiData::SyuBillboard, 1, Band(0.40, 0.64, 0.60, 0.88), document::KindZukei,
         nullptr, 2, 15, 2},
        {"rough-terrain crane", 0, 2, Band(0.10, 0.14, 0.40, 0.46), document::KindMachine, nullptr,
         4, 3, 2, "0.25 0.30", "modal click Cancel\n"},
        {"tower crane", 0, 3, Band(0.55, 0.14, 0.88, 0.46), document::KindMachine, nullptr, 4, 3, 2,
         "0.70 0.30", "modal click Cancel\n"},
        {"crawler crane", 0, 4, Band(0.05, 0.62, 0.35, 0.92), document::KindMachine, nullptr, 4, 3,
         2, "0.20 0.76", "modal click Cancel\n"},
    };
    return kinds;
}

// The kinds drawn in document `site`.
std::vector<Kind> KindsOn(int site) {
    std::vector<Kind> on;
    for (const Kind& k : Kinds())
        if (k.site == site) on.push_back(k);
    return on;
}

// The second document's script: a billboard placed by a click (the picture list takes the
// library's picture, the settings dialog is confirmed), a rough-terrain crane of centre, body
// direction and boom direction, a tower crane of centre and jib direction and a crawler crane
// as the rough-terrain one.
std::string DrawCranes() {
    return "wait 200\ntool Free\ntool SetMode_BillBord\nmodal click Command1_0\n"
           "modal click Command1_0\n" +
           testing::ClickAt(0.50, 0.76) + "wait 300\ntool SetMode_Machine\n" +
           "choose MacSyubetsu ラフタークレーン\n" + testing::ClickAt(0.25, 0.30) +
           "move 0.28 0.30\nwait 20\n" + testing::ClickAt(0.30, 0.30) +
           "move 0.25 0.27\nwait 20\n" + testing::ClickAt(0.25, 0.25) +
           "choose MacSyubetsu タワークレーン\n" + testing::ClickAt(0.70, 0.30) +
           "move 0.70 0.27\nwait 20\n" + testing::ClickAt(0.70, 0.25) +
           "choose MacSyubetsu クローラークレーン\n" + testing::ClickAt(0.20, 0.76) +
           "move 0.23 0.76\nwait 20\n" + testing::ClickAt(0.25, 0.76) +
           "move 0.20 0.73\nwait 20\n" + testing::ClickAt(0.20, 0.71) + "counts\n";
}

// The script lines drawing them: a box of two corners, a cylinder of centre and ring, a line of
// two points, a text written in the dialog its tool opens and placed by a click, an enclosure of
// two points, a gate of two points, a scaffold of two points (the second click opens the
// scaffold editor on it, whose OK adds it) and stairs of a lower edge and a run (the third click
// opens the stairs dialog, whose OK adds them) and a polyline of three points, ended by a click
// on its last point, and a box given a slope by the pop-up menu of its lower edge and a click
// towards its upper edge (which opens the slope dialog: the slope's levels typed, its OK slopes
// it).
std::string DrawAll() {
    return "wait 200\ntool Free\ntool SetMode_Box\n" + testing::ClickAt(0.15, 0.20) +
           testing::ClickAt(0.23, 0.30) + "tool SetMode_Circle\n" + testing::ClickAt(0.72, 0.28) +
           testing::ClickAt(0.75, 0.28) + "tool SetMode_Line\n" + testing::ClickAt(0.20, 0.80) +
           testing::ClickAt(0.35, 0.80) +
           "at tool SetMode_Text\nwait 300\nmodal type TextMoji 仮設計画\nmodal click OK\n" +
           testing::ClickAt(0.56, 0.80) + "tool SetMode_Karikakoi\n" +
           testing::ClickAt(0.82, 0.69) + testing::ClickAt(0.95, 0.69) + "tool SetMode_Gate\n" +
           testing::ClickAt(0.82, 0.90) + testing::ClickAt(0.95, 0.90) + "tool SetMode_Ashiba\n" +
           testing::ClickAt(0.38, 0.22) + "move 0.45 0.22\nwait 20\nmove 0.56 0.22\nwait 20\n" +
           "modal click Command2_1\n" + testing::ClickAt(0.56, 0.22) + "tool SetMode_Step\n" +
           testing::ClickAt(0.38, 0.56) + testing::ClickAt(0.48, 0.56) + "modal click OK\n" +
           testing::ClickAt(0.48, 0.46) + "tool SetMode_Lines\n" + testing::ClickAt(0.54, 0.95) +
           testing::ClickAt(0.62, 0.92) + testing::ClickAt(0.70, 0.95) +
           testing::ClickAt(0.70, 0.95) + "tool SetMode_Box\n" + testing::ClickAt(0.10, 0.50) +
           testing::ClickAt(0.22, 0.56) + "tool SetMode_Mark\nmodal menu 勾配設定(K)\n" +
           "press 2 0.16 0.56\nrelease 2 0.16 0.56\nmodal typein Text1_0 800\n" +
           "modal typein Text1_1 1200\nmodal click OK\n" + testing::ClickAt(0.16, 0.50) +
           "counts\n";
}

// How a dialog's control takes a value: a field typed into key by key, a drop-down list whose
// entry is chosen, a table's cell ("NAME R C") edited through its editor or typed into key by key.
// A button pressed shows "checked".
enum class Entry { Field, Choice, Cell, Keys, Press };

// One value of one object: what is typed, where each form shows it (none: the form does not),
// and what the saved object holds.
struct Row {
    const char* kind;
    const char* field;
    const char* typed;
    const char* dialog;  // the control of the object's dialog
    int gridColumn;      // the grid's column (right of the row numbers)
    const char* band;    // the size band's box ("list:NAME": a band's drop-down list NAME)
    std::function<std::string(const document::PageData&)> saved;
    const char* tool = "Level";  // the tool opening that dialog over the selected object
    Entry entry = Entry::Field;
    // A value that does not come back today: what goes wrong. The row is typed and read as
    // every other; what it finds is written out instead of failing the test.
    const char* fault = nullptr;
    bool gridDialog = false;  // the object grid's button opens the same dialog with this control
    // Another dialog that shows the value, read back only: the tool opening it and its control.
    const char* alsoTool = nullptr;
    const char* alsoControl = nullptr;
    bool gridChoice = false;  // the grid's cell is a drop-down list whose entry is chosen
};

// The band's drop-down list NAME of a row's band "list:NAME", or null for a box.
const char* BandList(const char* band) {
    return band && std::string(band).rfind("list:", 0) == 0 ? band + 5 : nullptr;
}

// A saved number as the forms write it (two decimals at most).
std::string Number(double v) {
    if (std::isnan(v)) return "(none)";
    const double r = std::round(v * 100) / 100;
    std::string t = std::to_string(r);
    t.erase(t.find_last_not_of('0') + 1);
    if (t.back() == '.') t.pop_back();
    return t;
}

std::string Dx(const ZukeiData& z) {
    return Number(document::Get_ZukeiSideLength("Dx", z));
}
std::string Dy(const ZukeiData& z) {
    return Number(document::Get_ZukeiSideLength("Dy", z));
}
std::string Lvl(const ZukeiData& z, int i) {
    return Number(z.Lvl.contains(i) ? z.Lvl(i) : std::nan(""));
}

const ZukeiData* FigureOf(const document::PageData& page, uint8_t syu) {
    for (int i = 1; i <= page.ZuCount; ++i)
        if (page.Zu.contains(i) && page.Zu(i).Syu == syu) return &page.Zu(i);
    return nullptr;
}

// The figure drawn as the page's `drawNo`-th object.
const ZukeiData* FigureAt(const document::PageData& page, int drawNo) {
    if (drawNo > page.ObjCount || page.ObjList(drawNo).Kind != document::KindZukei) return nullptr;
    const int no = page.ObjList(drawNo).No;
    return page.Zu.contains(no) ? &page.Zu(no) : nullptr;
}

// What the figure drawn as the page's `drawNo`-th object holds, read by `read`.
std::function<std::string(const document::PageData&)> At(
    int drawNo, std::function<std::string(const ZukeiData&)> read) {
    return [drawNo, read](const document::PageData& page) {
        const ZukeiData* z = FigureAt(page, drawNo);
        return z ? read(*z) : std::string("(no figure)");
    };
}

// What the page's first figure of kind `syu` holds, read by `read`.
std::function<std::string(const document::PageData&)> Of(
    uint8_t syu, std::function<std::string(const ZukeiData&)> read) {
    return [syu, read](const document::PageData& page) {
        const ZukeiData* z = FigureOf(page, syu);
        return z ? read(*z) : std::string("(no figure)");
    };
}

// What the page's first enclosure holds.
std::function<std::string(const document::PageData&)> OfEnclosure(
    std::function<double(const document::KarikakoiData&)> read) {
    return [read](const document::PageData& page) {
        return page.KkCount >= 1 && page.Kk.contains(1) ? Number(read(page.Kk(1)))
                                                        : std::string("(no enclosure)");
    };
}

// The horizontal length of the figure's edge from point `i` to the next.
std::string Edge(const ZukeiData& z, int i) {
    if (z.PointNum < i + 1) return "(none)";
    return Number(std::hypot(z.X(i + 1) - z.X(i), z.Y(i + 1) - z.Y(i)));
}

// A polyline point's height: `top` its upper level (Lv2), else its lower one (Lv1).
std::function<std::string(const document::PageData&)> PointHeight(int n, bool top) {
    return Of(ZukeiData::SyuPolyline, [n, top](const ZukeiData& z) {
        const auto& h = top ? z.TopTakasa : z.Takasa;
        return Number(h.contains(n) ? h(n) : std::nan(""));
    });
}

// What the page's first scaffold holds.
std::function<std::string(const document::PageData&)> OfScaffold(
    std::function<double(const document::AshibaData&)> read) {
    return [read](const document::PageData& page) {
        return page.AsCount >= 1 && page.As.contains(1) ? Number(read(page.As(1)))
                                                        : std::string("(no scaffold)");
    };
}

// The height of a scaffold's lift `n` (from the bottom), the jack base not counted.
double LiftHeight(const document::AshibaData& a, int n) {
    if (n > a.Dansu || !a.DanH.contains(n) || !a.DanH.contains(n - 1)) return std::nan("");
    return a.DanH(n) - a.DanH(n - 1) - (n == 1 && a.JackFlg == 0 ? a.JackTakasa : 0);
}

// What the machine drawn as the page's `drawNo`-th object holds, read by `read`.
std::function<std::string(const document::PageData&)> Machine(
    int drawNo, std::function<std::string(const document::MachineData&)> read) {
    return [drawNo, read](const document::PageData& page) {
        if (drawNo > page.ObjCount || page.ObjList(drawNo).Kind != document::KindMachine)
            return std::string("(no machine)");
        const int no = page.ObjList(drawNo).No;
        return page.Mc.contains(no) ? read(page.Mc(no)) : std::string("(no machine)");
    };
}

// The text a level list shows for level `kai` of the page: "G.L." or its name and height.
std::string LevelText(const document::PageData& page, int kai) {
    if (kai <= 0 || kai > page.KaiCount || !page.Kai.contains(kai)) return "G.L.";
    return page.Kai(kai).KaiName + "(" + Number(page.Kai(kai).Takasa) + ")";
}

// The level (`slot` 1 bottom, 2 top) of the object drawn as the page's `drawNo`-th, as a level
// list shows it.
std::function<std::string(const document::PageData&)> LevelOf(int drawNo, int slot) {
    return [drawNo, slot](const document::PageData& page) {
        if (drawNo > page.ObjCount) return std::string("(no object)");
        const document::DrawOrderItem& e = page.ObjList(drawNo);
        if (e.Kind == document::KindMachine && page.Mc.contains(e.No))
            return LevelText(page, slot == 1 ? page.Mc(e.No).Kai1 : page.Mc(e.No).Kai2);
        if (e.Kind == document::KindZukei && page.Zu.contains(e.No) &&
            page.Zu(e.No).Kai.contains(slot))
            return LevelText(page, page.Zu(e.No).Kai(slot));
        return std::string("(no level)");
    };
}

// The heights a crane stands at (a tower crane's base and top, another crane's base), as the
// 3D view builds it from them.
std::string Heights(const document::MachineData& m) {
    auto first = [](const auto& list) {
        return list.contains(1) ? Number(list(1)) : std::string("(none)");
    };
    if (m.Syubetsu == document::MachineData::SyubetsuTower)
        return "base " + first(m.TakasaList1) + " top " + first(m.TakasaList2);
    return "base " + Number(m.Takasa);
}

// A length of a crane's list as the list writes it: metres with `decimals` decimals and "m".
std::string Metres(double mm, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*fm", decimals, mm / 1000);
    return text;
}

// The models of the catalogue's cranes, in its order (a crane's `Kisyu` counts from 1).
std::string ModelName(const document::MachineData& m) {
    static const std::vector<std::string> tower = {
        "起伏 5t級", "起伏 16t級", "起伏 32t級", "水平OTH 5t級", "水平OTH 10t級", "水平OTH 20t級"};
    static const std::vector<std::string> crawler = {"50t級", "100t級", "200t級"};
    static const std::vector<std::string> rough = {"25t級", "50t級", "70t級"};
    const auto& list = m.Syubetsu == document::MachineData::SyubetsuTower     ? tower
                       : m.Syubetsu == document::MachineData::SyubetsuCrawler ? crawler
                                                                              : rough;
    if (m.Kisyu < 1 || m.Kisyu > static_cast<int>(list.size()))
        return "(model " + std::to_string(m.Kisyu) + ")";
    return list[m.Kisyu - 1];
}

// Whether a billboard's sizes are free of its picture's proportions (60 × 120 pixels).
std::string FreeProportions(const ZukeiData& z) {
    const double w = 2 * z.Size3D(1), h = z.Takasa(2) - z.Takasa(1);
    return h > 0 && std::fabs(w / h - 0.5) > 0.01 ? "unchecked" : "checked";
}

// What the page's first gate holds.
std::function<std::string(const document::PageData&)> OfGate(
    std::function<double(const document::GateData&)> read) {
    return [read](const document::PageData& page) {
        return page.GtCount >= 1 && page.Gt.contains(1) ? Number(read(page.Gt(1)))
                                                        : std::string("(no gate)");
    };
}

const std::vector<Row>& Rows() {
    using document::AshibaData;
    using document::GateData;
    using document::KarikakoiData;
    static const std::vector<Row> rows = {
        {"box", "width", "5250", "Text1_2", 8, "Text_SizeX", Of(ZukeiData::SyuBox, Dx)},
        {"box", "depth", "4750", "Text1_3", 9, "Text_SizeY", Of(ZukeiData::SyuBox, Dy)},
        {"box", "bottom", "300", "Text1_0", 12, nullptr,
         Of(ZukeiData::SyuBox, [](const ZukeiData& z) { return Lvl(z, 1); })},
        {"box", "top", "2750", "Text1_1", 14, nullptr,
         Of(ZukeiData::SyuBox, [](const ZukeiData& z) { return Lvl(z, 2); })},
        {"cylinder", "width", "3500", "Text1_2", 8, "Text_SizeX", Of(ZukeiData::SyuCylinder, Dx)},
        {"cylinder", "depth", "2500", "Text1_3", 9, "Text_SizeY", Of(ZukeiData::SyuCylinder, Dy)},
        {"cylinder", "bottom", "150", "Text1_0", 12, nullptr,
         Of(ZukeiData::SyuCylinder, [](const ZukeiData& z) { return Lvl(z, 1); })},
        {"cylinder", "top", "1800", "Text1_1", 14, nullptr,
         Of(ZukeiData::SyuCylinder, [](const ZukeiData& z) { return Lvl(z, 2); })},
        {"line", "length", "9000", "TextNagasa", 8, "Text_SizeX",
         Of(ZukeiData::SyuLine,
            [](const ZukeiData& z) { return Number(document::LineLengthWhole(z)); })},
        {"line", "bottom", "400", "TextLvl_1", 12, nullptr,
         Of(ZukeiData::SyuLine, [](const ZukeiData& z) { return Lvl(z, 1); })},
        {"line", "top", "1200", "TextLvl_2", 14, nullptr,
         Of(ZukeiData::SyuLine, [](const ZukeiData& z) { return Lvl(z, 2); })},
        // The line's H section (its shape button, then the flange width B, the height H and
        // the flange and web thicknesses), in its dialog and in the same dialog opened by the
        // object grid's section button.
        {"line", "H section", "checked", "OptionKeijyo_2", -1, nullptr,
         Of(ZukeiData::SyuLine,
            [](const ZukeiData& z) {
                return z.Keijo3D == 30 ? std::string("checked") : std::to_string(z.Keijo3D);
            }),
         "Level", Entry::Press, nullptr, true},
        {"line", "B", "250", "TextWidth", -1, nullptr,
         Of(ZukeiData::SyuLine, [](const ZukeiData& z) { return Number(z.LineWidth); }), "Level",
         Entry::Field, nullptr, true},
        {"line", "H", "400", "TextThick", -1, nullptr,
         Of(ZukeiData::SyuLine, [](const ZukeiData& z) { return Number(z.Size2); }), "Level",
         Entry::Field, nullptr, true},
        {"line", "Tf", "16", "TextTf", -1, nullptr,
         Of(ZukeiData::SyuLine,
            [](const ZukeiData& z) {
                return Number(z.Size3D.contains(5) ? z.Size3D(5) : std::nan(""));
            }),
         "Level", Entry::Field, nullptr, true},
        {"line", "Tw", "9", "TextTw", -1, nullptr,
         Of(ZukeiData::SyuLine,
            [](const ZukeiData& z) {
                return Number(z.Size3D.contains(6) ? z.Size3D(6) : std::nan(""));
            }),
         "Level", Entry::Field, nullptr, true},
        {"text", "text", "足場計画図", "TextMoji", 4, nullptr,
         Of(ZukeiData::SyuText, [](const ZukeiData& z) { return z.Name; })},
        {"text", "size", "24", "TextSize", -1, nullptr,
         Of(ZukeiData::SyuText, [](const ZukeiData& z) { return Number(z.FontSize); })},
        {"text", "level", "650", "TextLvl", 12, nullptr,
         Of(ZukeiData::SyuText, [](const ZukeiData& z) { return Lvl(z, 1); })},
        {"enclosure", "level", "250", "TextLevel_0", 12, nullptr,
         OfEnclosure([](const KarikakoiData& k) { return k.Lvl; })},
        {"enclosure", "height", "2400", "TextNumber_0", -1, nullptr,
         OfEnclosure([](const KarikakoiData& k) { return k.H[1] - k.H[0]; })},
        {"gate", "level", "100", "TextLevel_0", 12, nullptr,
         OfGate([](const GateData& g) { return g.Lvl; })},
        {"gate", "height", "1800", "TextNumber_0", -1, nullptr,
         OfGate([](const GateData& g) { return g.GateTakasa; })},
        {"gate", "panel width", "600", "TextNumber_1", -1, nullptr,
         OfGate([](const GateData& g) { return g.LeafWidth; })},
        // A scaffold: its placement level in its level dialog and the grid; its lifts in the
        // lift dialog (the count first: the lift table is laid again for it, top lift first,
        // the jack base last), its frame width and pitch in their dialog.
        {"scaffold", "level", "450", "TextLevel_0", 12, nullptr,
         OfScaffold([](const AshibaData& a) { return a.Lvl; })},
        {"scaffold", "lifts", "12", "Text1_0", -1, nullptr,
         OfScaffold([](const AshibaData& a) { return a.Dansu; }), "SetAshibaDansu"},
        {"scaffold", "lift 3 height", "1725", "Grd1 9 1", -1, nullptr,
         OfScaffold([](const AshibaData& a) { return LiftHeight(a, 3); }), "SetAshibaDansu",
         Entry::Cell},
        {"scaffold", "lift 12 height", "1450", "Grd1 0 1", -1, nullptr,
         OfScaffold([](const AshibaData& a) { return LiftHeight(a, 12); }), "SetAshibaDansu",
         Entry::Cell},
        {"scaffold", "jack base height", "350", "Grd1 12 1", -1, nullptr,
         OfScaffold([](const AshibaData& a) { return a.JackTakasa; }), "SetAshibaDansu",
         Entry::Cell},
        {"scaffold", "frame width", "900", "Combo1_0", -1, nullptr,
         OfScaffold([](const AshibaData& a) { return a.TateHaba; }), "SetAshibaWL", Entry::Choice},
        {"scaffold", "frame pitch", "1500", "Combo1_1", -1, nullptr,
         OfScaffold([](const AshibaData& a) { return a.TatePitch; }), "SetAshibaWL", Entry::Choice},
        // Stairs: their data dialog (name, steps, stringer width, the levels of the lower and
        // the upper edge) and the grid (name, the levels, the width along the lower edge and
        // the run).
        {"stairs", "name", "東側階段", "ComboName", 2, nullptr,
         Of(ZukeiData::SyuStairs, [](const ZukeiData& z) { return z.Name; }), "Set_StepSyoshiki"},
        {"stairs", "steps", "14", "Text1_0", -1, nullptr,
         Of(ZukeiData::SyuStairs, [](const ZukeiData& z) { return Number(z.Size3D(1)); }),
         "Set_StepSyoshiki"},
        {"stairs", "stringer width", "150", "Text1_1", -1, nullptr,
         Of(ZukeiData::SyuStairs, [](const ZukeiData& z) { return Number(z.Size3D(2)); }),
         "Set_StepSyoshiki"},
        {"stairs", "bottom", "200", "Text1_2", 12, nullptr,
         Of(ZukeiData::SyuStairs, [](const ZukeiData& z) { return Lvl(z, 1); }),
         "Set_StepSyoshiki"},
        {"stairs", "top", "3200", "Text1_3", 14, nullptr,
         Of(ZukeiData::SyuStairs, [](const ZukeiData& z) { return Lvl(z, 2); }),
         "Set_StepSyoshiki"},
        // The stairs' width and run typed into the grid resize their corners (edges 1-2 and
        // 2-3), so the saved stairs and the grid show the typed sizes.
        {"stairs", "width", "6600", nullptr, 8, nullptr,
         Of(ZukeiData::SyuStairs, [](const ZukeiData& z) { return Edge(z, 1); }), "Level",
         Entry::Field},
        {"stairs", "run", "2800", nullptr, 9, nullptr,
         Of(ZukeiData::SyuStairs, [](const ZukeiData& z) { return Edge(z, 2); }), "Level",
         Entry::Field},
        // A polyline's point levels in its point grid (the point's two rows, Lv1 and Lv2, below
        // the header row; the offset in the last column), opened by the "Level" tool and by the
        // object grid's button; the saved heights are the points' own.
        {"polyline", "P1 Lv1", "150", "Grid1 1 3", -1, nullptr, PointHeight(1, false), "Level",
         Entry::Keys, nullptr, true},
        {"polyline", "P2 Lv1", "250", "Grid1 3 3", -1, nullptr, PointHeight(2, false), "Level",
         Entry::Keys, nullptr, true},
        {"polyline", "P2 Lv2", "1850", "Grid1 4 3", -1, nullptr, PointHeight(2, true), "Level",
         Entry::Keys, nullptr, true},
        {"polyline", "P3 Lv2", "2450", "Grid1 6 3", -1, nullptr, PointHeight(3, true), "Level",
         Entry::Keys, nullptr, true},
        // A sloped box: the level of its bottom face and the levels where the slope starts (Z1)
        // and ends (Z2), in the slope dialog the "Level" tool opens on it and in the one the
        // object grid's slope button opens.
        {"slope", "bottom", "100", "Text1_4", -1, nullptr,
         At(10, [](const ZukeiData& z) { return Lvl(z, 1); }), "Level", Entry::Field, nullptr,
         true},
        {"slope", "Z1", "500", "Text1_0", -1, nullptr,
         At(10, [](const ZukeiData& z) { return Lvl(z, 3); }), "Level", Entry::Field, nullptr,
         true},
        {"slope", "Z2", "1500", "Text1_1", -1, nullptr,
         At(10, [](const ZukeiData& z) { return Lvl(z, 4); }), "Level", Entry::Field, nullptr,
         true},
        // A billboard: its name, its sizes (the lock to the picture's proportions released
        // first) and its level offset in its settings dialog, opened by its tool and by the
        // object grid's height button; the name and the offset also in the grid's cells, the
        // offset read back in its placement dialog too.
        {"billboard", "free proportions", "unchecked", "Check2", -1, nullptr,
         At(1, FreeProportions), "SetTexture", Entry::Press, nullptr, true},
        {"billboard", "name", "正面看板", "ComboName_0", 2, nullptr,
         At(1, [](const ZukeiData& z) { return z.Name; }), "SetTexture", Entry::Field, nullptr,
         true},
        {"billboard", "width", "1200", "Text1_0", -1, nullptr,
         At(1, [](const ZukeiData& z) { return Number(2 * z.Size3D(1)); }), "SetTexture",
         Entry::Field, nullptr, true},
        {"billboard", "height", "2000", "Text1_1", -1, nullptr,
         At(1, [](const ZukeiData& z) { return Number(z.Takasa(2) - z.Takasa(1)); }), "SetTexture",
         Entry::Field, nullptr, true},
        {"billboard", "offset", "450", "Text1_2", 12, nullptr,
         At(1, [](const ZukeiData& z) { return Lvl(z, 1); }), "SetTexture", Entry::Field, nullptr,
         true, "Level", "TextLevel_0"},
        {"billboard", "level", "2F(3500)", "Combo1", 11, nullptr, LevelOf(1, 1), "SetTexture",
         Entry::Choice, nullptr, true, "Level", "ComboLevel_0", true},
        {"billboard", "faces the viewer", "unchecked", "Check3", -1, nullptr,
         At(1,
            [](const ZukeiData& z) {
                return std::string(z.TextureStyle == 1 ? "checked" : "unchecked");
            }),
         "SetTexture", Entry::Press, nullptr, true},
        // A rough-terrain crane: its name and level offset in its placement dialog and the
        // grid's cells; its model, boom and outrigger in the dialogs of its pop-up menu and in
        // the machine dialog of the grid's model button.
        {"rough-terrain crane", "name", "南ラフター", "ComboName", 2, nullptr,
         Machine(2, [](const document::MachineData& m) { return m.Name; })},
        {"rough-terrain crane", "offset", "350", "TextLevel_0", 12, nullptr,
         Machine(2, [](const document::MachineData& m) { return Number(m.Lvl1); })},
        {"rough-terrain crane", "level", "2F(3500)", "ComboLevel_0", 11, nullptr, LevelOf(2, 1),
         "Level", Entry::Choice, nullptr, false, nullptr, nullptr, true},
        {"rough-terrain crane", "model", "50t級", "listKisyu", -1, nullptr, Machine(2, ModelName),
         "menu:機種選択(K)...", Entry::Choice, nullptr, true},
        {"rough-terrain crane", "boom length", "30.48m", "comboLength_0", -1, nullptr,
         Machine(2, [](const document::MachineData& m) { return Metres(m.BoomLength, 2); }),
         "menu:ブーム選択(B)...", Entry::Choice, nullptr, true},
        {"rough-terrain crane", "boom angle", "65", "comboAngle_0", -1, nullptr,
         Machine(2, [](const document::MachineData& m) { return Number(m.BoomAngle); }),
         "menu:ブーム選択(B)...", Entry::Choice, nullptr, true},
        {"rough-terrain crane", "outrigger", "5.9m", "comboLength_2", -1, nullptr,
         Machine(2, [](const document::MachineData& m) { return Metres(m.Out, 1); }),
         "menu:アウトリガー選択(O)...", Entry::Choice, nullptr, true},
        // A tower crane: its name and the offsets of its placement level (設置ﾚﾍﾞﾙ) and its top
        // (最上部) in its placement dialog and the grid's cells; its model and its jib (the
        // lengths of its model) in the dialogs of its pop-up menu and the grid's machine dialog.
        {"tower crane", "name", "北タワー", "ComboName", 2, nullptr,
         Machine(3, [](const document::MachineData& m) { return m.Name; })},
        {"tower crane", "base", "600", "TextLevel_0", 12, nullptr,
         Machine(3, [](const document::MachineData& m) { return Number(m.Lvl1); })},
        {"tower crane", "base level", "2F(3500)", "ComboLevel_0", 11, nullptr, LevelOf(3, 1),
         "Level", Entry::Choice, nullptr, false, nullptr, nullptr, true},
        {"tower crane", "top", "42000", "TextLevel_1", 14, nullptr,
         Machine(3, [](const document::MachineData& m) { return Number(m.Lvl2); })},
        {"tower crane", "top level", "2F(3500)", "ComboLevel_1", 13, nullptr, LevelOf(3, 2),
         "Level", Entry::Choice, nullptr, false, nullptr, nullptr, true},
        {"tower crane", "model", "起伏 16t級", "listKisyu", -1, nullptr, Machine(3, ModelName),
         "menu:機種選択(K)...", Entry::Choice, nullptr, true},
        {"tower crane", "jib length", "40.00m", "comboLength_0", -1, nullptr,
         Machine(3, [](const document::MachineData& m) { return Metres(m.BoomLength, 2); }),
         "menu:ブーム選択(B)...", Entry::Choice, nullptr, true},
        {"tower crane", "jib angle", "60", "comboAngle_0", -1, nullptr,
         Machine(3, [](const document::MachineData& m) { return Number(m.BoomAngle); }),
         "menu:ブーム選択(B)...", Entry::Choice, nullptr, true},
        // A crawler crane: its offset in its placement dialog and the grid; its model, boom and
        // jib in the dialogs of its pop-up menu and the grid's machine dialog.
        {"crawler crane", "offset", "250", "TextLevel_0", 12, nullptr,
         Machine(4, [](const document::MachineData& m) { return Number(m.Lvl1); })},
        {"crawler crane", "model", "100t級", "listKisyu", -1, nullptr, Machine(4, ModelName),
         "menu:機種選択(K)...", Entry::Choice, nullptr, true},
        {"crawler crane", "boom length", "24.38m", "comboLength_0", -1, nullptr,
         Machine(4, [](const document::MachineData& m) { return Metres(m.BoomLength, 2); }),
         "menu:ブーム・ジブ選択(J)...", Entry::Choice, nullptr, true},
        {"crawler crane", "boom angle", "70", "comboAngle_0", -1, nullptr,
         Machine(4, [](const document::MachineData& m) { return Number(m.BoomAngle); }),
         "menu:ブーム・ジブ選択(J)...", Entry::Choice, nullptr, true},
        {"crawler crane", "jib length", "21.34m", "comboLength_1", -1, nullptr,
         Machine(4, [](const document::MachineData& m) { return Metres(m.JibuLength, 2); }),
         "menu:ブーム・ジブ選択(J)...", Entry::Choice, nullptr, true},
        {"crawler crane", "jib angle", "40", "comboAngle_1", -1, nullptr,
         Machine(4, [](const document::MachineData& m) { return Number(m.JibuAngle); }),
         "menu:ブーム・ジブ選択(J)...", Entry::Choice, nullptr, true},
        // The machine band's lists take a rough-terrain crane's boom and outrigger too.
        {"rough-terrain crane", "boom length (band)", "33.53", nullptr, -1, "list:BoomLength",
         Machine(2, [](const document::MachineData& m) { return Number(m.BoomLength / 1000.0); })},
        {"rough-terrain crane", "boom angle (band)", "55", nullptr, -1, "list:BoomAngle",
         Machine(2, [](const document::MachineData& m) { return Number(m.BoomAngle); })},
        {"rough-terrain crane", "outrigger (band)", "4.5m", nullptr, -1, "list:OutLiger",
         Machine(2, [](const document::MachineData& m) { return Metres(m.Out, 1); })},
    };
    return rows;
}

enum class Form { Dialog, Grid, Band };
const char* FormName(Form f) {
    return f == Form::Dialog ? "dialog" : f == Form::Grid ? "grid" : "band";
}
// The grid's row of the object: the last drawn first.
int GridRow(const Kind& k) {
    return static_cast<int>(KindsOn(k.site).size()) - k.drawNo;
}

// The grid opened by its tool over every object (指定 off, searched again), `steps` in it.
std::string OverGrid(const std::string& steps, const char* end) {
    return "modal set Check1_0\nmodal set Push_Kensaku\n" + steps + end +
           "tool ObjPropertySet\nwait 300\n";
}

// The tools opening the dialogs of the rows of `k`, in the table's order; with `reading`, also
// those of the dialogs that only show a value.
std::vector<std::string> DialogTools(const Kind& k, bool reading = false) {
    std::vector<std::string> tools;
    auto add = [&](const char* tool) {
        if (std::find(tools.begin(), tools.end(), tool) == tools.end()) tools.push_back(tool);
    };
    for (const Row& r : Rows()) {
        if (r.kind != std::string(k.name)) continue;
        if (r.dialog) add(r.tool);
        if (reading && r.alsoTool) add(r.alsoTool);
    }
    return tools;
}

// The script line giving the row's value to its dialog control.
std::string DialogStep(const Row& r) {
    const std::string control = r.dialog;
    switch (r.entry) {
        case Entry::Field:
            return "modal typein " + control + " " + r.typed + "\n";
        case Entry::Choice:
            return "modal set " + control + " " + r.typed + "\n";
        case Entry::Cell:
            return "modal cell " + control.substr(control.find(' ') + 1) + " " + r.typed + "\n";
        case Entry::Press:
            return "modal set " + control + "\n";
        case Entry::Keys:
            return "modal keys " + control.substr(control.find(' ') + 1) + " " + r.typed +
                   " enter\n";
    }
    return {};
}

// The dialog opened by `tool` over `k` is answered by `steps` while the script goes on after it
// closed; the size dialog is given time to let the plan take the new outline. A tool
// "menu:ENTRY" is the entry of the pop-up menu a right click on the object opens.
std::string OverDialog(const Kind& k, const std::string& tool, const std::string& steps,
                       const char* end) {
    if (tool.rfind("menu:", 0) == 0 && k.popupAt) {
        const std::string at = k.popupAt;
        return "modal menu " + tool.substr(5) + "\n" + steps + end + "press 2 " + at +
               "\nrelease 2 " + at + "\nwait 300\n";
    }
    return steps + end + "tool " + tool + "\n" + (tool == "Level" ? "wait 400\n" : "");
}

// Whether the row's dialog is opened from the grid too (by the button of its object's row).
bool ThroughGridButton(const Kind& k, const Row& r) {
    return k.gridButton >= 0 && r.gridDialog;
}

// The script line pressing that button; the dialog it opens takes the answers that follow.
std::string GridButton(const Kind& k) {
    return "modal cellbutton " + std::to_string(GridRow(k)) + " " + std::to_string(k.gridButton) +
           "\n";
}

// Whether form `f` types the row.
bool TypedBy(Form f, const Kind& k, const Row& r) {
    return f == Form::Dialog ? r.dialog != nullptr
           : f == Form::Grid ? r.gridColumn >= 0 || ThroughGridButton(k, r)
                             : r.band != nullptr;
}

const Kind& KindOf(const Row& r) {
    return *std::find_if(Kinds().begin(), Kinds().end(),
                         [&](const Kind& x) { return x.name == std::string(r.kind); });
}

// The script typing every row of the objects of document `site` into form `f`, then saving.
std::string WriteScript(Form f, int site) {
    std::string s = "wait 200\n";
    if (f == Form::Grid) {
        std::string steps;
        for (const Kind& k : KindsOn(site)) {
            std::string button;
            for (const Row& r : Rows()) {
                if (r.kind != std::string(k.name)) continue;
                if (r.gridColumn >= 0)
                    steps += std::string(r.gridChoice ? "modal cell " : "modal keys ") +
                             std::to_string(GridRow(k)) + " " + std::to_string(r.gridColumn) + " " +
                             r.typed + (r.gridChoice ? "\n" : " enter\n");
                if (ThroughGridButton(k, r)) button += DialogStep(r);
            }
            if (!button.empty()) steps += GridButton(k) + button + "modal click OK\n";
        }
        s += OverGrid(steps, "modal click OK\n");
    } else if (f == Form::Dialog) {
        for (const Kind& k : KindsOn(site))
            for (const std::string& tool : DialogTools(k)) {
                std::string steps;
                for (const Row& r : Rows())
                    if (r.kind == std::string(k.name) && r.dialog && r.tool == tool)
                        steps += DialogStep(r);
                s += k.band + OverDialog(k, tool, steps, "modal click OK\n");
            }
    } else {
        for (const Kind& k : KindsOn(site)) {
            s += k.band;
            for (const Row& r : Rows())
                if (r.kind == std::string(k.name) && r.band)
                    s += std::string(BandList(r.band) ? "choose " : "type ") +
                         (BandList(r.band) ? BandList(r.band) : r.band) + " " + r.typed +
                         "\nwait 200\n";
        }
    }
    return s + "tool Save\nwait 300\nreport\n";
}

// The script reading every row of document `site` back in every form: per object its band and
// its dialogs, then the grid.
std::string ReadScript(int site) {
    std::string s = "wait 200\n";
    for (const Kind& k : KindsOn(site)) {
        s += k.band + "mark " + k.name + "\n";
        for (const Row& r : Rows())
            if (r.kind == std::string(k.name) && r.band)
                s += BandList(r.band) ? std::string("combo ") + BandList(r.band) + "\n"
                                      : std::string("state tool:") + r.band + "\n";
        bool first = true;
        for (const std::string& tool : DialogTools(k, true)) {
            std::string dialog;
            for (const Row& r : Rows()) {
                if (r.kind != std::string(k.name)) continue;
                if (r.dialog && r.tool == tool)
                    dialog += std::string("modal text ") + r.dialog + "\n";
                if (r.alsoTool && r.alsoTool == tool)
                    dialog += std::string("modal text ") + r.alsoControl + "\n";
            }
            if (first && k.shows) dialog += std::string("modal text ") + k.shows + "\n";
            s += (first ? "" : k.band) + OverDialog(k, tool, dialog, "modal key Escape\n");
            first = false;
        }
    }
    std::string cells;
    for (const Kind& k : KindsOn(site)) {
        std::string button;
        for (const Row& r : Rows()) {
            if (r.kind != std::string(k.name)) continue;
            if (r.gridColumn >= 0)
                cells += "modal text Flex " + std::to_string(GridRow(k)) + " " +
                         std::to_string(r.gridColumn) + "\n";
            if (ThroughGridButton(k, r)) button += std::string("modal text ") + r.dialog + "\n";
        }
        if (!button.empty()) cells += GridButton(k) + button + k.gridClose;
    }
    return s + "mark grid\n" + OverGrid(cells, "modal click Command1_2\n") + "report\n";
}

// What the run reported after "mark SECTION" for `line` ("text Text1_2", "state tool:X").
// With `nth`, the nth report of that line after the first.
std::string ReportedIn(const std::string& err, const std::string& section, const std::string& line,
                       int nth = 0) {
    std::size_t from = err.find("plenova: mark " + section + "\n");
    if (from == std::string::npos) return "(no mark)";
    for (int i = 0; i < nth; ++i) {
        from = err.find("plenova: " + line + " ", from);
        if (from == std::string::npos) return "(none)";
        ++from;
    }
    const std::size_t next = err.find("plenova: mark ", from + 1);
    const std::string head = "plenova: " + line + " = ";
    std::string head2 = "plenova: " + line + " ";
    std::size_t at = err.find(head, from);
    std::size_t size = head.size();
    if (at == std::string::npos || (next != std::string::npos && at > next)) {
        at = err.find(head2, from);
        size = head2.size();
    }
    if (at == std::string::npos || (next != std::string::npos && at > next)) return "(none)";
    const std::size_t start = at + size;
    return err.substr(start, err.find('\n', start) - start);
}

// The entry a "combo" line reports as shown ("shown=1 current=TEXT items=...").
std::string ComboShows(const std::string& reported) {
    const std::size_t at = reported.find("current=");
    if (at == std::string::npos) return reported;
    const std::size_t end = reported.find(" items=", at);
    return reported.substr(at + 8, end == std::string::npos ? std::string::npos : end - at - 8);
}

// What a form shows is what was typed: the same number, or the same text.
bool SameValue(const std::string& shown, const char* typed) {
    // A list's entry may stand right-aligned among blanks.
    const auto trim = [](const std::string& t) {
        const std::size_t a = t.find_first_not_of(' ');
        return a == std::string::npos ? std::string()
                                      : t.substr(a, t.find_last_not_of(' ') - a + 1);
    };
    if (trim(shown) == trim(typed)) return true;
    try {
        std::size_t used = 0;
        const double v = std::stod(shown, &used);
        return used == shown.size() && std::fabs(v - std::stod(typed)) < 0.005;
    } catch (...) {
        return false;
    }
}

// The mean of the figure's points, "(x, y)".
std::string Centre(const ZukeiData* z) {
    if (!z || z->PointNum < 1) return "(none)";
    double x = 0, y = 0;
    for (int i = 1; i <= z->PointNum; ++i) {
        x += z->X(i);
        y += z->Y(i);
    }
    return "(" + std::to_string(x / z->PointNum) + ", " + std::to_string(y / z->PointNum) + ")";
}

// One run of the program on `path`: its messages; a fatal failure when it did not end by
// itself with exit code 0.
void RunProgram(const testing::ProgramHome& home, const fs::path& path, const std::string& script,
                std::string& err) {
    const testing::ProgramResult r = home.runOn(path.string(), script);
    err = r.err;
    ASSERT_TRUE(r.finished) << r.err;
    ASSERT_EQ(r.exitCode, 0) << r.err;
}

const ZukeiData* FigureOf(const document::Document& doc, const Kind& k) {
    return FigureAt(doc.DocPages(1), k.drawNo);
}

// The sweep over the objects of document `site`, drawn by `draw`.
void Sweep(const testing::ProgramHome& home, int site, const std::string& draw,
           const std::function<void(document::PageData&)>& prepare = {}) {
    const fs::path drawn = home.root / ("drawn" + std::to_string(site) + ".ZVQ");
    {
        document::Document fresh = document::NewDocument(40000, 30000);
        if (prepare) prepare(fresh.DocPages(1));
        ASSERT_TRUE(document::DataFile_ReadWrite("O", drawn.string(), fresh, {}).ok());
    }
    std::string err;
    ASSERT_NO_FATAL_FAILURE(RunProgram(home, drawn, draw + "tool Save\nwait 300\n", err));
    {
        document::Document doc;
        ASSERT_TRUE(document::DataFile_ReadWrite("I", drawn.string(), doc, {}).ok());
        const document::PageData& page = doc.DocPages(1);
        for (const Kind& k : KindsOn(site)) {
            ASSERT_GE(page.ObjCount, k.drawNo) << k.name << "\n" << err;
            const document::DrawOrderItem& entry = page.ObjList(k.drawNo);
            if (k.syu == 0) {
                ASSERT_EQ(entry.Kind, k.code) << k.name << "\n" << err;
            } else {
                ASSERT_EQ(entry.Kind, document::KindZukei) << k.name << "\n" << err;
                ASSERT_EQ(page.Zu(entry.No).Syu, k.syu) << k.name << "\n" << err;
            }
        }
    }

    document::Document before;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", drawn.string(), before, {}).ok());
    std::map<Form, document::Document> saved;
    for (Form by : {Form::Dialog, Form::Grid, Form::Band}) {
        const bool any = std::any_of(Rows().begin(), Rows().end(), [&](const Row& r) {
            return KindOf(r).site == site && TypedBy(by, KindOf(r), r);
        });
        if (!any) continue;
        SCOPED_TRACE(std::string("typed into the ") + FormName(by));
        const fs::path path =
            home.root / (std::string(FormName(by)) + std::to_string(site) + ".ZVQ");
        fs::copy_file(drawn, path, fs::copy_options::overwrite_existing);
        std::string wrote, read;
        ASSERT_NO_FATAL_FAILURE(RunProgram(home, path, WriteScript(by, site), wrote));
        ASSERT_NO_FATAL_FAILURE(RunProgram(home, path, ReadScript(site), read));
        const int failed =
            ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        document::Document& doc = saved[by];
        ASSERT_TRUE(document::DataFile_ReadWrite("I", path.string(), doc, {}).ok());
        for (const Row& r : Rows()) {
            const Kind& k = KindOf(r);
            if (k.site != site || !TypedBy(by, k, r)) continue;
            const std::string what = std::string(r.kind) + " " + r.field + " " + r.typed;
            // A row of a known fault writes what it finds instead of failing.
            const auto expect = [&](const std::string& shown, const char* where) {
                if (!r.fault)
                    EXPECT_TRUE(SameValue(shown, r.typed)) << what << ": " << where << shown;
                else if (!SameValue(shown, r.typed))
                    std::cerr << "known fault (" << r.fault << "), typed into the " << FormName(by)
                              << ": " << what << ": " << where << shown << "\n";
            };
            expect(r.saved(doc.DocPages(1)), "saved ");
            // Read back in every form that shows it.
            if (r.dialog)
                expect(ReportedIn(read, k.name, std::string("text ") + r.dialog),
                       "the dialog shows ");
            if (r.alsoControl)
                expect(ReportedIn(read, k.name, std::string("text ") + r.alsoControl),
                       "its other dialog shows ");
            if (r.band)
                expect(BandList(r.band)
                           ? ComboShows(
                                 ReportedIn(read, k.name, std::string("combo ") + BandList(r.band)))
                           : ReportedIn(read, k.name, std::string("state tool:") + r.band),
                       "the band shows ");
            if (ThroughGridButton(k, r)) {
                // The dialogs of the grid's buttons are read one object after the other.
                int before = 0;
                for (const Kind& o : KindsOn(site)) {
                    if (o.name == std::string(k.name)) break;
                    before += std::any_of(Rows().begin(), Rows().end(), [&](const Row& x) {
                        return x.kind == std::string(o.name) && ThroughGridButton(o, x) &&
                               x.dialog == std::string(r.dialog);
                    });
                }
                expect(ReportedIn(read, "grid", std::string("text ") + r.dialog, before),
                       "the grid's dialog shows ");
            }
            if (r.gridColumn >= 0)
                expect(ReportedIn(read, "grid",
                                  "text Flex " + std::to_string(GridRow(k)) + " " +
                                      std::to_string(r.gridColumn)),
                       "the grid shows ");
        }
        // The stairs dialog's rise and tread follow the saved stairs: the height between the
        // edges over one more than the steps, and the run over the steps.
        if (const ZukeiData* z = FigureOf(doc.DocPages(1), ZukeiData::SyuStairs);
            z && z->PointNum >= 3 && z->Size3D(1) >= 1) {
            const double n = z->Size3D(1);
            const double ex = z->X(2) - z->X(1), ey = z->Y(2) - z->Y(1);
            const double run =
                std::fabs(ex * (z->Y(3) - z->Y(1)) - ey * (z->X(3) - z->X(1))) / std::hypot(ex, ey);
            char want[96];
            std::snprintf(want, sizeof want, "蹴上:%.2f / 踏面:%.2f(mm)",
                          (z->Lvl(2) - z->Lvl(1)) / (n + 1), run / n);
            EXPECT_EQ(ReportedIn(read, "stairs", "text LabelKeage"), want);
        }
        if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() >
            failed)
            std::cerr << "typed:\n" << wrote << "\nread:\n" << read << "\n";
    }

    // The same values give the same geometry whichever form took them: the outline from every
    // form that typed into the object (the band sets sizes only), the levels from the dialog
    // and the grid. A text's extent is measured on the plan at the scale it shows then, so of a
    // text its anchor is compared.
    for (const Kind& k : KindsOn(site)) {
        if (k.code == document::KindMachine) {
            // A crane stands where it was drawn, at the height its level gives.
            if (!saved.contains(Form::Dialog) || !saved.contains(Form::Grid)) continue;
            const document::PageData& a = saved[Form::Dialog].DocPages(1);
            const document::PageData& b = saved[Form::Grid].DocPages(1);
            if (b.ObjCount < k.drawNo || a.ObjCount < k.drawNo) continue;
            const document::MachineData& ma = a.Mc(a.ObjList(k.drawNo).No);
            const document::MachineData& mb = b.Mc(b.ObjList(k.drawNo).No);
            SCOPED_TRACE(std::string(k.name) + ", dialog against grid");
            EXPECT_EQ(Heights(ma), Heights(mb));
            for (auto [pa, pb] : {std::pair{ma.X1, mb.X1},
                                  {ma.Y1, mb.Y1},
                                  {ma.X2, mb.X2},
                                  {ma.Y2, mb.Y2},
                                  {ma.X3, mb.X3},
                                  {ma.Y3, mb.Y3}})
                EXPECT_NEAR(pa, pb, 0.05);
            continue;
        }
        if (k.syu == 0)
            continue;  // an enclosure's, a gate's and a scaffold's values are their rows
        const ZukeiData& a = *FigureOf(saved[Form::Dialog], k);
        for (Form by : {Form::Grid, Form::Band}) {
            const bool typed = std::any_of(Rows().begin(), Rows().end(), [&](const Row& r) {
                return r.kind == std::string(k.name) &&
                       (by == Form::Grid ? r.gridColumn >= 0 || ThroughGridButton(k, r)
                                         : r.band != nullptr);
            });
            if (!typed) continue;
            const ZukeiData& b = *FigureOf(saved[by], k);
            // An outline is compared where the form typed no size the dialog does not take.
            const bool sameSizes = std::all_of(Rows().begin(), Rows().end(), [&](const Row& r) {
                return r.kind != std::string(k.name) || r.dialog ||
                       (by == Form::Grid ? r.gridColumn < 0 : r.band == nullptr);
            });
            SCOPED_TRACE(std::string(k.name) + ", dialog against " + FormName(by) + ": centres " +
                         Centre(&a) + " and " + Centre(&b) + ", drawn at " +
                         Centre(FigureOf(before, k)));
            // The same outline: a ring may start at another of its points (each resize
            // starts it on the far side of the one before), so each point is looked up.
            ASSERT_EQ(a.PointNum, b.PointNum);
            const int points = !sameSizes ? 0 : k.syu == ZukeiData::SyuText ? 1 : a.PointNum;
            for (int i = 1; i <= points; ++i) {
                bool found = false;
                for (int j = 1; j <= b.PointNum && !found; ++j)
                    found = std::hypot(a.X(i) - b.X(j), a.Y(i) - b.Y(j)) < 0.05;
                EXPECT_TRUE(found) << "point " << i << " (" << a.X(i) << ", " << a.Y(i) << ")";
            }
            if (by == Form::Band) continue;
            for (int i = 1; i <= k.levels; ++i)
                if (a.Lvl.contains(i) && b.Lvl.contains(i))
                    EXPECT_NEAR(a.Lvl(i), b.Lvl(i), 0.01) << "level " << i;
        }
    }
}

TEST(ValuesProgram, EveryValueComesBackAsTypedInEveryForm) {
    if (!testing::OnX()) GTEST_SKIP() << "types through the X server (run under xvfb-run)";
    const testing::ProgramHome home("plenova-values");
    Sweep(home, 1, DrawAll());
}

// The cranes and the billboard, in a document of their own whose page has the levels 1F and 2F
// (3500) to choose: the program runs installed beside a picture library of one picture, which
// the billboard takes.
TEST(ValuesProgram, EveryCraneAndBillboardValueComesBackAsTyped) {
    if (!testing::OnX()) GTEST_SKIP() << "types through the X server (run under xvfb-run)";
    testing::ProgramHome home("plenova-values-cranes");
    home.setProgram(testing::InstallWithOnePicture(home));
    Sweep(home, 2, DrawCranes(), [](document::PageData& page) {
        page.Kai.redim(0, 2);
        page.Kai(1).KaiName = "1F";
        page.Kai(2).KaiName = "2F";
        page.Kai(2).Takasa = 3500;
        page.KaiCount = 2;
    });
}

}  // namespace
}  // namespace plenova::app
