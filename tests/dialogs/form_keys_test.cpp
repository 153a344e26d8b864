// The keys of the forms, as a user presses them: each row opens a form, puts the focus in one
// of its boxes, types and presses keys one after another (each sent to the widget that has the
// focus then, as the window delivers them) and checks how the form ended (still open, accepted,
// cancelled), how many message boxes came up in all (each answered as a user would), and what
// else the keys did. Message boxes are the program's own (QtUi), so that a box taking the focus
// from a field behaves as it does for the user.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/about_dialog.h"
#include "dialogs/backup_choice_dialog.h"
#include "dialogs/crane_part_dialog.h"
#include "dialogs/dlg_copy_gazou.h"
#include "dialogs/dlg_inp_page_name.h"
#include "dialogs/dlg_input.h"
#include "dialogs/dlg_option.h"
#include "dialogs/editors/dlg_ashiba_dansu.h"
#include "dialogs/editors/dlg_ashiba_wl.h"
#include "dialogs/editors/frm_ashiba.h"
#include "dialogs/frm_page.h"
#include "dialogs/import_dialog.h"
#include "dialogs/levels/dlg_kai_jido.h"
#include "dialogs/levels/dlg_level_layer.h"
#include "dialogs/levels/dlg_level_layer_object.h"
#include "dialogs/levels/dlg_level_list.h"
#include "dialogs/levels/dlg_level_list_kai_make.h"
#include "dialogs/levels/dlg_level_list_view.h"
#include "dialogs/levels/dlg_v_copy.h"
#include "dialogs/levels/dlg_v_copy_sub.h"
#include "dialogs/levels/dlg_v_pitch_copy.h"
#include "dialogs/machine_control_window.h"
#include "dialogs/playback_bar.h"
#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/colour_width_dialog.h"
#include "dialogs/properties/elevation_sheet_dialog.h"
#include "dialogs/properties/figure_level_dialog.h"
#include "dialogs/properties/font_set_dialog.h"
#include "dialogs/properties/level_shift_dialog.h"
#include "dialogs/properties/slope_dialog.h"
#include "dialogs/properties/stairs_dialog.h"
#include "dialogs/scene_save_dialog.h"
#include "dialogs/start_dialog.h"
#include "dialogs/viewpoint_list_dialog.h"
#include "dialogs/z_data_input.h"
// The property, billboard, print and page forms.
#include "dialogs/properties/font_dialog.h"
#include "dialogs/properties/font_pickers.h"
#include "dialogs/properties/font_set_dialog.h"
#include "dialogs/properties/line_dialog.h"
#include "dialogs/properties/placement_level_dialog.h"
#include "dialogs/properties/polyline_dialog.h"
#include "dialogs/properties/polyline_point_dialog.h"
#include "dialogs/properties/text_dialog.h"
#include "dialogs/properties/whole_polyline_dialog.h"
#include "document/scaffold_tables.h"
#include "import/members/import_settings.h"
#include "levels/level_list.h"
#include "levels/levels_fixture.h"
#include "plan/edit/clip_paste.h"
#include "plan/edit/commit.h"
#include "plan/selection.h"
#include "platform/clipboard.h"
#include "platform/qt/qt_ui.h"
#include "dialogs/billboards/dlg_bill_bord.h"
#include "dialogs/billboards/dlg_bill_bord_texture_list.h"
#include "dialogs/billboards/dlg_zu_file.h"
#include "dialogs/dlg_page_copy.h"
#include "dialogs/dlg_print.h"
#include "dialogs/dlg_set_printer.h"
#include "dialogs/frm_capture.h"
#include "dialogs/properties/beam_section_dialog.h"
#include "dialogs/properties/beam_section_list_dialog.h"
#include "dialogs/propgrid/category_editor_dialog.h"
#include "dialogs/propgrid/property_grid_dialog.h"
#include "document/temp_folder.h"
#include "platform/qt/qt_image_codec.h"
#include "shell/text_history.h"
#include "support/fake_clock.h"
#include "support/listed_printers.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_grid_editors.h"
#include "support/qt/modal_answer.h"

namespace plenova::dialogs {
namespace {

enum class End { Open, Accepted, Rejected };

// A key pressed, after `text` was typed (key 0: only the text); then, when named, a click on
// a button or tool of the window (a tool by its action's name).
struct Key {
    const char* text;
    int key;
    const char* click = nullptr;
};

// What the level tools, scaffold editors, import, machine and start-up forms of the table work
// on besides the page (see ToolForms below).
struct ToolsSite {
    document::AshibaData scaffold;
    document::ObjNameList names;
    std::string find;
    plan::edit::ClipCommands clip;
    plan::edit::NoEditServices services;
    import::members::ImportSettings import;
    FontValues font;
    document::Catalogues catalogue;
    CranePartLists parts;
    machines::MachineControlState machines;
};

// The document, values and ports the forms of the table work on.
struct Site : levels::testing::LevelsPage {
    Site() {
        doc.resizePages(2);
        doc.DocPages(1) = document::MakeNewPage("P1", 50000, 30000);
        doc.DocPages(2) = document::MakeNewPage("P2", 50000, 30000);
        doc.CurPageNo = 1;
        setLevels({{"1F", 0.f}, {"2F", 3500.f}});
        context.doc = &doc;
        sheet.Name.set("A");
        sheet.OtherNames = {"B"};
        figure.Level1.Kai.set(1);
        figure.Level1.Lvl.set(0);
        figure.Level2.Kai.set(2);
        figure.Level2.Lvl.set(0);
        figure.SizeX.set(1000);
        figure.SizeY.set(1000);
        figure.CircleBoxFlg = 2;
        views.Vp.redim(0, 2);
        views.VpCount = 2;
        views.Vp(1).VpName = "v1";
        views.Vp(2).VpName = "v2";
    }
    platform::QtUi qtUi;
    platform::MemoryClipboard clipboard;
    properties::DialogContext context;
    properties::ElevationSheetDialog sheet;
    properties::FigureLevelDialog figure;
    properties::LevelShiftDialog shift;
    properties::SlopeDialog slope;
    properties::StairsDialog stairs;
    properties::ColourWidthDialog colourWidth;
    ColourPalette palette = ColourPalette::Default();
    document::PageViewData views;
    int16_t chosenPage = 0;
    ToolsSite tools;
};

// One form of the table, open: its window and what a row checks besides the ending.
struct Form {
    std::unique_ptr<QWidget> window;
    QDialog* dialog() const { return qobject_cast<QDialog*>(window.get()); }
};

using Maker = std::function<Form(Site&)>;

template <class D>
Form Made(D* d) {
    return Form{std::unique_ptr<QWidget>(d)};
}

Form PitchCopy(Site& s) {
    auto* d = new DlgVPitchCopy(s.qtUi, /*boxLike=*/true, /*elevation=*/false);
    d->params.CopyH_Sw = 0;
    d->params.CopyV_Sw = -1;  // a vertical copy: OK would be accepted
    d->load();
    return Made(d);
}
Form PitchCopyRotation(Site& s) {
    auto* d = new DlgVPitchCopy(s.qtUi, true, false);
    d->params.CopyH_Sw = -1;
    d->params.CopyK_Sw = 1;
    d->params.CopyV_Sw = 0;
    d->load();
    return Made(d);
}
Form ElevationSheet(Site& s) {
    return Made(new ElevationSheetDialog(s.sheet, s.context, nullptr, &s.qtUi));
}
Form FigureLevel(Site& s) {
    return Made(new FigureLevelDialog(s.figure, s.context, s.palette, nullptr, &s.qtUi));
}
Form LevelShift(Site& s) {
    return Made(new LevelShiftDialog(s.shift, nullptr));
}
Form Slope(Site& s) {
    return Made(new SlopeDialog(s.slope, s.context, nullptr));
}
Form Stairs(Site& s) {
    return Made(new StairsDialog(s.stairs, s.context, s.palette, nullptr, &s.qtUi));
}
Form ColourWidth(Site& s) {
    return Made(new ColourWidthDialog(s.colourWidth, s.palette, nullptr));
}
Form About(Site&) {
    return Made(new AboutDialog);
}
Form LevelList(Site& s) {
    auto* d = new DlgLevelList(s.ws, s.undo, s.qtUi, s.clipboard);
    d->load();
    return Made(d);
}
Form Viewpoints(Site& s) {
    return Made(new ViewpointListDialog(s.views));
}
Form PageList(Site& s) {
    auto* list = new FrmPage(s.doc);
    QObject::connect(list, &FrmPage::chosen, [&s](int16_t page) { s.chosenPage = page; });
    return Made(list);
}
Form RoundAngle(Site&) {
    auto* d = new DlgInput;
    d->DataM = "45";
    d->load();
    return Made(d);
}
Form PageName(Site& s) {
    auto* d = new DlgInpPageName(&s.qtUi);
    d->TabCaptions = {"P1", "P2"};
    d->SelectedTab = 0;
    d->PageName = "P1";
    d->load();
    return Made(d);
}
Form NumberInput(Site&) {
    return Made(new ZDataInput);
}
Form Options(Site&) {
    auto* d = new DlgOption;
    d->load();
    return Made(d);
}
Form CopyPicture(Site& s) {
    auto* d = new DlgCopyGazou(s.doc, &s.qtUi);
    d->sPage = 1;  // the current page: refused
    d->load();
    return Made(d);
}

// ---------------------------------------------------------------------------------------------
// The property, billboard, print and page forms: each keeps the values it works on with its
// window (`Kept`), where a row's check finds them (`ValuesOf`).

template <class T>
struct Kept : QObject {
    T v;
};

// `make` builds the form on values kept as long as the form.
template <class T, class Make>
Form KeptWith(T values, Make make) {
    auto* kept = new Kept<T>;
    kept->v = std::move(values);
    QWidget* w = make(kept->v);
    kept->setParent(w);
    return Form{std::unique_ptr<QWidget>(w)};
}

template <class T>
T& ValuesOf(QWidget& w) {
    for (QObject* o : w.children())
        if (auto* k = dynamic_cast<Kept<T>*>(o)) return k->v;
    ADD_FAILURE() << "no values kept";
    static T none;
    return none;
}

Form Line(Site& s, int16_t tab) {
    properties::LineDialog v;
    v.Tab = tab;
    v.Identity.ComboSetSw = -1;
    v.Keijyo.Value = 0;
    v.Width.Value = 200;
    v.Thick.Value = -300;
    v.Level1.Lvl.Value = 100;
    v.Level2.Lvl.Value = 200;
    v.YaSize.Value = 800;
    return KeptWith(v, [&s](properties::LineDialog& k) {
        return new LineDialog(k, s.context, s.palette, nullptr, &s.qtUi);
    });
}
Form LineSizes(Site& s) {
    return Line(s, 0);
}
Form LineLevels(Site& s) {
    return Line(s, 1);
}
Form Polyline(Site& s) {
    properties::PolylineDialog v;
    v.Identity.ComboSetSw = -1;
    v.Keijyo.Value = 0;
    v.Width.Value = 300;
    v.Thick.Value = -600;
    v.Level = {{1, 0}, {50, 0}};
    return KeptWith(v, [&s](properties::PolylineDialog& k) {
        return new PolylineDialog(k, s.context, s.palette, nullptr, &s.qtUi);
    });
}
Form PolylineSegment(Site& s) {
    properties::PolylinePointDialog v;
    v.mode = properties::PolylinePointDialog::Mode::Segment;
    v.FrameCaption1 = "P1";
    v.FrameCaption2 = "P2";
    v.Level1 = {{1, 0}, {0, 0}};
    v.Level2 = {{2, 0}, {0, 0}};
    v.Thick = 150;
    return KeptWith(v, [&s](properties::PolylinePointDialog& k) {
        return new PolylinePointDialog(k, s.context, nullptr, &s.qtUi);
    });
}
Form WholePolyline(Site& s) {
    properties::WholePolylineDialog v;
    v.Identity.ComboSetSw = -1;
    v.Tab = 0;
    v.Keijyo.Value = 0;
    v.Width.Value = 300;
    v.Thick.Value = 600;
    document::ZukeiData& z = v.Figure;
    z.Syu = document::ZukeiData::SyuPolyline;
    z.PointNum = 2;
    for (int i = 1; i <= 2; ++i) {
        z.X.append(1000.f * i);
        for (auto* a : {&z.Y, &z.Lvl, &z.Takasa, &z.TopLvl, &z.TopTakasa}) a->append(0);
        z.Kai.append(0);
        z.TopKai.append(0);
    }
    return KeptWith(v, [&s](properties::WholePolylineDialog& k) {
        return new WholePolylineDialog(k, s.context, s.palette, nullptr, &s.qtUi);
    });
}
Form WholePolylineGrid(Site& s) {
    Form f = WholePolyline(s);
    f.window->findChild<QTabWidget*>()->setCurrentIndex(1);
    return f;
}
struct TextValues {
    properties::TextDialog v;
    shell::TextHistory history;
};
Form Text(Site& s, int16_t tab) {
    TextValues t;
    t.v.Tab = tab;
    t.v.Text.Value = "A";
    t.v.FontName.Value = InstalledFonts().empty() ? std::string() : InstalledFonts().front();
    t.v.FontSize.Value = 10;
    t.v.Level.Lvl.Value = 500;
    for (const char* e : {"ゲート", "仮囲い", "Abc"}) t.history.insertFront(e);
    return KeptWith(std::move(t), [&s](TextValues& k) {
        return new TextDialog(k.v, s.context, s.palette, &k.history, nullptr, &s.qtUi);
    });
}
Form TextFont(Site& s) {
    return Text(s, 0);
}
Form TextLevel(Site& s) {
    return Text(s, 1);
}
Form Placement(Site& s) {
    properties::PlacementDialog v;
    v.Level = {{1, 0}, {100, 0}};
    return KeptWith(v, [&s](properties::PlacementDialog& k) {
        return new PlacementLevelDialog(k, s.context, s.palette, nullptr, &s.qtUi);
    });
}
Form Font(Site& s) {
    FontValues v{InstalledFonts().empty() ? std::string() : InstalledFonts().front(), 10, 0, 0};
    return KeptWith(v, [&s](FontValues& k) { return new FontDialog(k, nullptr, &s.qtUi); });
}
Form FontSet(Site& s) {
    FontSetValues v;
    v.Font_Name = InstalledFonts().empty() ? std::string() : InstalledFonts().front();
    v.Font_Size = 10;
    v.WakuSetteiSw = -1;
    v.Font_Waku = 0;
    return KeptWith(v, [&s](FontSetValues& k) {
        return new FontSetDialog(k, InstalledFonts(), s.palette, nullptr);
    });
}
Form Colours(Site& s) {
    PaintColorValues v;
    v.SetPColor = s.palette.Colors[5];
    v.SetPStyle = 0;
    return KeptWith(
        v, [&s](PaintColorValues& k) { return new PaintColorSelect(k, s.palette, nullptr); });
}

properties::HaikinHariDanmenList TwoBeams() {
    properties::HaikinHariDanmenList list;
    for (const char* n : {"G1", "G2"}) {
        properties::Haikin_HariDanmen e = properties::HaikinHariDefault();
        e.HariName = n;
        list.Entries.push_back(e);
    }
    return list;
}
Form BeamSections(Site& s) {
    return KeptWith(TwoBeams(), [&s](properties::HaikinHariDanmenList& k) {
        return new BeamSectionListDialog(k, nullptr, &s.qtUi);
    });
}
Form BeamSection(Site& s) {
    return KeptWith(TwoBeams(), [&s](properties::HaikinHariDanmenList& k) {
        return new BeamSectionDialog(k, 1, nullptr, &s.qtUi);
    });
}
Form Categories(Site& s) {
    document::BunruiData b;
    b.BunruiName = "工程";
    b.appendName("A");
    b.appendName("B");
    s.doc.BunruiList.erase();
    s.doc.BunruiList.append(b);
    s.doc.BunruiNum = 1;
    return Made(new CategoryEditorDialog(s.doc, s.qtUi, s.clipboard));
}
struct GridSite : QObject {
    properties::ScriptedDialogs dialogs;
    plenova::testing::ScriptedGridEditors editors;
    properties::grid::SearchConditions search;
};
Form PropertyGrid(Site& s) {
    auto* g = new GridSite;
    properties::grid::PropertyGrid::Env env{s.ws};
    env.undo = &s.undo;
    env.ui = &s.qtUi;
    env.editors = &g->editors;
    auto* d = new PropertyGridDialog(env, g->dialogs, g->search, false);
    g->setParent(d);
    return Made(d);
}
struct NoBillboardPorts final : Dlg_BillBord::Ports {
    int16_t pictureList(int16_t) override { return 0; }
    bool offersLevelList() const override { return false; }
    bool levelList() override { return false; }
};
struct BillboardSite : QObject {
    billboards::BillBordValues values;
    platform::QtImageCodec codec;
    NoBillboardPorts ports;
};
Form Billboard(Site& s) {
    auto* b = new BillboardSite;
    b->values.SetR = 1000;
    b->values.SetH = 2000;
    auto* d = new Dlg_BillBord(b->values, s.doc, s.palette, b->codec, &s.qtUi, b->ports);
    b->setParent(d);
    return Made(d);
}
struct PicturesSite : QObject {
    explicit PicturesSite(document::Document& doc) : session({doc, nullptr}, billGazouNo, 0) {}
    int16_t billGazouNo = 0;
    billboards::PictureLibraryState state;
    platform::QtImageCodec codec;
    billboards::TextureListSession session;
};
Form Pictures(Site& s) {
    auto* p = new PicturesSite(s.doc);
    auto* d = new Dlg_BillBordTextureList(p->session, p->state, p->codec, s.qtUi, 0);
    p->setParent(d);
    return Made(d);
}
struct RegistrationSite : QObject {
    explicit RegistrationSite(platform::Ui& ui)
        : reg(clip, {&ui, folder.file(document::ClipFileName), &catalogue}, ui, clock,
              importPath) {}
    plenova::testing::TempFolder folder;
    plenova::testing::FakeClock clock;
    document::Catalogues catalogue;
    document::ClipBuffer clip;
    std::string importPath;
    billboards::ObjectRegistration reg;
};
Form Registrations(Site& s) {
    auto* r = new RegistrationSite(s.qtUi);
    auto* d = new Dlg_ZuFile(r->reg, "READ");
    r->setParent(d);
    return Made(d);
}
Form PageCopy(Site& s) {
    auto* d = new DlgPageCopy(s.doc);
    d->CurrentPageText = "1 : P1";
    d->load();
    return Made(d);
}
struct PrinterSite : QObject {
    plenova::testing::ListedPrinters printer;
};
Form Print(Site& s) {
    auto* p = new PrinterSite;
    p->printer.list = {{"Office", "usb://office"}};
    p->printer.current = "Office";
    auto* d = new DlgPrint(p->printer, &s.qtUi);
    p->setParent(d);
    d->values.TotalPageNum = 2;
    d->values.ThisPage = 1;
    d->load();
    return Made(d);
}
Form Printers(Site&) {
    auto* p = new PrinterSite;
    p->printer.list = {{"Office", "usb://office"}, {"Plotter", "ipp://plotter"}};
    p->printer.current = "Plotter";
    auto* d = new DlgSetPrinter(p->printer);
    p->setParent(d);
    return Made(d);
}
Form CaptureChoice(Site&) {
    return Made(new DlgCaptureSave);
}

// ---- The level tools, scaffold editors, import, machine and start-up forms ----

// `lifts` lifts of 1700 on a 200 jack base over two spans of 1800, all frames.
document::AshibaData Scaffold(int lifts) {
    document::AshibaData a;
    a.PointNum = 2;
    a.Dansu = static_cast<int16_t>(lifts);
    for (auto* v : {&a.X, &a.Y, &a.OutX, &a.OutY}) v->redim(0, 2);
    for (int k = 0; k <= 2; ++k) a.X(k) = a.OutX(k) = 1800.0f * k;
    a.DanH.redim(0, lifts);
    for (int k = 1; k <= lifts; ++k) a.DanH(k) = a.DanH(k - 1) + 1700 + (k == 1 ? 200 : 0);
    document::Resize_AshibaDanTable(a, 0);
    return a;
}

Form FloorCounts(Site&) {
    auto* d = new DlgKaiJido;
    d->load();
    return Made(d);
}
Form FloorHeights(Site& s) {
    auto* d = new DlgLevelListKaiMake(s.qtUi, s.clipboard);
    d->levels = {{"1F", 0}, {"2F", 3500}, {"3F", 7000}, {"RF", 10500}};
    d->load();
    return Made(d);
}
Form DisplayLevels(Site& s) {
    auto* d = new DlgLevelLayer(s.ws, s.undo, s.qtUi);
    d->FlexSet();
    return Made(d);
}
Form LevelNames(Site& s) {
    s.page().Zu(s.addFigureEntry(document::ZukeiData::SyuBox, {{1, 0}, {1, 100}})).Name = "A";
    auto* d = new DlgLevelLayerObject(s.doc, s.qtUi);
    d->WorkPage = s.page();
    d->Select_Level = 1;
    d->load();
    return Made(d);
}
Form ShowByName(Site& s) {
    s.page().Zu(s.addFigureEntry(document::ZukeiData::SyuBox, {{1, 0}, {1, 100}})).Name = "A";
    auto* d = new DlgLevelListView(s.ws, s.undo, s.qtUi, s.tools.names, s.tools.find);
    d->WorkPage = s.page();
    d->load();
    return Made(d);
}
Form CopyToLevels(Site& s) {
    int16_t pos = 0, no = s.addFigureEntry(document::ZukeiData::SyuBox, {{1, 0}, {1, 1000}});
    EXPECT_TRUE(plan::ObjSelectSet(s.ws, document::ObjectKind::Zukei, pos, "", no));
    s.tools.clip.clipPath = (std::filesystem::path(s.folder.path()) / "clip.dat").string();
    s.tools.clip.clipboard = &s.clipboard;
    auto* d = new DlgVCopy(s.ws, s.tools.clip, s.tools.services, s.qtUi);
    d->LevSet();
    return Made(d);
}
Form CopyOptions(Site&) {
    auto* d = new DlgVCopySub;
    d->load();
    return Made(d);
}
Form ScaffoldLifts(Site& s) {
    s.tools.scaffold = Scaffold(10);
    return Made(new DlgAshibaDansu(nullptr, s.tools.scaffold, s.qtUi));
}
Form ScaffoldFrames(Site&) {
    return Made(new DlgAshibaWL(nullptr, {600, 750, 900, 1200}, {1800, 1500, 1200, 900}));
}
Form ScaffoldEditor(Site& s) {
    s.tools.scaffold = Scaffold(3);
    FrmAshibaContext context;
    context.undoFolder = s.folder.path();
    context.names = {"足場", "東側"};
    context.palette = &s.palette;
    return Made(new FrmAshiba(nullptr, s.tools.scaffold, s.qtUi, context));
}
Form Import(Site& s) {
    // A data folder used before: OK is enabled.
    const std::filesystem::path data = std::filesystem::path(s.folder.path()) / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "ferroxa.inp") << "x";
    import::members::ImportSettings saved;
    import::members::Imp_SetDefault(saved);
    saved.ImpRecentFiles = {(data / "ferroxa.inp").string()};
    EXPECT_TRUE(import::members::Imp_SettingsSave(saved, s.folder.path()));
    ImportDialog::Setup setup;
    setup.configDir = s.folder.path();
    setup.ImpDefListDir = setup.programDir = s.folder.path();
    auto* d = new ImportDialog(s.tools.import, s.qtUi, setup);
    s.tools.import.Font.ImpFontSize = 99;  // as edited in the dialog
    return Made(d);
}
Form ImportFont(Site& s) {
    s.tools.font = {"Arial", 12, 0, 0};
    return Made(new ImportFontDialog(s.tools.font, {"Arial", "Courier"}, nullptr));
}
Form Machines(Site& s) {
    document::PageData& p = s.doc.page(1);
    p.McCount = 1;
    p.Mc = platform::BoundedArray<document::MachineData>::withBounds(1, 1);
    p.Mc(1).Syubetsu = 1;
    struct Ports : MachineWindowPorts {
        void render() override {}
        void renamed() override {}
        void closed(const QRect&) override {}
    };
    return Made(new MachineControlWindow(nullptr, s.doc, 1, s.tools.machines, s.qtUi,
                                         std::make_unique<Ports>()));
}
Form Playback(Site&) {
    return Made(new PlaybackBar(nullptr, 1));
}
Form CranePart(Site& s, machines::CranePartForm form, int16_t kind) {
    s.tools.catalogue.TCraneNum = 1;
    s.tools.catalogue.TCraneList = platform::BoundedArray<document::TCraneSpec>::withBounds(1, 1);
    s.tools.catalogue.TCraneList(1).KisyuName = "JCC-V720";
    s.tools.parts.Boom = {{"  12.19m", 12190}, {"  15.24m", 15240}};
    s.tools.parts.Jib = {{"   9.14m", 9140}};
    s.tools.parts.Outrigger = {{"   2.2m", 2200}};
    auto* d = new CranePartDialog(nullptr, form, s.tools.catalogue, s.tools.parts, s.qtUi);
    d->Syubetsu = kind;
    d->Kisyu = kind == machines::kMixed ? kind : 1;
    return Made(d);
}
Maker CranePartOf(machines::CranePartForm form, int16_t kind = 1) {
    return [form, kind](Site& s) { return CranePart(s, form, kind); };
}
// The boom dialog with a boom of 12.19 m at 20°, the outrigger dialog with a width of 2.2 m:
// every list has its entry.
Form CranePartChosen(Site& s, machines::CranePartForm form) {
    Form f = CranePart(s, form, 3);
    auto& d = static_cast<CranePartDialog&>(*f.window);
    d.Length = form == machines::CranePartForm::Boom ? 12190 : 2200;
    d.Angle = 20;
    return f;
}
Maker CranePartChosenOf(machines::CranePartForm form) {
    return [form](Site& s) { return CranePartChosen(s, form); };
}
Form SceneSave(Site&) {
    return Made(new SceneSaveDialog(nullptr, 1, {"a", "b"}, true));
}
Form Start(Site& s) {
    return Made(new StartDialog(s.qtUi, shell::StartDialogRequest{}, true));
}
Form BackupChoice(Site&) {
    return Made(new BackupChoiceDialog);
}

// The widget named `name` in the window (the window itself for "").
QWidget* Named(QWidget* window, const char* name) {
    if (!*name) return window;
    QWidget* w = window->findChild<QWidget*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w ? w : window;
}

// Where the next key goes: the widget with the focus, else the active window, as the window
// system delivers a key.
QWidget* FocusOf(QWidget* window) {
    if (QWidget* f = QApplication::focusWidget()) return f;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return window->focusWidget() ? window->focusWidget() : window;
}

// A click with the mouse on the button or tool named `name`, as a user's click arrives.
void Click(QWidget* window, const char* name) {
    QWidget* target = nullptr;
    if (auto* action = window->findChild<QAction*>(QString::fromUtf8(name))) {
        for (auto* bar : window->findChildren<QToolBar*>())
            if (QWidget* tool = bar->widgetForAction(action)) target = tool;
    } else {
        target = Named(window, name);
    }
    ASSERT_NE(target, nullptr) << name;
    QTest::mouseClick(target, Qt::LeftButton);
    QApplication::processEvents();
}

// Types `text` a key at a time and then presses `key`, each to the widget with the focus then.
void Press(QWidget* window, const Key& k) {
    for (QChar ch : QString::fromUtf8(k.text)) {
        QTest::keyClick(FocusOf(window), ch.toLatin1() ? ch.toLatin1() : 'x');
        QApplication::processEvents();
    }
    if (k.key != 0) {
        QTest::keyClick(FocusOf(window), static_cast<Qt::Key>(k.key));
        QApplication::processEvents();
    }
    if (k.click) Click(window, k.click);
}

// The cell (r, c) of a grid view, current and with the focus.
void FocusCell(QAbstractItemView* view, int r, int c) {
    ASSERT_NE(view, nullptr);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(r, c));
}

struct Row {
    const char* form;  // a name for the failure message
    Maker make;
    // Where the focus is put before the keys: a control's name, or a step of its own.
    std::function<void(QWidget&)> focus;
    std::vector<Key> keys;
    End end;
    int boxes;  // message boxes shown in all
    std::function<void(Site&, QWidget&)> after = nullptr;
};

std::function<void(QWidget&)> In(const char* name) {
    return [name](QWidget& w) { Named(&w, name)->setFocus(Qt::OtherFocusReason); };
}
std::function<void(QWidget&)> InCell(int r, int c) {
    return [r, c](QWidget& w) {
        QAbstractItemView* grid = nullptr;  // the first grid (a header is a view too)
        for (auto* v : w.findChildren<QAbstractItemView*>())
            if (!grid && !qobject_cast<QHeaderView*>(v)) grid = v;
        FocusCell(grid, r, c);
    };
}

// The box named `name`, its text selected as a box of these forms selects it on the focus (a
// box that has the focus as the form opens gets no new focus event).
std::function<void(QWidget&)> Into(const char* name) {
    return [name](QWidget& w) {
        QWidget* box = Named(&w, name);
        box->setFocus(Qt::OtherFocusReason);
        if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
        if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
    };
}

// The cell (r, c) of the grid named `name`.
std::function<void(QWidget&)> InGridCell(const char* name, int r, int c) {
    return [name, r, c](QWidget& w) {
        FocusCell(qobject_cast<QAbstractItemView*>(Named(&w, name)), r, c);
    };
}

const std::function<void(QWidget&)> InFirstBox = [](QWidget& w) {
    w.findChild<QLineEdit*>()->setFocus(Qt::OtherFocusReason);
};

constexpr int Enter = Qt::Key_Return, Esc = Qt::Key_Escape;
const std::function<void(QWidget&)> AsOpened = [](QWidget&) {};

// The push button that shows `text`, with the focus (as after Tab or a click on it).
std::function<void(QWidget&)> OnButton(const char* text) {
    return [text](QWidget& w) {
        QPushButton* button = nullptr;
        for (auto* b : w.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(text) && b->isVisible()) button = b;
        ASSERT_NE(button, nullptr) << text;
        button->setFocus(Qt::TabFocusReason);
    };
}

// The text of a named box.
QString TextOf(QWidget& w, const char* name) {
    auto* box = qobject_cast<QLineEdit*>(Named(&w, name));
    return box ? box->text() : QString();
}

// A row's check: the keyboard focus is on the control named `name`.
std::function<void(Site&, QWidget&)> FocusOn(const char* name) {
    return [name](Site&, QWidget&) {
        const QWidget* f = QApplication::focusWidget();
        EXPECT_EQ(f ? f->objectName().toStdString() : "(none)", name);
    };
}

// The text of a named spin box.
QString SpinText(QWidget& w, const char* name) {
    auto* box = qobject_cast<QAbstractSpinBox*>(Named(&w, name));
    return box ? box->text() : QString();
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        // Pitch copy: no default button; Enter in the angle and count boxes only clamps.
        {"pitch copy", PitchCopy, In("Text2_1"), {{"500", Enter}}, End::Open, 0},
        {"pitch copy", PitchCopy, In("Text1"), {{"0", Enter}}, End::Open, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(TextOf(w, "Text1"), "1"); }},
        {"pitch copy", PitchCopyRotation, In("TextKaitenKakudo"), {{"200", Enter}}, End::Open, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(TextOf(w, "TextKaitenKakudo"), "180"); }},
        {"pitch copy", PitchCopyRotation, In("TextKaitenKaisu"), {{"0", Enter}}, End::Open, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(TextOf(w, "TextKaitenKaisu"), "1"); }},
        {"pitch copy", PitchCopyRotation, In("Text2_0"), {{"0", Enter}}, End::Open, 0},
        {"pitch copy", PitchCopy, In("Text2_1"), {{"", Esc}}, End::Rejected, 0},

        // Elevation sheet: Enter in the name box runs the name step once; no default button.
        {"elevation sheet", ElevationSheet, In("TextName"), {{"B", Enter}}, End::Open, 1},
        {"elevation sheet", ElevationSheet, In("TextName"), {{"B", Enter}, {"", Enter}}, End::Open,
         2},
        {"elevation sheet", ElevationSheet, In("TextName"), {{"C", Enter}}, End::Open, 0,
         [](Site& s, QWidget&) { EXPECT_EQ(s.sheet.Name.Value, "C"); }},
        {"elevation sheet", ElevationSheet, In("TextLvl"), {{"100000", Enter}}, End::Open, 1},
        {"elevation sheet", ElevationSheet, In("TextName"), {{"", Esc}}, End::Rejected, 0},

        // Size, colour and level: Enter anywhere checks the offsets, then confirms as OK.
        {"size, colour and level", FigureLevel, In("Text1_0"), {{"1000000", Enter}}, End::Open, 1,
         [](Site&, QWidget& w) { EXPECT_EQ(TextOf(w, "Text1_0"), "0"); }},
        {"size, colour and level", FigureLevel, In("Text1_0"), {{"1000000", Enter}, {"", Enter}},
         End::Accepted, 1},
        {"size, colour and level", FigureLevel, In("Text1_1"), {{"250", Enter}}, End::Accepted, 0,
         [](Site& s, QWidget&) { EXPECT_FLOAT_EQ(s.figure.Level2.Lvl.Value, 250); }},
        {"size, colour and level", FigureLevel, In("Text1_1"), {{"", Esc}}, End::Rejected, 0},

        // Level shift: Enter in the box only tidies its number.
        {"level shift", LevelShift, In("Text1"), {{"-12.5", Enter}}, End::Open, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(TextOf(w, "Text1"), "12"); }},

        // Slope: Enter in its boxes is dropped. Stairs: Enter only ends the box. Colour and
        // width: no box of it is range-checked, so Enter confirms as OK.
        {"slope", Slope, In("Text1_0"), {{"500", Enter}}, End::Open, 0},
        {"slope", Slope, In("Text2"), {{"50", Enter}}, End::Open, 0},
        {"slope", Slope, In("Text1_0"), {{"", Esc}}, End::Rejected, 0},
        {"stairs", Stairs, In("Text1_0"), {{"5", Enter}}, End::Open, 0},
        {"colour and width", ColourWidth, In("TextWidth"), {{"2", Enter}}, End::Accepted, 0},
        {"colour and width", ColourWidth, In("TextWidth"), {{"", Esc}}, End::Rejected, 0},

        // About: closed by OK, also Enter and Esc.
        {"about", About, AsOpened, {{"", Enter}}, End::Accepted, 0},
        {"about", About, AsOpened, {{"", Esc}}, End::Rejected, 0},

        // Level list: Enter on the grid moves down a row, also right after a refused height.
        {"level list", LevelList, InCell(0, 1), {{"1000000", Enter}}, End::Open, 1},
        {"level list", LevelList, InCell(0, 1), {{"1000000", Enter}, {"", Enter}}, End::Open, 1,
         [](Site&, QWidget& w) {
             EXPECT_EQ(w.findChild<QTableView*>()->currentIndex().row(), 1);
         }},
        {"level list", LevelList, InCell(0, 1), {{"", Enter}, {"", Enter}}, End::Open, 0,
         [](Site&, QWidget& w) {
             EXPECT_EQ(w.findChild<QTableView*>()->currentIndex().row(), 2);
         }},
        {"level list", LevelList, InCell(0, 0), {{"", Esc}}, End::Rejected, 0},

        // A grid's open cell edit is committed before a button or tool of its window acts.
        {"level list", LevelList, InCell(0, 0), {{"3F", 0, "PushEdit_5"}}, End::Open, 0,
         [](Site&, QWidget& w) {
             auto& grid = static_cast<DlgLevelList&>(w).grid();
             EXPECT_EQ(grid.textMatrix(2, levels::kColName), "3F");  // moved down by the insert
         }},
        {"level list", LevelList, InCell(1, 0), {{"B1", 0, "Command1_0"}}, End::Accepted, 0,
         [](Site& s, QWidget&) { EXPECT_EQ(s.page().Kai(1).KaiName, "B1"); }},

        // Viewpoint list: a typed name is kept by OK and by the tools; Esc is ｷｬﾝｾﾙ.
        {"viewpoint list", Viewpoints, InCell(0, 1), {{"new", 0, "OK"}}, End::Accepted, 0,
         [](Site& s, QWidget&) { EXPECT_EQ(s.views.Vp(1).VpName, "new"); }},
        {"viewpoint list", Viewpoints, InCell(1, 1), {{"new", 0, "Add"}}, End::Open, 0,
         [](Site&, QWidget& w) {
             auto* grid = w.findChild<QTableWidget*>();
             ASSERT_EQ(grid->rowCount(), 3);
             EXPECT_EQ(grid->item(1, 1)->text(), "new");
         }},
        {"viewpoint list", Viewpoints, InCell(1, 1), {{"new", 0, "Up"}}, End::Open, 0,
         [](Site&, QWidget& w) {
             EXPECT_EQ(w.findChild<QTableWidget*>()->item(0, 1)->text(), "new");
         }},
        {"viewpoint list", Viewpoints, InCell(0, 1), {{"", Esc}}, End::Rejected, 0},

        // Page list: its keys act on the list as it opens.
        {"page list", PageList, AsOpened, {{"", Qt::Key_Down}, {"", Enter}}, End::Rejected, 0,
         [](Site& s, QWidget&) { EXPECT_EQ(s.chosenPage, 2); }},
        {"page list", PageList, AsOpened, {{"", Esc}}, End::Rejected, 0,
         [](Site& s, QWidget&) { EXPECT_EQ(s.chosenPage, 0); }},

        // The small input dialogs.
        {"rounding angle", RoundAngle, AsOpened, {{"30", Enter}}, End::Accepted, 0},
        {"rounding angle", RoundAngle, AsOpened, {{"", Esc}}, End::Rejected, 0},
        {"page name", PageName, AsOpened, {{"P2", Enter}}, End::Open, 1},
        {"page name", PageName, AsOpened, {{"P2", Enter}, {"", Esc}}, End::Rejected, 1},
        {"page name", PageName, AsOpened, {{"P3", Enter}}, End::Accepted, 0},
        {"number input", NumberInput, AsOpened, {{"12", Enter}}, End::Accepted, 0},
        {"number input", NumberInput, AsOpened, {{"", Esc}}, End::Rejected, 0},
        {"options", Options, InFirstBox, {{"7", Enter}}, End::Open, 0},
        {"options", Options, AsOpened, {{"", Esc}}, End::Rejected, 0},
        {"picture page", CopyPicture, AsOpened, {{"", Enter}}, End::Open, 0},
        {"picture page", CopyPicture, AsOpened, {{"", Esc}}, End::Rejected, 0},

        // ---- The property, billboard, print and page forms ----

        // Line: Enter checks the sizes (tab 0) or the offsets (tab 1), then confirms as OK.
        {"line", LineSizes, Into("TextWidth"), {{"250", Enter}}, End::Accepted, 0,
         [](Site&, QWidget& w) {
             EXPECT_FLOAT_EQ(ValuesOf<properties::LineDialog>(w).Width.Value, 250);
         }},
        {"line", LineSizes, Into("TextWidth"), {{"10000", Enter}}, End::Open, 1,
         [](Site&, QWidget& w) { EXPECT_EQ(TextOf(w, "TextWidth"), "200"); }},
        {"line", LineSizes, Into("TextWidth"), {{"10000", Enter}, {"", Enter}}, End::Accepted, 1},
        {"line", LineLevels, Into("TextLvl_1"), {{"1000000", Enter}}, End::Open, 1},
        {"line", LineLevels, Into("TextLvl_2"), {{"", Esc}}, End::Rejected, 0},

        // Polyline: Enter checks the offset and the width, then confirms as OK.
        {"polyline", Polyline, Into("TextLvl"), {{"1000000", Enter}}, End::Open, 1},
        {"polyline", Polyline, Into("TextLvl"), {{"1000000", Enter}, {"", Enter}}, End::Accepted,
         1},
        {"polyline", Polyline, Into("TextWidth"), {{"0", Enter}}, End::Open, 1},
        {"polyline", Polyline, Into("TextLvl"), {{"", Esc}}, End::Rejected, 0},

        // A segment of a polyline: Enter checks every box in order, then confirms as OK.
        {"polyline segment", PolylineSegment, Into("TextLvl_2"), {{"100000", Enter}}, End::Open, 1},
        {"polyline segment", PolylineSegment, Into("TextLvl_2"), {{"100000", Enter}, {"", Enter}},
         End::Accepted, 1},
        {"polyline segment", PolylineSegment, Into("TextThick"), {{"", Esc}}, End::Rejected, 0},

        // A whole polyline: Enter in a box checks the shown sizes, then confirms as OK; on the
        // grid it is the grid's.
        {"whole polyline", WholePolyline, Into("TextWidth"), {{"400", Enter}}, End::Accepted, 0,
         [](Site&, QWidget& w) {
             EXPECT_FLOAT_EQ(ValuesOf<properties::WholePolylineDialog>(w).Width.Value, 400);
         }},
        {"whole polyline", WholePolyline, Into("TextWidth"), {{"0", Enter}}, End::Open, 1},
        {"whole polyline", WholePolyline, Into("TextWidth"), {{"0", Enter}, {"", Enter}},
         End::Accepted, 1},
        {"whole polyline", WholePolylineGrid, InGridCell("Grid1", 1, 3), {{"", Enter}}, End::Open,
         0},
        {"whole polyline", WholePolyline, Into("TextWidth"), {{"", Esc}}, End::Rejected, 0},

        // Text: Enter in the one-line text and on the level tab confirms as OK (the offset
        // checked first); in the size box it only picks the size; Esc first closes the history.
        {"text", TextFont, Into("TextMoji"), {{"", Enter}}, End::Accepted, 0},
        {"text", TextFont, Into("TextSize"), {{"12", Enter}}, End::Open, 0},
        {"text", TextLevel, Into("TextLvl"), {{"250", Enter}}, End::Accepted, 0,
         [](Site&, QWidget& w) {
             EXPECT_FLOAT_EQ(ValuesOf<TextValues>(w).v.Level.Lvl.Value, 250);
         }},
        {"text", TextLevel, Into("TextLvl"), {{"100000", Enter}}, End::Open, 1},
        {"text", TextLevel, Into("TextLvl"), {{"100000", Enter}, {"", Enter}}, End::Accepted, 1},
        {"text", TextFont, Into("TextMoji"), {{"", Qt::Key_Down}, {"", Qt::Key_Down}, {"", Enter}},
         End::Open, 0,
         [](Site&, QWidget& w) {
             // An entry appended to the text, the list closed.
             EXPECT_TRUE(TextOf(w, "TextMoji").startsWith("A"));
             EXPECT_GT(TextOf(w, "TextMoji").size(), 1);
             EXPECT_TRUE(w.findChild<QListWidget*>("ListHistory")->isHidden());
         }},
        {"text", TextFont, Into("TextMoji"), {{"", Qt::Key_Down}, {"", Esc}}, End::Open, 0},
        {"text", TextFont, Into("TextMoji"), {{"", Qt::Key_Down}, {"", Esc}, {"", Esc}},
         End::Rejected, 0},

        // Placement levels: Enter checks every box, then confirms as OK.
        {"placement", Placement, Into("TextLevel_0"), {{"250", Enter}}, End::Accepted, 0},
        {"placement", Placement, Into("TextLevel_0"), {{"100000", Enter}}, End::Open, 1},
        {"placement", Placement, Into("TextLevel_0"), {{"100000", Enter}, {"", Enter}},
         End::Accepted, 1},
        {"placement", Placement, Into("TextLevel_0"), {{"", Esc}}, End::Rejected, 0},
        // Enter anywhere in these forms checks the shown boxes and confirms as OK: a focused
        // button (ｷｬﾝｾﾙ here; a refused value left by Tab puts the focus on one) leaves it to
        // the form. Off the text dialog's level tab the focused button takes it.
        {"placement", Placement, OnButton("ｷｬﾝｾﾙ"), {{"", Enter}}, End::Accepted, 0},
        {"size, colour and level", FigureLevel, OnButton("ｷｬﾝｾﾙ"), {{"", Enter}}, End::Accepted,
         0},
        {"line", LineLevels, OnButton("ｷｬﾝｾﾙ"), {{"", Enter}}, End::Accepted, 0},
        {"polyline", Polyline, OnButton("ｷｬﾝｾﾙ"), {{"", Enter}}, End::Accepted, 0},
        {"polyline segment", PolylineSegment, OnButton("ｷｬﾝｾﾙ"), {{"", Enter}}, End::Accepted,
         0},
        {"text", TextLevel, OnButton("ｷｬﾝｾﾙ"), {{"", Enter}}, End::Accepted, 0},
        {"text", TextFont, OnButton("ｷｬﾝｾﾙ"), {{"", Enter}}, End::Rejected, 0},

        // Font: OK is the default; an empty size is refused.
        {"font", Font, Into("ComboSize"), {{"", Enter}}, End::Accepted, 0},
        {"font", Font, Into("ComboSize"), {{"", Qt::Key_Backspace}, {"", Enter}}, End::Open, 1},
        {"font", Font, Into("ComboSize"),
         {{"", Qt::Key_Backspace}, {"", Enter}, {"", Enter}}, End::Open, 2},
        {"font", Font, Into("ComboSize"), {{"", Esc}}, End::Rejected, 0},

        // Font set: Enter in the size box picks the size and confirms as OK.
        {"font set", FontSet, Into("TextSize"), {{"12", Enter}}, End::Accepted, 0,
         [](Site&, QWidget& w) { EXPECT_FLOAT_EQ(ValuesOf<FontSetValues>(w).Font_Size, 12); }},
        {"font set", FontSet, Into("TextSize"), {{"", Esc}}, End::Rejected, 0},

        // Colour picker: Enter is OK, Esc ｷｬﾝｾﾙ.
        {"colour picker", Colours, AsOpened, {{"", Enter}}, End::Accepted, 0},
        {"colour picker", Colours, AsOpened, {{"", Esc}}, End::Rejected, 0},

        // Beam sections: the list's OK refuses an incomplete row (one message); Esc is ｷｬﾝｾﾙ
        // and puts the list back. A section's boxes: Enter moves to the next box, a value out
        // of range is set to its limit with a message.
        {"beam sections", BeamSections, InGridCell("Flex", 2, 1), {{"G3", 0, "Command1_1"}},
         End::Open, 1},
        {"beam sections", BeamSections, InGridCell("Flex", 0, 1), {{"G9", Enter}, {"", Esc}},
         End::Rejected, 0,
         [](Site&, QWidget& w) {
             EXPECT_EQ(ValuesOf<properties::HaikinHariDanmenList>(w).Entries[0].HariName, "G1");
         }},
        {"beam section", BeamSection, Into("TextName"), {{"", Enter}}, End::Open, 0,
         [](Site&, QWidget&) { EXPECT_EQ(QApplication::focusWidget()->objectName(), "TextB"); }},
        {"beam section", BeamSection, Into("TextCover_0"), {{"5", Enter}}, End::Open, 1,
         [](Site&, QWidget& w) { EXPECT_EQ(TextOf(w, "TextCover_0"), "10"); }},
        {"beam section", BeamSection, Into("TextCover_0"), {{"5", Enter}, {"", Enter}}, End::Open,
         1},
        {"beam section", BeamSection, Into("TextB"), {{"", Qt::Key_Up}}, End::Open, 0,
         [](Site&, QWidget&) {
             EXPECT_EQ(QApplication::focusWidget()->objectName(), "TextName");
         }},
        {"beam section", BeamSection, Into("TextName"), {{"", Esc}}, End::Rejected, 0},
        // Down from the depth goes to the top cover and Up comes back; the web bars' box is
        // followed by the bottom bars; Down at the pitch and Up at the name stay.
        {"beam section", BeamSection, Into("TextD"), {{"", Qt::Key_Down}}, End::Open, 0,
         FocusOn("TextCover_0")},
        {"beam section", BeamSection, Into("TextCover_0"), {{"", Qt::Key_Up}}, End::Open, 0,
         FocusOn("TextD")},
        {"beam section", BeamSection, Into("TextWeb"), {{"", Enter}}, End::Open, 0,
         FocusOn("TextBottom_1")},
        {"beam section", BeamSection, Into("TextPitch"), {{"", Qt::Key_Down}}, End::Open, 0,
         FocusOn("TextPitch")},
        {"beam section", BeamSection, Into("TextName"), {{"", Qt::Key_Up}}, End::Open, 0,
         FocusOn("TextName")},

        // Categories: Enter on the grid moves down a row; Esc is ｷｬﾝｾﾙ.
        {"categories", Categories, InCell(0, 1), {{"", Enter}}, End::Open, 0,
         [](Site&, QWidget& w) {
             EXPECT_EQ(w.findChild<QTableView*>()->currentIndex().row(), 1);
         }},
        {"categories", Categories, InCell(0, 1), {{"", Esc}}, End::Rejected, 0},

        // Property grid: Esc is ｷｬﾝｾﾙ (閉じる).
        {"property grid", PropertyGrid, AsOpened, {{"", Esc}}, End::Rejected, 0},

        // Billboard: Enter in a box neither checks nor confirms (leaving it checks); Esc is
        // ｷｬﾝｾﾙ.
        {"billboard", Billboard, Into("Text1_0"), {{"0", Enter}}, End::Open, 0},
        {"billboard", Billboard, Into("Text1_0"), {{"0", Qt::Key_Tab}}, End::Open, 1},
        {"billboard", Billboard, Into("Text1_0"), {{"", Esc}}, End::Rejected, 0},
        // A size box drops the letters typed into it.
        {"billboard", Billboard, Into("Text1_0"), {{"1a2", Qt::Key_Tab}}, End::Open, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(TextOf(w, "Text1_0"), "12"); }},

        // Picture list and registration list: Enter does not close them; Esc does.
        {"pictures", Pictures, AsOpened, {{"", Enter}}, End::Open, 0},
        {"pictures", Pictures, AsOpened, {{"", Esc}}, End::Rejected, 0},
        {"registrations", Registrations, AsOpened, {{"", Enter}}, End::Open, 0},
        {"registrations", Registrations, AsOpened, {{"", Esc}}, End::Rejected, 0},

        // Page copy: no default (Enter on the list chooses nothing); Esc is ｷｬﾝｾﾙ.
        {"page copy", PageCopy, AsOpened, {{"", Enter}}, End::Open, 0},
        {"page copy", PageCopy, AsOpened, {{"", Esc}}, End::Rejected, 0},

        // Print, printer choice: Enter in a box or on the list completes nothing; Esc is ｷｬﾝｾﾙ.
        {"print", Print, InFirstBox, {{"5", Enter}}, End::Open, 0},
        {"print", Print, AsOpened, {{"", Esc}}, End::Rejected, 0},
        {"printer choice", Printers, AsOpened, {{"", Enter}}, End::Open, 0},
        {"printer choice", Printers, AsOpened, {{"", Esc}}, End::Rejected, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(static_cast<DlgSetPrinter&>(w).Ok, 0); }},

        // Capture: Esc closes it as its close box does, with nothing chosen.
        {"capture", CaptureChoice, AsOpened, {{"", Esc}}, End::Rejected, 0,
         [](Site&, QWidget& w) {
             EXPECT_EQ(static_cast<DlgCaptureSave&>(w).Ok, shell::CaptureChoice::None);
         }},
        // ---- end of the property, billboard, print and page forms ----
        // ---- The level tools, scaffold editors, import, machine and start-up forms ----
        // No default button in any of them but the crane part dialogs that Enter confirms;
        // Esc is ｷｬﾝｾﾙ unless said otherwise.

        // Floor counts: Enter in a box only takes its value.
        {"floor counts", FloorCounts, In("Text1_1"), {{"5", Enter}}, End::Open, 0},
        // A count or height typed beyond its range is taken and clamped by Enter.
        {"floor counts", FloorCounts, Into("Text1_0"), {{"99", Enter}}, End::Open, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(SpinText(w, "Text1_0"), "30"); }},
        {"floor counts", FloorCounts, Into("Text1_1"), {{"250", Enter}}, End::Open, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(SpinText(w, "Text1_1"), "200"); }},
        {"floor counts", FloorCounts, In("Text1_3"), {{"", Esc}}, End::Rejected, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(static_cast<DlgKaiJido&>(w).Ok, 0); }},
        // Floor heights: Enter on the grid moves down a row, also after a refused height.
        {"floor heights", FloorHeights, InCell(1, 1), {{"", Enter}}, End::Open, 0,
         [](Site&, QWidget& w) {
             EXPECT_EQ(w.findChild<QTableView*>()->currentIndex().row(), 2);
         }},
        {"floor heights", FloorHeights, InCell(1, 1), {{"1000000", Enter}, {"", Enter}},
         End::Open, 1,
         [](Site&, QWidget& w) {
             EXPECT_EQ(w.findChild<QTableView*>()->currentIndex().row(), 2);
         }},
        {"floor heights", FloorHeights, InCell(1, 1), {{"", Esc}}, End::Rejected, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(static_cast<DlgLevelListKaiMake&>(w).Ok, 0); }},
        // Display levels: only 閉じる closes the tool window.
        {"display levels", DisplayLevels, InCell(0, 0), {{"", Enter}}, End::Open, 0},
        {"display levels", DisplayLevels, InCell(0, 0), {{"", Esc}}, End::Open, 0},
        {"names on a level", LevelNames, InCell(0, 0), {{"", Enter}}, End::Open, 0},
        {"names on a level", LevelNames, InCell(0, 0), {{"", Esc}}, End::Rejected, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(static_cast<DlgLevelLayerObject&>(w).Ok, 0); }},
        {"show by name", ShowByName, In("Text1"), {{"A", Enter}}, End::Open, 0},
        {"show by name", ShowByName, In("Text1"), {{"", Esc}}, End::Rejected, 0},
        {"copy to levels", CopyToLevels, AsOpened, {{"", Enter}}, End::Open, 0},
        {"copy to levels", CopyToLevels, AsOpened, {{"", Esc}}, End::Rejected, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(static_cast<DlgVCopy&>(w).Ok, 0); }},
        {"copy options", CopyOptions, In("Text1"), {{"5", Enter}}, End::Open, 0},
        {"copy options", CopyOptions, In("Text1"), {{"", Esc}}, End::Rejected, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(static_cast<DlgVCopySub&>(w).Ok, 0); }},

        // Scaffold lifts: Enter in the lift count runs its check; Esc cancels without it.
        {"scaffold lifts", ScaffoldLifts, In("Text1_0"), {{"12", Enter}}, End::Open, 0,
         [](Site&, QWidget& w) {
             EXPECT_EQ(static_cast<DlgAshibaDansu&>(w).grid()->rowCount(), 13);
         }},
        {"scaffold lifts", ScaffoldLifts, In("Text1_0"), {{"0", Enter}}, End::Open, 1,
         [](Site&, QWidget& w) { EXPECT_EQ(TextOf(w, "Text1_0"), "10"); }},
        {"scaffold lifts", ScaffoldLifts, In("Text1_0"), {{"0", Enter}, {"", Enter}}, End::Open,
         1},
        {"scaffold lifts", ScaffoldLifts, In("Text1_0"), {{"0", Esc}}, End::Rejected, 0,
         [](Site& s, QWidget& w) {
             EXPECT_EQ(static_cast<DlgAshibaDansu&>(w).DlgOkSw, 0);
             EXPECT_EQ(s.tools.scaffold.Dansu, 10);
         }},
        {"scaffold lifts", ScaffoldLifts, In("Text1_0"), {{"12", 0, "Command1_1"}},
         End::Accepted, 0, [](Site& s, QWidget&) { EXPECT_EQ(s.tools.scaffold.Dansu, 12); }},
        {"scaffold frames", ScaffoldFrames, In("Combo1_0"), {{"", Enter}}, End::Open, 0},
        {"scaffold frames", ScaffoldFrames, In("Combo1_1"), {{"", Esc}}, End::Rejected, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(static_cast<DlgAshibaWL&>(w).Ok, 0); }},
        {"scaffold editor", ScaffoldEditor, In("ComboName_0"), {{"X", Enter}}, End::Open, 0},
        {"scaffold editor", ScaffoldEditor, In("ComboName_0"), {{"", Esc}}, End::Rejected, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(static_cast<FrmAshiba&>(w).DlgOkSw, 0); }},

        // Import: Esc is ｷｬﾝｾﾙ, which puts the settings of the opening back.
        {"import", Import, AsOpened, {{"", Enter}}, End::Open, 0,
         [](Site&, QWidget& w) { EXPECT_TRUE(static_cast<ImportDialog&>(w).okButton()->isEnabled()); }},
        {"import", Import, AsOpened, {{"", Esc}}, End::Rejected, 0,
         [](Site& s, QWidget& w) {
             EXPECT_EQ(static_cast<ImportDialog&>(w).Ok, 0);
             EXPECT_NE(s.tools.import.Font.ImpFontSize, 99);
         }},
        // Its font box: Enter in the size only chooses the size's entry.
        {"import font", ImportFont, In("TextSize"), {{"5", Enter}}, End::Open, 0,
         [](Site& s, QWidget&) { EXPECT_EQ(s.tools.font.Font_Size, 12); }},
        {"import font", ImportFont, In("TextSize"), {{"", Esc}}, End::Rejected, 0},

        // Machine control: Esc closes it. Playback bar: Esc is its ｷｬﾝｾﾙ, which stops the
        // playback (the window closes the bar).
        {"machine control", Machines, In("Combo1"), {{"", Enter}}, End::Open, 0},
        {"machine control", Machines, In("Combo1"), {{"", Esc}}, End::Rejected, 0},
        {"playback bar", Playback, AsOpened, {{"", Esc}}, End::Open, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(static_cast<PlaybackBar&>(w).CancelSW, -1); }},
        {"scene registration", SceneSave, In("Combo1"), {{"", Enter}}, End::Open, 0},
        {"scene registration", SceneSave, In("Combo1"), {{"", Esc}}, End::Rejected, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(static_cast<SceneSaveDialog&>(w).Ok, 0); }},

        // Crane parts: Enter is OK in the kind, boom and outrigger dialogs (also right after a
        // refusal), nothing in the jib and combined ones; Esc is ｷｬﾝｾﾙ but in the combined one.
        {"kind and model", CranePartOf(machines::CranePartForm::Kisyu), AsOpened, {{"", Enter}},
         End::Accepted, 0},
        {"kind and model", CranePartOf(machines::CranePartForm::Kisyu, machines::kMixed),
         AsOpened, {{"", Enter}, {"", Enter}}, End::Open, 2},
        {"kind and model", CranePartOf(machines::CranePartForm::Kisyu), AsOpened, {{"", Esc}},
         End::Rejected, 0},
        {"boom", CranePartOf(machines::CranePartForm::Boom), AsOpened, {{"", Enter}}, End::Open,
         1},
        {"boom", CranePartOf(machines::CranePartForm::Boom), AsOpened, {{"", Enter}, {"", Enter}},
         End::Open, 2},
        {"boom", CranePartChosenOf(machines::CranePartForm::Boom), AsOpened, {{"", Enter}},
         End::Accepted, 0,
         [](Site&, QWidget& w) {
             EXPECT_EQ(static_cast<CranePartDialog&>(w).Length, 12190);
             EXPECT_EQ(static_cast<CranePartDialog&>(w).Ok, -1);
         }},
        {"boom", CranePartChosenOf(machines::CranePartForm::Boom), AsOpened, {{"", Esc}},
         End::Rejected, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(static_cast<CranePartDialog&>(w).Ok, 0); }},
        {"outriggers", CranePartOf(machines::CranePartForm::Outliger), AsOpened, {{"", Enter}},
         End::Open, 1},
        {"outriggers", CranePartOf(machines::CranePartForm::Outliger), AsOpened,
         {{"", Enter}, {"", Enter}}, End::Open, 2},
        {"outriggers", CranePartChosenOf(machines::CranePartForm::Outliger), AsOpened,
         {{"", Enter}}, End::Accepted, 0,
         [](Site&, QWidget& w) {
             EXPECT_EQ(static_cast<CranePartDialog&>(w).Length, 2200);
             EXPECT_EQ(static_cast<CranePartDialog&>(w).Ok, -1);
         }},
        {"outriggers", CranePartChosenOf(machines::CranePartForm::Outliger), AsOpened,
         {{"", Esc}}, End::Rejected, 0,
         [](Site&, QWidget& w) { EXPECT_EQ(static_cast<CranePartDialog&>(w).Ok, 0); }},
        {"boom and jib", CranePartOf(machines::CranePartForm::BoomJibu), AsOpened, {{"", Enter}},
         End::Open, 0},
        {"boom and jib", CranePartOf(machines::CranePartForm::BoomJibu), AsOpened, {{"", Esc}},
         End::Rejected, 0},
        {"machine parts", CranePartOf(machines::CranePartForm::MacProp), AsOpened,
         {{"", Enter}, {"", Esc}}, End::Open, 0},

        // Start-up: the start dialog's Enter opens nothing; the backup choice ends only by its
        // two buttons (Enter on one presses it).
        {"start", Start, AsOpened, {{"", Enter}}, End::Open, 0},
        {"start", Start, AsOpened, {{"", Esc}}, End::Rejected, 0},
        {"backup choice", BackupChoice, AsOpened, {{"", Esc}}, End::Open, 0},
        {"backup choice", BackupChoice, In("SaveAs"), {{"", Enter}}, End::Accepted, 0,
         [](Site&, QWidget& w) { EXPECT_TRUE(static_cast<BackupChoiceDialog&>(w).SaveFlg); }},
    };
    return rows;
}

TEST(FormKeys, EveryFormAnswersItsKeys) {
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const Row& row = Rows()[i];
        SCOPED_TRACE(::testing::Message() << "row " << i << ": " << row.form);
        Site site;
        int boxes = 0;
        testing::ModalAnswer<QMessageBox> answer([&boxes](QMessageBox& box) {
            ++boxes;
            // Answered with Enter, as a user at the keyboard does.
            QWidget* f = QApplication::focusWidget();
            QTest::keyClick(f && box.isAncestorOf(f) ? f : &box, Qt::Key_Return);
        });
        // As in the program: the form and the message boxes belong to the main window, and
        // the form is modal.
        QWidget main;
        main.show();
        site.qtUi.setParent(&main);
        Form form = row.make(site);
        QWidget* w = form.window.get();
        w->setParent(&main, w->windowFlags());
        if (form.dialog()) w->setWindowModality(Qt::ApplicationModal);
        w->show();
        // A dialog is activated as it opens; a tool window activates itself where it must.
        if (form.dialog()) {
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        } else {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        row.focus(*w);
        QApplication::processEvents();
        for (const Key& k : row.keys) {
            if (!w->isVisible()) break;
            Press(w, k);
        }
        QApplication::processEvents();
        EXPECT_EQ(boxes, row.boxes);
        const QDialog* d = form.dialog();
        switch (row.end) {
            case End::Open:
                EXPECT_TRUE(w->isVisible());
                break;
            case End::Accepted:
                EXPECT_FALSE(w->isVisible());
                if (d) EXPECT_EQ(d->result(), QDialog::Accepted);
                break;
            case End::Rejected:
                EXPECT_FALSE(w->isVisible());
                if (d) EXPECT_EQ(d->result(), QDialog::Rejected);
                break;
        }
        if (row.after) row.after(site, *w);
        w->close();
        form.window.reset();
    }
}

}  // namespace
}  // namespace plenova::dialogs

namespace plenova::dialogs {
namespace {

// A form closed by its owner while a box with a leave step (checked on leaving it) has the focus:
// the box loses the focus as the window goes, which is no leaving, so no check runs and no
// message comes up over a form half gone.
TEST(FormKeys, AFormDestroyedWhileABoxHasTheFocusRunsNoLeaveStep) {
    const std::vector<std::pair<const char*, Maker>> forms = {
        {"Text1_0", ScaffoldLifts},  // 0 lifts would be refused with a message
        {"ComboName_0", ScaffoldEditor},
    };
    for (const auto& [box, make] : forms) {
        SCOPED_TRACE(box);
        Site site;
        int boxes = 0;
        testing::ModalAnswer<QMessageBox> answer([&boxes](QMessageBox& b) {
            ++boxes;
            b.reject();
        });
        QWidget main;
        main.show();
        site.qtUi.setParent(&main);
        Form form = make(site);
        QWidget* w = form.window.get();
        w->setParent(&main, w->windowFlags());
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        In(box)(*w);
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), "0");
        form.window.reset();
        QApplication::processEvents();
        EXPECT_EQ(boxes, 0);
    }
}

}  // namespace
}  // namespace plenova::dialogs

namespace plenova::dialogs {
namespace {

// A value refused as the box is left: how the box was left.
enum class Left { Tab, Enter, Click };

// A box of a form, `typed` into and left, its value refused with one message: the box has the
// keys again with the text put back (`restored`, else the text it held before) selected, so the
// keys typed next replace it; the control the leaving was for (the next box, a clicked box or
// button, OK included) took nothing, and `other` kept its text.
struct RefusalRow {
    const char* form;
    Maker make;
    const char* box;
    const char* typed;
    Left left;
    const char* to;  // the control clicked (a name or a button's text), for Left::Click
    const char* other;
    const char* restored = nullptr;
};

// The control named `name`, else the push button showing that text.
QWidget* ControlOf(QWidget& w, const char* name) {
    if (QWidget* named = w.findChild<QWidget*>(QString::fromUtf8(name))) return named;
    for (auto* b : w.findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(name) && b->isVisible()) return b;
    return nullptr;
}

// A click as the user's arrives: the press (which takes the focus, and with it any message the
// box left shows, answered meanwhile), then the release once that is done.
void PressAndRelease(QWidget* target) {
    QTest::mousePress(target, Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseRelease(target, Qt::LeftButton);
    QApplication::processEvents();
}

// Opens the row's form as the program does (modal, over a main window that owns the message
// boxes, which are answered with Enter and counted), with the focus in `box`, its text selected.
struct OpenForm {
    Site site;
    int boxes = 0;
    testing::ModalAnswer<QMessageBox> answer{[this](QMessageBox& box) {
        ++boxes;
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && box.isAncestorOf(f) ? f : &box, Qt::Key_Return);
    }};
    QWidget main;
    Form form;
    QWidget* w = nullptr;

    bool open(const Maker& make, const char* box) {
        main.show();
        site.qtUi.setParent(&main);
        form = make(site);
        w = form.window.get();
        w->setParent(&main, w->windowFlags());
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) return false;
        Into(box)(*w);
        QApplication::processEvents();
        return true;
    }
};

QString TextIn(QWidget* box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
    return {};
}

TEST(FormKeys, ARefusedBoxHasTheKeysAgainWithItsTextSelected) {
    const RefusalRow rows[] = {
        {"size", FigureLevel, "Text1_2", "0", Left::Tab, nullptr, "Text1_3"},
        {"size", FigureLevel, "Text1_2", "0", Left::Click, "Text1_3", "Text1_3"},
        {"size", FigureLevel, "Text1_2", "0", Left::Click, "OK", "Text1_3"},
        {"size", FigureLevel, "Text1_2", "0", Left::Enter, nullptr, "Text1_3"},
        {"line", LineSizes, "TextWidth", "10000", Left::Tab, nullptr, "TextThick"},
        {"line", LineSizes, "TextWidth", "10000", Left::Click, "TextThick", "TextThick"},
        {"line", LineSizes, "TextWidth", "10000", Left::Enter, nullptr, "TextThick"},
        {"line", LineLevels, "TextLvl_1", "1000000", Left::Tab, nullptr, "TextLvl_2"},
        {"polyline", Polyline, "TextLvl", "1000000", Left::Tab, nullptr, "TextWidth"},
        {"polyline", Polyline, "TextWidth", "0", Left::Click, "OK", "TextLvl"},
        {"polyline segment", PolylineSegment, "TextLvl_2", "100000", Left::Tab, nullptr,
         "TextThick"},
        {"whole polyline", WholePolyline, "TextWidth", "0", Left::Tab, nullptr, "TextThick"},
        {"text", TextLevel, "TextLvl", "1000000", Left::Tab, nullptr, "ComboKai"},
        {"text", TextLevel, "TextLvl", "1000000", Left::Enter, nullptr, "ComboKai"},
        {"placement", Placement, "TextLevel_0", "100000", Left::Tab, nullptr, "ComboLevel_0"},
        {"placement", Placement, "TextLevel_0", "100000", Left::Click, "OK", "ComboLevel_0"},
        {"elevation sheet", ElevationSheet, "TextLvl", "100000", Left::Tab, nullptr, "TextName"},
        {"billboard", Billboard, "Text1_1", "0", Left::Tab, nullptr, "Text1_0"},
        {"billboard", Billboard, "Text1_1", "0", Left::Click, "Text1_0", "Text1_0"},
        {"scaffold lifts", ScaffoldLifts, "Text1_0", "99999", Left::Tab, nullptr, nullptr},
        {"beam section", BeamSection, "TextCover_0", "5", Left::Tab, nullptr, "TextCover_1",
         "10"},
    };
    for (const RefusalRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.form << " " << row.box << " left by "
                                          << static_cast<int>(row.left) << " "
                                          << (row.to ? row.to : ""));
        OpenForm f;
        ASSERT_TRUE(f.open(row.make, row.box));
        QWidget* w = f.w;
        auto* box = qobject_cast<QLineEdit*>(Named(w, row.box));
        ASSERT_NE(box, nullptr);
        QWidget* other = row.other ? Named(w, row.other) : nullptr;
        const QString before = box->text();
        const QString otherBefore = TextIn(other);
        Press(w, {row.typed, 0});
        ASSERT_EQ(box->text().toStdString(), row.typed);
        switch (row.left) {
            case Left::Tab:
                Press(w, {"", Qt::Key_Tab});
                break;
            case Left::Enter:
                Press(w, {"", Qt::Key_Return});
                break;
            case Left::Click: {
                QWidget* to = ControlOf(*w, row.to);
                ASSERT_NE(to, nullptr) << row.to;
                PressAndRelease(to);
                break;
            }
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 5000))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "(none)");
        EXPECT_EQ(f.boxes, 1);
        ASSERT_TRUE(w->isVisible());  // no OK
        const QString restored = row.restored ? QString::fromUtf8(row.restored) : before;
        EXPECT_EQ(box->text().toStdString(), restored.toStdString());
        EXPECT_EQ(box->selectedText().toStdString(), restored.toStdString());
        Press(w, {"7", 0});
        EXPECT_EQ(box->text().toStdString(), "7");
        if (other) EXPECT_EQ(TextIn(other).toStdString(), otherBefore.toStdString());
        EXPECT_EQ(f.boxes, 1);
        w->close();
        f.form.window.reset();
    }
}

// ｷｬﾝｾﾙ clicked after a value that would be refused leaves the form without the check: no
// message, the form cancelled. Tab to ｷｬﾝｾﾙ leaves the box as any Tab does (checked).
TEST(FormKeys, CancelLeavesWithoutTheChecks) {
    struct Case {
        const char* form;
        Maker make;
        const char* box;
        const char* typed;
    };
    const Case cases[] = {
        {"size", FigureLevel, "Text1_2", "0"},
        {"line", LineSizes, "TextWidth", "10000"},
        {"placement", Placement, "TextLevel_0", "100000"},
        {"text", TextLevel, "TextLvl", "1000000"},
        {"billboard", Billboard, "Text1_1", "0"},
        {"scaffold lifts", ScaffoldLifts, "Text1_0", "99999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.form << " " << c.box);
        OpenForm f;
        ASSERT_TRUE(f.open(c.make, c.box));
        Press(f.w, {c.typed, 0});
        QWidget* cancel = ControlOf(*f.w, "ｷｬﾝｾﾙ");
        ASSERT_NE(cancel, nullptr);
        PressAndRelease(cancel);
        EXPECT_EQ(f.boxes, 0);
        EXPECT_FALSE(f.w->isVisible());
        EXPECT_EQ(f.form.dialog()->result(), QDialog::Rejected);
        f.form.window.reset();
    }
}

}  // namespace
}  // namespace plenova::dialogs
