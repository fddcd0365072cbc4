/*
 * Builds the controls of the starter and rival frames, and later adjusts them to the words their
 * captions hold. BuildValueFrames creates two name models shared by the combos, lets one builder
 * per frame fill a ValueControls with plain pointers, then gives the models a parent and chains
 * the tab order. Positions are twips relative to the enclosing frame or panel, turned into pixels
 * by px.edges. The value controls start disabled, and nothing here enables them. FitValueCaptions
 * and NameValueFields read the captions as they stand, so both have to run after the captions are
 * translated.
 */
#include "value_frames.h"

#include "input_rules.h"
#include "layout_parts.h"
#include "list_combo.h"
#include "localiser.h"
#include "name_lists.h"
#include "string_ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>

#include <algorithm>
#include <span>
#include <string_view>

namespace kestrel {
namespace {

// Copies UTF-8 views into the QStringList a QStringListModel takes. The length is passed along
// with the pointer because a string_view need not end in a null character.
QStringList NameList(std::span<const std::string_view> names) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string_view name : names)
        list.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return list;
}

// Makes a level field that starts at "0" and disabled. The validator is a child of the box, so it
// is destroyed with it.
QLineEdit* AddLevelBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* box = Named(new QLineEdit(QStringLiteral("0"), parent), name);
    box->setMaxLength(kLevelMaxLength);
    box->setValidator(new LevelValidator(box));
    box->setGeometry(place);
    box->setEnabled(false);
    return box;
}

// The combo shows the model it is given rather than a list of its own, so the same names pointer
// can be passed for several combos and has to outlive them.
ListCombo* AddCombo(QAbstractItemModel* names, QWidget* parent, const QString& name,
                    const QRect& place) {
    auto* combo = Named(new ListCombo(names, parent), name);
    combo->setGeometry(place);
    combo->setEnabled(false);
    return combo;
}

// One row per ball frame. left is in twips inside Picture1, and caption is UTF-8 (it holds an é),
// which is why it goes through fromUtf8 while name is read as Latin-1.
struct NumberedFrame {
    const char* name;
    int stringId;
    const char* caption;
    int left;
};

// Each frame is 2655 twips wide and the lefts are 2760 apart, which leaves 105 twips (7 pixels at
// scale 1) between them. The last ends at 5520 + 2655 = 8175, exactly the panel's width.
constexpr std::array<NumberedFrame, 3> kBallFrames{{
    {"fraPokeball1", kStrPokeball1, "1st Pokéball", 0},
    {"fraPokeball2", kStrPokeball2, "2nd Pokéball", 2760},
    {"fraPokeball3", kStrPokeball3, "3rd Pokéball", 5520},
}};

// As NumberedFrame, with the object names of the two captions. They follow no regular count from
// frame to frame, so they are listed instead of being built from the index.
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

// The species and item names, made once: ten combos show them. Given to their parent
// only once the combos are built, so that they are destroyed after them.
struct NameLists {
    // Neither model has an owner while the frames are being built, and NameLists does not free
    // them: BuildValueFrames has to hand both to a parent before its local copy goes away.
    QStringListModel* species = new QStringListModel(NameList(SpeciesNames()));
    QStringListModel* items = new QStringListModel(NameList(ItemNames()));
};

// Fills the Level/Item frame below the ball frames: those end at 900 twips, this one starts at
// 960. AddLabel is given ui.labels, the list FitValueCaptions walks later.
void BuildStarterLevelItem(ValueControls& ui, QWidget* picture1, const TwipScale& px,
                           const NameLists& names) {
    auto* frame1 = AddFrame(picture1, QStringLiteral("Frame1"), QStringLiteral("Level/Item"),
                            kStrLevelItemFrame, px.edges(1680, 960, 4695, 855));
    ui.starterLevelCaption =
        AddLabel(frame1, "Label2", QStringLiteral("Level"), kStrLevel, {480, 405}, px, ui.labels);
    ui.txtStarterLevel =
        AddLevelBox(frame1, QStringLiteral("txtStarterLevel"), px.edges(1080, 360, 495, 285));
    ui.starterItemCaption =
        AddLabel(frame1, "Label3", QStringLiteral("Item"), kStrItem, {1920, 405}, px, ui.labels);
    ui.cboHeldItem = AddCombo(names.items, frame1, QStringLiteral("cboHeldItem"),
                              px.edges(2520, 360, 1695, 315));
    ui.starterLevelCaption->setEnabled(false);
    ui.starterItemCaption->setEnabled(false);
    ui.starterLevelCaption->setBuddy(ui.txtStarterLevel);
    ui.starterItemCaption->setBuddy(ui.cboHeldItem);
    KeepInsideParent(frame1);
}

// Fills cboList[0] to [2], the starter's level and item, and "Default". The loop index is at once
// the row of kBallFrames, the slot in ui and the number in the object name, so reordering the rows
// changes which species field a slot means.
void BuildStarterFrame(ValueControls& ui, QWidget* client, const TwipScale& px,
                       const NameLists& names) {
    auto* starters =
        AddFrame(client, QStringLiteral("Frame2"), QStringLiteral("Your Starter Pokémon"),
                 kStrYourStarters, px.edges(120, 2700, 8415, 2340));
    auto* picture1 = AddPanel(starters, "Picture1", px.edges(120, 360, 8175, 1815));
    for (std::size_t i = 0; i < kBallFrames.size(); ++i) {
        const NumberedFrame& row = kBallFrames[i];
        auto* ball = AddFrame(picture1, QLatin1String(row.name), QString::fromUtf8(row.caption),
                              row.stringId, px.edges(row.left, 0, 2655, 900));
        ui.ballFrames[i] = ball;
        ui.cboList[i] = AddCombo(names.species, ball, Indexed("cboList", static_cast<int>(i)),
                                 px.edges(240, 360, 2175, 315));
        KeepInsideParent(ball);
    }
    BuildStarterLevelItem(ui, picture1, px, names);
    ui.cmdDefault = Named(new QPushButton(QStringLiteral("Default"), picture1),
                          QStringLiteral("cmdDefault"), kStrDefault);
    ui.cmdDefault->setGeometry(px.edges(6640, 1240, 1335, 375));
    ui.cmdDefault->setEnabled(false);
}

// Tab enters the rival options on the chosen one, as it enters any group of options;
// the arrow keys move between the two.
void BuildRivalOptions(ValueControls& ui, QWidget* picture2, const TwipScale& px) {
    ui.optMale = Named(new QRadioButton(QStringLiteral("Male (Brendan)"), picture2),
                       QStringLiteral("optMale"), kStrMaleRival);
    ui.optMale->setGeometry(px.edges(4320, 40, 1935, 255));
    ui.optFemale = Named(new QRadioButton(QStringLiteral("Female (May)"), picture2),
                         QStringLiteral("optFemale"), kStrFemaleRival);
    ui.optFemale->setGeometry(px.edges(6360, 40, 1695, 255));
    // Checked before the connection below exists, so tabToChosen has to be called once by hand to
    // set the first focus policies.
    ui.optFemale->setChecked(true);
    ui.optMale->setEnabled(false);
    ui.optFemale->setEnabled(false);
    // StrongFocus takes part in the Tab order and ClickFocus does not, so Tab stops only at the
    // checked option. Listening to optMale alone is enough: the two are auto-exclusive siblings,
    // so a change of choice toggles both.
    const auto tabToChosen = [male = ui.optMale, female = ui.optFemale] {
        male->setFocusPolicy(male->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        female->setFocusPolicy(female->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    QObject::connect(ui.optMale, &QRadioButton::toggled, ui.optMale, tabToChosen);
    tabToChosen();
}

// Frame k fills cboList[k + 3], since the first three slots are the player's, and
// rivalCaptions[2k] for Level and [2k + 1] for Item. For k = 2 these are cboList[5],
// rivalCaptions[4] (Label10) and rivalCaptions[5] (Label9).
void BuildRivalFrame(ValueControls& ui, QWidget* client, const TwipScale& px,
                     const NameLists& names) {
    auto* rival =
        AddFrame(client, QStringLiteral("Frame3"), QStringLiteral("Rival's Starter Pokémon"),
                 kStrRivalsStarters, px.edges(120, 5160, 8415, 2920));
    auto* picture2 = AddPanel(rival, "Picture2", px.edges(120, 240, 8175, 2595));
    BuildRivalOptions(ui, picture2, px);
    for (std::size_t k = 0; k < kRivalFrames.size(); ++k) {
        const RivalFrame& row = kRivalFrames[k];
        const int j = static_cast<int>(k);
        auto* frame = AddFrame(picture2, QLatin1String(row.name), QString::fromUtf8(row.caption),
                               row.stringId, px.edges(row.left, 480, 2655, 1740));
        ui.rivalFrames[k] = frame;
        ui.cboList[k + 3] = AddCombo(names.species, frame, Indexed("cboList", j + 3),
                                     px.edges(240, 360, 2175, 315));
        ui.rivalCaptions[2 * k] = AddLabel(frame, row.levelLabel, QStringLiteral("Level"),
                                           kStrLevel, {240, 885}, px, ui.labels);
        ui.txtRivalLevel[k] =
            AddLevelBox(frame, Indexed("txtRivalLevel", j), px.edges(840, 840, 495, 285));
        ui.rivalCaptions[2 * k + 1] = AddLabel(frame, row.itemLabel, QStringLiteral("Item"),
                                               kStrItem, {240, 1245}, px, ui.labels);
        ui.cboRivalItem[k] = AddCombo(names.items, frame, Indexed("cboRivalItem", j),
                                      px.edges(840, 1200, 1575, 315));
        // Each Level and Item caption names its field to a screen reader.
        ui.rivalCaptions[2 * k]->setBuddy(ui.txtRivalLevel[k]);
        ui.rivalCaptions[2 * k + 1]->setBuddy(ui.cboRivalItem[k]);
        KeepInsideParent(frame);
    }
    for (QLabel* label : ui.rivalCaptions)
        label->setEnabled(false);
    // Below the three frames it speaks of, across the whole panel: its text is long in
    // every language.
    ui.chkRivalFollows = Named(
        new QCheckBox(QStringLiteral("The rival keeps these Pokémon in later battles"), picture2),
        QStringLiteral("chkRivalFollows"), kStrRivalFollows);
    // At scale 4/3 this width comes to 727 pixels, while the rectangle given to the panel, whose
    // left edge is at 120 twips, comes to 726. The next call takes care of that difference.
    ui.chkRivalFollows->setGeometry(px.edges(0, 2280, 8175, 255));
    KeepInsideParent(ui.chkRivalFollows); // the panel's width, rounded apart from its own
    ui.chkRivalFollows->setEnabled(false);
}

// setTabOrder places its second widget right after its first, so the chain is built strictly from
// front to back, each widget becoming the predecessor of the next. Every control has to exist by
// then.
void ChainTabOrder(const ValueControls& ui) {
    QWidget* previous = ui.cboList[0];
    const auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    // The casts give the braced list one element type; pointers to different classes would not let
    // it be deduced.
    for (QWidget* next :
         {static_cast<QWidget*>(ui.cboList[1]), static_cast<QWidget*>(ui.cboList[2]),
          static_cast<QWidget*>(ui.txtStarterLevel), static_cast<QWidget*>(ui.cboHeldItem),
          static_cast<QWidget*>(ui.cmdDefault), static_cast<QWidget*>(ui.optMale),
          static_cast<QWidget*>(ui.optFemale)})
        chain(next);
    for (std::size_t j = 0; j < 3; ++j) {
        chain(ui.cboList[j + 3]);
        chain(ui.txtRivalLevel[j]);
        chain(ui.cboRivalItem[j]);
    }
    chain(ui.chkRivalFollows);
}

} // namespace

// The returned struct owns nothing: its pointers stay valid only as long as the widgets under
// client do.
ValueControls BuildValueFrames(QWidget* client, const TwipScale& px) {
    ValueControls ui;
    const NameLists names;
    BuildStarterFrame(ui, client, px, names);
    BuildRivalFrame(ui, client, px, names);
    // QObject destroys its children in the order they were added, so the models have to join
    // client after the frames whose combos use them.
    names.species->setParent(client);
    names.items->setParent(client);
    ChainTabOrder(ui);
    return ui;
}

// Captions are resized first, because endBefore works with their new widths. With a gap of 4 and a
// field at 72 the limit is 68: a caption at 32 that is 45 wide would end at 77 and moves to 23.
// One wider than the limit starts at 0.
void FitValueCaptions(const ValueControls& ui, const TwipScale& px) {
    for (QLabel* label : ui.labels)
        FitToText(label);
    const int gap = px.pixels(4);
    const auto endBefore = [gap](QLabel* label, const QWidget* field) {
        const int limit = field->x() - gap;
        if (label->x() + label->width() > limit)
            label->move(std::max(0, limit - label->width()), label->y());
    };
    endBefore(ui.starterLevelCaption, ui.txtStarterLevel);
    endBefore(ui.starterItemCaption, ui.cboHeldItem);
    for (std::size_t j = 0; j < 3; ++j) {
        endBefore(ui.rivalCaptions[2 * j], ui.txtRivalLevel[j]);
        endBefore(ui.rivalCaptions[2 * j + 1], ui.cboRivalItem[j]);
    }
    QRadioButton* male = ui.optMale;
    QRadioButton* female = ui.optFemale;
    // The options only ever grow here; a shorter text keeps the width already set.
    for (QRadioButton* option : {male, female})
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
    // The right option is settled first, since the left one is measured against its final place.
    // In a panel 545 wide with a gap of 4, a female option at 424 that grew to 130 moves to 541 -
    // 130 = 411; a male option 129 wide at 288 then has to end by 403 and moves to 274.
    const int right = female->parentWidget()->width() - gap;
    if (female->x() + female->width() > right)
        female->move(right - female->width(), female->y());
    if (male->x() + male->width() > female->x() - 2 * gap)
        male->move(female->x() - 2 * gap - male->width(), male->y());
}

// The name says which field a control is; its text stays its value. The starter's own
// fields are named by their captions, the rival's by their frame and caption; "Item"
// is written out where a language shortens its caption.
void NameValueFields(const ValueControls& ui) {
    // S gives an empty text when the language has no table or no entry for the id; the caption
    // then serves as the word.
    const QString itemWord =
        S(kStrItemName).isEmpty() ? ui.starterItemCaption->text() : S(kStrItemName);
    // In an editable combo the inner line edit is a widget of its own, so it gets the name too.
    // lineEdit() is null for a combo that is not editable.
    const auto name = [](QWidget* control, const QString& text) {
        control->setAccessibleName(text);
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleName(text);
    };
    for (std::size_t i = 0; i < 3; ++i)
        name(ui.cboList[i], ui.ballFrames[i]->title());
    name(ui.txtStarterLevel, ui.starterLevelCaption->text());
    name(ui.cboHeldItem, itemWord);
    name(ui.cmdDefault, ui.cmdDefault->text());
    name(ui.optMale, ui.optMale->text());
    name(ui.optFemale, ui.optFemale->text());
    name(ui.chkRivalFollows, ui.chkRivalFollows->text());
    for (std::size_t k = 0; k < 3; ++k) {
        // The frame title tells the three rival fields of one kind apart, as in "2nd Pokémon,
        // Level".
        const QString pokemon = ui.rivalFrames[k]->title();
        name(ui.cboList[k + 3], pokemon);
        name(ui.txtRivalLevel[k], pokemon + QStringLiteral(", ") + ui.rivalCaptions[2 * k]->text());
        name(ui.cboRivalItem[k], pokemon + QStringLiteral(", ") + itemWord);
    }
}

} // namespace kestrel
