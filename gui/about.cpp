/*
 * Opens the About dialog and finds and shows the Readme. ShowReadme takes the first candidate path
 * that is a file and hands it to the opener, then to a built-in window if no viewer starts, and
 * warns if that fails too. The search folders and the opener are shared globals read on each call,
 * so the setters affect only later calls.
 */
#include "about.h"

#include "about_dialog.h"
#include "localiser.h"
#include "string_ids.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kestrel {
namespace {

QString g_programDir;
QString g_installPrefix;
ReadmeOpener g_opener;

// The result tells whether the launch succeeded; a viewer that fails afterwards goes unnoticed.
bool OpenWithPlatformViewer(const QString& path) {
#ifdef _WIN32
    // Passed as its own argument, the path is quoted for us: a folder with blanks works.
    return QProcess::startDetached(QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(path)});
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

// Falls back to the English text when the lookup gives an empty string, so the caller's arg()
// still has a %1 to fill and the paths are shown.
QString Text(int id, const char* english) {
    const QString text = S(id);
    return text.isEmpty() ? QString::fromUtf8(english) : text;
}

// The Readme in a window of Kestrel's own, where no viewer of the platform opens it:
// read-only text in the platform's fixed font, about 80 columns by 30 lines.
bool ShowReadmeWindow(QWidget* owner, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The dialog lives on the stack and owns the widgets created with new below, so they are
    // destroyed with it when the function returns; exec() blocks until then.
    QDialog window(owner);
    window.setObjectName(QStringLiteral("readmeWindow"));
    window.setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" \u2014 Kestrel"));
    auto* text = new QPlainTextEdit(QString::fromUtf8(file.readAll()), &window);
    text->setObjectName(QStringLiteral("readmeText"));
    text->setReadOnly(true);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* buttons = new QDialogButtonBox(&window);
    QPushButton* close = buttons->addButton(S(kStrCloseButton), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("readmeClose"));
    // A button with RejectRole makes the box emit rejected, not accepted, so this is the signal
    // that closes the window.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(text);
    layout->addWidget(buttons);
    const QFontMetrics metrics(text->font());
    // In a fixed font the width of M is the width of every column. The 84 by 32 is the whole
    // window, so margins and the button row come out of it.
    window.resize(metrics.horizontalAdvance(QLatin1Char('M')) * 84, metrics.lineSpacing() * 32);
    close->setFocus();
    window.exec();
    return true;
}

} // namespace

void ShowAbout(QWidget* owner) {
    AboutDialog form(owner);
    form.exec();
}

QStringList ReadmeLocations(const QString& programDir, const QString& installPrefix) {
    const QString name = QStringLiteral("Readme.txt");
    const QString docs = QStringLiteral("share/doc/kestrel/") + name;
    QStringList places;
    for (const QString& place :
         {QDir(programDir).filePath(name), QDir(programDir).filePath(QStringLiteral("../") + docs),
          QDir(installPrefix).filePath(docs)}) {
        // cleanPath resolves the ".." so that equal places compare equal: with the program in
        // /usr/bin and the prefix /usr, both documentation paths become
        // /usr/share/doc/kestrel/Readme.txt and the second is dropped.
        const QString clean = QDir::cleanPath(place);
        if (!places.contains(clean))
            places.append(clean);
    }
    return places;
}

void SetReadmeSearch(const QString& programDir, const QString& installPrefix) {
    g_programDir = programDir;
    g_installPrefix = installPrefix;
}

void SetReadmeOpener(ReadmeOpener opener) {
    g_opener = std::move(opener);
}

void ShowReadme(QWidget* owner) {
    // Resolved at the time of the call, as applicationDirPath() needs the application object to
    // exist.
    const QString programDir =
        g_programDir.isEmpty() ? QCoreApplication::applicationDirPath() : g_programDir;
    const QString prefix =
        g_installPrefix.isEmpty() ? QStringLiteral(KESTREL_INSTALL_PREFIX) : g_installPrefix;
    const QStringList places = ReadmeLocations(programDir, prefix);

    for (const QString& place : places) {
        if (!QFileInfo(place).isFile())
            continue;
        const bool opened = g_opener ? g_opener(place) : OpenWithPlatformViewer(place);
        if (!opened && !ShowReadmeWindow(owner, place)) {
            QMessageBox::warning(owner, QStringLiteral("Kestrel"),
                                 S(kStrViewerNotStarted).arg(QDir::toNativeSeparators(place)));
        }
        // The first file found ends the search even if it could not be shown; later places are not
        // tried, and the message below is kept for a Readme found nowhere.
        return;
    }

    QStringList shown;
    for (const QString& place : places)
        shown.append(QDir::toNativeSeparators(place));
    QMessageBox::warning(
        owner, QStringLiteral("Kestrel"),
        Text(kStrReadmeNotFound, "Readme.txt was not found. Kestrel looked for it here:\n%1")
            .arg(shown.join('\n')));
}

} // namespace kestrel
