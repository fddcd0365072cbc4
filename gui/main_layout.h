#pragma once

// The controls of the main window and where they sit. Positions are kept in twips as the
// window was drawn (15 twips are one logical pixel at 96 dpi; Qt scales logical pixels
// to the screen).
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

constexpr int Px(int twips) {
    return (twips + 7) / 15;
}
constexpr QRect Twips(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

// The client area below the menu bar.
inline constexpr int kClientWidthTwips = 8655;
inline constexpr int kClientHeightTwips = 8505;

struct MainControls {
    QMenu* mnuFile = nullptr;
    QAction* mnuOpenROM = nullptr;
    QAction* mnuReLoadROM = nullptr;
    QAction* mnuSaveROM = nullptr;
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
    QLabel* Label2 = nullptr; // "Level" of the starter
    QLabel* Label3 = nullptr; // "Item" of the starter
    QPushButton* cmdDefault = nullptr;

    QRadioButton* optMale = nullptr;
    QRadioButton* optFemale = nullptr;
    std::array<QLineEdit*, 3> txtRivalLevel{};
    std::array<ListCombo*, 3> cboRivalItem{};
    // "Level" and "Item" of the rival frames: Label4/Label5, Label8/Label7, Label10/Label9.
    std::array<QLabel*, 6> rivalLabels{};

    // Every label, to fit each to its text once its caption is known.
    std::vector<QLabel*> labels;

    // Builds the menus and controls into `window`, in their initial (Empty) state.
    void setupUi(QMainWindow* window);
};

} // namespace kestrel
