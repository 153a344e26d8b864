#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/qt/file_icons.h"
#include "platform/qt/fixed_size.h"
#include "platform/qt/qt_text.h"

namespace plenova::platform {

namespace {

QString Q(const std::string& s) {
    return QtText(s);
}

std::string S(const QString& s) {
    return Utf8Text(s);
}

QString InitialPath(const FileDialogRequest& r) {
    if (r.initialName.empty()) return Q(r.initialDir);
    if (r.initialDir.empty()) return Q(r.initialName);
    return Q(r.initialDir) + "/" + Q(r.initialName);
}

QString SelectedFilter(const FileDialogRequest& r) {
    const QStringList all = FileDialogFilter(r.filters).split(";;");
    return r.filterIndex >= 0 && r.filterIndex < all.size() ? all[r.filterIndex] : QString();
}

}  // namespace

// A box belongs to the window in front: the window manager keeps it above that window (not above
// the main window, which it would raise over the dialog the box is about) and gives that window
// the keyboard back when the box closes. That window is a second main window (the print preview)
// or a dialog, also one that stays open beside the plan (a tool window such as the machine
// control window); not a bar of tools or the page list, whose commands are the main window's.
QWidget* QtUi::owner() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && active != parent_.data() &&
        (active->windowType() == Qt::Window || qobject_cast<QDialog*>(active) != nullptr))
        return active;
    return parent_;
}

QString FileDialogFilter(const std::vector<FileFilter>& filters) {
    QStringList parts;
    for (const FileFilter& f : filters) {
        // The dialog matches names without regard to case: each pattern once.
        QStringList patterns;
        for (const std::string& p : f.patterns) {
            const QString q = Q(p);
            if (!patterns.contains(q, Qt::CaseInsensitive)) patterns << q;
        }
        // Qt takes the patterns from the parenthesis that ends the text, and the dialogs hide
        // that parenthesis (kFileDialogOptions): the list shows the description as written, also
        // one that names its patterns in a form Qt does not read ("JPEGファイル(*.JPG,*.JPEG)").
        parts << Q(f.description) + " (" + patterns.join(' ') + ")";
    }
    return parts.join(";;");
}

// Qt's own dialogs, not the desktop's: their texts come from Qt's Japanese translation loaded
// at start-up, and they look the same on every desktop. The filter list shows each filter's
// description only, as the desktop's own dialogs do.
constexpr QFileDialog::Options kFileDialogOptions =
    QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails;

QString MessageText(const std::string& text) {
    QString t = Q(text);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

MsgAnswer QtUi::message(const std::string& text, const std::string& title, MsgButtons buttons,
                        MsgIcon icon) {
    QMessageBox box(owner());
    // A box given no title shows the program's title, as a message box of the desktop does;
    // Qt would put the executable's name there.
    box.setWindowTitle(Q(title.empty() ? std::string(kProgramTitle) : title));
    box.setText(MessageText(text));
    switch (icon) {
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::None:
            break;
    }
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            escape = QMessageBox::Cancel;
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            escape = QMessageBox::No;
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            escape = QMessageBox::Cancel;
            break;
        case MsgButtons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            escape = QMessageBox::Cancel;
            break;
    }
    box.setEscapeButton(escape);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        case QMessageBox::Retry:
            return MsgAnswer::Retry;
        case QMessageBox::Ok:
            return MsgAnswer::Ok;
        default:
            // Closed by the window's own button: the escape answer.
            switch (escape) {
                case QMessageBox::No:
                    return MsgAnswer::No;
                case QMessageBox::Cancel:
                    return MsgAnswer::Cancel;
                default:
                    return MsgAnswer::Ok;
            }
    }
}

std::optional<std::string> QtUi::inputBox(const std::string& prompt, const std::string& title,
                                          const std::string& initial,
                                          std::optional<ScreenPoint> at) {
    QInputDialog dialog(owner());
    FixedSize(dialog);  // an input box has a fixed border: no maximise
    dialog.setWindowTitle(Q(title));
    dialog.setLabelText(MessageText(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(Q(initial));
    // A box with a place of its own opens there (kept on the screen like every window).
    if (at) dialog.move(at->x, at->y);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return S(dialog.textValue());
}

namespace {

// The file dialog's answer: its first chosen path, none when it was cancelled.
std::optional<std::string> ChosenPath(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return S(files.first());
}

// A file dialog of the request (title, folder, filters, the filter it chooses) that opens or
// saves; the file types it lists are told from their names alone.
std::optional<std::string> AskFile(QWidget* owner, const FileDialogRequest& request,
                                   QFileDialog::AcceptMode mode) {
    NameOnlyFileIcons icons;  // outlives the dialog and its file list
    QFileDialog dialog(owner, Q(request.title), InitialPath(request),
                       FileDialogFilter(request.filters));
    dialog.setOptions(kFileDialogOptions);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        // The suffix is added before the dialog asks about an existing file: "plan" where
        // "plan.ZVQ" exists asks before replacing it.
        if (!request.defaultSuffix.empty()) dialog.setDefaultSuffix(Q(request.defaultSuffix));
    }
    const QString selected = SelectedFilter(request);
    if (!selected.isEmpty()) dialog.selectNameFilter(selected);
    return ChosenPath(dialog);
}

}  // namespace

std::optional<std::string> QtUi::openFile(const FileDialogRequest& request) {
    return AskFile(owner(), request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtUi::saveFile(const FileDialogRequest& request) {
    return AskFile(owner(), request, QFileDialog::AcceptSave);
}

std::optional<std::string> QtUi::chooseFolder(const std::string& title,
                                              const std::string& initialDir) {
    // Without a title the browser is "フォルダの選択..."; without a folder it opens at the
    // current one.
    const QString caption = title.empty() ? QStringLiteral("フォルダの選択...") : Q(title);
    const QString start = initialDir.empty() ? QDir::currentPath() : Q(initialDir);
    NameOnlyFileIcons icons;  // outlives the dialog and its file list
    QFileDialog dialog(owner(), caption, start);
    dialog.setOptions(kFileDialogOptions | QFileDialog::ShowDirsOnly);
    dialog.setIconProvider(&icons);
    dialog.setFileMode(QFileDialog::Directory);
    return ChosenPath(dialog);
}

std::optional<int32_t> QtUi::chooseColor(int32_t initial, const std::string& title) {
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor c =
        QColorDialog::getColor(start, owner(), Q(title), QColorDialog::DontUseNativeDialog);
    if (!c.isValid()) return std::nullopt;
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

ScreenPoint QtUi::cursorPos() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

int QtUi::mouseButtons() {
    const Qt::MouseButtons b = QGuiApplication::mouseButtons();
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

int QtUi::modifierKeys() {
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

void QtUi::processEvents() {
    QCoreApplication::processEvents();
}

}  // namespace plenova::platform
