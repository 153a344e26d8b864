/*
 * Runs the two billboard dialogs as real Qt widgets: the settings dialog for one billboard or a
 * mixed selection, and the picture list with its picture and file tabs. Pictures are PNG or JPEG
 * bytes made in the tests and decoded by the Qt codec, while message boxes go to FakeUi, which
 * records them and plays back queued answers. Child widgets are found by object name, so renaming
 * one in a dialog breaks these tests. The settings dialog hands its result back through the
 * BillBordValues and the document it was given; the picture list works on a session that is
 * written back separately.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <span>

#include "billboards/picture_names.h"
#include "dialogs/billboards/dlg_bill_bord.h"
#include "dialogs/billboards/dlg_bill_bord_texture_list.h"
#include "dialogs/billboards/thumbnail_pane.h"
#include "document/temp_folder.h"
#include "platform/qt/qt_image_codec.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

using billboards::BillBordValues;
using plenova::testing::FakeUi;

// The bytes of a PNG picture of w × h pixels, white with a red top-left pixel.
std::vector<uint8_t> Png(int w, int h) {
    platform::Image image(w, h, 0xFFFFFFFFu);
    // Image pixels are ARGB, so this is red. The dialogs give colours with red in the low byte,
    // where the same pixel reads 0x0000FF.
    image.at(0, 0) = 0xFFFF0000u;
    platform::QtImageCodec codec;
    return codec.encode(image, platform::ImageFormat::Png);
}

// The program offers neither a picture list nor the level list.
struct NoPorts final : Dlg_BillBord::Ports {
    int16_t pictureList(int16_t) override { return 0; }
    bool offersLevelList() const override { return false; }
    bool levelList() override { return false; }
};

// A touka of -99 leaves the picture without a transparent colour.
document::TextureData Picture(const std::vector<uint8_t>& bytes, int32_t touka = -99) {
    document::TextureData t;
    t.GazouName = "p";
    // The array is 1-based, so the byte count is also the upper bound.
    t.GazouData.redim(1, static_cast<int32_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), t.GazouData.begin());
    t.ToukaColor = touka;
    return t;
}

struct BillBordDialogTest : ::testing::Test {
    document::Document doc = document::NewDocument(20000, 20000);
    ColourPalette palette = ColourPalette::Default();
    platform::QtImageCodec codec;
    FakeUi ui;
    void SetUp() override {
        doc.TextureList.append(Picture(Png(400, 300)));
        doc.TextureNum = 1;
    }
    template <class T>
    T* child(QWidget& w, const char* name) {
        T* c = w.findChild<T*>(name);
        // ASSERT_NE cannot be used in a function that returns a value. A missing child is reported
        // here and the null pointer is still returned.
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

// The height, width and level offset boxes select their whole text when clicked into, as
// when tabbed into.
TEST_F(BillBordDialogTest, SizeAndOffsetBoxesSelectTheirTextWhenClicked) {
    BillBordValues v;
    v.SelectGazouNo = 1;
    NoPorts none;
    Dlg_BillBord d(v, doc, palette, codec, &ui, none);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // hasFocus below is only true for a widget in the active window.
    d.activateWindow();
    auto* tabs = child<QTabWidget>(d, "SSTab1");
    for (const char* name : {"Text1_1", "Text1_0", "Text1_2"}) {
        auto* box = child<QLineEdit>(d, name);
        // A box can be clicked only while its tab page is showing, so the page that contains it is
        // brought to the front first.
        for (int t = 0; t < tabs->count(); ++t)
            if (tabs->widget(t)->isAncestorOf(box)) tabs->setCurrentIndex(t);
        QTest::qWait(20);
        ASSERT_TRUE(box->isVisible()) << name;
        // With an empty box the comparison of selected and whole text would hold without any
        // selection.
        ASSERT_FALSE(box->text().isEmpty()) << name;
        // A plain click this close to the left edge only sets the cursor, so a full selection must
        // come from the dialog.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
        QTest::qWait(20);
        EXPECT_TRUE(box->hasFocus()) << name;
        EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString()) << name;
        // The focus has to leave, so that the next box is also entered from outside by its click.
        child<QCheckBox>(d, "Check2")->setFocus();  // away again
    }
}

// A codec that notes the size each picture is asked at.
struct AskedSizes final : platform::QtImageCodec {
    std::vector<platform::PictureSize> asked;
    std::optional<platform::Image> decodeShown(
        std::span<const uint8_t> bytes,
        const std::function<platform::PictureSize(platform::PictureSize)>& shownSize,
        platform::PictureSize* own) override {
        // The real decoder still does the work. Only the size callback is wrapped, so the note
        // shows what the dialog asked for, whatever size the decoder then delivers.
        return QtImageCodec::decodeShown(
            bytes,
            [&](platform::PictureSize whole) {
                const platform::PictureSize want = shownSize(whole);
                asked.push_back(want);
                return want;
            },
            own);
    }
};

// A large picture (a photo, a JPEG, or a PNG) is decoded for the dialog no larger than its
// preview needs, while the dialog gives the picture's own size.
TEST_F(BillBordDialogTest, ALargePictureIsDecodedOnlyAsLargeAsThePreview) {
    QImage photo(3000, 2000, QImage::Format_RGB32);
    photo.fill(qRgb(200, 60, 210));
    for (const platform::ImageFormat format : {platform::ImageFormat::Jpeg,
                                               platform::ImageFormat::Png}) {
        document::Document large = document::NewDocument(20000, 20000);
        large.TextureList.append(Picture(platform::EncodeQImage(photo, format, 80)));
        large.TextureNum = 1;
        BillBordValues v;
        v.SelectGazouNo = 1;
        NoPorts none;
        AskedSizes sizes;
        Dlg_BillBord d(v, large, palette, sizes, &ui, none);
        // The label must show the picture's own size, although no image that large was asked for.
        EXPECT_EQ(child<QLabel>(d, "Label2_7")->text(), QString::fromUtf8("3000x2000 (ﾋﾟｸｾﾙ)"));
        // Without this check the loop below would pass when the dialog never called decodeShown.
        ASSERT_FALSE(sizes.asked.empty());
        for (const platform::PictureSize& want : sizes.asked)
            EXPECT_LE(std::max(want.width, want.height), 256);
        EXPECT_FALSE(child<QLabel>(d, "Pic")->pixmap().isNull());
    }
}

TEST_F(BillBordDialogTest, ANewBillboardOpensInThePicturesProportions) {
    BillBordValues v;
    v.SelectGazouNo = 1;
    NoPorts none;
    Dlg_BillBord d(v, doc, palette, codec, &ui, none);
    // With both sizes 0 the height starts at 1600 and the width follows the 400 × 300 picture:
    // 1600 × 400 / 300 = 2133.
    EXPECT_EQ(child<QLineEdit>(d, "Text1_1")->text(), "1600");
    EXPECT_EQ(child<QLineEdit>(d, "Text1_0")->text(), "2133");
    EXPECT_TRUE(child<QCheckBox>(d, "Check2")->isChecked());
    EXPECT_EQ(child<QLabel>(d, "Label2_7")->text(), QString::fromUtf8("400x300 (ﾋﾟｸｾﾙ)"));
    // A height typed and left: the width follows; out of range: the message and the old text.
    QLineEdit* height = child<QLineEdit>(d, "Text1_1");
    // setText does not make the box report that editing has finished, so the test calls leaveBox
    // itself. The width then becomes 900 × 400 / 300 = 1200.
    height->setText("900");
    EXPECT_TRUE(d.leaveBox(height));
    EXPECT_EQ(child<QLineEdit>(d, "Text1_0")->text(), "1200");
    QLineEdit* width = child<QLineEdit>(d, "Text1_0");
    // The box is entered before its text changes, as it would be by a user. The refused 0 then
    // gives way to the 1200 computed above.
    width->setFocus();
    QApplication::processEvents();
    width->setText("0");
    EXPECT_FALSE(d.leaveBox(width));
    EXPECT_EQ(ui.messages().back(), billboards::SizeRangeMessage());
    EXPECT_EQ(ui.messageIcons.back(), platform::MsgIcon::Critical);
    EXPECT_EQ(width->text(), "1200");
    // Level offsets.
    QLineEdit* offset = child<QLineEdit>(d, "Text1_2");
    // A fraction is shown with two decimals, a whole number without any, and an empty offset is
    // accepted as it is.
    for (const auto& [typed, shown] :
         std::vector<std::pair<QString, QString>>{{"12.5", "12.50"}, {"12", "12"}, {"", ""}}) {
        offset->setText(typed);
        EXPECT_TRUE(d.leaveBox(offset)) << typed.toStdString();
        EXPECT_EQ(offset->text(), shown);
    }
    offset->setText("1000000");
    EXPECT_FALSE(d.leaveBox(offset));
    EXPECT_EQ(ui.messages().back(), billboards::LevelRangeMessage());
    EXPECT_EQ(ui.messageIcons.back(), platform::MsgIcon::Critical);
    // The eyedropper takes the red pixel as the transparent colour.
    child<QPushButton>(d, "Check1")->setChecked(true);
    QLabel* preview = child<QLabel>(d, "Pic");
    // The pixmap is centred in the label, so half the difference of the two sizes is its top-left
    // corner, where the red pixel lies.
    const QSize shown = preview->pixmap().size();
    d.pickColourAt(
        QPoint((preview->width() - shown.width()) / 2, (preview->height() - shown.height()) / 2));
    EXPECT_EQ(d.toukaColor(), 0x0000FF);
    // The eyedropper takes one colour and then switches itself off.
    EXPECT_FALSE(child<QPushButton>(d, "Check1")->isChecked());
    // Accepting puts the sizes into v, but the transparent colour into the picture in the
    // document, where every billboard with that picture shares it.
    d.accept();
    EXPECT_EQ(v.Ok, -1);
    EXPECT_FLOAT_EQ(v.SetR, 1200);
    EXPECT_FLOAT_EQ(v.SetH, 900);
    EXPECT_EQ(doc.TextureList(1).ToukaColor, 0x0000FF);
}

TEST_F(BillBordDialogTest, ASquareBillboardClearsTheLockAndMixedValuesStay) {
    BillBordValues v;
    v.SelectGazouNo = 1;
    v.SetR = 1000;
    v.SetH = 1000;
    {
        // The inner scope destroys the first dialog before v is changed for the second one.
        NoPorts none;
        Dlg_BillBord d(v, doc, palette, codec, &ui, none);
        // A 1000 × 1000 billboard does not fit the 400 × 300 picture. With the lock left on, one
        // of its sizes would have to change.
        EXPECT_FALSE(child<QCheckBox>(d, "Check2")->isChecked());
        EXPECT_EQ(child<QLineEdit>(d, "Text1_0")->text(), "1000");
        d.reject();
        EXPECT_EQ(v.Ok, 0);
    }
    // Two billboards of different widths and styles: blank width, grey style; OK keeps both.
    v.SetR = -999;
    // -1 marks a value that differs within the selection. The dialog shows such a width as blank
    // and such a style as partly checked, and both marks must come back unchanged after OK.
    v.Rsw = -1;
    v.ViewStyle = 1;
    v.ViewStyleSW = -1;
    NoPorts none;
    Dlg_BillBord d(v, doc, palette, codec, &ui, none);
    EXPECT_EQ(child<QLineEdit>(d, "Text1_0")->text(), "");
    EXPECT_EQ(child<QCheckBox>(d, "Check3")->checkState(), Qt::PartiallyChecked);
    d.accept();
    EXPECT_FLOAT_EQ(v.SetR, -999);
    EXPECT_EQ(v.Rsw, -1);
    EXPECT_EQ(v.ViewStyleSW, -1);
    // A picture without a transparent colour gets the light grey the swatch showed.
    EXPECT_EQ(doc.TextureList(1).ToukaColor, billboards::kNoToukaSwatch);
}

// One size missing and no picture to compute it from: both boxes show their values.
TEST_F(BillBordDialogTest, OneSizeMissingWithoutAPictureShowsBothValues) {
    BillBordValues v;
    // SelectGazouNo is left at its default, so the dialog has no picture although the document
    // holds one. With the 400 × 300 picture the width would be 800; here it stays 0.
    v.SetR = 0;
    v.SetH = 600;
    NoPorts none;
    Dlg_BillBord d(v, doc, palette, codec, &ui, none);
    EXPECT_EQ(child<QLineEdit>(d, "Text1_0")->text(), "0");
    EXPECT_EQ(child<QLineEdit>(d, "Text1_1")->text(), "600");
    EXPECT_TRUE(child<QCheckBox>(d, "Check2")->isChecked());
}

TEST_F(BillBordDialogTest, ThePictureButtonTakesTheHeightAndStyleOfTheChosenPicture) {
    document::TextureData t = Picture(Png(100, 200), 0xFFFFFF);
    // Only the height is given. The width comes from the 100 × 200 pixels: 3000 × 100 / 200 =
    // 1500.
    t.Takasa = 3000;
    t.Style = 2;
    doc.TextureList.append(t);
    doc.TextureNum = 2;
    BillBordValues v;
    v.SelectGazouNo = 1;
    struct Ports final : Dlg_BillBord::Ports {
        // Picture 2 is returned only when the list is opened with 1, so the test also shows that
        // the dialog passes on its current picture.
        int16_t pictureList(int16_t n) override { return static_cast<int16_t>(n == 1 ? 2 : 0); }
        bool offersLevelList() const override { return false; }
        bool levelList() override { return false; }
    } ports;
    Dlg_BillBord d(v, doc, palette, codec, &ui, ports);
    // Checked here first, so that the unchecked box at the end shows the style 2 of the new
    // picture taking effect.
    ASSERT_TRUE(child<QCheckBox>(d, "Check3")->isChecked());
    d.choosePicture();
    EXPECT_EQ(v.SelectGazouNo, 2);
    EXPECT_EQ(child<QLineEdit>(d, "Text1_1")->text(), "3000");
    EXPECT_EQ(child<QLineEdit>(d, "Text1_0")->text(), "1500");
    EXPECT_FALSE(child<QCheckBox>(d, "Check3")->isChecked());
    EXPECT_EQ(d.toukaColor(), 0xFFFFFF);
}

struct PictureListDialogTest : ::testing::Test {
    plenova::testing::TempFolder folder;
    document::Document doc = document::NewDocument(20000, 20000);
    platform::QtImageCodec codec;
    FakeUi ui;
    billboards::PictureLibraryState state;
    int16_t billGazouNo = 0;
    void SetUp() override {
        // Each picture is one pixel wider than the one before, so no two have the same bytes.
        for (int i = 0; i < 3; ++i) doc.TextureList.append(Picture(Png(40 + i, 30)));
        doc.TextureNum = 3;
        document::ZukeiData z;
        // The one billboard uses picture 2. Pictures 1 and 3 are therefore unused, and the
        // preselected number decides which of them a session drops on opening.
        z.Syu = billboards::kBillboardSyu;
        z.GazouNo = 2;
        doc.curPage().ZuCount = 1;
        doc.curPage().Zu.redim(1, 1);
        doc.curPage().Zu(1) = z;
    }
};

TEST_F(PictureListDialogTest, PicturesInUseCannotBeDeletedOthersCan) {
    billboards::TextureListSession s({doc, nullptr}, billGazouNo, 3);
    // Picture 1 went on opening; the former 2 (in use) and 3 remain.
    ASSERT_EQ(s.count(), 2);
    Dlg_BillBordTextureList d(s, state, codec, ui, 0);
    auto* del = d.findChild<QPushButton*>("Command1_3");
    auto* pane = d.findChild<ThumbnailPane*>("Pic1");
    ASSERT_TRUE(del && pane);
    // Picture 3 was preselected and has moved down to 2; the pane must show the new number.
    EXPECT_EQ(pane->selected(), 2);
    EXPECT_TRUE(del->isEnabled());
    // Picking the picture in use disables the button.
    d.show();
    // The pane has to be shown and laid out before cellRect gives positions that a mouse click can
    // hit.
    QApplication::processEvents();
    QTest::mouseClick(pane, Qt::LeftButton, {}, pane->cellRect(1).center());
    EXPECT_EQ(s.SelectNo, 1);
    EXPECT_FALSE(del->isEnabled());
    QTest::mouseClick(pane, Qt::LeftButton, {}, pane->cellRect(2).center());
    ASSERT_TRUE(del->isEnabled());
    // Only the first click has a queued answer, Cancel. The second gets FakeUi's default, which
    // lets the deletion go through.
    ui.messageAnswers.push_back(platform::MsgAnswer::Cancel);
    del->click();
    EXPECT_EQ(s.count(), 2);
    del->click();
    EXPECT_EQ(ui.messages().back(), billboards::DeleteQuestion(2));
    EXPECT_EQ(ui.messageIcons.back(), platform::MsgIcon::None);
    EXPECT_EQ(s.count(), 1);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(state.TextureListTab, 0);
    s.writeBack(true);
    EXPECT_EQ(doc.TextureNum, 1);
    // The billboard's picture was number 2 in the document and became 1 when the first one was
    // dropped, so the figure must follow it.
    EXPECT_EQ(doc.curPage().Zu(1).GazouNo, 1);
}

// The delete button goes with the tabs: off on the file tab; the picture tab brought to the
// front offers it while the document has pictures, also with a picture in use selected (the
// click then says it cannot be deleted, and nothing is deleted).
TEST_F(PictureListDialogTest, ThePictureTabBroughtToTheFrontOffersTheDeleteButton) {
    // Picture 1 in use and preselected; picture 2 goes on opening.
    doc.curPage().Zu(1).GazouNo = 1;
    billboards::TextureListSession s({doc, nullptr}, billGazouNo, 1);
    ASSERT_EQ(s.count(), 2);
    Dlg_BillBordTextureList d(s, state, codec, ui, 0);
    auto* del = d.findChild<QPushButton*>("Command1_3");
    auto* tabs = d.findChild<QTabWidget*>();
    ASSERT_TRUE(del && tabs);
    ASSERT_EQ(s.SelectNo, 1);
    ASSERT_TRUE(s.inUse(1));
    EXPECT_FALSE(del->isEnabled());
    // The tab has to be left and selected again, because choosing the tab already in front sends
    // no change signal and the button would keep its state.
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(del->isEnabled());
    tabs->setCurrentIndex(0);
    ASSERT_TRUE(del->isEnabled());
    del->click();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back(), "利用している画像は削除できません。");
    EXPECT_EQ(s.count(), 2);
}

TEST_F(PictureListDialogTest, AFileOfTheLibraryIsAddedWithItsSettings) {
    namespace fs = std::filesystem;
    fs::create_directories(folder.file("lib/樹木"));
    // Both files hold PNG data under a .jpg name: the listing goes by the extension, the codec by
    // the content.
    const std::vector<uint8_t> png = Png(20, 40);
    for (const char* name : {"lib/樹木/a_黒.png.jpg", "lib/樹木/桜_白(5000).jpg"})
        std::ofstream(folder.file(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), png.size());
    state.BillImageDir = folder.file("lib");
    // Opens the dialog on the file tab, so that OK adds the chosen file instead of taking a
    // picture of the document.
    state.TextureListTab = 1;
    billboards::TextureListSession s({doc, nullptr}, billGazouNo, 1);
    Dlg_BillBordTextureList d(s, state, codec, ui, 2);
    // No folder was chosen before, so the dialog opens the only one in the library. The 2 passed
    // to it selects the second file, and 桜 sorts after "a".
    EXPECT_EQ(d.folder(), folder.file("lib/樹木"));
    ASSERT_EQ(d.files().size(), 2u);
    EXPECT_EQ(d.SelectGNo, 2);
    d.accept();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // An added picture goes to the end of the list, so its number equals the new count.
    EXPECT_EQ(s.SelectNo, s.count());
    const document::TextureData& t = s.picture(s.SelectNo);
    EXPECT_EQ(t.GazouName, "桜_白(5000)");
    EXPECT_FLOAT_EQ(t.Takasa, 5000);
    EXPECT_EQ(t.Style, billboards::kStyleFacing);
    EXPECT_EQ(state.TextureDir, folder.file("lib/樹木"));
}

TEST_F(PictureListDialogTest, AMissingLibraryIsReportedAndTheNotesShowWithoutPictures) {
    doc.TextureNum = 0;
    doc.TextureList.erase();
    // The figure stays in the array, but the count decides what is on the page, so no billboard
    // uses a picture any more.
    doc.curPage().ZuCount = 0;
    billboards::TextureListSession s({doc, nullptr}, billGazouNo, 0);
    Dlg_BillBordTextureList d(s, state, codec, ui, 0);
    // isVisible is false for every child until the dialog itself is shown.
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.findChild<QLabel*>("Frame1")->isVisible());
    EXPECT_FALSE(d.findChild<ThumbnailPane*>("Pic1")->isVisible());
    EXPECT_FALSE(d.findChild<QPushButton*>("Command1_3")->isEnabled());
    auto* source = d.findChild<QComboBox*>("ImageCombo1");
    const int before = source->currentIndex();
    // BillImageDir was not set, so there is no library to show. The choice is refused and the
    // combo box goes back to the source it had.
    d.chooseSource(0);
    EXPECT_EQ(ui.messages().back(), billboards::kMsgLibraryMissing);
    EXPECT_EQ(ui.messageIcons.back(), platform::MsgIcon::None);
    EXPECT_EQ(source->currentIndex(), before);
    // OK on the picture tab with nothing to choose stays open.
    d.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(0);
    d.accept();
    EXPECT_EQ(ui.messages().back(), billboards::kMsgChoosePicture);
    EXPECT_TRUE(d.isVisible());
}

}  // namespace
}  // namespace plenova::dialogs
