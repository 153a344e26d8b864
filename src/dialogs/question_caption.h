#pragma once
// A small dialog whose caption is its question ("実寸(㎜)を入力してください。", "新規 : ページ名の
// 設定") and whose inside holds only the answer's box and its buttons. The question is read
// whole either way: the dialog is as wide as its title bar needs to show the caption with the
// window manager's icon and buttons, and where no window manager puts a title bar on the
// program's windows, the caption stands in a line of the dialog's own above its box.

#include <QString>

class QLabel;
class QWidget;

namespace plenova::dialogs {

// The width a window needs to show `caption` whole in its title bar: the text in the window's
// font, a quarter more for a title bar's bolder face, and room for the icon and the buttons a
// window manager puts beside it; at most nine tenths of the screen.
int CaptionWidth(const QWidget& window, const QString& caption);

// Gives `dialog` (its caption set) the width its caption needs, and shows the caption in `line`
// when the program's windows get no frame from a window manager (judged by the main window the
// dialog belongs to); `line` is hidden otherwise.
void ShowQuestionCaption(QWidget& dialog, QLabel& line);

}  // namespace plenova::dialogs
