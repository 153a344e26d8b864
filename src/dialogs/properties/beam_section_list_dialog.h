#pragma once
// The list of beam reinforcement sections ("柱・梁配筋断面リスト設定"): one row per section with
// its name, width and depth and a "..." that opens the section's detail. OK stores the rows
// (refused, with the message, while a row is incomplete or repeats a name); Cancel puts the list
// back as it was when the dialog opened.

#include <QDialog>
#include <functional>

#include "platform/ui.h"
#include "properties/beam_sections.h"

class QTabWidget;
class QTableWidget;

namespace plenova::dialogs {

// The detail of entry `setNo` the list's "..." opens over `owner`: true when confirmed. The
// default shows the section dialog; tests register a scripted one.
class BeamSectionListPorts {
  public:
    virtual ~BeamSectionListPorts() = default;
    virtual bool openDetail(QWidget* owner, properties::HaikinHariDanmenList& list, int16_t setNo,
                            platform::Ui* ui);
};

class BeamSectionListDialog : public QDialog {
  public:
    BeamSectionListDialog(properties::HaikinHariDanmenList& list, QWidget* owner,
                          platform::Ui* ui = nullptr);

    QTableWidget* grid() const { return grid_; }
    // The "..." of data row `row` (1-based).
    void detailClicked(int row);
    void accept() override;
    void reject() override;

    // The section detail the "..." opens (null: on the screen).
    void registerPorts(BeamSectionListPorts* ports);

  private:
    void build();
    std::vector<properties::BeamRow> rows() const;
    void showEntry(std::size_t n);

    BeamSectionListPorts screenPorts_;
    BeamSectionListPorts* ports_ = &screenPorts_;
    properties::HaikinHariDanmenList& list_;
    const std::vector<properties::Haikin_HariDanmen> saved_;
    platform::Ui* ui_;
    bool filling_ = false;
    QTabWidget* tabs_;
    QTableWidget* grid_;
};

}  // namespace plenova::dialogs
