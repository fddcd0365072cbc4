#pragma once

#include "twips.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kestrel {

// The About window: version, description and the supported games under the banner.
// Its children carry the object names and string numbers LocalizeForm works with.
class AboutDialog : public QDialog {
  public:
    explicit AboutDialog(QWidget* owner);

    // Major, minor and revision of `version`, always three numbers ("1.4" gives "1.4.0").
    static QString VersionText(const QString& version);

  private:
    void addVersion();
    void addDescription();
    void addCompatibleRoms();
    void addCredit();
    QPushButton* addOkButton();
    void fitLabels();

    TwipScale px_;

    QLabel* descriptionCaption_ = nullptr; // Label1
    QLabel* compatibleCaption_ = nullptr;  // Label2
    QLabel* versionCaption_ = nullptr;     // Label5
    QLabel* version_ = nullptr;            // lblVersion
    QLabel* description_ = nullptr;        // lblDescription
    QLabel* compatibleRoms_ = nullptr;     // Label3
    QLabel* credit_ = nullptr;             // Label12
};

// The window under its other name, which callers outside the project use.
using frmAbout = AboutDialog;

} // namespace kestrel
