/*
 * Collects the settings for repeating objects at a pitch: sideways by a distance or by rotation,
 * and vertically, or in depth for an elevation, by a distance and a count. load turns params into
 * widget states, and form reads the widgets back as one plain structure. From that structure
 * enable derives what may be used, and confirm checks it. params is written only when the check
 * passes, so a cancelled or refused dialog leaves the caller's values as they were.
 */
#include "dialogs/levels/dlg_v_pitch_copy.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "dialogs/dialog_helpers.h"
#include "dialogs/levels/up_down.h"
#include "dialogs/properties/dialog_pictures.h"
#include "dialogs/select_on_focus.h"

namespace plenova::dialogs {

namespace {

QLineEdit* Box(QWidget* parent, const char* name, const char* text) {
    auto* box = new QLineEdit(QString::fromUtf8(text), parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

// A note's text with its lines broken where its ideographic spaces stand: the spaces put the
// line ends of a narrow note, and within a line they would read as gaps inside the words.
QString Note(const char* text) {
    return Q(text).replace(QRegularExpression(QString::fromUtf8("　+")), QStringLiteral("\n"));
}

}  // namespace

// boxLike and elevation are fixed for the life of the dialog and go into each decision of enable.
// The texts given to the boxes here are placeholders that load replaces from params.
DlgVPitchCopy::DlgVPitchCopy(platform::Ui& ui, bool boxLike, bool elevation, QWidget* parent)
    : QDialog(parent), ui_(ui), boxLike_(boxLike), elevation_(elevation) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(Q("ピッチコピー"));
    auto* outer = new QHBoxLayout(this);
    auto* v = new QVBoxLayout;
    outer->addLayout(v, 1);
    // The example picture beside the settings, following their states.
    auto* side = new QVBoxLayout;
    example_ = new CanvasPicture("PictureExample", 120, 120, this);
    side->addWidget(example_);
    side->addStretch();
    outer->addLayout(side);

    auto* frame1 = new QGroupBox(Q("水平方向へのピッチコピー"), this);
    frame1->setObjectName("Frame1");
    auto* f1 = new QGridLayout(frame1);
    check_[0] = new QCheckBox(Q("水平方向へのピッチコピーをする。"), frame1);
    check_[0]->setObjectName("Check1_0");
    f1->addWidget(check_[0], 0, 0, 1, 3);
    auto* group2 = new QButtonGroup(this);
    const char* choices[2] = {"ピッチコピー", "回転コピー"};
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the copy by distance and 1 the rotation; load and form rely on this order.
        option2_[i] = new QRadioButton(Q(choices[i]), frame1);
        option2_[i]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        group2->addButton(option2_[i]);
        f1->addWidget(option2_[i], 1, i);
    }
    // The labels of a group of boxes are enabled with them.
    auto label = [](std::vector<QLabel*>& group, QWidget* parent, const char* text) {
        group.push_back(new QLabel(Q(text), parent));
        return group.back();
    };
    auto note = [](std::vector<QLabel*>& group, QWidget* parent, const char* text) {
        group.push_back(new QLabel(Note(text), parent));
        return group.back();
    };
    f1->addWidget(label(intervalLabels_, frame1, "水平間隔 :"), 2, 0);
    interval_[0] = Box(frame1, "Text2_0", "1000");
    f1->addWidget(interval_[0], 2, 1);
    f1->addWidget(label(intervalLabels_, frame1, "㎜"), 2, 2);
    f1->addWidget(
        note(intervalLabels_, frame1, "※コピー方向・回数は、　　[OK]の後に2D画面上で設　定します。"),
        2, 4);
    f1->addWidget(label(rotationLabels_, frame1, "回転角度 :"), 3, 0);
    angle_ = Box(frame1, "TextKaitenKakudo", "45");
    f1->addWidget(angle_, 3, 1);
    // The array order differs from the order on screen: upDown_[0] serves the vertical count, [1]
    // the angle and [2] the rotation count, and enable addresses them so. The limits given here
    // must agree with those in eventFilter, or the arrows and typed text would allow different
    // values.
    upDown_[1] = UpDownFor(frame1, "UpDown2", angle_, -180, 180);
    f1->addWidget(upDown_[1], 3, 3);
    f1->addWidget(label(rotationLabels_, frame1, "度"), 3, 2);
    f1->addWidget(label(rotationLabels_, frame1, "回　　数 :"), 4, 0);
    rotationCount_ = Box(frame1, "TextKaitenKaisu", "10");
    f1->addWidget(rotationCount_, 4, 1);
    upDown_[2] = UpDownFor(frame1, "UpDown3", rotationCount_, 1, 999);
    f1->addWidget(upDown_[2], 4, 3);
    f1->addWidget(label(rotationLabels_, frame1, "回"), 4, 2);
    f1->addWidget(note(rotationLabels_, frame1, "※右回転は、「-」の数値を　入力してください。"), 3,
                  4, 2, 1);
    v->addWidget(frame1);

    auto* frame2 = new QGroupBox(
        Q(elevation ? "奥行き方向へのピッチコピー" : "垂直方向へのピッチコピー"), this);
    frame2->setObjectName("Frame2");
    auto* f2 = new QGridLayout(frame2);
    // Created without a caption; enable supplies the text, which can change with the settings.
    check_[1] = new QCheckBox(frame2);
    check_[1]->setObjectName("Check1_1");
    f2->addWidget(check_[1], 0, 0, 1, 3);
    f2->addWidget(label(vIntervalLabels_, frame2, elevation ? "奥行間隔" : "垂直間隔 :"), 1, 0);
    interval_[1] = Box(frame2, "Text2_1", "1000");
    f2->addWidget(interval_[1], 1, 1);
    f2->addWidget(label(vIntervalLabels_, frame2, "㎜"), 1, 2);
    downNote_ = note(vIntervalLabels_, frame2, "※下方向へは、「-」の数　値を入力してください。");
    downNote_->setObjectName("Label2_3");
    // The note is about copying downwards, which has no meaning where the second direction is
    // depth.
    downNote_->setVisible(!elevation);
    f2->addWidget(downNote_, 1, 4);
    f2->addWidget(label(vCountLabels_, frame2, "回　　数 :"), 2, 0);
    verticalCount_ = Box(frame2, "Text1", "1");
    verticalCount_->setMaxLength(3);
    f2->addWidget(verticalCount_, 2, 1);
    upDown_[0] = UpDownFor(frame2, "UpDown1", verticalCount_, 1, 999);
    f2->addWidget(upDown_[0], 2, 3);
    f2->addWidget(label(vCountLabels_, frame2, "回"), 2, 2);
    bothNote_ = new QLabel(
        Note("※水平方向にもピッチコピーす　る場合は、回数は[OK]の後　　2D画面上で設定します。"),
        frame2);
    bothNote_->setObjectName("Label2_4");
    f2->addWidget(bothNote_, 3, 0, 1, 3);
    if (!elevation)
        f2->addWidget(
            label(vIntervalLabels_, frame2, "※「ペン」オブジェクトは垂直方向へはコピーされません。"),
            4, 0, 1, 3);
    levelLabel_ = new QLabel(Q(elevation ? "【円・四角・多角形の場合の奥行き位置設定オプション】"
                                         : "【円・四角・多角形の場合のレベル設定オプション】"),
                             frame2);
    f2->addWidget(levelLabel_, 5, 0, 1, 3);
    auto* group1 = new QButtonGroup(this);
    // The first index picks the wording for plan or elevation, the second is the option's number,
    // which is also the value of topOnly in the form.
    const char* levelChoices[2][2] = {
        {"全体(上端・下端)のレベルを変更してコピー", "上端のみレベルを変更してコピー"},
        {"全体(手前・奥)の位置を変更してコピー", "手前のみ位置を変更してコピー"}};
    for (int i = 0; i < 2; ++i) {
        option1_[i] = new QRadioButton(Q(levelChoices[elevation ? 1 : 0][i]), frame2);
        option1_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        group1->addButton(option1_[i]);
        f2->addWidget(option1_[i], 6 + i, 0, 1, 3);
    }
    v->addWidget(frame2);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(Q("OK"), this);
    ok->setObjectName("Command1_0");
    auto* cancel = new QPushButton(Q("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName("Command1_1");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &DlgVPitchCopy::confirm);
    connect(cancel, &QPushButton::clicked, this, [this] {
        Ok = 0;
        reject();
    });
    // clicked is used rather than toggled because setChecked does not emit it. load can thus set
    // all the buttons and call enable once, instead of running it on half-filled widgets.
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{check_[0], check_[1], option2_[0], option2_[1]})
        connect(b, &QAbstractButton::clicked, this, &DlgVPitchCopy::enable);
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{angle_, rotationCount_, verticalCount_,
                                                            interval_[0], interval_[1]}) {
        SelectTextOnFocus(box);
        box->installEventFilter(this);
    }
}

// params must be set before this runs. All widgets are filled before enable, which reads them back
// through form, and the focus comes last because a disabled box cannot take it.
void DlgVPitchCopy::load() {
    Ok = 0;
    const levels::PitchCopyForm f = levels::LoadPitchCopyForm(params);
    interval_[0]->setText(Q(f.hInterval));
    interval_[1]->setText(Q(f.vInterval));
    angle_->setText(Q(f.angle));
    rotationCount_->setText(Q(f.rotationCount));
    verticalCount_->setText(Q(f.verticalCount));
    check_[0]->setChecked(f.horizontal);
    check_[1]->setChecked(f.vertical);
    option1_[f.topOnly]->setChecked(true);
    option2_[f.rotation ? 1 : 0]->setChecked(true);
    enable();
    interval_[1]->setFocus();
    loaded_ = true;
}

// A dialog already loaded keeps what its widgets show; call load again after changing params.
int DlgVPitchCopy::exec() {
    if (!loaded_) load();
    return QDialog::exec();
}

// The texts are handed over as typed. Turning them into numbers and refusing bad ones is left to
// the check in confirm.
levels::PitchCopyForm DlgVPitchCopy::form() const {
    levels::PitchCopyForm f;
    f.horizontal = check_[0]->isChecked();
    f.rotation = option2_[1]->isChecked();
    f.hInterval = S(interval_[0]->text());
    f.angle = S(angle_->text());
    f.rotationCount = S(rotationCount_->text());
    f.vertical = check_[1]->isChecked();
    f.vInterval = S(interval_[1]->text());
    f.verticalCount = S(verticalCount_->text());
    f.topOnly = option1_[1]->isChecked() ? 1 : 0;
    return f;
}

// Reads the current widget states, asks EnablePitchCopy what they allow, and applies the answer. A
// box, its arrows and its labels take the same flag, so they grey out together. It must run after
// any change to the two check boxes or the copy kind, in code as well as by a click.
void DlgVPitchCopy::enable() {
    levels::PitchCopyForm f = form();
    const levels::PitchCopyEnabling e = levels::EnablePitchCopy(f, boxLike_, elevation_);
    for (QRadioButton* b : option2_) b->setEnabled(e.choice);
    interval_[0]->setEnabled(e.interval);
    angle_->setEnabled(e.rotation);
    rotationCount_->setEnabled(e.rotation);
    interval_[1]->setEnabled(e.vInterval);
    verticalCount_->setEnabled(e.vCount);
    upDown_[0]->setEnabled(e.vCount);
    upDown_[1]->setEnabled(e.rotation);
    upDown_[2]->setEnabled(e.rotation);
    for (QLabel* l : intervalLabels_) l->setEnabled(e.interval);
    for (QLabel* l : rotationLabels_) l->setEnabled(e.rotation);
    for (QLabel* l : vIntervalLabels_) l->setEnabled(e.vInterval);
    for (QLabel* l : vCountLabels_) l->setEnabled(e.vCount);
    bothNote_->setEnabled(e.bothNote);
    levelLabel_->setEnabled(e.levelOption);
    option1_[0]->setEnabled(e.levelOption);
    option1_[1]->setEnabled(e.topOnlyChoice);
    // Setting this option does not lead back into enable, since the option1_ buttons are not
    // connected to it.
    option1_[f.topOnly]->setChecked(true);
    check_[1]->setText(Q(e.verticalCaption));
    exampleShown_ = e.example;
    // The drawing captures its two values by copy, so a later repaint shows the state of this call
    // until the next one replaces the drawing.
    example_->setDrawing([which = e.example, elevation = elevation_](platform::Canvas& c) {
        DrawPitchCopyExample(c, which, elevation);
    });
}

void DlgVPitchCopy::confirm() {
    // The check writes its results into a copy, so a form refused halfway cannot leave params
    // partly changed.
    plan::edit::PitchCopyParams out = params;
    if (const char* message = levels::PitchCopyOk(form(), out)) {
        Ok = 0;
        ui_.message(message, "", platform::MsgButtons::Ok, platform::MsgIcon::None);
        // These three messages send the focus to the field to be corrected; with another message
        // it is not moved here.
        if (message == levels::kMsgNoDirection) check_[0]->setFocus();
        if (message == levels::kMsgNoHorizontalInterval) interval_[0]->setFocus();
        if (message == levels::kMsgNoVerticalInterval) interval_[1]->setFocus();
        return;
    }
    params = out;
    Ok = -1;
    accept();
}

bool DlgVPitchCopy::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Enter counts as leaving because it can set off the OK button while the box still has the
    // focus, and confirm would then read text outside the limits.
    const bool leaving = event->type() == QEvent::FocusOut ||
                         (event->type() == QEvent::KeyPress &&
                          (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                           static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
    if (box && leaving) {
        // An angle of 200 becomes 180, and a count of 0 becomes 1. The two interval boxes pass
        // through here as well but keep their text, which is judged only on confirming.
        if (box == angle_)
            box->setText(QString::number(levels::ClampCountText(S(box->text()), -180, 180)));
        else if (box == rotationCount_ || box == verticalCount_)
            box->setText(QString::number(levels::ClampCountText(S(box->text()), 1, 999)));
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace plenova::dialogs
