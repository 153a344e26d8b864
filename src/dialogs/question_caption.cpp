#include "dialogs/question_caption.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace plenova::dialogs {

int CaptionWidth(const QWidget& window, const QString& caption) {
    const QFontMetrics fm(window.font());
    const int width = fm.horizontalAdvance(caption) * 5 / 4 + 8 * fm.height();
    if (const QScreen* screen = window.screen())
        return std::min(width, screen->availableGeometry().width() * 9 / 10);
    return width;
}

namespace {

// Whether a window manager frames the program's windows: the shown window the dialog belongs
// to has a frame round it (a title bar at least; none without a window manager).
bool WindowManagerFrames(const QWidget& dialog) {
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (owner == nullptr || !owner->isVisible()) return true;  // nothing to judge by: as framed
    return owner->frameGeometry() != owner->geometry();
}

}  // namespace

void ShowQuestionCaption(QWidget& dialog, QLabel& line) {
    const QString caption = dialog.windowTitle();
    dialog.setMinimumWidth(CaptionWidth(dialog, caption));
    const bool shown = !WindowManagerFrames(dialog) && !caption.isEmpty();
    line.setText(caption);
    line.setVisible(shown);
}

}  // namespace plenova::dialogs
