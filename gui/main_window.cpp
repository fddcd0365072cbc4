#include "main_window.h"

#include "about.h"
#include "input_rules.h"
#include "kestrel_core.h"
#include "list_combo.h"
#include "localiser.h"
#include "messages.h"
#include "open_dialog.h"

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
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <filesystem>

namespace kestrel {
namespace {

std::filesystem::path ToPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Header bytes as the window shows them: one character per byte, up to a NUL.
QString HeaderText(const std::string& bytes) {
    const std::string shown = bytes.substr(0, bytes.find('\0'));
    return QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size()));
}

// The values of "Default": the starters and the rival's three, by family.
constexpr std::array<int, 6> kRseDefaultSpecies{276, 279, 282, 279, 282, 276};
constexpr std::array<int, 6> kFrlgDefaultSpecies{1, 7, 4, 4, 1, 7};
constexpr int kDefaultLevel = 5;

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

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogFolder_(QDir::homePath()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Kestrel"));
    ui_.setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true);
    ConnectRules();

    const auto& ui = ui_;
    connect(ui.mnuOpenROM, &QAction::triggered, this, &frmMain::mnuOpenROM_Click);
    connect(ui.mnuReLoadROM, &QAction::triggered, this, &frmMain::mnuReLoadROM_Click);
    connect(ui.mnuSaveROM, &QAction::triggered, this, &frmMain::mnuSaveROM_Click);
    connect(ui.mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(ui.mnuReadme, &QAction::triggered, this, &frmMain::mnuReadme_Click);
    connect(ui.mnuInfo, &QAction::triggered, this, &frmMain::mnuInfo_Click);
    // clicked, not toggled: selecting optFemale from ResetEditor is no click.
    connect(ui.optMale, &QRadioButton::clicked, this, &frmMain::optRival_Click);
    connect(ui.optFemale, &QRadioButton::clicked, this, &frmMain::optRival_Click);
    connect(ui.cmdDefault, &QPushButton::clicked, this, &frmMain::cmdDefault_Click);

    // The load handler: icon, then captions.
    setWindowIcon(ProgramIcon());
    LocalizeForm(this);
    FitLabels();

    adjustSize();
    if (const QScreen* place = screen())
        move(place->availableGeometry().center() - rect().center());
}

void frmMain::ConnectRules() {
    for (QLineEdit* box :
         {ui_.txtStarterLevel, ui_.txtRivalLevel[0], ui_.txtRivalLevel[1], ui_.txtRivalLevel[2]}) {
        connect(box, &QLineEdit::textChanged, this, [box] { LevelChangeRule(box); });
        new LeaveRuleFilter(box, [box] { LevelLostFocusRule(box); });
    }
    for (QComboBox* combo : ui_.cboList)
        new LeaveRuleFilter(combo, [combo] { ComboLostFocusRule(combo); });
    // Every change of an item's selection is a click here: a choice from the list, the
    // arrow keys, the wheel, a name typed and matched, a value set from code.
    for (ListCombo* combo :
         {ui_.cboHeldItem, ui_.cboRivalItem[0], ui_.cboRivalItem[1], ui_.cboRivalItem[2]}) {
        new LeaveRuleFilter(combo, [combo] { ComboLostFocusRule(combo); });
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, combo] { RseItemRule(combo, gameFamily_); });
    }
    for (ListCombo* combo : ui_.cboRivalItem)
        connect(combo, &ListCombo::scrolled, this,
                [this, combo] { RseItemRule(combo, gameFamily_); });
}

QString frmMain::RomFilter() {
    return QStringLiteral("GameBoy Advance ROMs (*.gba *.agb *.bin);;All files (*)");
}

// ---- Commands ----

void frmMain::mnuOpenROM_Click() {
    clsCommonDialog dialog;
    OpenRomFile(dialog.ShowOpen(this, S(1100), dialogFolder_, RomFilter()));
}

void frmMain::OpenRomFile(const QString& path) {
    romPath_ = path;
    if (!path.isEmpty())
        dialogFolder_ = QFileInfo(path).absolutePath();
    ui_.mnuReLoadROM->setEnabled(false);
    ui_.mnuSaveROM->setEnabled(false);
    ResetEditor();
    if (!romPath_.isEmpty())
        IdentifyRom();
}

void frmMain::mnuReLoadROM_Click() {
    if (codeKnown_ && titleKnown_)
        IdentifyRom();
}

void frmMain::optRival_Click() {
    // A click on the option that is already chosen changes nothing, so it discards no edits.
    if (ui_.optMale->isChecked() == identified_.maleRival)
        return;
    if (codeKnown_ && titleKnown_)
        IdentifyRom();
}

void frmMain::mnuSaveROM_Click() {
    CommitEdits();
}

void frmMain::mnuExit_Click() {
    close();
}

void frmMain::mnuReadme_Click() {
    ShowReadme(this);
}

void frmMain::mnuInfo_Click() {
    ShowAbout(this);
}

void frmMain::cmdDefault_Click() {
    const bool rse = gameFamily_.size() == 3;
    const auto& species = rse ? kRseDefaultSpecies : kFrlgDefaultSpecies;
    for (std::size_t i = 0; i < 3; ++i)
        SetListIndex(ui_.cboList[i], species[i]);
    if (!rse) {
        ui_.txtStarterLevel->setText(QString::number(kDefaultLevel));
        SetListIndex(ui_.cboHeldItem, 0);
    }
    for (std::size_t i = 3; i < 6; ++i)
        SetListIndex(ui_.cboList[i], species[i]);
    for (std::size_t j = 0; j < 3; ++j) {
        ui_.txtRivalLevel[j]->setText(QString::number(kDefaultLevel));
        SetListIndex(ui_.cboRivalItem[j], 0);
    }
}

// ---- Identification, loading and saving ----

void frmMain::IdentifyRom() {
    if (romPath_.isEmpty())
        return;
    try {
        SetCaption(ui_.lblROMName, QString());
        SetCaption(ui_.lblROMCode, QString());
        for (QComboBox* combo : ui_.cboList)
            combo->setEnabled(true);

        const RomHeader header = ReadRomHeader(ToPath(romPath_));
        SetCaption(ui_.lblROMName, HeaderText(header.title));
        SetCaption(ui_.lblROMCode, HeaderText(header.code));

        const bool maleRival = ui_.optMale->isChecked();
        const RomMatch match = MatchRom(header, maleRival);
        if (match.language) {
            SetCaption(ui_.lblROMLang, *match.language == kUnknownLanguage ? QStringLiteral("???")
                                                                           : S(*match.language));
        }
        if (match.family == "RSE")
            SetFamilyRSE();
        else if (match.family == "FRLG")
            SetFamilyFRLG();
        if (match.starterOffset)
            starterOffset_ = *match.starterOffset;
        if (match.rivalOffset)
            rivalOffset_ = *match.rivalOffset;
        if (match.giftCodeOffset)
            giftCodeOffset_ = *match.giftCodeOffset;
        codeKnown_ = match.codeKnown;
        titleKnown_ = match.titleKnown;

        // accepted() also refuses a known build that has no row of offsets.
        if (!match.accepted()) {
            RefuseRom(S(1024) + QStringLiteral("\n\n") + S(1009) + QStringLiteral(":\n") + S(1010) +
                      QLatin1Char(' ') + ui_.lblROMName->text() + QLatin1Char('\n') + S(1011) +
                      QLatin1Char(' ') + ui_.lblROMCode->text());
            return;
        }
        identified_ = {header.title, header.code, header.version, maleRival};
        ui_.mnuSaveROM->setEnabled(true);
        ui_.mnuReLoadROM->setEnabled(true);
        LoadStarters();
        ui_.cmdDefault->setEnabled(true);
        for (QLabel* label : ui_.rivalLabels)
            label->setEnabled(true);
        for (std::size_t j = 0; j < 3; ++j) {
            ui_.txtRivalLevel[j]->setEnabled(true);
            ui_.cboRivalItem[j]->setEnabled(true);
        }
        ui_.txtStarterLevel->setEnabled(true);
        ui_.cboHeldItem->setEnabled(true);
        ui_.Label2->setEnabled(true);
        ui_.Label3->setEnabled(true);
    } catch (const RomError& error) {
        RefuseRom(RomErrorText(error, romPath_));
    }
}

// A file that cannot be edited: the message, then the Empty state.
void frmMain::RefuseRom(const QString& message) {
    ClearRomFlags();
    ShowWarning(this, message);
    ui_.optMale->setEnabled(false);
    ui_.optFemale->setEnabled(false);
    ResetEditor();
    ui_.mnuSaveROM->setEnabled(false);
    ui_.mnuReLoadROM->setEnabled(false);
}

void frmMain::ClearRomFlags() {
    codeKnown_ = false;
    titleKnown_ = false;
}

void frmMain::SetFamilyRSE() {
    gameFamily_ = "RSE";
    ui_.optMale->setEnabled(true);
    ui_.optFemale->setEnabled(true);
}

void frmMain::SetFamilyFRLG() {
    gameFamily_ = "FRLG";
    ui_.optMale->setEnabled(false);
    ui_.optFemale->setEnabled(false);
}

void frmMain::LoadStarters() {
    const std::optional<StarterValues> values =
        ReadStarters(ToPath(romPath_), gameFamily_, starterOffset_, rivalOffset_, giftCodeOffset_);
    if (values) {
        for (const Field field : ReadOrder(gameFamily_)) {
            const FieldControl control = ControlOf(field);
            if (control.combo)
                SetListIndex(control.combo, ValueOf(*values, field));
            else
                control.level->setText(QString::number(ValueOf(*values, field)));
        }
    }
    CheckSpeciesSelections();
    ui_.cboList[0]->setFocus();
}

void frmMain::CheckSpeciesSelections() {
    if (!codeKnown_ || !titleKnown_)
        return;
    for (QComboBox* combo : ui_.cboList) {
        if (combo->currentIndex() < 0) {
            ShowWarning(this, S(1017));
            return;
        }
    }
}

void frmMain::CommitEdits() {
    for (QComboBox* combo : ui_.cboList)
        ComboLostFocusRule(combo);
    for (std::size_t j = 0; j < 3; ++j) {
        LevelLostFocusRule(ui_.txtRivalLevel[j]);
        ComboLostFocusRule(ui_.cboRivalItem[j]);
    }
    LevelLostFocusRule(ui_.txtStarterLevel);
    ComboLostFocusRule(ui_.cboHeldItem);
    SaveStarters();
}

void frmMain::SaveStarters() {
    ui_.cboList[0]->setFocus();

    // A value that the controls do not hold is refused here, before the file is opened.
    StarterValues values;
    for (int f = 0; f < kFieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        const FieldControl control = ControlOf(field);
        if (control.combo) {
            ValueOf(values, field) = control.combo->currentIndex();
            if (ValueOf(values, field) < 0) {
                ShowWarning(this, NoEntryText(romPath_, field));
                return;
            }
        } else {
            bool isNumber = false;
            ValueOf(values, field) = control.level->text().toInt(&isNumber);
            if (!isNumber) {
                ShowWarning(this, NoNumberText(romPath_, field));
                return;
            }
        }
    }
    try {
        if (!IsLoadedBuild()) {
            ShowWarning(this, NotLoadedBuildText(romPath_));
            return;
        }
        WriteStarters(ToPath(romPath_), gameFamily_, starterOffset_, rivalOffset_, giftCodeOffset_,
                      values);
        WarnIgnoredRivalItems(values);
    } catch (const RomError& error) {
        ShowWarning(this, RomErrorText(error, romPath_));
    }
}

// The write gives a rival's Pokémon its item through the Pokémon's trainer record; where
// that record cannot be found the item is saved, but the game will not use it.
void frmMain::WarnIgnoredRivalItems(const StarterValues& values) {
    if (values.rivalItem == std::array<int, 3>{0, 0, 0})
        return;
    const auto records = FindRivalRecords(ToPath(romPath_), gameFamily_, rivalOffset_);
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
bool frmMain::IsLoadedBuild() {
    const RomHeader header = ReadRomHeader(ToPath(romPath_));
    if (header.title != identified_.title || header.code != identified_.code ||
        header.version != identified_.version)
        return false;
    const RomMatch match = MatchRom(header, ui_.optMale->isChecked());
    return match.accepted() && match.family == gameFamily_ &&
           match.starterOffset == starterOffset_ && match.rivalOffset == rivalOffset_ &&
           (gameFamily_.size() != 3 || match.giftCodeOffset == giftCodeOffset_);
}

void frmMain::ResetEditor() {
    for (QComboBox* combo : ui_.cboList) {
        combo->setEnabled(false);
        SetListIndex(combo, 0);
    }
    ui_.cmdDefault->setEnabled(false);
    ui_.txtStarterLevel->setEnabled(false);
    ui_.cboHeldItem->setEnabled(false);
    ui_.Label2->setEnabled(false);
    ui_.Label3->setEnabled(false);
    ui_.txtStarterLevel->setText(QStringLiteral("0"));
    SetListIndex(ui_.cboHeldItem, 0);
    ui_.optFemale->setChecked(true);
    ui_.optMale->setEnabled(false);
    ui_.optFemale->setEnabled(false);
    for (QLabel* label : ui_.rivalLabels)
        label->setEnabled(false);
    for (std::size_t j = 0; j < 3; ++j) {
        ui_.txtRivalLevel[j]->setEnabled(false);
        ui_.txtRivalLevel[j]->setText(QStringLiteral("0"));
        ui_.cboRivalItem[j]->setEnabled(false);
        SetListIndex(ui_.cboRivalItem[j], 0);
    }
}

// ---- Helpers ----

void frmMain::SetListIndex(QComboBox* combo, int index) {
    if (index < 0 || index >= combo->count())
        index = -1;
    if (combo->currentIndex() != index) {
        combo->setCurrentIndex(index);
        return;
    }
    combo->setEditText(combo->itemText(index));
    // An unchanged index raises no signal, yet the family may have changed since.
    if (IsItemCombo(combo))
        RseItemRule(combo, gameFamily_);
}

bool frmMain::IsItemCombo(const QComboBox* combo) const {
    return combo == ui_.cboHeldItem || std::find(ui_.cboRivalItem.begin(), ui_.cboRivalItem.end(),
                                                 combo) != ui_.cboRivalItem.end();
}

frmMain::FieldControl frmMain::ControlOf(Field field) const {
    const int f = static_cast<int>(field);
    switch (field) {
    case Field::Species0:
    case Field::Species1:
    case Field::Species2:
    case Field::Species3:
    case Field::Species4:
    case Field::Species5:
        return {ui_.cboList[static_cast<std::size_t>(f)], nullptr};
    case Field::StarterLevel:
        return {nullptr, ui_.txtStarterLevel};
    case Field::HeldItem:
        return {ui_.cboHeldItem, nullptr};
    case Field::RivalLevel0:
    case Field::RivalLevel1:
    case Field::RivalLevel2:
        return {nullptr, ui_.txtRivalLevel[static_cast<std::size_t>(f - int(Field::RivalLevel0))]};
    case Field::RivalItem0:
    case Field::RivalItem1:
    case Field::RivalItem2:
        return {ui_.cboRivalItem[static_cast<std::size_t>(f - int(Field::RivalItem0))], nullptr};
    }
    return {};
}

void frmMain::SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void frmMain::FitLabels() {
    for (QLabel* label : ui_.labels)
        label->adjustSize();

    // The platform's font and the translations run wider than the window was drawn for.
    // A caption that would reach its field ends just before it instead, and the rival
    // options move left as far as their captions need; nothing moves where all fits.
    constexpr int kGap = 4;
    const auto endBefore = [](QLabel* label, const QWidget* field) {
        const int limit = field->x() - kGap;
        if (label->x() + label->width() > limit)
            label->move(std::max(0, limit - label->width()), label->y());
    };
    endBefore(ui_.Label2, ui_.txtStarterLevel);
    endBefore(ui_.Label3, ui_.cboHeldItem);
    for (std::size_t j = 0; j < 3; ++j) {
        endBefore(ui_.rivalLabels[2 * j], ui_.txtRivalLevel[j]);
        endBefore(ui_.rivalLabels[2 * j + 1], ui_.cboRivalItem[j]);
    }
    QRadioButton* male = ui_.optMale;
    QRadioButton* female = ui_.optFemale;
    for (QRadioButton* option : {male, female})
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
    const int right = female->parentWidget()->width() - kGap;
    if (female->x() + female->width() > right)
        female->move(right - female->width(), female->y());
    if (male->x() + male->width() > female->x() - 2 * kGap)
        male->move(female->x() - 2 * kGap - male->width(), male->y());
}

// ---- Drag and drop: a dropped file is opened like one chosen in the dialog ----

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile())
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    OpenRomFile(urls.front().toLocalFile());
}

} // namespace kestrel
