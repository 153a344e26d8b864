#pragma once
// The property dialog of texts ("3D テキストレベル設定"): the text (one line or several), its
// font, colour and frame, its 3D display and level (in the elevation mode the horizontal
// position and the level layer). While the user types it offers earlier texts from the text
// history; OK records every line of the text there.

#include <QDialog>

#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/dialog_rows.h"
#include "platform/ui.h"
#include "properties/dialog_port.h"
#include "shell/text_history.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace plenova::dialogs {

class TextDialog : public QDialog {
  public:
    // history may be null (no completion, nothing recorded).
    TextDialog(properties::TextDialog& values, const properties::DialogContext& c,
               ColourPalette& palette, shell::TextHistory* history, QWidget* owner,
               platform::Ui* ui = nullptr);

    // The line completion works on: the text after the last line break, or the line before a
    // final line break.
    static QString CurrentLine(const QString& text);
    // The text after choosing a history entry: the text before the last occurrence of the
    // prefix stays and the entry replaces the rest (the text becomes the entry when that
    // occurrence is at the start or there is none); without a prefix the entry is appended.
    static QString InsertEntry(const QString& text, const QString& prefix, bool hasPrefix,
                               const QString& entry);

    void switchToMultiLine();
    // The history list: what it offers now (empty when hidden).
    QStringList offered() const;
    // As choosing entry i of the list.
    void chooseEntry(int i);
    // Lists the whole history (the history button, Down in the single-line box).
    void listAll();
    bool checkLevel();
    void accept() override;
    // "レベルリスト登録...": the level list editor it opens (the button stays disabled without
    // one); after the editor applied a changed list the level list is filled again.
    void setLevelList(LevelListEditor* editor);
    void setTextColour(int32_t colour);
    void setFrameColour(int32_t colour);
    // The picture of the 3D display shown: "lying", "standing", "facing" or "elevation".
    QString picture() const { return picture_; }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void showPicture();
    QString picture_;
    class CanvasPicture* picture3D_ = nullptr;

    QString text() const;
    void setText(const QString& t);
    void textChanged();
    void hideList();
    void check3D(QCheckBox* clicked);
    void chooseFrame(int k);
    void sizeLeft();
    void enterPressed();

    properties::TextDialog& values_;
    properties::DialogContext context_;
    ColourPalette& palette_;
    shell::TextHistory* history_;
    platform::Ui* ui_;
    bool loaded_ = false;
    bool elevation_;
    bool multi_ = false;
    bool guard_ = false;
    bool hasPrefix_ = false;
    QString prefix_;
    QTabWidget* tabs_;
    QLineEdit* single_;
    QPlainTextEdit* multiBox_;
    QCheckBox* multiCheck_;
    QListWidget* list_;
    QComboBox* font_;
    QComboBox* style_;
    QComboBox* sizeList_;
    QLineEdit* size_;
    QPushButton* fontColour_;
    QPushButton* frameColour_;
    QLabel* frameColourLabel_;
    QButtonGroup* frames_;
    QComboBox* level_;
    QPushButton* levelListButton_;
    QComboBox* layer_;
    QLineEdit* offset_;
    QCheckBox* upright_;
    QCheckBox* facing_;
    int32_t fontCr_ = 0;
    int32_t wakuCr_ = 0;
};

}  // namespace plenova::dialogs
