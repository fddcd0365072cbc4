#include "main_window.h"

#include "about.h"
#include "file_paths.h"
#include "kestrel_core.h"
#include "list_combo.h"
#include "localiser.h"
#include "messages.h"
#include "open_dialog.h"
#include "retail_watch.h"
#include "rom_export.h"
#include "starter_editor.h"
#include "string_ids.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <filesystem>
#include <variant>

namespace kestrel {
namespace {

// Header bytes as the window shows them: one character per byte, up to a NUL.
QString HeaderText(const std::string& bytes) {
    const std::string shown = bytes.substr(0, bytes.find('\0'));
    return QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size()));
}

// The window's name of a release language; "???" for a letter that is none of the six.
QString LanguageLabel(GameLanguage language) {
    if (language == GameLanguage::Unknown)
        return QStringLiteral("???");
    return S(kStrJapanese + static_cast<int>(language));
}

} // namespace

QIcon ProgramIcon() {
    // The application's icon once main has set it: decoding the images again costs start-up.
    if (!QApplication::windowIcon().isNull())
        return QApplication::windowIcon();
    QIcon icon;
    for (const char* file :
         {":/icons/kestrel-16.png", ":/icons/kestrel-32.png", ":/icons/kestrel-48.png"}) {
        if (QFile::exists(QLatin1String(file)))
            icon.addFile(QLatin1String(file));
    }
    return icon;
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogFolder_(QDir::homePath()), retail_(std::make_unique<RetailWatch>()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Kestrel"));
    ui_.setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true);
    editor_ = new StarterEditor(ui_, this);
    connectCommands();

    // The load handler: icon, then captions.
    setWindowIcon(ProgramIcon());
    LocalizeForm(this);
    ui_.fitLabels();

    adjustSize();
    if (const QScreen* place = screen())
        move(place->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() = default;

void MainWindow::connectCommands() {
    connect(ui_.mnuOpenROM, &QAction::triggered, this, &MainWindow::openRom);
    connect(ui_.mnuReLoadROM, &QAction::triggered, this, &MainWindow::reloadRom);
    connect(ui_.mnuSaveROM, &QAction::triggered, this, &MainWindow::saveRom);
    connect(ui_.mnuSaveCopy, &QAction::triggered, this, &MainWindow::saveCopy);
    connect(ui_.mnuExportPatch, &QAction::triggered, this, &MainWindow::exportPatch);
    connect(ui_.mnuExit, &QAction::triggered, this, &MainWindow::close);
    connect(ui_.mnuReadme, &QAction::triggered, this, &MainWindow::showReadme);
    connect(ui_.mnuInfo, &QAction::triggered, this, &MainWindow::showAbout);
    // clicked, not toggled: selecting optFemale from resetEditor is no click.
    connect(ui_.optMale, &QRadioButton::clicked, this, &MainWindow::rivalOptionClicked);
    connect(ui_.optFemale, &QRadioButton::clicked, this, &MainWindow::rivalOptionClicked);
    connect(ui_.cmdDefault, &QPushButton::clicked, this, &MainWindow::applyDefaults);
}

QString MainWindow::RomFilter() {
    return QStringLiteral("GameBoy Advance ROMs (*.gba *.agb *.bin);;All files (*)");
}

// ---- Commands ----

void MainWindow::openRom() {
    OpenDialog dialog;
    OpenRomFile(dialog.showOpen(this, S(kStrOpenDialogTitle), dialogFolder_, RomFilter()));
}

void MainWindow::OpenRomFile(const QString& path) {
    romPath_ = path;
    if (!path.isEmpty())
        dialogFolder_ = QFileInfo(path).absolutePath();
    retail_->stop();
    setRomCommandsEnabled(false);
    resetEditor();
    if (!romPath_.isEmpty())
        identifyRom();
}

void MainWindow::reloadRom() {
    if (rom_)
        identifyRom();
}

void MainWindow::rivalOptionClicked() {
    // A click on the option that is already chosen changes nothing, so it discards no edits.
    if (rom_ && ui_.optMale->isChecked() != rom_->maleRival)
        identifyRom();
}

void MainWindow::saveRom() {
    editor_->settleTypedText();
    saveStarters();
}

void MainWindow::saveCopy() {
    editor_->settleTypedText();
    const std::optional<StarterValues> values = checkedValues();
    if (!values)
        return;
    if (SaveCopy(this, {romPath_, *rom_, *values, [this] { return isLoadedBuild(); }}))
        warnIgnoredRivalItems(*values);
}

void MainWindow::exportPatch() {
    editor_->settleTypedText();
    const std::optional<StarterValues> values = checkedValues();
    if (!values)
        return;
    ExportPatch(this, {romPath_, *rom_, *values, [this] { return isLoadedBuild(); }}, *retail_);
}

void MainWindow::showReadme() {
    ShowReadme(this);
}

void MainWindow::showAbout() {
    ShowAbout(this);
}

void MainWindow::applyDefaults() {
    if (rom_)
        editor_->applyDefaults(rom_->family);
}

// ---- Identification, loading and saving ----

void MainWindow::identifyRom() {
    if (romPath_.isEmpty())
        return;
    try {
        const RomHeader header = showHeader();
        const bool maleRival = ui_.optMale->isChecked();
        const BuildMatch match = IdentifyBuild(header, maleRival);
        showMatch(match);
        // accepted() also refuses a known build that has no row of offsets.
        if (!match.accepted()) {
            refuseRom(notSupportedText());
            return;
        }
        acceptRom(*AcceptRom(header, maleRival));
    } catch (const RomError& error) {
        refuseRom(RomErrorText(error, romPath_));
    }
}

// Reads the header and shows its title and code. Throws RomError.
RomHeader MainWindow::showHeader() {
    setCaption(ui_.lblROMName, QString());
    setCaption(ui_.lblROMCode, QString());
    editor_->setSpeciesEditable(true);
    const RomHeader header = ReadRomHeader(ToPath(romPath_));
    setCaption(ui_.lblROMName, HeaderText(header.title));
    setCaption(ui_.lblROMCode, HeaderText(header.code));
    return header;
}

// The language and the family are shown for a refused file too.
void MainWindow::showMatch(const BuildMatch& match) {
    if (match.language)
        setCaption(ui_.lblROMLang, LanguageLabel(*match.language));
    if (match.family)
        setFamily(*match.family);
}

QString MainWindow::notSupportedText() const {
    return S(kStrRomNotSupported) + QStringLiteral("\n\n") + S(kStrRomInformation) +
           QStringLiteral(":\n") + S(kStrRomName) + QLatin1Char(' ') + ui_.lblROMName->text() +
           QLatin1Char('\n') + S(kStrRomCode) + QLatin1Char(' ') + ui_.lblROMCode->text();
}

// Throws RomError when the values cannot be read; refuseRom then undoes all of it.
void MainWindow::acceptRom(const AcceptedRom& rom) {
    rom_ = rom;
    setRomCommandsEnabled(true);
    loadStarters();
    ui_.cmdDefault->setEnabled(true);
    editor_->setEditable(true);
    retail_->start(ToPath(romPath_));
}

// A file that cannot be edited: the message, then the Empty state.
void MainWindow::refuseRom(const QString& message) {
    rom_.reset();
    retail_->stop();
    ShowWarning(this, message);
    ui_.optMale->setEnabled(false);
    ui_.optFemale->setEnabled(false);
    resetEditor();
    setRomCommandsEnabled(false);
}

// Save, Reload, Save Copy As and Export Patch: while a ROM is loaded.
void MainWindow::setRomCommandsEnabled(bool enabled) {
    ui_.mnuSaveROM->setEnabled(enabled);
    ui_.mnuReLoadROM->setEnabled(enabled);
    ui_.mnuSaveCopy->setEnabled(enabled);
    ui_.mnuExportPatch->setEnabled(enabled);
}

// Only RSE has the rival's option.
void MainWindow::setFamily(Family family) {
    editor_->setFamily(family);
    ui_.optMale->setEnabled(family == Family::Rse);
    ui_.optFemale->setEnabled(family == Family::Rse);
}

void MainWindow::loadStarters() {
    editor_->setValues(ReadStarters(ToPath(romPath_), rom_->family, rom_->bases), rom_->family);
    warnIfSpeciesOutsideLists();
    ui_.cboList[0]->setFocus();
}

void MainWindow::warnIfSpeciesOutsideLists() {
    if (editor_->speciesOutsideList())
        ShowWarning(this, S(kStrHeaderCorrupted));
}

void MainWindow::saveStarters() {
    const std::optional<StarterValues> values = checkedValues();
    if (!values)
        return;
    try {
        WriteStarters(ToPath(romPath_), rom_->family, rom_->bases, *values);
        retail_->start(ToPath(romPath_)); // the file is no longer what was checked
        warnIgnoredRivalItems(*values);
    } catch (const RomError& error) {
        retail_->start(ToPath(romPath_));
        ShowWarning(this, RomErrorText(error, romPath_));
    }
}

std::optional<StarterValues> MainWindow::checkedValues() {
    ui_.cboList[0]->setFocus();
    if (!rom_)
        return std::nullopt;
    // A value that the controls do not hold is refused here, before the file is opened.
    const auto read = editor_->values();
    if (const auto* problem = std::get_if<StarterEditor::Problem>(&read)) {
        ShowWarning(this, problem->kind == StarterEditor::Problem::Kind::NoEntry
                              ? NoEntryText(romPath_, problem->field)
                              : NoNumberText(romPath_, problem->field));
        return std::nullopt;
    }
    try {
        if (!isLoadedBuild()) {
            ShowWarning(this, NotLoadedBuildText(romPath_));
            return std::nullopt;
        }
    } catch (const RomError& error) {
        ShowWarning(this, RomErrorText(error, romPath_));
        return std::nullopt;
    }
    return std::get<StarterValues>(read);
}

// The write gives a rival's Pokémon its item through the Pokémon's trainer record; where
// that record cannot be found the item is saved, but the game will not use it.
void MainWindow::warnIgnoredRivalItems(const StarterValues& values) {
    if (values.rivalItem == std::array<int, 3>{0, 0, 0})
        return;
    const auto records = FindRivalRecords(ToPath(romPath_), rom_->family, rom_->bases.rival);
    QStringList warnings;
    for (std::size_t j = 0; j < 3; ++j) {
        if (values.rivalItem[j] != 0 && !records[j])
            warnings << RivalItemIgnoredText(romPath_, static_cast<int>(j));
    }
    if (!warnings.isEmpty())
        ShowWarning(this, warnings.join(QStringLiteral("\n\n")));
}

// Reads the header again: the file may have been replaced since it was identified.
// Throws RomError when it cannot be read.
bool MainWindow::isLoadedBuild() {
    const std::optional<AcceptedRom> now =
        AcceptRom(ReadRomHeader(ToPath(romPath_)), ui_.optMale->isChecked());
    return now && now->header == rom_->header && now->family == rom_->family &&
           now->bases == rom_->bases;
}

void MainWindow::resetEditor() {
    editor_->reset();
    ui_.cmdDefault->setEnabled(false);
    ui_.optFemale->setChecked(true);
    ui_.optMale->setEnabled(false);
    ui_.optFemale->setEnabled(false);
}

void MainWindow::setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

// ---- Drag and drop: a dropped file is opened like one chosen in the dialog ----

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    OpenRomFile(urls.front().toLocalFile());
}

} // namespace kestrel
