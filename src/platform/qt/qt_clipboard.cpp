#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/qt/qt_image_codec.h"

namespace plenova::platform {

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

std::string QtClipboard::text() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

std::optional<Image> QtClipboard::image() {
    QImage img = QGuiApplication::clipboard()->image();
    if (img.isNull()) return std::nullopt;
    return ImageFromQImage(img);
}

void QtClipboard::setImage(const Image& image) {
    QGuiApplication::clipboard()->setImage(QImageFromImage(image));
}

}  // namespace plenova::platform
