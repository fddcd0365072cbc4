#include "key_guard.h"

#include "list_combo.h"
#include "value_frames.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

namespace kestrel {

KeyGuard::KeyGuard(QWidget* window, const ValueControls& ui) : QObject(window), window_(window) {
    std::vector<QWidget*> fields{ui.txtStarterLevel, ui.cboHeldItem};
    fields.insert(fields.end(), ui.cboList.begin(), ui.cboList.end());
    fields.insert(fields.end(), ui.txtRivalLevel.begin(), ui.txtRivalLevel.end());
    fields.insert(fields.end(), ui.cboRivalItem.begin(), ui.cboRivalItem.end());
    for (QWidget* field : fields) {
        field->installEventFilter(this);
        // An editable combo's own text field sees the keys too.
        if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }
}

bool KeyGuard::isWindowShortcut(const QKeyCombination& keys) const {
    const QKeySequence pressed(keys);
    for (const QAction* action : window_->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcut() == pressed)
            return true;
    }
    return false;
}

bool KeyGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Left unaccepted, the override lets the shortcut have the key.
        if (isWindowShortcut(key->keyCombination())) {
            event->ignore();
            return true;
        }
        return false;
    }
    // AltGr on Windows arrives as Ctrl+Alt and types its character, as it should.
    const Qt::KeyboardModifiers mods = key->modifiers();
    return mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier) &&
           !key->text().isEmpty();
}

} // namespace kestrel
