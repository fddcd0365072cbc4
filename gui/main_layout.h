#pragma once

// The main window's menus, ROM information and status line, and where they sit, in
// twips as the window was drawn.
#include "twips.h"

#include <QRect>

#include <array>
#include <vector>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QScrollArea;
class QWidget;

namespace kestrel {

// The client area below the menu bar.
inline constexpr int kClientWidthTwips = 8655;
inline constexpr int kClientHeightTwips = 8805;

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

    // The window's area below the menu bar, as it was drawn, inside the view that
    // scrolls it where the screen is smaller.
    QWidget* client = nullptr;
    QScrollArea* view = nullptr;
    // The line below the values: the tagline, or what the last command did.
    QLabel* statusLine = nullptr;
    // Shown in place of the ROM information while no file has been opened.
    QLabel* romHint = nullptr;

    // Every label, to fit each to its text once its caption is known.
    std::vector<QLabel*> labels;

    // Pixels per twip for the window's font, fixed when the window is built.
    TwipScale px;

    // Builds the menus, the ROM information and the status line into `window`, in
    // their initial (Empty) state; the values are built into `client` by their editor.
    void setupUi(QMainWindow* window);
    // Fits every label to its caption once the captions are known.
    void fitLabels();
    // Places the ROM information captions and values, each fitted to its text already,
    // after a value has changed.
    void placeRomInfo();

  private:
    void addMenus(QMainWindow* window);
    void addClient(QMainWindow* window);
    void addRomInfo();
    void addStatusLine();
};

} // namespace kestrel
