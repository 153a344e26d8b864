/*
 * Shows pages as paper pictures on a grey area, with zooming, paging, panning, printing and
 * copying. The state lives in layout_, which reckons in twips: handlers change it first and then
 * carry it over to the widgets, which reckon in pixels. applyLayout sets the number and size of
 * the papers and the scroll bars, paperMove places the papers, and redraw fills in captions and
 * pictures. After a zoom or resize they run in that order, because applyLayout creates the paper
 * sets the other two work on. Page names, page drawing, printing and copying come from ports_,
 * which must not be null.
 */
#include "dialogs/frm_preview.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "platform/qt/qt_canvas.h"

namespace plenova::dialogs {

namespace {

// Rounds to the nearest pixel: at 15 twips per pixel, 100 twips become 7. Very small sizes can
// round to 0, so callers that need a real size apply their own minimum of 1.
int Px(double twips) {
    return static_cast<int>(std::lround(twips / FrmPreview::kTwipsPerPixel));
}

// Whether a paper picture of pw × ph twips can be made.
bool PictureFits(double pw, double ph) {
    // A QImage with a side of 0 is null and would look like a failed allocation, hence at least
    // one pixel each way.
    const int w = std::max(1, Px(pw)), h = std::max(1, Px(ph));
    // The product is taken in 64 bits because 60000 × 60000 would overflow an int. The limit is
    // 67,108,864 pixels, so 8192 × 8192 just passes; at four bytes a pixel that is 256 MiB.
    if (qint64(w) * h > 64 * 1024 * 1024) return false;
    // The picture is really allocated, then freed on return: a null image means that the memory
    // could not be had.
    QImage probe(w, h, QImage::Format_RGB32);
    return !probe.isNull();
}

// Keeps a widget's place in its layout while it is hidden.
void KeepPlace(QWidget* w) {
    // Otherwise showing or hiding a scroll bar would resize area_, and the event filter would
    // answer that with another layout.
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

}  // namespace

// One paper with its shadow and caption. The three widgets are children of area_, which deletes
// them; these pointers own nothing.
struct FrmPreview::PaperSet {
    PreviewPaperWidget* paper = nullptr;
    QWidget* shadow = nullptr;
    QLabel* label = nullptr;
};

// Builds and connects the controls but makes no paper yet: the first ones come from the chooseZoom
// call that showEvent queues.
FrmPreview::FrmPreview(int32_t paperWidth, int32_t paperHeight, int16_t pageCount, int16_t curPage,
                       platform::Ui* ui, std::unique_ptr<FrmPreviewPorts> ports, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ports_(std::move(ports)),
      layout_(paperWidth, paperHeight, pageCount, curPage),
      ui_(ui) {
    setWindowTitle(Q(shell::kPreviewTitle));
    setObjectName(QStringLiteral("Frm_Preview"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* bar = new QHBoxLayout;
    auto makeButton = [this, bar](const char* name, const char* caption, const char* tip) {
        auto* b = new QPushButton(Q(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        if (tip) b->setToolTip(Q(tip));
        b->setFocusPolicy(Qt::NoFocus);
        bar->addWidget(b);
        return b;
    };
    prev_ = makeButton("PushPagemove0", "前ﾍﾟｰｼﾞ", nullptr);
    next_ = makeButton("PushPagemove1", "次ﾍﾟｰｼﾞ", nullptr);
    zoom100_ = makeButton("PushPage1_2", "100%拡大", "100%で表示");
    whole_ = makeButton("PushPage1_0", "全体表示", "ﾍﾟ-ｼﾞ全体を表示");
    multi_ = makeButton("PushPage1_1", "複数頁", "縦横2ﾍﾟ-ｼﾞを表示");
    print_ = makeButton("PushPrint", "印刷", nullptr);
    copy_ = makeButton("PushCopy", "コピー",
                       "画面上のドラッグ範囲を画像としてクリップポードにｺﾋﾟｰします。");
    close_ = makeButton("PushClose", "閉じる", "ﾌﾟﾚﾋﾞｭ-画面を閉じる");
    bar->addStretch();
    zoomList_ = new QComboBox(this);
    zoomList_->setObjectName(QStringLiteral("Combo1"));
    // The zoom code travels as item data, by which chooseZoom finds the entry again.
    for (const shell::PreviewZoomEntry& e : shell::PreviewZoomList())
        zoomList_->addItem(Q(e.text), int(e.code));
    zoomList_->hide();
    v->addLayout(bar);

    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("BaseFrame"));
    area_->setAutoFillBackground(true);
    QPalette pal = area_->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    area_->setPalette(pal);
    area_->setMinimumSize(200, 150);
    area_->installEventFilter(this);
    hBar_ = new QScrollBar(Qt::Horizontal, this);
    vBar_ = new QScrollBar(Qt::Vertical, this);
    hBar_->setObjectName(QStringLiteral("ScrollYoko"));
    vBar_->setObjectName(QStringLiteral("ScrollTate"));
    for (QScrollBar* b : {hBar_, vBar_}) {
        b->setRange(1, 1);
        KeepPlace(b);
        b->hide();
    }
    grid->addWidget(area_, 0, 0);
    grid->addWidget(vBar_, 0, 1);
    grid->addWidget(hBar_, 1, 0);
    v->addLayout(grid, 1);

    cover_ = new QLabel(QStringLiteral("Preview..."), this);
    cover_->setAlignment(Qt::AlignCenter);
    cover_->setStyleSheet(QStringLiteral("QLabel { color: yellow; background: black; }"));
    cover_->setFont(QFont(QStringLiteral("Times New Roman"), 18));
    cover_->hide();

    // syncBars blocks the bars' signals, so the papers do not move by themselves and paperMove has
    // to be called here.
    connect(prev_, &QPushButton::clicked, this, [this] {
        layout_.pageMove(-1);
        syncBars();
        paperMove(true);
        redraw();
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        layout_.pageMove(+1);
        syncBars();
        paperMove(true);
        redraw();
    });
    connect(zoom100_, &QPushButton::clicked, this, [this] { chooseZoom(100); });
    connect(whole_, &QPushButton::clicked, this, [this] { chooseZoom(shell::kZoomWholePage); });
    connect(multi_, &QPushButton::clicked, this, [this] { chooseZoom(shell::kZoomTwoByTwo); });
    connect(zoomList_, &QComboBox::activated, this,
            [this](int i) { chooseZoom(int16_t(zoomList_->itemData(i).toInt())); });
    connect(print_, &QPushButton::clicked, this, [this] {
        ports_->print(layout_.currentPage);
        redraw();
    });
    auto* waitMenu = new QMenu(Q("キャプチャー待機時間"), this);
    waitMenu->setObjectName(QStringLiteral("PopupCaptureWait"));
    QAction* noWait = waitMenu->addAction(Q("待機時間なし"));
    noWait->setObjectName(QStringLiteral("CaptureWait0"));
    connect(noWait, &QAction::triggered, this, [this] { ports_->copy(0); });
    QAction* fiveSeconds = waitMenu->addAction(Q("待機時間 5秒"));
    fiveSeconds->setObjectName(QStringLiteral("CaptureWait5"));
    connect(fiveSeconds, &QAction::triggered, this, [this] { ports_->copy(5); });
    // With a menu set, a click on the button opens it, and copying starts from its entries, which
    // pass the wait in seconds.
    copy_->setMenu(waitMenu);
    connect(close_, &QPushButton::clicked, this, [this] {
        hide();
        close();
    });
    // Reached when the bar itself is moved, not from syncBars. The unforced paperMove does nothing
    // while a paper is being panned.
    connect(hBar_, &QScrollBar::valueChanged, this, [this](int value) {
        layout_.hValue = value;
        paperMove(false);
    });
    connect(vBar_, &QScrollBar::valueChanged, this, [this](int value) {
        layout_.vValue = value;
        paperMove(false);
    });
    resize(900, 650);
    // The window's own size is the smallest it is laid out again for: it opens maximised, and
    // made smaller again down to this size (restored) it lays its papers out anew.
    v->activate();
    // activate() has just laid out the 900 × 650 window, so area_ has its proper size although
    // nothing has been shown yet.
    minimumArea_ = area_->size();
}

// Defined below PaperSet because std::unique_ptr needs the complete type to delete it.
FrmPreview::~FrmPreview() = default;

// Takes the names given to makeButton above; null when no push button has that name.
QPushButton* FrmPreview::button(const char* objectName) const {
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

// The papers in use at the current zoom, in index order. paperSets_ never shrinks, so after a
// two-by-two view a single page still returns one paper, not four. Before the first layout the
// result is empty.
std::vector<PreviewPaperWidget*> FrmPreview::papers() const {
    std::vector<PreviewPaperWidget*> out;
    const int n = std::min<int>(layout_.paperCount(), int(paperSets_.size()));
    for (int i = 0; i < n; ++i) out.push_back(paperSets_[std::size_t(i)]->paper);
    return out;
}

void FrmPreview::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (firstShown_) return;
    // Set before the timer fires, so hiding and showing the window again keeps the zoom and page.
    // The delay of 0 lets the show finish first, and chooseZoom then measures the area at its
    // shown size.
    firstShown_ = true;
    // The first paint: the whole page, under a cover while it is laid out and drawn.
    QTimer::singleShot(0, this, [this] {
        cover_->setGeometry(rect());
        cover_->raise();
        cover_->show();
        chooseZoom(shell::kZoomWholePage);
        // Until now the event filter ignored resizes, since there was no layout to renew.
        firstPaintDone_ = true;
        cover_->hide();
        cover_->setText(QStringLiteral("Copy To Clipboard..."));
    });
}

bool FrmPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize && firstPaintDone_) {
        // A window made smaller than at its first layout keeps its layout.
        const QSize s = area_->size();
        // Both sides must reach the minimum: if that is 880 × 600, an area of 1000 × 500 keeps its
        // old layout.
        if (s.width() >= minimumArea_.width() && s.height() >= minimumArea_.height()) {
            layout_.paperSet(areaWidthTwips(), areaHeightTwips());
            applyLayout();
            paperMove(false);
            redraw();
        }
    }
    // The resize is only observed; area_ still receives it.
    return QWidget::eventFilter(watched, event);
}

// The inverse of Px, without rounding: at 15 twips per pixel, 800 pixels are 12000 twips.
double FrmPreview::areaWidthTwips() const {
    return area_->width() * kTwipsPerPixel;
}

double FrmPreview::areaHeightTwips() const {
    return area_->height() * kTwipsPerPixel;
}

// Takes a percentage or one of the special codes for the whole page and two by two. layout_
// decides whether the zoom is possible, with PictureFits as its test of paper sizes, and the
// widgets are touched only after it agrees.
void FrmPreview::chooseZoom(int16_t code) {
    setCursor(Qt::WaitCursor);
    for (int i = 0; i < zoomList_->count(); ++i)
        if (zoomList_->itemData(i).toInt() == code) {
            const QSignalBlocker block(zoomList_);
            zoomList_->setCurrentIndex(i);
        }
    const int largest = layout_.largestZoom;
    const bool ok = layout_.chooseZoom(code, areaWidthTwips(), areaHeightTwips(), PictureFits, ui_);
    // The button goes on asking for 100; only its caption follows the largest zoom, so a limit of
    // 80 reads "80%拡大".
    if (layout_.largestZoom != largest)
        zoom100_->setText(QString::number(layout_.largestZoom) + Q("%拡大"));
    unsetCursor();
    // A refused zoom leaves the papers as they were last laid out.
    if (!ok) return;
    applyLayout();
    paperMove(false);
    redraw();
    area_->show();
}

// Adds paper sets up to `count` and removes none; applyLayout hides the surplus. Going from one
// paper to four creates indexes 1 to 3, and each paper keeps its index to report in its signals.
void FrmPreview::ensurePapers(int count) {
    while (int(paperSets_.size()) < count) {
        const int index = int(paperSets_.size());
        auto set = std::make_unique<PaperSet>();
        // Created before the paper because later siblings lie on top.
        set->shadow = new QWidget(area_);
        set->shadow->setAutoFillBackground(true);
        set->label = new QLabel(area_);
        set->label->setObjectName(QStringLiteral("LabelPaper%1").arg(index));
        set->paper = new PreviewPaperWidget(index, area_);
        connect(set->paper, &PreviewPaperWidget::pressed, this,
                [this](int i, QPoint g) { paperPressed(i, g); });
        connect(set->paper, &PreviewPaperWidget::dragged, this,
                [this](QPoint g) { paperDragged(g); });
        connect(set->paper, &PreviewPaperWidget::released, this, [this] { paperReleased(); });
        connect(set->paper, &PreviewPaperWidget::doubleClicked, this,
                [this](int i) { paperDoubleClicked(i); });
        paperSets_.push_back(std::move(set));
    }
}

void FrmPreview::syncBars() {
    const std::pair<QScrollBar*, std::tuple<int, int, bool>> bars[] = {
        {hBar_, {layout_.hMax, layout_.hValue, layout_.hShown}},
        {vBar_, {layout_.vMax, layout_.vValue, layout_.vShown}}};
    for (const auto& [bar, values] : bars) {
        const auto [max, value, shown] = values;
        // Setting the range or value could emit valueChanged, whose handler would write into
        // layout_ and move the papers in the middle of this update.
        const QSignalBlocker block(bar);
        bar->setRange(1, max);
        bar->setValue(value);
        bar->setVisible(shown);
    }
}

// Positions and pictures are left alone here, so paperMove and redraw must follow.
void FrmPreview::applyLayout() {
    const int count = layout_.paperCount();
    ensurePapers(count);
    const QSize size(std::max(1, Px(layout_.pw)), std::max(1, Px(layout_.ph)));
    // Runs over all sets, not just the first `count`, so that papers left from a larger view are
    // hidden.
    for (std::size_t i = 0; i < paperSets_.size(); ++i) {
        PaperSet& s = *paperSets_[i];
        const bool shown = int(i) < count;
        s.paper->resize(size);
        s.shadow->resize(size);
        s.paper->setVisible(shown);
        s.shadow->setVisible(shown);
        s.label->setVisible(shown);
    }
    syncBars();
    mouseIconSet();
}

// During a pan only forced calls get through: paperDragged and the page buttons force, scroll bar
// changes do not.
void FrmPreview::paperMove(bool force) {
    if (layout_.panning && !force) return;
    const int offset = Px(shell::kPreviewShadowOffset);
    for (const shell::PreviewPaper& p : layout_.paperMove()) {
        // Rows and columns count from 1: with two papers across, row 2, column 1 is index 2.
        const int i = (p.row - 1) * layout_.across + (p.column - 1);
        if (i >= int(paperSets_.size())) break;
        PaperSet& s = *paperSets_[std::size_t(i)];
        const QPoint at(Px(p.left), Px(p.top));
        s.paper->move(at);
        s.shadow->move(at + QPoint(offset, offset));
        // The caption sits on the paper's top edge, so its height must be up to date before it is
        // placed.
        s.label->adjustSize();
        s.label->move(at.x(), at.y() - s.label->height());
        // Sent to the bottom so that it cannot cover a neighbouring paper or caption.
        s.shadow->lower();
    }
}

void FrmPreview::redraw() {
    setCursor(Qt::WaitCursor);
    // Comes first because the page buttons and the page of each paper are read from layout_ below.
    layout_.redrawClamp();
    prev_->setEnabled(layout_.prevEnabled());
    next_->setEnabled(layout_.nextEnabled());
    const int count = std::min<int>(layout_.paperCount(), int(paperSets_.size()));
    for (int i = 0; i < count; ++i) {
        PaperSet& s = *paperSets_[std::size_t(i)];
        const int16_t page = layout_.pageOfPaper(i);
        s.paper->page = page;
        QPalette pal = s.shadow->palette();
        // Blue marks the current page; the other shadows have the same grey as area_ and do not
        // stand out.
        pal.setColor(QPalette::Window,
                     page == layout_.currentPage ? QColor(0, 0, 255) : QColor(128, 128, 128));
        s.shadow->setPalette(pal);
        const std::string name = ports_->pageName(page);
        s.label->setText(Q(" " + std::to_string(page) + ": " + name));
        s.label->adjustSize();
        platform::QtCanvas canvas(s.paper->width(), s.paper->height(), 96);
        canvas.setBackColor(0xFFFFFF);
        canvas.clear();
        ports_->drawPage(canvas, page, layout_.scale);
        // The canvas ends with this round of the loop, so the paper needs its own copy. Without an
        // image it keeps its previous picture.
        if (const QImage* image = canvas.image()) s.paper->picture = image->copy();
        s.paper->update();
    }
    unsetCursor();
}

// The cursor is more than decoration: paperPressed starts a pan only where it finds the open hand.
// That is given to paper 0 alone, and only while a bar is shown and enabled.
void FrmPreview::mouseIconSet() {
    for (std::size_t i = 0; i < paperSets_.size(); ++i) {
        const bool hand = i == 0 && ((layout_.hShown && hBar_->isEnabled()) ||
                                     (layout_.vShown && vBar_->isEnabled()));
        paperSets_[i]->paper->setCursor(hand ? Qt::OpenHandCursor : Qt::ArrowCursor);
    }
}

// With several papers in view a press makes that paper's page the current one; with a single paper
// it starts a pan.
void FrmPreview::paperPressed(int index, QPoint global) {
    if (layout_.paperCount() > 1) {
        layout_.currentPage = layout_.pageOfPaper(index);
        redraw();
        return;
    }
    PreviewPaperWidget* paper = paperSets_[std::size_t(index)]->paper;
    if (paper->cursor().shape() != Qt::OpenHandCursor) return;
    paper->setCursor(Qt::ClosedHandCursor);
    layout_.panStart(global.x(), global.y());
}

void FrmPreview::paperDragged(QPoint global) {
    const double step = shell::kPreviewScrollStep / kTwipsPerPixel;
    // False means there is nothing to move. Otherwise paperMove must be forced, since panning is
    // on and an unforced call would return at once.
    if (!layout_.panMove(global.x(), global.y(), step, step)) return;
    syncBars();
    paperMove(true);
    area_->update();
}

void FrmPreview::paperReleased() {
    // A release also follows a press that only chose a page; there is no pan to end then.
    if (!layout_.panning) return;
    layout_.panEnd();
    // A pan happens only with one paper in view, and that is index 0.
    if (!paperSets_.empty()) paperSets_[0]->paper->setCursor(Qt::OpenHandCursor);
}

void FrmPreview::paperDoubleClicked(int index) {
    const int16_t page = layout_.pageOfPaper(index);
    // Both are set so that the new view opens on the page that was double-clicked.
    layout_.firstPage = layout_.currentPage = page;
    // Toggles between two views: a zoom of 50 goes to 100, while 100 or 150 goes back to the whole
    // page.
    chooseZoom(layout_.zoom < 100 ? int16_t(100) : shell::kZoomWholePage);
    // chooseZoom returns before applyLayout when the zoom is refused, so the cursors are set here
    // for that case too.
    mouseIconSet();
}

}  // namespace plenova::dialogs
