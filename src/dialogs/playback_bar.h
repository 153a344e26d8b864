#pragma once
// "連続場面表示": the bar of a scene playback. It asks to start from the first scene, then shows
// that the playback runs; its Cancel stops the playback at any time.

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

namespace plenova::dialogs {

class PlaybackBar : public QDialog {
    Q_OBJECT
  public:
    PlaybackBar(QWidget* parent, int16_t firstScene);

    int16_t SetRow = 0;
    int16_t Startsw = 0;   // -1 after "開始"
    int16_t CancelSW = 0;  // -1 after "ｷｬﾝｾﾙ"
    QPushButton* startButton() const { return start_; }
    QPushButton* cancelButton() const { return cancel_; }

  signals:
    // "開始" and "ｷｬﾝｾﾙ" (or Esc).
    void started();
    void cancelled();

  private:
    QLabel* lines_[2] = {};
    QLabel* running_[2] = {};
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace plenova::dialogs
