#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace kestrel {

// "About": the modal AboutDialog, owned by `owner`.
void ShowAbout(QWidget* owner);
// "Readme": opens Readme.txt with the platform's viewer, or where none starts shows it in
// a window of its own; warns when it cannot be found or read.
void ShowReadme(QWidget* owner);

// The places ShowReadme tries, in order: beside the program, the documentation folder
// of the installation the program sits in, and that of the prefix it was built for.
QStringList ReadmeLocations(const QString& programDir, const QString& installPrefix);

// Where ShowReadme starts its search; empty strings stand for the program's own
// folder and the prefix it was built for. Tests point it at a folder of their own.
void SetReadmeSearch(const QString& programDir, const QString& installPrefix);

// Opens the file at `path`; returns whether a viewer was started.
using ReadmeOpener = std::function<bool(const QString& path)>;
// Replaces the platform's viewer (Notepad on Windows, the desktop's text viewer
// elsewhere), so that a test can record the path instead; an empty function restores it.
void SetReadmeOpener(ReadmeOpener opener);

} // namespace kestrel
