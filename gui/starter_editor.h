#pragma once

// The fourteen value controls of the main window as one editor: it puts values into
// them, reads them back, and applies the input rules the window keeps them to.
#include "image/family.h"
#include "values/starter_values.h"

#include <QObject>

#include <optional>
#include <variant>

class QComboBox;
class QLineEdit;

namespace kestrel {

struct MainControls;

class StarterEditor : public QObject {
  public:
    // Connects the input rules to the controls of `ui`, which must outlive the editor.
    StarterEditor(const MainControls& ui, QObject* parent);

    // The family whose item rule the item controls follow; none before the first title.
    void setFamily(std::optional<Family> family);

    // Shows `values` in the family's reading order, each through its control's rules.
    void setValues(const StarterValues& values, Family family);
    // Sets the values "Default" sets in the family.
    void applyDefaults(Family family);

    // A control whose text is no value, as a save finds it.
    struct Problem {
        enum class Kind { NoEntry, NoNumber } kind;
        Field field;
    };
    // The values the controls hold, or the first control that holds none.
    std::variant<StarterValues, Problem> values() const;
    // Whether a species control shows no entry (a value read outside its list).
    bool speciesOutsideList() const;

    // Runs each control's leave rule, so that typed text becomes the value it stands for.
    void settleTypedText();

    void setSpeciesEditable(bool editable);
    // All fourteen controls and the captions of the levels and items.
    void setEditable(bool editable);
    // The Empty state: nothing editable, entry 0 and level "0" everywhere.
    void reset();

  private:
    struct Control {
        QComboBox* combo = nullptr;
        QLineEdit* level = nullptr;
    };
    Control controlOf(Field field) const;
    void show(Field field, int value);
    // Setting a selection from code counts as a click, even when the index stays.
    void setListIndex(QComboBox* combo, int index);
    bool isItemCombo(const QComboBox* combo) const;
    void connectRules();

    const MainControls& ui_;
    std::optional<Family> family_;
};

} // namespace kestrel
