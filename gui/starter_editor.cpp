#include "starter_editor.h"

#include "input_rules.h"
#include "list_combo.h"
#include "main_layout.h"
#include "file/starter_io.h"
#include "values/value_rules.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace kestrel {

StarterEditor::StarterEditor(const MainControls& ui, QObject* parent) : QObject(parent), ui_(ui) {
    connectRules();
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
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, combo] { RseItemRule(combo, family_); });
    }
    for (ListCombo* combo : ui_.cboRivalItem)
        connect(combo, &ListCombo::scrolled, this, [this, combo] { RseItemRule(combo, family_); });
}

void StarterEditor::setFamily(std::optional<Family> family) {
    family_ = family;
}

void StarterEditor::setValues(const StarterValues& values, Family family) {
    for (const Field field : ReadOrder(family))
        show(field, ValueOf(values, field));
}

void StarterEditor::applyDefaults(Family family) {
    const StarterValues defaults = DefaultValues(family);
    for (const Field field : DefaultedFields(family))
        show(field, ValueOf(defaults, field));
}

std::variant<StarterValues, StarterEditor::Problem> StarterEditor::values() const {
    StarterValues values;
    for (int f = 0; f < kFieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        const Control control = controlOf(field);
        int& value = ValueOf(values, field);
        if (control.combo) {
            value = control.combo->currentIndex();
            if (value < 0)
                return Problem{Problem::Kind::NoEntry, field};
        } else {
            bool isNumber = false;
            value = control.level->text().toInt(&isNumber);
            if (!isNumber)
                return Problem{Problem::Kind::NoNumber, field};
        }
    }
    return values;
}

bool StarterEditor::speciesOutsideList() const {
    return std::any_of(ui_.cboList.begin(), ui_.cboList.end(),
                       [](const QComboBox* combo) { return combo->currentIndex() < 0; });
}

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

void StarterEditor::setEditable(bool editable) {
    setSpeciesEditable(editable);
    for (QLabel* label : ui_.rivalCaptions)
        label->setEnabled(editable);
    for (std::size_t j = 0; j < 3; ++j) {
        ui_.txtRivalLevel[j]->setEnabled(editable);
        ui_.cboRivalItem[j]->setEnabled(editable);
    }
    ui_.txtStarterLevel->setEnabled(editable);
    ui_.cboHeldItem->setEnabled(editable);
    ui_.starterLevelCaption->setEnabled(editable);
    ui_.starterItemCaption->setEnabled(editable);
}

void StarterEditor::reset() {
    setEditable(false);
    for (int f = 0; f < kFieldCount; ++f)
        show(static_cast<Field>(f), 0);
}

StarterEditor::Control StarterEditor::controlOf(Field field) const {
    const int f = static_cast<int>(field);
    switch (field) {
    case Field::Species0:
    case Field::Species1:
    case Field::Species2:
    case Field::Species3:
    case Field::Species4:
    case Field::Species5:
        return {ui_.cboList[static_cast<std::size_t>(f)], nullptr};
    case Field::StarterLevel:
        return {nullptr, ui_.txtStarterLevel};
    case Field::HeldItem:
        return {ui_.cboHeldItem, nullptr};
    case Field::RivalLevel0:
    case Field::RivalLevel1:
    case Field::RivalLevel2:
        return {nullptr, ui_.txtRivalLevel[static_cast<std::size_t>(f - int(Field::RivalLevel0))]};
    case Field::RivalItem0:
    case Field::RivalItem1:
    case Field::RivalItem2:
        return {ui_.cboRivalItem[static_cast<std::size_t>(f - int(Field::RivalItem0))], nullptr};
    }
    return {};
}

void StarterEditor::show(Field field, int value) {
    const Control control = controlOf(field);
    if (control.combo)
        setListIndex(control.combo, value);
    else
        control.level->setText(QString::number(value));
}

void StarterEditor::setListIndex(QComboBox* combo, int index) {
    if (index < 0 || index >= combo->count())
        index = -1;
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

bool StarterEditor::isItemCombo(const QComboBox* combo) const {
    return combo == ui_.cboHeldItem || std::find(ui_.cboRivalItem.begin(), ui_.cboRivalItem.end(),
                                                 combo) != ui_.cboRivalItem.end();
}

} // namespace kestrel
