#include "app/page_view_binding.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include "app/main_window.h"
#include "app/plan_surface.h"
#include "app/tab_strip.h"
#include "dialogs/dlg_copy_gazou.h"
#include "dialogs/dlg_inp_page_name.h"
#include "dialogs/dlg_page_copy.h"
#include "dialogs/frm_page.h"
#include "dialogs/placement.h"
#include "dialogs/properties/elevation_sheet_dialog.h"
#include "dialogs/properties/property_dialogs.h"
#include "document/file_helpers.h"
#include "document/page_mapping.h"
#include "draw/pictures.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_image_codec.h"
#include "shell/elevation_mode.h"
#include "shell/pages.h"
#include "shell/shell.h"
#include "shell/view_commands.h"
#include "view3d/core/walkthrough.h"
#include "view3d/view3d_widget.h"

namespace plenova::app {

namespace {

std::optional<std::pair<double, double>> PictureSize(platform::ImageCodec* codec,
                                                     std::span<const uint8_t> bytes) {
    // Through the codec's pixel limit, as every other picture the program reads; only its size
    // is wanted here, so it is decoded small (a JPEG at an eighth of its size), through the
    // plan's codec, which keeps what it decoded for the plan to show.
    if (!codec) return std::nullopt;
    platform::PictureSize own;
    const auto image = codec->decodeShown(
        bytes,
        [](platform::PictureSize whole) {
            return platform::HalvedWithin(whole, draw::kSmallPictureSide);
        },
        &own);
    if (!image || own.width <= 0 || own.height <= 0) return std::nullopt;
    return std::pair<double, double>{double(own.width), double(own.height)};
}

class PageViewBinding final : public shell::PageViewWindow {
  public:
    PageViewBinding(shell::Shell& shell, MainWindow& window) : s(&shell), w(&window) {
        timer = new QTimer(w);
        QObject::connect(timer, &QTimer::timeout, w, [this] {
            if (!shell::SlideShow_Tick(*s)) timer->stop();
        });
    }

    std::optional<std::string> inpPageName(const shell::PageNameRequest& r) override {
        dialogs::DlgInpPageName dlg(&s->ui, w);
        dlg.setWindowTitle(QString::fromStdString(r.Caption));
        dlg.PageName = r.PageName;
        dlg.ShinkiFlg = r.ShinkiFlg ? -1 : 0;
        dlg.TabCaptions = r.TabCaptions;
        dlg.SelectedTab = r.SelectedTab;
        dlg.load();
        // Beside the cursor, as every dialog of the page commands.
        dialogs::PlaceWindow(dlg, dialogs::Placement::besideCursor());
        dlg.exec();
        if (dlg.Ok == 0) return std::nullopt;
        return dlg.PageName;
    }
    std::optional<shell::PageCopyAnswer> pageCopy(const std::string& current,
                                                  const std::vector<std::string>&) override {
        dialogs::DlgPageCopy dlg(s->doc, w);
        dlg.CurrentPageText = current;
        dlg.load();
        dialogs::PlaceWindow(dlg, dialogs::Placement::besideCursor());
        dlg.exec();
        if (dlg.Ok == 0) return std::nullopt;
        return shell::PageCopyAnswer{static_cast<int16_t>(dlg.Ichi), dlg.Copy != 0};
    }
    void showPageList() override {
        auto* list = new dialogs::FrmPage(s->doc, w);
        list->setAttribute(Qt::WA_DeleteOnClose);
        list->ritsumenMode = s->ws.RitsumenMode != 0;
        list->TabPageNo = s->TabPageNo;
        // The chosen page becomes current in the 3D view as well (its camera kept and the
        // chosen page's loaded): only rebuilding the view there would show the same page again.
        QObject::connect(list, &dialogs::FrmPage::chosen, list, [s = s](int16_t page) {
            const int16_t tab = document::Get_RitsumenPageNo(s->ws.RitsumenMode != 0, s->doc, page);
            if (s->ws.RitsumenMode != 0) shell::LeaveElevationSheet(*s);
            shell::Page_Henkou(*s, tab);
        });
        list->refill();
        dialogs::PlaceWindow(*list, dialogs::Placement::besideCursor());
        list->show();
    }
    void closePageList() override {
        for (dialogs::FrmPage* list : w->findChildren<dialogs::FrmPage*>()) list->close();
    }
    std::optional<int16_t> copyPictureDialog() override {
        dialogs::DlgCopyGazou dlg(s->doc, &s->ui, w);
        dlg.load();
        dialogs::PlaceWindow(dlg, dialogs::Placement::atCursor(0, 0));
        dlg.exec();
        if (dlg.Ok == 0) return std::nullopt;
        return static_cast<int16_t>(dlg.sPage);
    }
    std::optional<shell::SheetProperties> sheetDialog(const shell::SheetProperties& v) override {
        // The sheet's base level on its plan page, and a name no other sheet has.
        properties::ElevationSheetDialog d;
        d.Level = {{v.Kai, 0}, {v.Lvl, 0}};
        d.Name = {v.sName, 0};
        d.BuiBunrui = {v.BuiBunrui, 0};
        if (s->ws.PlanPages.contains(s->ws.PlanCurPageNo))
            d.LevelPage = &s->ws.PlanPages(s->ws.PlanCurPageNo);
        for (int32_t n = 1; n <= s->doc.DocPageCount; ++n)
            if (n != s->doc.CurPageNo && s->doc.hasPage(n))
                d.OtherNames.push_back(s->doc.page(n).PageName);
        dialogs::ElevationSheetDialog dialog(d, {&s->doc, true}, w);
        QObject::connect(&dialog, &dialogs::ElevationSheetDialog::repaintRequested, &dialog,
                         [this] { s->requestRepaint(); });
        dialogs::PlaceWindow(dialog, dialogs::Placement::besideCursor());
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        shell::SheetProperties out = v;
        out.Kai = d.Level.Kai.Value;
        out.Lvl = d.Level.Lvl.Value;
        out.sName = d.Name.Value;
        out.BuiBunrui = static_cast<uint8_t>(d.BuiBunrui.Value);
        return out;
    }
    std::optional<shell::PictureFile> openPicture(bool& readable) override {
        // The program's one picture open dialog (as the start dialog's), in PictDir, which
        // follows the folder chosen; the bytes read as every picture file is, a file that
        // cannot be read reported in the open-error box.
        std::string path;
        if (!document::CmDlg_OpenPicture(s->ui, path, s->settings.PictDir)) return std::nullopt;
        // The hourglass from the choice on, while the picture is read and checked.
        w->setBusyCursor(true);
        shell::PictureFile picture;
        picture.path = path;
        draw::Read_PictureBytes(path, picture.bytes, &s->ui);
        const auto size = PictureSize(w->planHost().ImageDecoder(), picture.bytes);
        readable = size.has_value();
        if (size) {
            picture.width = size->first;
            picture.height = size->second;
        }
        return picture;
    }
    shell::ClipboardPicture clipboardPicture(shell::PictureFile& picture) override {
        // Read through the picture decoder's checks: a damaged picture is refused, not decoded.
        // Kept as a JPEG of the best quality, made in memory from the one reading.
        platform::ClipboardJpeg offered = platform::ReadClipboardJpeg(100, 0);
        if (!offered.offered) return shell::ClipboardPicture::None;
        if (offered.size.isEmpty()) return shell::ClipboardPicture::Unreadable;
        if (offered.jpeg.empty()) return shell::ClipboardPicture::NotConverted;
        picture.bytes = std::move(offered.jpeg);
        picture.width = offered.size.width();
        picture.height = offered.size.height();
        return shell::ClipboardPicture::Ok;
    }
    std::optional<std::pair<double, double>> pictureSize(std::span<const uint8_t> bytes) override {
        return PictureSize(w->planHost().ImageDecoder(), bytes);
    }

    // The slide show: its timer, and the controls it switches off.
    void slideShowTimer(int ms) override {
        if (ms > 0)
            timer->start(ms);
        else
            timer->stop();
    }
    void slideShowControls(bool on) override {
        w->tabStrip()->setEnabled(!on);
        w->plan()->setEnabled(!on);
        if (w->view3d()) w->view3d()->setEnabled(!on);
        w->slideShowTools(on);
        if (!on) w->planHost().Set_ActbarTools();
    }
    // The slide show in the walk view: the page's viewpoint 0 becomes the walk camera.
    void loadWalkViewpoint() override {
        view3d::View3DWidget* view = w->view3d();
        if (!view || s->ws.ViewMode != plan::ViewMode3D || view->camera().GL_WalkMode != 1 ||
            !s->doc.hasPage(s->doc.CurPageNo))
            return;
        const document::PageViewData& views = s->doc.DocPageViews(s->doc.CurPageNo);
        if (!views.Vp.contains(0)) return;
        view3d::core::CameraFromViewpoint(view->camera(), views.Vp(0));
        w->render3D();
        w->render3DAntiAliased();
    }
    void keepCamera() override {
        if (!w->view3d() || s->ws.ViewMode != plan::ViewMode3D || !s->doc.hasPage(s->doc.CurPageNo))
            return;
        if (w->view3d()->camera().GL_Distance != 0)
            view3d::core::StorePageCamera(w->view3d()->camera(), s->doc.curPage());
    }

  private:
    shell::Shell* s;
    MainWindow* w;
    QTimer* timer = nullptr;
};

// The page list names the pages of the document it was opened on: another document (new,
// opened, dropped, recent or recovered) closes it.
class PageListOnNewDocument final : public shell::DocumentArea {
  public:
    explicit PageListOnNewDocument(MainWindow& window) : window_(&window) {}
    void documentReplaced() override {
        if (!window_) return;
        for (dialogs::FrmPage* list : window_->findChildren<dialogs::FrmPage*>()) list->close();
    }

  private:
    QPointer<MainWindow> window_;
};

}  // namespace

void InstallPageView(shell::Shell& shell, MainWindow& window) {
    shell.pageView.adopt(std::make_unique<PageViewBinding>(shell, window));
    shell.files.addDocumentArea(std::make_shared<PageListOnNewDocument>(window));
}

}  // namespace plenova::app
