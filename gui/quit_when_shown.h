#pragma once

// For measuring start-up: ends the program once the window it watches has been painted
// and the event loop has nothing left to do. With KESTREL_REPORT_SHOWN set, it first
// writes "shown N" to standard output, N the steady clock's nanoseconds at that moment,
// so that the benchmark that started it can tell the time to the first shown frame from
// the time the program takes to end. Header only, so that the bare window of the
// start-up benchmark can use it without linking the editor.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace kestrel {

class QuitWhenShown : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !posted_) {
            posted_ = true;
            QTimer::singleShot(0, qApp, [] {
                if (std::getenv("KESTREL_REPORT_SHOWN")) {
                    const auto now = std::chrono::steady_clock::now().time_since_epoch();
                    std::printf("shown %lld\n", static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                    std::fflush(stdout);
                }
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool posted_ = false;
};

} // namespace kestrel
