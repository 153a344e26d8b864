#include "dialogs/levels/dlg_kai_jido.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dialog_helpers.h"
#include "dialogs/select_on_focus.h"

namespace plenova::dialogs {

namespace {

// A number box with a spin control: it takes any whole number of up to `maxChars` digits as it
// is typed, and Enter or leaving the box clamps it to the range (a plain spin box would refuse
// the keys of a number beyond its range, so that 99 typed into 0 to 30 became 9).
class FloorBox : public QSpinBox {
  public:
    FloorBox(int maxChars, QWidget* parent) : QSpinBox(parent), maxChars_(maxChars) {
        setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    }

  protected:
    QValidator::State validate(QString& text, int&) const override {
        const QString t = text.trimmed();
        if (t.isEmpty()) return QValidator::Intermediate;
        if (t.size() > maxChars_) return QValidator::Invalid;
        for (QChar c : t)
            if (!c.isDigit()) return QValidator::Invalid;
        const int v = t.toInt();
        return v >= minimum() && v <= maximum() ? QValidator::Acceptable
                                                 : QValidator::Intermediate;
    }
    void fixup(QString& text) const override {
        const QString t = text.trimmed();
        const int v = t.isEmpty() ? value() : std::clamp(t.toInt(), minimum(), maximum());
        text = QString::number(v);
    }

  private:
    int maxChars_;
};

}  // namespace

DlgKaiJido::DlgKaiJido(QWidget* parent) : QDialog(parent) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(Q("階ﾚﾍﾞﾙ自動一括生成"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    const char* labels[3] = {"地下階数:", "地上階数:", "塔屋階数:"};
    g->addWidget(new QLabel(Q("基準階高"), this), 0, 3);
    for (int i = 0; i < 6; ++i) {
        const levels::FloorField& f = levels::kFloorFields[i];
        auto* box = new FloorBox(f.maxChars, this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setRange(f.min, f.max);
        box->setSingleStep(f.step);
        SelectTextOnFocus(box);
        boxes_[i] = box;
        const int row = i % 3 + 1;
        if (i < 3) {
            g->addWidget(new QLabel(Q(labels[i]), this), row, 0);
            g->addWidget(box, row, 1);
            g->addWidget(new QLabel(Q("階"), this), row, 2);
        } else {
            g->addWidget(box, row, 3);
            g->addWidget(new QLabel(Q("㎜"), this), row, 4);
        }
    }
    v->addLayout(g);
    auto* bb = new QDialogButtonBox(this);
    QPushButton* next = AddButton(bb, "次へ", QDialogButtonBox::AcceptRole);
    next->setObjectName("Command1_0");
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole)->setObjectName("Command1_1");
    v->addWidget(bb);
    connect(next, &QPushButton::clicked, this, &DlgKaiJido::next);
    connect(bb, &QDialogButtonBox::rejected, this, [this] {
        Ok = 0;
        reject();
    });
}

void DlgKaiJido::load() {
    Ok = 0;
    levels::FloorCounts start = levels::FloorDialogStart(counts);
    for (int i = 0; i < 6; ++i) boxes_[i]->setValue(levels::FloorValue(start, i));
    loaded_ = true;
}

void DlgKaiJido::next() {
    for (int i = 0; i < 6; ++i) {
        boxes_[i]->interpretText();  // a typed value is clamped to the field's range
        levels::FloorValue(counts, i) = levels::ClampFloorField(i, S(boxes_[i]->cleanText()));
    }
    Ok = -1;
    accept();
}

int DlgKaiJido::exec() {
    if (!loaded_) load();
    return QDialog::exec();
}

}  // namespace plenova::dialogs
