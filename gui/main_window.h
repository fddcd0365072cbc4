#pragma once

#include "main_layout.h"
#include "rom/rom_match.h"
#include "starters/starter_values.h"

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
    RomHeader showHeader();
    void showMatch(const BuildMatch& match);
    QString notSupportedText() const;
    void acceptRom(const AcceptedRom& rom);
    void refuseRom(const QString& message);
    void loadStarters();
    void warnIfSpeciesOutsideLists();
    void saveStarters();
    // Save's checks: the typed text settled, the values held, the file still the ROM
    // loaded. Shows why when they fail.
    std::optional<StarterValues> checkedValues();
    void setRomCommandsEnabled(bool enabled);
    void warnIgnoredRivalItems(const StarterValues& values);
    bool isLoadedBuild();
    void resetEditor();
    void setFamily(Family family);
    void setCaption(QLabel* label, const QString& text);

    MainControls ui_;
    StarterEditor* editor_ = nullptr;

    QString romPath_;
    // The ROM being edited, as it was accepted; a save checks that the file still is it.
    std::optional<AcceptedRom> rom_;
    QString dialogFolder_; // where the next open dialog starts
    // Whether the loaded file is a clean retail image, found out beside the window.
    std::unique_ptr<RetailWatch> retail_;
};

// The name the window had when it was first written.
using frmMain = MainWindow;

} // namespace kestrel
