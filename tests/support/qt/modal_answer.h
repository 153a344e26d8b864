#pragma once
// Answers the modal dialogs of one type that the code under test opens while this object
// lives: a timer finds each one once its own event loop runs and hands it to `answer`. A
// dialog the answer leaves open is cancelled, so the code under test never waits for a user.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <utility>

namespace plenova::testing {

template <class Dialog>
class ModalAnswer {
  public:
    explicit ModalAnswer(std::function<void(Dialog&)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* d = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
            if (d == nullptr || d == answered_) return;
            answered_ = d;
            answer_(*d);
            if (answered_ && answered_->isVisible()) answered_->reject();
        });
        timer_.start(5);
    }

  private:
    std::function<void(Dialog&)> answer_;
    QPointer<Dialog> answered_;
    QTimer timer_;
};

}  // namespace plenova::testing
