#include "document/document_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "document/figure_shape.h"
#include "document/file_helpers.h"
#include "document/old_layouts.h"
#include "document/page_mapping.h"
#include "document/page_sequence.h"
#include "document/record_lists.h"
#include "platform/silent_ui.h"

namespace plenova::document {

namespace {

constexpr const char* kDefaultFontName = "ＭＳ ゴシック";
constexpr int32_t kDefaultSheetCr = 12632256;
constexpr uint8_t kDefaultSheetStyle = 5;
// Largest number of category values the reader spreads over the draw-order items
// (items × categories); a file asking for more is refused as damaged.
constexpr uint64_t kBuiBudget = 16u * 1024 * 1024;
// Passes over the pages of a document with at least this many objects run on several threads
// (fuzzing builds: almost always, so that small inputs reach that path).
#ifdef PLENOVA_FUZZING
constexpr uint64_t kParallelObjects = 2;
#else
constexpr uint64_t kParallelObjects = 20000;
#endif

// ---------------------------------------------------------------------------------------------
// Count checks

// Re-creates a 1-D list with bounds lower..upper, keeping the entries it held there.
template <class T>
void Rebound(BoundedArray<T>& a, int32_t lower, int32_t upper) {
    if (a.isSized() && a.lbound() == lower) {  // same start: keep, cut or extend in place
        a.redimPreserve(upper);
        return;
    }
    BoundedArray<T> b = BoundedArray<T>::withBounds(lower, upper);
    for (int32_t i = lower; i <= upper; ++i)
        if (a.contains(i)) b(i) = std::move(a(i));
    a = std::move(b);
}

template <class T>
T ValueAt(const BoundedArray<T>& a, int32_t i) {
    return a.contains(i) ? a(i) : T{};
}

// ---------------------------------------------------------------------------------------------
// Reading

class DocReader {
  public:
    DocReader(std::span<const uint8_t> bytes, const Catalogues& loaded, Document& out,
              platform::WorkerPool* workers)
        : r_(bytes), loaded_(loaded), doc_(out), workers_(workers) {}

    DocFileResult run();

  private:
    DocFileResult fail(DocFileStatus s, const std::string& what) {
        DocFileResult res;
        res.status = s;
        res.version = version_;
        res.detail = what;
        if (!r_.ok()) {
            res.detail += std::string(": ") + ReadErrorName(r_.error()) + " at " +
                          std::to_string(r_.errorOffset()) + " (" + r_.errorField() + ")";
        }
        return res;
    }
    // Moves to the section of a directory entry; false when the entry is 0.
    bool section(int entry, bool& bad) {
        int32_t pos = dir_[entry];
        if (pos == 0) return false;
        // A section of no bytes may stand at the very end (the scenes of no page).
        if (pos < 0 || static_cast<std::size_t>(pos) > r_.size() + 1) {
            bad = true;
            return false;
        }
        return r_.seek(static_cast<std::size_t>(pos) - 1) || (bad = true, false);
    }
    // A section of a count and that many records: the list 1..count and its count (0 for a
    // count below 1).
    template <class T>
    bool readCountedSection(int16_t& num, BoundedArray<T>& list, const char* what) {
        int16_t n = 0;
        if (!r_.read(n) || !ReadCountedList(r_, n, list, what)) return false;
        num = n < 1 ? int16_t{0} : n;
        return true;
    }

    // What repairing a page found that concerns the whole document.
    struct RepairNotes {
        CatalogueKindsUsed used;
        bool sheetDefaults = false;
    };

    bool readPages();
    bool readPage(PageData& page);
    // Runs fn once on every page: on several threads when the pages hold many objects.
    template <class Fn>
    void eachPage(uint64_t objects, const Fn& fn);
    // Repairs run on the threads that read the pages: they change only their page and notes.
    void repairPage(PageData& page, RepairNotes& notes) const;
    void repairFigure(ZukeiData& z, int16_t kaiCount) const;
    void finishDocument();

    BinaryReader r_;
    const Catalogues& loaded_;
    Document& doc_;
    platform::WorkerPool* workers_;
    std::array<int32_t, kDirectoryEntries> dir_{};
    int16_t version_ = 0;
    CatalogueKindsUsed used_;
    bool sheetDefaults_ = false;
    int16_t filePages_ = 0;  // pages the file holds (0 when a page was made for it)
};

DocFileResult DocReader::run() {
    doc_ = Document{};
    // Directory and header. A file that does not even hold them is not a document.
    for (auto& e : dir_) {
        if (!r_.read(e)) return fail(DocFileStatus::WrongTag, "directory");
    }
    bool bad = false;
    DataFileHeader header;
    if (!section(1, bad) || !r_.read(header)) return fail(DocFileStatus::WrongTag, "header");
    if (header.Tag != DocumentTag) return fail(DocFileStatus::WrongTag, "tag");
    version_ = header.Version;
    if (header.Version > DocumentVersion) return fail(DocFileStatus::NewerVersion, "version");

    if (!readPages()) return fail(DocFileStatus::Damaged, "pages");

    // Section 3: the current page.
    doc_.CurPageNo = 1;
    if (section(3, bad)) {
        int16_t cur = 0;
        if (!r_.read(cur)) return fail(DocFileStatus::Damaged, "current page");
        if (cur >= 1 && cur <= doc_.DocPageCount) doc_.CurPageNo = cur;
    }
    if (bad) return fail(DocFileStatus::Damaged, "directory entry 3");
    if (section(4, bad) && !r_.read(doc_.Print)) return fail(DocFileStatus::Damaged, "print");
    if (section(6, bad) && !r_.read(doc_.PlanBackColor))
        return fail(DocFileStatus::Damaged, "background colour");

    // Section 8: the document's own catalogues; merged below.
    Catalogues docCats;
    bool hasCats = section(8, bad);
    if (hasCats && !ReadCatalogues(r_, docCats)) return fail(DocFileStatus::Damaged, "catalogues");

    if (section(10, bad)) {
        if (!readCountedSection(doc_.DocExtraNum, doc_.DocExtraList, "DocExtraList"))
            return fail(DocFileStatus::Damaged, "spare records");
    }
    if (section(11, bad) && !r_.read(doc_.SelPointSize))
        return fail(DocFileStatus::Damaged, "grip size");

    doc_.BunruiNum = 0;
    if (section(12, bad)) {
        if (!readCountedSection(doc_.BunruiNum, doc_.BunruiList, "BunruiList"))
            return fail(DocFileStatus::Damaged, "categories");
    }
    if (doc_.BunruiNum == 0) Bunrui_MakeDefault(doc_.BunruiList, doc_.BunruiNum);

    doc_.TextureNum = 0;
    if (section(13, bad)) {
        if (!readCountedSection(doc_.TextureNum, doc_.TextureList, "TextureList"))
            return fail(DocFileStatus::Damaged, "pictures");
    }
    if (section(14, bad) && !r_.read(doc_.ShowBackImage))
        return fail(DocFileStatus::Damaged, "background switch");
    if (section(15, bad)) {
        for (int32_t i = 1; i <= filePages_; ++i) {
            if (!r_.read(doc_.DocPageMacCtl(i))) return fail(DocFileStatus::Damaged, "scenes");
        }
    }
    if (bad) return fail(DocFileStatus::Damaged, "directory");

    // The value index lists of every draw-order item cover every category.
    uint64_t items = 0;
    for (int32_t i = 1; i <= doc_.DocPageCount; ++i) items += doc_.DocPages(i).ObjList.size();
    if (items * uint64_t(doc_.BunruiNum) > kBuiBudget)
        return fail(DocFileStatus::Damaged, "too many category values");

    // Catalogues: the loaded ones, with the document's models merged in by name.
    DocCatalogues(doc_) = loaded_;
    std::optional<CatalogueRemap> remap;
    if (hasCats) remap = Catalogue_Merge(DocCatalogues(doc_), docCats, used_);
    eachPage(items, [&](PageData& page) {
        // Only the lists can run out of memory, before anything else changed: a page whose pass
        // threw can be passed again.
        for (auto& item : page.ObjList) Rebound(item.Bui, 1, doc_.BunruiNum);
        if (!remap) return;
        for (auto& m : page.Mc) {
            int32_t k = remap->map(m.Syubetsu, m.Kisyu);
            m.Kisyu = k >= 0 && k <= std::numeric_limits<int16_t>::max() ? static_cast<int16_t>(k)
                                                                         : int16_t{0};
        }
    });

    finishDocument();
    DocFileResult res;
    res.version = version_;
    res.sheetDefaultsApplied = sheetDefaults_;
    return res;
}

template <class Fn>
void DocReader::eachPage(uint64_t objects, const Fn& fn) {
    const int16_t count = doc_.DocPageCount;
    if (count < 2 || objects < kParallelObjects) {
        for (int32_t i = 1; i <= count; ++i) fn(doc_.DocPages(i));
        return;
    }
    std::optional<platform::WorkerPool> ownPool;
    platform::WorkerPool& pool = workers_ ? *workers_ : ownPool.emplace();
    pool.forEach(static_cast<std::size_t>(count),
                 [&](std::size_t i) { fn(doc_.DocPages(static_cast<int16_t>(i + 1))); });
}

bool DocReader::readPages() {
    bool bad = false;
    int16_t count = 0;
    if (section(2, bad)) {
        if (!r_.read(count)) return false;
    } else if (bad) {
        return false;
    }
    if (count <= 0) {
        // A document without pages gets one empty page "1", as a new document has.
        doc_.resizePages(1);
        doc_.DocPages(1) = MakeNewPage("1");
        doc_.CurPageNo = 1;
        return true;
    }
    const bool views = dir_[9] != 0;
    uint64_t minPage = MinEncodedSize<PageData>() + (views ? MinEncodedSize<PageViewData>() : 0);
    if (uint64_t(count) * minPage > r_.remaining()) {
        r_.fail(ReadError::BadCount, "page count");
        return false;
    }
    doc_.resizePages(count);
    filePages_ = count;
    std::vector<RepairNotes> notes(static_cast<std::size_t>(count));
    if (version_ >= DocumentVersion) {
        std::vector<PageSlot> slots(static_cast<std::size_t>(count));
        for (int32_t i = 1; i <= count; ++i) {
            slots[i - 1] = {&doc_.DocPages(i), views ? &doc_.DocPageViews(i) : nullptr};
        }
        if (!ReadPageSequence(
                r_, slots, [&](std::size_t i) { repairPage(*slots[i].page, notes[i]); },
                workers_)) {
            return false;
        }
    } else {
        for (int32_t i = 1; i <= count; ++i) {
            PageData& page = doc_.DocPages(i);
            if (!readPage(page)) return false;
            if (views && !r_.read(doc_.DocPageViews(i))) return false;
            repairPage(page, notes[i - 1]);
        }
    }
    for (const RepairNotes& n : notes) {
        used_.Tower = used_.Tower || n.used.Tower;
        used_.Crawler = used_.Crawler || n.used.Crawler;
        used_.Rough = used_.Rough || n.used.Rough;
        used_.Buhin = used_.Buhin || n.used.Buhin;
        sheetDefaults_ = sheetDefaults_ || n.sheetDefaults;
    }
    return true;
}

bool DocReader::readPage(PageData& page) {
    if (version_ < 3) {
        PageDataV1 v1;
        if (!r_.read(v1)) return false;
        PageDataV3 v3;
        Conv_PageData_V1(v1, v3);
        Conv_PageData_V3(v3, page);
    } else if (version_ <= 10) {
        PageDataV3 v3;
        if (!r_.read(v3)) return false;
        Conv_PageData_V3(v3, page);
    } else if (version_ == 11) {
        PageDataV11 v11;
        if (!r_.read(v11)) return false;
        Conv_PageData_V11(v11, page);
    } else {
        if (!r_.read(page)) return false;
    }
    return true;
}

void DocReader::repairFigure(ZukeiData& z, int16_t kaiCount) const {
    auto badKai = [&](int16_t k) { return k < 0 || k > kaiCount; };
    // Level entry i: a bad index becomes 0, with the entry's height as offset when asked.
    auto fixLevel = [&](int32_t i, bool lvlFromTakasa) {
        if (!z.Kai.contains(i) || !badKai(z.Kai(i))) return;
        z.Kai(i) = 0;
        if (lvlFromTakasa && z.Lvl.contains(i)) z.Lvl(i) = ValueAt(z.Takasa, i);
    };
    const bool older = version_ < 11;
    z.SelFlg = 0;
    Fit1(z.PointNum, z.X);
    Fit1(z.PointNum, z.Y);
    Fit1(z.OutNum, z.OutX);
    Fit1(z.OutNum, z.OutY);
    Fit1(z.SizeNum, z.Size3D);
    switch (z.Syu) {
        case ZukeiData::SyuLine:
        case ZukeiData::SyuDimension:
            if (z.X.contains(1) && z.X.contains(2) && z.Y.contains(1) && z.Y.contains(2)) {
                Make_ZukeiOutline(z.YaSyu, z.LineWidth, 1.5f * z.YaSize, z.YaSize, z.X(1), z.Y(1),
                                  z.X(2), z.Y(2), z.OutX, z.OutY, z.OutNum);
            }
            fixLevel(1, true);
            fixLevel(2, true);
            if (older) {
                z.PaintStyle = 0;
                z.PaintCr = z.LineCr;
            }
            break;
        case ZukeiData::SyuText:
        case ZukeiData::SyuText2: {
            if (z.Kai.contains(1)) {
                int16_t k = z.Kai(1);
                float lvl = ValueAt(z.Lvl, 1);
                float h = ValueAt(z.Takasa, 1);
                z.Kai = BoundedArray<int16_t>::withBounds(1, 1);
                z.Lvl = BoundedArray<float>::withBounds(1, 1);
                z.Takasa = BoundedArray<float>::withBounds(1, 1);
                z.Kai(1) = k;
                z.Lvl(1) = lvl;
                z.Takasa(1) = h;
            } else {
                z.Kai = BoundedArray<int16_t>::withBounds(1, 1);
                z.Lvl = BoundedArray<float>::withBounds(1, 1);
                z.Takasa = BoundedArray<float>::withBounds(1, 1);
            }
            // A text has two points: its place and the corner of its measured box. Lists that
            // hold both are kept as stored (the text tool makes three entries, the third unused):
            // cutting them would make a reopened document save back other bytes than it read.
            // Only a list short of the two points is extended.
            float x1 = ValueAt(z.X, 1), y1 = ValueAt(z.Y, 1);
            for (auto* list : {&z.X, &z.Y})
                if (!list->contains(1) || !list->contains(2)) Rebound(*list, 1, 2);
            if (z.PointNum < 1) z.X(1) = x1, z.Y(1) = y1;
            if (z.PointNum < 2) z.X(2) = x1, z.Y(2) = y1;
            z.PointNum = 2;
            fixLevel(1, true);
            break;
        }
        case ZukeiData::SyuBox:
        case ZukeiData::SyuCylinder:
        case ZukeiData::SyuPolygon:
        case ZukeiData::SyuBillboard:
            if (z.Syu == ZukeiData::SyuPolygon && z.PointNum > 1) {
                // Drop every point equal to the point kept before it; per-point heights
                // move with their points.
                const bool perPoint = z.Takasa.isSized() && z.Takasa.lbound() == z.X.lbound() &&
                                      z.Takasa.count() == z.PointNum;
                std::vector<float> xs, ys, hs;
                for (int32_t i = 1; i <= z.PointNum; ++i) {
                    if (!xs.empty() && z.X(i) == xs.back() && z.Y(i) == ys.back()) continue;
                    xs.push_back(z.X(i));
                    ys.push_back(z.Y(i));
                    if (perPoint) hs.push_back(z.Takasa(i));
                }
                if (static_cast<int32_t>(xs.size()) < z.PointNum) {
                    auto n = static_cast<int32_t>(xs.size());
                    z.PointNum = n;
                    z.X = BoundedArray<float>::withBounds(1, n);
                    z.Y = BoundedArray<float>::withBounds(1, n);
                    std::copy(xs.begin(), xs.end(), z.X.begin());
                    std::copy(ys.begin(), ys.end(), z.Y.begin());
                    if (perPoint) {
                        z.Takasa = BoundedArray<float>::withBounds(1, n);
                        std::copy(hs.begin(), hs.end(), z.Takasa.begin());
                    }
                }
            }
            if (z.Kai.isSized() && z.Kai.count() > 0 && z.Kai.ubound() == 2) {
                Rebound(z.Kai, 1, 4);
                Rebound(z.Lvl, 1, 4);
                for (int32_t i = 3; i <= 4; ++i) {
                    if (z.Kai.contains(i)) z.Kai(i) = ValueAt(z.Kai, 2);
                    if (z.Lvl.contains(i)) z.Lvl(i) = ValueAt(z.Lvl, 2);
                }
            }
            fixLevel(1, true);
            fixLevel(2, true);
            fixLevel(3, false);
            fixLevel(4, false);
            break;
        case ZukeiData::SyuPolyline:
            for (int32_t i = 1; i <= z.PointNum; ++i) {
                fixLevel(i, true);
                if (z.TopKai.contains(i) && badKai(z.TopKai(i))) {
                    z.TopKai(i) = 0;
                    if (z.TopLvl.contains(i)) z.TopLvl(i) = ValueAt(z.TopTakasa, i);
                }
            }
            if (older) {
                z.PaintStyle = 0;
                z.PaintCr = z.LineCr;
            }
            break;
        default:
            break;
    }
    // Font names are kept as stored (a face missing here is substituted when drawing); only a
    // figure without any gets the default.
    if (z.FontName.empty()) z.FontName = kDefaultFontName;
}

void DocReader::repairPage(PageData& page, RepairNotes& notes) const {
    // Counts never reach beyond their lists.
    Fit1(page.ObjCount, page.ObjList);
    Fit1(page.ZuCount, page.Zu);
    Fit1(page.RtCount, page.Rt);
    Fit1(page.McCount, page.Mc);
    Fit1(page.AsCount, page.As);
    Fit1(page.KkCount, page.Kk);
    Fit1(page.GtCount, page.Gt);
    Fit1(page.PageExtraNum, page.PageExtra);
    // Pictures 0 (the extent) and 1 (the background) always exist.
    {
        int16_t upper = page.PicCount;
        Fit0(upper, page.Pic);
        if (upper < 1) upper = 1;
        if (Reach0(page.Pic) < upper) Rebound(page.Pic, 0, upper);
        page.PicCount = upper;
    }
    for (auto& item : page.ObjList) Fit1(item.GroupNum, item.GroupNo);

    // Level list: exactly 0..KaiCount, never more than the file holds; without a level above
    // the ground, a fresh ground level.
    page.KaiCount = static_cast<int16_t>(std::min<int32_t>(page.KaiCount, Reach0(page.Kai)));
    if (page.KaiCount < 1) {
        page.KaiCount = 0;
        page.Kai = BoundedArray<LevelData>::withBounds(0, 0);
        page.Kai(0).ShowFlg = -1;
    } else {
        Rebound(page.Kai, 0, page.KaiCount);
    }
    bool someShown = false;
    for (const auto& l : page.Kai) someShown = someShown || l.ShowFlg != 0;
    if ((version_ < 11 || !someShown) && page.KaiCount > 0) {
        for (auto& l : page.Kai) l.ShowFlg = -1;
    }
    const int16_t kaiCount = page.KaiCount;
    auto badKai = [&](int16_t k) { return k < 0 || k > kaiCount; };

    for (int32_t i = 1; i <= page.ZuCount; ++i) repairFigure(page.Zu(i), kaiCount);

    // Model indexes of every stored machine record, also those kept beyond McCount (the file
    // keeps them and the merge remaps them): otherwise a saved file would read back otherwise.
    for (MachineData& m : page.Mc) {
        // No catalogue has a model below 1: a negative index means "no model", as the merge
        // makes it; kept as read it would change at the next reading of the saved file.
        if (m.Kisyu < 0) m.Kisyu = 0;
        switch (m.Syubetsu) {
            case MachineData::SyubetsuTower:
                notes.used.Tower = true;
                break;
            case MachineData::SyubetsuCrawler:
                notes.used.Crawler = true;
                break;
            case MachineData::SyubetsuRough:
                notes.used.Rough = true;
                break;
            default:
                notes.used.Buhin = true;
                break;
        }
    }
    for (int32_t i = 1; i <= page.McCount; ++i) {
        MachineData& m = page.Mc(i);
        m.SelFlg = 0;
        if (m.Syubetsu == MachineData::SyubetsuTower) {
            m.LevelNum = 1;
            // The level and height lists are kept as stored. The tower tool leaves KaiList1/2
            // unsized, and no one reads them: giving them an entry here made a reopened
            // document save back 20 more bytes per crane than it read. A height list without
            // entry 1 stays so too: the 3D view then takes the crane's default heights, which a
            // 0 put in here would have replaced.
            if (badKai(m.Kai1)) {
                m.Kai1 = 0;
                m.Lvl1 = ValueAt(m.TakasaList1, 1);
            }
            if (badKai(m.Kai2)) {
                m.Kai2 = 0;
                m.Lvl2 = ValueAt(m.TakasaList2, 1);
            }
        } else {
            if (badKai(m.Kai1)) {
                m.Kai1 = 0;
                m.Lvl1 = m.Takasa;
            }
        }
    }

    for (int32_t i = 1; i <= page.RtCount; ++i) {
        RitsumenData& rt = page.Rt(i);
        rt.SelFlg = 0;
        Fit1(rt.ObjCount, rt.ObjList);
        Fit1(rt.ZuCount, rt.Zu);
        Fit1(rt.GroupCount, rt.Group);
        for (auto& g : rt.Group) Fit1(g.MemberNum, g.Member);
        for (auto& item : rt.ObjList) Fit1(item.GroupNum, item.GroupNo);
        for (int32_t j = 1; j <= rt.ZuCount; ++j) rt.Zu(j).SelFlg = 0;
    }
    Renumber_RitsumenRef(page, false);

    for (int32_t i = 1; i <= page.AsCount; ++i) {
        AshibaData& a = page.As(i);
        a.SelFlg = 0;
        if (badKai(a.Kai)) {
            a.Kai = 0;
            a.Lvl = ValueAt(a.DanH, 0);
        }
        if (a.SheetStyle == 0) {
            a.SheetCr = kDefaultSheetCr;
            a.SheetStyle = kDefaultSheetStyle;
            a.JackFlg = 0;
            a.JackTakasa = 0;
            notes.sheetDefaults = true;
        }
    }
    // Gates and enclosures on a missing level stand at their bottom height.
    auto unselectOnLevel = [&](auto& r) {
        r.SelFlg = 0;
        if (badKai(r.Kai)) {
            r.Kai = 0;
            r.Lvl = r.H[0];
        }
    };
    for (int32_t i = 1; i <= page.GtCount; ++i) unselectOnLevel(page.Gt(i));
    for (int32_t i = 1; i <= page.KkCount; ++i) {
        KarikakoiData& k = page.Kk(i);
        unselectOnLevel(k);
        // Files before version 12 wrote 0 for a solid panel; since then 0 is the user's "no
        // fill" and is kept.
        if (version_ < 12 && k.PaintStyle == 0) k.PaintStyle = 1;
    }
}

void DocReader::finishDocument() {
    for (int32_t i = 1; i <= doc_.DocPageCount; ++i) {
        const PageData& page = doc_.DocPages(i);
        PageViewData& view = doc_.DocPageViews(i);
        Fit1(view.GroupCount, view.Group);
        Fit0(view.VpCount, view.Vp);
        // Groups keep only members that are draw-order positions of the page.
        for (int32_t g = 1; g <= view.GroupCount; ++g) {
            GroupData& group = view.Group(g);
            Fit1(group.MemberNum, group.Member);
            if (group.MemberNum <= 0) continue;
            std::vector<int16_t> kept;
            for (int32_t m = 1; m <= group.MemberNum; ++m) {
                int16_t no = group.Member(m);
                if (no >= 1 && no <= page.ObjCount) kept.push_back(no);
            }
            group.MemberNum = static_cast<int16_t>(kept.size());
            if (!kept.empty()) {
                group.Member = BoundedArray<int16_t>::withBounds(1, group.MemberNum);
                std::copy(kept.begin(), kept.end(), group.Member.begin());
            }
        }
        MacControlData& mac = doc_.DocPageMacCtl(i);
        Fit1(mac.MacNum, mac.Mac);
        Fit0(mac.SceneNum, mac.Scene);
        for (auto& list : mac.Mac) Fit0(list.SceneCount, list.State);
        doc_.DocPageGroupeOff(i) = IntListData{};
        doc_.PrintPageSw(i) = 0;
    }
    Fit1(doc_.TextureNum, doc_.TextureList);
    Fit1(doc_.DocExtraNum, doc_.DocExtraList);
    Fit1(doc_.BunruiNum, doc_.BunruiList);
    for (auto& cat : doc_.BunruiList) Fit1(cat.NameNum, cat.Names);
    doc_.DocModified = 0;
    doc_.BackupDone = 0;
}

// ---------------------------------------------------------------------------------------------
// Writing

// Writes the file into an empty output: 404 zero bytes where the directory goes, then the
// sections, noting their positions. The caller puts the directory in place at the end.
class DocWriter {
  public:
    DocWriter(BinaryWriter& w, platform::WorkerPool* workers) : w_(w), workers_(workers) {}

    void run(const Document& doc, const PageSetRef& pages,
             const std::function<void(int, int)>& progress);
    // The directory's bytes: entry i is the 1-based position of section i, 0 when absent.
    std::array<uint8_t, kDirectoryBytes> directory() const {
        std::array<uint8_t, kDirectoryBytes> bytes;
        std::memcpy(bytes.data(), dir_.data(), kDirectoryBytes);  // little-endian, as w_ writes
        return bytes;
    }

  private:
    void entry(int i) { dir_[i] = static_cast<int32_t>(w_.position() + 1); }
    template <class T>
    void writeList(const BoundedArray<T>& list, int16_t count) {
        int16_t n = count;
        Fit1(n, list);
        w_.write(n);
        for (int32_t i = 1; i <= n; ++i) w_.write(list(i));
    }

    BinaryWriter& w_;
    platform::WorkerPool* workers_;
    std::array<int32_t, kDirectoryEntries> dir_{};
};
static_assert(sizeof(std::array<int32_t, kDirectoryEntries>) == kDirectoryBytes);

void DocWriter::run(const Document& doc, const PageSetRef& ps,
                    const std::function<void(int, int)>& progress) {
    const std::array<uint8_t, kDirectoryBytes> zeros{};
    w_.writeBytes(zeros.data(), zeros.size());
    // 1: header.
    entry(1);
    w_.write(DataFileHeader{});
    // 2: pages, each followed by its view (entry 9 says so).
    entry(2);
    entry(9);
    int16_t count = ps.count;
    Fit1(count, ps.pages);
    w_.write(count);
    const PageViewData noView;
    std::vector<StoredPageRef> pages(static_cast<std::size_t>(count));
    for (int32_t i = 1; i <= count; ++i) {
        pages[i - 1] = {&ps.pages(i), ps.views.contains(i) ? &ps.views(i) : &noView};
    }
    WritePageSequence(
        w_, pages,
        [&](std::size_t i) {
            if (progress) progress(static_cast<int>(i) + 1, count);
        },
        workers_);
    // 3: current page; 4: print settings; 6: background colour; 8: catalogues.
    entry(3);
    w_.write(ps.current);
    entry(4);
    w_.write(doc.Print);
    entry(6);
    w_.write(doc.PlanBackColor);
    entry(8);
    WriteCatalogues(w_, DocCatalogues(doc));
    // 10: spare records, only when there are some.
    if (doc.DocExtraNum > 0) {
        entry(10);
        writeList(doc.DocExtraList, doc.DocExtraNum);
    }
    // 11: grip size; 12: categories; 13: billboard pictures; 14: background switch.
    entry(11);
    w_.write(doc.SelPointSize);
    if (DocumentVersion >= BunruiDataVer) {
        entry(12);
        writeList(doc.BunruiList, doc.BunruiNum);
        entry(13);
        writeList(doc.TextureList, doc.TextureNum);
    }
    entry(14);
    w_.write(doc.ShowBackImage);
    // 15: the machine scenes of every page.
    entry(15);
    const MacControlData noScenes;
    for (int32_t i = 1; i <= count; ++i) w_.write(ps.scenes.contains(i) ? ps.scenes(i) : noScenes);
}

// What encoding came to. Fails (WriteFailed, detail set) only when a text was too long for
// its field.
DocFileResult EncodeResult(const BinaryWriter& w) {
    DocFileResult res;
    res.version = DocumentVersion;
    res.unencodable = w.unencodable();
    if (!w.ok()) {
        res.status = DocFileStatus::WriteFailed;
        res.detail = "text too long in " + w.errorField();
    }
    return res;
}

// Hands the writer's bytes to the file being written.
class FileSink : public ByteSink {
  public:
    explicit FileSink(AtomicFileWriter& file) : file_(file) {}
    void append(const uint8_t* p, std::size_t n) override { file_.write(p, n); }
    std::size_t size() const override { return file_.size(); }

  private:
    AtomicFileWriter& file_;
};

void ShowFileError(const DocFileContext& ctx, const std::string& path, const std::string& text) {
    if (ctx.ui)
        ctx.ui->message(text, FileOpenErrorTitle(path), platform::MsgButtons::Ok,
                        platform::MsgIcon::Exclamation);
}

DocFileResult ReadFile(const std::string& path, Document& doc, const DocFileContext& ctx) {
    // Temporary files a killed save of this document left beside it go.
    RemoveInterruptedWrites(path);
    int err = 0;
    auto bytes = ReadWholeFile(path, &err);
    if (!bytes) {
        ShowFileError(ctx, path, FileErrorDescription(err));
        DocFileResult res;
        res.status = DocFileStatus::OpenFailed;
        return res;
    }
    // The catalogue file's models, reloaded silently; the document's are merged into them.
    Catalogues loaded = DocCatalogues(doc);
    if (!ctx.catalogueFile.empty()) {
        platform::SilentUi silent;
        Buhin_FileRead(loaded, ctx.catalogueFile, false, silent);
    }
    Document fresh;
    DocFileResult res = DecodeDocument(*bytes, loaded, fresh, ctx.workers);
    if (!res.ok()) {
        if (ctx.ui) {
            const char* text = res.status == DocFileStatus::NewerVersion ? kNewerVersionMessage
                                                                         : kWrongKindMessage;
            ctx.ui->message(text, kReadErrorTitle, platform::MsgButtons::Ok,
                            platform::MsgIcon::Critical);
        }
        return res;
    }
    fresh.DocFilePath = path;
    doc = std::move(fresh);
    return res;
}

}  // namespace

Catalogues& DocCatalogues(Document& doc) {
    return doc.Catalogue;
}
const Catalogues& DocCatalogues(const Document& doc) {
    return doc.Catalogue;
}

DocFileResult DecodeDocument(std::span<const uint8_t> bytes, const Catalogues& loaded,
                             Document& out, platform::WorkerPool* workers) {
    DocReader reader(bytes, loaded, out, workers);
    return reader.run();
}

DocFileResult EncodeDocument(const Document& doc, const PageSetRef& pages,
                             std::vector<uint8_t>& out,
                             const std::function<void(int, int)>& progress,
                             platform::WorkerPool* workers) {
    out.clear();
    BinaryWriter w(out);
    DocWriter writer(w, workers);
    writer.run(doc, pages, progress);
    const auto dir = writer.directory();
    std::memcpy(out.data(), dir.data(), dir.size());
    return EncodeResult(w);
}

DocFileResult EncodeDocument(const Document& doc, std::vector<uint8_t>& out,
                             platform::WorkerPool* workers) {
    return EncodeDocument(doc,
                          PageSetRef{doc.DocPages, doc.DocPageViews, doc.DocPageMacCtl,
                                     doc.DocPageCount, doc.CurPageNo},
                          out, {}, workers);
}

DocFileResult DataFile_Write(const std::string& path, Document& doc, const PageSetRef& pages,
                             const DocFileContext& ctx) {
    // Streamed into the temporary file beside the target; the directory goes in last.
    AtomicFileWriter file(path);
    FileSink sink(file);
    DocFileResult res;
    std::array<uint8_t, kDirectoryBytes> dir;
    {
        BinaryWriter w(sink);
        DocWriter writer(w, ctx.workers);  // streamed: pages are written in turn
        writer.run(doc, pages, ctx.progress);
        dir = writer.directory();
        res = EncodeResult(w);
    }
    if (!res.ok()) {  // the temporary file is dropped with `file`
        ShowFileError(ctx, path, "文字列が長すぎるため保存できません。(" + res.detail + ")");
        return res;
    }
    file.writeAt(0, dir.data(), dir.size());
    if (!file.commit()) {
        ShowFileError(ctx, path, FileErrorDescription(file.error()));
        res.status = DocFileStatus::WriteFailed;
        res.detail = FileErrorDescription(file.error());
        return res;
    }
    if (res.unencodable > 0 && ctx.ui) {
        ctx.ui->message(std::to_string(res.unencodable) + " 文字を「?」に置き換えて保存しました。",
                        "保存", platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    }
    doc.DocModified = 0;
    return res;
}

DocFileResult DataFile_ReadWrite(const std::string& mode, const std::string& path, Document& doc,
                                 const DocFileContext& ctx) {
    std::string m;
    for (char c : mode)
        if (!std::isspace(static_cast<unsigned char>(c)))
            m += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (m == "I") return ReadFile(path, doc, ctx);
    if (m == "O") {
        return DataFile_Write(path, doc,
                              PageSetRef{doc.DocPages, doc.DocPageViews, doc.DocPageMacCtl,
                                         doc.DocPageCount, doc.CurPageNo},
                              ctx);
    }
    DocFileResult res;
    res.status = DocFileStatus::BadMode;
    return res;
}

}  // namespace plenova::document
