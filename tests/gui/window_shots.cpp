// Pictures of the two windows as a user sees them: the main window with a synthetic
// ROM of each family loaded, and the About window, in each of the six languages.
// The File menu is drawn open too, with a ROM loaded, to see that its entries fit.
// Used for the README's screenshots and to compare the windows before and after a
// change of layout, pixel for pixel.
//
//   window_shots [--framed] FOLDER [LANGUAGE...]   (en de fr it es nl; all by default)
//
// The platform decides fonts and scale as it does for the program (QT_FONT_DPI,
// QT_SCALE_FACTOR, a larger application font from the desktop). --framed takes each
// window from the screen with its window manager's frame and some desktop around it,
// once the frame is drawn (for the README: Xvfb with a window manager); otherwise the
// window's own drawing is taken.
#include "about_dialog.h"
#include "localiser.h"
#include "main_window.h"
#include "synthetic_rom.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <string_view>

using namespace kestrel;
using namespace kestrel::testing;

namespace {

struct Code {
    const char* name;
    Language language;
};
constexpr Code kCodes[] = {
    {"en", Language::English}, {"de", Language::German},  {"fr", Language::French},
    {"it", Language::Italian}, {"es", Language::Spanish}, {"nl", Language::Dutch},
};

bool g_framed = false;

void Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Save(QWidget* window, const QString& file) {
    window->show();
    QApplication::processEvents();
    QPixmap picture;
    if (g_framed) {
        Wait(1500);
        // Qt's idea of where the window manager put a frame can be stale, so the desktop
        // around it is taken too (black under a bare Xvfb: "convert -trim" cuts it off).
        const QRect around =
            window->geometry()
                .marginsAdded(window->windowHandle()->frameMargins() + QMargins(32, 32, 32, 32))
                .intersected(window->screen()->geometry());
        picture = window->screen()->grabWindow(0, around.x(), around.y(), around.width(),
                                               around.height());
    } else {
        picture = window->grab();
    }
    if (!picture.save(file)) {
        std::fprintf(stderr, "window_shots: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// The File menu opened over the window, as its own drawing.
bool SaveFileMenu(QWidget* window, const QString& file) {
    window->show();
    QApplication::processEvents();
    auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuFile"));
    if (!menu) {
        std::fprintf(stderr, "window_shots: no File menu\n");
        return false;
    }
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    Wait(g_framed ? 500 : 50);
    const QPixmap picture = menu->grab();
    menu->hide();
    if (!picture.save(file)) {
        std::fprintf(stderr, "window_shots: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(KESTREL_VERSION));
    QStringList args = QApplication::arguments().mid(1);
    g_framed = args.removeAll(QStringLiteral("--framed")) > 0;
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: window_shots [--framed] FOLDER [en|de|fr|it|es|nl...]\n");
        return 2;
    }
    const QDir folder(args.front());
    QDir().mkpath(folder.path());
    const QStringList wanted = args.mid(1);

    TempDir roms;
    const auto rse = roms / "emerald.gba";
    const auto frlg = roms / "firered.gba";
    MakeRetailRom(rse, EnglishEmerald());
    MakeRetailRom(frlg, EnglishFireRed());
    // With their later battles, so that the window offers to carry the rival's Pokémon on.
    PutLaterBattles(rse, EnglishEmerald());
    PutLaterBattles(frlg, EnglishFireRed());

    bool ok = true;
    for (const Code& code : kCodes) {
        const QString name = QString::fromLatin1(code.name);
        if (!wanted.isEmpty() && !wanted.contains(name))
            continue;
        SetLanguage(code.language);
        for (const auto& [rom, family] : {std::pair{rse, "rse"}, std::pair{frlg, "frlg"}}) {
            frmMain window;
            window.OpenRomFile(QString::fromStdString(rom.string()));
            ok &=
                Save(&window, folder.filePath(QStringLiteral("main-%1-%2.png").arg(name, family)));
            if (family == std::string_view("rse"))
                ok &= SaveFileMenu(&window,
                                   folder.filePath(QStringLiteral("file-menu-%1.png").arg(name)));
        }
        frmAbout about(nullptr);
        ok &= Save(&about, folder.filePath(QStringLiteral("about-%1.png").arg(name)));
    }
    return ok ? 0 : 1;
}
