#include "document/document.h"

#include <algorithm>

namespace plenova::document {

void Document::resizePages(int16_t count) {
    if (count < 0) count = 0;
    DocPages.redimPreserve(count, 1);
    DocPageViews.redimPreserve(count, 1);
    DocPageMacCtl.redimPreserve(count, 1);
    DocPageGroupeOff.redimPreserve(count, 1);
    PrintPageSw.redimPreserve(count, 1);
    DocPageCount = count;
    CurPageNo = count == 0 ? int16_t{0} : std::clamp<int16_t>(CurPageNo, 1, count);
}

PageData MakeNewPage(const std::string& name, float extentWidth, float extentHeight) {
    PageData page;
    page.PageName = name;
    page.PicCount = 1;
    page.Pic.redim(0, 1);
    page.Pic(0).W = extentWidth;
    page.Pic(0).H = extentHeight;
    page.KaiCount = 0;
    page.Kai.redim(0, 0);
    page.Kai(0).ShowFlg = -1;
    return page;
}

Document NewDocument(float extentWidth, float extentHeight) {
    Document doc;
    doc.resizePages(1);
    doc.DocPages(1) = MakeNewPage("1", extentWidth, extentHeight);
    doc.CurPageNo = 1;
    // A document never stands without a property category: reading one that holds none makes
    // the default, and so does a new one (its file reads back as it was written).
    Bunrui_MakeDefault(doc.BunruiList, doc.BunruiNum);
    return doc;
}

}  // namespace plenova::document
