#include "main_window.h"

#include "artwork.h"

#include "about.h"
#include "file_paths.h"
#include "journal_question.h"
#include "key_guard.h"
#include "layout_parts.h"
#include "list_combo.h"
#include "localiser.h"
#include "messages.h"
#include "open_dialog.h"
#include "placement.h"
#include "retail_watch.h"
#include "starter_editor.h"
#include "string_ids.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>
#include <variant>
#ifndef _WIN32
#include <unistd.h>
#endif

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

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

enum class Answer { Save, Discard, Cancel };

// A question with the window's own buttons, in its language; Escape is Cancel.
Answer Ask(QWidget* owner, const QString& text, bool offerDiscard) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kestrel"), text, QMessageBox::NoButton,
                    owner);
    QPushButton* save = box.addButton(S(kStrSaveButton), QMessageBox::AcceptRole);
    QPushButton* discard =
        offerDiscard ? box.addButton(S(kStrDiscardButton), QMessageBox::DestructiveRole) : nullptr;
    QPushButton* cancel = box.addButton(S(kStrCancelButton), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return Answer::Save;
    return discard && box.clickedButton() == discard ? Answer::Discard : Answer::Cancel;
}

// The caller's own file that a save would make writable: only such a file's mode is
// changed, so only then is there something to ask.
bool IsOwnReadOnlyFile(const QString& path) {
    // The mode itself, not whether this process may write: root may write any file.
    const QFileInfo info(path);
    if (!info.exists() || info.permission(QFileDevice::WriteOwner))
        return false;
#ifdef _WIN32
    return true;
#else
    return info.ownerId() == ::geteuid();
#endif
}

} // namespace

QIcon ProgramIcon() {
    // The application's icon once main has set it, with the sizes it has decoded so far.
    if (!QApplication::windowIcon().isNull())
        return QApplication::windowIcon();
    // The pixels of the PNGs of the same names, without their decoding.
    return LazyIcon(QStringLiteral(":/icons/kestrel-%1.rgba"), {16, 24, 32, 48, 64, 128, 256});
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      dialogFolder_(QDir::homePath()), retail_(std::make_unique<RetailWatch>()) {
    setObjectName(QStringLiteral("frmMain"));
    ui_.setupUi(this);
    setAcceptDrops(true);
    editor_ = new StarterEditor(ui_.client, ui_.px, this);
    new KeyGuard(this, editor_->controls());
    connectCommands();

    // The load handler: icon, then captions.
    setWindowIcon(ProgramIcon());
    LocalizeForm(this);
    tagline_ = ui_.statusLine->text();
    ui_.fitLabels();
    FitValueCaptions(editor_->controls(), ui_.px);
    NameValueFields(editor_->controls());
    showRomHint(true);
    updateTitle();
    fitToScreen();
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
    const ValueControls& values = editor_->controls();
    // clicked, not toggled: selecting optFemale from resetEditor is no click.
    connect(values.optMale, &QRadioButton::clicked, this, &MainWindow::rivalOptionClicked);
    connect(values.optFemale, &QRadioButton::clicked, this, &MainWindow::rivalOptionClicked);
    connect(values.cmdDefault, &QPushButton::clicked, this, &MainWindow::applyDefaults);
    connect(editor_, &StarterEditor::edited, this, [this] {
        if (editor_->isModified())
            setStatus(QString());
        updateTitle();
    });
    // A control that takes the focus is scrolled into view where the window is smaller
    // than its values.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && ui_.client->isAncestorOf(now))
            ui_.view->ensureWidgetVisible(now, ui_.px.pixels(8), ui_.px.pixels(8));
    });
}

// As large as the values where the screen has room for them, else as large as the
// screen's free area allows, the values scrolling inside; never larger than the values.
// A scroll bar that is needed along one edge is given room beside the values, so that it
// does not make a second one needed.
void MainWindow::fitToScreen() {
    // The window's layout gives the menu bar its height for the width, which the Windows
    // style makes a pixel taller than its size hint: a pixel short would need scroll bars.
    const int menu = menuBar()->heightForWidth(ui_.client->width());
    const QSize full =
        ui_.client->size() + QSize(0, menu > 0 ? menu : menuBar()->sizeHint().height());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui_.view);
    const QSize room = AvailableClientSize(this);
    QSize size = full.boundedTo(room);
    if (size.height() < full.height())
        size.setWidth(std::min(full.width() + bar, room.width()));
    if (size.width() < full.width())
        size.setHeight(std::min(full.height() + bar, room.height()));
    setMaximumSize(full + QSize(bar, bar));
    setMinimumSize(full.boundedTo(QSize(ui_.px.pixels(200), ui_.px.pixels(150))));
    resize(size);
    PlaceOnScreen(this);
}

QString MainWindow::RomFilter() {
    return S(kStrRomFilesFilter) + QStringLiteral(" (*.gba *.agb *.bin);;") +
           S(kStrAllFilesFilter) + QStringLiteral(" (*)");
}

// ---- Commands ----

void MainWindow::openRom() {
    if (!mayDropEdits())
        return;
    OpenDialog dialog;
    OpenRomFile(dialog.showOpen(this, S(kStrOpenDialogTitle), dialogFolder_, RomFilter()));
}

void MainWindow::OpenRomFile(const QString& path) {
    romPath_ = path;
    if (!path.isEmpty())
        dialogFolder_ = QFileInfo(path).absolutePath();
    retail_->stop();
    document_.clear();
    setStatus(QString());
    setRomCommandsEnabled(false);
    resetEditor();
    showRomHint(romPath_.isEmpty());
    if (!romPath_.isEmpty())
        identifyRom();
    updateTitle();
}

void MainWindow::reloadRom() {
    if (document_.isOpen() && mayDropEdits()) {
        setStatus(QString());
        identifyRom();
    }
}

void MainWindow::rivalOptionClicked() {
    const ValueControls& values = editor_->controls();
    // A click on the option that is already chosen changes nothing, so it discards no edits.
    if (!document_.isOpen() || values.optMale->isChecked() == document_.rom().maleRival)
        return;
    if (!mayDropEdits(true)) {
        (document_.rom().maleRival ? values.optMale : values.optFemale)->setChecked(true);
        return;
    }
    switchRival();
}

bool MainWindow::saveRom() {
    editor_->settleTypedText();
    const std::optional<StarterValues> values = checkedValues(Output::Rom);
    if (!values || !confirmEmptyStarter(*values) || !confirmMakeWritable())
        return false;
    QString recovery;
    try {
        const SaveResult saved = document_.save(*values, editor_->rivalFollows(), recovery);
        retail_->start(ToPath(romPath_)); // the file is no longer what was checked
        if (!recovery.isEmpty())
            ShowWarning(this, recovery);
        editor_->markSaved();
        setStatus(S(kStrSavedStatus).arg(Native(romPath_), QString::number(saved.changed)));
        warnIgnoredRivalItems(*values, saved.records, romPath_, Output::Rom);
        if (!saved.skipped.empty())
            ShowWarning(this, LaterBattlesSkippedText(romPath_, saved.skipped));
        return true;
    } catch (const RomError& error) {
        retail_->start(ToPath(romPath_));
        if (!recovery.isEmpty())
            ShowWarning(this, recovery);
        showSaveFailure(error);
    }
    return false;
}

void MainWindow::saveCopy() {
    editor_->settleTypedText();
    const std::optional<StarterValues> values = checkedValues(Output::Copy);
    if (!values || !confirmEmptyStarter(*values))
        return;
    if (const auto written = document_.saveCopy(this, *values, editor_->rivalFollows(),
                                                RomFilter().split(QStringLiteral(";;")))) {
        setStatus(S(kStrSavedStatus).arg(Native(written->file), QString::number(written->changed)));
        warnIgnoredRivalItems(*values, written->records, written->file, Output::Copy);
        if (!written->skipped.empty())
            ShowWarning(this, LaterBattlesSkippedText(written->file, written->skipped));
    }
}

void MainWindow::exportPatch() {
    editor_->settleTypedText();
    const std::optional<StarterValues> values = checkedValues(Output::Patch);
    if (!values)
        return;
    if (const auto written =
            document_.exportPatch(this, *values, editor_->rivalFollows(), *retail_)) {
        setStatus(S(kStrSavedStatus).arg(Native(written->file), QString::number(written->changed)));
        if (!written->skipped.empty())
            ShowWarning(this, LaterBattlesSkippedText(written->file, written->skipped));
    }
}

void MainWindow::showReadme() {
    ShowReadme(this);
}

void MainWindow::showAbout() {
    ShowAbout(this);
}

void MainWindow::applyDefaults() {
    if (document_.isOpen())
        editor_->applyDefaults(document_.rom().family);
}

bool MainWindow::mayDropEdits(bool rivalOnly) {
    if (!document_.isOpen() || !(rivalOnly ? editor_->isRivalModified() : editor_->isModified()))
        return true;
    switch (Ask(this, S(kStrUnsavedEdits).arg(Native(romPath_)), true)) {
    case Answer::Save:
        return saveRom();
    case Answer::Discard:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (mayDropEdits())
        event->accept();
    else
        event->ignore();
}

// ---- Identification, loading and saving ----

void MainWindow::identifyRom() {
    if (romPath_.isEmpty())
        return;
    try {
        setCaption(ui_.lblROMName, QString());
        setCaption(ui_.lblROMCode, QString());
        editor_->setSpeciesEditable(true);
        const bool maleRival = editor_->controls().optMale->isChecked();
        const LoadedFile loaded = RomDocument::Load(romPath_, maleRival);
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
        editor_->loadLaterBattles(loaded.later, *loaded.read, loaded.rom->family);
    } catch (const RomError& error) {
        refuseRom(RomErrorText(error, romPath_));
    }
}

// The other rival's column of the same file: the rival's fields change, the player's
// stay as they are shown, edits included.
void MainWindow::switchRival() {
    const bool maleRival = editor_->controls().optMale->isChecked();
    try {
        const LoadedFile loaded = RomDocument::Load(romPath_, maleRival);
        if (const QString text = RecoveryText(romPath_, loaded.recovery); !text.isEmpty())
            ShowWarning(this, text);
        if (loaded.rom && loaded.read && loaded.rom->family == document_.rom().family) {
            document_.accept(romPath_, *loaded.rom, *loaded.read);
            editor_->loadRival(*loaded.read, loaded.rom->family);
            editor_->loadLaterBattles(loaded.later, *loaded.read, loaded.rom->family);
            setStatus(QString());
            updateTitle();
            return;
        }
    } catch (const RomError&) {
        // Loaded again in full below, which says what is wrong with the file now.
    }
    identifyRom();
}

void MainWindow::showHeader(const RomHeader& header) {
    showRomHint(false);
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
    document_.accept(romPath_, rom, read);
    setRomCommandsEnabled(true);
    editor_->load(read, rom.family);
    warnIfSpeciesOutsideLists();
    editor_->controls().cboList[0]->setFocus();
    retail_->start(ToPath(romPath_));
    warnIfValuesUnavailable();
    updateTitle();
}

// A file that cannot be edited: the message, then the Empty state.
void MainWindow::refuseRom(const QString& message) {
    document_.clear();
    retail_->stop();
    updateTitle();
    ShowWarning(this, message);
    resetEditor();
    setRomCommandsEnabled(false);
}

// Save, Reload, Save Copy As and Export Patch: while a ROM is loaded.
void MainWindow::setRomCommandsEnabled(bool enabled) {
    for (QAction* action : {ui_.mnuSaveROM, ui_.mnuReLoadROM, ui_.mnuSaveCopy, ui_.mnuExportPatch})
        action->setEnabled(enabled);
}

// Only RSE has the rival's option; elsewhere it is not shown, so that no screen reader
// tells of an option that is checked but means nothing.
void MainWindow::setFamily(Family family) {
    editor_->setFamily(family);
    for (QRadioButton* option : {editor_->controls().optMale, editor_->controls().optFemale}) {
        option->setEnabled(family == Family::Rse);
        option->setVisible(family == Family::Rse);
    }
}

void MainWindow::warnIfSpeciesOutsideLists() {
    if (editor_->speciesOutsideList())
        ShowWarning(this, S(kStrHeaderCorrupted));
}

// One box for what the file does not let be edited as it is shown.
void MainWindow::warnIfValuesUnavailable() {
    QStringList warnings;
    const StarterRead& read = document_.loaded();
    if (!read.giftCodeKnown)
        warnings << GiftCodeChangedText(romPath_);
    for (std::size_t j = 0; j < 3; ++j) {
        if (const auto species = read.rivalPartySpecies[j])
            warnings << RivalPartyDiffersText(romPath_, static_cast<int>(j), *species);
    }
    if (!warnings.isEmpty())
        ShowWarning(this, warnings.join(QStringLiteral("\n\n")));
}

// Whether the file still is the build loaded and still holds what was loaded is asked
// by the command itself, through the handle it plans or writes with.
std::optional<StarterValues> MainWindow::checkedValues(Output output) {
    if (!document_.isOpen())
        return std::nullopt;
    // A value that the controls do not hold is refused here, before the file is opened.
    const auto read = editor_->values();
    if (const auto* problem = std::get_if<StarterEditor::Problem>(&read)) {
        using Kind = StarterEditor::Problem::Kind;
        const Field field = problem->field;
        ShowWarning(this, problem->kind == Kind::NoEntry    ? NoEntryText(romPath_, field, output)
                          : problem->kind == Kind::NoNumber ? NoNumberText(romPath_, field, output)
                                                            : LevelText(romPath_, field, output));
        editor_->control(problem->field)->setFocus();
        return std::nullopt;
    }
    return std::get<StarterValues>(read);
}

// The game gives the player the starter chosen; "No Pokémon" would be an empty one.
bool MainWindow::confirmEmptyStarter(const StarterValues& values) {
    for (int i = 0; i < 3; ++i) {
        if (values.species[static_cast<std::size_t>(i)] != 0)
            continue;
        const auto field = static_cast<Field>(static_cast<int>(Field::Species0) + i);
        if (Ask(this, EmptyStarterText(romPath_, field), false) != Answer::Save) {
            editor_->control(field)->setFocus();
            return false;
        }
        return true;
    }
    return true;
}

bool MainWindow::confirmMakeWritable() {
    if (!IsOwnReadOnlyFile(romPath_))
        return true;
    return Ask(this, S(kStrMakeWritable).arg(Native(romPath_)), false) == Answer::Save;
}

void MainWindow::showSaveFailure(const RomError& error) {
    // A save opens the file for writing first: a refused permission is to write.
    ShowWarning(this, RomErrorText(error, romPath_, FileAccess::Write));
    if (const std::optional<Field> field = FieldAtFault(error))
        editor_->control(*field)->setFocus();
}

// The write gives a rival's Pokémon its item through the Pokémon's trainer record; where
// that record cannot be found the item is saved, but the game will not use it.
void MainWindow::warnIgnoredRivalItems(const StarterValues& values, const RivalRecords& records,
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
    const ValueControls& values = editor_->controls();
    values.optFemale->setChecked(true);
    for (QRadioButton* option : {values.optMale, values.optFemale}) {
        option->setEnabled(false);
        option->setVisible(true);
    }
}

void MainWindow::setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    FitToText(label);
    ui_.placeRomInfo();
}

// With no file opened, the ROM information says how to open one.
void MainWindow::showRomHint(bool shown) {
    ui_.romHint->setVisible(shown);
    for (QLabel* label : ui_.romInfoRow)
        label->setVisible(!shown);
}

void MainWindow::setStatus(const QString& text) {
    QLabel* line = ui_.statusLine;
    if (text.isEmpty()) {
        line->setText(tagline_);
        line->setToolTip(QString());
        line->setEnabled(false);
        line->adjustSize();
        line->move(ui_.px(3000), line->y());
        return;
    }
    // Across the whole line, a long path shortened in its middle.
    const int width = line->parentWidget()->width() - 2 * ui_.px(120);
    line->setText(line->fontMetrics().elidedText(text, Qt::ElideMiddle, width));
    line->setToolTip(text);
    line->setEnabled(true);
    line->setGeometry(ui_.px(120), line->y(), width, line->height());
}

void MainWindow::updateTitle() {
    const QString kestrel = QStringLiteral("Kestrel");
    if (!document_.isOpen()) {
        setWindowTitle(kestrel);
        setWindowModified(false);
        return;
    }
    setWindowTitle(QFileInfo(romPath_).fileName() + QStringLiteral("[*] \u2014 ") + kestrel);
    setWindowModified(editor_->isModified());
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
    if (mayDropEdits())
        OpenRomFile(urls.front().toLocalFile());
}

} // namespace kestrel
