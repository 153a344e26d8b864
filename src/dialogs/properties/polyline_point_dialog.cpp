/*
 * Edits a pair of levels, each a level list and an offset, at one vertex of a polyline or at the
 * two ends of one segment. segment_ picks the variant and with it the captions, the picture and
 * the offset limit. The constructor fills the fields from values_, and chooseShape() then
 * completes the captions and the picture name. Nothing goes back to the caller until accept() has
 * checked all three number fields; it then writes the levels, the thickness and the shape
 * together.
 */
#include "dialogs/properties/polyline_point_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/form_keys.h"
#include "dialogs/properties/dialog_pictures.h"
#include "dialogs/properties/dialog_rows.h"
#include "document/levels.h"

namespace plenova::dialogs {

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

// limit_ is computed from segment_, so segment_ has to stay declared before it in the class:
// members are initialised in the order of declaration.
PolylinePointDialog::PolylinePointDialog(properties::PolylinePointDialog& values,
                                         const properties::DialogContext& c, QWidget* owner,
                                         platform::Ui* ui)
    : QDialog(owner),
      values_(values),
      ui_(ui),
      segment_(values.mode == properties::PolylinePointDialog::Mode::Segment),
      limit_(segment_ ? 99999 : 999999),
      context_(c) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName(segment_ ? properties::PolylinePointDialog::FormSegment
                           : properties::PolylinePointDialog::FormVertex);
    setWindowTitle(segment_ ? U("3D 折れ線　ライン毎のレベル設定") : Q(values.Caption));
    const bool elevation = c.elevationMode;
    auto* guard = new FieldFocusGuard(this);

    // The picture of the point and its neighbours.
    // A segment is drawn as its two points, an end vertex with its end mark and neighbour.
    auto* picture = new CanvasPicture("PicturePoint");
    const bool end = segment_ || values.EndVertex;
    const std::vector<std::string> labels =
        segment_ ? std::vector<std::string>{values.Label1, "", values.Label2}
                 : std::vector<std::string>{values.Label1, values.Label2, values.Label3};
    // The lambda copies end and labels, which are local to the constructor; its parameter c is the
    // canvas and hides the dialog context of the same name.
    picture->setDrawing([end, labels](platform::Canvas& c) { DrawPointPicture(c, end, labels); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    // These are only the base captions. chooseShape() appends the alignment at the end, turning
    // Lv1 into Lv1-(上端合わせ) for a box.
    const QString captions[2] = {
        segment_ ? Q(values.FrameCaption1) : U(elevation ? "位置1" : "Lv1"),
        segment_ ? Q(values.FrameCaption2) : U(elevation ? "位置2" : "Lv2")};
    for (int k = 0; k < 2; ++k) {
        frame_[k] = new QGroupBox(captions[k]);
        level_[k] = new QComboBox;
        level_[k]->setObjectName(QString("ComboKai_%1").arg(k + 1));
        offset_[k] = MakeNumberField(k == 0 ? "TextLvl_1" : "TextLvl_2", guard);
        QLineEdit* f = offset_[k];
        OnLeave(f, this, [this, f] { checkField(f); });
        AddLevelRow(new QHBoxLayout(frame_[k]), level_[k], offset_[k], elevation);
        layout->addWidget(frame_[k]);
    }
    // thick_ and the shape list are hidden but still carry values through the dialog: they are
    // filled below and written back by accept(), which range checks thick_ like the offsets.
    thick_ = MakeNumberField("TextThick", guard);
    thick_->hide();
    shape_ = new QComboBox;
    shape_->setObjectName("ComboKeijyo");
    shape_->addItem(U("□ 板  状"));
    shape_->addItem(U("○ 円筒形"));
    shape_->hide();
    // The level list button: plan mode only.
    levelListButton_ = MakeLevelListButton();
    levelListButton_->setVisible(!elevation);
    layout->addWidget(levelListButton_, 0, Qt::AlignLeft);
    layout->addWidget(thick_);
    layout->addWidget(shape_);

    // Enter anywhere, a focused button included, checks the boxes and confirms.
    FormSeesEnterFirst(this);
    QHBoxLayout* buttons = MakeOkCancelRow(this, false, true);
    layout->addLayout(buttons);

    // In the elevation mode the lists stay empty and have no current entry, which is what accept()
    // relies on to leave Kai untouched.
    if (c.doc && !elevation) {
        const document::ListItems levels = document::Set_LevelCombo(c.page());
        for (QComboBox* box : level_) FillCombo(box, levels);
        SelectData(level_[0], values.Level1.Kai.Value);
        SelectData(level_[1], values.Level2.Kai.Value);
    }
    offset_[0]->setText(FormatNum1(values.Level1.Lvl.Value));
    offset_[1]->setText(FormatNum1(values.Level2.Lvl.Value));
    thick_->setText(FormatNum1(values.Thick));
    for (QLineEdit* f : {offset_[0], offset_[1], thick_}) RememberText(f);
    // Has to come after the frames are built, since it rewrites their titles. A Keijyo other than
    // 1 selects entry 0.
    chooseShape(values.Keijyo == 1 ? 1 : 0);
}

void PolylinePointDialog::chooseShape(int keijyo) {
    shape_->setCurrentIndex(keijyo);
    const QString suffix = U(keijyo == 1 ? "-(芯合わせ)" : "-(上端合わせ)");
    for (int k = 0; k < 2; ++k) {
        // A vertex at an end keeps its free end's caption plain.
        if (!segment_ && k == 0 && values_.EndVertex) continue;
        // The title is cut at its first '-' before the suffix is added, so another call replaces
        // the alignment instead of adding a second one: Lv1-(上端合わせ) has its dash at index 3, is
        // cut to Lv1 and becomes Lv1-(芯合わせ). A base caption must therefore hold no '-' of its own.
        const QString title = frame_[k]->title();
        const int dash = title.indexOf('-');
        frame_[k]->setTitle((dash >= 0 ? title.left(dash) : title) + suffix);
    }
    // A box at an inner vertex gives middle/bar, a tube at an end vertex end/tube.
    picture_ = QString(segment_ || !values_.EndVertex ? "middle" : "end") + "/" +
               (keijyo == 1 ? "tube" : "bar");
}

QString PolylinePointDialog::frameCaption(int k) const {
    return frame_[k]->title();
}

// A field other than thick_ is taken as an offset and named by the title of its frame. The limit
// counts in both directions: ±99999 for a segment, ±999999 for a vertex.
bool PolylinePointDialog::checkField(QLineEdit* f) {
    if (f == thick_) return CheckRange(f, 1, 99999, U("厚さ(㎜)"), ui_, this);
    return CheckRange(f, -limit_, limit_, frame_[f == offset_[0] ? 0 : 1]->title(), ui_, this);
}

// No field check is needed here, since accept() goes through all three fields itself, edited or
// not.
void PolylinePointDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void PolylinePointDialog::setLevelList(LevelListEditor* editor) {
    ConnectLevelListButton(levelListButton_, context_, {level_[0], level_[1]}, editor);
}

void PolylinePointDialog::accept() {
    // All checks come before the first write, so a refusal leaves values_ as it was.
    for (QLineEdit* f : {offset_[0], offset_[1], thick_})
        if (!checkField(f)) return;  // the refused field has the keys
    properties::LevelValue* levels[2] = {&values_.Level1, &values_.Level2};
    for (int k = 0; k < 2; ++k) {
        levels[k]->Lvl.Value = static_cast<float>(LeadingNumber(offset_[k]->text()));
        // With no entry chosen (the elevation mode) the level stays.
        if (level_[k]->currentIndex() >= 0)
            levels[k]->Kai.Value = static_cast<int16_t>(level_[k]->currentData().toInt());
    }
    values_.Thick = static_cast<float>(LeadingNumber(thick_->text()));
    // The index is the stored shape number, so the order in which the constructor adds the entries
    // matters: 0 bar, 1 tube.
    values_.Keijyo = static_cast<int16_t>(shape_->currentIndex());
    QDialog::accept();
}

}  // namespace plenova::dialogs
