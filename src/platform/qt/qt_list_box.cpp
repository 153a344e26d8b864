#include "platform/qt/qt_list_box.h"

namespace plenova::platform {

namespace {
QString ToQString(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
}  // namespace

void QtComboListBox::addItem(const std::string& text, int32_t itemData) {
    combo_->addItem(ToQString(text), QVariant(static_cast<int>(itemData)));
}

std::string QtComboListBox::itemText(int index) const {
    if (index < 0 || index >= combo_->count()) return {};
    return combo_->itemText(index).toStdString();
}

int32_t QtComboListBox::itemData(int index) const {
    if (index < 0 || index >= combo_->count()) return 0;
    return combo_->itemData(index).toInt();
}

void QtComboListBox::setListIndex(int index) {
    combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
}

void QtListWidgetListBox::addItem(const std::string& text, int32_t itemData) {
    auto* item = new QListWidgetItem(ToQString(text), list_);
    item->setData(Qt::UserRole, QVariant(static_cast<int>(itemData)));
}

std::string QtListWidgetListBox::itemText(int index) const {
    if (index < 0 || index >= list_->count()) return {};
    return list_->item(index)->text().toStdString();
}

int32_t QtListWidgetListBox::itemData(int index) const {
    if (index < 0 || index >= list_->count()) return 0;
    return list_->item(index)->data(Qt::UserRole).toInt();
}

void QtListWidgetListBox::setListIndex(int index) {
    list_->setCurrentRow(index >= 0 && index < list_->count() ? index : -1);
}

}  // namespace plenova::platform
