// Writing the property grid back: one column of one row into the object, by kind and column,
// reaching the document on OK in one undo step that restores the page byte for byte.

#include <functional>

#include "grid_fixture.h"

namespace plenova::properties::grid::testing {
namespace {

// Checks the way from an edited row back into the document. Each case of the table builds one
// object, edits its row and looks at the page; the parameterised test around it compares the
// document's bytes before and after, so every case also proves that nothing is written early and
// that one undo step brings everything back. An edit goes either through afterEdit, as typed text,
// or through a changed row record, as an object dialog does it. Both stop at the grid's working
// page until commit. The single tests at the end cover a billboard's name, the selection column
// and the measuring of edited texts.
struct WriteCase {
    const char* what;
    // Returns the draw-order position, which the check gets back later; the edit gets the row
    // index instead.
    std::function<int16_t(GridTest&)> build;
    // Edits the row (through the grid's editing or as an object dialog does).
    std::function<void(PropertyGrid&, int row)> edit;
    // Checks the document's page after OK.
    std::function<void(GridTest&, int16_t d)> check;
};

// As an object dialog: read the row, change the record, show and write the column.
void Through(PropertyGrid& g, int row, int col, const std::function<void(RowProp&)>& change) {
    // A complete record is read first, so a case sets just the fields it is about and the others
    // are written back with the values they had.
    RowProp p = g.read(row);
    change(p);
    g.show(row, col, p);
    // Only the fields belonging to this column reach the object. A change to a field of another
    // column needs a call of its own, as the crawler crane case makes.
    g.write(row, col, p);
}

// A box's side or a cylinder's width across along one axis ("Dx", "Dy").
float Width(const char* axis, const ZukeiData& f) {
    // The result is the full width for both kinds. A cylinder's Size3D holds half of it, so
    // comparing with that field directly would be wrong by a factor of two.
    return document::Get_ZukeiSideLength(axis, f);
}

class WriteBack : public GridTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteBack, ReachesTheDocumentOnOkInOneUndoStep) {
    const WriteCase& w = GetParam();
    const int16_t d = w.build(*this);
    // Taken after the object is built, so that undoing the edit has to lead back to the page with
    // the object on it.
    const std::vector<uint8_t> before = bytes();
    openAll();
    w.edit(*grid, rowOf(d));
    EXPECT_EQ(bytes(), before) << "nothing reaches the document before OK";
    grid->commit(false);
    // One step for the whole commit, even where a case edits two columns.
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(doc.DocModified, -1);
    w.check(*this, d);
    // Comes last because it undoes the very change that the case's own check has to see.
    expectUndoRestores(before);
}

// Expected heights are the height of the level plus the offset: number 0 is the ground, and 1, 2
// and 3 lie at 0, 3500 and 7000. The -1 found in several fields is the stored form of true.
INSTANTIATE_TEST_SUITE_P(
    KindsAndColumns, WriteBack,
    ::testing::Values(WriteCase{"gate level moves both heights",
                                [](GridTest& t) { return t.addGate(100); },
                                [](PropertyGrid& g, int r) { g.afterEdit(r, ColKai1, "2"); },
                                [](GridTest& t, int16_t d) {
                                    // Level 2 with the kept offset of 100 puts the foot at 3600;
                                    // the gate's height of 5000 goes along, so its top comes to
                                    // 8600 and not just to the new level.
                                    const auto& g = t.page().Gt(t.page().ObjList(d).No);
                                    EXPECT_EQ(g.Kai, 2);
                                    EXPECT_FLOAT_EQ(g.H[0], 3600);
                                    EXPECT_FLOAT_EQ(g.H[1], 8600);
                                }},
                      WriteCase{"gate height and leaf width from its dialog",
                                [](GridTest& t) { return t.addGate(); },
                                [](PropertyGrid& g, int r) {
                                    Through(g, r, ColOther, [](RowProp& p) {
                                        // Both sizes are fractions and come back as whole numbers,
                                        // rounded to the nearest: 3999.6 to 4000 and 600.2 to 600.
                                        // The top is worked out from the rounded height.
                                        p.HH = 3999.6f;
                                        p.WW = 600.2f;
                                        p.Kai[1] = 1;
                                    });
                                },
                                [](GridTest& t, int16_t d) {
                                    const auto& g = t.page().Gt(t.page().ObjList(d).No);
                                    EXPECT_EQ(g.GateTakasa, 4000);
                                    EXPECT_EQ(g.LeafWidth, 600);
                                    EXPECT_FLOAT_EQ(g.H[1], 4000);
                                }},
                      WriteCase{"scaffold offset moves every lift",
                                [](GridTest& t) {
                                    return t.addScaffold(0, 0, {0, 1700, 3400});
                                },
                                [](PropertyGrid& g, int r) { g.afterEdit(r, ColLvl1, "500"); },
                                [](GridTest& t, int16_t d) {
                                    // Each lift keeps its distance from the foot: 0, 1700 and 3400
                                    // become 500, 2200 and 3900. Moving the foot alone would make
                                    // the first lift 500 shorter.
                                    const auto& a = t.page().As(t.page().ObjList(d).No);
                                    EXPECT_FLOAT_EQ(a.Lvl, 500);
                                    EXPECT_FLOAT_EQ(a.DanH(0), 500);
                                    EXPECT_FLOAT_EQ(a.DanH(1), 2200);
                                    EXPECT_FLOAT_EQ(a.DanH(2), 3900);
                                }},
                      WriteCase{"scaffold sheet style 1 is stored as 0",
                                [](GridTest& t) {
                                    return t.addScaffold(0, 0, {0, 1700});
                                },
                                [](PropertyGrid& g, int r) {
                                    // The row record has one pair of fill fields for all kinds;
                                    // for a scaffold the colour column puts them into the sheet's
                                    // style and colour.
                                    Through(g, r, ColColor, [](RowProp& p) {
                                        p.PaintStyle = 1;
                                        p.PaintCr = 0xAA;
                                    });
                                },
                                [](GridTest& t, int16_t d) {
                                    const auto& a = t.page().As(t.page().ObjList(d).No);
                                    EXPECT_EQ(a.SheetStyle, 0);
                                    EXPECT_EQ(a.SheetCr, 0xAA);
                                }},
                      WriteCase{"enclosure fill style 0 is stored as 1",
                                [](GridTest& t) { return t.addEnclosure(0, 3000, 4); },
                                [](PropertyGrid& g, int r) {
                                    Through(g, r, ColColor, [](RowProp& p) { p.PaintStyle = 0; });
                                },
                                [](GridTest& t, int16_t d) {
                                    // The opposite direction to the scaffold above, where 1
                                    // becomes 0, so the two kinds cannot share one conversion.
                                    EXPECT_EQ(t.page().Kk(t.page().ObjList(d).No).PaintStyle, 1);
                                }},
                      WriteCase{"a name equal to the kind word stores an empty name",
                                [](GridTest& t) {
                                    const int16_t d = t.addBox(0, 0, 1000, 1000);
                                    // A real name to begin with, so the empty name at the end must
                                    // come from the edit.
                                    t.figureAt(d).Name = "柱A";
                                    return d;
                                },
                                [](PropertyGrid& g, int r) { g.afterEdit(r, ColName, "直方体"); },
                                [](GridTest& t, int16_t d) { EXPECT_EQ(t.figureAt(d).Name, ""); }},
                      WriteCase{"billboard level keeps its height above the new base",
                                [](GridTest& t) { return t.addBillboard(3000, 1, 0, 2000); },
                                [](PropertyGrid& g, int r) { g.afterEdit(r, ColKai1, "2"); },
                                [](GridTest& t, int16_t d) {
                                    // Only the first level column is edited, yet the second level
                                    // follows it, since a billboard stands on one level. Both
                                    // heights rise by 3500: 0 to 3500 and 2000 to 5500.
                                    const auto& f = t.figureAt(d);
                                    EXPECT_EQ(f.Kai(1), 2);
                                    EXPECT_EQ(f.Kai(2), 2);
                                    EXPECT_FLOAT_EQ(f.Takasa(1), 3500);
                                    EXPECT_FLOAT_EQ(f.Takasa(2), 5500);
                                }},
                      WriteCase{"billboard width is its full width",
                                [](GridTest& t) { return t.addBillboard(3000, 0, 0, 2000); },
                                [](PropertyGrid& g, int r) {
                                    // The record holds the full width. Stored are the half, 2000,
                                    // and two end points 4000 apart, and both must agree with the
                                    // record.
                                    Through(g, r, ColOther, [](RowProp& p) { p.WW = 4000; });
                                },
                                [](GridTest& t, int16_t d) {
                                    const auto& f = t.figureAt(d);
                                    EXPECT_FLOAT_EQ(f.Size3D(1), 2000);
                                    EXPECT_FLOAT_EQ(std::hypot(f.X(2) - f.X(1), f.Y(2) - f.Y(1)),
                                                    4000);
                                }},
                      WriteCase{"H-section line keeps flange and web when its width changes",
                                [](GridTest& t) {
                                    const int16_t d = t.addLine(0, 0, 5000, 0, 30);
                                    auto& f = t.figureAt(d);
                                    // The count and the array have to grow together before the
                                    // fifth and sixth sizes can be set. Their values differ, so an
                                    // exchange of the two would be noticed.
                                    f.SizeNum = 6;
                                    f.Size3D.redim(1, 6);
                                    f.Size3D(5) = 12;
                                    f.Size3D(6) = 9;
                                    return d;
                                },
                                [](PropertyGrid& g, int r) {
                                    // The record is given only a new width, so the thicknesses can
                                    // survive only if the write keeps what the line already has.
                                    Through(g, r, ColWidth, [](RowProp& p) { p.LineWidth = 250; });
                                },
                                [](GridTest& t, int16_t d) {
                                    const auto& f = t.figureAt(d);
                                    EXPECT_FLOAT_EQ(f.LineWidth, 250);
                                    EXPECT_EQ(f.Keijo3D, 30);
                                    EXPECT_FLOAT_EQ(f.Size3D(5), 12);
                                    EXPECT_FLOAT_EQ(f.Size3D(6), 9);
                                    // The line must still have a section outline after the width
                                    // has changed.
                                    EXPECT_GT(f.OutNum, 0);
                                }},
                      WriteCase{"square section turned round stores shape 20 and four sizes",
                                [](GridTest& t) { return t.addLine(0, 0, 5000, 0, 10); },
                                [](PropertyGrid& g, int r) {
                                    Through(g, r, ColWidth, [](RowProp& p) { p.Keijyo = 1; });
                                },
                                [](GridTest& t, int16_t d) {
                                    // The shape numbers in this table are 10 for a square section,
                                    // 20 for a round one, 30 for an H and 40 for a channel.
                                    EXPECT_EQ(t.figureAt(d).Keijo3D, 20);
                                    EXPECT_EQ(t.figureAt(d).SizeNum, 4);
                                }},
                      WriteCase{"channel section survives a width edit",
                                [](GridTest& t) {
                                    const int16_t d = t.addLine(0, 0, 5000, 0, 40);
                                    auto& f = t.figureAt(d);
                                    // A channel has five sizes where the round section has four;
                                    // the fifth is the one a rewrite with the common four would
                                    // lose.
                                    f.SizeNum = 5;
                                    f.Size3D.redim(1, 5);
                                    f.Size3D(5) = 7;
                                    return d;
                                },
                                [](PropertyGrid& g, int r) {
                                    Through(g, r, ColWidth, [](RowProp& p) {
                                        p.LineWidth = 300;
                                        // The thickness is given with a minus sign, and the check
                                        // expects it stored without one, as 150.
                                        p.Thick = -150;
                                    });
                                },
                                [](GridTest& t, int16_t d) {
                                    const auto& f = t.figureAt(d);
                                    EXPECT_EQ(f.Keijo3D, 40);
                                    EXPECT_EQ(f.SizeNum, 5);
                                    EXPECT_FLOAT_EQ(f.Size3D(5), 7);
                                    EXPECT_FLOAT_EQ(f.LineWidth, 300);
                                    EXPECT_FLOAT_EQ(f.Size2, 150);
                                }},
                      WriteCase{"removing a slope keeps two heights and drops the top",
                                [](GridTest& t) { return t.addSlopedBox(); },
                                [](PropertyGrid& g, int r) {
                                    Through(g, r, ColOther, [](RowProp& p) {
                                        p.KoubaiFlg = 0;
                                        // Entries 2 to 4 all move to level 2 plus 100, while entry
                                        // 1 stays on the ground. The flat box keeps just two
                                        // heights, and its top comes to 3500 + 100 = 3600.
                                        for (int i = 2; i <= 4; ++i) {
                                            p.Kai[i] = 2;
                                            p.Lvl[i] = 100;
                                        }
                                    });
                                },
                                [](GridTest& t, int16_t d) {
                                    const auto& f = t.figureAt(d);
                                    EXPECT_EQ(f.Koubai, 0);
                                    EXPECT_EQ(f.Takasa.count(), 2);
                                    EXPECT_FLOAT_EQ(f.Takasa(2), 3600);
                                    // The array must be without any size again, not merely filled
                                    // with zeros.
                                    EXPECT_FALSE(f.TopTakasa.isSized());
                                    EXPECT_EQ(f.TopNum, 2);
                                    EXPECT_EQ(f.OutNum, 0);
                                    EXPECT_FLOAT_EQ(f.Size2, 0);
                                }},
                      WriteCase{"a slope by ratio sets the heights over every vertex",
                                [](GridTest& t) { return t.addSlopedBox(); },
                                [](PropertyGrid& g, int r) {
                                    // Only the ratio is given. The height over P2 is then no
                                    // longer the 2000 the box was built with but follows from the
                                    // run between the two points.
                                    Through(g, r, ColOther, [](RowProp& p) { p.KoubaiR = 0.5f; });
                                },
                                [](GridTest& t, int16_t d) {
                                    const auto& f = t.figureAt(d);
                                    // Rises from 1000 over P1 by half the run: 3000 over P2 (4000
                                    // further).
                                    EXPECT_FLOAT_EQ(f.TopTakasa(3), 3000);
                                    // The last entry of the top holds the ratio itself, not a
                                    // height.
                                    EXPECT_FLOAT_EQ(f.TopTakasa(4), 0.5f);
                                    // The vertices go round the box: 1 and 4 lie on the side of P1
                                    // and stay at 1000, 2 and 3 lie 4000 further along and get
                                    // 1000 + 0.5 × 4000 = 3000.
                                    EXPECT_FLOAT_EQ(f.Takasa(1), 1000);
                                    EXPECT_FLOAT_EQ(f.Takasa(2), 3000);
                                    EXPECT_FLOAT_EQ(f.Takasa(3), 3000);
                                    EXPECT_FLOAT_EQ(f.Takasa(4), 1000);
                                }},
                      WriteCase{"box size", [](GridTest& t) { return t.addBox(0, 0, 1000, 1000); },
                                [](PropertyGrid& g, int r) { g.afterEdit(r, ColSize1, "2500"); },
                                [](GridTest& t, int16_t d) {
                                    const auto& f = t.figureAt(d);
                                    // The corners and the stored size have to change together. For
                                    // a box Size3D is the full side, unlike a cylinder's.
                                    EXPECT_FLOAT_EQ(f.X(2) - f.X(1), 2500);
                                    EXPECT_FLOAT_EQ(f.Size3D(1), 2500);
                                }},
                      // A cylinder shows and takes full widths; a typed width changes that
                      // width alone.
                      WriteCase{"cylinder width",
                                [](GridTest& t) { return t.addCylinder(1500, 800); },
                                [](PropertyGrid& g, int r) { g.afterEdit(r, ColSize1, "4000"); },
                                [](GridTest& t, int16_t d) {
                                    const auto& f = t.figureAt(d);
                                    EXPECT_EQ(f.Syu, ZukeiData::SyuCylinder);
                                    // Measured from the float points of the ring, so a small
                                    // tolerance is allowed. The second width must stay at 800;
                                    // scaling the ring evenly would turn it into about 2133.
                                    EXPECT_NEAR(Width("Dx", f), 4000, 0.02);
                                    EXPECT_NEAR(Width("Dy", f), 800, 0.02);
                                }},
                      WriteCase{"cylinder depth",
                                [](GridTest& t) { return t.addCylinder(1500, 800); },
                                [](PropertyGrid& g, int r) { g.afterEdit(r, ColSize2, "2000"); },
                                [](GridTest& t, int16_t d) {
                                    const auto& f = t.figureAt(d);
                                    // The mirror image of the case above: here the first width is
                                    // the one that must not move.
                                    EXPECT_NEAR(Width("Dx", f), 1500, 0.02);
                                    EXPECT_NEAR(Width("Dy", f), 2000, 0.02);
                                }},
                      WriteCase{"cylinder turned into a box of its widths",
                                [](GridTest& t) { return t.addCylinder(1500, 800); },
                                [](PropertyGrid& g, int r) {
                                    // In the record 2 stands for a box and 1 for a cylinder, as
                                    // the next case uses it.
                                    Through(g, r, ColShape, [](RowProp& p) { p.CircleBoxFlg = 2; });
                                },
                                [](GridTest& t, int16_t d) {
                                    const auto& f = t.figureAt(d);
                                    EXPECT_EQ(f.Syu, ZukeiData::SyuBox);
                                    // The box gets the full widths, not the radii the cylinder
                                    // kept in its sizes.
                                    EXPECT_NEAR(Width("Dx", f), 1500, 0.02);
                                    EXPECT_NEAR(Width("Dy", f), 800, 0.02);
                                }},
                      WriteCase{"box turned into a cylinder through the shape column",
                                [](GridTest& t) { return t.addBox(0, 0, 1000, 600); },
                                [](PropertyGrid& g, int r) {
                                    Through(g, r, ColShape, [](RowProp& p) { p.CircleBoxFlg = 1; });
                                },
                                [](GridTest& t, int16_t d) {
                                    EXPECT_EQ(t.figureAt(d).Syu, ZukeiData::SyuCylinder);
                                    // Half of the side of 1000: the size changes its meaning from
                                    // side to radius along with the kind.
                                    EXPECT_FLOAT_EQ(t.figureAt(d).Size3D(1), 500);
                                }},
                      WriteCase{"top level of a crawler crane is not written",
                                [](GridTest& t) { return t.addMachine(2); },
                                [](PropertyGrid& g, int r) {
                                    // The first write must leave no trace in the document. The
                                    // second is a change the crane does accept, which gives the
                                    // commit something to store and the common test its undo step.
                                    Through(g, r, ColKai2, [](RowProp& p) { p.Kai[2] = 3; });
                                    Through(g, r, ColKai1, [](RowProp& p) { p.Kai[1] = 3; });
                                },
                                [](GridTest& t, int16_t d) {
                                    const auto& m = t.page().Mc(t.page().ObjList(d).No);
                                    EXPECT_EQ(m.Kai2, 0);
                                    EXPECT_EQ(m.Kai1, 3);
                                }},
                      // A crane stands at the heights its levels give: the 3D view builds it
                      // from them.
                      WriteCase{"rough-terrain crane level and offset move its height",
                                [](GridTest& t) { return t.addMachine(3); },
                                [](PropertyGrid& g, int r) {
                                    // Two edits one after the other: the second must add to the
                                    // level set by the first, 3500 + 250 = 3750, and not to the
                                    // level the crane was built on.
                                    g.afterEdit(r, ColKai1, "2");
                                    g.afterEdit(r, ColLvl1, "250");
                                },
                                [](GridTest& t, int16_t d) {
                                    const auto& m = t.page().Mc(t.page().ObjList(d).No);
                                    EXPECT_EQ(m.Kai1, 2);
                                    EXPECT_FLOAT_EQ(m.Lvl1, 250);
                                    EXPECT_FLOAT_EQ(m.Takasa, 3750);
                                }},
                      WriteCase{"tower crane levels move its base and top",
                                [](GridTest& t) { return t.addMachine(1); },
                                [](PropertyGrid& g, int r) {
                                    // Base and top are edited independently. The base goes to
                                    // level 3 at 7000; the top stays on the ground level and takes
                                    // the offset of 1000, and is not measured from the base.
                                    g.afterEdit(r, ColKai1, "3");
                                    g.afterEdit(r, ColLvl2, "1000");
                                },
                                [](GridTest& t, int16_t d) {
                                    const auto& m = t.page().Mc(t.page().ObjList(d).No);
                                    // Asserted first because the checks after it index both height
                                    // lists at 1.
                                    ASSERT_TRUE(m.TakasaList1.contains(1));
                                    ASSERT_TRUE(m.TakasaList2.contains(1));
                                    EXPECT_FLOAT_EQ(m.TakasaList1(1), 7000);
                                    EXPECT_FLOAT_EQ(m.TakasaList2(1), 1000);
                                    EXPECT_EQ(m.LevelNum, 1);
                                }},
                      WriteCase{"text font", [](GridTest& t) { return t.addText("A"); },
                                [](PropertyGrid& g, int r) {
                                    Through(g, r, ColFont, [](RowProp& p) {
                                        p.FontName = "ＭＳ ゴシック";
                                        p.FontBold = 1;
                                        p.FontSize = 20;
                                    });
                                },
                                [](GridTest& t, int16_t d) {
                                    EXPECT_EQ(t.figureAt(d).FontName, "ＭＳ ゴシック");
                                    // The record's 1 is turned into the stored form of true, -1,
                                    // and not copied.
                                    EXPECT_EQ(t.figureAt(d).FontBold, -1);
                                    EXPECT_FLOAT_EQ(t.figureAt(d).FontSize, 20);
                                }}));

// The billboard dialog of column 5 hands its shown name to the billboard: renamed there to
// the word of its kind, a billboard takes that name.
TEST_F(GridTest, TheBillboardDialogHandsItsShownName) {
    const int16_t d = addBillboard(3000, 0, 0, 2000);
    figureAt(d).Name = "看板A";
    openAll();
    // In the name column the same word would store an empty name, as a case of the table shows;
    // coming from this dialog it is kept as a name.
    Through(*grid, rowOf(d), ColText, [](RowProp& p) { p.DispName = "ビルボード"; });
    grid->commit(false);
    EXPECT_EQ(figureAt(d).Name, "ビルボード");
}

// The selection column adds to and removes from the grid's selection: a box marked selected
// that the selection does not hold keeps its mark when its check is cleared (nothing is
// removed), one it holds loses both; checking a held box again adds nothing twice.
TEST_F(GridTest, TheSelectionColumnChangesOnlyWhatTheSelectionHolds) {
    const int16_t loose = addBox(0, 0, 1000, 1000);
    const int16_t held = addBox(2000, 0, 1000, 1000);
    // Both boxes carry the mark, but only the second is also entered in the selection below, so
    // mark and selection disagree for the first one.
    figureAt(loose).SelFlg = -1;
    figureAt(held).SelFlg = -1;
    // Entered before the grid is opened, so that the grid starts with this box in its selection.
    // The entry names the box by kind and draw-order position.
    ws.SelectObjects.add(plan::SelectEntry{document::KindZukei, held, ""});
    openAll();
    // Reads the grid's working page, since this test never commits and the document's page would
    // not show the change.
    auto flag = [&](int16_t d) {
        const document::PageData& work = grid->workPage();
        return work.Zu(work.ObjList(d).No).SelFlg;
    };
    grid->setCheck(rowOf(loose), ColSel, false);
    EXPECT_EQ(flag(loose), -1);
    grid->setCheck(rowOf(held), ColSel, false);
    EXPECT_EQ(flag(held), 0);
    EXPECT_TRUE(grid->selection().empty());
    grid->setCheck(rowOf(held), ColSel, true);
    // Checked a second time on purpose; the size of 1 below proves that the selection holds no
    // duplicate.
    grid->setCheck(rowOf(held), ColSel, true);
    EXPECT_EQ(flag(held), -1);
    EXPECT_EQ(grid->selection().size(), 1u);
}

TEST_F(GridTest, EditedTextIsMeasuredAgain) {
    const int16_t d = addText("古い");
    // Takes the place of the real text measuring: it counts its calls and leaves a width that can
    // be recognised.
    struct CountingFrames : TextFrames {
        int measured = 0;
        void measure(ZukeiData& f) override {
            ++measured;
            // Finding this number in the document afterwards proves that the measured figure, and
            // not an earlier copy, was committed.
            f.TextW = 1234;
        }
    } frames;
    int& measured = frames.measured;
    // The fixture's own helper passes no text measuring, so the grid is made here with an
    // environment extended by it.
    grid.emplace([&] {
        PropertyGrid::Env e = env();
        e.textFrames = &frames;
        return e;
    }());
    SearchConditions s;
    s.sitei = false;
    grid->load(s, true);
    grid->fill();
    grid->afterEdit(rowOf(d), ColText, "新しい文字");
    grid->commit(false);
    EXPECT_EQ(figureAt(d).Name, "新しい文字");
    // Exactly one call: loading, filling and committing measure nothing, only the edit of the text
    // does.
    EXPECT_EQ(measured, 1);
    EXPECT_FLOAT_EQ(figureAt(d).TextW, 1234);
}

}  // namespace
}  // namespace plenova::properties::grid::testing
