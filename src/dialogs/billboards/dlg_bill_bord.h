#pragma once
// The billboard settings ("ビルボード設定"): name, picture with its preview, size in mm with the
// lock to the picture's proportions, the colour shown transparent (with an eyedropper on the
// preview), the 3D style, the level with its offset, and the 2D fill and line colours. Edits
// BillBordValues; values whose switch is -1 (mixed) stay as they are unless edited.

#include <QDialog>
#include <functional>
#include <map>

#include "billboards/billboard_settings.h"
#include "dialogs/properties/colour_picker.h"
#include "document/document.h"
#include "platform/image_codec.h"
#include "platform/ui.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace plenova::dialogs {

class Dlg_BillBord : public QDialog {
  public:
    // What the dialog asks of the program.
    class Ports {
      public:
        virtual ~Ports() = default;
        // The picture list on a picture number: the chosen picture, 0 none.
        virtual int16_t pictureList(int16_t selectNo) = 0;
        // Whether the level list editor can be opened (its button is enabled).
        virtual bool offersLevelList() const = 0;
        // The level list editor; true when it returned OK (the levels are then read again).
        virtual bool levelList() = 0;
    };

    // `doc`: its pictures and the current page's levels and names; OK writes the chosen
    // transparent colour into the picture.
    Dlg_BillBord(billboards::BillBordValues& values, document::Document& doc,
                 ColourPalette& palette, platform::ImageCodec& codec, platform::Ui* ui, Ports& ports,
                 QWidget* owner = nullptr);

    // As leaving a box (focus out): range check, format, switch and the other size.
    bool leaveBox(QLineEdit* box);
    // The picture's pixel size (0 without a picture shown).
    QSize pictureSize() const { return pictureSize_; }
    // The colour of the transparent swatch.
    int32_t toukaColor() const { return toukaColor_; }
    // As a press with the eyedropper at a preview pixel.
    void pickColourAt(const QPoint& previewPoint);
    // As a click on the picture button.
    void choosePicture();

    void accept() override;
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showPicture();
    void showSwatches();
    void fillLevels(const std::string& keepText);
    billboards::SizeBoxes boxes() const;
    void setBoxes(const billboards::SizeBoxes& b);

    billboards::BillBordValues& v_;
    document::Document& doc_;
    ColourPalette& palette_;
    platform::ImageCodec& codec_;
    platform::Ui* ui_;
    Ports& ports_;
    bool loaded_ = false;  // the form's "Already"
    QSize pictureSize_;
    QImage picture_;
    int32_t toukaColor_ = billboards::kNoToukaSwatch;
    // Per box, the text it held when it got the focus or was last accepted.
    std::map<QLineEdit*, QString> remembered_;

    QComboBox* name_;
    QTabWidget* tabs_;
    QLabel* preview_;
    QLabel* sizeText_;
    QLineEdit* height_;
    QLineEdit* width_;
    QCheckBox* lock_;
    QLabel* swatch_;
    QPushButton* eyedropper_;
    QCheckBox* facing_;
    QComboBox* level_;
    QLineEdit* offset_;
    ColourSample* fillSample_;
    ColourSample* lineSample_;
};

}  // namespace plenova::dialogs
