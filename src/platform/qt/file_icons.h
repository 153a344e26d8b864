#pragma once
// Icons and type names of the files the file dialogs and folder lists show, taken from the
// names alone. Qt's own provider reads the first bytes of a file whose name does not tell its
// type, on the window's thread; a read of a special file (/proc/kmsg, a device, a file of a
// network share that does not answer) may never return, and the whole program would hang while
// the user only browsed past it.

#include <QFileIconProvider>


namespace plenova::platform {

class NameOnlyFileIcons final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

}  // namespace plenova::platform
