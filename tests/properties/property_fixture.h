/*
 * Builds the test page and runs property commands against it. Each builder fills a record, appends
 * it to the array of its kind, copies the array's upper bound into the count beside it and adds a
 * draw-order entry; the position it returns is what select and figureAt take. A test queues its
 * dialog answer, runs the command, and then reads the page, the undo counter, repaints and
 * toolRefreshes. Take bytes before the command if expectUndoRestores is to follow, since that
 * undoes one step only.
 */
#pragma once
// A page with three levels ("1F" at 0, "2FL" at 3500, "3F" at 7000, the last hidden) and
// builders that append one object of a kind with its draw-order entry, for the tests of the
// property commands. The commands run on a workspace with a scripted dialog port, a scripted
// Ui and an undo history in a temporary folder.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "document/binary_io.h"
#include "document/document.h"
#include "document/temp_folder.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"
#include "plan/workspace.h"
#include "properties/property_command.h"
#include "support/fake_ui.h"
#include "support/scripted_dialogs.h"

namespace plenova::properties::testing {

using document::ZukeiData;

inline constexpr double kPi = 3.14159265358979;

// Members are built in declaration order and later ones use earlier ones: ws takes doc, undo the
// folder's path, countingView repaints and toolRefreshes, env ws, ui, dialogs and undo.
// Destruction runs backwards, so the undo history goes before its folder.
struct PropertyTest : ::testing::Test {
    PropertyTest() : doc(document::NewDocument(50000, 30000)), ws(doc) {
        document::PageData& p = page();
        for (auto [name, height, shown] :
             {std::tuple{"1F", 0.f, -1}, {"2FL", 3500.f, -1}, {"3F", 7000.f, 0}}) {
            document::LevelData l;
            l.KaiName = name;
            l.Takasa = height;
            l.ShowFlg = static_cast<int16_t>(shown);
            // The level list starts at index 0, while figures number levels from 1 and use 0 for
            // an offset alone: number 2 is "2FL", index 1, at 3500. KaiCount is therefore 3 with a
            // last index of 2.
            p.Kai.append(l, 0);
        }
        p.KaiCount = 3;
        ws.input.SetMode = "Mark";
        env.view = &countingView;
    }

    document::PageData& page() { return doc.curPage(); }

    // Returns the one-based position in ObjList, which differs from no once kinds are mixed: a box
    // added after a scaffold has position 2 but number 1 in Zu.
    int16_t addEntry(plenova::document::ObjectKind kind, int16_t no) {
        document::DrawOrderItem item;
        item.Kind = kind;
        item.No = no;
        page().ObjList.append(item);
        page().ObjCount = static_cast<int16_t>(page().ObjList.ubound());
        return page().ObjCount;
    }
    int16_t addFigure(ZukeiData f) {
        page().Zu.append(std::move(f));
        page().ZuCount = static_cast<int16_t>(page().Zu.ubound());
        return addEntry(plenova::document::ObjectKind::Zukei, page().ZuCount);
    }
    // Replaces the vertices and PointNum but leaves the levels alone; a figure that needs heights
    // also needs a call of levels with one entry per point.
    static void points(ZukeiData& f, std::initializer_list<std::pair<double, double>> ps) {
        f.X.erase();
        f.Y.erase();
        for (auto [x, y] : ps) {
            f.X.append(static_cast<float>(x));
            f.Y.append(static_cast<float>(y));
        }
        f.PointNum = static_cast<int32_t>(ps.size());
    }
    static void levels(ZukeiData& f, std::vector<std::pair<int16_t, float>> ls) {
        f.Kai.erase();
        f.Lvl.erase();
        f.Takasa.erase();
        for (auto [k, l] : ls) {
            f.Kai.append(k);
            f.Lvl.append(l);
            // Takasa stays 0 instead of being worked out from k and l, so a resolved height such
            // as 3500 in a test's result was written by the command.
            f.Takasa.append(0);
        }
    }
    // A w × d box with P1 at (x, y), side P1–P2 turned by `deg` from +X (counter-clockwise).
    int16_t addBox(double x, double y, double w, double d, double deg = 0, int16_t kai1 = 0,
                   float lvl1 = 0, int16_t kai2 = 0, float lvl2 = 3000, int32_t colour = 255) {
        ZukeiData f;
        f.Syu = ZukeiData::SyuBox;
        f.Keijo3D = 10;
        const double a = deg * kPi / 180, c = std::cos(a), s = std::sin(a);
        // With deg 90, w 2000 and d 1000 from (0, 0), P2 is (0, 2000), P3 (-1000, 2000) and P4
        // (-1000, 0), up to rounding.
        points(f, {{x, y},
                   {x + w * c, y + w * s},
                   {x + w * c - d * s, y + w * s + d * c},
                   {x - d * s, y + d * c}});
        levels(f, {{kai1, lvl1}, {kai2, lvl2}, {kai2, lvl2}, {kai2, lvl2}});
        f.TopNum = 2;
        f.LineCr = colour;
        f.PaintCr = colour;
        f.LineWidth = 1;
        f.SizeNum = 4;
        // Gives Size3D the bounds 1 to 4 without storing w or d in it; a test that needs a side
        // length there sets it first.
        f.Size3D.redim(1, 4);
        return addFigure(f);
    }
    int16_t addLine(double x1, double y1, double x2, double y2, uint8_t keijo = 10,
                    int16_t kai1 = 0, float lvl1 = 1000, int16_t kai2 = 0, float lvl2 = 1000) {
        ZukeiData f;
        f.Syu = ZukeiData::SyuLine;
        f.Keijo3D = keijo;
        points(f, {{x1, y1}, {x2, y2}});
        levels(f, {{kai1, lvl1}, {kai2, lvl2}});
        f.LineWidth = 100;
        f.Size2 = 200;
        f.SizeNum = 4;
        f.Size3D.redim(1, 4);
        f.FontName = "ＭＳ ゴシック";
        f.FontSize = 9;
        return addFigure(f);
    }
    // A polyline whose vertex i stands at (i * 1000, 0) on level 0 + offset lvls[i].
    int16_t addPolyline(std::vector<float> lvls, uint8_t keijo = 10) {
        ZukeiData f;
        f.Syu = ZukeiData::SyuPolyline;
        f.Keijo3D = keijo;
        f.PointNum = static_cast<int32_t>(lvls.size());
        // The offsets {0, 500} give vertices at (1000, 20000) and (2000, 20000). The top gets the
        // same heights as the bottom, and Takasa can equal the offset because level number 0 adds
        // nothing.
        for (std::size_t i = 0; i < lvls.size(); ++i) {
            f.X.append(1000.f * (i + 1));
            f.Y.append(20000);
            f.Kai.append(0);
            f.Lvl.append(lvls[i]);
            f.Takasa.append(lvls[i]);
            f.TopKai.append(0);
            f.TopLvl.append(lvls[i]);
            f.TopTakasa.append(lvls[i]);
        }
        f.TopNum = static_cast<int16_t>(lvls.size());
        f.Size2 = 150;
        f.LineWidth = 300;
        f.SizeNum = 4;
        f.Size3D.redim(1, 4);
        return addFigure(f);
    }
    int16_t addPen(int32_t colour = 0) {
        ZukeiData f;
        f.Syu = ZukeiData::SyuPen;
        points(f, {{100, 100}, {200, 200}});
        f.LineCr = colour;
        f.LineWidth = 5;
        return addFigure(f);
    }
    // lifts is copied from index 0, so it has one entry more than Dansu: {0, 1700} gives Dansu 1,
    // DanH(0) 0 and DanH(1) 1700. It needs at least one entry, since an empty list would make
    // Dansu -1.
    int16_t addScaffold(int16_t kai, float lvl, std::vector<float> lifts) {
        document::AshibaData a;
        a.Kai = kai;
        a.Lvl = lvl;
        a.Dansu = static_cast<int16_t>(lifts.size() - 1);
        a.DanH = document::BoundedArray<float>::withBounds(0, a.Dansu);
        for (int i = 0; i <= a.Dansu; ++i) a.DanH(i) = lifts[i];
        // PointNum is the last index here, not the number of points: X and Y run from 0 to 1.
        a.PointNum = 1;
        a.X = document::BoundedArray<float>::withBounds(0, 1);
        a.Y = document::BoundedArray<float>::withBounds(0, 1);
        a.X(1) = 1800;
        page().As.append(a);
        page().AsCount = static_cast<int16_t>(page().As.ubound());
        return addEntry(plenova::document::ObjectKind::Ashiba, page().AsCount);
    }
    int16_t addEnclosure(float bottom, float top, uint8_t style = 1) {
        document::KarikakoiData k;
        k.X = {30000, 35000};
        k.Y = {1000, 1000};
        k.H = {bottom, top};
        k.Lvl = bottom;
        k.PaintStyle = style;
        page().Kk.append(k);
        page().KkCount = static_cast<int16_t>(page().Kk.ubound());
        return addEntry(plenova::document::ObjectKind::Karikakoi, page().KkCount);
    }
    int16_t addGate(float lvl = 0) {
        document::GateData g;
        g.X = {30000, 35000};
        g.Y = {5000, 5000};
        g.Lvl = lvl;
        g.H = {lvl, lvl + g.GateTakasa};
        page().Gt.append(g);
        page().GtCount = static_cast<int16_t>(page().Gt.ubound());
        return addEntry(plenova::document::ObjectKind::Gate, page().GtCount);
    }
    int16_t addMachine(int16_t syubetsu, const std::string& name = "") {
        document::MachineData m;
        m.Syubetsu = syubetsu;
        m.Name = name;
        m.Kai2 = 0;
        m.Lvl2 = 30000;
        page().Mc.append(m);
        page().McCount = static_cast<int16_t>(page().Mc.ubound());
        return addEntry(plenova::document::ObjectKind::Machine, page().McCount);
    }

    // Looks up No in Zu without checking the entry's kind, so pass only positions of figures.
    ZukeiData& figureAt(int16_t pos) { return page().Zu(page().ObjList(pos).No); }

    // Replaces the selection. A failed ASSERT_TRUE leaves only this function, so the test itself
    // goes on with the positions selected so far.
    void select(std::initializer_list<int16_t> positions) {
        plan::SelectClear(ws);
        for (int16_t p : positions) {
            int16_t pos = p, data = 0;
            ASSERT_TRUE(plan::ObjSelectSet(ws, page().ObjList(p).Kind, pos, "", data)) << p;
        }
    }
    std::vector<uint8_t> bytes() { return document::EncodeValue(page()); }
    int undoSteps() const { return undo.counters(false).UndoNo; }
    // Undoes the newest step; the page then reads back as `before` byte for byte.
    void expectUndoRestores(const std::vector<uint8_t>& before) {
        int16_t pageNo = 0;
        ASSERT_TRUE(plan::Undo_Do(ws, undo, pageNo));
        EXPECT_EQ(bytes(), before);
    }
    // The command as the "Level" tool and the format tools call it.
    void command(int16_t setTab = 0, const std::string& kind = "", int16_t linesAll = 0) {
        // The two numbers change places: the command takes linesAll before setTab.
        Zokusei_Settei(env, 0, linesAll, setTab, kind);
    }

    plenova::testing::TempFolder folder;
    document::Document doc;
    plan::Workspace ws;
    document::UndoHistory undo{folder.path()};
    plenova::testing::FakeUi ui;
    ScriptedDialogs dialogs;
    int repaints = 0;
    // The tools the commands refreshed after a default changed, in order ("FillColor 255",
    // "patterns", "penWidth", "lineWidth", "text").
    std::vector<std::string> toolRefreshes;
    // Counts the plan's repaints the commands ask for and logs the tool refreshes.
    struct CountingView final : properties::PropertyView {
        // Keeps references, so the counts and names land in the fixture's own members, where tests
        // read them.
        CountingView(int& n, std::vector<std::string>& log) : count(n), tools(log) {}
        void repaint() override { ++count; }
        void colourToolIcon(int32_t color, const std::string& tool) override {
            tools.push_back(tool + " " + std::to_string(color));
        }
        void patternTools() override { tools.push_back("patterns"); }
        void penWidthTools() override { tools.push_back("penWidth"); }
        void lineWidthTools() override { tools.push_back("lineWidth"); }
        void textTools() override { tools.push_back("text"); }
        int& count;
        std::vector<std::string>& tools;
    } countingView{repaints, toolRefreshes};
    PropertyEnv env{ws, ui, dialogs, undo};
};

}  // namespace plenova::properties::testing
