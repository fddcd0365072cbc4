// Start-up: the application, its language and icon, and the main window.
#include "localiser.h"
#include "main_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QIcon>
#include <QTimer>

#include <cstdio>

namespace {

// For measuring start-up: ends the program once the window has been painted and the
// event loop has nothing left to do.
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

bool LanguageFromCode(const QString& code, kestrel::Language& language) {
    using kestrel::Language;
    static const std::pair<const char*, Language> kCodes[] = {
        {"en", Language::English}, {"de", Language::German},  {"fr", Language::French},
        {"it", Language::Italian}, {"es", Language::Spanish}, {"nl", Language::Dutch},
    };
    for (const auto& [name, value] : kCodes) {
        if (code == QLatin1String(name)) {
            language = value;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrel"));
    QApplication::setApplicationVersion(QStringLiteral(KESTREL_VERSION));
    QApplication::setWindowIcon(kestrel::ProgramIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Starter Pokémon editor"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Language of the window: de, en, es, fr, it, nl."),
                                  QStringLiteral("code"));
    const QCommandLineOption quitAfterShow(QStringLiteral("quit-after-show"),
                                           QStringLiteral("End once the window is shown."));
    parser.addOption(lang);
    parser.addOption(quitAfterShow);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A ROM to open."),
                                 QStringLiteral("[file]"));
    parser.process(app);

    kestrel::Language language = kestrel::SystemLanguage();
    if (parser.isSet(lang) && !LanguageFromCode(parser.value(lang), language)) {
        std::fprintf(stderr, "kestrel: unknown language %s\n", qPrintable(parser.value(lang)));
        return 2;
    }
    kestrel::SetLanguage(language);

    kestrel::frmMain window;
    QuitWhenShown quitter;
    if (parser.isSet(quitAfterShow))
        window.installEventFilter(&quitter);
    window.show();
    if (const QStringList files = parser.positionalArguments(); !files.isEmpty()) {
        const QString file = files.front();
        QTimer::singleShot(0, &window, [&window, file] { window.OpenRomFile(file); });
    }
    return QApplication::exec();
}
