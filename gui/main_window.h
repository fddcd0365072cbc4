#pragma once

#include "main_layout.h"

#include <QMainWindow>
#include <QString>

#include <string>

class QComboBox;
class QIcon;
class QLineEdit;

namespace kestrel {

class RomError;
enum class Field;
struct StarterValues;

// The program's icon AAA (16, 32 and 48 pixels); empty where the images are missing.
QIcon ProgramIcon();

// The editor window. It alone holds the editor's state; the values being edited live
// only in its controls.
class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    // Takes the language that is current now (SetLanguage).
    explicit frmMain(QWidget* parent = nullptr);

    // The "Open ROM..." command with `path` as the dialog's answer; empty means Cancel.
    void OpenRomFile(const QString& path);

    // The filter of the open dialog.
    static QString RomFilter();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Commands.
    void mnuOpenROM_Click();
    void mnuReLoadROM_Click();
    void mnuSaveROM_Click();
    void mnuExit_Click();
    void mnuReadme_Click();
    void mnuInfo_Click();
    void optRival_Click();
    void cmdDefault_Click();

    // Identification, loading and saving.
    void IdentifyRom();
    void RefuseRom(const QString& message);
    void ClearRomFlags();
    void SetFamilyRSE();
    void SetFamilyFRLG();
    void LoadStarters();
    void CheckSpeciesSelections();
    void CommitEdits();
    void SaveStarters();
    void WarnIgnoredRivalItems(const StarterValues& values);
    bool IsLoadedBuild();
    void ResetEditor();

    // Setting a selection from code counts as a click, even when the index stays.
    void SetListIndex(QComboBox* combo, int index);
    bool IsItemCombo(const QComboBox* combo) const;
    void ConnectRules();
    void FitLabels();
    void SetCaption(QLabel* label, const QString& text);
    struct FieldControl {
        QComboBox* combo = nullptr;
        QLineEdit* level = nullptr;
    };
    FieldControl ControlOf(Field field) const;

    MainControls ui_;

    QString romPath_;
    bool codeKnown_ = false;
    bool titleKnown_ = false;
    std::string gameFamily_;
    std::string starterOffset_, rivalOffset_, giftCodeOffset_;

    // What the last accepted identification saw, so that a save can tell whether the
    // file is still that build.
    struct Identified {
        std::string title, code, version;
        bool maleRival = false;
    } identified_;

    QString dialogFolder_; // where the next open dialog starts
};

} // namespace kestrel
