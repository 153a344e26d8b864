/*
 * Runs five crane part forms from one dialog class, which builds the controls for all of them and
 * shows only the frames that FramesOf() names for the form and kind. The public fields carry the
 * data both ways: load() turns them into selections on the first show, and accept2() checks the
 * selections and writes them back. Between the two, a change of kind refills the models, and in
 * the combined form (MacProp) a change of model refills the boom lengths. Each combo or list
 * shares its index with a vector of items, so widget and vector have to be refilled together.
 */
#include "dialogs/crane_part_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"

namespace plenova::dialogs {

using machines::CranePartForm;
using machines::kMixed;
using machines::PartItem;

namespace {

// Adding to an empty combo makes its first item current, so the index is put back to -1, meaning
// nothing chosen. Callers then make their own selection.
void Fill(QComboBox* combo, const std::vector<PartItem>& items) {
    combo->clear();
    for (const PartItem& i : items) combo->addItem(QString::fromStdString(i.Text), i.Data);
    combo->setCurrentIndex(-1);
}

// The form's name, by which the window is known, and its caption.
struct FormTexts {
    const char* name;
    const char* caption;
};

FormTexts TextsOf(CranePartForm f) {
    switch (f) {
        case CranePartForm::Kisyu:
            return {"dlgKisyu", "種別・機種変更"};
        case CranePartForm::Boom:
            return {"dlgBoom", "ブーム変更"};
        case CranePartForm::BoomJibu:
            return {"dlgBoomJibu", "ジブ変更"};
        case CranePartForm::Outliger:
            return {"dlgOutliger", "アウトリガー変更"};
        case CranePartForm::MacProp:
            return {"Dlg_MacProp", "種別/機種"};
    }
    return {"", ""};
}

}  // namespace

CranePartDialog::CranePartDialog(QWidget* parent, CranePartForm form,
                                 const document::Catalogues& catalogue, const CranePartLists& lists,
                                 platform::Ui& ui)
    : QDialog(parent), form_(form), catalogue_(catalogue), lists_(lists), ui_(ui) {
    setObjectName(QString::fromUtf8(TextsOf(form).name));
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(QString::fromUtf8(TextsOf(form).caption));
    setModal(true);
    kinds_ = machines::KindItems(catalogue_);
    // The index is 0 for boom, 1 for jib and 2 for outrigger, the same in lengths_ and length_.
    // The matching frame is one higher, since frames_[0] holds kind and model.
    lengths_[0] = machines::LengthItems(lists_.Boom);
    lengths_[1] = machines::JibLengthItems(lists_.Jib);
    lengths_[2] = machines::LengthItems(lists_.Outrigger);
    angles_ = machines::AngleItems();
    const bool small = form != CranePartForm::MacProp;

    auto* layout = new QVBoxLayout(this);
    frames_[0] = new QGroupBox(small ? QString() : QStringLiteral("種別/機種"), this);
    auto* kindForm = new QFormLayout(frames_[0]);
    kind_ = new QComboBox(frames_[0]);
    kind_->setObjectName("comboSyubetsu");
    model_ = new QListWidget(frames_[0]);
    model_->setObjectName("listKisyu");
    kindForm->addRow(QStringLiteral("種別"), kind_);
    kindForm->addRow(QStringLiteral("機種"), model_);
    layout->addWidget(frames_[0]);

    const char* titles[] = {"ブーム(&B)", "ジブ(&J)", "アウトリガー(&O)"};
    for (int i = 0; i < 3; ++i) {
        // The boom group of the Boom form and the outrigger group of the Outliger form go without
        // a title; the other cases keep theirs.
        const bool plain =
            (form == CranePartForm::Boom && i == 0) || (form == CranePartForm::Outliger && i == 2);
        frames_[i + 1] = new QGroupBox(plain ? QString() : QString::fromUtf8(titles[i]), this);
        frames_[i + 1]->setObjectName(QStringLiteral("Frame1_%1").arg(i + 1));
        auto* f = new QFormLayout(frames_[i + 1]);
        length_[i] = new QComboBox(frames_[i + 1]);
        length_[i]->setObjectName(QStringLiteral("comboLength_%1").arg(i));
        f->addRow(i == 2 ? QStringLiteral("幅(m)") : QStringLiteral("長さ(m)"), length_[i]);
        // The outrigger has a width but no angle, so angle_ is filled for boom and jib only.
        if (i < 2) {
            angle_[i] = new QComboBox(frames_[i + 1]);
            angle_[i]->setObjectName(QStringLiteral("comboAngle_%1").arg(i));
            f->addRow(QStringLiteral("角度(°)"), angle_[i]);
        }
        layout->addWidget(frames_[i + 1]);
    }
    frames_[4] = new QGroupBox(QStringLiteral("タワーベース架台"), this);
    frames_[4]->setObjectName("Frame1_4");
    base_ = new QCheckBox(QStringLiteral("ベース架台を表示する"), frames_[4]);
    base_->setObjectName("Check1");
    (new QVBoxLayout(frames_[4]))->addWidget(base_);
    layout->addWidget(frames_[4]);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(small ? QStringLiteral("OK") : QStringLiteral("O K"), this);
    ok->setObjectName("OK");
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName("Cancel");
    // Neither button may become the default one by itself, because keyPressEvent() decides form by
    // form what Enter does.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { accept2(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        Ok = 0;
        reject();
    });

    Fill(kind_, kinds_);
    // activated comes only from the user's choice, so setting the kind in load() does not run
    // kindChanged(). The jib length below uses currentIndexChanged instead, because its angle must
    // also follow changes made by the program.
    connect(kind_, &QComboBox::activated, this, [this] { kindChanged(); });
    connect(length_[1], &QComboBox::currentIndexChanged, this, [this] { jibChanged(); });
    connect(model_, &QListWidget::currentRowChanged, this, [this] {
        // Row changes made while load() runs are left out, so the boom lengths handed in stay
        // until the kind or model is changed afterwards.
        if (form_ == CranePartForm::MacProp && loaded_ && !filling_) boomFollowsModel();
    });
    buildFrames();
}

// The result depends on Syubetsu, so that field has to be up to date before the frames are
// rebuilt.
machines::CranePartFrames CranePartDialog::frames() const {
    return machines::FramesOf(form_, Syubetsu);
}

// Shows the frames for the current kind and sets the boom, jib, outrigger and tower base controls
// from the fields again. Choices made in them but not yet accepted are lost, because refilling a
// combo clears it.
void CranePartDialog::buildFrames() {
    const machines::CranePartFrames f = frames();
    frames_[0]->setVisible(f.Kind);
    frames_[1]->setVisible(f.Boom);
    frames_[2]->setVisible(f.Jib);
    frames_[3]->setVisible(f.Outrigger);
    frames_[4]->setVisible(f.TowerBase);
    for (int i = 0; i < 3; ++i) Fill(length_[i], lengths_[i]);
    for (int i = 0; i < 2; ++i) Fill(angle_[i], angles_);
    // Length and Angle have two uses: in the Boom form they are the boom's values, while elsewhere
    // the boom has BoomLength and BoomAngle and Length is the outrigger width.
    const bool boomDialog = form_ == CranePartForm::Boom;
    const float boomLength = boomDialog ? Length : BoomLength;
    const int16_t boomAngle = boomDialog ? Angle : BoomAngle;
    length_[0]->setCurrentIndex(form_ == CranePartForm::BoomJibu
                                    ? machines::SelectEqual(lengths_[0], boomLength)
                                    : machines::SelectNearest(lengths_[0], boomLength));
    angle_[0]->setCurrentIndex(machines::SelectEqual(angles_, boomAngle));
    length_[1]->setCurrentIndex(machines::SelectJibLength(lengths_[1], JibuLength));
    angle_[1]->setCurrentIndex(machines::SelectJibAngle(angles_, JibuAngle));
    length_[2]->setCurrentIndex(machines::SelectNearest(lengths_[2], Length));
    // The value is inverted: 0 means the base is shown, and accept2() stores 1 for an unchecked
    // box.
    base_->setChecked(TowerKadai == 0);
    // Called directly because a selection that ends on the index it already had emits no signal,
    // and the angle's state must be right in that case too.
    jibChanged();
}

// The order matters: the kind decides which models are listed, and a model can be selected only
// once they are. filling_ keeps the row change from reaching boomFollowsModel(), and loaded_ makes
// showEvent() skip this the next time.
void CranePartDialog::load() {
    filling_ = true;
    kind_->setCurrentIndex(machines::SelectKind(kinds_, Syubetsu, Kisyu, catalogue_));
    fillModels(false);
    model_->setCurrentRow(machines::SelectModel(models_, Syubetsu, Kisyu, catalogue_));
    buildFrames();
    filling_ = false;
    loaded_ = true;
}

void CranePartDialog::fillModels(bool selectFirst) {
    model_->clear();
    const int k = kind_->currentIndex();
    const int32_t kind = k >= 0 ? kinds_[k].Data : 0;
    // With no kind chosen, or one whose Data is 0 or less, there are no models to offer. The list
    // is emptied together with models_ and disabled, which leaves its row at -1.
    if (kind <= 0) {
        models_.clear();
        model_->setEnabled(false);
        return;
    }
    models_ = machines::ModelItems(catalogue_, kind, kinds_[k].Text);
    for (const PartItem& m : models_) model_->addItem(QString::fromStdString(m.Text));
    model_->setEnabled(true);
    // Row -1 leaves the choice to the caller, which then looks for the current model itself.
    model_->setCurrentRow(selectFirst && !models_.empty() ? 0 : -1);
}

void CranePartDialog::kindChanged() {
    if (form_ != CranePartForm::MacProp) {
        fillModels(true);
        return;
    }
    // The combined dialog shows the frames of the new kind; the model handed in stays chosen
    // when the new kind has it.
    const int k = kind_->currentIndex();
    // Set before buildFrames(), which finds the visible frames through this field.
    Syubetsu = static_cast<int16_t>(k >= 0 ? kinds_[k].Data : 0);
    fillModels(false);
    model_->setCurrentRow(machines::SelectModel(models_, Syubetsu, Kisyu, catalogue_));
    // This comes last because selecting the model can replace lengths_[0] through
    // boomFollowsModel(), and the boom combo has to be filled from the new list.
    buildFrames();
}

void CranePartDialog::boomFollowsModel() {
    // The booms of the model chosen: a tower crane's jib lengths differ from model to model and
    // from the other cranes' booms. The length chosen before stays chosen, or the nearest one.
    const int k = kind_->currentIndex();
    const int m = model_->currentRow();
    // Without a BoomOf function the lengths handed in serve for every model. The row is checked
    // against models_ because clearing and refilling the list passes through states with no
    // current row.
    if (!lists_.BoomOf || k < 0 || m < 0 || m >= static_cast<int>(models_.size())) return;
    // Read before the list is replaced, since the index belongs to the old lengths. With nothing
    // chosen, BoomLength is the value to look for.
    const int i = length_[0]->currentIndex();
    const float chosen = i >= 0 ? static_cast<float>(lengths_[0][i].Data) : BoomLength;
    lengths_[0] = machines::LengthItems(lists_.BoomOf(kinds_[k].Data, models_[m].Data));
    Fill(length_[0], lengths_[0]);
    length_[0]->setCurrentIndex(machines::SelectNearest(lengths_[0], chosen));
}

void CranePartDialog::jibChanged() {
    const QString text = length_[1]->currentText();
    // The shown text decides, not the item's Data. A disabled angle combo keeps its index, so
    // accept2() still reads an angle from it.
    angle_[1]->setEnabled(machines::JibTextPositive(text.toStdString()));
}

// Gathers the selections as indexes, has them checked, and only then writes the fields of the
// visible frames. Returns false and leaves the dialog open when the check refuses.
bool CranePartDialog::accept2() {
    machines::CranePartChoice c;
    c.Kind = kind_->currentIndex();
    c.Model = model_->currentRow();
    c.BoomLength = length_[0]->currentIndex();
    c.BoomAngle = angle_[0]->currentIndex();
    c.JibLength = length_[1]->currentIndex();
    c.JibAngle = angle_[1]->currentIndex();
    c.Outrigger = length_[2]->currentIndex();
    c.JibText = length_[1]->currentText().toStdString();
    const machines::CranePartFrames f = frames();
    if (f.Kind && c.Kind >= 0 && c.Model >= 0 && form_ == CranePartForm::MacProp) {
        // The combined dialog keeps the kind and model before it checks the frames.
        Syubetsu = static_cast<int16_t>(kinds_[c.Kind].Data);
        Kisyu = static_cast<int16_t>(models_[c.Model].Data);
    }
    // The code after this block uses the indexes on the item vectors directly, so it relies on
    // CheckCranePart() refusing a visible frame whose index is -1. The jib angle is the exception
    // and is tested below.
    if (const auto refusal = machines::CheckCranePart(f, c)) {
        ui_.message(refusal->Message, "", platform::MsgButtons::Ok, platform::MsgIcon::Critical);
        QWidget* focus = nullptr;
        switch (refusal->Focus) {
            case machines::PartControl::Kind:
                focus = kind_;
                break;
            case machines::PartControl::Model:
                focus = model_;
                break;
            case machines::PartControl::Outrigger:
                focus = length_[2];
                break;
            case machines::PartControl::BoomLength:
                focus = length_[0];
                break;
            case machines::PartControl::BoomAngle:
                focus = angle_[0];
                break;
            case machines::PartControl::JibLength:
                focus = length_[1];
                break;
            case machines::PartControl::JibAngle:
                focus = angle_[1];
                break;
        }
        // Puts the user on the control that was refused, once the message is closed.
        if (focus) focus->setFocus();
        return false;
    }
    if (f.Kind) {
        Syubetsu = static_cast<int16_t>(kinds_[c.Kind].Data);
        Kisyu = static_cast<int16_t>(models_[c.Model].Data);
    }
    if (f.Boom) {
        const float len = static_cast<float>(lengths_[0][c.BoomLength].Data);
        const auto angle = static_cast<int16_t>(angles_[c.BoomAngle].Data);
        // Mirrors buildFrames(): the Boom form returns its values in Length and Angle, so that in
        // the other forms Length stays free for the outrigger width.
        if (form_ == CranePartForm::Boom) {
            Length = len;
            Angle = angle;
        } else {
            BoomLength = len;
            BoomAngle = angle;
        }
    }
    if (f.Jib) {
        // The first jib entry is stored as kMixed whatever its Data says; index 3, for example,
        // stores the Data of lengths_[1][3].
        JibuLength = c.JibLength == 0 ? kMixed : static_cast<float>(lengths_[1][c.JibLength].Data);
        // With no angle chosen, JibuAngle keeps the value it came with.
        if (c.JibAngle >= 0) JibuAngle = static_cast<int16_t>(angles_[c.JibAngle].Data);
    }
    if (f.Outrigger) Length = static_cast<float>(lengths_[2][c.Outrigger].Data);
    if (f.TowerBase) TowerKadai = base_->isChecked() ? 0 : 1;
    // -1 marks acceptance and 0 a cancel. It is set before accept(), so that it already holds when
    // the dialog's signals go out.
    Ok = -1;
    accept();
    return true;
}

void CranePartDialog::showEvent(QShowEvent* e) {
    // The starting choices are made once. Made again whenever the dialog is shown or repainted,
    // a refusal's message box closing over it would throw away what the user had chosen.
    if (!loaded_) load();
    QDialog::showEvent(e);
}

void CranePartDialog::keyPressEvent(QKeyEvent* e) {
    // In the BoomJibu and combined forms Enter does nothing: the key is taken here and does not
    // reach QDialog.
    const bool enterOk = form_ == CranePartForm::Kisyu || form_ == CranePartForm::Boom ||
                         form_ == CranePartForm::Outliger;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        if (enterOk) accept2();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // Escape acts like the cancel button, including Ok = 0, except in the combined form, where
        // it is swallowed. Passed on to QDialog, it would close the dialog without setting Ok.
        if (form_ != CranePartForm::MacProp) {
            Ok = 0;
            reject();
        }
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace plenova::dialogs
