#include "main_window.h"

#include "about.h"
#include "input_rules.h"
#include "kestrel_core.h"
#include "list_combo.h"
#include "localiser.h"
#include "messages.h"
#include "open_dialog.h"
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
                [this, combo] { RseItemRule(combo, family_); });
    }
    for (ListCombo* combo : ui_.cboRivalItem)
        connect(combo, &ListCombo::scrolled, this, [this, combo] { RseItemRule(combo, family_); });
}

QString frmMain::RomFilter() {
    return QStringLiteral("GameBoy Advance ROMs (*.gba *.agb *.bin);;All files (*)");
}

// ---- Commands ----

void frmMain::mnuOpenROM_Click() {
    clsCommonDialog dialog;
    OpenRomFile(dialog.ShowOpen(this, S(kStrOpenDialogTitle), dialogFolder_, RomFilter()));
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
    if (rom_)
        IdentifyRom();
}

void frmMain::optRival_Click() {
    // A click on the option that is already chosen changes nothing, so it discards no edits.
    if (!rom_ || ui_.optMale->isChecked() == rom_->maleRival)
        return;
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
    if (!rom_)
        return;
    const StarterValues defaults = DefaultValues(rom_->family);
    for (const Field field : DefaultedFields(rom_->family)) {
        const FieldControl control = ControlOf(field);
        if (control.combo)
            SetListIndex(control.combo, ValueOf(defaults, field));
        else
            control.level->setText(QString::number(ValueOf(defaults, field)));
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
        const BuildMatch match = IdentifyBuild(header, maleRival);
        if (match.language)
            SetCaption(ui_.lblROMLang, LanguageLabel(*match.language));
        if (match.family)
            SetFamily(*match.family);

        // accepted() also refuses a known build that has no row of offsets.
        if (!match.accepted()) {
            RefuseRom(S(kStrRomNotSupported) + QStringLiteral("\n\n") + S(kStrRomInformation) +
                      QStringLiteral(":\n") + S(kStrRomName) + QLatin1Char(' ') +
                      ui_.lblROMName->text() + QLatin1Char('\n') + S(kStrRomCode) +
                      QLatin1Char(' ') + ui_.lblROMCode->text());
            return;
        }
        rom_ = AcceptRom(header, maleRival);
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
    rom_.reset();
    ShowWarning(this, message);
    ui_.optMale->setEnabled(false);
    ui_.optFemale->setEnabled(false);
    ResetEditor();
    ui_.mnuSaveROM->setEnabled(false);
    ui_.mnuReLoadROM->setEnabled(false);
}

// Only RSE has the rival's option.
void frmMain::SetFamily(Family family) {
    family_ = family;
    ui_.optMale->setEnabled(family == Family::Rse);
    ui_.optFemale->setEnabled(family == Family::Rse);
}

void frmMain::LoadStarters() {
    const StarterValues values = ReadStarters(ToPath(romPath_), rom_->family, rom_->bases);
    for (const Field field : ReadOrder(rom_->family)) {
        const FieldControl control = ControlOf(field);
        if (control.combo)
            SetListIndex(control.combo, ValueOf(values, field));
        else
            control.level->setText(QString::number(ValueOf(values, field)));
    }
    CheckSpeciesSelections();
    ui_.cboList[0]->setFocus();
}

void frmMain::CheckSpeciesSelections() {
    if (!rom_)
        return;
    for (QComboBox* combo : ui_.cboList) {
        if (combo->currentIndex() < 0) {
            ShowWarning(this, S(kStrHeaderCorrupted));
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
    if (!rom_)
        return;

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
        WriteStarters(ToPath(romPath_), rom_->family, rom_->bases, values);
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
bool frmMain::IsLoadedBuild() {
    const std::optional<AcceptedRom> now =
        AcceptRom(ReadRomHeader(ToPath(romPath_)), ui_.optMale->isChecked());
    return now && now->header == rom_->header && now->family == rom_->family &&
           now->bases == rom_->bases;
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
        RseItemRule(combo, family_);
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
