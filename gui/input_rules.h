#pragma once

// The rules that keep typed input in the level boxes and combo boxes within what a save
// can write. The window connects them to its controls; each works on one control.
#include "image/family.h"
#include "values/value_rules.h"

#include <QObject>
#include <QValidator>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;

namespace kestrel {

inline constexpr int kLevelMaxLength = 3;

// Key rule of the level boxes: digits only, never more than three characters, whether
// typed or pasted; deleting is always allowed.
class LevelValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// The value of the leading digits of `text`, 0 when it has none.
int LeadingNumber(const QString& text);

// Change rule: a level above 100 becomes "100"; empty text is left alone.
void LevelChangeRule(QLineEdit* box);
// Lost-focus rule: an empty level box becomes "0".
void LevelLostFocusRule(QLineEdit* box);

// Select by text: keeps the selection when `text` is exactly its entry's name; else
// selects the first entry whose whole name equals `text`, case-insensitive; else the
// first that begins with it, searched from the list's start; else changes nothing.
// Returns whether an entry is selected afterwards.
bool SelectByText(QComboBox* combo, const QString& text);
// Lost-focus rule of every combo: empty text selects entry 0, any other text goes
// through SelectByText.
void ComboLostFocusRule(QComboBox* combo);
// Click and scroll rule of the item combos: in the RSE family an index above 347
// becomes 346.
void RseItemRule(QComboBox* combo, std::optional<Family> family);

// Runs `rule` when the watched control loses the focus to another control of the
// window, and when Enter is pressed in it (which it then swallows, so that the
// control's own handling of Enter cannot select or insert an entry by itself).
class LeaveRuleFilter : public QObject {
  public:
    LeaveRuleFilter(QObject* watched, std::function<void()> rule);
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> rule_;
};

} // namespace kestrel
