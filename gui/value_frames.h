#pragma once

// The two frames of values in the main window, "Your Starter Pokémon" and "Rival's
// Starter Pokémon", with their fourteen value controls, the captions and "Default", in
// twips as the window was drawn.
#include "twips.h"

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kestrel {

class ListCombo;

struct ValueControls {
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
    // On saving, the rival's later battles follow the three species shown.
    QCheckBox* chkRivalFollows = nullptr;

    // Every caption, to fit each to its text once the captions are known.
    std::vector<QLabel*> labels;
};

// Builds both frames into `client` in their Empty state, the controls chained in tab
// order from the first species to the last rival item.
ValueControls BuildValueFrames(QWidget* client, const TwipScale& px);

// Fits each caption to its text once the captions are known; a caption that would reach
// its field ends just before it, and the rival options move left as far as their
// captions need. Nothing moves where all fits.
void FitValueCaptions(const ValueControls& ui, const TwipScale& px);

// Gives the fields, options and "Default" their accessible names from the captions once
// these are in the window's language.
void NameValueFields(const ValueControls& ui);

} // namespace kestrel
