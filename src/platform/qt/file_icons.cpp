/*
 * Takes a regular file's icon and type name from its extension through the MIME database, and
 * leaves everything else to Qt's own provider.
 */
#include "platform/qt/file_icons.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace plenova::platform {

namespace {

QMimeType TypeByName(const QFileInfo& info) {
    return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

}  // namespace

QIcon NameOnlyFileIcons::icon(const QFileInfo& info) const {
    if (!info.isFile()) return QFileIconProvider::icon(info);  // folders and drives: no read
    const QMimeType t = TypeByName(info);
    const QIcon generic = QFileIconProvider::icon(QAbstractFileIconProvider::File);
    if (t.isDefault()) return generic;
    // The type's own theme icon comes first, then its generic one, then Qt's plain file icon when
    // the theme has neither.
    return QIcon::fromTheme(t.iconName(), QIcon::fromTheme(t.genericIconName(), generic));
}

QString NameOnlyFileIcons::type(const QFileInfo& info) const {
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QMimeType t = TypeByName(info);
    return t.comment().isEmpty() ? t.name() : t.comment();
}

}  // namespace plenova::platform
