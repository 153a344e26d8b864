#pragma once
// A combo box of Qt seen as a ListBox (not owned), for the core's list fillers.

#include <QComboBox>

#include "platform/list_box.h"

namespace plenova::platform {

class QtComboListBox : public ListBox {
  public:
    explicit QtComboListBox(QComboBox* combo) : combo_(combo) {}
    void clear() override { combo_->clear(); }
    void addItem(const std::string& text, int32_t itemData = 0) override;
    int count() const override { return combo_->count(); }
    std::string itemText(int index) const override;
    int32_t itemData(int index) const override;
    int listIndex() const override { return combo_->currentIndex(); }
    void setListIndex(int index) override;
    bool enabled() const override { return combo_->isEnabled(); }
    void setEnabled(bool on) override { combo_->setEnabled(on); }

  private:
    QComboBox* combo_;
};

}  // namespace plenova::platform
