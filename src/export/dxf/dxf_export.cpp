/*
 * Turns a page of the document into DXF entities and runs the export command. Driver walks the
 * page into a DxfModel: opaque objects first, then the elevation sheets, then translucent pieces
 * sorted by a key, or, in the elevation mode, one pass over a single sheet's figures. The passes
 * open buckets on layers and hand the objects to their builders. Dxf_BuildEntities keeps the
 * result in the model, while Dxf_OutEntities streams buckets to the text writer. Export_DXF asks
 * for a file name, writes the document through an atomic writer and reports failures.
 */
#include "export/dxf/dxf_export.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>
#include <optional>
#include <tuple>
#include <vector>

#include "document/file_helpers.h"
#include "document/levels.h"
#include "export/dxf/dxf_crawler_crane.h"
#include "export/dxf/dxf_enclosure.h"
#include "export/dxf/dxf_figures.h"
#include "export/dxf/dxf_machine.h"
#include "export/dxf/dxf_rough_crane.h"
#include "export/dxf/dxf_scaffold.h"
#include "export/dxf/dxf_tower_crane.h"
#include "platform/text_helpers.h"
#include "view3d/models/enclosure_model.h"

namespace plenova::exports::dxf {

using document::AshibaData;
using document::DrawOrderItem;
using document::KarikakoiData;
using document::MachineData;
using document::PageData;
using document::RitsumenData;
using document::ZukeiData;

namespace {

template <class T>
const T* Item(const platform::BoundedArray<T>& list, int32_t i) {
    // A number stored in the document but missing from its list yields null, which callers take as
    // a reason to skip the object. The pointer leads into the list itself and lasts as long as the
    // list is unchanged.
    return list.contains(i) ? &list(i) : nullptr;
}

std::string_view NameOr(const std::string& name, std::string_view fallback) {
    // The result is a view into one of the arguments, so name must outlive its use.
    return name.empty() ? fallback : std::string_view(name);
}

// A billboard showing one of the document's stored pictures is not exported.
bool ShowsStoredPicture(const ZukeiData& f, int16_t textureNum) {
    return f.Syu == ZukeiData::SyuBillboard && f.GazouNo >= 1 && f.GazouNo <= textureNum;
}

// The shown flag of a level; an index outside the list counts as the ground level.
bool LevelShown(const PageData& page, int32_t level) {
    // An index of 7 on a page of 5 levels is looked up as 0; with no record there the level counts
    // as shown.
    if (level < 0 || level > page.KaiCount) level = 0;
    const document::LevelData* l = Item(page.Kai, level);
    return l == nullptr || l->ShowFlg != 0;
}

float LevelHeight(const PageData& page, int16_t kai) {
    if (kai >= 1 && kai <= page.KaiCount)
        if (const document::LevelData* l = Item(page.Kai, kai)) return l->Takasa;
    return 0;
}

// A figure of an elevation sheet drawn to the other side of a mirrored sheet: its heights (and
// the face heights of a sloped box, cylinder or polygon) negated.
ZukeiData SheetFigure(const ZukeiData& f, const RitsumenData& sheet) {
    ZukeiData w = f;
    if (!sheet.isMirrored()) return w;
    // Counted before the resize below, because the face heights are negated just when the stored
    // list had as many heights as the figure has points.
    const int32_t heights = w.Takasa.isSized() ? w.Takasa.count() : 0;
    const int32_t upper =
        std::max({w.X.isSized() ? w.X.ubound() : 0, w.Takasa.isSized() ? w.Takasa.ubound() : 0, 0});
    // Cuts the point count to what the longer of the two arrays holds, so a PointNum of 8 with
    // arrays ending at 4 resizes to 4.
    const int32_t n = std::clamp(w.PointNum, 0, upper);
    w.Takasa.redimPreserve(n);
    for (float& h : w.Takasa) h = -h;
    const bool solid = w.Syu == ZukeiData::SyuBox || w.Syu == ZukeiData::SyuCylinder ||
                       w.Syu == ZukeiData::SyuPolygon;
    if (solid && w.OutNum > 0 && w.TopNum == 4 && heights == w.PointNum)
        for (int32_t i = 1; i <= 4; ++i)
            if (w.TopTakasa.contains(i)) w.TopTakasa(i) = -w.TopTakasa(i);
    return w;
}

class Driver {
  public:
    Driver(DxfModel& model, DxfLayerTable& layers, const DxfExportSource& src)
        : m_(model), layers_(layers), src_(src), page_(*src.page) {}

    void run() {
        if (page_.ObjCount < 1) return;
        // The order of the passes sets the order of the buckets, with translucent pieces last. −1
        // marks the elevation mode, where the page itself is the sheet and one pass does
        // everything.
        if (src_.RitsumenMode != -1) {
            drawOrderPass();
            sheetPass();
            translucentPass();
        } else {
            elevationModePass();
        }
        // Done once after the last pass, and left out when nothing opened a bucket.
        if (m_.DxfBucketCnt() >= 1) m_.complete();
    }

  private:
    int32_t open(std::string_view layer) { return m_.openBucket(layers_.Dxf_LayerNo(layer)); }
    // Changes the layer inside the open bucket, so that a sheet's figures can share one bucket and
    // still lie on their own layers.
    void setLayer(std::string_view layer) { m_.setLayer(layers_.Dxf_LayerNo(layer)); }
    const DrawOrderItem* entry(int32_t i) const { return Item(page_.ObjList, i); }

    // Places the figures of an elevation sheet: stood up on its base line at its level.
    void beginSheetGroup(const RitsumenData& e) {
        // The turn of 90 about the first axis makes a figure's Y its height, and the third angle
        // lines it up with the sheet's base line. The caller has to close the group.
        m_.Dxf_GroupBegin();
        const float h = LevelHeight(page_, e.Kai) + e.Lvl;
        m_.Dxf_GroupOrigin(e.X1, e.Y1, h);
        m_.Dxf_GroupRotate(90, 0, Dxf_Angle(e.X1, e.Y1, e.X2, e.Y2));
    }

    // Pass 1: opaque objects in draw order.
    void drawOrderPass() {
        for (int32_t i = 1; i <= page_.ObjCount; ++i) {
            const DrawOrderItem* it = entry(i);
            if (!it || it->Kind == document::ObjectKind::Ritsumen) continue;
            if (!document::Check_ObjVisibleAt(page_, i, src_.RitsumenMode)) continue;
            const int32_t k = it->No;
            if (it->Kind == document::ObjectKind::Zukei) {
                const ZukeiData* f = Item(page_.Zu, k);
                if (!f || ShowsStoredPicture(*f, src_.TextureNum) || f->PaintStyle != 0) continue;
                Dxf_OutFigure(m_, open(NameOr(f->Name, kLayerFigure)), *f);
            } else if (it->Kind == document::ObjectKind::Machine) {
                if (const MachineData* mc = Item(page_.Mc, k)) machine(*mc);
            } else if (it->Kind == document::ObjectKind::Karikakoi) {
                // Supports always, panels when opaque.
                if (const KarikakoiData* e = Item(page_.Kk, k))
                    Dxf_OutKarikakoi(m_, open(NameOr(e->Name, kLayerEnclosure)), *e,
                                     view3d::models::Karikakoi_PanelOpacity(*e) == 1.0f, true);
            } else if (it->Kind == document::ObjectKind::Gate) {
                if (const document::GateData* g = Item(page_.Gt, k))
                    Dxf_OutGate(m_, open(NameOr(g->Name, kLayerGate)), *g);
            } else if (it->Kind == document::ObjectKind::Ashiba) {
                // Frames, jacks, landings and stair openings.
                if (const AshibaData* s = Item(page_.As, k))
                    Dxf_OutAshibaRun(m_, open(NameOr(s->Name, kLayerScaffold)), *s);
            }
        }
    }

    // Cranes and machines get a bucket on their kind's layer; their models build into it.
    void machine(const MachineData& mc) {
        // Without catalogues every model builds nothing.
        static const document::Catalogues kNone;
        const document::Catalogues& cat = src_.catalogues ? *src_.catalogues : kNone;
        switch (mc.Syubetsu) {
            case MachineData::SyubetsuTower:
                Dxf_OutTowerCrane(m_, open(NameOr(mc.Name, kLayerTowerCrane)), mc, cat);
                break;
            case MachineData::SyubetsuCrawler:
                Dxf_OutCrawlerCrane(m_, open(NameOr(mc.Name, kLayerCrawlerCrane)), mc, cat);
                break;
            case MachineData::SyubetsuRough:
                Dxf_OutRoughCrane(m_, open(NameOr(mc.Name, kLayerRoughCrane)), mc, cat);
                break;
            default:
                Dxf_OutMac(m_, open(NameOr(mc.Name, kLayerMachine)), mc, cat);
                break;
        }
    }

    // Pass 2: the elevation sheets, in the order of the page's sheet list.
    void sheetPass() {
        for (int32_t j = 1; j <= page_.RtCount; ++j) {
            const RitsumenData* e = Item(page_.Rt, j);
            if (!e || !document::Check_RitsumenVisible(page_, *e)) continue;
            // One bucket holds the whole sheet, opened on layer number 0 and switched by setLayer
            // for each figure drawn.
            const int32_t b = m_.openBucket(0);
            beginSheetGroup(*e);
            for (int32_t t = 1; t <= e->ObjCount; ++t) {
                const DrawOrderItem* it = Item(e->ObjList, t);
                if (!it || it->Kind != document::ObjectKind::Zukei) continue;
                const ZukeiData* f = Item(e->Zu, it->No);
                if (!f || !document::Check_ZukeiVisible(page_, *f) || f->PaintStyle != 0) continue;
                const ZukeiData w = SheetFigure(*f, *e);
                setLayer(NameOr(w.Name, kLayerFigure));
                Dxf_OutFigure(m_, b, w);
            }
            m_.Dxf_GroupEnd();
        }
    }

    struct Translucent {
        float value;
        int32_t pos;    // draw-order position
        int32_t sheet;  // position in an elevation sheet's own draw order, 0 otherwise
    };

    // Pass 3: translucent figures, scaffold sheets and enclosure panels, the most opaque first.
    void translucentPass() {
        std::vector<Translucent> list;
        // t decides whether an object is listed, v is its sort key. For a figure, paint style 5
        // gives t = 0.5, while style 9 gives 1 and is left out. Style 0 gives −0.125 and is
        // listed, but translucentObject draws nothing for it.
        auto add = [&list](double t, double v, int32_t i, int32_t l) {
            if (t < 1) list.push_back({static_cast<float>(v), i, l});
        };
        for (int32_t i = 1; i <= page_.ObjCount; ++i) {
            const DrawOrderItem* it = entry(i);
            if (!it) continue;
            const int32_t k = it->No;
            if (it->Kind == document::ObjectKind::Ritsumen) {
                const RitsumenData* e = Item(page_.Rt, k);
                if (!e || !document::Check_RitsumenVisible(page_, *e)) continue;
                for (int32_t l = 1; l <= e->ObjCount; ++l) {
                    const DrawOrderItem* se = Item(e->ObjList, l);
                    const ZukeiData* w = se && se->Kind == document::ObjectKind::Zukei
                                             ? Item(e->Zu, se->No)
                                             : nullptr;
                    if (!w || !document::Check_ZukeiVisible(page_, *w)) continue;
                    const double t = (w->PaintStyle - 1) / 8.0;
                    // l is kept beside the sheet's draw position i, so a sheet's figures are
                    // sorted one by one among the page's own objects.
                    add(t, t, i, l);
                }
                continue;
            }
            if (!document::Check_ObjVisibleAt(page_, i, src_.RitsumenMode)) continue;
            if (it->Kind == document::ObjectKind::Zukei) {
                const ZukeiData* f = Item(page_.Zu, k);
                if (!f || f->ShowFlg == 0) continue;
                const double t = (f->PaintStyle - 1) / 8.0;
                add(t, t, i, 0);
            } else if (it->Kind == document::ObjectKind::Ashiba) {
                const AshibaData* s = Item(page_.As, k);
                if (!s || s->ShowFlg == 0) continue;
                // Style 0 takes the setting of the export source. Style 1 would give 0 by the
                // formula; 0.999 instead gives the key 0.001 and puts it near the front.
                const int style = s->SheetStyle == 0 ? src_.SheetStyle : s->SheetStyle;
                const double t = style == 1 ? 0.999 : (style - 1) / 8.0;
                add(t, 1 - t, i, 0);
            } else if (it->Kind == document::ObjectKind::Karikakoi) {
                // See-through panels only; no fill has none.
                const KarikakoiData* e = Item(page_.Kk, k);
                if (!e || e->ShowFlg == 0) continue;
                const std::optional<float> alpha = view3d::models::Karikakoi_PanelAlpha(*e);
                if (!alpha) continue;
                const double t = *alpha;
                // An alpha of 0.3 sorts with key 0.7; an alpha of 1 is not listed, since opaque
                // panels belong to the first pass.
                add(t, 1 - t, i, 0);
            }
        }
        // Equal values keep the draw order, so that repeated exports give the same file.
        std::sort(list.begin(), list.end(), [](const Translucent& a, const Translucent& b) {
            // std::sort is not stable, but pos and sheet together differ for each entry, so no two
            // compare equal and the result is fixed.
            return std::tie(a.value, a.pos, a.sheet) < std::tie(b.value, b.pos, b.sheet);
        });
        for (const Translucent& t : list) translucentObject(t);
    }

    void translucentObject(const Translucent& t) {
        // The entry holds positions, not pointers, so the object is looked up again. Tests that
        // the listing does not make, such as stored pictures and paint style 0, are made here.
        const DrawOrderItem* it = entry(t.pos);
        if (!it) return;
        const int32_t k = it->No;
        if (it->Kind == document::ObjectKind::Zukei) {
            const ZukeiData* f = Item(page_.Zu, k);
            if (!f || ShowsStoredPicture(*f, src_.TextureNum) || f->PaintStyle == 0) return;
            Dxf_OutFigure(m_, open(NameOr(f->Name, kLayerFigure)), *f);
        } else if (it->Kind == document::ObjectKind::Ashiba) {
            // The scaffold's sheets.
            const AshibaData* s = Item(page_.As, k);
            if (s && s->ShowFlg != 0)
                Dxf_OutAshibaSheets(m_, open(NameOr(s->Name, kLayerScaffold)), *s);
        } else if (it->Kind == document::ObjectKind::Karikakoi) {
            // The enclosure's panels.
            const KarikakoiData* e = Item(page_.Kk, k);
            if (e && e->ShowFlg != 0 && view3d::models::Karikakoi_PanelAlpha(*e))
                Dxf_OutKarikakoi(m_, open(NameOr(e->Name, kLayerEnclosure)), *e, true, false);
        } else if (it->Kind == document::ObjectKind::Ritsumen) {
            const RitsumenData* e = Item(page_.Rt, k);
            if (!e) return;
            // Unlike in the second pass, a translucent sheet figure gets a bucket and a group of
            // its own, as other objects may be sorted between two figures of one sheet. The group
            // is closed below even when nothing was drawn in it.
            const int32_t b = m_.openBucket(0);
            beginSheetGroup(*e);
            const DrawOrderItem* se = Item(e->ObjList, t.sheet);
            const ZukeiData* f =
                se && se->Kind == document::ObjectKind::Zukei ? Item(e->Zu, se->No) : nullptr;
            if (f) {
                // A display level beyond the page's levels counts as the ground level.
                const int32_t level = f->Levellayer > page_.KaiCount ? 0 : f->Levellayer;
                if (LevelShown(page_, level) && f->PaintStyle != 0) {
                    const ZukeiData w = SheetFigure(*f, *e);
                    setLayer(NameOr(w.Name, kLayerFigure));
                    Dxf_OutFigure(m_, b, w);
                }
            }
            m_.Dxf_GroupEnd();
        }
    }

    // Pass 4: in the elevation mode, the current sheet's figures stood up on its base line.
    void elevationModePass() {
        // Here page_ is the sheet's own page with its record at index 1, while the level heights
        // come from the plan page when one is given.
        const RitsumenData* e = Item(page_.Rt, 1);
        if (!e) return;
        const PageData& plan = src_.planPage ? *src_.planPage : page_;
        const float h = LevelHeight(plan, e->Kai) + e->Lvl;
        const float a = Dxf_Angle(e->X1, e->Y1, e->X2, e->Y2);
        for (int32_t i = 1; i <= page_.ObjCount; ++i) {
            const DrawOrderItem* it = entry(i);
            // Paint styles are not tested in this mode: figures go out in draw order, translucent
            // or not, and other kinds of object are skipped.
            if (!it || it->Kind != document::ObjectKind::Zukei) continue;
            const ZukeiData* f = Item(page_.Zu, it->No);
            if (!f || !LevelShown(page_, f->Levellayer)) continue;
            ZukeiData w = *f;
            // Measures Y from the base line at Y2, on a copy: with Y2 = 5000 a point at 7500 lands
            // 2500 above it. A bar line also carries an outline in OutY, which must move by the
            // same amount.
            for (int32_t j = 1; j <= w.PointNum && w.Y.contains(j); ++j) w.Y(j) -= e->Y2;
            if (w.Syu == ZukeiData::SyuLine && w.Keijo3D == ZukeiData::ShapeBar)
                for (int32_t j = 1; j <= w.OutNum && w.OutY.contains(j); ++j) w.OutY(j) -= e->Y2;
            const int32_t b = open(NameOr(w.Name, kLayerFigure));
            m_.Dxf_GroupBegin();
            m_.Dxf_GroupOrigin(0, 0, h);
            m_.Dxf_GroupRotate(90, 0, a);
            Dxf_OutFigure(m_, b, w);
            m_.Dxf_GroupEnd();
        }
    }

    DxfModel& m_;
    DxfLayerTable& layers_;
    const DxfExportSource& src_;
    const PageData& page_;
};

}  // namespace

void Dxf_BuildEntities(DxfModel& model, DxfLayerTable& layers, const DxfExportSource& src) {
    // The reset comes first, so a source without a page leaves an empty model. The test is needed
    // because Driver dereferences the page pointer when constructed.
    model.reset();
    if (!src.page) return;
    Driver(model, layers, src).run();
}

void Dxf_OutEntities(DxfTextWriter& w, DxfLayerTable& layers, const DxfExportSource& src) {
    // Each object's bucket is written as soon as it is complete.
    DxfBucketWriter out(w, layers);
    DxfModel model;
    // The callback refers to out, which is declared before the model and so outlives it.
    model.streamTo([&out](const DxfBucketRec& bk) { out.write(bk); });
    if (src.page) Driver(model, layers, src).run();
    // Written even without a page, so that the section is closed in an otherwise empty file.
    w.line("0");
    w.line("ENDSEC");
}

void Dxf_WriteDocument(DxfTextWriter& w, DxfLayerTable& layers, const DxfExportSource& src) {
    Dxf_FrameBegin(w);
    Dxf_OutEntities(w, layers, src);
    Dxf_FrameEnd(w);
}

// ---------------------------------------------------------------------------------------------
// The command

std::string Dxf_ProposedName(const std::string& docFilePath) {
    if (!document::File_Exists(docFilePath)) return "修正.DXF";
    std::string name;
    document::Split_PathFile(docFilePath, name);
    name = std::string(platform::TrimWhitespace(name, platform::kSpaces));
    const std::string ext = document::Get_PathExtension(name);
    // The extra 1 is the dot: for site.dat, 8 − 3 − 1 leaves the four letters of site, giving
    // site.DXF.
    if (!ext.empty()) name.resize(name.size() - ext.size() - 1);
    return name + ".DXF";
}

bool Dxf_GetFileName(platform::Ui& ui, std::string& name, std::string& folder) {
    platform::FileDialogRequest req;
    req.title = "DXFファイル名を入力して下さい。";
    if (folder.empty()) {
        std::error_code ec;
        folder = std::filesystem::current_path(ec).string();
    }
    req.initialDir = folder;
    req.initialName = name;
    req.filters.push_back(platform::FileFilter{"DXF (*.DXF)", {"*.DXF"}});
    req.defaultSuffix = "DXF";
    const std::optional<std::string> chosen = ui.saveFile(req);
    if (!chosen || chosen->empty()) {
        name.clear();
        return false;
    }
    name = *chosen;
    std::string file;
    // The extension is sought in the file part alone, so a dot in a folder name does not count.
    // Another extension the user typed is kept.
    document::Split_PathFile(name, file);
    if (document::Get_PathExtension(file).empty()) name += ".DXF";
    folder = document::Get_PathFolder(name);
    return true;
}

bool Export_DXF(DxfExportState& state, const DxfCommandContext& ctx) {
    if (!ctx.source.page) return false;
    std::string name = Dxf_ProposedName(ctx.doc.DocFilePath);
    if (state.DxfPath.empty()) state.DxfPath = ctx.DataDir;
    // The chosen folder goes back into state, so the next export starts there; DataDir serves
    // while none is remembered.
    if (!Dxf_GetFileName(ctx.ui, name, state.DxfPath)) return false;

    if (ctx.busyCursor) ctx.busyCursor(true);
    int err = 0;
    {
        document::AtomicFileWriter file(name);
        try {
            DxfTextWriter w([&file](std::string_view bytes) {
                // Once a write has failed the rest is dropped, and the failure surfaces at commit.
                if (file.ok()) file.write(bytes.data(), bytes.size());
            });
            DxfExportSource src = ctx.source;
            if (!src.catalogues) src.catalogues = &ctx.doc.Catalogue;
            Dxf_WriteDocument(w, state.layers, src);
            // Text still held by the writer must reach the file before commit. EIO stands in when
            // no error code was kept, since err = 0 would count as success.
            w.flush();
            if (!file.commit()) err = file.error() != 0 ? file.error() : EIO;
        } catch (const std::bad_alloc&) {
            err = ENOMEM;  // the writer is dropped uncommitted: the old file stays
        }
    }
    if (ctx.busyCursor) ctx.busyCursor(false);
    if (err != 0) {
        document::ShowFileOpenError(&ctx.ui, name, err);
        return false;
    }
    return true;
}

}  // namespace plenova::exports::dxf
