/*
 * Turns the table of tool shortcuts into QShortcut objects on one window; pressing one hands its
 * tool's name to the caller's callback.
 */
#include "app/dispatcher_qt.h"

#include <QKeySequence>
#include <QShortcut>
#include <QString>
#include <QWidget>

#include "shell/tool_catalogue.h"

namespace plenova::app {

void BindToolShortcuts(QWidget* window, std::function<void(const std::string& tool)> raise) {
    for (const shell::ToolShortcut& s : shell::ToolShortcuts()) {
        auto* shortcut = new QShortcut(
            QKeySequence(QString::fromLatin1(s.keys.data(), static_cast<int>(s.keys.size()))),
            window);
        shortcut->setObjectName(
            QString::fromLatin1(s.tool.data(), static_cast<int>(s.tool.size())));
        shortcut->setContext(Qt::WindowShortcut);
        // The handler runs long after this loop, so it holds its own copy of the name.
        std::string tool(s.tool);
        QObject::connect(shortcut, &QShortcut::activated, window, [raise, tool] {
            if (raise) raise(tool);
        });
    }
}

}  // namespace plenova::app
