#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <optional>

#include "dialogs/frm_preview.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

constexpr int32_t kPaperW = 16253, kPaperH = 11318;  // A4 landscape, printable

struct PreviewWindowTest : ::testing::Test {
    plenova::testing::FakeUi ui;
    std::unique_ptr<FrmPreview> frm;
    std::vector<std::pair<int16_t, double>> drawn;  // page, scale
    std::optional<int16_t> printed;                 // the page "印刷" was pressed on
    std::vector<int> waits;                         // the waits "コピー" was chosen with

    // `shownSize`: the size the window first shows at (the program shows it maximised).
    void open(int16_t pages, int16_t current = 1, QSize shownSize = {900, 650}) {
        // Each page is drawn as a black bar across the top of its paper; the buttons are
        // recorded.
        struct Ports : FrmPreviewPorts {
            PreviewWindowTest& t;
            explicit Ports(PreviewWindowTest& f) : t(f) {}
            void drawPage(platform::Canvas& c, int16_t page, double scale) override {
                t.drawn.emplace_back(page, scale);
                c.setScale(0, 0, kPaperW, kPaperH);
                c.drawRect(0, 0, kPaperW, kPaperH / 10.0, 0, true);
            }
            std::string pageName(int16_t page) override { return "Page" + std::to_string(page); }
            void print(int16_t page) override { t.printed = page; }
            void copy(int seconds) override { t.waits.push_back(seconds); }
        };
        frm = std::make_unique<FrmPreview>(kPaperW, kPaperH, pages, current, &ui,
                                           std::make_unique<Ports>(*this));
        frm->resize(shownSize);
        frm->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frm->papers().empty(); }, 3000));
    }
    std::vector<int16_t> shownPages() const {
        std::vector<int16_t> out;
        for (PreviewPaperWidget* p : frm->papers())
            if (p->isVisible()) out.push_back(p->page);
        return out;
    }
    void click(const char* name) {
        QPushButton* b = frm->button(name);
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST_F(PreviewWindowTest, OpensOnTheWholeCurrentPageDrawnAtTheZoom) {
    open(3, 2);
    EXPECT_EQ(frm->windowTitle().toStdString(), "印刷ﾌﾟﾚﾋﾞｭ-");
    EXPECT_EQ(shownPages(), std::vector<int16_t>{2});
    const shell::PreviewLayout& l = frm->layout();
    EXPECT_LT(l.zoom, 100);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().first, 2);
    EXPECT_DOUBLE_EQ(drawn.back().second, l.zoom / 100.0);
    // The whole paper fits the area, with the bar of the page at its top.
    PreviewPaperWidget* paper = frm->papers()[0];
    EXPECT_TRUE(frm->paperArea()->rect().contains(paper->geometry()));
    EXPECT_EQ(paper->picture.size(), paper->size());
    EXPECT_EQ(paper->picture.pixelColor(paper->width() / 2, 2), QColor(Qt::black));
    EXPECT_EQ(paper->picture.pixelColor(paper->width() / 2, paper->height() / 2),
              QColor(Qt::white));
    auto* label = frm->paperArea()->findChild<QLabel*>(QStringLiteral("LabelPaper0"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text().toStdString(), " 2: Page2");
    EXPECT_FALSE(frm->horizontalBar()->isVisible());
}

TEST_F(PreviewWindowTest, SeveralPagesMoveByOnePageAndAClickChoosesTheCurrentPage) {
    open(5);
    click("PushPage1_1");  // "複数頁"
    EXPECT_EQ(shownPages(), (std::vector<int16_t>{1, 2, 3, 4}));
    EXPECT_FALSE(frm->button("PushPagemove0")->isEnabled());
    click("PushPagemove1");
    EXPECT_EQ(shownPages(), (std::vector<int16_t>{2, 3, 4, 5}));
    EXPECT_FALSE(frm->button("PushPagemove1")->isEnabled());
    EXPECT_TRUE(frm->button("PushPagemove0")->isEnabled());

    QTest::mouseClick(frm->papers()[2], Qt::LeftButton);
    EXPECT_EQ(frm->layout().currentPage, 4);
    click("PushPrint");
    EXPECT_EQ(printed, 4);

    // A double-click shows that page alone at 100 %.
    QTest::mouseDClick(frm->papers()[1], Qt::LeftButton);
    EXPECT_EQ(frm->layout().zoom, 100);
    EXPECT_EQ(shownPages(), std::vector<int16_t>{3});
    EXPECT_EQ(frm->layout().currentPage, 3);
}

TEST_F(PreviewWindowTest, AtFullSizeTheHandPansThePaper) {
    open(1);
    click("PushPage1_2");  // "100%拡大": the paper is larger than the area
    PreviewPaperWidget* paper = frm->papers()[0];
    ASSERT_TRUE(frm->horizontalBar()->isVisible());
    ASSERT_TRUE(frm->verticalBar()->isVisible());
    EXPECT_EQ(paper->cursor().shape(), Qt::OpenHandCursor);
    frm->horizontalBar()->setValue(5);
    frm->verticalBar()->setValue(5);
    const QPoint before = paper->pos();

    // Dragging 60 pixels right in steps of 10: three scroll steps of 18.9 pixels (284 twips).
    // The pointer is followed in screen positions, so the paper moving under it does not count.
    QPoint at(100, 100);
    QTest::mousePress(paper, Qt::LeftButton, {}, at);
    EXPECT_EQ(paper->cursor().shape(), Qt::ClosedHandCursor);
    const QPointF origin = paper->mapToGlobal(QPointF(at));
    for (int i = 1; i <= 6; ++i) {
        const QPointF global = origin + QPointF(10 * i, 0);
        QMouseEvent move(QEvent::MouseMove, paper->mapFromGlobal(global), global, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(paper, &move);
    }
    EXPECT_EQ(frm->horizontalBar()->value(), 2);
    EXPECT_EQ(frm->verticalBar()->value(), 5);
    EXPECT_GT(paper->pos().x(), before.x());  // the paper followed the pointer
    QTest::mouseRelease(paper, Qt::LeftButton, {}, at);
    EXPECT_EQ(paper->cursor().shape(), Qt::OpenHandCursor);
    EXPECT_FALSE(frm->layout().panning);
}

TEST_F(PreviewWindowTest, AWiderWindowIsLaidOutAgainButOneSmallerThanAtFirstIsNot) {
    open(5);
    click("PushPage1_1");
    const double firstWidth = frm->layout().areaW;
    const int across = frm->layout().across;
    frm->resize(1800, 650);  // room for more papers across at the same zoom
    QApplication::processEvents();
    EXPECT_GT(frm->layout().areaW, firstWidth);
    EXPECT_GT(frm->layout().across, across);
    const double wide = frm->layout().areaW;
    frm->resize(600, 400);  // smaller than at the first layout: kept as it was
    QApplication::processEvents();
    EXPECT_EQ(frm->layout().areaW, wide);
}

// The smallest size laid out again is the window's own size, not the larger size it first
// shows at: a window shown maximised and then made smaller (restored) is laid out anew.
TEST_F(PreviewWindowTest, AWindowShownLargerIsLaidOutAgainWhenMadeSmallerDownToItsOwnSize) {
    open(5, 1, {1600, 1000});
    click("PushPage1_1");
    const double large = frm->layout().areaW;
    frm->resize(1000, 700);
    QApplication::processEvents();
    EXPECT_LT(frm->layout().areaW, large);
    const double restored = frm->layout().areaW;
    frm->resize(600, 400);  // smaller than the window's own size: kept as it was
    QApplication::processEvents();
    EXPECT_EQ(frm->layout().areaW, restored);
}

TEST_F(PreviewWindowTest, CopyWaitsAsChosenAndCloseHidesTheWindow) {
    open(2);
    QMenu* menu = frm->button("PushCopy")->menu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title().toStdString(), "キャプチャー待機時間");
    ASSERT_EQ(menu->actions().size(), 2);
    menu->actions()[1]->trigger();
    menu->actions()[0]->trigger();
    EXPECT_EQ(waits, (std::vector<int>{5, 0}));
    click("PushClose");
    EXPECT_FALSE(frm->isVisible());
}

}  // namespace
}  // namespace plenova::dialogs
