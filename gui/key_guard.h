#pragma once

// Keeps the window's keys the window's while a value field has the focus: a shortcut of
// one of its menu commands is never taken by the field as an editing key (a line edit
// under X11 reads Ctrl+E as "end of line"), and an Alt+letter that opens no menu is
// never typed into the field as the letter.
#include <QObject>

class QWidget;

namespace kestrel {

struct ValueControls;

class KeyGuard : public QObject {
  public:
    // Watches the value fields of `ui`, which belong to `window`.
    KeyGuard(QWidget* window, const ValueControls& ui);
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool isWindowShortcut(const QKeyCombination& keys) const;

    QWidget* window_;
};

} // namespace kestrel
