#include "list_combo.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

namespace kestrel {
namespace {

// What a screen reader is told about a ListCombo. Qt's own combo interface gives the
// current text as the name too on Linux, so four item combos would all be "--------":
// here the name says which field it is (the accessible name the window sets) and the
// text stays the value.
class ListComboAccessible : public QAccessibleWidget {
  public:
    explicit ListComboAccessible(ListCombo* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return combo()->currentText();
        if (t == QAccessible::Name && !combo()->accessibleName().isEmpty())
            return combo()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.editable = true;
        return s;
    }
    // The list, then the text field, as for any editable combo box.
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1)
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == combo()->view())
            return 0;
        if (child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction())
            combo()->showPopup();
    }

  private:
    ListCombo* combo() const { return static_cast<ListCombo*>(widget()); }
};

// What a combo's text field keeps free beside its text, and a few pixels to spare.
constexpr int kTextMargins = 8;

QAccessibleInterface* ListComboInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(ListCombo::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ListComboAccessible(static_cast<ListCombo*>(object));
    return nullptr;
}

} // namespace

ListCombo::ListCombo(QAbstractItemModel* names, QWidget* parent) : QComboBox(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(ListComboInterface);
        return true;
    }();
    (void)accessible;
    setModel(names);
    makeEditable();
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(16);
    setCurrentIndex(0);
    connectTextRules();
}

// As setEditable(true), without the completer that the combo would build for its line
// edit and that typed text must not use: it would cost more than the rest of the combo.
// A line edit handed over with a completer gets none of the combo's, so it comes with
// one that is shared and taken away again at once.
void ListCombo::makeEditable() {
    static QPointer<QCompleter> handOver;
    if (!handOver) {
        handOver = new QCompleter(QCoreApplication::instance());
        handOver->setCompletionMode(QCompleter::InlineCompletion); // no popup of its own
    }
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(handOver);
    setLineEdit(edit);
    setCompleter(nullptr);
}

// The list's view is built the first time something needs it (the list shown, a screen
// reader), not for each of the ten combos before the window is first drawn. Setting the
// size policy would build it, so the policy is set when a size is first asked for.
void ListCombo::useFixedSizePolicy() const {
    // Measuring 411 names for a size hint would cost time; the layout is fixed.
    const_cast<ListCombo*>(this)->setSizeAdjustPolicy(
        QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

QSize ListCombo::sizeHint() const {
    useFixedSizePolicy();
    return QComboBox::sizeHint();
}

QSize ListCombo::minimumSizeHint() const {
    useFixedSizePolicy();
    return QComboBox::minimumSizeHint();
}

void ListCombo::showPopup() {
    useFixedSizePolicy();
    // As setEditable(true) leaves an editable combo's list in every style: a scroll bar,
    // not a menu's arrows.
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QComboBox::showPopup();
}

void ListCombo::connectTextRules() {
    // As in the platform's own combo boxes, editing the text drops the selection: the
    // index then says what the text names only once the rules have matched it.
    // A whole entry put in the field (chosen, matched from typing, loaded) that is wider
    // than the field is shown from its start: the field would stay scrolled to its end, a
    // long name reading "hunderstone". In a field being worked it is selected, so that
    // typing replaces it. A name that fits keeps the cursor at its end.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        QLineEdit* edit = lineEdit();
        if (currentIndex() < 0 || text != itemText(currentIndex()) ||
            edit->fontMetrics().horizontalAdvance(text) < textFieldWidth() - kTextMargins)
            return;
        if (hasFocus())
            edit->setSelection(static_cast<int>(text.size()), -static_cast<int>(text.size()));
        else
            edit->home(false);
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (currentIndex() < 0 || itemText(currentIndex()) == text)
            return;
        const int cursor = lineEdit()->cursorPosition();
        setCurrentIndex(-1);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
    });
}

// From the combo's own size: its text field is laid out only once the combo is shown.
int ListCombo::textFieldWidth() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .width();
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
