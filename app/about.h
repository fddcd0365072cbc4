#pragma once

class QWidget;

namespace kestrel {

// "About": the modal window frmAbout, owned by `owner`.
void ShowAbout(QWidget* owner);
// "Readme": opens Readme.txt with the platform's viewer; warns when it cannot be found.
void ShowReadme(QWidget* owner);

} // namespace kestrel
