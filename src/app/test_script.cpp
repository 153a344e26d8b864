#include "app/test_script.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <cstdio>
#include <memory>

#include "app/main_window.h"
#include "app/plan_surface.h"

namespace plenova::app {

namespace {

struct Player {
    MainWindow& window;
    QStringList lines;
    int next = 0;
    Qt::MouseButtons held;
    std::function<void()> done;

    QPointF at(const QStringList& w, int i) const {
        const QWidget* plan = window.plan();
        return {w.value(i).toDouble() * plan->width(), w.value(i + 1).toDouble() * plan->height()};
    }
    static Qt::MouseButton button(int b) {
        return b == 2 ? Qt::RightButton : b == 4 ? Qt::MiddleButton : Qt::LeftButton;
    }
    void send(QEvent::Type type, Qt::MouseButton b, QPointF p) {
        QWidget* plan = window.plan();
        QMouseEvent e(type, p, plan->mapToGlobal(p), b, held, Qt::NoModifier);
        QApplication::sendEvent(plan, &e);
    }
    // Runs commands up to the next wait.
    void step(const std::shared_ptr<Player>& self) {
        while (next < lines.size()) {
            const QStringList w = lines[next++].simplified().split(' ');
            const QString& c = w.value(0);
            if (c == "press") {
                const Qt::MouseButton b = button(w.value(1).toInt());
                held |= b;
                send(QEvent::MouseButtonPress, b, at(w, 2));
            } else if (c == "move") {
                send(QEvent::MouseMove, Qt::NoButton, at(w, 1));
            } else if (c == "release") {
                const Qt::MouseButton b = button(w.value(1).toInt());
                held &= ~Qt::MouseButtons(b);
                send(QEvent::MouseButtonRelease, b, at(w, 2));
            } else if (c == "wheel") {
                QWidget* plan = window.plan();
                const QPointF p = at(w, 2);
                QWheelEvent e(p, plan->mapToGlobal(p), QPoint(), QPoint(0, w.value(1).toInt()),
                              held, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(plan, &e);
            } else if (c == "tool") {
                window.runCommand(w.value(1).toStdString());
            } else if (c == "grab") {
                window.plan()->repaint();
                window.plan()->retained().save(w.value(1), "PNG");
            } else if (c == "report") {
                const auto& ws = window.shell().ws;
                std::fprintf(stderr, "plenova: input selected=%zu zoom=%.2f\n",
                             ws.SelectObjects.size(), static_cast<double>(ws.ZoomPer));
            } else if (c == "answer") {
                // The next input box gets this text and is confirmed.
                const QString text = lines[next - 1].simplified().section(' ', 1);
                auto* poll = new QTimer(&window);
                QObject::connect(poll, &QTimer::timeout, poll, [poll, text] {
                    if (auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                        d->setTextValue(text);
                        d->accept();
                        poll->deleteLater();
                    }
                });
                poll->start(20);
            } else if (c == "objects") {
                const auto& doc = window.shell().ws.document();
                if (doc.hasPage(doc.CurPageNo)) {
                    const auto& page = doc.curPage();
                    std::fprintf(stderr, "plenova: objects ZU=%d MC=%d AS=%d KK=%d GT=%d\n",
                                 page.ZuCount, page.McCount, page.AsCount, page.KkCount,
                                 page.GtCount);
                }
            } else if (c == "wait") {
                QTimer::singleShot(w.value(1).toInt(), [self] { self->step(self); });
                return;
            }
        }
        if (done) done();
    }
};

}  // namespace

void RunTestScript(MainWindow& window, const std::string& path, std::function<void()> done) {
    QFile f(QString::fromStdString(path));
    auto player = std::make_shared<Player>(Player{window, {}, 0, {}, std::move(done)});
    if (f.open(QIODevice::ReadOnly))
        player->lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    player->step(player);
}

}  // namespace plenova::app
