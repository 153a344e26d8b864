#pragma once
// The tool bar over a document, its workspace, the main window's tool layout and an undo
// history in a temporary folder, with the property setters recorded and the colour setter
// real. Helpers add figures and machines to the current page and select them.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/undo.h"
#include "plan/draw_order.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"
#include "plan/workspace.h"
#include "platform/tool_model.h"
#include "properties/property_command.h"
#include "properties/scripted_dialogs.h"
#include "properties/setters.h"
#include "shell/tool_bar.h"
#include "shell/tool_catalogue.h"
#include "support/fake_ui.h"

namespace plenova::shell::testfix {

namespace fs = std::filesystem;

inline fs::path ToolBarTempRoot() {
    std::string pattern = (fs::temp_directory_path() / "plenova-toolbar-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    return made ? fs::path(made) : fs::path();
}

class ToolBarFixture {
  public:
    ToolBarFixture()
        : root(ToolBarTempRoot()),
          doc(document::NewDocument(50000, 30000)),
          ws(doc),
          undo(root / "undo"),
          bar(ws, tools, undo, ui) {
        fs::create_directories(root / "undo");
        FillMainToolModel(tools);
        tools.setEventHandler(&bar);
        bar.AppTitle = "Plenova";
        bar.hooks.repaint = [this] { ++repaints; };
        bar.hooks.setCaption = [this](const std::string& c) { caption = c; };
        bar.hooks.UndoData_Save = [this](const std::string& k) {
            undoKeywords.push_back(k);
            plan::UndoData_Save(ws, undo, {k});
        };
        bar.hooks.focusPlan = [this] { ++focusCount; };
        bar.setters.Set_PropertyColor = [this](int16_t font, int16_t line, int16_t paint,
                                               int16_t style, int16_t width, int32_t color,
                                               int16_t paintStyle, float w) {
            properties::Set_PropertyColor(propertyEnv, font, line, paint, style, width, color,
                                          paintStyle, static_cast<int16_t>(w));
        };
        bar.setters.Set_PropertyFont = [this](int16_t n, int16_t s, int16_t b, int16_t i, int16_t t,
                                              int16_t w) {
            calls.push_back("Font " + Join({n, s, b, i, t, w}));
        };
        bar.setters.Set_PropertyYa = [this](int16_t syu, float size, int16_t sunpou) {
            calls.push_back("Ya " + Join({syu, static_cast<int>(size), sunpou}));
        };
        bar.setters.Set_PropertyMac = [this](int16_t a, int16_t b, int16_t c, int16_t d, int16_t e,
                                             int16_t f, int16_t g, int16_t h) {
            calls.push_back("Mac " + Join({a, b, c, d, e, f, g, h}));
        };
        bar.setters.Set_PropertyAshiba = [this](float w, float p, int16_t n) {
            calls.push_back("Ashiba " + Join({static_cast<int>(w), static_cast<int>(p), n}));
        };
        bar.setters.Tool_SizeSet = [this](float dx, float dy) {
            calls.push_back("Size " + Join({static_cast<int>(dx), static_cast<int>(dy)}));
        };
    }
    ~ToolBarFixture() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    static std::string Join(std::initializer_list<int> v) {
        std::string out;
        for (int x : v) out += (out.empty() ? "" : ",") + std::to_string(x);
        return out;
    }

    // A figure of kind `syu` with the points given, appended and drawn last; its draw-order
    // position.
    int16_t addFigure(uint8_t syu, std::vector<std::pair<float, float>> points) {
        document::ZukeiData z;
        z.Syu = syu;
        z.ShowFlg = -1;
        z.PointNum = static_cast<int32_t>(points.size());
        for (auto [x, y] : points) {
            z.X.append(x);
            z.Y.append(y);
        }
        z.Kai.redim(1, 2);
        z.Lvl.redim(1, 2);
        z.LineWidth = 1;
        z.FontName = "ＭＳ ゴシック";
        z.FontSize = 10;
        document::PageData& page = doc.curPage();
        page.Zu.redimPreserve(page.ZuCount);
        page.Zu.append(z);
        page.ZuCount = static_cast<int16_t>(page.Zu.ubound());
        plan::Object_Add(ws, "ZU", page.ZuCount, 0, 0);
        return page.ObjCount;
    }
    int16_t addBox(float w, float h) {
        return addFigure(document::ZukeiData::SyuBox, {{0, 0}, {w, 0}, {w, h}, {0, h}});
    }
    int16_t addLine(float length) {
        return addFigure(document::ZukeiData::SyuLine, {{0, 0}, {length, 0}});
    }
    int16_t addText() { return addFigure(document::ZukeiData::SyuText, {{0, 0}}); }
    int16_t addMachine(int16_t syubetsu, int16_t kisyu = 1) {
        document::MachineData m;
        m.Syubetsu = syubetsu;
        m.Kisyu = kisyu;
        m.ShowFlg = -1;
        m.BoomLength = 27430;
        m.BoomAngle = 45;
        document::PageData& page = doc.curPage();
        page.Mc.redimPreserve(page.McCount);
        page.Mc.append(m);
        page.McCount = static_cast<int16_t>(page.Mc.ubound());
        plan::Object_Add(ws, "MC", page.McCount, 0, 0);
        return page.ObjCount;
    }
    void select(std::initializer_list<int16_t> positions) {
        plan::SelectClear(ws);
        for (int16_t p : positions) {
            int16_t n = p, dataNo = 0;
            plan::ObjSelectSet(ws, doc.curPage().ObjList(p).Kind, n, "", dataNo);
        }
    }
    document::ZukeiData& figure(int16_t pos) {
        return doc.curPage().Zu(doc.curPage().ObjList(pos).No);
    }

    // A user's choice of a combo entry by its text, in the first band holding the tool.
    void choose(const std::string& tool, const std::string& text) {
        for (auto at : tools.copiesOf(tools.tool(tool).masterIndex())) {
            const int i = platform::ToolRef(&tools, at).findListText(text);
            if (i >= 0) {
                tools.userSelectListIndex(at, i);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text << " in " << tool;
    }
    platform::ToolAddress firstCopy(const std::string& tool) {
        auto copies = tools.copiesOf(tools.tool(tool).masterIndex());
        return copies.empty() ? platform::ToolAddress{} : copies.front();
    }

    fs::path root;
    ::plenova::testing::FakeUi ui;
    document::Document doc;
    plan::Workspace ws;
    platform::ToolModel tools;
    document::UndoHistory undo;
    ToolBar bar;
    int repaints = 0;
    int focusCount = 0;
    std::string caption;
    std::vector<std::string> undoKeywords;
    properties::ScriptedDialogs dialogs;
    properties::PropertyEnv propertyEnv{ws, ui, dialogs, undo};
    int32_t undoSteps() const { return undo.counters(false).UndoNo; }
    std::vector<std::string> calls;
};

}  // namespace plenova::shell::testfix
