/*
 * Builds the print dialog's three tabs and carries a PrintDialogValues through them. load() puts
 * `values` into the controls, and confirm() gathers the controls back into it, with Ok telling
 * which button ended the dialog. In between, edits stay in the widgets, and fonts in fonts_,
 * except that changed page margins go through YohakuCheck() into `values` at once. Texts and fonts
 * share one index from 0 to 5, header first, and lastTextBox_ remembers which of them the token
 * and font buttons act on. The font and printer dialogs are reached through ports_, so a
 * replacement can answer for them.
 */
#include "dialogs/dlg_print.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/dlg_set_printer.h"
#include "dialogs/placement.h"
#include "dialogs/properties/property_dialogs.h"
#include "dialogs/spin_field.h"

namespace plenova::dialogs {

namespace {

// One button of the edit row. The constructor tells the entries without a token apart by position:
// entry 0 opens the font dialog, another one gets the file name menu, so the font entry must stay
// first. editButtons_ has room for seven entries, so a longer table needs a larger array.
struct TokenButton {
    const char* caption;
    const char* tip;
    const char* token;  // nullptr: the button opens the font dialog or a menu
};

// The edit buttons between the header and footer boxes, in their order.
constexpr TokenButton kEditButtons[] = {
    {"Ｆ", "カーソル位置テキストのフォントの設定...", nullptr},
    {"#", "ページ番号の挿入", "&[ページ番号]"},
    {"##", "総ページ数の挿入", "&[総ページ数]"},
    {"日", "日付(当日)の挿入", "&[日付]"},
    {"時", "時刻の挿入", "&[時刻]"},
    {"ﾌｧｲﾙ", "ﾌｧｲﾙ名の挿入", nullptr},
    {"P", "ページ名称の挿入", "&[ページ名]"},
};

}  // namespace

// Only lays out and connects the controls; their contents come from load(). The printer is held by
// reference and must outlive the dialog.
DlgPrint::DlgPrint(platform::Printer& printer, platform::Ui* ui, QWidget* parent)
    : QDialog(parent), printer_(printer), ui_(ui) {
    setWindowTitle(Q(shell::kPrintDialogTitle));
    auto* v = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    WholeTabCaptions(tabs_);
    v->addWidget(tabs_);

    // ---- "ページ"
    auto* page = new QWidget;
    auto* pg = new QGridLayout(page);
    auto* paperBox = new QGroupBox(Q("用紙・部数"));
    auto* pb = new QGridLayout(paperBox);
    paper_ = new QComboBox;
    landscape_ = new QRadioButton(Q("横"));
    portrait_ = new QRadioButton(Q("縦"));
    // The range matches the clamp on PrintBusu in load().
    copies_ = new SpinField(1, 100);
    copies_->box()->setObjectName(QStringLiteral("Text1"));
    copies_->box()->setMaxLength(3);
    // The copies box takes whatever is typed (three characters at most): leaving it reads the
    // number in it, and a text with none (letters) counts as 0, which makes 1 copy.
    copies_->box()->setValidator(nullptr);
    collate_ = new QCheckBox(Q("部単位で印刷"));
    pb->addWidget(new QLabel(Q("用紙ｻｲｽﾞ：")), 0, 0);
    pb->addWidget(paper_, 0, 1, 1, 2);
    pb->addWidget(new QLabel(Q("用紙方向：")), 1, 0);
    pb->addWidget(landscape_, 1, 1);
    pb->addWidget(portrait_, 1, 2);
    pb->addWidget(new QLabel(Q("部数：")), 2, 0);
    pb->addWidget(copies_, 2, 1);
    pb->addWidget(new QLabel(Q("部")), 2, 2);
    pb->addWidget(collate_, 3, 0, 1, 3);
    auto* printerBox = new QGroupBox(Q("プリンター"));
    auto* prl = new QVBoxLayout(printerBox);
    printerName_ = new QLabel;
    printerName_->setObjectName(QStringLiteral("LabelPrinter"));
    mono_ = new QCheckBox(Q("モノクロ印刷にする。"));
    auto* choosePrinterButton = new QPushButton(Q("プリンターの選択..."));
    prl->addWidget(printerName_);
    prl->addWidget(mono_);
    prl->addWidget(choosePrinterButton);
    connect(choosePrinterButton, &QPushButton::clicked, this, [this] { choosePrinter(); });
    auto* pagesBox = new QGroupBox(Q("印刷ページ"));
    auto* ppl = new QGridLayout(pagesBox);
    auto* group = new QButtonGroup(this);
    const char* captions[] = {"現在のページ", "全てのページ", "指定ページ"};
    // An option's index is the value kept in Printflg: 0 the current page, 1 all pages, 2 the
    // pages ticked in the list.
    for (int i = 0; i < 3; ++i) {
        pageOptions_[i] = new QRadioButton(Q(captions[i]));
        group->addButton(pageOptions_[i], i);
        ppl->addWidget(pageOptions_[i], i, 0);
        // enablePageList() uses pages_, allOn_ and allOff_, which are created further down and
        // have no initial value. No option may be checked before they exist, or the handler would
        // follow a wild pointer.
        connect(pageOptions_[i], &QRadioButton::toggled, this, [this] { enablePageList(); });
    }
    thisPage_ = new QLabel;
    ppl->addWidget(thisPage_, 0, 1);
    pages_ = new QListWidget;
    ppl->addWidget(pages_, 3, 0, 1, 2);
    allOn_ = new QPushButton(Q("全○"));
    allOff_ = new QPushButton(Q("全×"));
    ppl->addWidget(allOn_, 4, 0);
    ppl->addWidget(allOff_, 4, 1);
    // Captures only `this` and is copied into both connections, since the local variable is gone
    // once the constructor returns.
    auto setAll = [this](bool on) {
        for (int i = 0; i < pages_->count(); ++i)
            pages_->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        pageOptions_[2]->setChecked(true);
    };
    connect(allOn_, &QPushButton::clicked, this, [setAll] { setAll(true); });
    connect(allOff_, &QPushButton::clicked, this, [setAll] { setAll(false); });
    connect(pages_, &QListWidget::itemClicked, this, [this] { pageOptions_[2]->setChecked(true); });
    pg->addWidget(paperBox, 0, 0);
    pg->addWidget(printerBox, 1, 0);
    pg->addWidget(pagesBox, 0, 1, 2, 1);
    tabs_->addTab(page, Q("ページ"));

    // ---- "余白"
    auto* marginTab = new QWidget;
    auto* mg = new QGridLayout(marginTab);
    auto* marginBox = new QGroupBox(Q("余白/ヘッダー・フッター(㎜)"));
    auto* ml = new QGridLayout(marginBox);
    const char* marginCaptions[] = {"左:", "上:", "右:", "下:", "ヘッダー", "フッター"};
    // The boxes are indexed left, top, right, bottom, header, footer; they read top, left,
    // right, bottom, header, footer.
    const int rowOf[] = {1, 0, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i) {
        // Page margins go up to 99 mm, header and footer offsets up to 50, so two characters are
        // enough for either.
        margins_[i] = new SpinField(0, i < 4 ? 99 : 50);
        margins_[i]->box()->setMaxLength(2);
        ml->addWidget(new QLabel(Q(marginCaptions[i])), rowOf[i], 0);
        ml->addWidget(margins_[i], rowOf[i], 1);
        // Only the four page margins are taken over while they are edited; the header and footer
        // offsets are read in confirm().
        if (i < 4)
            connect(margins_[i], &SpinField::valueChanged, this, [this] {
                // load() and YohakuCheck() set these boxes themselves, and updating_ keeps such
                // changes from starting another check.
                if (!updating_) YohakuCheck();
            });
    }
    frame_ = new QCheckBox(Q("外枠線を描く"));
    mg->addWidget(marginBox, 0, 0);
    mg->addWidget(frame_, 1, 0);
    tabs_->addTab(marginTab, Q("余白"));

    // ---- "ヘッダー/フッター"
    auto* textTab = new QWidget;
    auto* tg = new QGridLayout(textTab);
    const char* sides[] = {"左側:", "中央:", "右側:"};
    for (int block = 0; block < 2; ++block) {
        auto* box = new QGroupBox(Q(block == 0 ? "ヘッダー" : "フッター"));
        auto* bl = new QGridLayout(box);
        for (int j = 0; j < 3; ++j) {
            // Header boxes become 0 to 2 and footer boxes 3 to 5; the footer's centre box, for
            // example, is 1 * 3 + 1 = 4.
            const int i = block * 3 + j;
            texts_[i] = new QPlainTextEdit;
            // Lets eventFilter() see when the box gains the focus.
            texts_[i]->installEventFilter(this);
            // Each box is aligned as its text prints: left, centred, right.
            QTextOption option = texts_[i]->document()->defaultTextOption();
            option.setAlignment(j == 0 ? Qt::AlignLeft : j == 1 ? Qt::AlignHCenter : Qt::AlignRight);
            texts_[i]->document()->setDefaultTextOption(option);
            bl->addWidget(new QLabel(Q(sides[j])), 0, j);
            bl->addWidget(texts_[i], 1, j);
        }
        tg->addWidget(box, block == 0 ? 0 : 2, 0);
    }
    auto* tokens = new QHBoxLayout;
    for (std::size_t i = 0; i < std::size(kEditButtons); ++i) {
        const TokenButton& b = kEditButtons[i];
        auto* button = new QPushButton(Q(b.caption));
        button->setObjectName(QStringLiteral("EditPush%1").arg(i));
        button->setToolTip(Q(b.tip));
        // A click must not take the focus from the text box, whose caret marks where the token
        // goes.
        button->setFocusPolicy(Qt::NoFocus);
        editButtons_[i] = button;
        if (const char* token = b.token) {
            // The captured pointer refers to a string literal, so it stays valid for as long as
            // the button exists.
            connect(button, &QPushButton::clicked, this, [this, token] { insertToken(token); });
        } else if (i == 0) {
            connect(button, &QPushButton::clicked, this, [this] { chooseFont(); });
        } else {
            auto* menu = new QMenu(Q("ファイル名の挿入"), this);
            connect(menu->addAction(Q("ファイル名のみ")), &QAction::triggered, this,
                    [this] { insertToken("&[ファイル名Ｓ]"); });
            connect(menu->addAction(Q("フォルダ名＋ファイル名")), &QAction::triggered, this,
                    [this] { insertToken("&[ファイル名]"); });
            button->setMenu(menu);
        }
        tokens->addWidget(button);
    }
    tg->addLayout(tokens, 1, 0);
    tabs_->addTab(textTab, Q("ヘッダー/フッター"));

    auto* buttons = new QHBoxLayout;
    start_ = new QPushButton(Q("印刷開始"));
    settings_ = new QPushButton(Q("設定"));
    auto* cancel = new QPushButton(Q("ｷｬﾝｾﾙ"));
    buttons->addStretch();
    buttons->addWidget(start_);
    buttons->addWidget(settings_);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    connect(start_, &QPushButton::clicked, this, [this] { confirm(1); });
    connect(settings_, &QPushButton::clicked, this, [this] { confirm(2); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // A fixed dialog of 6630 × 4725 twips (larger only where its contents need more).
    const double tpp = TwipsPerPixel(*this);
    // At 15 twips per pixel this gives 442 × 315 pixels; expandedTo() raises width and height
    // separately.
    setFixedSize(QSize(static_cast<int>(std::lround(6630 / tpp)),
                       static_cast<int>(std::lround(4725 / tpp)))
                     .expandedTo(minimumSizeHint()));
}

QLineEdit* DlgPrint::copiesBox() const {
    return copies_->box();
}

QLineEdit* DlgPrint::marginBox(int i) const {
    return margins_[std::size_t(i)]->box();
}

// Changes `values` as well as showing them: Ok is cleared, Printflg becomes 0 where only the
// current page can be printed, PrintPageSw is sized to the page count and PrintBusu is brought
// into range.
void DlgPrint::load() {
    shell::PrintDialogValues& v = values;
    // Without this, the first margin set below could start YohakuCheck(), which reads all four
    // boxes and would write those not yet filled into `values`.
    updating_ = true;
    v.Ok = 0;
    printerName_->setText(Q(printer_.currentName()));
    thisPage_->setText(Q("（" + std::to_string(v.ThisPage) + "ページ）"));
    pages_->clear();
    // With Flg3D set or fewer than two pages, the list stays empty and the other two options are
    // disabled.
    const bool onlyCurrent = v.Flg3D != 0 || v.TotalPageNum < 2;
    if (onlyCurrent) {
        v.Printflg = 0;
    } else {
        // Keeps the marks already there and adds 0 for new pages: three marks and five pages leave
        // pages 4 and 5 unticked. A page's mark sits at its number minus one.
        v.PrintPageSw.resize(std::size_t(std::max<int16_t>(v.TotalPageNum, 0)), 0);
        for (int p = 1; p <= v.TotalPageNum; ++p) {
            auto* item = new QListWidgetItem(Q(std::to_string(p) + "ページ"), pages_);
            item->setCheckState(v.PrintPageSw[std::size_t(p - 1)] != 0 ? Qt::Checked
                                                                       : Qt::Unchecked);
        }
    }
    for (int i = 1; i < 3; ++i) pageOptions_[i]->setEnabled(!onlyCurrent);
    pageOptions_[std::clamp<int>(v.Printflg, 0, 2)]->setChecked(true);
    // Called directly because toggled is not sent when the option was already checked, nor when it
    // is only enabled or disabled.
    enablePageList();

    fillPaperList();
    (v.PaperHoko == 1 ? portrait_ : landscape_)->setChecked(true);
    // A count of 0 becomes 1 and 250 becomes 100.
    v.PrintBusu = std::clamp<int16_t>(v.PrintBusu, 1, 100);
    copies_->setValue(v.PrintBusu);
    collate_->setChecked(v.ButaniSw != 0);
    frame_->setChecked(v.SetSotoWaku != 0);

    // Must keep the order of margins_, since the loop pairs the two by index; confirm() unpacks
    // its own array in the same order.
    const int16_t twips[] = {v.YohakuLeft,   v.YohakuTop,          v.YohakuRight,
                             v.YohakuBottom, v.PrintHeader.Offset, v.PrintFooter.Offset};
    for (int i = 0; i < 6; ++i) margins_[i]->setValue(shell::MarginTwipsToMm(twips[i]));
    for (int i = 0; i < 6; ++i) {
        // Box 4, for example, belongs to the footer record and its item 4 % 3 = 1, the centre one.
        const document::PrintHeadFootRec& rec = i < 3 ? v.PrintHeader : v.PrintFooter;
        fonts_[std::size_t(i)] = rec.Font[std::size_t(i % 3)];
        applyBoxFont(i);
        texts_[i]->setPlainText(Q(rec.Text[std::size_t(i % 3)]));
    }
    // The monochrome choice is not part of `values`; it is the inverse of the printer's own colour
    // mode.
    mono_->setChecked(!printer_.colorMode());
    // Until a box is entered, tokens and the font button act on the left header box.
    lastTextBox_ = 0;
    updating_ = false;
}

// Rebuilds the paper list for the current printer. The selection starts from values.PaperSize,
// which confirm() writes, and not from what the list showed before.
void DlgPrint::fillPaperList() {
    // Combo rows and paperEntries_ must stay in step, because confirm() looks the paper code up by
    // row.
    paperEntries_ = shell::PaperList(printer_);
    paper_->clear();
    for (const auto& e : paperEntries_) paper_->addItem(Q(e.caption));
    paper_->setCurrentIndex(
        shell::PaperIndex(paperEntries_, values.PaperSize, printer_.paperSize()));
}

// Shows a box in its pending font from fonts_. An empty name or a size of 0 keeps what the widget
// already has, while style and colour are set in every case.
void DlgPrint::applyBoxFont(int i) {
    const document::HeadFootItem& f = fonts_[std::size_t(i)];
    QFont font = texts_[std::size_t(i)]->font();
    if (!f.FontName.empty()) font.setFamily(Q(f.FontName));
    if (f.FontSize > 0) font.setPointSizeF(f.FontSize);
    font.setBold(f.FontBold != 0);
    font.setItalic(f.FontItalic != 0);
    texts_[std::size_t(i)]->setFont(font);
    QPalette pal = texts_[std::size_t(i)]->palette();
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    const int32_t c = f.ForeColor;  // 0x00BBGGRR
    pal.setColor(QPalette::Text, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    texts_[std::size_t(i)]->setPalette(pal);
}

// Reads the four page margins in millimetres, stores them as twips and shows what the stored twips
// convert back to, so that boxes and `values` agree. The setValue() calls may report changes of
// their own, hence updating_ around the loop.
void DlgPrint::YohakuCheck() {
    updating_ = true;
    int16_t* fields[] = {&values.YohakuLeft, &values.YohakuTop, &values.YohakuRight,
                         &values.YohakuBottom};
    for (int i = 0; i < 4; ++i) {
        *fields[i] = shell::MarginMmToTwips(margins_[std::size_t(i)]->value());
        margins_[std::size_t(i)]->setValue(shell::MarginTwipsToMm(*fields[i]));
    }
    updating_ = false;
}

// Offers every font family Qt knows on this system. exec() blocks, so the window has to be placed
// before it.
bool DlgPrintPorts::fontDialog(QWidget* owner, ColourPalette& palette, FontSetValues& font) {
    std::vector<std::string> fonts;
    for (const QString& family : QFontDatabase::families()) fonts.push_back(S(family));
    FontSetDialog dlg(font, fonts, palette, owner);
    PlaceWindow(dlg, Placement::besideCursor());
    return dlg.exec() == QDialog::Accepted;
}

// The answer is the dialog's Ok and not the result of exec(), as Ok is what says that a printer
// was set.
bool DlgPrintPorts::printerDialog(QWidget* owner, platform::Printer& printer) {
    DlgSetPrinter dlg(printer, owner);
    dlg.exec();
    return dlg.Ok != 0;
}

// The ports are not owned and must stay alive while they are registered; null goes back to the
// built-in ones.
void DlgPrint::registerPorts(DlgPrintPorts* ports) {
    ports_ = ports ? ports : &screenPorts_;
}

// Presets the dialog from the pending font of the last used box and merges the answer into fonts_,
// not into `values`. Styles travel as -1 for on and 0 for off.
void DlgPrint::chooseFont() {
    const int i = lastTextBox_;
    document::HeadFootItem& f = fonts_[std::size_t(i)];
    FontSetValues fv;
    fv.Font_Name = f.FontName;
    fv.Font_Size = f.FontSize;
    fv.Font_Bold = f.FontBold != 0 ? -1 : 0;
    fv.Font_Italic = f.FontItalic != 0 ? -1 : 0;
    fv.Font_Cr = f.ForeColor;
    if (ports_->fontDialog(this, palette, fv)) {
        // What the dialog hands back as "none" (a font that is not installed, an empty size, no
        // style) leaves the box's value as it was.
        if (!fv.Font_Name.empty()) f.FontName = fv.Font_Name;
        if (fv.Font_Size > 0) f.FontSize = fv.Font_Size;
        if (fv.Font_Bold != -99) f.FontBold = fv.Font_Bold != 0 ? -1 : 0;
        if (fv.Font_Italic != -99) f.FontItalic = fv.Font_Italic != 0 ? -1 : 0;
        if (fv.Font_Cr != -99) f.ForeColor = fv.Font_Cr;
        // Shown in the box at once; it reaches the header or footer record only when the
        // dialog is confirmed (a cancelled dialog leaves the fonts as they were).
        applyBoxFont(i);
    }
    // Done after cancelling too, so that typing goes on in the box the font was meant for.
    texts_[std::size_t(i)]->setFocus();
}

// A new printer brings its own name and paper sizes, so both are read again; without a choice
// nothing is touched.
void DlgPrint::choosePrinter() {
    if (!ports_->printerDialog(this, printer_)) return;
    printerName_->setText(Q(printer_.currentName()));
    fillPaperList();
}

// The list and its two buttons work only with the third option chosen and enabled. Switching
// options sends toggled twice, once for the one going off and once for the one going on; this is
// harmless, as the result depends only on the current state.
void DlgPrint::enablePageList() {
    const bool chosen = pageOptions_[2]->isChecked() && pageOptions_[2]->isEnabled();
    pages_->setEnabled(chosen);
    allOn_->setEnabled(chosen);
    allOff_->setEnabled(chosen);
}

// Only takes note of the focus change and passes the event on, so the box still reacts to it.
bool DlgPrint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 6; ++i)
            if (watched == texts_[i]) lastTextBox_ = i;
    }
    return QDialog::eventFilter(watched, event);
}

// Text selected in the box is replaced by the token.
void DlgPrint::insertToken(const char* token) {
    QPlainTextEdit* box = texts_[std::size_t(lastTextBox_)];
    box->insertPlainText(Q(token));
    box->setFocus();
}

// A refusal for missing pages returns before anything is written, so `values` is still unchanged
// while the dialog stays open.
bool DlgPrint::confirm(int16_t ok) {
    shell::PrintDialogValues& v = values;
    int16_t flag = 0;
    // A checked but disabled option does not count, which leaves flag at 0, the current page.
    for (int16_t i = 0; i < 3; ++i)
        if (pageOptions_[i]->isChecked() && pageOptions_[i]->isEnabled()) flag = i;
    if (v.TotalPageNum < 2) flag = 0;
    // The ticks matter only when printing starts: with ok 2 the list may be empty of ticks, and
    // PrintPageSw keeps its earlier marks.
    if (ok == 1 && flag == 2) {
        std::vector<int16_t> marks;
        bool any = false;
        for (int i = 0; i < pages_->count(); ++i) {
            const bool on = pages_->item(i)->checkState() == Qt::Checked;
            // Ticked pages are stored as -1: of four pages with 2 and 4 ticked, the marks are 0,
            // -1, 0, -1.
            marks.push_back(on ? -1 : 0);
            any |= on;
        }
        if (!any) {
            Tell(ui_, this, shell::kNoPageChosen, windowTitle());
            return false;
        }
        v.PrintPageSw = marks;
    }
    v.Printflg = flag;
    // Typed text may not have become the spin value yet, so it is committed before the value is
    // read. The margins below need the same.
    copies_->commitText();
    v.PrintBusu = int16_t(copies_->value());
    v.PaperHoko = portrait_->isChecked() ? 1 : 2;
    // The index is -1 when nothing is selected, and the printer's own paper code is used then.
    const int index = paper_->currentIndex();
    v.PaperSize = index >= 0 && std::size_t(index) < paperEntries_.size()
                      ? paperEntries_[std::size_t(index)].code
                      : shell::kPrinterPaperCode;
    v.ButaniSw = collate_->isChecked() ? -1 : 0;
    int16_t twips[6];
    for (int i = 0; i < 6; ++i) {
        margins_[i]->commitText();
        twips[i] = shell::MarginMmToTwips(margins_[i]->value());
    }
    v.YohakuLeft = twips[0];
    v.YohakuTop = twips[1];
    v.YohakuRight = twips[2];
    v.YohakuBottom = twips[3];
    v.PrintHeader.Offset = twips[4];
    v.PrintFooter.Offset = twips[5];
    for (int i = 0; i < 6; ++i) {
        document::PrintHeadFootRec& rec = i < 3 ? v.PrintHeader : v.PrintFooter;
        rec.Text[std::size_t(i % 3)] = S(texts_[i]->toPlainText());
        const document::HeadFootItem& f = fonts_[std::size_t(i)];
        // Only the five fields chooseFont() can change are copied into the record's item.
        document::HeadFootItem& kept = rec.Font[std::size_t(i % 3)];
        kept.FontName = f.FontName;
        kept.FontSize = f.FontSize;
        kept.FontBold = f.FontBold;
        kept.FontItalic = f.FontItalic;
        kept.ForeColor = f.ForeColor;
    }
    v.SetSotoWaku = frame_->isChecked() ? 1 : 0;
    // Goes straight to the printer, so it waits for confirmation like the values do.
    printer_.setColorMode(!mono_->isChecked());
    // Ok and the values must be complete before accept() ends exec() and the caller goes on.
    v.Ok = ok;
    accept();
    return true;
}

}  // namespace plenova::dialogs
