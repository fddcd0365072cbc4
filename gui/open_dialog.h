#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kestrel {

// The "Open" dialog of the platform, for existing files only, and its "Save" dialog.
class OpenDialog {
  public:
    // Shows the dialog owned by `owner` and returns the chosen file's full path, or empty
    // text when the user cancels. `initDir` empty: the folder of the last path this object
    // returned (the platform's choice while there is none). `filter` is in Qt's form,
    // choices separated by ";;", each "Description (*.a *.b)".
    QString showOpen(QWidget* owner, const QString& title, const QString& initDir,
                     const QString& filter);

    // Shows the "Save" dialog owned by `owner` in the folder of `suggested`, with its
    // file name filled in, and returns the full path chosen (asking first before an
    // existing file is replaced), or empty text when the user cancels. `filters` are the
    // choices, each "Description (*.ext)", the first one chosen; a name typed without an
    // extension gets the chosen one's. `chosenFilter`, when given, receives the filter
    // chosen.
    QString showSave(QWidget* owner, const QString& title, const QString& suggested,
                     const QStringList& filters, QString* chosenFilter = nullptr);

    const QString& lastPath() const { return lastPath_; }

  private:
    QString lastPath_;
};

// The class under its other name, which callers outside the project use.
using clsCommonDialog = OpenDialog;

} // namespace kestrel
