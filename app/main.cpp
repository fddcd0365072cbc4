// Start-up: the application, its language and icon, and the main window.
#include "localiser.h"
#include "main_window.h"
#include "quit_when_shown.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrel"));
    QApplication::setApplicationVersion(QStringLiteral(KESTREL_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Starter Pokémon editor"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Language of the window: %1.")
                                      .arg(kestrel::LanguageCodes().join(QStringLiteral(", "))),
                                  QStringLiteral("code"));
    const QCommandLineOption quitAfterShow(QStringLiteral("quit-after-show"),
                                           QStringLiteral("End once the window is shown."));
    parser.addOption(lang);
    parser.addOption(quitAfterShow);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A ROM to open."),
                                 QStringLiteral("[file]"));
    parser.process(app);

    std::optional<kestrel::Language> language = kestrel::SystemLanguage();
    if (parser.isSet(lang))
        language = kestrel::LanguageForCode(parser.value(lang));
    if (!language) {
        std::fprintf(stderr, "kestrel: unknown language %s\n", qPrintable(parser.value(lang)));
        return 2;
    }
    kestrel::SetLanguage(*language);

    kestrel::MainWindow window;
    kestrel::QuitWhenShown quitter;
    if (parser.isSet(quitAfterShow))
        window.installEventFilter(&quitter);
    window.show();
    // The window's icon is the application's, for the windows opened from it; given to the
    // application before the window is made, it would be handed to X11 twice, once as the
    // application's and once as the window's.
    QApplication::setWindowIcon(window.windowIcon());
    if (const QStringList files = parser.positionalArguments(); !files.isEmpty()) {
        const QString file = files.front();
        QTimer::singleShot(0, &window, [&window, file] { window.OpenRomFile(file); });
    }
    return QApplication::exec();
}
