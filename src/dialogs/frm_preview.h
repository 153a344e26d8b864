#pragma once
// The print preview window "印刷ﾌﾟﾚﾋﾞｭ-" (`Frm_Preview`): the pages as they print, one or more
// paper pictures across and down a scrolling area, with page moves, the zoom buttons, panning
// with the hand cursor, printing and a screen copy. The layout decisions are the shell's
// PreviewLayout; the pages are drawn by the caller's page printer.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/preview_paper.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include "shell/print_preview.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace plenova::dialogs {

// What the preview asks of the program around it.
class FrmPreviewPorts {
  public:
    virtual ~FrmPreviewPorts() = default;
    // Draws a page onto a paper picture whose window is the paper at the given scale.
    virtual void drawPage(platform::Canvas& paper, int16_t page, double scale) = 0;
    // The name of a page, for the label above its paper.
    virtual std::string pageName(int16_t page) = 0;
    // "印刷": the print dialog and the job, for the current page of the preview.
    virtual void print(int16_t currentPage) = 0;
    // "コピー": the screen capture after 0 or 5 seconds.
    virtual void copy(int waitSeconds) = 0;
};

class FrmPreview : public QWidget {
    Q_OBJECT
  public:
    // The paper size in twips and the document's page count and current page; `ports` (not
    // null) draws and names the pages and runs the print and copy buttons.
    FrmPreview(int32_t paperWidth, int32_t paperHeight, int16_t pageCount, int16_t curPage,
               platform::Ui* ui, std::unique_ptr<FrmPreviewPorts> ports, QWidget* parent = nullptr);
    ~FrmPreview() override;

    // Screen twips per pixel of the paper pictures.
    static constexpr double kTwipsPerPixel = 15;

    const shell::PreviewLayout& layout() const { return layout_; }
    // Chooses an entry of the zoom list by its code, laying out and drawing again.
    void chooseZoom(int16_t code);
    // Draws the shown pages again (after the document or its print settings changed).
    void redraw();

    QPushButton* button(const char* objectName) const;
    QScrollBar* horizontalBar() const { return hBar_; }
    QScrollBar* verticalBar() const { return vBar_; }
    QWidget* paperArea() const { return area_; }
    // The shown paper pictures in grid order.
    std::vector<PreviewPaperWidget*> papers() const;

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::unique_ptr<FrmPreviewPorts> ports_;
    double areaWidthTwips() const;
    double areaHeightTwips() const;
    // Sizes, shows and hides the paper pictures and the scroll bars after a layout.
    void applyLayout();
    void syncBars();
    void paperMove(bool force);
    void mouseIconSet();
    void paperPressed(int index, QPoint global);
    void paperDragged(QPoint global);
    void paperReleased();
    void paperDoubleClicked(int index);
    void ensurePapers(int count);

    shell::PreviewLayout layout_;
    platform::Ui* ui_;
    bool firstShown_ = false;
    bool firstPaintDone_ = false;
    QSize minimumArea_;

    QPushButton* prev_;
    QPushButton* next_;
    QPushButton* zoom100_;
    QPushButton* whole_;
    QPushButton* multi_;
    QPushButton* print_;
    QPushButton* copy_;
    QPushButton* close_;
    QComboBox* zoomList_;
    QWidget* area_;
    QScrollBar* hBar_;
    QScrollBar* vBar_;
    QLabel* cover_;
    struct PaperSet;
    std::vector<std::unique_ptr<PaperSet>> paperSets_;
};

}  // namespace plenova::dialogs
