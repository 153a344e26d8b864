// A small window that drags files out as a file manager does, for the program tests of file
// drops: a press of the left button on it starts a drag of the files named on the command line
// (their paths as text/uri-list), which the window system carries to the window under the
// pointer (XDND on X11) until the button is let go.
//
//   plenova_drag_source [--at X Y] FILE...
//
// The window stands at X, Y of the screen (its top-left corner; by default at the right edge,
// half-way down). Writes "drag-source ready X Y" (the middle of the window on the screen) once
// it shows, "drag-source started" when the drag starts, "drag-source action ACTION" (copy,
// move, link or none) each time the window under the pointer answers otherwise than before, and
// "drag-source done ACTION" (what the target took) when the drag has ended. It stays up until it is
// ended, as a file manager does: the target reads the dragged data from it while it handles the
// drop, after the drag has ended here.

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <utility>

namespace {

const char* ActionName(Qt::DropAction a) {
    switch (a) {
        case Qt::CopyAction:
            return "copy";
        case Qt::MoveAction:
            return "move";
        case Qt::LinkAction:
            return "link";
        default:
            return "none";
    }
}

class DragSource : public QWidget {
  public:
    explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls)) {
        setWindowTitle(QStringLiteral("drag source"));
        setFixedSize(120, 90);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(255, 200, 0));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("%1 file(s)").arg(urls_.size()));
        if (!ready_) {
            ready_ = true;
            const QPoint c = mapToGlobal(rect().center());
            std::printf("drag-source ready %d %d\n", c.x(), c.y());
            std::fflush(stdout);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || dragging_) return;
        dragging_ = true;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls(urls_);
        drag->setMimeData(data);
        // What the window under the pointer answers: whether it takes the files.
        QObject::connect(drag, &QDrag::actionChanged, [](Qt::DropAction a) {
            std::printf("drag-source action %s\n", ActionName(a));
            std::fflush(stdout);
        });
        std::printf("drag-source started\n");
        std::fflush(stdout);
        const Qt::DropAction done =
            drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        std::printf("drag-source done %s\n", ActionName(done));
        std::fflush(stdout);
    }

  private:
    QList<QUrl> urls_;
    bool ready_ = false;
    bool dragging_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QPoint at(-1, -1);
    if (args.value(0) == QStringLiteral("--at")) {
        at = QPoint(args.value(1).toInt(), args.value(2).toInt());
        args = args.mid(3);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: plenova_drag_source [--at X Y] FILE...\n");
        return 2;
    }
    QList<QUrl> urls;
    for (const QString& file : args)
        urls << QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    DragSource source(urls);
    if (at.x() < 0) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        at = QPoint(screen.right() - source.width() - 20, screen.center().y());
    }
    source.move(at);
    source.show();
    return QApplication::exec();
}
