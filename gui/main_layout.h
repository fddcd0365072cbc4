#pragma once

// The controls of the main window and where they sit, in twips as the window was drawn.
#include "twips.h"

#include <QRect>

#include <array>
#include <vector>

class QAction;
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

    // Builds the menus and controls into `window`, in their initial (Empty) state.
    void setupUi(QMainWindow* window);
    // Fits every label to its caption once the captions are known; see the definition.
    void fitLabels();
};

} // namespace kestrel
