#include "main_layout.h"

#include "artwork.h"
#include "input_rules.h"
#include "list_combo.h"
#include "localiser.h"
#include "name_lists.h"
#include "string_ids.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace kestrel {
namespace {

template <typename W> W* Named(W* widget, const QString& name, int stringId = 0) {
    widget->setObjectName(name);
    if (stringId != 0)
        widget->setProperty(kStringIdProperty, stringId);
    return widget;
}

QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name), QString::number(index));
}

QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption, int stringId,
                    const QRect& place) {
    auto* frame = Named(new QGroupBox(caption, parent), name, stringId);
    frame->setGeometry(place);
    return frame;
}

// A borderless panel inside a frame.
QWidget* AddPanel(QWidget* parent, const char* name, const QRect& place) {
    auto* panel = Named(new QWidget(parent), QLatin1String(name));
    panel->setGeometry(place);
    return panel;
}

QStringList NameList(std::span<const std::string_view> names) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string_view name : names)
        list.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return list;
}

QLineEdit* AddLevelBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* box = Named(new QLineEdit(QStringLiteral("0"), parent), name);
    box->setMaxLength(kLevelMaxLength);
    box->setValidator(new LevelValidator(box));
    box->setGeometry(place);
    box->setEnabled(false);
    return box;
}

ListCombo* AddCombo(const QStringList& names, QWidget* parent, const QString& name,
                    const QRect& place) {
    auto* combo = Named(new ListCombo(names, parent), name);
    combo->setGeometry(place);
    combo->setEnabled(false);
    return combo;
}

void Embolden(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

struct NumberedFrame {
    const char* name;
    int stringId;
    const char* caption;
    int left;
};

constexpr std::array<NumberedFrame, 3> kBallFrames{{
    {"fraPokeball1", kStrPokeball1, "1st Pokéball", 0},
    {"fraPokeball2", kStrPokeball2, "2nd Pokéball", 2760},
    {"fraPokeball3", kStrPokeball3, "3rd Pokéball", 5520},
}};

struct RivalFrame {
    const char* name;
    int stringId;
    const char* caption;
    int left;
    const char* levelLabel;
    const char* itemLabel;
};

constexpr std::array<RivalFrame, 3> kRivalFrames{{
    {"fraRival1", kStrRivalPokemon1, "1st Pokémon", 0, "Label4", "Label5"},
    {"fraRival2", kStrRivalPokemon2, "2nd Pokémon", 2760, "Label8", "Label7"},
    {"fraRival3", kStrRivalPokemon3, "3rd Pokémon", 5520, "Label10", "Label9"},
}};

} // namespace

void MainControls::setupUi(QMainWindow* window) {
    px = TwipScale(LayoutScale(window), Rounding::Nearest);
    const auto addLabel = [this](QWidget* parent, const char* name, const QString& caption,
                                 int stringId, int left, int top) {
        auto* label = Named(new QLabel(caption, parent), QLatin1String(name), stringId);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->move(px(left), px(top));
        labels.push_back(label);
        return label;
    };

    // Menus.
    auto* bar = window->menuBar();
    mnuFile = Named(bar->addMenu(QStringLiteral("&File")), QStringLiteral("mnuFile"));
    mnuFile->menuAction()->setProperty(kStringIdProperty, kStrFileMenu);
    const auto addAction = [](QMenu* menu, const char* name, const char* caption, int stringId,
                              const QKeySequence& shortcut) {
        auto* action =
            Named(menu->addAction(QString::fromUtf8(caption)), QLatin1String(name), stringId);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    mnuOpenROM = addAction(mnuFile, "mnuOpenROM", "&Open ROM...", kStrOpenRom,
                           QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuReLoadROM =
        addAction(mnuFile, "mnuReLoadROM", "&Reload ROM", kStrReloadRom, QKeySequence(Qt::Key_F5));
    mnuSaveROM = addAction(mnuFile, "mnuSaveROM", "&Save ROM", kStrSaveRom,
                           QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSaveCopy =
        addAction(mnuFile, "mnuSaveCopy", "Save &Copy As...", kStrSaveCopy, QKeySequence());
    mnuExportPatch = addAction(mnuFile, "mnuExportPatch", "&Export Patch...", kStrExportPatch,
                               QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuFile->addSeparator();
    mnuExit = addAction(mnuFile, "mnuExit", "E&xit", kStrExit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuReLoadROM->setEnabled(false);
    mnuSaveROM->setEnabled(false);
    mnuSaveCopy->setEnabled(false);
    mnuExportPatch->setEnabled(false);
    mnuHelp = Named(bar->addMenu(QStringLiteral("&Help")), QStringLiteral("mnuHelp"));
    mnuHelp->menuAction()->setProperty(kStringIdProperty, kStrHelpMenu);
    mnuReadme = addAction(mnuHelp, "mnuReadme", "&Readme", kStrReadme, QKeySequence(Qt::Key_F1));
    mnuInfo = addAction(mnuHelp, "mnuInfo", "&About Kestrel", kStrAbout, QKeySequence());

    auto* client = Named(new QWidget(window), QStringLiteral("client"));
    client->setFixedSize(px.size(kClientWidthTwips, kClientHeightTwips));
    window->setCentralWidget(client);

    // The banner lies behind everything that follows; a missing picture leaves it empty.
    auto* banner = Named(new QLabel(client), QStringLiteral("banner"));
    // Drawn to fit where the window has grown with its font, from the sharper 2x picture.
    banner->setPixmap(ArtworkPixmap(QStringLiteral(":/images/banner-main.png"),
                                    QSize(px.pixels(580), px.pixels(100)), banner));
    banner->setGeometry(0, 0, px.pixels(580), px.pixels(100));
    banner->setScaledContents(px.scale() > 1);

    // ROM Information.
    auto* info = AddFrame(client, QStringLiteral("fraROMInfo"), QStringLiteral("ROM Information"),
                          kStrRomInformation, px(120, 1680, 8415, 855));
    const auto& left = kRomInfoLeft;
    auto* nameCaption =
        addLabel(info, "Label1", QStringLiteral("Name:"), kStrRomName, left[0], 360);
    lblROMName = addLabel(info, "lblROMName", QStringLiteral("???"), 0, left[1], 360);
    auto* codeCaption =
        addLabel(info, "Label21", QStringLiteral("Code:"), kStrRomCode, left[2], 360);
    lblROMCode = addLabel(info, "lblROMCode", QStringLiteral("???"), 0, left[3], 360);
    auto* languageCaption =
        addLabel(info, "Label6", QStringLiteral("Language:"), kStrRomLanguage, left[4], 360);
    lblROMLang = addLabel(info, "lblROMLang", QStringLiteral("???"), 0, left[5], 360);
    romInfoRow = {nameCaption, lblROMName, codeCaption, lblROMCode, languageCaption, lblROMLang};
    for (QLabel* label : {lblROMName, lblROMCode, lblROMLang})
        Embolden(label);

    const QStringList species = NameList(SpeciesNames());
    const QStringList items = NameList(ItemNames());

    // Your Starter Pokémon.
    auto* starters =
        AddFrame(client, QStringLiteral("Frame2"), QStringLiteral("Your Starter Pokémon"),
                 kStrYourStarters, px(120, 2700, 8415, 2340));
    auto* picture1 = AddPanel(starters, "Picture1", px(120, 360, 8175, 1815));
    for (std::size_t i = 0; i < kBallFrames.size(); ++i) {
        const NumberedFrame& row = kBallFrames[i];
        auto* ball = AddFrame(picture1, QLatin1String(row.name), QString::fromUtf8(row.caption),
                              row.stringId, px(row.left, 0, 2655, 900));
        ballFrames[i] = ball;
        cboList[i] = AddCombo(species, ball, Indexed("cboList", static_cast<int>(i)),
                              px(240, 360, 2175, 315));
    }
    auto* frame1 = AddFrame(picture1, QStringLiteral("Frame1"), QStringLiteral("Level/Item"),
                            kStrLevelItemFrame, px(1680, 960, 4695, 855));
    starterLevelCaption = addLabel(frame1, "Label2", QStringLiteral("Level"), kStrLevel, 480, 405);
    starterLevelCaption->setEnabled(false);
    txtStarterLevel =
        AddLevelBox(frame1, QStringLiteral("txtStarterLevel"), px(1080, 360, 495, 285));
    starterItemCaption = addLabel(frame1, "Label3", QStringLiteral("Item"), kStrItem, 1920, 405);
    starterItemCaption->setEnabled(false);
    cboHeldItem = AddCombo(items, frame1, QStringLiteral("cboHeldItem"), px(2520, 360, 1695, 315));
    cmdDefault = Named(new QPushButton(QStringLiteral("Default"), picture1),
                       QStringLiteral("cmdDefault"), kStrDefault);
    cmdDefault->setGeometry(px(6640, 1240, 1335, 375));
    cmdDefault->setEnabled(false);

    // Rival's Starter Pokémon.
    auto* rival =
        AddFrame(client, QStringLiteral("Frame3"), QStringLiteral("Rival's Starter Pokémon"),
                 kStrRivalsStarters, px(120, 5160, 8415, 2620));
    auto* picture2 = AddPanel(rival, "Picture2", px(120, 240, 8175, 2295));
    optMale = Named(new QRadioButton(QStringLiteral("Male (Brendan)"), picture2),
                    QStringLiteral("optMale"), kStrMaleRival);
    optMale->setGeometry(px(4320, 40, 1935, 255));
    optFemale = Named(new QRadioButton(QStringLiteral("Female (May)"), picture2),
                      QStringLiteral("optFemale"), kStrFemaleRival);
    optFemale->setGeometry(px(6360, 40, 1695, 255));
    optFemale->setChecked(true);
    optMale->setEnabled(false);
    optFemale->setEnabled(false);
    for (std::size_t k = 0; k < kRivalFrames.size(); ++k) {
        const RivalFrame& row = kRivalFrames[k];
        const int j = static_cast<int>(k);
        auto* frame = AddFrame(picture2, QLatin1String(row.name), QString::fromUtf8(row.caption),
                               row.stringId, px(row.left, 480, 2655, 1740));
        rivalFrames[k] = frame;
        cboList[k + 3] =
            AddCombo(species, frame, Indexed("cboList", j + 3), px(240, 360, 2175, 315));
        rivalCaptions[2 * k] =
            addLabel(frame, row.levelLabel, QStringLiteral("Level"), kStrLevel, 240, 885);
        txtRivalLevel[k] = AddLevelBox(frame, Indexed("txtRivalLevel", j), px(840, 840, 495, 285));
        rivalCaptions[2 * k + 1] =
            addLabel(frame, row.itemLabel, QStringLiteral("Item"), kStrItem, 240, 1245);
        cboRivalItem[k] =
            AddCombo(items, frame, Indexed("cboRivalItem", j), px(840, 1200, 1575, 315));
    }
    for (QLabel* label : rivalCaptions)
        label->setEnabled(false);

    // Each Level and Item caption names its field to a screen reader.
    starterLevelCaption->setBuddy(txtStarterLevel);
    starterItemCaption->setBuddy(cboHeldItem);
    for (std::size_t k = 0; k < 3; ++k) {
        rivalCaptions[2 * k]->setBuddy(txtRivalLevel[k]);
        rivalCaptions[2 * k + 1]->setBuddy(cboRivalItem[k]);
    }

    // Tab enters the rival options on the chosen one, as it enters any group of options;
    // the arrow keys move between the two.
    const auto tabToChosen = [male = optMale, female = optFemale] {
        male->setFocusPolicy(male->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        female->setFocusPolicy(female->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    QObject::connect(optMale, &QRadioButton::toggled, optMale, tabToChosen);
    tabToChosen();

    // The credit line.
    auto* frame4 =
        AddFrame(client, QStringLiteral("Frame4"), QString(), 0, px(120, 7920, 8415, 495));
    auto* credit = addLabel(frame4, "Label11", QStringLiteral("Kestrel \u2014 free starter editor"),
                            kStrTagline, 3000, 195);
    credit->setEnabled(false);
    credit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    QWidget* previous = cboList[0];
    const auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    chain(cboList[1]);
    chain(cboList[2]);
    chain(txtStarterLevel);
    chain(cboHeldItem);
    chain(cmdDefault);
    chain(optMale);
    chain(optFemale);
    for (std::size_t j = 0; j < 3; ++j) {
        chain(cboList[j + 3]);
        chain(txtRivalLevel[j]);
        chain(cboRivalItem[j]);
    }
}

// The platform's font and the translations run wider than the window was drawn for.
// A caption that would reach its field ends just before it instead, and the rival
// options move left as far as their captions need; nothing moves where all fits.
void MainControls::fitLabels() {
    for (QLabel* label : labels)
        label->adjustSize();

    const int gap = px.pixels(4);
    const auto endBefore = [gap](QLabel* label, const QWidget* field) {
        const int limit = field->x() - gap;
        if (label->x() + label->width() > limit)
            label->move(std::max(0, limit - label->width()), label->y());
    };
    endBefore(starterLevelCaption, txtStarterLevel);
    endBefore(starterItemCaption, cboHeldItem);
    for (std::size_t j = 0; j < 3; ++j) {
        endBefore(rivalCaptions[2 * j], txtRivalLevel[j]);
        endBefore(rivalCaptions[2 * j + 1], cboRivalItem[j]);
    }
    QRadioButton* male = optMale;
    QRadioButton* female = optFemale;
    for (QRadioButton* option : {male, female})
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
    const int right = female->parentWidget()->width() - gap;
    if (female->x() + female->width() > right)
        female->move(right - female->width(), female->y());
    if (male->x() + male->width() > female->x() - 2 * gap)
        male->move(female->x() - 2 * gap - male->width(), male->y());
    fitRomInfo();
}

// Each caption and value of the ROM information starts where it was drawn, or further
// right when the one before it runs longer (a caption in another language, a wide font).
void MainControls::fitRomInfo() {
    int end = -1;
    for (std::size_t i = 0; i < romInfoRow.size(); ++i) {
        QLabel* label = romInfoRow[i];
        label->adjustSize();
        const int drawn = px(kRomInfoLeft[i]);
        label->move(end < 0 ? drawn : std::max(drawn, end + px.pixels(4)), label->y());
        end = label->x() + label->width();
    }
}

// The name says which field a control is; its text stays its value. The starter's own
// fields are named by their captions, the rival's by their frame and caption; "Item"
// is written out where a language shortens its caption.
void MainControls::nameFields() {
    const QString itemWord =
        S(kStrItemName).isEmpty() ? starterItemCaption->text() : S(kStrItemName);
    const auto name = [](QWidget* control, const QString& text) {
        control->setAccessibleName(text);
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleName(text);
    };
    for (std::size_t i = 0; i < 3; ++i)
        name(cboList[i], ballFrames[i]->title());
    name(txtStarterLevel, starterLevelCaption->text());
    name(cboHeldItem, itemWord);
    name(cmdDefault, cmdDefault->text());
    name(optMale, optMale->text());
    name(optFemale, optFemale->text());
    for (std::size_t k = 0; k < 3; ++k) {
        const QString pokemon = rivalFrames[k]->title();
        name(cboList[k + 3], pokemon);
        name(txtRivalLevel[k], pokemon + QStringLiteral(", ") + rivalCaptions[2 * k]->text());
        name(cboRivalItem[k], pokemon + QStringLiteral(", ") + itemWord);
    }
}

} // namespace kestrel
