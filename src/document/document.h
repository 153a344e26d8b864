#pragma once
// The open document: every page with its views and machine scenes, the current page, print
// settings, background colour, grip size, billboard pictures and the spare records of the
// document file, with the changed and backup flags. One Document object holds what the
// program keeps for the whole run; other parts read and change it in place.

#include <cstdint>
#include <string>

#include "document/catalogue.h"
#include "document/categories.h"
#include "document/page_records.h"

namespace plenova::document {

struct Document {
    // Pages, 1..DocPageCount, and the per-page arrays kept parallel to them.
    BoundedArray<PageData> DocPages;
    int16_t DocPageCount = 0;
    int16_t CurPageNo = 0;  // 1-based
    BoundedArray<PageViewData> DocPageViews;
    BoundedArray<MacControlData> DocPageMacCtl;
    // Per page, the groups released by the user, newest last; not stored in the document,
    // kept in undo snapshots.
    BoundedArray<IntListData> DocPageGroupeOff;
    // Per page, -1 when chosen for printing; not stored in the document.
    BoundedArray<int16_t> PrintPageSw;

    std::string DocFilePath;  // empty for a new document
    int16_t DocModified = 0;  // -1 after any change; 0 after new, open and save
    int16_t BackupDone = 0;   // -1 once the auto-backup was written since the last change

    int32_t PlanBackColor = 0;   // background colour of plan and 3D view (RGB)
    float SelPointSize = 3;      // selection grip size in pixels
    int16_t ShowBackImage = -1;  // -1 while background pictures are shown
    PrintSettings Print;

    // Billboard pictures stored in the document, 1..TextureNum.
    BoundedArray<TextureData> TextureList;
    int16_t TextureNum = 0;
    // Spare records of the document file, 1..DocExtraNum, kept unchanged.
    BoundedArray<DocExtraRec> DocExtraList;
    int16_t DocExtraNum = 0;

    // The crane, machine and parts catalogues (BuhinList/BuhinNum, TCraneList/TCraneNum,
    // KCraneList/KCraneNum, RCraneList/RCraneNum), stored whole in the document.
    Catalogues Catalogue;

    // Property categories, 1..BunruiNum (document/categories.h).
    BoundedArray<BunruiData> BunruiList;
    int16_t BunruiNum = 0;

    bool hasPage(int32_t n) const { return n >= 1 && n <= DocPageCount && DocPages.contains(n); }
    // Checked access: a page number outside the pages throws std::out_of_range.
    PageData& page(int32_t n) { return DocPages(n); }
    const PageData& page(int32_t n) const { return DocPages(n); }
    PageData& curPage() { return DocPages(CurPageNo); }
    const PageData& curPage() const { return DocPages(CurPageNo); }

    // Sets the page count, resizing every per-page array together (1..count, entries kept;
    // new entries are empty records). The current page is kept inside 1..count.
    void resizePages(int16_t count);

    // After any change: DocModified -1 and the auto-backup due again.
    void markChanged() {
        DocModified = -1;
        BackupDone = 0;
    }
};

// A fresh page: the given name, pictures 0..1 (entry 0 the extent, origin 0, 0), the level
// list holding only the ground level (shown), everything else empty.
PageData MakeNewPage(const std::string& name, float extentWidth = 0, float extentHeight = 0);

// The state of a new document: one page named "1" (see MakeNewPage) with an empty view,
// empty machine scenes and an empty released-group list; the default property category;
// current page 1; no path; unchanged.
Document NewDocument(float extentWidth = 0, float extentHeight = 0);

}  // namespace plenova::document
