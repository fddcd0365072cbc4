#include "input_rules.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace kestrel {

QValidator::State LevelValidator::validate(QString& input, int& /*pos*/) const {
    if (input.size() > kLevelMaxLength)
        return Invalid;
    for (const QChar c : input) {
        // Only ASCII digits: other scripts' digits would pass isDigit() yet hold no number.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    return Acceptable;
}

int LeadingNumber(const QString& text) {
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - u'0');
        if (value > 1'000'000)
            break; // only "more than 100" matters
    }
    return value;
}

void LevelChangeRule(QLineEdit* box) {
    if (LeadingNumber(box->text()) > kMaxLevel)
        box->setText(QString::number(kMaxLevel));
}

void LevelLostFocusRule(QLineEdit* box) {
    if (box->text().isEmpty())
        box->setText(QStringLiteral("0"));
}

bool SelectByText(QComboBox* combo, const QString& text) {
    const int current = combo->currentIndex();
    if (current >= 0 && combo->itemText(current) == text)
        return true;
    int found = combo->findText(text, Qt::MatchFixedString);
    if (found < 0)
        found = combo->findText(text, Qt::MatchStartsWith);
    if (found < 0)
        return false;
    combo->setCurrentIndex(found);
    // The index may already have been `found` with other text shown.
    combo->setEditText(combo->itemText(combo->currentIndex()));
    return true;
}

void ComboLostFocusRule(QComboBox* combo) {
    const QString text = combo->currentText();
    if (text.isEmpty())
        combo->setCurrentIndex(0);
    else
        SelectByText(combo, text);
}

void RseItemRule(QComboBox* combo, std::optional<Family> family) {
    if (family == Family::Rse && combo->currentIndex() > kRseLastItem)
        combo->setCurrentIndex(kRseItemReplacement);
}

LeaveRuleFilter::LeaveRuleFilter(QObject* watched, std::function<void()> rule)
    : QObject(watched), rule_(std::move(rule)) {
    watched->installEventFilter(this);
}

bool LeaveRuleFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Opening the drop-down list or another window (a message box) does not leave
        // the control; only a move to another control of the window does. The list's
        // view takes the focus a second time once the list is shown, for no reason Qt
        // names, so where the focus went decides as well.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const auto* control = qobject_cast<const QWidget*>(watched);
        const QWidget* next = QApplication::focusWidget();
        const bool otherWindow = control && next && next->window() != control->window();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !otherWindow)
            rule_();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            rule_();
            return true;
        }
    }
    return false;
}

} // namespace kestrel
