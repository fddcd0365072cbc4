#pragma once

#include <QString>

class QWidget;

namespace kestrel {

// The "Open" dialog of the platform, for existing files only.
class OpenDialog {
  public:
    // Shows the dialog owned by `owner` and returns the chosen file's full path, or empty
    // text when the user cancels. `initDir` empty: the folder of the last path this object
    // returned (the platform's choice while there is none). `filter` is in Qt's form,
    // choices separated by ";;", each "Description (*.a *.b)".
    QString showOpen(QWidget* owner, const QString& title, const QString& initDir,
                     const QString& filter);

    const QString& lastPath() const { return lastPath_; }

  private:
    QString lastPath_;
};

// The name the class had when it was first written.
using clsCommonDialog = OpenDialog;

} // namespace kestrel
