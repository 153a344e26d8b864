/*
 * Builds and runs the modal import form, which settles where the data comes from and edits the
 * look of the members in a grid of sample pictures. The constructor loads the settings into the
 * caller's object, settles the path, takes the copy for cancelling and only then draws the grid. A
 * click on a cell goes through ImpGridClick() to the colour or font editor of the registered
 * ports, and an accepted edit is written straight into the settings and its row is redrawn. The
 * caller's settings therefore change while the form is still open: OK writes them to the config
 * folder, and cancelling puts the copy back.
 */
#include "dialogs/import_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "dialogs/dialog_helpers.h"
#include "dialogs/form_keys.h"
#include "dialogs/placement.h"
#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/font_set_dialog.h"
#include "dialogs/properties/property_dialogs.h"
#include "import/stbridge/stb_import.h"
#include "platform/canvas.h"
#include "platform/qt/qt_canvas.h"
#include "platform/ui.h"

namespace plenova::dialogs {

namespace members = import::members;

namespace {

constexpr int kSampleW = 67;  // pixels of a sample picture
constexpr int kSampleH = 25;
// This is 0x808080: the three colour bytes are equal, so their order does not matter.
constexpr int32_t kGrey = 8421504;

// A sample picture counted in pixels (a new surface counts in twips).
void PixelSurface(platform::QtCanvas& pic) {
    pic.setScaleMode(platform::ScaleUnit::Pixel);
    pic.setBackColor(0xffffff);
    pic.clear();
}

QPixmap FillSample(int32_t fill, int16_t style, int32_t line) {
    platform::QtCanvas pic(kSampleW, kSampleH, 96);
    PixelSurface(pic);
    pic.setDrawWidth(2);
    pic.setFillColor(fill);
    pic.setFillStyle(style);
    pic.drawRect(8, 4, kSampleW - 2, kSampleH - 4, line, false);
    // The image belongs to the local canvas, so the sample is handed back as a pixmap by value and
    // not as a pointer to the image.
    return QPixmap::fromImage(*pic.image());
}

// The line lies at half the height that is left below a top margin of 4: 4 + 21 / 2 = 14.5,
// running from x = 8 to x = 63.
QPixmap LineSample(int32_t colour, int width) {
    platform::QtCanvas pic(kSampleW, kSampleH, 96);
    PixelSurface(pic);
    pic.setDrawWidth(width);
    pic.setForeColor(colour);
    const double y = 4 + (kSampleH - 4) / 2.0;
    pic.line(8, y, kSampleW - 4, y);
    return QPixmap::fromImage(*pic.image());
}

// Returns the item of a cell and creates it on first use, since a new table has no items and
// item() gives null. Alignment and flags are set only then, so a later call keeps the text, icon
// and font already there. The table owns the item after setItem().
QTableWidgetItem* Cell(QTableWidget* g, int row, int column) {
    QTableWidgetItem* item = g->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);  // never edited
        g->setItem(row, column, item);
    }
    return item;
}

// The colour picker "ペイント設定" / "線色設定" (with the fill styles for a fill sample),
// placed beside the cursor.
bool DefaultEditColour(QWidget* parent, ColourPalette& palette, const std::string& caption,
                       bool withStyle, int32_t& colour, int16_t& style) {
    PaintColorValues v;
    v.StyleNashi = !withStyle;
    v.ToumeiAri = withStyle;
    v.SetPColor = colour;
    // Without the fill styles, -99 goes in place of a style. The caller's style is then neither
    // read here nor written back below.
    v.SetPStyle = withStyle ? style : int16_t{-99};
    // The import settings' colours are never mixed: one outside the palette (such as the
    // default navy or purple of the member kinds) opens as the other colour and is kept by OK.
    PaintColorSelect dialog(v, palette, parent, Q(caption));
    PlaceWindow(dialog, Placement::besideCursor(500));
    if (dialog.exec() != QDialog::Accepted) return false;
    // Colour and style are written back only past the check above, so a cancelled picker leaves
    // the caller's values as they were.
    colour = v.SetPColor;
    if (withStyle) style = v.SetPStyle;
    return true;
}

// The grid-line label font through "フォント設定" (name and size; bold and italic pass through),
// placed beside the cursor.
bool DefaultEditFont(QWidget* parent, members::ImportFont& f) {
    FontValues v;
    v.Font_Name = f.ImpFontName;
    v.Font_Size = f.ImpFontSize;
    // The flags are brought to -1 or 0 on the way in and again on the way out. A stored 1, for
    // example, goes in as -1 and is stored as -1 after OK, even if nothing was changed.
    v.Font_Bold = f.ImpFontBold != 0 ? -1 : 0;
    v.Font_Italic = f.ImpFontItalic != 0 ? -1 : 0;
    std::vector<std::string> fonts;
    for (const QString& family : QFontDatabase::families()) fonts.push_back(family.toStdString());
    ImportFontDialog dialog(v, fonts, parent);
    PlaceWindow(dialog, Placement::besideCursor(500));
    if (dialog.exec() != QDialog::Accepted) return false;
    f.ImpFontName = v.Font_Name;
    // A size that is not a positive number leaves the size as it was.
    if (v.Font_Size > 0) f.ImpFontSize = v.Font_Size;
    f.ImpFontBold = v.Font_Bold == -1 ? -1 : 0;
    f.ImpFontItalic = v.Font_Italic == -1 ? -1 : 0;
    return true;
}

// The chosen folder or file: a bordered label as wide as the form gives it, whatever the path.
// A path longer than the label is shortened in the middle (its start and its last folders
// stay); the whole path is the label's text and its tooltip.
class PathLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // Draws the frame and the text itself, because the shortening must touch only the picture.
    // text() stays the whole path, and browse() depends on that when it takes its start folder
    // from the label.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        drawFrame(&p);
        QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        // A negative indent is QLabel's automatic one: half the width of an "x" when there is a
        // frame, otherwise nothing. With an "x" 8 pixels wide the text keeps 4 pixels from the
        // frame on each side.
        const int in = indent() >= 0      ? indent()
                       : frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                          : 0;
        r.adjust(in, 0, -in, 0);
        style()->drawItemText(&p, r, static_cast<int>(alignment()), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideMiddle, r.width()),
                              foregroundRole());
    }
};

// Label and tooltip are always set together, so an empty path also clears the old tooltip.
void ShowPath(QLabel& label, const QString& path) {
    label.setText(path);
    label.setToolTip(path);
}

// The recent data folders: as wide as the form gives it, the folder shown shortened in the
// middle when it is longer (the list shortens its entries the same way); the whole folder is
// the tooltip of the box and of each entry.
class PathCombo : public QComboBox {
  public:
    explicit PathCombo(QWidget* parent) : QComboBox(parent) {
        view()->setTextElideMode(Qt::ElideMiddle);
        // Refilling the list changes the current text as well, so the tooltip follows without
        // fillCombo() having to set it.
        connect(this, &QComboBox::currentTextChanged, this,
                [this](const QString& text) { setToolTip(text); });
    }

  protected:
    // Paints the box in two steps, the frame with its arrow and then the label, so that the text
    // can be shortened in between.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        p.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        // Only the text in the style option is shortened. The entry itself stays whole, and
        // recentActivated() reads the folder from it.
        opt.currentText = fontMetrics().elidedText(opt.currentText, Qt::ElideMiddle, field.width());
        p.drawControl(QStyle::CE_ComboBoxLabel, opt);
    }
};

// The error code form of is_directory() answers false where the other form would throw, for
// instance when the path can't be reached. An empty path counts as no folder.
bool IsFolder(const std::string& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

}  // namespace

bool ImportDialogPorts::editColour(QWidget* owner, ColourPalette& palette,
                                   const std::string& caption, bool withStyle, int32_t& colour,
                                   int16_t& style) {
    return DefaultEditColour(owner, palette, caption, withStyle, colour, style);
}

bool ImportDialogPorts::editFont(QWidget* owner, members::ImportFont& font) {
    return DefaultEditFont(owner, font);
}

// The dialog keeps the pointer without owning it, so the ports must live as long as clicks can
// reach them. Null goes back to the dialog's own editors.
void ImportDialog::registerPorts(ImportDialogPorts* ports) {
    ports_ = ports ? ports : &screenPorts_;
}

ImportDialog::ImportDialog(members::ImportSettings& settings, platform::Ui& ui, Setup setup,
                           QWidget* parent)
    : QDialog(parent),
      s_(settings),
      ui_(ui),
      setup_(std::move(setup)),
      stb_(setup_.FileFlg == 1) {
    // By now stb_ has been read from setup_, not from the parameter, which has been moved from.
    // This relies on setup_ being declared before stb_ in the class. The settings and the Ui are
    // held by reference and must outlive the dialog.
    CloseBoxOnly(*this, Qt::Tool);
    setModal(true);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));

    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(QStringLiteral("『Ferroxa』共通ファイルの変更(&F)..."), this,
                    [this] { chooseListDir(); });
    layout->setMenuBar(menu);
    // The only menu entry changes ImpListDir, which the constructor checks only in folder mode, so
    // ST-Bridge mode hides the menu.
    menu->setVisible(!stb_);

    auto* frame = new QGroupBox(stb_ ? QStringLiteral("『ST-Bridge』データファイル(*.STB)の指定")
                                     : QStringLiteral("『FerroxaⅤ』データフォルダの指定"),
                                this);
    auto* frameLayout = new QVBoxLayout(frame);
    auto* row = new QHBoxLayout;
    // The path label and the recent folders take the width the form gives them: a long path
    // never widens the form.
    label_ = new PathLabel(frame);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setFrameShape(QFrame::Box);
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* browseButton = new QToolButton(frame);
    browseButton->setObjectName(QStringLiteral("Command2"));
    browseButton->setText(QStringLiteral("..."));
    connect(browseButton, &QToolButton::clicked, this, [this] { browse(); });
    row->addWidget(label_, 1);
    row->addWidget(browseButton);
    frameLayout->addLayout(row);
    combo_ = new PathCombo(frame);
    combo_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    combo_->setObjectName(QStringLiteral("Combo1"));
    // activated() comes only from a choice by the user. The refill inside recentActivated()
    // therefore doesn't call it again, as it would with a signal for every index change.
    connect(combo_, &QComboBox::activated, this, [this](int i) { recentActivated(i); });
    frameLayout->addWidget(combo_);
    layout->addWidget(frame);

    grid_ = new QTableWidget(members::ImpGridRowCount(stb_), 4, this);
    grid_->setObjectName(QStringLiteral("Flex"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Column 0 is hidden but still counts: the row names are in column 1 and the two sample cells
    // in columns 2 and 3. cellClicked() passes these numbers on unchanged.
    grid_->setColumnHidden(0, true);
    connect(grid_, &QTableWidget::cellClicked, this, [this](int r, int c) { cellClicked(r, c); });
    layout->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    ok_->setObjectName(QStringLiteral("Command1_0"));
    cancel->setObjectName(QStringLiteral("Command1_1"));
    connect(ok_, &QPushButton::clicked, this, [this] { onOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { onCancel(); });
    MakeCancel(cancel);  // Esc puts the settings of the opening back, as ｷｬﾝｾﾙ does
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    setWindowTitle(stb_ ? QStringLiteral("『ST-Bridge』インポート")
                        : QStringLiteral("『FerroxaⅤ』インポート"));

    // The settings as saved: nothing of an earlier cancelled showing survives.
    members::Imp_SettingsLoad(s_, setup_.configDir, &ui_);

    if (stb_) {
        combo_->hide();
        std::error_code ec;
        if (!s_.StbLastFile.empty() && std::filesystem::is_regular_file(s_.StbLastFile, ec)) {
            ShowPath(*label_, Q(s_.StbLastFile));
        } else {
            // The file is gone or was never chosen. The name is cleared first, so that browse()
            // doesn't hand a stale one to the file dialog, and the label stays empty if nothing is
            // chosen.
            s_.StbLastFile.clear();
            ShowPath(*label_, QString());
            browse();
        }
    } else {
        const std::vector<std::string> folders = members::ImpCompactRecent(s_);
        combo_->setVisible(!folders.empty());
        fillCombo(folders);
        // With no recent folder there is nothing to import yet, so OK waits until browse() brings
        // one.
        ok_->setEnabled(!folders.empty());
        ShowPath(*label_, folders.empty() ? QString() : Q(folders.front()));
        // A common-file folder that no longer exists is replaced by the installed one.
        if (!IsFolder(s_.ImpListDir)) s_.ImpListDir = setup_.ImpDefListDir;
    }
    // Taken after the load and before a cell can be clicked. An earlier copy would hold what the
    // caller's object contained before the load, and onCancel() would bring that back.
    copy_ = members::ImpTakeCopy(s_);

    const std::vector<std::string> header = members::ImpGridHeader();
    // Row 0 of the table serves as the heading, as the real headers are hidden. ImpGridHeader()
    // has to give at least four texts, one for each column.
    for (int c = 0; c < 4; ++c) Cell(grid_, 0, c)->setText(Q(header[c]));
    const QColor face = palette().color(QPalette::Button);
    for (int r = 1; r < grid_->rowCount(); ++r) {
        Cell(grid_, r, 1)->setText(Q(members::ImpGridRowName(r)));
        Cell(grid_, r, 1)->setBackground(face);
        FlexDrawDataRow(r);
    }
    // Two text lines high, but at least 29 pixels, so that a sample of 25 fits: a font 12 pixels
    // high gives 29, one of 16 gives 32.
    const int rowH = 2 * fontMetrics().height();
    for (int r = 0; r < grid_->rowCount(); ++r)
        grid_->setRowHeight(r, std::max(rowH, kSampleH + 4));
    // The view would shrink the samples to its default icon size otherwise. It is set before the
    // columns are fitted, so that the fitting counts the full width.
    grid_->setIconSize(QSize(kSampleW, kSampleH));
    grid_->resizeColumnsToContents();
    for (int c = 2; c < 4; ++c)
        grid_->setColumnWidth(c, std::max(grid_->columnWidth(c), kSampleW + 16));

    // A fixed tool window of 7080 × 7755 twips (larger only where its contents need more).
    const double tpp = TwipsPerPixel(*this);
    // At 15 twips per pixel this is 472 × 517 pixels. It comes last, because the minimum size
    // depends on the contents put in above.
    setFixedSize(QSize(static_cast<int>(std::lround(7080 / tpp)),
                       static_cast<int>(std::lround(7755 / tpp)))
                     .expandedTo(minimumSizeHint()));
}

// Draws one row from the current settings. Row 2, the font sample, is refreshed on each call, and
// a row for which ImpGridKind() gives null gets nothing more.
void ImportDialog::FlexDrawDataRow(int row) {
    // The name-font row first, whatever the row.
    QFont sample(Q(s_.Font.ImpFontName), 12);
    sample.setItalic(s_.Font.ImpFontItalic != 0);
    sample.setBold(s_.Font.ImpFontBold != 0);
    for (int c = 2; c < 4; ++c) {
        QTableWidgetItem* item = Cell(grid_, 2, c);
        item->setFont(sample);
        item->setForeground(ToQColor(s_.Font.ImpFontColor));
    }
    Cell(grid_, 2, 2)->setText(QStringLiteral("X1,Y1"));
    // The sample text keeps 12 points whatever the size, so a large font can't outgrow the row.
    // The real size stands here as a number: 10.5 shows as "10.5" and 9 as "9".
    Cell(grid_, 2, 3)->setText(QString::number(static_cast<double>(s_.Font.ImpFontSize)));
    if (row == 1) {
        Cell(grid_, 1, 2)->setIcon(QIcon(LineSample(s_.Style.GridLineCr, 3)));
        // Grid lines have no second sample. The "-" is more than a sign for the user:
        // cellClicked() ignores a cell with this text.
        Cell(grid_, 1, 3)->setText(QStringLiteral("-"));
        Cell(grid_, 1, 3)->setBackground(ToQColor(kGrey));
    } else if (const members::ImportKindStyle* k = members::ImpGridKind(s_, row)) {
        // The fill sample is outlined in the line colour, so a new line colour changes both
        // pictures. That is why an edit redraws the whole row and not just the clicked cell.
        Cell(grid_, row, 2)->setIcon(QIcon(FillSample(k->PaintCr, k->PaintStyle, k->LineCr)));
        Cell(grid_, row, 3)->setIcon(QIcon(LineSample(k->LineCr, 3)));
    }
}

void ImportDialog::cellClicked(int row, int column) {
    const QTableWidgetItem* item = grid_->item(row, column);
    if (item && item->text() == QStringLiteral("-")) return;
    // The target holds pointers to the colour and style to edit, and writing through them below
    // changes the settings.
    const members::ImpCellTarget t = members::ImpGridClick(s_, row, column, stb_);
    switch (t.edit) {
        case members::ImpCellEdit::None:
            return;
        case members::ImpCellEdit::Font:
            if (ports_->editFont(this, s_.Font)) FlexDrawDataRow(row);
            return;
        case members::ImpCellEdit::Colour:
        case members::ImpCellEdit::ColourAndStyle: {
            const bool withStyle = t.edit == members::ImpCellEdit::ColourAndStyle;
            // The editor works on local copies, so a refused edit leaves the settings alone even
            // if the editor changed its arguments. The style pointer is followed only for a cell
            // that has a style.
            int32_t colour = *t.colour;
            int16_t style = withStyle ? *t.style : 0;
            if (!ports_->editColour(this, colours, t.caption, withStyle, colour, style)) return;
            *t.colour = colour;
            if (withStyle) *t.style = style;
            FlexDrawDataRow(row);
            return;
        }
    }
}

void ImportDialog::browse() {
    if (stb_) {
        // Without a remembered folder the file dialog starts in the program's data folder; the
        // remembered folder changes only when a file is chosen.
        std::string folder = s_.StbLastFolder.empty() ? setup_.programDir : s_.StbLastFolder;
        if (import::stbridge::Stb_FileOpenDlg(ui_, s_.StbLastFile, folder) == 0) return;
        s_.StbLastFolder = folder;
        ShowPath(*label_, Q(s_.StbLastFile));
        return;
    }
    // The search starts from the folder in the label, whose text is the whole path even when it is
    // drawn shortened.
    const std::string start =
        members::ImpBrowseStart(label_->text().toStdString(), setup_.programDir);
    const std::optional<members::ImpFolderChoice> chosen = members::ImpBrowseFolder(ui_, s_, start);
    ok_->setEnabled(chosen.has_value());
    if (!chosen) return;
    ColAngleInpFile = chosen->colAngleFile;
    ShowPath(*label_, Q(chosen->folder));
    std::vector<std::string> folders;
    // The box is rebuilt from the settings' own recent list, with ImpEntryFolder() taking the
    // folder out of each entry.
    for (const std::string& e : s_.ImpRecentFiles) folders.push_back(members::ImpEntryFolder(e));
    fillCombo(folders);
    // The box was hidden at the start if there were no recent folders.
    combo_->setVisible(true);
}

void ImportDialog::recentActivated(int index) {
    if (index < 0 || index >= combo_->count()) return;
    // The text must be read before fillCombo() clears the box.
    ShowPath(*label_, combo_->itemText(index));
    // The first entry already heads the list, so showing its path is enough.
    if (index == 0) return;
    // The box index is used as the position in the recent list, so the box must be filled in the
    // order of that list.
    members::ImpRecentSelect(s_, static_cast<std::size_t>(index));
    std::vector<std::string> folders;
    for (const std::string& e : s_.ImpRecentFiles) folders.push_back(members::ImpEntryFolder(e));
    fillCombo(folders);
}

void ImportDialog::chooseListDir() {
    const auto folder = ui_.chooseFolder(members::kImpListDirTitle, s_.ImpListDir);
    // A cancelled or empty answer keeps the old folder. A new one stays in the settings object
    // until onOk() saves it.
    if (folder && !folder->empty()) s_.ImpListDir = *folder;
}

// Refills the box in the given order. The first entry added to an empty box becomes the current
// one, so the first folder is showing afterwards, and an empty list leaves the box blank.
void ImportDialog::fillCombo(const std::vector<std::string>& folders) {
    combo_->clear();
    for (const std::string& f : folders) {
        combo_->addItem(Q(f));
        combo_->setItemData(combo_->count() - 1, Q(f), Qt::ToolTipRole);
    }
}

void ImportDialog::onOk() {
    Ok = -1;
    // Saved before accept(), so the settings are already written when exec() returns to the
    // caller.
    members::Imp_SettingsSave(s_, setup_.configDir);
    accept();
}

void ImportDialog::onCancel() {
    Ok = 0;
    // Restored before reject(), so the caller never sees the abandoned edits once exec() returns.
    members::ImpRestoreCopy(s_, copy_);
    reject();
}

}  // namespace plenova::dialogs
