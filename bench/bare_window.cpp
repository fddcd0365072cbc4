// The yardstick for the editor's start-up: a bare main window with the same ten
// editable combo boxes (six of 411 names, four of 375), shown, then ended once it has
// been painted and the event loop is idle, as `kestrel --quit-after-show` ends.
#include "quit_when_shown.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>

namespace {

QStringList Names(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Name %1").arg(i);
    return names;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* client = new QWidget(&window);
    client->setFixedSize(577, 587);
    window.setCentralWidget(client);
    const QStringList species = Names(411);
    const QStringList items = Names(375);
    for (int i = 0; i < 10; ++i) {
        auto* combo = new QComboBox(client);
        combo->setEditable(true);
        combo->addItems(i < 6 ? species : items);
        combo->setGeometry(16 + (i % 3) * 184, 24 + (i / 3) * 60, 145, 21);
    }
    kestrel::QuitWhenShown quitter;
    window.installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}
