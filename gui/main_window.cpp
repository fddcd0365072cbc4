#include "main_window.h"

#include "about.h"
#include "file_paths.h"
#include "kestrel_core.h"
#include "list_combo.h"
#include "localiser.h"
#include "journal_question.h"
#include "messages.h"
#include "open_dialog.h"
#include "placement.h"
#include "retail_watch.h"
#include "rom_export.h"
#include "starter_editor.h"
#include "string_ids.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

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

// What one open of a ROM found: a save cut short that it undid, the header, and for an
// accepted build its values or why they could not be read.
struct LoadedFile {
    RecoveryNote recovery;
    RomHeader header;
    std::optional<AcceptedRom> rom;
    std::optional<StarterRead> read;
    std::optional<RomError> readError;
};

// Reads everything through one open and closes the file before any box is shown, since
// another program's save waits while it is open. Throws RomError when the file cannot be
// opened or its header read.
LoadedFile LoadFile(const std::filesystem::path& path, bool maleRival) {
    RomAccess file(path, RomAccess::Mode::Read);
    LoadedFile loaded{file.recovery(), file.Header(), {}, {}, {}};
    loaded.rom = AcceptRom(loaded.header, maleRival);
    if (loaded.rom) {
        try {
            loaded.read = file.Read(*loaded.rom);
        } catch (const RomError& error) {
            loaded.readError = error;
        }
    }
    file.Close();
    return loaded;
}

} // namespace

QIcon ProgramIcon() {
    // The application's icon once main has set it: decoding the images again costs start-up.
    if (!QApplication::windowIcon().isNull())
        return QApplication::windowIcon();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/kestrel-%1.png").arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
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
    ui_.nameFields();

    adjustSize();
    PlaceOnScreen(this);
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
    return S(kStrRomFilesFilter) + QStringLiteral(" (*.gba *.agb *.bin);;") + S(kStrAllFilesFilter) +
           QStringLiteral(" (*)");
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
    const std::optional<StarterValues> values = checkedValues(Output::Copy);
    if (!values)
        return;
    if (const auto copy = SaveCopy(this, {romPath_, *rom_, *values, *loaded_}))
        warnIgnoredRivalItems(*values, copy->records, copy->path, Output::Copy);
}

void MainWindow::exportPatch() {
    editor_->settleTypedText();
    const std::optional<StarterValues> values = checkedValues(Output::Patch);
    if (!values)
        return;
    ExportPatch(this, {romPath_, *rom_, *values, *loaded_}, *retail_);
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
        setCaption(ui_.lblROMName, QString());
        setCaption(ui_.lblROMCode, QString());
        editor_->setSpeciesEditable(true);
        const bool maleRival = ui_.optMale->isChecked();
        const LoadedFile loaded = LoadFile(ToPath(romPath_), maleRival);
        if (loaded.recovery.choice()) {
            if (AskAboutJournal(this, romPath_, loaded.recovery)) {
                identifyRom(); // the journal is settled: the file as it is now
                return;
            }
        } else if (const QString text = RecoveryText(romPath_, loaded.recovery); !text.isEmpty()) {
            ShowWarning(this, text);
        }
        showHeader(loaded.header);
        const BuildMatch match = IdentifyBuild(loaded.header, maleRival);
        showMatch(match);
        // accepted() also refuses a known build that has no row of offsets.
        if (!match.accepted()) {
            refuseRom(NotSupportedText(romPath_, loaded.header, match, ui_.lblROMName->text(),
                                       ui_.lblROMCode->text()));
            return;
        }
        if (loaded.readError)
            throw *loaded.readError;
        acceptRom(*loaded.rom, *loaded.read);
    } catch (const RomError& error) {
        refuseRom(RomErrorText(error, romPath_));
    }
}

void MainWindow::showHeader(const RomHeader& header) {
    setCaption(ui_.lblROMName, HeaderText(header.title));
    setCaption(ui_.lblROMCode, HeaderText(header.code));
}

// The language and the family are shown for a refused file too.
void MainWindow::showMatch(const BuildMatch& match) {
    if (match.language)
        setCaption(ui_.lblROMLang, LanguageLabel(*match.language));
    if (match.family)
        setFamily(*match.family);
}

void MainWindow::acceptRom(const AcceptedRom& rom, const StarterRead& read) {
    rom_ = rom;
    loaded_ = read;
    setRomCommandsEnabled(true);
    loadStarters();
    ui_.cmdDefault->setEnabled(true);
    editor_->setEditable(true);
    // Where another tool changed the code holding them, the starter's level and item are
    // neither shown nor saved.
    ui_.txtStarterLevel->setEnabled(read.giftCodeKnown);
    ui_.cboHeldItem->setEnabled(read.giftCodeKnown);
    retail_->start(ToPath(romPath_));
    warnIfValuesUnavailable();
}

// A file that cannot be edited: the message, then the Empty state.
void MainWindow::refuseRom(const QString& message) {
    rom_.reset();
    loaded_.reset();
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
    editor_->setValues(loaded_->values, rom_->family);
    warnIfSpeciesOutsideLists();
    ui_.cboList[0]->setFocus();
}

void MainWindow::warnIfSpeciesOutsideLists() {
    if (editor_->speciesOutsideList())
        ShowWarning(this, S(kStrHeaderCorrupted));
}

// One box for what the file does not let be edited as it is shown.
void MainWindow::warnIfValuesUnavailable() {
    QStringList warnings;
    if (!loaded_->giftCodeKnown)
        warnings << GiftCodeChangedText(romPath_);
    for (std::size_t j = 0; j < 3; ++j) {
        if (const auto species = loaded_->rivalPartySpecies[j])
            warnings << RivalPartyDiffersText(romPath_, static_cast<int>(j), *species);
    }
    if (!warnings.isEmpty())
        ShowWarning(this, warnings.join(QStringLiteral("\n\n")));
}

void MainWindow::saveStarters() {
    const std::optional<StarterValues> values = checkedValues();
    if (!values)
        return;
    QString recovery;
    try {
        const auto records = writeStarters(*values, recovery);
        retail_->start(ToPath(romPath_)); // the file is no longer what was checked
        if (!recovery.isEmpty())
            ShowWarning(this, recovery);
        warnIgnoredRivalItems(*values, records, romPath_);
    } catch (const RomError& error) {
        retail_->start(ToPath(romPath_));
        if (!recovery.isEmpty())
            ShowWarning(this, recovery);
        // A save opens the file for writing first: a refused permission is to write.
        ShowWarning(this, RomErrorText(error, romPath_, FileAccess::Write));
    }
}

// Whether the file still is the build loaded and still holds what was loaded is asked
// by the command itself, through the handle it plans or writes with.
std::optional<StarterValues> MainWindow::checkedValues(Output output) {
    ui_.cboList[0]->setFocus();
    if (!rom_)
        return std::nullopt;
    // A value that the controls do not hold is refused here, before the file is opened.
    const auto read = editor_->values();
    if (const auto* problem = std::get_if<StarterEditor::Problem>(&read)) {
        ShowWarning(this, problem->kind == StarterEditor::Problem::Kind::NoEntry
                              ? NoEntryText(romPath_, problem->field, output)
                              : NoNumberText(romPath_, problem->field, output));
        return std::nullopt;
    }
    return std::get<StarterValues>(read);
}

// The lock is held from reading the values again to the end of the write: the save
// refuses when the file is no longer the build, or no longer holds what was loaded
// (another program changed it), and writes nothing then. Returns the rival's trainer
// records where an item needs them; `recovery` tells of a save cut short that the open
// undid. Throws RomError.
std::array<std::optional<std::uint64_t>, 3> MainWindow::writeStarters(const StarterValues& values,
                                                                      QString& recovery) {
    RomAccess file(ToPath(romPath_), RomAccess::Mode::Write);
    recovery = RecoveryText(romPath_, file.recovery());
    file.Write(*rom_, values, &*loaded_);
    loaded_ = file.Read(*rom_);
    std::array<std::optional<std::uint64_t>, 3> records{};
    if (values.rivalItem != std::array<int, 3>{0, 0, 0})
        records = file.RivalRecords(*rom_);
    file.Close();
    return records;
}

// The write gives a rival's Pokémon its item through the Pokémon's trainer record; where
// that record cannot be found the item is saved, but the game will not use it.
void MainWindow::warnIgnoredRivalItems(const StarterValues& values,
                                       const std::array<std::optional<std::uint64_t>, 3>& records,
                                       const QString& written, Output output) {
    QStringList warnings;
    for (std::size_t j = 0; j < 3; ++j) {
        if (values.rivalItem[j] != 0 && !records[j])
            warnings << RivalItemIgnoredText(written, static_cast<int>(j), output);
    }
    if (!warnings.isEmpty())
        ShowWarning(this, warnings.join(QStringLiteral("\n\n")));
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
    ui_.fitRomInfo();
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
