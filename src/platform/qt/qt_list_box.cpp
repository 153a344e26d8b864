/*
 * Passes list calls on to the combo box, converting text between UTF-8 and QString and checking
 * each index given against the current count.
 */
#include "platform/qt/qt_list_box.h"

namespace plenova::platform {

void QtComboListBox::addItem(const std::string& text, int32_t itemData) {
    combo_->addItem(QString::fromUtf8(text.data(), qsizetype(text.size())),
                    QVariant(static_cast<int>(itemData)));
}

std::string QtComboListBox::itemText(int index) const {
    if (index < 0 || index >= combo_->count()) return {};
    return combo_->itemText(index).toStdString();
}

// An item whose data is 0 looks the same as a bad index.
int32_t QtComboListBox::itemData(int index) const {
    if (index < 0 || index >= combo_->count()) return 0;
    return combo_->itemData(index).toInt();
}

// With 3 items, index 3 becomes -1, which leaves none selected.
void QtComboListBox::setListIndex(int index) {
    combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
}

}  // namespace plenova::platform
