#include "main_layout.h"

#include "artwork.h"
#include "layout_parts.h"
#include "localiser.h"
#include "string_ids.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>

#include <algorithm>

namespace kestrel {
namespace {

void Embolden(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

QAction* AddAction(QMenu* menu, const char* name, const char* caption, int stringId,
                   const QKeySequence& shortcut) {
    auto* action =
        Named(menu->addAction(QString::fromUtf8(caption)), QLatin1String(name), stringId);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption, int stringId) {
    QMenu* menu = Named(bar->addMenu(QString::fromUtf8(caption)), QLatin1String(name));
    menu->menuAction()->setProperty(kStringIdProperty, stringId);
    return menu;
}

} // namespace

void MainControls::setupUi(QMainWindow* window) {
    px = TwipScale(LayoutScale(window), Rounding::Nearest);
    UseDeferredIconStyle();
    addMenus(window);
    addClient(window);
    addRomInfo();
    addStatusLine();
}

void MainControls::addMenus(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    mnuFile = AddMenu(bar, "mnuFile", "&File", kStrFileMenu);
    mnuOpenROM = AddAction(mnuFile, "mnuOpenROM", "&Open ROM...", kStrOpenRom,
                           QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuReLoadROM =
        AddAction(mnuFile, "mnuReLoadROM", "&Reload ROM", kStrReloadRom, QKeySequence(Qt::Key_F5));
    mnuSaveROM = AddAction(mnuFile, "mnuSaveROM", "&Save ROM", kStrSaveRom,
                           QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSaveCopy =
        AddAction(mnuFile, "mnuSaveCopy", "Save &Copy As...", kStrSaveCopy, QKeySequence());
    mnuExportPatch = AddAction(mnuFile, "mnuExportPatch", "&Export Patch...", kStrExportPatch,
                               QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuFile->addSeparator();
    mnuExit = AddAction(mnuFile, "mnuExit", "E&xit", kStrExit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    for (QAction* action : {mnuReLoadROM, mnuSaveROM, mnuSaveCopy, mnuExportPatch})
        action->setEnabled(false);
    mnuHelp = AddMenu(bar, "mnuHelp", "&Help", kStrHelpMenu);
    mnuReadme = AddAction(mnuHelp, "mnuReadme", "&Readme", kStrReadme, QKeySequence(Qt::Key_F1));
    mnuInfo = AddAction(mnuHelp, "mnuInfo", "&About Kestrel", kStrAbout, QKeySequence());
}

// The client keeps the size it was drawn at; the view around it scrolls it when the
// window is made smaller than that, or the screen is.
void MainControls::addClient(QMainWindow* window) {
    view = Named(new QScrollArea(window), QStringLiteral("clientView"));
    view->setFrameShape(QFrame::NoFrame);
    view->setWidgetResizable(false);
    view->setFocusPolicy(Qt::NoFocus); // Tab goes from the last field to the first
    client = Named(new QWidget(view), QStringLiteral("client"));
    client->setFixedSize(px.size(kClientWidthTwips, kClientHeightTwips));
    view->setWidget(client);
    window->setCentralWidget(view);

    // The banner lies behind everything that follows; a missing picture leaves it empty.
    auto* banner = Named(new QLabel(client), QStringLiteral("banner"));
    // Drawn to fit where the window has grown with its font, from the sharper 2x picture.
    banner->setPixmap(ArtworkPixmap(QStringLiteral(":/images/banner-main.png"),
                                    QSize(px.pixels(580), px.pixels(100)), banner));
    banner->setGeometry(0, 0, px.pixels(580), px.pixels(100));
    banner->setScaledContents(px.scale() > 1);
}

void MainControls::addRomInfo() {
    auto* info = AddFrame(client, QStringLiteral("fraROMInfo"), QStringLiteral("ROM Information"),
                          kStrRomInformation, px.edges(120, 1680, 8415, 855));
    const auto& left = kRomInfoLeft;
    const auto add = [&](const char* name, const char* caption, int stringId, std::size_t at) {
        return AddLabel(info, name, QString::fromUtf8(caption), stringId, {left[at], 360}, px,
                        labels);
    };
    romInfoRow = {add("Label1", "Name:", kStrRomName, 0),         add("lblROMName", "???", 0, 1),
                  add("Label21", "Code:", kStrRomCode, 2),        add("lblROMCode", "???", 0, 3),
                  add("Label6", "Language:", kStrRomLanguage, 4), add("lblROMLang", "???", 0, 5)};
    lblROMName = romInfoRow[1];
    lblROMCode = romInfoRow[3];
    lblROMLang = romInfoRow[5];
    for (QLabel* label : {lblROMName, lblROMCode, lblROMLang})
        Embolden(label);
    romHint = AddLabel(info, "lblROMHint",
                       QStringLiteral("No ROM is open: open one with Open ROM... (Ctrl+O) or "
                                      "drop it on this window."),
                       kStrRomHint, {left[0], 360}, px, labels);
}

// The tagline, and after a command what it did.
void MainControls::addStatusLine() {
    auto* frame4 =
        AddFrame(client, QStringLiteral("Frame4"), QString(), 0, px.edges(120, 8220, 8415, 495));
    statusLine = AddLabel(frame4, "Label11", QStringLiteral("Kestrel \u2014 free starter editor"),
                          kStrTagline, {3000, 195}, px, labels);
    statusLine->setEnabled(false);
    statusLine->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void MainControls::fitLabels() {
    for (QLabel* label : labels)
        FitToText(label);
    placeRomInfo();
}

// Each caption and value of the ROM information starts where it was drawn, or further
// right when the one before it runs longer (a caption in another language, a wide font).
void MainControls::placeRomInfo() {
    int end = -1;
    for (std::size_t i = 0; i < romInfoRow.size(); ++i) {
        QLabel* label = romInfoRow[i];
        const int drawn = px(kRomInfoLeft[i]);
        label->move(end < 0 ? drawn : std::max(drawn, end + px.pixels(4)), label->y());
        end = label->x() + label->width();
    }
}

} // namespace kestrel
