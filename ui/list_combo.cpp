#include "ui/list_combo.h"

#include <QWheelEvent>

namespace kestrel {

ListCombo::ListCombo(QAbstractItemModel* names, QWidget* parent) : QComboBox(parent) {
    setModel(names);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    // Measuring 411 names for a size hint would cost start-up time; the layout is fixed.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMaxVisibleItems(16);
    setCurrentIndex(0);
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
