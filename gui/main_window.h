#pragma once

#include "main_layout.h"
#include "messages.h"
#include "rom_document.h"

#include "kestrel_core.h"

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

// The editor window: its menus, the ROM information and the commands, over the
// StarterEditor that holds the values being edited and the RomDocument they belong to.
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
    void closeEvent(QCloseEvent* event) override;

  private:
    // Commands.
    void openRom();
    void reloadRom();
    bool saveRom();
    void saveCopy();
    void exportPatch();
    void showReadme();
    void showAbout();
    void rivalOptionClicked();
    void applyDefaults();

    void connectCommands();
    void fitToScreen();
    // Whether the edits shown may be dropped: asks Save, Discard or Cancel when there
    // are any (or, for the rival's option, any of the rival's).
    bool mayDropEdits(bool rivalOnly = false);
    void identifyRom();
    void switchRival();
    void showHeader(const RomHeader& header);
    void showMatch(const BuildMatch& match);
    void acceptRom(const AcceptedRom& rom, const StarterRead& read);
    void refuseRom(const QString& message);
    void warnIfSpeciesOutsideLists();
    void warnIfValuesUnavailable();
    // Save's checks of the controls: the typed text settled, the values held. Shows why
    // and puts the focus on the field at fault when they fail.
    // `output` is what the command writes.
    std::optional<StarterValues> checkedValues(Output output);
    bool confirmEmptyStarter(const StarterValues& values);
    bool confirmMakeWritable();
    void showSaveFailure(const RomError& error);
    void setRomCommandsEnabled(bool enabled);
    // `written` is the file written: the ROM, or the copy of it.
    void warnIgnoredRivalItems(const StarterValues& values, const RivalRecords& records,
                               const QString& written, Output output);
    void resetEditor();
    void setFamily(Family family);
    void setCaption(QLabel* label, const QString& text);
    void showRomHint(bool shown);
    // The status line: what the last command did, or the tagline for empty text.
    void setStatus(const QString& text);
    void updateTitle();

    MainControls ui_;
    StarterEditor* editor_ = nullptr;
    RomDocument document_;

    QString romPath_;      // the file shown, accepted or not
    QString dialogFolder_; // where the next open dialog starts
    QString tagline_;      // the status line's text when no command has spoken
    // Whether the loaded file is a clean retail image, found out beside the window.
    std::unique_ptr<RetailWatch> retail_;
};

// The window under its other name, which callers outside the project use.
using frmMain = MainWindow;

} // namespace kestrel
