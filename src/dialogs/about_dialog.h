#pragma once

#include <QDialog>
#include <QWidget>

namespace plenova::dialogs {

// "バージョン情報": the title line with the version, the build date and "OK".
class AboutDialog : public QDialog {
  public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace plenova::dialogs
