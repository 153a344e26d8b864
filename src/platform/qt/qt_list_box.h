#pragma once
// A list or combo box of Qt seen as a ListBox (not owned).

#include <QComboBox>
#include <QListWidget>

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

class QtListWidgetListBox : public ListBox {
  public:
    explicit QtListWidgetListBox(QListWidget* list) : list_(list) {}
    void clear() override { list_->clear(); }
    void addItem(const std::string& text, int32_t itemData = 0) override;
    int count() const override { return list_->count(); }
    std::string itemText(int index) const override;
    int32_t itemData(int index) const override;
    int listIndex() const override { return list_->currentRow(); }
    void setListIndex(int index) override;
    bool enabled() const override { return list_->isEnabled(); }
    void setEnabled(bool on) override { list_->setEnabled(on); }

  private:
    QListWidget* list_;
};

}  // namespace plenova::platform
