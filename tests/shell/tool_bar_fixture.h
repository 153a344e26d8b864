#pragma once
// The tool bar over a document, its workspace, the main window's tool layout and an undo
// history in a temporary folder. The fixture is the tool bar's window, plan input and property
// setters: it records what the tool bar asks of them (the colour setter is the real one).
// Helpers add figures and machines to the current page and select them.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "document/document.h"
#include "document/undo.h"
#include "plan/draw_order.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"
#include "plan/workspace.h"
#include "platform/image_codec.h"
#include "platform/tool_model.h"
#include "properties/property_command.h"
#include "properties/setters.h"
#include "shell/shell_areas.h"
#include "shell/shell_window.h"
#include "shell/tool_bar.h"
#include "shell/tool_catalogue.h"
#include "support/fake_ui.h"
#include "support/scripted_dialogs.h"

namespace plenova::shell::testfix {

namespace fs = std::filesystem;

inline fs::path ToolBarTempRoot() {
    std::string pattern = (fs::temp_directory_path() / "plenova-toolbar-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    return made ? fs::path(made) : fs::path();
}

class ToolBarFixture : public ShellWindow, public PlanInputArea, public PropertySetters {
  public:
    ToolBarFixture()
        : root(ToolBarTempRoot()),
          doc(document::NewDocument(50000, 30000)),
          ws(doc),
          undo(root / "undo"),
          bar(ws, tools, undo, ui, *this, areas) {
        fs::create_directories(root / "undo");
        FillMainToolModel(tools);
        tools.setEventHandler(&bar);
        bar.AppTitle = "Plenova";
        areas.registerPlanInput(this);
        areas.registerProperties(this);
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
        plan::Object_Add(ws, plenova::document::ObjectKind::Zukei, page.ZuCount, 0, 0);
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
        plan::Object_Add(ws, plenova::document::ObjectKind::Machine, page.McCount, 0, 0);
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
    ShellAreas areas;
    ToolBar bar;
    int repaints = 0;
    int focusCount = 0;
    int renders = 0;  // anti-aliased 3D frames
    std::string caption;
    // Called after each caption is set.
    std::function<void()> onCaption;
    // The window's left edge and the cursor's height, when the window gives them.
    std::optional<std::pair<int, int>> origin;
    int16_t walk = 0;
    properties::ScriptedDialogs dialogs;
    properties::PropertyEnv propertyEnv{ws, ui, dialogs, undo};
    int32_t undoSteps() const { return undo.counters(false).UndoNo; }
    // The parts (document::UndoPart) each undo step after the first `from` keeps.
    std::vector<std::vector<int>> undoPartsSince(int32_t from) const {
        const auto& steps = undo.counters(false).UndoParts;
        std::vector<std::vector<int>> out;
        for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < steps.size(); ++i) {
            std::vector<int>& parts = out.emplace_back();
            for (int p = 0; p < document::UndoPartCount; ++p)
                if (steps[i].Part[p] != 0) parts.push_back(p);
        }
        return out;
    }
    // One undo step keeping the page's figures ("Zukei_9").
    static std::vector<std::vector<int>> FiguresStep() { return {{document::UndoFigures}}; }
    // The property setters' calls.
    std::vector<std::string> calls;
    // Edit boxes made ready for typing ("band/tool"); the rounding-angle dialog's proposals and
    // answers (none left: cancelled).
    std::vector<std::string> activated;
    std::vector<std::string> angleProposals;
    std::vector<std::optional<std::string>> angleAnswers;
    // The plan input's: "Input SetMode_…", "Arm SetKoubai", "Guides".
    std::vector<std::string> inputs;

    // ShellWindow
    void repaint() override { ++repaints; }
    void setCaption(const std::string& c) override {
        caption = c;
        if (onCaption) onCaption();
    }
    void focusPlan() override { ++focusCount; }
    void activateEdit(const std::string& band, const std::string& tool) override {
        activated.push_back(band + "/" + tool);
    }
    std::optional<std::string> roundAngleInput(const std::string& proposed) override {
        angleProposals.push_back(proposed);
        if (angleAnswers.empty()) return std::nullopt;
        auto a = angleAnswers.front();
        angleAnswers.erase(angleAnswers.begin());
        return a;
    }
    void render3DAntiAliased() override { ++renders; }
    int16_t walkMode() const override { return walk; }
    void placementOrigin(int& windowLeft, int& cursorY) override {
        if (origin) std::tie(windowLeft, cursorY) = *origin;
    }
    platform::ImageCodec* pictureCodec() override { return codec; }
    // The rest of the window: nothing shown, the option dialog cancelled, no scroll pad.
    void redrawWindow() override {}
    void closeMainWindow() override {}
    bool optionDialog(OptionValues&, bool) override { return false; }
    bool hasScrollPad() const override { return false; }
    void showScrollPad(bool) override {}
    void clearDisplayLists(std::initializer_list<std::string_view>) override {}
    void render3D() override {}
    void showView(const std::string&) override {}
    void startSlideShow(float) override {}
    void closeMachineControl() override {}
    void setEyedropperCursor() override {}
    void levelCaption() override {}
    // The window's picture decoder (none unless a test gives one).
    platform::ImageCodec* codec = nullptr;

    // PlanInputArea
    void enterInputTool(const std::string& tool) override { inputs.push_back("Input " + tool); }
    void armEdit(const std::string& editMode2) override { inputs.push_back("Arm " + editMode2); }
    void sizeGuides() override { inputs.push_back("Guides"); }
    void cancelInput(int16_t) override {}
    void scaffoldTemplate(float, float, int16_t) override {}
    void scaffoldEditorOnNew(bool) override {}

    // PropertySetters
    void Set_PropertyColor(int16_t font, int16_t line, int16_t paint, int16_t style, int16_t width,
                           int32_t color, int16_t paintStyle, float w) override {
        properties::Set_PropertyColor(propertyEnv, font, line, paint, style, width, color,
                                      paintStyle, static_cast<int16_t>(w));
    }
    void Set_PropertyFont(int16_t n, int16_t s, int16_t b, int16_t i, int16_t t,
                          int16_t w) override {
        calls.push_back("Font " + Join({n, s, b, i, t, w}));
    }
    void Set_PropertyYa(int16_t syu, float size, int16_t sunpou) override {
        calls.push_back("Ya " + Join({syu, static_cast<int>(size), sunpou}));
    }
    void Set_PropertyMac(int16_t a, int16_t b, int16_t c, int16_t d, int16_t e, int16_t f,
                         int16_t g, int16_t h) override {
        calls.push_back("Mac " + Join({a, b, c, d, e, f, g, h}));
    }
    void Set_PropertyAshiba(float w, float p, int16_t n) override {
        calls.push_back("Ashiba " + Join({static_cast<int>(w), static_cast<int>(p), n}));
    }
    void Tool_SizeSet(float dx, float dy) override {
        calls.push_back("Size " + Join({static_cast<int>(dx), static_cast<int>(dy)}));
    }
};

}  // namespace plenova::shell::testfix
