/*
 * Moves the starter and rival values between StarterValues and the widgets, and tells whether the
 * widgets differ from a remembered state. Access to a field goes through controlOf, which finds
 * its combo or level box; show fills it, shownIn reads it and remember stores what was read.
 * Filling a control raises the same signals as typing, so the input rules run and `edited` is
 * emitted during a load too. The family must therefore be set before the items are shown, and the
 * state remembered after them.
 */
#include "starter_editor.h"

#include "input_rules.h"
#include "list_combo.h"

#include "localiser.h"
#include "string_ids.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace kestrel {
namespace {

// Relies on the order of Field: whatever comes from RivalLevel0 on counts as the rival's, so a
// starter field added there would be taken for one of its own.
bool IsRivalField(Field field) {
    return (field >= Field::Species3 && field <= Field::Species5) || field >= Field::RivalLevel0;
}

} // namespace

StarterEditor::StarterEditor(QWidget* client, const TwipScale& px, QObject* parent)
    : QObject(parent), ui_(BuildValueFrames(client, px)) {
    // Qt calls slots in the order they were connected, so the rules act on a change before
    // `edited` reports it.
    connectRules();
    connectEdits();
    for (int f = 0; f < kFieldCount; ++f)
        remember(static_cast<Field>(f));
}

void StarterEditor::connectRules() {
    for (QLineEdit* box :
         {ui_.txtStarterLevel, ui_.txtRivalLevel[0], ui_.txtRivalLevel[1], ui_.txtRivalLevel[2]}) {
        connect(box, &QLineEdit::textChanged, this, [box] { LevelChangeRule(box); });
        new LeaveRuleFilter(box, [box] { LevelLostFocusRule(box); });
    }
    for (QComboBox* combo : ui_.cboList)
        new LeaveRuleFilter(combo, [combo] { ComboLostFocusRule(combo); });
    // Every change of an item's selection is a click here: a choice from the list, the
    // arrow keys, the wheel, a name typed and matched, a value set from code.
    for (ListCombo* combo :
         {ui_.cboHeldItem, ui_.cboRivalItem[0], ui_.cboRivalItem[1], ui_.cboRivalItem[2]}) {
        new LeaveRuleFilter(combo, [combo] { ComboLostFocusRule(combo); });
        // The lambda reads family_ when the signal arrives, so a family set later applies without
        // connecting again.
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, combo] { RseItemRule(combo, family_); });
    }
    for (ListCombo* combo : ui_.cboRivalItem)
        connect(combo, &ListCombo::scrolled, this, [this, combo] { RseItemRule(combo, family_); });
}

void StarterEditor::connectEdits() {
    for (int f = 0; f < kFieldCount; ++f) {
        const Control control = controlOf(static_cast<Field>(f));
        // Typed text can change while the index stays, so a combo's line edit is watched besides
        // its index. lineEdit() is null for a combo that is not editable. One choice from a list
        // can emit `edited` more than once.
        QLineEdit* text = control.combo ? control.combo->lineEdit() : control.level;
        connect(text, &QLineEdit::textChanged, this, &StarterEditor::edited);
        if (control.combo)
            connect(control.combo, &QComboBox::currentIndexChanged, this, &StarterEditor::edited);
    }
    connect(ui_.chkRivalFollows, &QCheckBox::toggled, this, &StarterEditor::edited);
}

void StarterEditor::setFamily(std::optional<Family> family) {
    family_ = family;
}

void StarterEditor::load(const StarterRead& read, Family family) {
    // Comes before the loop, since showing an item runs the item rule with this family.
    setFamily(family);
    for (const Field field : ReadOrder(family))
        show(field, ValueOf(read.values, field));
    // This enables the starter's level and item as well, so the loop that may disable them again
    // has to follow.
    setEditable(true);
    // Where another tool changed the code holding them, the starter's level and item are
    // neither shown nor saved.
    for (QWidget* control :
         {static_cast<QWidget*>(ui_.txtStarterLevel), static_cast<QWidget*>(ui_.cboHeldItem)})
        control->setEnabled(read.giftCodeKnown);
    markSaved();
}

// Shows and remembers the rival's fields alone: unsaved edits of the starter's species, level and
// item stay in place and still count as modified.
void StarterEditor::loadRival(const StarterRead& read, Family family) {
    for (const Field field : ReadOrder(family)) {
        if (IsRivalField(field)) {
            show(field, ValueOf(read.values, field));
            remember(field);
        }
    }
}

void StarterEditor::loadLaterBattles(const LaterBattles& later, const StarterRead& read,
                                     Family family) {
    const bool available = later.lack == LaterBattles::Lack::Nothing;
    ui_.chkRivalFollows->setEnabled(available);
    ui_.chkRivalFollows->setToolTip(available ? QString()
                                    : later.lack == LaterBattles::Lack::TrainerTable
                                        ? S(kStrNoTrainerTable)
                                        : S(kStrNoEvolutionTable));
    const auto& species = read.values.species;
    // The tick shows what the file holds: set when the later battles already follow the rival
    // species read, entries 3 to 5.
    ui_.chkRivalFollows->setChecked(
        available && LaterBattlesFollow(later, family, {species[3], species[4], species[5]}));
    loadedFollows_ = ui_.chkRivalFollows->isChecked();
}

bool StarterEditor::rivalFollows() const {
    // A ticked box that is disabled counts as no.
    return ui_.chkRivalFollows->isEnabled() && ui_.chkRivalFollows->isChecked();
}

void StarterEditor::markSaved() {
    loadedFollows_ = ui_.chkRivalFollows->isChecked();
    for (int f = 0; f < kFieldCount; ++f)
        remember(static_cast<Field>(f));
    // Emitted after the state is remembered, so a listener that asks isModified() now gets false.
    emit edited();
}

// Nothing is remembered here, so defaults that differ from the loaded values count as unsaved
// edits. Fields outside DefaultedFields keep what they show.
void StarterEditor::applyDefaults(Family family) {
    const StarterValues defaults = DefaultValues(family);
    for (const Field field : DefaultedFields(family))
        show(field, ValueOf(defaults, field));
}

// Compares what is shown with what was remembered instead of noting that an edit took place: a
// level changed from 5 to 10 and back to 5 is not modified.
bool StarterEditor::isModified() const {
    if (ui_.chkRivalFollows->isChecked() != loadedFollows_)
        return true;
    for (int f = 0; f < kFieldCount; ++f) {
        if (differs(static_cast<Field>(f)))
            return true;
    }
    return false;
}

bool StarterEditor::isRivalModified() const {
    // The option concerns the rival's battles, so a changed tick counts as a rival edit.
    if (ui_.chkRivalFollows->isChecked() != loadedFollows_)
        return true;
    for (int f = 0; f < kFieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        if (IsRivalField(field) && differs(field))
            return true;
    }
    return false;
}

// Returns the first problem in field order, or the values when each field passes.
std::variant<StarterValues, StarterEditor::Problem> StarterEditor::values() const {
    StarterValues values;
    for (int f = 0; f < kFieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        const Control control = controlOf(field);
        int& value = ValueOf(values, field);
        if (control.combo) {
            // The position in the list is itself the stored value, as in setListIndex, so the
            // lists must keep the order of the game's numbers. A combo without a selection gives
            // -1.
            value = control.combo->currentIndex();
            if (value < 0)
                return Problem{Problem::Kind::NoEntry, field};
            continue;
        }
        bool isNumber = false;
        // An empty box fails here too. A disabled level must still hold a number, though its range
        // is not checked: 0 passes there, empty text does not.
        value = control.level->text().toInt(&isNumber);
        if (!isNumber)
            return Problem{Problem::Kind::NoNumber, field};
        // A level the file does not let be edited is not written, whatever it reads.
        if (control.level->isEnabled() && (value < kMinLevel || value > kMaxLevel))
            return Problem{Problem::Kind::LevelOutOfRange, field};
    }
    return values;
}

// True when at least one species combo has no selection, as setListIndex leaves it for a value
// beyond the list.
bool StarterEditor::speciesOutsideList() const {
    return std::any_of(ui_.cboList.begin(), ui_.cboList.end(),
                       [](const QComboBox* combo) { return combo->currentIndex() < 0; });
}

QWidget* StarterEditor::control(Field field) const {
    const Control control = controlOf(field);
    return control.combo ? static_cast<QWidget*>(control.combo) : control.level;
}

// Applies the rules of leaving a control to each combo and level box without moving the focus, so
// that values() called next reads the settled text.
void StarterEditor::settleTypedText() {
    for (QComboBox* combo : ui_.cboList)
        ComboLostFocusRule(combo);
    for (std::size_t j = 0; j < 3; ++j) {
        LevelLostFocusRule(ui_.txtRivalLevel[j]);
        ComboLostFocusRule(ui_.cboRivalItem[j]);
    }
    LevelLostFocusRule(ui_.txtStarterLevel);
    ComboLostFocusRule(ui_.cboHeldItem);
}

void StarterEditor::setSpeciesEditable(bool editable) {
    for (QComboBox* combo : ui_.cboList)
        combo->setEnabled(editable);
}

// Leaves the option for later battles alone; loadLaterBattles and reset decide on that one.
void StarterEditor::setEditable(bool editable) {
    setSpeciesEditable(editable);
    for (QLabel* label : ui_.rivalCaptions)
        label->setEnabled(editable);
    for (std::size_t j = 0; j < 3; ++j) {
        ui_.txtRivalLevel[j]->setEnabled(editable);
        ui_.cboRivalItem[j]->setEnabled(editable);
    }
    for (QWidget* widget :
         {static_cast<QWidget*>(ui_.txtStarterLevel), static_cast<QWidget*>(ui_.cboHeldItem),
          static_cast<QWidget*>(ui_.starterLevelCaption),
          static_cast<QWidget*>(ui_.starterItemCaption), static_cast<QWidget*>(ui_.cmdDefault)})
        widget->setEnabled(editable);
}

void StarterEditor::reset() {
    setEditable(false);
    ui_.chkRivalFollows->setChecked(false);
    ui_.chkRivalFollows->setEnabled(false);
    ui_.chkRivalFollows->setToolTip(QString());
    // Levels show 0 and combos their first entry, or no selection while a list is empty.
    for (int f = 0; f < kFieldCount; ++f)
        show(static_cast<Field>(f), 0);
    markSaved();
}

// Gives a combo or a level box, with the other pointer null; callers test the combo first and
// otherwise use the level.
StarterEditor::Control StarterEditor::controlOf(Field field) const {
    const auto f = static_cast<std::size_t>(field);
    switch (field) {
    case Field::Species0:
    case Field::Species1:
    case Field::Species2:
    case Field::Species3:
    case Field::Species4:
    case Field::Species5:
        // The field's number serves directly as the index, so Species0 to Species5 must stay 0 to
        // 5.
        return {ui_.cboList[f], nullptr};
    case Field::StarterLevel:
        return {nullptr, ui_.txtStarterLevel};
    case Field::HeldItem:
        return {ui_.cboHeldItem, nullptr};
    case Field::RivalLevel0:
    case Field::RivalLevel1:
    case Field::RivalLevel2:
        // Needs the three fields to be consecutive: RivalLevel2 less RivalLevel0 gives index 2.
        return {nullptr, ui_.txtRivalLevel[f - static_cast<std::size_t>(Field::RivalLevel0)]};
    case Field::RivalItem0:
    case Field::RivalItem1:
    case Field::RivalItem2:
        return {ui_.cboRivalItem[f - static_cast<std::size_t>(Field::RivalItem0)], nullptr};
    }
    return {};
}

StarterEditor::Shown StarterEditor::shownIn(Field field) const {
    const Control control = controlOf(field);
    // Both parts are kept because text typed into a combo can differ while its index is unchanged.
    // A level has no index, so its text alone decides.
    if (control.combo)
        return {control.combo->currentIndex(), control.combo->currentText()};
    return {0, control.level->text()};
}

void StarterEditor::remember(Field field) {
    loaded_[static_cast<std::size_t>(field)] = shownIn(field);
}

bool StarterEditor::differs(Field field) const {
    return shownIn(field) != loaded_[static_cast<std::size_t>(field)];
}

void StarterEditor::show(Field field, int value) {
    const Control control = controlOf(field);
    if (control.combo)
        setListIndex(control.combo, value);
    else
        control.level->setText(QString::number(value));
}

void StarterEditor::setListIndex(QComboBox* combo, int index) {
    // A list of 100 entries takes 0 to 99; 100 becomes -1, no selection. If the combo is already
    // at -1, the empty itemText(-1) below clears text left in it.
    if (index < 0 || index >= combo->count())
        index = -1;
    // A changed index raises currentIndexChanged, which runs the item rule through its connection,
    // so the call at the end is not needed on this path.
    if (combo->currentIndex() != index) {
        combo->setCurrentIndex(index);
        return;
    }
    // The same text set again would move the cursor to its end, scrolling a long name
    // away from its start.
    if (combo->currentText() != combo->itemText(index))
        combo->setEditText(combo->itemText(index));
    // An unchanged index raises no signal, yet the family may have changed since.
    if (isItemCombo(combo))
        RseItemRule(combo, family_);
}

// Species combos must answer false, since the item rule is not meant to run on them.
bool StarterEditor::isItemCombo(const QComboBox* combo) const {
    return combo == ui_.cboHeldItem || std::find(ui_.cboRivalItem.begin(), ui_.cboRivalItem.end(),
                                                 combo) != ui_.cboRivalItem.end();
}

} // namespace kestrel
