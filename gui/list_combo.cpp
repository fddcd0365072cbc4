#include "list_combo.h"

#include <QLineEdit>
#include <QWheelEvent>

namespace kestrel {

ListCombo::ListCombo(const QStringList& names, QWidget* parent) : QComboBox(parent) {
    // Editable before the names go in: made editable afterwards, the combo sets up its
    // line edit over the full list, four times slower for the ten combos.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    addItems(names);
    setFocusPolicy(Qt::StrongFocus);
    // Measuring 411 names for a size hint would cost start-up time; the layout is fixed.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMaxVisibleItems(16);
    setCurrentIndex(0);
    // As in the platform's own combo boxes, editing the text drops the selection: the
    // index then says what the text names only once the rules have matched it.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (currentIndex() < 0 || itemText(currentIndex()) == text)
            return;
        const int cursor = lineEdit()->cursorPosition();
        setCurrentIndex(-1);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
    });
}

void ListCombo::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    const int before = currentIndex();
    QComboBox::wheelEvent(event);
    if (currentIndex() != before)
        emit scrolled();
}

} // namespace kestrel
