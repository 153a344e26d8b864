/*
 * Builds a pair of small stacked arrow buttons whose clicks raise or lower the number in a line
 * edit by one, within given limits.
 */
#include "dialogs/levels/up_down.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dialog_helpers.h"
#include "levels/pitch_copy_settings.h"

namespace plenova::dialogs {

QWidget* UpDownFor(QWidget* parent, const char* name, QLineEdit* box, int32_t min, int32_t max) {
    auto* arrows = new QWidget(parent);
    arrows->setObjectName(QString::fromUtf8(name));
    auto* column = new QVBoxLayout(arrows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int step : {1, -1}) {
        auto* b = new QToolButton(arrows);
        b->setObjectName(step > 0 ? "Up" : "Down");
        b->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setAutoRepeat(true);
        b->setFixedSize(16, 11);
        column->addWidget(b);
        // The box is also the connection's context, so the slot goes with the box it captures. A
        // box at max steps to max + 1 and is clamped back, so its value stays.
        QObject::connect(b, &QToolButton::clicked, box, [box, step, min, max] {
            const int32_t v = levels::ClampCountText(S(box->text()), min, max);
            box->setText(QString::number(std::clamp(v + step, min, max)));
        });
    }
    return arrows;
}

}  // namespace plenova::dialogs
