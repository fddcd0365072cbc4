#pragma once

#include "main_layout.h"
#include "file/rom_access.h"
#include "image/rom_match.h"
#include "values/starter_values.h"

#include <QMainWindow>
#include <QString>

#include <memory>
#include <optional>

class QIcon;
class QLabel;

namespace kestrel {

class RetailWatch;
class StarterEditor;

// The program's icon AAA (16, 32 and 48 pixels); empty where the images are missing.
QIcon ProgramIcon();

// The editor window: its commands, over the StarterEditor that holds the values being
// edited in its controls.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Takes the language that is current now (SetLanguage).
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The "Open ROM..." command with `path` as the dialog's answer; empty means Cancel.
    void OpenRomFile(const QString& path);

    // The filter of the open dialog.
    static QString RomFilter();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Commands.
    void openRom();
    void reloadRom();
    void saveRom();
    void saveCopy();
    void exportPatch();
    void showReadme();
    void showAbout();
    void rivalOptionClicked();
    void applyDefaults();

    void connectCommands();
    void identifyRom();
    void showHeader(const RomHeader& header);
    void showMatch(const BuildMatch& match);
    QString notSupportedText() const;
    void acceptRom(const AcceptedRom& rom, const StarterRead& read);
    void refuseRom(const QString& message);
    void loadStarters();
    void warnIfSpeciesOutsideLists();
    void warnIfValuesUnavailable();
    void saveStarters();
    // Save's checks of the controls: the typed text settled, the values held. Shows why
    // when they fail.
    std::optional<StarterValues> checkedValues();
    void setRomCommandsEnabled(bool enabled);
    std::array<std::optional<std::uint64_t>, 3> writeStarters(const StarterValues& values,
                                                              QString& recovery);
    void warnIgnoredRivalItems(const StarterValues& values,
                               const std::array<std::optional<std::uint64_t>, 3>& records);
    void resetEditor();
    void setFamily(Family family);
    void setCaption(QLabel* label, const QString& text);

    MainControls ui_;
    StarterEditor* editor_ = nullptr;

    QString romPath_;
    // The ROM being edited, as it was accepted, and what it held when it was loaded (or
    // last saved): a save checks that the file still is that build and still holds that.
    std::optional<AcceptedRom> rom_;
    std::optional<StarterRead> loaded_;
    QString dialogFolder_; // where the next open dialog starts
    // Whether the loaded file is a clean retail image, found out beside the window.
    std::unique_ptr<RetailWatch> retail_;
};

// The name the window had when it was first written.
using frmMain = MainWindow;

} // namespace kestrel
