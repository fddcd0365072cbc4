#pragma once

// The two frames of values of the main window as one editor: it builds and owns their
// controls, puts values into them, reads them back, applies the input rules the window
// keeps them to, and tells whether what they show differs from what was loaded.
#include "value_frames.h"

#include "kestrel_core.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <variant>

class QComboBox;
class QLineEdit;

namespace kestrel {

class StarterEditor : public QObject {
    Q_OBJECT
  public:
    // Builds the value frames into `client`, in their Empty state.
    StarterEditor(QWidget* client, const TwipScale& px, QObject* parent);

    const ValueControls& controls() const { return ui_; }

    // Shows what a file holds, in the family's reading order, each value through its
    // control's rules, and makes editable what the file lets be edited. What is shown
    // then is what the edits are measured against.
    void load(const StarterRead& read, Family family);
    // Shows the rival's values of `read` and leaves the player's as they are shown.
    void loadRival(const StarterRead& read, Family family);
    // The rival's later battles of the file: the option is offered where the ROM has
    // them, and shown chosen where every one already follows the rival species `read`
    // holds (those that load() or loadRival() shows).
    void loadLaterBattles(const LaterBattles& later, const StarterRead& read, Family family);
    // Whether a save makes the rival's later battles follow the species shown.
    bool rivalFollows() const;
    // What is shown now counts as what the file holds (after a save).
    void markSaved();
    // Sets the values "Default" sets in the family.
    void applyDefaults(Family family);

    // Whether any field, or any of the rival's fields, shows other than was loaded.
    bool isModified() const;
    bool isRivalModified() const;

    // A control whose text is no value a save can write, as a save finds it.
    struct Problem {
        enum class Kind { NoEntry, NoNumber, LevelOutOfRange } kind;
        Field field;
    };
    // The values the controls hold, or the first control that holds none.
    std::variant<StarterValues, Problem> values() const;
    // Whether a species control shows no entry (a value read outside its list).
    bool speciesOutsideList() const;
    // The control of a field, to give it the focus.
    QWidget* control(Field field) const;

    // Runs each control's leave rule, so that typed text becomes the value it stands for.
    void settleTypedText();

    // The family whose item rule the item controls follow; none before the first title.
    void setFamily(std::optional<Family> family);
    void setSpeciesEditable(bool editable);
    // All fourteen controls and the captions of the levels and items.
    void setEditable(bool editable);
    // The Empty state: nothing editable, entry 0 and level "0" everywhere.
    void reset();

  signals:
    // A field's text or selection changed, by the user or from code.
    void edited();

  private:
    struct Control {
        QComboBox* combo = nullptr;
        QLineEdit* level = nullptr;
    };
    // What a field shows: its selection and its text.
    struct Shown {
        int index = 0;
        QString text;
        bool operator==(const Shown&) const = default;
    };
    Control controlOf(Field field) const;
    Shown shownIn(Field field) const;
    void remember(Field field);
    bool differs(Field field) const;
    void show(Field field, int value);
    // Setting a selection from code counts as a click, even when the index stays.
    void setListIndex(QComboBox* combo, int index);
    bool isItemCombo(const QComboBox* combo) const;
    void connectRules();
    void connectEdits();

    ValueControls ui_;
    std::optional<Family> family_;
    std::array<Shown, kFieldCount> loaded_{};
    bool loadedFollows_ = false;
};

} // namespace kestrel
