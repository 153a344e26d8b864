#pragma once

#include <QDialog>
#include <QWidget>

namespace plenova::dialogs {

// "バージョン情報": the program icon at the top left, the title line with the version, the
// system information button and "OK".
class AboutDialog : public QDialog {
  public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

// "サポート": how to reach the support (fixed texts and the support mail address) and "OK".
class SupportDialog : public QDialog {
  public:
    explicit SupportDialog(QWidget* parent = nullptr);
};

// The support mail address the support box shows.
inline constexpr const char* kSupportMailAddress = "support@plenova.example";

}  // namespace plenova::dialogs
