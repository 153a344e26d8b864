/*
 * Supports the DXF export tests from both ends. One group of helpers assembles arrays, figures,
 * pages and scaffolds; ExportText then runs the exporter into a string, and Lines, Entities and
 * CheckTags read that string back. The face helpers work on the builders' output directly, without
 * any text. CheckTags splits the text itself instead of calling Lines, because it returns problems
 * as strings where Lines records test failures. The catalogue is the only state shared between
 * calls.
 */
#include "dxf_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string_view>

#include "export/dxf/dxf_solids.h"
#include "support/fake_ui.h"
#include "support/page_objects.h"

namespace plenova::exports::dxf::testing {

using namespace document;

namespace {

// A coordinate as the writer formats it: a sign or a blank, then 0, an integer without leading
// zeros, or a decimal without trailing zeros, an optional exponent "E±dd…", and a blank.
bool WellFormedNumber(std::string_view v) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The shortest valid value has three characters, such as " 0 ". The size test also guarantees
    // that one character is left after the sign and the blank are cut off, so v[0] below exists.
    if (v.size() < 3 || (v.front() != ' ' && v.front() != '-') || v.back() != ' ') return false;
    v = v.substr(1, v.size() - 2);
    std::size_t i = 0;
    // A leading 0 ends the integer part at once, so in "05" the 5 is left over and the final
    // length check rejects it.
    if (v[0] == '0') {
        i = 1;
    } else if (digit(v[0])) {
        while (i < v.size() && digit(v[i])) ++i;
    } else {
        return false;
    }
    if (i < v.size() && v[i] == '.') {
        const std::size_t start = ++i;
        while (i < v.size() && digit(v[i])) ++i;
        if (i == start || v[i - 1] == '0') return false;  // no digits, or a trailing zero
    }
    // The exponent needs a sign and at least two digits: "1.5E+05" passes, while "1.5E5" and
    // "1.5E+5" fail.
    if (i < v.size() && v[i] == 'E') {
        if (++i >= v.size() || (v[i] != '+' && v[i] != '-')) return false;
        const std::size_t start = ++i;
        while (i < v.size() && digit(v[i])) ++i;
        if (i - start < 2) return false;
    }
    return i == v.size();
}

}  // namespace

platform::BoundedArray<float> Floats(std::initializer_list<float> v) {
    return Floats(std::vector<float>(v));
}

// Bounds 1 to 0 mean an empty array whose first appended value gets index 1. Empty input returns
// it in that state.
platform::BoundedArray<float> Floats(const std::vector<float>& v) {
    platform::BoundedArray<float> a = platform::BoundedArray<float>::withBounds(1, 0);
    for (float f : v) a.append(f);
    return a;
}

ZukeiData Figure(uint8_t syu, const Points& points, std::vector<float> heights) {
    ZukeiData z;
    z.Syu = syu;
    z.ShowFlg = -1;
    z.PaintStyle = 0;
    z.PointNum = static_cast<int32_t>(points.size());
    z.X = Floats({});
    z.Y = Floats({});
    for (const auto& [x, y] : points) {
        z.X.append(x);
        z.Y.append(y);
    }
    // Without heights the figure gets two zeros, so Takasa is not left empty.
    if (heights.empty()) heights.assign(2, 0.f);
    z.Takasa = Floats(heights);
    z.TopOffX = Floats({0});
    z.TopOffY = Floats({0});
    return z;
}

ZukeiData LineFigure(uint8_t keijo3D, float x1, float y1, float z1, float x2, float y2, float z2) {
    ZukeiData z = Figure(ZukeiData::SyuLine, {{x1, y1}, {x2, y2}}, {z1, z2});
    z.Keijo3D = keijo3D;
    return z;
}

PageData Page(float level1) {
    PageData p = MakeNewPage("1", 50000, 30000);
    LevelData l;
    l.ShowFlg = -1;
    l.Takasa = level1;
    // Drops slots beyond KaiCount, so the new level lands directly after the counted ones. The
    // count is then read back from the upper bound to keep the two in step.
    p.Kai.redimPreserve(p.KaiCount, 0);
    p.Kai.append(l);
    p.KaiCount = static_cast<int16_t>(p.Kai.ubound());
    return p;
}

void AddToSheet(RitsumenData& sheet, const ZukeiData& z) {
    plenova::testing::AppendObject(sheet, sheet.Zu, sheet.ZuCount, z, KindZukei);
}

const Catalogues& ProgramCatalogues() {
    static const Catalogues loaded = [] {
        Catalogues c;
        plenova::testing::FakeUi ui;
        const BuhinFileStatus status =
            Buhin_FileRead(c, PLENOVA_BUILD_DIR "/data/PN_Buhin.Dat", false, ui);
        // ASSERT cannot be used in a lambda that returns a value. The load runs once per process,
        // so a failure is reported only in the test that first asks for the catalogue.
        EXPECT_EQ(status, BuhinFileStatus::Loaded) << "the program's catalogue";
        return c;
    }();
    return loaded;
}

std::string ExportText(const PageData& page, DxfLayerTable& layers, int16_t ritsumenMode,
                       const PageData* planPage, int16_t textureNum) {
    // The inner block ends the writer's life before out is returned, so anything it hands over on
    // destruction still reaches out.
    std::string out;
    {
        DxfTextWriter w([&out](std::string_view s) { out.append(s); });
        DxfExportSource src;
        src.page = &page;
        src.planPage = planPage;
        src.RitsumenMode = ritsumenMode;
        src.TextureNum = textureNum;
        src.catalogues = &ProgramCatalogues();
        Dxf_WriteDocument(w, layers, src);
    }
    return out;
}

std::string ExportText(const PageData& page) {
    DxfLayerTable layers;
    return ExportText(page, layers);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        if (lf == std::string::npos) {
            ADD_FAILURE() << "last line without CR LF";
            lines.push_back(text.substr(pos));
            break;
        }
        // An LF at pos is an empty line without CR. Testing for it first keeps text[lf - 1] off
        // the previous line and the length below from wrapping round.
        if (lf == pos || text[lf - 1] != '\r') ADD_FAILURE() << "line without CR before LF";
        lines.push_back(text.substr(pos, lf > pos ? lf - pos - 1 : 0));
        pos = lf + 1;
    }
    return lines;
}

std::vector<Entity> Entities(const std::string& text) {
    const std::vector<std::string> l = Lines(text);
    std::vector<Entity> out;
    for (std::size_t i = 0; i + 1 < l.size(); i += 2) {
        if (l[i] != "0" || (l[i + 1] != "3DFACE" && l[i + 1] != "LINE")) continue;
        Entity e;
        e.type = l[i + 1];
        std::size_t j = i + 2;
        std::array<float, 3> p{};
        for (; j + 1 < l.size() && l[j] != "0"; j += 2) {
            const int code = std::stoi(l[j]);
            if (code == 8) e.layer = l[j + 1];
            if (code >= 10 && code <= 33) {
                // The tens digit picks the axis and the units digit the corner: 11, 21 and 31 are
                // X, Y and Z of the second corner. A corner is stored when its Z arrives, so Z
                // must come last.
                p[code / 10 - 1] = std::stof(l[j + 1]);
                if (code / 10 == 3) e.points.push_back({p[0], p[1], p[2]});
            }
        }
        out.push_back(std::move(e));
        // j stands on the 0 that opens the next entity; the loop's own step of 2 brings i back to
        // it.
        i = j - 2;
    }
    return out;
}

std::vector<std::string> CheckTags(const std::string& text) {
    std::vector<std::string> problems;
    auto fail = [&](const std::string& s) {
        if (problems.size() < 20) problems.push_back(s);
    };
    // Lines, each ending in CR LF.
    std::vector<std::string> l;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        // Stops at the first bad line end, since the pairing of codes and values depends on
        // correct lines.
        if (lf == std::string::npos || lf == pos || text[lf - 1] != '\r') {
            fail("line without CR LF at byte " + std::to_string(pos));
            return problems;
        }
        std::string line = text.substr(pos, lf - pos - 1);
        if (line.find('\r') != std::string::npos) fail("stray CR in line " + line);
        l.push_back(std::move(line));
        pos = lf + 1;
    }
    if (l.size() % 2 != 0) fail("odd number of lines");
    const std::vector<std::string> head = {"0", "SECTION", "2", "ENTITIES", "999"};
    // Ten lines are the smallest frame: three pairs at the head, then ENDSEC and EOF. The size
    // test comes first, so std::equal cannot run past the end.
    if (l.size() < 10 || !std::equal(head.begin(), head.end(), l.begin()))
        fail("frame does not start with the ENTITIES section and its comment");
    if (l.size() < 4 || l[l.size() - 4] != "0" || l[l.size() - 3] != "ENDSEC" ||
        l[l.size() - 2] != "0" || l[l.size() - 1] != "EOF")
        fail("frame does not end with ENDSEC and EOF");
    static const std::set<std::string> known = {"0",  "2",  "8",  "10", "20", "30",
                                                "11", "21", "31", "12", "22", "32",
                                                "13", "23", "33", "62", "999"};
    static const std::vector<std::string> faceCodes = {"8",  "62", "10", "20", "30", "11", "21",
                                                       "31", "12", "22", "32", "13", "23", "33"};
    static const std::vector<std::string> lineCodes = {"8", "10", "20", "30", "11", "21", "31"};
    for (std::size_t i = 0; i + 1 < l.size(); i += 2) {
        const std::string& code = l[i];
        const std::string& value = l[i + 1];
        if (!known.count(code)) {
            fail("unknown group code " + code);
            continue;
        }
        const int c = std::stoi(code);
        if (c >= 10 && c <= 33) {
            if (!WellFormedNumber(value)) fail("badly formatted number '" + value + "'");
            if (!std::isfinite(std::stod(value))) fail("non-finite number " + value);
        }
        if (c == 8 && value.empty()) fail("empty layer name");
        if (c == 0 && (value == "3DFACE" || value == "LINE")) {
            const auto& codes = value == "3DFACE" ? faceCodes : lineCodes;
            for (std::size_t k = 0; k < codes.size(); ++k) {
                // Group k sits k pairs after the entity's own pair: for a 3DFACE, k = 2 gives i +
                // 6, which must hold "10". Checking stops at the first mismatch, as one missing
                // group would displace those after it.
                const std::size_t at = i + 2 + 2 * k;
                if (at + 1 >= l.size() || l[at] != codes[k]) {
                    fail(value + " entity with a missing or misplaced group " + codes[k]);
                    break;
                }
            }
            if (value == "3DFACE" && i + 5 < l.size() && l[i + 5] != "8")
                fail("3DFACE colour is not 8");
        } else if (c == 0 && value != "SECTION" && value != "ENDSEC" && value != "EOF") {
            fail("unknown entity " + value);
        }
    }
    return problems;
}

// Cross product of the edges 1-2 and 1-3; corner 4 plays no part. Corners (0,0,0), (1,0,0),
// (1,1,0) give (0,0,1), and three corners in line give zero.
std::array<double, 3> FaceNormal(const DxfFaceRec& f) {
    const auto& a = f.Vtx[0];
    const auto& b = f.Vtx[1];
    const auto& c = f.Vtx[2];
    const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
    const double vx = c.X - a.X, vy = c.Y - a.Y, vz = c.Z - a.Z;
    return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

// Half the length of the cross product is a triangle's area. A triangular face that repeats corner
// 3 as corner 4 adds zero for its second half.
double FaceArea(const DxfFaceRec& f) {
    auto tri = [](const PointXYZ& a, const PointXYZ& b, const PointXYZ& c) {
        const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
        const double vx = c.X - a.X, vy = c.Y - a.Y, vz = c.Z - a.Z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        return std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
    };
    return tri(f.Vtx[0], f.Vtx[1], f.Vtx[2]) + tri(f.Vtx[0], f.Vtx[2], f.Vtx[3]);
}

PointXYZ FaceCentre(const DxfFaceRec& f) {
    PointXYZ c;
    for (const auto& p : f.Vtx) {
        c.X += p.X / 4;
        c.Y += p.Y / 4;
        c.Z += p.Z / 4;
    }
    return c;
}

// The normal's dot product with the line from the centre to the face must be positive. This suits
// convex solids with the centre inside. A face without area gives 0 and fails too.
void ExpectOutward(const std::vector<DxfFaceRec>& faces, PointXYZ centre, const std::string& what) {
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const auto n = FaceNormal(faces[i]);
        const PointXYZ c = FaceCentre(faces[i]);
        EXPECT_GT(n[0] * (c.X - centre.X) + n[1] * (c.Y - centre.Y) + n[2] * (c.Z - centre.Z), 0)
            << what << " face " << i + 1;
    }
}

// Counts what the builder really makes for a 1000 long pipe, so expected totals follow its choice
// of sides for the radius.
int PipeFaces(float r, int16_t sides) {
    Built t;
    Dxf_Pipe(t.model, t.b, false, r, 0, 0, 0, 1000, 0, 0, int16_t{sides});
    return static_cast<int>(t.faces().size());
}

document::AshibaData StraightScaffold(int spans, int lifts, int16_t code, uint8_t jackFlg) {
    document::AshibaData a;
    // PointNum holds the spans, while the lists hold one point more: 3 spans give X 0, 1800, 3600
    // and 5400. These lists start at index 0, unlike those from Floats.
    a.PointNum = static_cast<int16_t>(spans);
    a.Dansu = static_cast<int16_t>(lifts);
    std::vector<float> x, y, ox, oy, dan;
    for (int i = 0; i <= spans; ++i) {
        x.push_back(1800.f * i);
        y.push_back(0);
        ox.push_back(1800.f * i);
        oy.push_back(-900);
    }
    for (int f = 0; f <= lifts; ++f) dan.push_back(1700.f * f);
    auto from0 = [](const std::vector<float>& v) {
        platform::BoundedArray<float> r;
        r.redim(0, static_cast<int32_t>(v.size()) - 1);
        for (std::size_t i = 0; i < v.size(); ++i) r(static_cast<int32_t>(i)) = v[i];
        return r;
    };
    a.X = from0(x), a.Y = from0(y), a.OutX = from0(ox), a.OutY = from0(oy), a.DanH = from0(dan);
    a.JackFlg = jackFlg;
    // Comes after the counts are set and before setWaku fills the bays, which are numbered from 1.
    a.sizeTables();
    for (int s = 1; s <= spans; ++s)
        for (int f = 1; f <= lifts; ++f) a.setWaku(s, f, code);
    return a;
}

}  // namespace plenova::exports::dxf::testing
