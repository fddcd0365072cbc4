#pragma once

// For measuring start-up: ends the program once the window it watches has been painted
// and the event loop has nothing left to do. Header only, so that the bare window of the
// start-up benchmark can use it without linking the editor.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace kestrel {

class QuitWhenShown : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !posted_) {
            posted_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool posted_ = false;
};

} // namespace kestrel
