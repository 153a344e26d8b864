#include "shell/background_commands.h"

#include <optional>

#include "plan/scale_window.h"
#include "shell/input_dialogs_model.h"
#include "shell/pages.h"
#include "shell/shell.h"
#include "shell/view_commands.h"

namespace plenova::shell {

using document::PageData;
using document::PictureData;
using document::RefPagePrefix;

namespace {

void EnsureBackgroundSlot(PageData& page) {
    if (!page.Pic.contains(0)) page.Pic.redimPreserve(0, 0);
    if (!page.Pic.contains(1)) page.Pic.redimPreserve(1, 0);
    page.PicCount = std::max<int16_t>(page.PicCount, 1);
}

void ShowBackgrounds(Shell& shell) {
    shell.tools.tool("ShowHaikeiSw").setChecked(true);
    shell.doc.ShowBackImage = -1;
}

// The pages that showed the current page's old background go on showing it: the first of them
// takes the picture over, the later ones refer to that one.
void HandOverOldBackground(Shell& shell, const PictureData& old) {
    document::Document& doc = shell.doc;
    const int16_t cur = doc.CurPageNo;
    if (old.ExistFlg == 0) return;
    const bool oldIsReference = std::string_view(old.GazouName).starts_with(RefPagePrefix);
    int16_t holder = 0;
    for (int32_t p = 1; p <= doc.DocPageCount; ++p) {
        if (p == cur) continue;
        PageData& page = doc.page(p);
        if (!HasBackground(page) || BackgroundReference(page) != cur) continue;
        PictureData& pic = page.Pic(1);
        if (oldIsReference) {
            pic.GazouName = old.GazouName;
        } else if (holder == 0) {
            holder = p;
            pic.GazouData = old.GazouData;
            pic.GazouName = old.GazouName;
        } else {
            pic.GazouData.erase();
            pic.GazouName = RefPagePrefix + std::to_string(holder);
        }
    }
}

// The common end of the imports.
void AfterImport(Shell& shell, const PictureData& old) {
    PageData& page = shell.doc.curPage();
    page.GroundTexFlg = 0;
    GroundTextureFromBack(page, true);
    shell.ws.GazouLoadSw = 0;
    if (shell.ws.RitsumenMode != 0) {
        shell.ws.ZoomRefresh = -1;
        shell.requestRepaint();
    } else {
        HandOverOldBackground(shell, old);
        ShowBackgrounds(shell);
        GLFit100(shell, 1, 0);
    }
    if (shell.host) shell.host->setBusyCursor(false);
    shell.runCommand("SetMode_Scale");
}

// The undo step of an import, recorded before anything changes. In the elevation mode only the
// page's pictures change. On the plan the fit that ends the import moves every object of the
// page, the pages that showed the old background take it over and the page's ground-texture
// record follows the new picture: one step of all pages brings all of that back together.
void SaveImportUndo(Shell& shell) {
    shell.UndoData_Save(shell.ws.RitsumenMode != 0 ? "Pic_1" : "All_1");
}

void ImportPicture(Shell& shell, const PictureFile& picture) {
    document::Document& doc = shell.doc;
    PageData& page = doc.curPage();
    EnsureBackgroundSlot(page);
    const PictureData old = page.Pic(1);
    // A replaced picture can be brought back: the import is an undo step of its own.
    SaveImportUndo(shell);
    doc.markChanged();
    if (!(page.Pic(0).W > 0) || !(page.Pic(0).H > 0)) plan::View_100(shell.ws);
    PlaceBackgroundPicture(page, picture);
    ShowBackgrounds(shell);
    AfterImport(shell, old);
}

void ImportFromPage(Shell& shell) {
    document::Document& doc = shell.doc;
    const std::optional<int16_t> chosen = shell.pageView.window().copyPictureDialog();
    if (!chosen || !doc.hasPage(*chosen)) return;
    const int16_t cur = doc.CurPageNo;
    const int16_t s = *chosen;
    if (s == cur) {
        shell.ui.message(kSamePageMessage, "", platform::MsgButtons::Ok,
                         platform::MsgIcon::Exclamation);
        return;
    }
    shell.ws.GazouLoadSw = 0;
    int16_t r = s;
    if (HasBackground(doc.page(s)) && BackgroundReference(doc.page(s)) != 0) {
        r = BackgroundReference(doc.page(s));
        if (r == cur) {
            shell.ui.message(kMsgSameSourcePicture, "", platform::MsgButtons::Ok,
                             platform::MsgIcon::Exclamation);
            return;
        }
    }
    bool readable = doc.hasPage(r) && HasBackground(doc.page(r)) &&
                    BackgroundReference(doc.page(r)) == 0 && !doc.page(r).Pic(1).GazouData.empty();
    if (readable)
        readable = shell.pageView.window()
                       .pictureSize(doc.page(r).Pic(1).GazouData.elements())
                       .has_value();
    if (!readable) {
        shell.ui.message(kMsgNoPictureToCopy, "", platform::MsgButtons::Ok,
                         platform::MsgIcon::Exclamation);
        return;
    }
    PageData& page = doc.curPage();
    EnsureBackgroundSlot(page);
    const PictureData old = page.Pic(1);
    SaveImportUndo(shell);
    doc.markChanged();
    const PageData& source = doc.page(s);
    PictureData pic = doc.page(r).Pic(1);
    if (source.Pic.contains(1)) {
        pic.X = source.Pic(1).X;
        pic.Y = source.Pic(1).Y;
        pic.W = source.Pic(1).W;
        pic.H = source.Pic(1).H;
    }
    pic.GazouName = RefPagePrefix + std::to_string(r);
    pic.ExistFlg = -1;
    // The reference shows page r's bytes; a second copy is not kept.
    pic.GazouData.erase();
    page.Pic(1) = pic;
    if (source.Pic.contains(0)) {
        page.Pic(0).X = source.Pic(0).X;
        page.Pic(0).Y = source.Pic(0).Y;
        page.Pic(0).W = source.Pic(0).W;
        page.Pic(0).H = source.Pic(0).H;
    }
    ShowBackgrounds(shell);
    AfterImport(shell, old);
}

}  // namespace

void PlaceBackgroundPicture(PageData& page, const PictureFile& picture) {
    EnsureBackgroundSlot(page);
    page.GroundTexFlg = 0;
    PictureData& pic = page.Pic(1);
    pic.ExistFlg = -1;
    pic.PicYobi = -1;
    pic.GazouName = picture.path;
    pic.GazouData.redim(0, static_cast<int32_t>(picture.bytes.size()) - 1);
    pic.GazouData.elements().assign(picture.bytes.begin(), picture.bytes.end());
    const double W = page.Pic(0).W, H = page.Pic(0).H;
    const double pw = picture.width > 0 ? picture.width : 1;
    const double ph = picture.height > 0 ? picture.height : 1;
    double w = H * pw / ph, h = H;
    if (w > W) {
        w = W;
        h = W * ph / pw;
    }
    pic.W = static_cast<float>(w);
    pic.H = static_cast<float>(h);
    pic.X = static_cast<float>((W - w) / 2);
    pic.Y = static_cast<float>((H - h) / 2);
}

std::string BackgroundDeleteQuestion(int n) {
    return "ページ" + std::to_string(n) + "の背景を削除します。よろしいですか?";
}

void Menu_Haikei(Shell& shell, const std::string& cmd) {
    document::Document& doc = shell.doc;
    if (!doc.hasPage(doc.CurPageNo)) return;
    PageViewWindow& services = shell.pageView.window();
    if (cmd == "InportGazouFile") {
        bool readable = true;
        std::optional<PictureFile> picture = services.openPicture(readable);
        if (!picture) return;
        if (!readable || picture->bytes.empty()) {
            if (shell.host) shell.host->setBusyCursor(false);
            shell.ws.GazouLoadSw = 0;
            shell.ui.message(kMsgPictureNotRead, "", platform::MsgButtons::Ok,
                             platform::MsgIcon::Exclamation);
            return;
        }
        if (shell.host) shell.host->setBusyCursor(true);
        ImportPicture(shell, *picture);
    } else if (cmd == "InportGazouClip") {
        PictureFile picture;
        // The hourglass while the clipboard's picture is read and kept as JPEG bytes.
        if (shell.host) shell.host->setBusyCursor(true);
        const ClipboardPicture got = services.clipboardPicture(picture);
        const char* failure = got == ClipboardPicture::None         ? kMsgNoClipboardPicture
                              : got == ClipboardPicture::Unreadable ? kMsgClipboardNotRead
                              : got == ClipboardPicture::NotConverted || picture.bytes.empty()
                                  ? kMsgNotConverted
                                  : nullptr;
        if (failure) {
            if (shell.host) shell.host->setBusyCursor(false);
            shell.ws.GazouLoadSw = 0;
            shell.ui.message(failure, "", platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
            return;
        }
        picture.path.clear();
        ImportPicture(shell, picture);
    } else if (cmd == "InportGazouPage") {
        ImportFromPage(shell);
    } else if (cmd == "GazouDelete") {
        if (shell.ui.message(BackgroundDeleteQuestion(doc.CurPageNo), "",
                             platform::MsgButtons::OkCancel,
                             platform::MsgIcon::Question) != platform::MsgAnswer::Ok)
            return;
        shell.UndoData_Save("Pic_1");
        doc.markChanged();
        doc.curPage().GroundTexFlg = 0;
        DelHaikeiSyori(doc, doc.CurPageNo);
        doc.curPage().GroundTex.TexShow = 0;
        shell.ws.GazouLoadSw = 0;
        shell.requestRepaint();
    } else if (cmd == "GamenColor") {
        const std::optional<int32_t> colour = shell.ui.chooseColor(doc.PlanBackColor, "画面色");
        if (!colour) return;
        doc.PlanBackColor = *colour;
        // The colour is stored with the document: the change marks it changed, or closing
        // would not offer to save it and the new colour would be lost without a word.
        doc.markChanged();
        doc.curPage().GroundTexFlg = 0;
        shell.requestRepaint();
    }
}

}  // namespace plenova::shell
