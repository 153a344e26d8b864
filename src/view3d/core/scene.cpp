/*
 * Sends the shown objects of a page to a MeshSink one family at a time, with
 * PageSceneSource::build choosing the builder. Solid figures go to the edge and object families,
 * while those with a non-zero PaintStyle go to the translucent family, which TranslucentOrder
 * sorts first. When the inputs carry an elevation, the page itself is the sheet being edited: its
 * edges are left out and its figures are stood upright one by one. List positions and record
 * numbers start at 1, and a number without a record is passed over. The document is only read, so
 * figures are adjusted on copies.
 */
#include "view3d/core/scene.h"

#include <algorithm>

#include "document/levels.h"
#include "view3d/core/angles.h"
#include "view3d/core/text_lists.h"
#include "view3d/models/crawler_crane_model.h"
#include "view3d/models/enclosure_model.h"
#include "view3d/models/figure_builder.h"
#include "view3d/models/machine_model.h"
#include "view3d/models/rough_terrain_crane_model.h"
#include "view3d/models/tower_crane_model.h"

namespace plenova::view3d::core {

using document::PageData;
using document::RitsumenData;
using document::ZukeiData;
using geometry::Vec3;
using models::FigurePass;
using models::MeshSink;

namespace {

const models::TextListRec kNoTexts{};

// Without a text store the shared empty record is returned, so the reference is valid either way.
const models::TextListRec& FigureTexts(const SceneInputs& in, int32_t no) {
    return in.texts != nullptr ? in.texts->figure(no) : kNoTexts;
}
const models::TextListRec& SheetTexts(const SceneInputs& in, int32_t sheet, int32_t no) {
    return in.texts != nullptr ? in.texts->sheetFigure(sheet, no) : kNoTexts;
}

// Outside sheet mode, page figures that pass this test are left out of the edge, object and
// translucent families. One whose GazouNo is not a valid texture number is drawn like any other
// figure.
bool IsBillboard(const ZukeiData& z, const document::Document& doc) {
    return z.Syu == 10 && z.GazouNo >= 1 && z.GazouNo <= doc.TextureNum && z.ShowFlg != 0;
}

// The elevation's figure as it stands in 3D: mirrored sheets stand out to the other side.
ZukeiData PlacedCopy(const RitsumenData& rt, const ZukeiData& z) {
    ZukeiData copy = z;
    if (!rt.isMirrored()) return copy;
    for (int32_t i = 1; i <= copy.PointNum; ++i)
        if (copy.Takasa.contains(i)) copy.Takasa(i) = -copy.Takasa(i);
    // The top heights change sign for polylines, and for kinds 5, 6 and 8 only when OutNum is
    // above 0 and TopNum is 4. At least four entries are covered, so a figure with 2 points has
    // entries 1 to 4 negated where they exist.
    if (copy.Syu == ZukeiData::SyuPolyline ||
        ((copy.Syu == 5 || copy.Syu == 6 || copy.Syu == 8) && copy.OutNum > 0 && copy.TopNum == 4))
        for (int32_t i = 1; i <= std::max<int32_t>(copy.PointNum, 4); ++i)
            if (copy.TopTakasa.contains(i)) copy.TopTakasa(i) = -copy.TopTakasa(i);
    return copy;
}

// Stands an elevation upright on its base line.
void PlaceElevation(MeshSink& sink, const PageData& page, const RitsumenData& rt) {
    // A Kai outside 1 to KaiCount, or one without a record, leaves the base at 0. A Takasa of 3000
    // with an Lvl of 500 puts the base line at 3500.
    float base = 0;
    if (rt.Kai >= 1 && rt.Kai <= page.KaiCount && page.Kai.contains(rt.Kai))
        base = page.Kai(rt.Kai).Takasa;
    // The last call acts on the points first: the quarter turn about X takes (x, y, z) to (x, -z,
    // y), making the sheet's Y the height; then the sheet is turned to its base line and moved
    // there. The matrix stays pushed, and the caller has to pop it after drawing.
    sink.pushMatrix();
    sink.translate({rt.X1, rt.Y1, base + rt.Lvl});
    sink.rotate(GL_AngleDeg(rt.X1, rt.Y1, rt.X2, rt.Y2), {0, 0, 1});
    sink.rotate(90, {1, 0, 0});
}

// f also gets the list position, because the sheet number needed to find its texts is read from
// that entry.
template <class F>
void ForEachVisibleElevationFigure(const PageData& page, F&& f) {
    for (int32_t pos = 1; pos <= page.ObjCount; ++pos) {
        if (!page.ObjList.contains(pos) || page.ObjList(pos).Kind != document::ObjectKind::Ritsumen)
            continue;
        const int32_t no = page.ObjList(pos).No;
        if (!page.Rt.contains(no)) continue;
        const RitsumenData& rt = page.Rt(no);
        if (document::Check_RitsumenVisible(page, rt) == 0) continue;
        f(pos, rt);
    }
}

void ElevationFigures(MeshSink& sink, const SceneInputs& in, FigurePass pass) {
    const PageData& page = in.page;
    ForEachVisibleElevationFigure(page, [&](int32_t pos, const RitsumenData& rt) {
        const int32_t sheet = page.ObjList(pos).No;
        // One placement serves all figures of the sheet; the loop below only skips figures and
        // does not leave early, so push and pop stay paired.
        PlaceElevation(sink, page, rt);
        for (int32_t i = 1; i <= rt.ObjCount; ++i) {
            if (!rt.ObjList.contains(i) || rt.ObjList(i).Kind != document::ObjectKind::Zukei)
                continue;
            const int32_t zn = rt.ObjList(i).No;
            if (!rt.Zu.contains(zn)) continue;
            const ZukeiData& z = rt.Zu(zn);
            // Only PaintStyle 0 goes on, in the edge pass as in the opaque one;
            // BuildTranslucentFamily places the other figures itself.
            if (document::Check_ZukeiVisible(page, z) == 0 || z.PaintStyle != 0) continue;
            models::DrawFigureInPass(sink, PlacedCopy(rt, z), SheetTexts(in, sheet, zn), pass);
        }
        sink.popMatrix();
    });
}

// Stands the edited elevation sheet upright: lifted to its base, turned to its base line, its Y
// made the height.
void StandSheet(MeshSink& sink, const SheetPlacement& sheet) {
    sink.pushMatrix();
    sink.translate({0, 0, sheet.base});
    sink.rotate(sheet.angle, {0, 0, 1});
    sink.rotate(90, {1, 0, 0});
}

// The figures of the edited sheet in draw order, each shown one in its own placement: the
// opaque pass takes the solid ones, the translucent pass the others in draw order (a solid
// figure would only add faces of opacity 0 there).
void SheetModeFigures(MeshSink& sink, const SceneInputs& in, FigurePass pass) {
    const PageData& page = in.page;
    for (int32_t pos = 1; pos <= page.ObjCount; ++pos) {
        if (!page.ObjList.contains(pos) || page.ObjList(pos).Kind != document::ObjectKind::Zukei)
            continue;
        const int32_t no = page.ObjList(pos).No;
        if (!page.Zu.contains(no)) continue;
        const ZukeiData& z = page.Zu(no);
        // The opaque pass keeps PaintStyle 0 and any other pass keeps the rest.
        if (z.ShowFlg == 0 || (pass == FigurePass::Opaque) != (z.PaintStyle == 0)) continue;
        // Visibility is tested on the copy, whose Levellayer may have been reset to 0.
        // in.elevation must be set here; both callers check it.
        const ZukeiData copy = SheetFigureCopy(page, z, *in.elevation);
        if (document::Check_ZukeiVisible(page, copy) == 0) continue;
        StandSheet(sink, *in.elevation);
        models::DrawFigureInPass(sink, copy, FigureTexts(in, no), pass);
        sink.popMatrix();
    }
}

void DrawScaffoldFrames(MeshSink& sink, const document::AshibaData& a) {
    models::GL_DrawAshibaFrames(sink, a);
}

void DrawMachine(MeshSink& sink, const SceneInputs& in, const document::MachineData& m, int32_t n) {
    sink.material(m.PaintCr, 1.0f);
    const document::Catalogues& cat = in.doc.Catalogue;
    switch (m.Syubetsu) {
        case document::MachineData::SyubetsuTower:
            models::GL_DrawTowerCrane(sink, m, cat, in.machines, n);
            break;
        case document::MachineData::SyubetsuCrawler:
            models::GL_DrawCrawlerCrane(sink, m, cat, in.machines, n);
            break;
        case document::MachineData::SyubetsuRough:
            models::GL_DrawRoughCrane(sink, m, cat, in.machines, n);
            break;
        default:
            models::GL_DrawMachine(sink, m, cat, in.machines, n);
    }
}

}  // namespace

ZukeiData SheetFigureCopy(const PageData& page, const ZukeiData& z, const SheetPlacement& sheet) {
    ZukeiData copy = z;
    // A level beyond the page's KaiCount falls back to 0 before the caller tests visibility.
    if (copy.Levellayer > page.KaiCount) copy.Levellayer = 0;
    // Heights become relative to the sheet's origin: with originY 2000, a Y of 5000 turns into
    // 3000. The loop ends at the first missing entry.
    for (int32_t i = 1; i <= copy.PointNum && copy.Y.contains(i); ++i) copy.Y(i) -= sheet.originY;
    // For a bar line and the two H-beam boxes OutY is lowered by the same amount, which keeps it
    // in step with Y; other shapes keep theirs unchanged.
    const bool outline =
        (copy.Syu == ZukeiData::SyuLine && copy.Keijo3D == ZukeiData::ShapeBar) ||
        (copy.Syu == ZukeiData::SyuBox &&
         (copy.Keijo3D == ZukeiData::ShapeHBeam || copy.Keijo3D == ZukeiData::ShapeHBeamTurned));
    if (outline && !copy.OutY.empty())
        for (int32_t i = copy.OutY.lbound(); i <= copy.OutY.ubound(); ++i)
            copy.OutY(i) -= sheet.originY;
    return copy;
}

void BuildEdgeFamily(MeshSink& sink, const SceneInputs& in) {
    // An edited elevation sheet has no edge list.
    if (in.elevation != nullptr) return;
    const PageData& page = in.page;
    for (int32_t pos = 1; pos <= page.ObjCount; ++pos) {
        if (!page.ObjList.contains(pos) || page.ObjList(pos).Kind != document::ObjectKind::Zukei)
            continue;
        if (document::Check_ObjVisibleAt(page, pos) == 0) continue;
        const int32_t no = page.ObjList(pos).No;
        if (!page.Zu.contains(no)) continue;
        const ZukeiData& z = page.Zu(no);
        // Only figures with PaintStyle 0 get edges, and billboards get none.
        if (IsBillboard(z, in.doc) || z.PaintStyle != 0) continue;
        models::DrawFigureInPass(sink, z, FigureTexts(in, no), FigurePass::Edges);
    }
    ElevationFigures(sink, in, FigurePass::Edges);
}

void BuildObjectFamily(MeshSink& sink, const SceneInputs& in) {
    if (in.elevation != nullptr) {
        SheetModeFigures(sink, in, FigurePass::Opaque);
        return;
    }
    const PageData& page = in.page;
    for (int32_t pos = 1; pos <= page.ObjCount; ++pos) {
        if (!page.ObjList.contains(pos)) continue;
        const document::EntryKind kind = page.ObjList(pos).Kind;
        // Elevations follow after the loop through ElevationFigures, and machines have families of
        // their own.
        if (kind == document::ObjectKind::Ritsumen || kind == document::ObjectKind::Machine)
            continue;
        if (document::Check_ObjVisibleAt(page, pos) == 0) continue;
        const int32_t no = page.ObjList(pos).No;
        if (kind == document::ObjectKind::Zukei && page.Zu.contains(no)) {
            const ZukeiData& z = page.Zu(no);
            if (!IsBillboard(z, in.doc) && z.PaintStyle == 0)
                models::DrawFigureInPass(sink, z, FigureTexts(in, no), FigurePass::Opaque);
        } else if (kind == document::ObjectKind::Gate && page.Gt.contains(no)) {
            models::GL_DrawGateOpaque(sink, page.Gt(no));
        } else if (kind == document::ObjectKind::Karikakoi && page.Kk.contains(no)) {
            // Enclosures and scaffolds are split: their opaque parts and frames are drawn here,
            // their translucent parts and sheets in the translucent family.
            models::GL_DrawKarikakoiOpaque(sink, page.Kk(no));
        } else if (kind == document::ObjectKind::Ashiba && page.As.contains(no)) {
            DrawScaffoldFrames(sink, page.As(no));
        }
    }
    ElevationFigures(sink, in, FigurePass::Opaque);
}

void BuildMachineFamily(MeshSink& sink, const SceneInputs& in) {
    const PageData& page = in.page;
    for (int32_t n = 1; n <= page.McCount; ++n) {
        // The controlled machine is left to BuildControlledMachine, which applies the same
        // visibility test, so it is not drawn twice. With MacControlNo 0 no machine is left out.
        if (n == in.machines.MacControlNo || !page.Mc.contains(n)) continue;
        if (document::Check_ObjShownByKind(page, document::ObjectKind::Machine, n) == 0) continue;
        DrawMachine(sink, in, page.Mc(n), n);
    }
}

void BuildControlledMachine(MeshSink& sink, const SceneInputs& in) {
    const int32_t n = in.machines.MacControlNo;
    if (n < 1 || !in.page.Mc.contains(n)) return;
    if (document::Check_ObjShownByKind(in.page, document::ObjectKind::Machine, n) == 0) return;
    DrawMachine(sink, in, in.page.Mc(n), n);
}

void BuildFrameFamily(MeshSink& sink, const SceneInputs& in) {
    if (!in.page.Pic.contains(0)) return;
    const document::PictureData& p = in.page.Pic(0);
    // Inverts all 24 colour bits of the plan background: white (16777215) gives black (0).
    sink.material(in.doc.PlanBackColor ^ 16777215, 1.0f);
    sink.begin(models::MeshPrimitive::Lines);
    const Vec3 a{p.X, p.Y, 0}, b{p.X + p.W, p.Y, 0}, c{p.X + p.W, p.Y + p.H, 0},
        d{p.X, p.Y + p.H, 0};
    // Lines takes vertices in pairs, so the four sides are sent as 8 vertices, each corner twice.
    for (const auto& [s, e] : {std::pair{a, b}, {b, c}, {d, c}, {a, d}}) {
        sink.vertex(s);
        sink.vertex(e);
    }
    sink.end();
    // Back to opaque white, so the frame colour does not carry over to what the sink gets next.
    sink.material(16777215, 1.0f);
}

// Lists the candidates for blending, lowest key first. Each entry packs its list position and, for
// an elevation, the figure's index within the sheet. Existence of the records is checked here, and
// the builder relies on it.
std::vector<TranslucentItem> TranslucentOrder(const SceneInputs& in) {
    const PageData& page = in.page;
    std::vector<TranslucentItem> items;
    for (int32_t pos = 1; pos <= page.ObjCount; ++pos) {
        if (!page.ObjList.contains(pos)) continue;
        const document::EntryKind kind = page.ObjList(pos).Kind;
        const int32_t no = page.ObjList(pos).No;
        if (kind == document::ObjectKind::Ritsumen) {
            if (!page.Rt.contains(no)) continue;
            const RitsumenData& rt = page.Rt(no);
            if (document::Check_RitsumenVisible(page, rt) == 0) continue;
            for (int32_t i = 1; i <= rt.ObjCount; ++i) {
                if (!rt.ObjList.contains(i) || rt.ObjList(i).Kind != document::ObjectKind::Zukei ||
                    !rt.Zu.contains(rt.ObjList(i).No))
                    continue;
                const ZukeiData& z = rt.Zu(rt.ObjList(i).No);
                if (document::Check_ZukeiVisible(page, z) == 0) continue;
                // PaintStyle 1 gives 0, 5 gives 0.5, and 9 or more reaches 1 and is left out.
                // PaintStyle 0 gives -0.125 and is listed, but BuildTranslucentFamily passes over
                // it.
                const float key = (z.PaintStyle - 1) / 8.0f;
                // Position 3 with index 12 becomes 30012. The index has to stay below 10000, or it
                // would spill into the next position.
                if (key < 1) items.push_back({key, pos * 10000 + i});
            }
            continue;
        }
        if (document::Check_ObjVisibleAt(page, pos) == 0) continue;
        if (kind == document::ObjectKind::Zukei && page.Zu.contains(no) &&
            page.Zu(no).ShowFlg != 0) {
            const float key = (page.Zu(no).PaintStyle - 1) / 8.0f;
            if (key < 1) items.push_back({key, pos * 10000});
        } else if (kind == document::ObjectKind::Ashiba && page.As.contains(no) &&
                   page.As(no).ShowFlg != 0) {
            const auto look = models::Ashiba_SheetLook(page.As(no), in.sheets);
            if (!look) continue;
            // Style 1 takes 0.999 instead of the 0 the formula would give, so its key is about
            // 0.001. Style 5 gives 0.5 for both alpha and key, and 9 or more is left out.
            const float alpha = look->Style == 1 ? 0.999f : (look->Style - 1) / 8.0f;
            if (alpha < 1) items.push_back({1 - alpha, pos * 10000});
        } else if (kind == document::ObjectKind::Karikakoi && page.Kk.contains(no) &&
                   page.Kk(no).ShowFlg != 0) {
            if (const auto alpha = models::Karikakoi_PanelAlpha(page.Kk(no)))
                items.push_back({1 - *alpha, pos * 10000});
        }
    }
    // Stable, so entries with equal keys keep the page's draw order.
    std::stable_sort(
        items.begin(), items.end(),
        [](const TranslucentItem& a, const TranslucentItem& b) { return a.key < b.key; });
    return items;
}

void BuildTranslucentFamily(MeshSink& sink, const SceneInputs& in) {
    if (in.elevation != nullptr) {
        SheetModeFigures(sink, in, FigurePass::Translucent);
        return;
    }
    const PageData& page = in.page;
    for (const TranslucentItem& item : TranslucentOrder(in)) {
        // 30012 splits into position 3 and index 12; sub is 0 for objects that stand directly on
        // the page.
        const int32_t pos = item.code / 10000, sub = item.code % 10000;
        const document::EntryKind kind = page.ObjList(pos).Kind;
        // The records below are fetched without contains, because TranslucentOrder has listed only
        // entries that exist in this same page.
        const int32_t no = page.ObjList(pos).No;
        if (kind == document::ObjectKind::Zukei) {
            const ZukeiData& z = page.Zu(no);
            if (IsBillboard(z, in.doc) || z.PaintStyle == 0) continue;
            models::DrawFigureInPass(sink, z, FigureTexts(in, no), FigurePass::Translucent);
        } else if (kind == document::ObjectKind::Ashiba) {
            models::GL_DrawAshibaSheets(sink, page.As(no), in.sheets);
        } else if (kind == document::ObjectKind::Karikakoi) {
            models::GL_DrawKarikakoiTranslucent(sink, page.Kk(no));
        } else if (kind == document::ObjectKind::Ritsumen) {
            const RitsumenData& rt = page.Rt(no);
            const ZukeiData& z = rt.Zu(rt.ObjList(sub).No);
            if (z.PaintStyle == 0) continue;
            // Placed anew for each figure, because the sort can put other objects between two
            // figures of one sheet.
            PlaceElevation(sink, page, rt);
            models::DrawFigureInPass(sink, PlacedCopy(rt, z),
                                     SheetTexts(in, no, rt.ObjList(sub).No),
                                     FigurePass::Translucent);
            sink.popMatrix();
        }
    }
}

// Each call adds one family to the sink; a Family value without a case here would add nothing.
void PageSceneSource::build(Family family, MeshSink& sink) const {
    switch (family) {
        case Family::Edges:
            BuildEdgeFamily(sink, in_);
            break;
        case Family::Objects:
            BuildObjectFamily(sink, in_);
            break;
        case Family::Machines:
            BuildMachineFamily(sink, in_);
            break;
        case Family::ControlledMachine:
            BuildControlledMachine(sink, in_);
            break;
        case Family::Frame:
            BuildFrameFamily(sink, in_);
            break;
        case Family::Translucent:
            BuildTranslucentFamily(sink, in_);
            break;
    }
}

}  // namespace plenova::view3d::core
