// `cmake --install` into a scratch prefix: every file a desktop needs is there and
// the desktop entry and the AppStream metadata pass their validators.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The -1 stands for a run without an exit code of its own (not started, timed out or crashed), so
// comparing with 0 covers those cases too.
struct Run {
    int exitCode = -1;
    QString output;
};

// Standard output and standard error are merged so that a failing check can print the tool's own
// words. waitForFinished also returns false when the program could not start, so that case and the
// two-minute limit both come back as -1 with the process's error text.
Run RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {-1, QStringLiteral("%1 did not finish: %2").arg(program, process.errorString())};
    // exitCode() is meaningless after a crash, so it counts for a normal exit only.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

} // namespace

// Qt Test runs initTestCase first, so the other slots all look at the one installation in prefix_,
// which QTemporaryDir removes with the object. A slot ending in _data fills the table whose rows
// its namesake runs through.
class InstallTest : public QObject {
    Q_OBJECT

    QTemporaryDir prefix_;

    QString Installed(const QString& relative) const { return prefix_.filePath(relative); }

  private slots:
    // A failure here makes Qt Test leave out the test functions, so they do not judge a
    // half-filled prefix.
    void initTestCase() {
        QVERIFY(prefix_.isValid());
        const Run install = RunProgram(
            QStringLiteral(KESTREL_CMAKE_COMMAND),
            {"--install", QStringLiteral(KESTREL_BUILD_DIR), "--prefix", prefix_.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void files_data() {
        QTest::addColumn<QString>("path");
        for (const char* path : {"bin/kestrel", "share/applications/kestrel.desktop",
                                 "share/metainfo/io.github.kestrel.Kestrel.metainfo.xml",
                                 "share/icons/hicolor/16x16/apps/kestrel.png",
                                 "share/icons/hicolor/24x24/apps/kestrel.png",
                                 "share/icons/hicolor/32x32/apps/kestrel.png",
                                 "share/icons/hicolor/48x48/apps/kestrel.png",
                                 "share/icons/hicolor/64x64/apps/kestrel.png",
                                 "share/icons/hicolor/128x128/apps/kestrel.png",
                                 "share/icons/hicolor/256x256/apps/kestrel.png",
                                 "share/icons/hicolor/scalable/apps/kestrel.svg",
                                 "share/doc/kestrel/Readme.txt", "share/man/man1/kestrel.1"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void files() {
        QFETCH(QString, path);
        const QFileInfo file(Installed(path));
        QVERIFY2(file.isFile(), qPrintable(path));
        QVERIFY(file.size() > 0);
        // Execute permission is asked of the program alone; the data files need none.
        if (path.startsWith(QLatin1String("bin/")))
            QVERIFY(file.isExecutable());
    }

    void validators_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("desktop entry")
            << "desktop-file-validate"
            << QStringList{Installed("share/applications/kestrel.desktop")};
        QTest::newRow("AppStream metadata")
            << "appstreamcli"
            << QStringList{"validate", "--no-net",
                           Installed("share/metainfo/io.github.kestrel.Kestrel.metainfo.xml")};
    }
    void validators() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        // findExecutable gives an empty string for a program not on PATH. QSKIP then ends this row
        // only, and the other validator still gets its turn.
        const QString found = QStandardPaths::findExecutable(program);
        if (found.isEmpty())
            QSKIP(qPrintable(program +
                             QStringLiteral(" is not installed; scripts/bootstrap installs it")));
        const Run check = RunProgram(found, arguments);
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        // desktop-file-validate passes with hints and warnings; a clean entry has none.
        QVERIFY2(!check.output.contains(QLatin1String("warning")), qPrintable(check.output));
    }

    // Each language of the window finds the program in its desktop's menu and software
    // centre by words of its own.
    void desktopFilesSpeakEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "it", "es", "nl"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void desktopFilesSpeakEveryLanguage() {
        QFETCH(QString, language);
        // A file that cannot be opened reads as empty text, so the searches below fail on it.
        const auto read = [this](const char* path) {
            QFile file(Installed(QString::fromLatin1(path)));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString entry = read("share/applications/kestrel.desktop");
        for (const char* key : {"GenericName", "Comment", "Keywords"}) {
            // The leading newline ties the key to the start of a line: for Comment and de, the
            // text sought is a newline followed by Comment[de]=.
            const QString line = QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language);
            QVERIFY2(entry.contains(line), qPrintable(line));
        }
        const QString metainfo = read("share/metainfo/io.github.kestrel.Kestrel.metainfo.xml");
        for (const char* element : {"summary", "keyword"}) {
            // The match is textual, so the language has to be the element's only attribute, in
            // double quotes.
            const QString tag =
                QStringLiteral("<%1 xml:lang=\"%2\">").arg(QLatin1String(element), language);
            QVERIFY2(metainfo.contains(tag), qPrintable(tag));
        }
    }

    // A misspelt macro is silently dropped from the page; groff's warnings catch it.
    void manPage() {
        const QString groff = QStandardPaths::findExecutable(QStringLiteral("groff"));
        if (groff.isEmpty())
            QSKIP("groff is not installed");
        // -man loads the manual page macros, -ww turns on all warnings and -z holds back the
        // formatted page, so whatever is printed is a diagnostic.
        const Run render =
            RunProgram(groff, {"-man", "-z", "-ww", Installed("share/man/man1/kestrel.1")});
        QVERIFY2(render.exitCode == 0, qPrintable(render.output));
        // groff can warn and still exit with 0, so the output must be empty as well.
        QVERIFY2(render.output.isEmpty(), qPrintable(render.output));
    }
};

// A QCoreApplication is enough for files and processes, so the test runs without a display.
QTEST_GUILESS_MAIN(InstallTest)
#include "install_test.moc"
