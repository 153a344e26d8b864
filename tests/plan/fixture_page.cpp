/*
 * Builds the sample records and the one-page document that the plan tests draw, click and select.
 * MakeFigure fills in the defaults shared by the drawn figures, and a small builder for each kind
 * then overrides the few fields that make it distinct. MakeFixtureDocument sets up the page and
 * its upper level, then hands the builders' records to AddFixtureObject one after another. The
 * builders return independent values, so a test may also use or change one alone. The order of the
 * calls must match the FixtureObject positions, because tests address objects by them.
 */
#include "plan/fixture_page.h"

#include <algorithm>
#include <cmath>

namespace plenova::plan::fixture {

using namespace document;

namespace {

BoundedArray<float> Floats(std::initializer_list<float> v) {
    BoundedArray<float> a;
    for (float f : v) a.append(f);
    return a;
}

}  // namespace

ZukeiData MakeFigure(uint8_t syu, const std::vector<std::pair<float, float>>& points) {
    ZukeiData z;
    z.Syu = syu;
    // X, Y and Takasa grow together below, so each holds exactly PointNum entries.
    z.PointNum = static_cast<int32_t>(points.size());
    for (const auto& [x, y] : points) {
        z.X.append(x);
        z.Y.append(y);
        z.Takasa.append(0);
    }
    // Level entries as the kinds keep them: texts one, lines two, polylines one per vertex,
    // the others four.
    int levels = 4;
    // The count follows the kind and not the points: a pen stroke with four points still gets two
    // entries, and a triangular polygon gets four.
    if (syu == ZukeiData::SyuText || syu == ZukeiData::SyuText2) levels = 1;
    if (syu == ZukeiData::SyuLine || syu == ZukeiData::SyuDimension || syu == ZukeiData::SyuPen)
        levels = 2;
    // A three-point polyline gets entries 1 to 3. The lower limit of 1 keeps the range below valid
    // when the point list is empty.
    if (syu == ZukeiData::SyuPolyline) levels = std::max<int>(1, static_cast<int>(points.size()));
    z.Kai.redim(1, levels);
    z.Lvl.redim(1, levels);
    z.Size3D = Floats({1, 1, 0, 0});
    // Must equal the length of Size3D. Builders that replace Size3D supply four values again, so
    // they can leave this alone.
    z.SizeNum = 4;
    z.LineCr = FixtureLineColor;
    z.PaintCr = FixtureFillColor;
    // Style 1 draws no fill although a fill colour is set; builders that want a solid fill change
    // it to 0.
    z.PaintStyle = 1;
    z.LineWidth = 1;
    z.FontName = "ＭＳ ゴシック";
    z.FontSize = 10;
    z.FontCr = FixtureTextColor;
    z.TextWakuCr = FixtureTextColor;
    z.Keijo3D = 10;
    return z;
}

ZukeiData FixturePen() {
    ZukeiData z =
        MakeFigure(ZukeiData::SyuPen, {{1000, 1000}, {2000, 1500}, {3000, 1000}, {4000, 1500}});
    // MakeFigure set every entry to 0, so this is the only break. The mark sits on the point
    // before the gap.
    z.Takasa(2) = 1;  // the stroke breaks between points 2 and 3
    z.Name = "pen";
    return z;
}

ZukeiData FixtureLine() {
    ZukeiData z = MakeFigure(ZukeiData::SyuLine, {{1000, 3000}, {6000, 3000}});
    z.Name = "line";
    return z;
}

ZukeiData FixtureDimension() {
    // The length is 2234.5 - 1000 = 1234.5, a fraction that shows how the value is formatted.
    ZukeiData z = MakeFigure(ZukeiData::SyuDimension, {{1000, 5000}, {2234.5f, 5000}});
    z.LineWidth = 1;
    return z;
}

ZukeiData FixtureText() {
    ZukeiData z = MakeFigure(ZukeiData::SyuText, {{1000, 8000}, {4000, 8000}});
    z.Name = "ABC";
    return z;
}

ZukeiData FixtureBox() {
    ZukeiData z =
        MakeFigure(ZukeiData::SyuBox, {{8000, 1000}, {10000, 1000}, {10000, 3000}, {8000, 3000}});
    z.PaintStyle = 0;
    // The first two sizes repeat the extents of the corners: 10000 - 8000 and 3000 - 1000.
    z.Size3D = Floats({2000, 2000, 0, 3000});
    z.OutNum = 4;
    // The outline is the same as the corners, so OutNum must stay equal to PointNum.
    z.OutX = z.X;
    z.OutY = z.Y;
    return z;
}

ZukeiData FixtureCylinder() {
    std::vector<std::pair<float, float>> ring;
    // Steps of 5 degrees starting at +x: i = 0 gives point 1 at (13000, 2000) and i = 18 gives
    // point 19 at (12000, 3000). Coordinates are rounded to hundredths.
    for (int i = 0; i < 72; ++i) {
        double a = i * 6.2831852 / 72;
        ring.emplace_back(static_cast<float>(std::round((12000 + 1000 * std::cos(a)) * 100) / 100),
                          static_cast<float>(std::round((2000 + 1000 * std::sin(a)) * 100) / 100));
    }
    ZukeiData z = MakeFigure(ZukeiData::SyuCylinder, ring);
    z.Size3D = Floats({1000, 1000, 1000, 1000});
    z.Keijo3D = 20;
    return z;
}

ZukeiData FixturePolyline() {
    ZukeiData z = MakeFigure(ZukeiData::SyuPolyline, {{8000, 5000}, {10000, 5000}, {10000, 7000}});
    z.LineWidth = 200;
    z.PaintStyle = 0;
    return z;
}

ZukeiData FixturePolygon() {
    return MakeFigure(ZukeiData::SyuPolygon, {{12000, 5000}, {14000, 5000}, {13000, 7000}});
}

ZukeiData FixtureText2() {
    ZukeiData z = MakeFigure(ZukeiData::SyuText2, {{8000, 9000}, {9000, 9000}});
    z.Name = "XY";
    z.TextBaseW = 1000;
    return z;
}

ZukeiData FixtureBillboard() {
    ZukeiData z = MakeFigure(ZukeiData::SyuBillboard, {{12000, 9000}, {14000, 9000}});
    z.TextureStyle = 2;
    z.GazouNo = 0;
    return z;
}

ZukeiData FixtureStairs() {
    ZukeiData z = MakeFigure(ZukeiData::SyuStairs,
                             {{16000, 1000}, {18000, 1000}, {18000, 4000}, {16000, 4000}});
    z.Size3D = Floats({5, 100, 200, 0});
    z.PaintStyle = 1;
    return z;
}

AshibaData FixtureScaffold() {
    AshibaData a;
    a.PointNum = 2;
    // These arrays start at 0, so PointNum = 2 is the last index and the number of spans, while
    // each path has three points: x = 20000, 21800 and 23600.
    a.X.redim(0, 2);
    a.Y.redim(0, 2);
    a.OutX.redim(0, 2);
    a.OutY.redim(0, 2);
    for (int i = 0; i <= 2; ++i) {
        a.X(i) = 20000 + 1800.0f * i;
        a.Y(i) = 1000;
        a.OutX(i) = a.X(i);
        a.OutY(i) = 400;
    }
    a.LineCr = FixtureLineColor;
    a.sizeTables();
    return a;
}

KarikakoiData FixtureEnclosure() {
    KarikakoiData k;
    k.X = {20000, 25000};
    k.Y = {5000, 5000};
    k.H = {0, 3000};
    k.LineCr = FixtureLineColor;
    return k;
}

GateData FixtureGate() {
    GateData g;
    g.X = {20000, 25000};
    g.Y = {8000, 8000};
    g.H = {0, 5000};
    g.LineCr = FixtureLineColor;
    return g;
}

RitsumenData FixtureElevation() {
    RitsumenData r;
    r.Name = "";
    r.X1 = 30000;
    r.Y1 = 1000;
    r.X2 = 40000;
    r.Y2 = 1000;
    ZukeiData column = MakeFigure(ZukeiData::SyuLine, {{1000, 0}, {3000, 0}});
    // MakeFigure gives a line two level entries, so both indexes exist.
    column.Lvl(1) = 0;    // front depth
    column.Lvl(2) = 500;  // back depth
    r.Zu.append(column);
    r.ZuCount = 1;
    DrawOrderItem item;
    // The marker has a draw order of its own, and No counts within r.Zu, not within the page's
    // figures. ZuCount and ObjCount are set by hand and must follow the appends.
    item.Kind = KindZukei;
    item.No = 1;
    r.ObjList.append(item);
    r.ObjCount = 1;
    return r;
}

MachineData FixtureMachine(int16_t syubetsu, float x, float y) {
    MachineData m;
    m.Syubetsu = syubetsu;
    m.Kisyu = 1;
    m.X1 = x;
    m.Y1 = y;
    // The second and third points lie 1000 along +x and +y from the first, which agrees with the
    // angles 0 and 90 below.
    m.X2 = x + 1000;
    m.Y2 = y;
    m.X3 = x;
    m.Y3 = y + 1000;
    m.Angle2 = 0;
    m.Angle3 = 90;
    m.LineCr = FixtureLineColor;
    m.PaintCr = FixtureFillColor;
    m.PaintStyle = 1;
    m.BoomLength = 30000;
    m.LevelNum = 1;
    return m;
}

Document MakeFixtureDocument() {
    Document doc = NewDocument(50000, 30000);
    doc.PlanBackColor = 0xFFFFFF;
    PageData& page = doc.page(1);
    page.KaiCount = 1;
    // Keeps the ground level already in the array while making room for level 1.
    page.Kai.redimPreserve(1);
    page.Kai(1).KaiName = "1F";
    page.Kai(1).Takasa = 4000;
    page.Kai(1).ShowFlg = -1;

    // Figures are added before the other kinds, so a figure's number equals its draw position: the
    // box is Zu(5) and PosBox is 5. A builder inserted among them shifts both for all that follow.
    AddFixtureObject(page, FixturePen());
    AddFixtureObject(page, FixtureLine());
    AddFixtureObject(page, FixtureDimension());
    AddFixtureObject(page, FixtureText());
    AddFixtureObject(page, FixtureBox());
    AddFixtureObject(page, FixtureCylinder());
    AddFixtureObject(page, FixturePolyline());
    AddFixtureObject(page, FixturePolygon());
    AddFixtureObject(page, FixtureText2());
    AddFixtureObject(page, FixtureBillboard());
    AddFixtureObject(page, FixtureStairs());
    AddFixtureObject(page, FixtureScaffold());
    AddFixtureObject(page, FixtureEnclosure());
    AddFixtureObject(page, FixtureGate());
    AddFixtureObject(page, FixtureElevation());
    AddFixtureObject(page, FixtureMachine(MachineData::SyubetsuTower, 35000, 15000));
    AddFixtureObject(page, FixtureMachine(MachineData::SyubetsuBuhin, 42000, 15000));
    return doc;
}

}  // namespace plenova::plan::fixture
