#pragma once
// A list or combo box as the list fillers see it: items with a text and a 32-bit item value, a
// selected index and an enabled state. `ListBoxModel` keeps them in memory (dialog models and
// tests); the Qt binding mirrors one onto a QComboBox or QListWidget.

#include <cstdint>
#include <string>
#include <vector>

namespace plenova::platform {

class ListBox {
  public:
    virtual ~ListBox() = default;
    virtual void clear() = 0;
    virtual void addItem(const std::string& text, int32_t itemData = 0) = 0;
    virtual int count() const = 0;
    virtual std::string itemText(int index) const = 0;
    virtual int32_t itemData(int index) const = 0;
    // -1 when nothing is selected.
    virtual int listIndex() const = 0;
    // An index outside 0..count − 1 selects nothing.
    virtual void setListIndex(int index) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool on) = 0;

    // The text of the selected item, or "" when nothing is selected.
    std::string selectedText() const {
        int i = listIndex();
        return i >= 0 && i < count() ? itemText(i) : std::string();
    }
};

class ListBoxModel : public ListBox {
  public:
    struct Item {
        std::string text;
        int32_t data = 0;
    };

    void clear() override {
        items_.clear();
        index_ = -1;
    }
    void addItem(const std::string& text, int32_t itemData = 0) override {
        items_.push_back({text, itemData});
    }
    int count() const override { return static_cast<int>(items_.size()); }
    std::string itemText(int index) const override {
        return index >= 0 && index < count() ? items_[index].text : std::string();
    }
    int32_t itemData(int index) const override {
        return index >= 0 && index < count() ? items_[index].data : 0;
    }
    int listIndex() const override { return index_; }
    void setListIndex(int index) override { index_ = index >= 0 && index < count() ? index : -1; }
    bool enabled() const override { return enabled_; }
    void setEnabled(bool on) override { enabled_ = on; }

    const std::vector<Item>& items() const { return items_; }

  private:
    std::vector<Item> items_;
    int index_ = -1;
    bool enabled_ = true;
};

}  // namespace plenova::platform
