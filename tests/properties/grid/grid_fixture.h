#pragma once
// The property test page (levels "1F" 0, "2FL" 3500, "3F" 7000) with an object property grid
// over it, and builders of the kinds the property fixture lacks (texts, cylinders, billboards,
// sloped boxes, elevation sheets).

#include <gtest/gtest.h>

#include <optional>

#include "document/figure_shape.h"
#include "document/levels.h"
#include "plan/input/presets.h"
#include "properties/grid/property_grid.h"
#include "properties/property_fixture.h"

namespace plenova::properties::grid::testing {

using document::ZukeiData;

struct GridTest : properties::testing::PropertyTest {
    GridTest() { shell::ListTable_Init(presets, {}, "ＭＳ ゴシック"); }

    PropertyGrid::Env env() {
        PropertyGrid::Env e{ws};
        e.undo = &undo;
        e.lineWidths = &presets.LineWidthList;
        e.customWidth = 1500;
        return e;
    }
    // A grid over every object of the page (the 3D view's search with 指定 off).
    PropertyGrid& openAll() {
        grid.emplace(env());
        SearchConditions s;
        s.sitei = false;
        s.view = false;
        grid->load(s, true);
        grid->fill();
        return *grid;
    }
    // The row of draw-order position d (-1 when it is not listed).
    int rowOf(int d) const {
        const auto& rows = grid->rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].drawNo == d) return static_cast<int>(i);
        return -1;
    }
    const CellView& cell(int d, int col) const { return grid->rows().at(rowOf(d)).cells[col]; }

    int16_t addText(const std::string& text, int32_t fontCr = 0) {
        ZukeiData f;
        f.Syu = ZukeiData::SyuText;
        points(f, {{0, 0}, {1000, 0}});
        levels(f, {{1, 500}});
        f.Name = text;
        f.FontName = "ＭＳ 明朝";
        f.FontSize = 14;
        f.FontCr = fontCr;
        return addFigure(f);
    }
    // A cylinder of widths dx × dy as the program makes one: a ring of 72 points, its radii
    // kept in Size3D (rx, ry, rx, ry).
    int16_t addCylinder(float dx, float dy) {
        ZukeiData f;
        f.Syu = ZukeiData::SyuBox;
        points(f, {{0, 0}, {dx, 0}, {dx, dy}, {0, dy}});
        levels(f, {{0, 0}, {0, 3000}});
        float tf = 0, tw = 0;
        EXPECT_TRUE(document::Set_ZukeiSize(f, dx, dy, 1, tf, tw));
        EXPECT_EQ(f.Syu, ZukeiData::SyuCylinder);
        EXPECT_FLOAT_EQ(f.Size3D(1), dx / 2);
        return addFigure(f);
    }
    // A billboard of width w on level kai + lvl, h high.
    int16_t addBillboard(float w, int16_t kai, float lvl, float h) {
        ZukeiData f;
        f.Syu = ZukeiData::SyuBillboard;
        f.TextureStyle = 2;
        points(f, {{10000 - w / 2, 5000}, {10000 + w / 2, 5000}});
        levels(f, {{kai, lvl}, {kai, lvl + h}});
        f.Takasa(1) = document::Level_Kai(page(), kai, lvl);
        f.Takasa(2) = f.Takasa(1) + h;
        f.SizeNum = 1;
        f.Size3D.redim(1, 1);
        f.Size3D(1) = w / 2;
        return addFigure(f);
    }
    // A box sloped from 1000 over P1 to 2000 over P2 (levels 3 and 4 on "1F").
    int16_t addSlopedBox() {
        const int16_t d = addBox(0, 0, 4000, 2000);
        ZukeiData& f = figureAt(d);
        levels(f, {{0, 0}, {0, 0}, {1, 1000}, {1, 2000}});
        f.Koubai = 1;
        f.OutNum = 2;
        f.OutX = document::BoundedArray<float>::withBounds(1, 2);
        f.OutY = document::BoundedArray<float>::withBounds(1, 2);
        f.OutX(2) = 4000;
        f.TopNum = 4;
        f.TopTakasa = document::BoundedArray<float>::withBounds(1, 4);
        f.TopTakasa(2) = 1000;
        f.TopTakasa(3) = 2000;
        return d;
    }

    shell::PresetLists presets;
    std::optional<PropertyGrid> grid;
};

}  // namespace plenova::properties::grid::testing
