#pragma once

// The controls of the main window and where they sit, in twips as the window was drawn.
#include "twips.h"

#include <QRect>

#include <array>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;

namespace kestrel {

class ListCombo;

// The client area below the menu bar.
inline constexpr int kClientWidthTwips = 8655;
inline constexpr int kClientHeightTwips = 8505;

struct MainControls {
    QMenu* mnuFile = nullptr;
    QAction* mnuOpenROM = nullptr;
    QAction* mnuReLoadROM = nullptr;
    QAction* mnuSaveROM = nullptr;
    QAction* mnuSaveCopy = nullptr;
    QAction* mnuExportPatch = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuReadme = nullptr;
    QAction* mnuInfo = nullptr;

    QLabel* lblROMName = nullptr;
    QLabel* lblROMCode = nullptr;
    QLabel* lblROMLang = nullptr;
    // The ROM information line from left to right: each caption, then its value.
    std::array<QLabel*, 6> romInfoRow{};
    static constexpr std::array<int, 6> kRomInfoLeft{240, 960, 3480, 4200, 5640, 7080};

    std::array<QGroupBox*, 3> ballFrames{};  // fraPokeball1..3
    std::array<QGroupBox*, 3> rivalFrames{}; // fraRival1..3
    std::array<ListCombo*, 6> cboList{};
    QLineEdit* txtStarterLevel = nullptr;
    ListCombo* cboHeldItem = nullptr;
    QLabel* starterLevelCaption = nullptr; // Label2
    QLabel* starterItemCaption = nullptr;  // Label3
    QPushButton* cmdDefault = nullptr;

    QRadioButton* optMale = nullptr;
    QRadioButton* optFemale = nullptr;
    std::array<QLineEdit*, 3> txtRivalLevel{};
    std::array<ListCombo*, 3> cboRivalItem{};
    // "Level" and "Item" of the rival frames: Label4/Label5, Label8/Label7, Label10/Label9.
    std::array<QLabel*, 6> rivalCaptions{};

    // Every label, to fit each to its text once its caption is known.
    std::vector<QLabel*> labels;

    // Pixels per twip for the window's font, fixed when the window is built.
    TwipScale px;

    // Builds the menus and controls into `window`, in their initial (Empty) state.
    void setupUi(QMainWindow* window);
    // Fits every label to its caption once the captions are known; see the definition.
    void fitLabels();
    // Places the ROM information captions and values after a value has changed.
    void fitRomInfo();
    // Gives the fields, options and "Default" their accessible names from the captions
    // once these are in the window's language.
    void nameFields();
};

} // namespace kestrel
