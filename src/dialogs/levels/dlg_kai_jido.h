#pragma once
// The floor counts of the automatic floor levels ("階ﾚﾍﾞﾙ自動一括生成", `Dlg_KaiJido`): basement,
// above-ground and penthouse floor counts and their floor heights, each clamped to its range.

#include <QDialog>
#include <array>
#include <cstdint>

#include "levels/floor_levels.h"

class QSpinBox;

namespace plenova::dialogs {

class DlgKaiJido : public QDialog {
    Q_OBJECT
  public:
    explicit DlgKaiJido(QWidget* parent = nullptr);

    // In: the kept values (the defaults are taken when all three counts are 0 or less).
    // Out after "次へ": the six values.
    levels::FloorCounts counts;
    // -1 after "次へ", 0 after "ｷｬﾝｾﾙ".
    int16_t Ok = 0;

    void load();
    void next();
    QSpinBox* box(int i) const { return boxes_[i]; }
    int exec() override;

  private:
    std::array<QSpinBox*, 6> boxes_{};
    bool loaded_ = false;
};

}  // namespace plenova::dialogs
