#pragma once

#include <QDialog>

class QLabel;

namespace kestrel {

// The About window: version, description and the supported games under the banner.
// Its children carry the object names and string numbers LocalizeForm works with.
class frmAbout : public QDialog {
  public:
    explicit frmAbout(QWidget* owner);

    // Major, minor and revision of `version`, always three numbers ("1.4" gives "1.4.0").
    static QString VersionText(const QString& version);

  private:
    void FitLabels();

    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblDescription_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label12_ = nullptr;
};

} // namespace kestrel
