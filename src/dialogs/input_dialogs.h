#pragma once
// The small input windows of the main window: the rounding angle (`Dlg_Input`), a page name
// (`Dlg_InpPageName`), a number typed during plan input (`Z_DataInput`), the options
// (`Dlg_Option`), the target of a page move or copy (`dlg_PageCopy`), the page list
// (`frmPage`, modeless) and the page whose background is copied (`Dlg_CopyGazou`).
//
// Each is filled by its caller through public fields, shown (modal unless said) and read back
// after it closes: "OK" sets `Ok` (or `DlgOkSw`) and the result fields, cancelling leaves `Ok`
// 0. Number boxes take only digits, ".", ",", "-" and Backspace, and a box beside a spin button
// is clamped to the spin's range when it loses the focus. What the dialogs decide lives in
// input_dialogs_model.h; these classes are the widgets. Messages go through platform::Ui when
// one is given.

#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/document.h"
#include "platform/ui.h"
#include "shell/input_dialogs_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace plenova::dialogs {

// A number box with up and down buttons: the buttons step the value inside lo..hi and write it
// into the box; leaving the box takes the whole part of its number, clamped.
class SpinField : public QWidget {
    Q_OBJECT
  public:
    SpinField(int lo, int hi, QWidget* parent = nullptr);
    int value() const { return value_; }
    void setValue(int v);  // clamped; shown in the box
    QLineEdit* box() const { return box_; }
    // What leaving the box does.
    void commitText();

  signals:
    void valueChanged(int v);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int lo_, hi_, value_;
    QLineEdit* box_;
    QToolButton* up_;
    QToolButton* down_;
};

// Makes a line edit a number box (keys and pasted text filtered).
void MakeNumberBox(QLineEdit* box);

class DlgInput : public QDialog {
    Q_OBJECT
  public:
    explicit DlgInput(QWidget* parent = nullptr);
    std::string DataM;
    int16_t Ok = 0;

    void load();     // the box shows DataM, selected, with the focus
    void confirm();  // "OK"
    QLineEdit* box() const { return box_; }
    int exec() override;

  private:
    QLineEdit* box_;
};

class DlgInpPageName : public QDialog {
    Q_OBJECT
  public:
    DlgInpPageName(platform::Ui* ui, QWidget* parent = nullptr);
    std::string PageName;
    int16_t ShinkiFlg = 0;
    int16_t Ok = 0;
    // The captions of the main window's page tabs and the selected one (0-based).
    std::vector<std::string> TabCaptions;
    int SelectedTab = -1;

    void load();
    void confirm();  // refuses a caption another tab has
    QLineEdit* box() const { return box_; }
    int exec() override;

  private:
    platform::Ui* ui_;
    QLineEdit* box_;
};

class ZDataInput : public QDialog {
    Q_OBJECT
  public:
    explicit ZDataInput(QWidget* parent = nullptr);
    std::string Prompt = "数値入力";
    double InputData = 0;
    std::string Fmt;
    int16_t DlgOkSw = 0;

    void confirm();  // "OK" (Enter); hides
    void cancel();   // "ｷｬﾝｾﾙ" (Esc); hides
    QLineEdit* box() const { return box_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void reject() override { cancel(); }

  private:
    void activateFirst();
    QLineEdit* box_;
    bool shownOnce_ = false;
};

class DlgOption : public QDialog {
    Q_OBJECT
  public:
    explicit DlgOption(QWidget* parent = nullptr);
    int16_t TimerInterVal_CT = 5;
    float SelPointSize = 3;  // in and out
    int16_t Ok = 0;

    void load();
    void confirm();
    QCheckBox* backupBox() const { return backupOn_; }
    SpinField* interval() const { return interval_; }
    SpinField* pointSize() const { return point_; }
    void resetPointSize();  // "初期値"
    int exec() override;

  private:
    QCheckBox* backupOn_;
    SpinField* interval_;
    SpinField* point_;
};

// The option dialog as the dispatcher's "Option" command shows it: true (values taken back)
// when confirmed.
bool ShowOptionDialog(QWidget* parent, int16_t& timerIntervalCT, float& selPointSize);

class DlgPageCopy : public QDialog {
    Q_OBJECT
  public:
    DlgPageCopy(const document::Document& doc, QWidget* parent = nullptr);
    uint8_t Ichi = 0;
    int16_t Copy = 0;
    int16_t Ok = 0;
    std::string CurrentPageText;  // shown under "表示ページ：" (set by the caller)

    void load();
    void choose(bool copy);  // "コピー" or "移動"
    QListWidget* list() const { return list_; }
    QPushButton* moveButton() const { return move_; }
    int exec() override;

  private:
    const document::Document& doc_;
    QLabel* current_;
    QListWidget* list_;
    QPushButton* move_;
};

// The page list beside the cursor; modeless and borderless.
class FrmPage : public QWidget {
    Q_OBJECT
  public:
    FrmPage(const document::Document& doc, QWidget* parent = nullptr);
    bool ritsumenMode = false;
    platform::BoundedArray<int16_t> TabPageNo;
    // The chosen page (the caller repaints, or rebuilds the 3D view).
    std::function<void(int16_t page)> chosen;

    void refill();
    void chooseRow(int row);
    QListWidget* list() const { return list_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    const document::Document& doc_;
    QListWidget* list_;
};

class DlgCopyGazou : public QDialog {
    Q_OBJECT
  public:
    DlgCopyGazou(const document::Document& doc, platform::Ui* ui, QWidget* parent = nullptr);
    uint8_t sPage = 0;
    int16_t Ok = 0;

    void load();
    void confirm();  // refuses the current page
    QComboBox* combo() const { return combo_; }
    int exec() override;

  private:
    const document::Document& doc_;
    platform::Ui* ui_;
    QComboBox* combo_;
};

}  // namespace plenova::dialogs
