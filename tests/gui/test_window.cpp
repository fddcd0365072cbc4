// The editor window driven as a user drives it: keys typed into the real controls, focus
// moved with Tab, buttons clicked, message boxes read and closed. Every ROM is a
// synthetic image made at run time (tests/support/synthetic_rom.h): a sparse file with a
// retail header and the values an unmodified game holds, with single bytes poked where
// a case needs them.
#include "faulty_file_ops.h"
#include "file/rom_file.h"
#include "kestrel_ui.h"
#include "layout_checks.h"
#include "localiser.h"
#include "placement.h"
#include "string_ids.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#ifndef _WIN32
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace kestrel;
using namespace kestrel::testing;
namespace fs = std::filesystem;

namespace {

// Closes every message box as soon as it is shown, keeping what it said: with the button
// named next in `answers` where there is one, else as OK does.
class MessageRecorder : public QObject {
  public:
    // A copy of what a box showed, taken while it is still open, since the box itself is gone by
    // the time a test looks. The buttons are in the order the box reports them, which differs
    // between platforms.
    struct Box {
        QString title, text;
        QMessageBox::Icon icon;
        bool parented;
        QStringList buttons;
    };
    // Button captions in the language of the window, used up one for each box. An entry is used up
    // even when the box has no such button, and that box is then closed as OK would; so tests may
    // pass an empty text where they expect no box.
    QStringList answers;

    MessageRecorder() {
        // A modal box runs its own event loop inside the call that shows it, so a test stands
        // still in Save() or Open() until someone closes the box. The timer fires in that inner
        // loop too, which is what lets Poll answer it. Connecting by member pointer needs no slot
        // declaration, hence no Q_OBJECT.
        connect(&timer_, &QTimer::timeout, this, &MessageRecorder::Poll);
        timer_.start(5);
    }
    // Oldest first, and it grows until the test ends. Tests that count boxes after a later step
    // either clear it before that step or count on from the earlier boxes.
    QList<Box> boxes;
    QStringList texts() const {
        QStringList all;
        for (const Box& box : boxes)
            all << box.text;
        return all;
    }

  private:
    void Poll() {
        // Only message boxes are closed here. Any other modal widget is left open, so a test that
        // led to a file dialog would wait for it without end.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QStringList buttons;
        QAbstractButton* answer = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
            // The loop goes on after a match because the captions of the remaining buttons still
            // have to be recorded.
            if (!answers.isEmpty() && button->text() == answers.front())
                answer = button;
        }
        boxes.append({box->windowTitle(), box->text(), box->icon(),
                      box->parentWidget() != nullptr, buttons});
        // The answer is taken off the list before the button is clicked: if the click leads
        // straight to another box, that box finds its own answer at the front and not the one just
        // used.
        if (!answers.isEmpty())
            answers.removeFirst();
        if (answer)
            answer->click();
        else
            box->done(QMessageBox::Ok);
    }
    QTimer timer_;
};

#ifndef _WIN32
// Root passes every permission check. While this lives, the calling thread (which does
// all of the window's file access) is held to the files' modes like any other user.
class WithoutPermissionOverride {
  public:
    // Takes three rights out of the thread's effective set and leaves the permitted set as it was.
    // That is why the destructor can raise them again: a thread may make effective what it is
    // still permitted. For a test run by an ordinary user there is nothing to take away, and the
    // call still succeeds.
    WithoutPermissionOverride() {
        // This version of the interface spreads the capabilities over two 32-bit words, hence the
        // arrays of two. The process id in header_ stays 0 from its initialiser, which means the
        // calling thread.
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        // The three constants are 1, 2 and 3, so the mask clears bits of value 2, 4 and 8 in the
        // first word and the second word stays as read. CAP_FOWNER has to go too, because with it
        // a process may change the mode of a file that belongs to someone else.
        reduced[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        // Stays false when either call fails. The destructor then restores nothing, and the tests
        // verify active() first, since without the reduction root would pass the permission checks
        // they are about.
        active_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~WithoutPermissionOverride() {
        if (active_)
            syscall(SYS_capset, &header_, saved_);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;
    bool active() const { return active_; }

  private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};
#endif

// Every RSE save writes this opcode at C+5, the byte after the gift item's D.
constexpr std::uint8_t kAddOpcode = 50;

QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Low byte first, as the ROM keeps its 16-bit values: 360 is 0x0168 and is written as 0x68, 0x01.
// Values are expected within 0 to 65535.
void Poke16(const fs::path& rom, std::uint64_t offset, int value) {
    PokeByte(rom, offset, static_cast<std::uint8_t>(value & 0xff));
    PokeByte(rom, offset + 1, static_cast<std::uint8_t>(value >> 8));
}

// The counterpart of Poke16 for an image in memory. Tests read the file before a save, apply the
// expected changes to the copy with this and then compare whole files, so a stray byte anywhere is
// found. Both offset and offset + 1 must lie inside the vector.
void Set16(std::vector<std::uint8_t>& bytes, std::uint64_t offset, int value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xff);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Lets one table name frames, buttons, labels, menu entries and menus alike. A menu keeps its
// caption in the action that opens it, not in the widget. An object of any other kind gives an
// empty text, which then fails the comparison with the expected caption.
QString Caption(const QObject* object) {
    if (auto* frame = qobject_cast<const QGroupBox*>(object))
        return frame->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(object))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(object))
        return label->text();
    if (auto* action = qobject_cast<const QAction*>(object))
        return action->text();
    if (auto* menu = qobject_cast<const QMenu*>(object))
        return menu->menuAction()->text();
    return {};
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

  private:
    // init() makes all three anew for each row. Tests of another language or font assign a second
    // window to window_, because the one from init() was built in English with the platform's
    // font.
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<frmMain> window_;
    std::unique_ptr<MessageRecorder> messages_;

    // Ends the whole run when the name or the type does not fit, so callers use the result without
    // a null check. QVERIFY is no choice here: on failure it returns without a value, which only a
    // void function allows. Names that may be absent are looked up with findChild directly.
    template <typename T = QWidget> T* W(const QString& name) const {
        T* found = window_->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QComboBox* Combo(const QString& name) const { return W<QComboBox>(name); }
    QLineEdit* Edit(const QString& name) const { return W<QLineEdit>(name); }
    QAction* Action(const QString& name) const { return W<QAction>(name); }

    // A retail-like image, with the rival's trainer records where a retail build has them
    // (party flags 0: no held items).
    fs::path Retail(const Build& build, const std::string& name = "rom.gba") {
        // Two images in one test need two names, or the second replaces the first.
        const fs::path rom = *dir_ / name;
        MakeRetailRom(rom, build);
        PutRivalRecords(rom, build);
        return rom;
    }
    void Open(const fs::path& rom) { window_->OpenRomFile(Q(rom)); }

    // Types into a control as a user would after selecting its whole text.
    void Type(QWidget* control, const QString& text) {
        // Selecting the text first makes the keys replace it, as typing over a selection does.
        // With an empty text no key is sent and the old content stays selected, so tests that want
        // an emptied field press Backspace next. A control that is no combo box must be a line
        // edit.
        control->setFocus(Qt::MouseFocusReason);
        if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->lineEdit()->selectAll();
        else
            static_cast<QLineEdit*>(control)->selectAll();
        QTest::keyClicks(control, text);
    }
    void Leave(QWidget* control) { QTest::keyClick(control, Qt::Key_Tab); }
    // Shortcuts reach only the active window, which a closed message box hands back later.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // QVERIFY leaves only the function it stands in. When a helper such as this one or
        // VerifyEmpty fails, the test is marked as failed but its next line still runs, so later
        // messages of the same test may be mere consequences.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(window_.get(), static_cast<Qt::Key>(key), modifiers);
    }
    void Save() { Press(Qt::Key_S, Qt::ControlModifier); }
    void Drop(const fs::path& rom) {
        // Both events only point to the data, which therefore has to outlive them; sendEvent
        // delivers at once, so an object on the stack is enough. droppedFileOpens does the same
        // steps by itself in order to look at the enter event in between.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(Q(rom))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &drop);
    }
    // The buttons of the last box, in any order: the platform lays them out.
    QStringList Buttons() const {
        // Needs at least one recorded box, so callers check the count before. Sorting means that
        // expected lists are written in alphabetical order, as "Abbrechen", "Speichern",
        // "Verwerfen".
        QStringList buttons = messages_->boxes.back().buttons;
        buttons.sort();
        return buttons;
    }
    // The line under the values: it shows the credit text until a save replaces it with its
    // result, and gets the credit text back with the next edit.
    QString Status() const { return W<QLabel>(QStringLiteral("Label11"))->text(); }

    // A choice from the drop-down list with the mouse.
    void Choose(QComboBox* combo, int index) {
        combo->setFocus(Qt::MouseFocusReason);
        // The choice goes through the open list because QComboBox reports it as the user's that
        // way. A call of setCurrentIndex changes the entry too, but does not emit activated(), so
        // a rule that hangs on the user's choice would not be tested.
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        QTRY_VERIFY(view->isVisible());
        const QModelIndex entry = view->model()->index(index, 0);
        // The lists have hundreds of entries and the view shows a few of them. Without scrolling,
        // the rectangle of a far entry lies outside the viewport and the click would miss it.
        view->scrollTo(entry);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
        // The list closes some time after the click, so this waits for it; the tests read the
        // chosen entry right after the call.
        QTRY_VERIFY(!view->isVisible());
    }

    // The state without a ROM, which is the same after the start, after a cancelled open and after
    // a refused file. The three labels of the ROM information are left out on purpose, since they
    // may go on showing a header that was read before.
    void VerifyEmpty() {
        for (int i = 0; i < 6; ++i) {
            QComboBox* combo = Combo(QStringLiteral("cboList(%1)").arg(i));
            QVERIFY(!combo->isEnabled());
            QCOMPARE(combo->currentIndex(), 0);
            QCOMPARE(combo->currentText(), QStringLiteral("No Pokémon"));
        }
        // The texts to expect in empty fields are 0 and the eight dashes of item 0, not blank
        // ones. The names are gathered first so that a failure tells which field it is.
        QStringList levels{QStringLiteral("txtStarterLevel")};
        QStringList items{QStringLiteral("cboHeldItem")};
        for (int j = 0; j < 3; ++j) {
            levels << QStringLiteral("txtRivalLevel(%1)").arg(j);
            items << QStringLiteral("cboRivalItem(%1)").arg(j);
        }
        for (const QString& name : levels) {
            QVERIFY2(!Edit(name)->isEnabled(), qPrintable(name));
            QCOMPARE(Edit(name)->text(), QStringLiteral("0"));
        }
        for (const QString& name : items) {
            QVERIFY2(!Combo(name)->isEnabled(), qPrintable(name));
            QCOMPARE(Combo(name)->currentText(), QStringLiteral("--------"));
        }
        for (const char* name :
             {"Label2", "Label3", "Label4", "Label5", "Label7", "Label8", "Label9", "Label10"})
            QVERIFY2(!W<QLabel>(QLatin1String(name))->isEnabled(), name);
        QVERIFY(!W(QStringLiteral("cmdDefault"))->isEnabled());
        QVERIFY(!W(QStringLiteral("optMale"))->isEnabled());
        QVERIFY(!W(QStringLiteral("optFemale"))->isEnabled());
        // The female rival is checked even while both options are disabled, and RSE files open
        // with her for that reason.
        QVERIFY(W<QRadioButton>(QStringLiteral("optFemale"))->isChecked());
        QVERIFY(!Action(QStringLiteral("mnuSaveROM"))->isEnabled());
        QVERIFY(!Action(QStringLiteral("mnuReLoadROM"))->isEnabled());
        QVERIFY(Action(QStringLiteral("mnuOpenROM"))->isEnabled());
    }

    // rse tells whether the ROM is of the family with two rivals to choose from. One control of a
    // kind stands for the others here, the tests of single fields cover the rest.
    void VerifyLoaded(bool rse) {
        QVERIFY(Action(QStringLiteral("mnuSaveROM"))->isEnabled());
        QVERIFY(Action(QStringLiteral("mnuReLoadROM"))->isEnabled());
        QVERIFY(Combo(QStringLiteral("cboRivalItem(2)"))->isEnabled());
        QVERIFY(Edit(QStringLiteral("txtStarterLevel"))->isEnabled());
        QVERIFY(W(QStringLiteral("cmdDefault"))->isEnabled());
        QCOMPARE(W(QStringLiteral("optMale"))->isEnabled(), rse);
        // Elsewhere not shown at all, so that no screen reader hears a checked option.
        QCOMPARE(W(QStringLiteral("optMale"))->isVisible(), rse);
        QCOMPARE(W(QStringLiteral("optFemale"))->isVisible(), rse);
        QVERIFY(!W(QStringLiteral("lblROMHint"))->isVisible());
    }

  private slots:
    void init() {
        // The order counts: the language before the window that takes its texts from it, and the
        // folder before the state folder that lies inside it.
        SetLanguage(Language::English);
        dir_ = std::make_unique<TempDir>();
        UseStateFolder(dir_->path() / "state"); // the journals of the test's saves
        // Made before the window, so that a box shown while the window is built or activated would
        // be recorded and closed and could not stop the run.
        messages_ = std::make_unique<MessageRecorder>();
        window_ = std::make_unique<frmMain>();
        window_->show();
        // Keyboard shortcuts and focus work only in the active window, and a platform may take a
        // moment to activate it. Each test starts with that wait behind it.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void cleanup() {
        // The window goes first, while the recorder can still close a box that closing might bring
        // up and while the folder with the ROM still exists. The folder goes last, and the
        // journals in its state folder with it.
        window_.reset();
        messages_.reset();
        dir_.reset();
    }

    void startsEmptyWithEveryControlNamed() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Kestrel"));
        // The size of the area that holds the values, without the menu bar and the frame.
        // layoutFitsEveryLanguageAndFont checks how the same two numbers grow with the font.
        QCOMPARE(window_->centralWidget()->size(), QSize(577, 587));
        QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
        VerifyEmpty();
        // The labels hold their question marks although they are hidden at this point, as the
        // check of lblROMName below the hint shows.
        for (const char* name : {"lblROMName", "lblROMCode", "lblROMLang"})
            QCOMPARE(W<QLabel>(QLatin1String(name))->text(), QStringLiteral("???"));
        // With no ROM, the ROM information says how to open one instead.
        QVERIFY(W(QStringLiteral("lblROMHint"))->isVisible());
        QVERIFY(!W(QStringLiteral("lblROMName"))->isVisible());
        QCOMPARE(W<QLabel>(QStringLiteral("lblROMHint"))->text(),
                 QStringLiteral("No ROM is open: open one with Ctrl+O or drop it on this window."));
        // Looked up as plain objects because the list mixes frames, pictures, labels and two
        // menus. The other tests find their controls by such names, so a renamed control shows up
        // here by name.
        for (const char* name :
             {"fraROMInfo", "Frame2", "Frame3", "Frame4", "fraPokeball1", "fraPokeball2",
              "fraPokeball3", "Frame1", "fraRival1", "fraRival2", "fraRival3", "Picture1",
              "Picture2", "Label1", "Label21", "Label6", "mnuFile", "mnuHelp"})
            QVERIFY2(window_->findChild<QObject*>(QLatin1String(name)), name);
        QVERIFY(Action(QStringLiteral("mnuExit"))->isEnabled());
        QVERIFY(Action(QStringLiteral("mnuReadme"))->isEnabled());
        QVERIFY(Action(QStringLiteral("mnuInfo"))->isEnabled());
        QCOMPARE(Action(QStringLiteral("mnuOpenROM"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(Action(QStringLiteral("mnuReLoadROM"))->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(Action(QStringLiteral("mnuSaveROM"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(Action(QStringLiteral("mnuExit"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(Action(QStringLiteral("mnuReadme"))->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(messages_->boxes.isEmpty());
    }

    void tabOrderFollowsTheFrames() {
        Open(Retail(EnglishEmerald()));
        // Walks the focus chain itself and does not press Tab, since Tab stops at only one of the
        // two rival options while the chain holds both.
        const QStringList order{"cboList(0)",       "cboList(1)",      "cboList(2)",
                                "txtStarterLevel",  "cboHeldItem",     "cmdDefault",
                                "optMale",          "optFemale",       "cboList(3)",
                                "txtRivalLevel(0)", "cboRivalItem(0)", "cboList(4)",
                                "txtRivalLevel(1)", "cboRivalItem(1)", "cboList(5)",
                                "txtRivalLevel(2)", "cboRivalItem(2)"};
        QWidget* widget = W(order.front());
        for (qsizetype i = 1; i < order.size(); ++i) {
            widget = widget->nextInFocusChain();
            // The chain also contains widgets at which Tab makes no stop: those that take no
            // focus, such as labels and frames, and those that pass it on to another widget, such
            // as the line edit inside an editable combo box. Both are stepped over before the
            // names are compared.
            while (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy())
                widget = widget->nextInFocusChain();
            QCOMPARE(widget->objectName(), order[i]);
        }
    }

    // Tab enters the rival options on the chosen one, whichever it is, from either side;
    // the arrow keys still move to the other, which chooses it.
    void tabEntersTheOptionsOnTheChosenOne_data() {
        QTest::addColumn<bool>("male");
        QTest::newRow("female chosen") << false;
        QTest::newRow("male chosen") << true;
    }
    void tabEntersTheOptionsOnTheChosenOne() {
        QFETCH(bool, male);
        Open(Retail(EnglishEmerald()));
        // Both rows run the same steps with the roles swapped. With RSE loaded the female rival is
        // checked from the start, so only the other row needs a click first.
        auto* chosen = W<QRadioButton>(QLatin1String(male ? "optMale" : "optFemale"));
        auto* other = W<QRadioButton>(QLatin1String(male ? "optFemale" : "optMale"));
        if (male)
            QTest::mouseClick(chosen, Qt::LeftButton);
        QVERIFY(chosen->isChecked());
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));

        // Starts on the button just before the options, goes through them to the first rival field
        // and back again. The keys go to whatever has the focus at that moment, so a wrong stop
        // shows in the next comparison.
        W(QStringLiteral("cmdDefault"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chosen);
        QTest::keyClick(chosen, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cboList(3)"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), chosen);
        QTest::keyClick(chosen, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdDefault"));

        // An arrow chooses the other rival, as a click does; Tab then lands there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The male option stands to the left of the female one, so Right leads from him to her and
        // Left from her to him.
        QTest::keyClick(chosen, male ? Qt::Key_Right : Qt::Key_Left);
        QVERIFY(other->isChecked());
        QCOMPARE(QApplication::focusWidget(), other);
        QVERIFY(messages_->boxes.isEmpty());
        // Enters the options a second time, because the place where Tab stops has to move along
        // with the choice. A stop fixed when the window was built would pass the first half of the
        // test and fail here.
        W(QStringLiteral("cmdDefault"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), other);
    }

    // A screen reader hears which field each control is, in the window's language and
    // different for each, and the control's content as its value. Every Level and Item
    // caption is the buddy of its field.
    void accessibleNamesSayTheField_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("named"); // pairs: control, its accessible name
        QTest::newRow("English") << Language::English
                                 << QStringList{"cboList(0)",       "1st Pokéball",
                                                "cboList(2)",       "3rd Pokéball",
                                                "txtStarterLevel",  "Level",
                                                "cboHeldItem",      "Item",
                                                "cmdDefault",       "Default",
                                                "optMale",          "Male (Brendan)",
                                                "optFemale",        "Female (May)",
                                                "cboList(3)",       "1st Pokémon",
                                                "txtRivalLevel(0)", "1st Pokémon, Level",
                                                "cboRivalItem(0)",  "1st Pokémon, Item",
                                                "cboRivalItem(2)",  "3rd Pokémon, Item"};
        QTest::newRow("German") << Language::German
                                << QStringList{"cboList(1)",       "Zweiter Pokéball",
                                               "cboList(4)",       "Zweites Pokémon",
                                               "txtRivalLevel(1)", "Zweites Pokémon, Level",
                                               "cmdDefault",       "Standard"};
        QTest::newRow("French") << Language::French << QStringList{"optFemale", "Fille (Flora)"};
        QTest::newRow("Italian") << Language::Italian
                                 << QStringList{"cboHeldItem",     "Strumento",
                                                "cboRivalItem(1)", "Secondo Pokémon, Strumento",
                                                "txtStarterLevel", "Livello"};
        QTest::newRow("Spanish") << Language::Spanish
                                 << QStringList{"txtRivalLevel(2)", "Tercer Pokémon, Nivel",
                                                "cboRivalItem(0)", "Primer Pokémon, Objeto"};
        QTest::newRow("Dutch") << Language::Dutch
                               << QStringList{"cboList(5)", "Derde Pokémon", "optMale",
                                              "Mannelijk (Brendan)"};
    }
    void accessibleNamesSayTheField() {
        QFETCH(Language, language);
        QFETCH(QStringList, named);
        SetLanguage(language);
        // The window from init() has English names, so a new one is built after the language is
        // set. The assignment builds the new window before it destroys the old one, and both exist
        // for that moment.
        window_ = std::make_unique<frmMain>();
        window_->show();
        Open(Retail(EnglishEmerald()));
        QStringList controls{"txtStarterLevel", "cboHeldItem", "cmdDefault", "optMale",
                             "optFemale"};
        for (int i = 0; i < 6; ++i)
            controls << QStringLiteral("cboList(%1)").arg(i);
        for (int j = 0; j < 3; ++j)
            controls << QStringLiteral("txtRivalLevel(%1)").arg(j)
                     << QStringLiteral("cboRivalItem(%1)").arg(j);
        QCOMPARE(controls.size(), 17);
        const auto nameOf = [&](const QString& control) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(W(control));
            // A control without an accessible interface gives an empty name. The loop below checks
            // the name for that before it uses the interface a second time.
            return face ? face->text(QAccessible::Name) : QString();
        };
        QSet<QString> names;
        for (const QString& control : controls) {
            const QString name = nameOf(control);
            QVERIFY2(!name.isEmpty(), qPrintable(control));
            names.insert(name);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(W(control));
            // Combo boxes and level fields have their content as value; the button and the two
            // options match neither branch and are checked for their names alone.
            if (auto* combo = window_->findChild<QComboBox*>(control)) {
                QCOMPARE(face->text(QAccessible::Value), combo->currentText());
                // The name has to say which field it is. If it were the shown entry, a screen
                // reader would read that entry twice and leave the field unsaid.
                QVERIFY2(name != combo->currentText(), qPrintable(control));
            } else if (auto* box = window_->findChild<QLineEdit*>(control)) {
                QCOMPARE(face->text(QAccessible::Value), box->text());
            }
        }
        // The set drops repeated names, so 17 names remain only if they are all different. Were
        // the three rival levels called just "Level", like the starter's, 14 would be left; hence
        // names such as "1st Pokémon, Level".
        QCOMPARE(names.size(), controls.size());
        for (qsizetype i = 0; i < named.size(); i += 2)
            QCOMPARE(nameOf(named[i]), named[i + 1]);

        // The pairs are written out because the label numbers do not follow the fields: for the
        // rival's second Pokémon, Label8 belongs to the level and Label7 to the item.
        const QStringList buddies{"Label2",  "txtStarterLevel",  "Label3", "cboHeldItem",
                                  "Label4",  "txtRivalLevel(0)", "Label5", "cboRivalItem(0)",
                                  "Label8",  "txtRivalLevel(1)", "Label7", "cboRivalItem(1)",
                                  "Label10", "txtRivalLevel(2)", "Label9", "cboRivalItem(2)"};
        for (qsizetype i = 0; i < buddies.size(); i += 2)
            QCOMPARE(W<QLabel>(buddies[i])->buddy(), W(buddies[i + 1]));
    }

    // Keys arrive one at a time and the rule looks at the text after each: 1 and 15 pass, 150 is
    // above the limit and becomes 100. The row with four zeros shows that the length is limited by
    // itself, since its value never goes above 100.
    void levelBoxKeepsDigitsUpTo100_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("150 becomes 100 at the third digit") << "150"
                                                            << "100";
        QTest::newRow("255 becomes 100") << "255"
                                         << "100";
        QTest::newRow("25 stays") << "25"
                                  << "25";
        QTest::newRow("leading zeros stay") << "007"
                                            << "007";
        QTest::newRow("letters, minus and blanks are dropped") << "4a- 2"
                                                               << "42";
        QTest::newRow("never more than three characters") << "0000"
                                                          << "000";
    }
    void levelBoxKeepsDigitsUpTo100() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Open(Retail(EnglishEmerald()));
        QLineEdit* box = Edit(QStringLiteral("txtRivalLevel(1)"));
        Type(box, keys);
        QCOMPARE(box->text(), shown);
    }

    void levelBoxBackspaceAndPaste() {
        Open(Retail(EnglishFireRed()));
        QLineEdit* box = Edit(QStringLiteral("txtStarterLevel"));
        Type(box, QStringLiteral("25"));
        QCOMPARE(box->text(), QStringLiteral("25"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("2"));
        QTest::keyClick(box, Qt::Key_Backspace);
        // An empty box is allowed while the user types, so that a number can be deleted and
        // written anew. The 0 is put in when the focus leaves the field.
        Leave(box);
        QCOMPARE(box->text(), QStringLiteral("0")); // left empty

        QApplication::clipboard()->setText(QStringLiteral("4x"));
        // With no keys to send this gives the field the focus back and selects its text, ready for
        // the paste.
        Type(box, QString());
        box->selectAll();
        // Pasting is stricter than typing. Typed letters are dropped one by one, so the keys 4 and
        // x would leave 4, while the pasted "4x" changes nothing at all.
        box->paste();
        QCOMPARE(box->text(), QStringLiteral("0")); // rejected whole
        QApplication::clipboard()->setText(QStringLiteral("98765"));
        box->selectAll();
        box->paste();
        QCOMPARE(box->text(), QStringLiteral("100")); // cut to "987", then the limit
    }

    void comboTextBecomesASelectionOnLeaving_data() {
        // The rows spell out the order of the rules: a whole name in any case wins, then the first
        // entry that begins with the text, and where nothing matches the index is -1 and the text
        // stays. An emptied field selects entry 0. "tea" takes the whole name at 369 though Teachy
        // TV begins with it too.
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::newRow("char: the first that begins with it") << "cboList(0)"
                                                             << "char" << 4 << "Charmander";
        QTest::newRow("mew: a whole name before a longer one") << "cboList(1)"
                                                               << "mew" << 151 << "Mew";
        QTest::newRow("PIDGEOT: whole name, any case") << "cboList(5)"
                                                       << "PIDGEOT" << 18 << "Pidgeot";
        QTest::newRow("zz: nothing matches, text stays") << "cboList(2)"
                                                         << "zz" << -1 << "zz";
        QTest::newRow("empty text selects entry 0") << "cboList(3)"
                                                    << "" << 0 << "No Pokémon";
        QTest::newRow("item by the start of its name") << "cboHeldItem"
                                                       << "rare" << 68 << "Rare Candy";
        QTest::newRow("item tea: Tea, not Teachy TV") << "cboHeldItem"
                                                      << "tea" << 369 << "Tea";
        QTest::newRow("empty item text selects no item") << "cboRivalItem(0)"
                                                         << "" << 0 << "--------";
    }
    void comboTextBecomesASelectionOnLeaving() {
        QFETCH(QString, combo);
        QFETCH(QString, keys);
        QFETCH(int, index);
        QFETCH(QString, shown);
        Open(Retail(EnglishFireRed()));
        QComboBox* box = Combo(combo);
        Type(box, keys);
        // Type() with an empty text has only selected the old entry; Backspace is what empties the
        // field.
        if (keys.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        Leave(box);
        QCOMPARE(box->currentIndex(), index);
        QCOMPARE(box->currentText(), shown);
        // An editable combo box may add typed text as a new entry. The counts show that it did
        // not: 411 species entries including "No Pokémon", and 375 items.
        QCOMPARE(box->count(), box->objectName().startsWith(QLatin1String("cboList")) ? 411 : 375);
    }

    // A long name typed in part and left shows the entry from its start, as a choice from
    // the list does, whichever end the typing left the field scrolled to.
    void longTypedNameShowsItsStart_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("name");
        QTest::newRow("Energypowder") << "energyp"
                                      << "Energypowder";
        QTest::newRow("Thunderstone") << "thunderst"
                                      << "Thunderstone";
    }
    void longTypedNameShowsItsStart() {
        QFETCH(QString, keys);
        QFETCH(QString, name);
        Open(Retail(EnglishEmerald()));
        QComboBox* typed = Combo(QStringLiteral("cboRivalItem(0)"));
        QComboBox* chosen = Combo(QStringLiteral("cboRivalItem(1)"));
        const int index = typed->findText(name);
        // findText gives -1 for a name the list lacks, and 0 is the entry for no item.
        QVERIFY(index > 0);
        // The name is wider than the field, or the test shows nothing. Where the
        // platform's font is narrow enough for it to fit (Tahoma on Windows), both fields
        // get a larger one.
        const auto fits = [&] {
            // A new font and the layout that follows from it reach the widgets through posted
            // events. Unless they are handled first, the width measured below would still be the
            // old one.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            return typed->lineEdit()->fontMetrics().horizontalAdvance(name) <=
                   typed->lineEdit()->width();
        };
        QFont font = typed->font();
        // At most eight steps of 1.2, together about 4.3 times the first size, so the loop ends
        // even where the field grows with its text. A font that was set in pixels has a point size
        // of -1 and cannot be scaled this way. Both fields get the same font, since their pictures
        // are compared.
        for (int i = 0; i < 8 && font.pointSizeF() > 0 && fits(); ++i) {
            font.setPointSizeF(font.pointSizeF() * 1.2);
            typed->setFont(font);
            chosen->setFont(font);
        }
        QVERIFY(!fits());
        Type(typed, keys);
        Leave(typed);
        QCOMPARE(typed->currentIndex(), index);
        Choose(chosen, index);
        QCOMPARE(chosen->currentIndex(), index);
        // The focus goes to a third field, so that neither picture contains a text cursor or a
        // selection that the other lacks.
        W(QStringLiteral("cboList(0)"))->setFocus();
        QCOMPARE(typed->lineEdit()->cursorPosition(), 0);
        // Compares the drawn pixels: a field scrolled to the end of its name has the right text
        // and the right index and still looks different.
        QCOMPARE(typed->lineEdit()->grab().toImage(), chosen->lineEdit()->grab().toImage());
    }

    // Opening the drop-down list does not leave the control: the typed text stays as it
    // is until the user chooses or moves on.
    void openingTheListKeepsTheTypedText() {
        Open(Retail(EnglishEmerald()));
        QComboBox* box = Combo(QStringLiteral("cboList(2)"));
        Type(box, QStringLiteral("char"));
        // What the index is in the middle of typing does not matter here. It is noted in order to
        // show that neither opening nor closing the list changes it.
        const int typed = box->currentIndex();
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        QCOMPARE(box->currentText(), QStringLiteral("char"));
        QCOMPARE(box->currentIndex(), typed);
        box->hidePopup();
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentText(), QStringLiteral("char"));
        QCOMPARE(box->currentIndex(), typed);
        // Moving on settles it.
        Leave(box);
        QCOMPARE(box->currentText(), QStringLiteral("Charmander"));
    }

    void enterSettlesTheTextWithoutInserting() {
        Open(Retail(EnglishEmerald()));
        QComboBox* box = Combo(QStringLiteral("cboList(1)"));
        Type(box, QStringLiteral("squir"));
        // Return and the Enter of the number pad are two keys in Qt, so both are tried, one with a
        // text that matches and one with a text that does not.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->currentIndex(), 7);
        QCOMPARE(box->currentText(), QStringLiteral("Squirtle"));
        Type(box, QStringLiteral("Nothing Like It"));
        QTest::keyClick(box, Qt::Key_Enter);
        // Return in an editable QComboBox adds the text to the list by default. The count stays at
        // 411 only if that is turned off.
        QCOMPARE(box->count(), 411);
        QCOMPARE(box->currentIndex(), -1);
    }

    // This is no plain cut at the top. Item 347 is allowed, yet whatever lies above it becomes 346
    // and not 347, the nearest allowed one: 349 and 374 both turn into 346. FRLG files take the
    // whole list.
    void rseItemLimit_data() {
        QTest::addColumn<bool>("rse");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("kept");
        QTest::newRow("RSE: Oak's Parcel becomes HM08") << true << 349 << 346;
        QTest::newRow("RSE: the last item becomes HM08") << true << 374 << 346;
        QTest::newRow("RSE: 347 stays") << true << 347 << 347;
        QTest::newRow("FRLG: Oak's Parcel stays") << false << 349 << 349;
    }
    void rseItemLimit() {
        QFETCH(bool, rse);
        QFETCH(int, chosen);
        QFETCH(int, kept);
        Open(Retail(rse ? EnglishEmerald() : EnglishFireRed()));
        QComboBox* rival = Combo(QStringLiteral("cboRivalItem(1)"));
        // The rival's item and the starter's item are separate combo boxes, and each has to apply
        // the rule, so both are driven.
        Choose(rival, chosen);
        QCOMPARE(rival->currentIndex(), kept);
        QComboBox* held = Combo(QStringLiteral("cboHeldItem"));
        Choose(held, chosen);
        QCOMPARE(held->currentIndex(), kept);
        // A name typed and matched is limited the same way.
        Type(rival, QStringLiteral("oak"));
        Leave(rival);
        QCOMPARE(rival->currentIndex(), rse ? 346 : 349);
        QCOMPARE(rival->currentText(),
                 rse ? QStringLiteral("HM08") : QStringLiteral("Oak's Parcel"));
    }

    // The item rule follows the family of the file as it is now: an FRLG item above 347
    // that an RSE file of the same path also holds becomes 346 on Reload, though the
    // index shown does not change.
    void reloadAppliesTheRseItemLimitOfTheNewFamily() {
        // The same path first holds a FireRed image and then an Emerald one. The window learns of
        // the exchange only on Reload and must take the family from the file as it is then, not
        // from the first load.
        const fs::path rom = Retail(EnglishFireRed());
        const Build fireRed = EnglishFireRed();
        Poke16(rom, static_cast<std::uint64_t>(fireRed.bMale + 18), 360); // rival's 1st item
        Poke16(rom, static_cast<std::uint64_t>(fireRed.a + 218), 360);    // starter's item
        Open(rom);
        // First shows that FRLG keeps item 360, so that the 346 further down can come only from
        // the new family.
        QCOMPARE(Combo(QStringLiteral("cboRivalItem(0)"))->currentIndex(), 360);
        QCOMPARE(Combo(QStringLiteral("cboHeldItem"))->currentIndex(), 360);

        const Build emerald = EnglishEmerald();
        MakeRetailRom(rom, emerald);
        Poke16(rom, static_cast<std::uint64_t>(emerald.bFemale + 57), 360);
        PokeByte(rom, static_cast<std::uint64_t>(emerald.c + 2), 255); // gift item 255 + 105
        PokeByte(rom, static_cast<std::uint64_t>(emerald.c + 4), 105);
        // Nothing was edited, so Reload goes ahead without a question, and the last line of the
        // test relies on that.
        Press(Qt::Key_F5);
        QCOMPARE(W<QLabel>(QStringLiteral("lblROMCode"))->text(), QStringLiteral("BPEE"));
        QCOMPARE(Combo(QStringLiteral("cboRivalItem(0)"))->currentIndex(), 346);
        QCOMPARE(Combo(QStringLiteral("cboRivalItem(0)"))->currentText(), QStringLiteral("HM08"));
        QCOMPARE(Combo(QStringLiteral("cboHeldItem"))->currentIndex(), 346);
        QVERIFY(messages_->boxes.isEmpty());
    }

    void wheelActsOnlyOnTheFocusedCombo() {
        Open(Retail(EnglishEmerald()));
        QComboBox* rival = Combo(QStringLiteral("cboRivalItem(0)"));
        // Set from code as a starting point right below the limit, so that two turns of the wheel
        // cross it.
        rival->setCurrentIndex(346);
        Combo(QStringLiteral("cboList(0)"))->setFocus();
        // The event goes straight to the combo box, as it does when the mouse pointer rests on it,
        // whoever has the focus. One notch is 120, and the negative sign means turning towards the
        // user, which moves a combo box on to the next entry.
        const auto wheel = [rival](int steps) {
            QWheelEvent event(QPointF(5, 5), rival->mapToGlobal(QPointF(5, 5)), QPoint(),
                              QPoint(0, -120 * steps), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(rival, &event);
        };
        // Without the focus the turn has to be ignored, so that scrolling over the window does not
        // change values unseen. With it, 346 goes to 347, and the next step to 348 falls back to
        // 346.
        wheel(1);
        QCOMPARE(rival->currentIndex(), 346);
        rival->setFocus();
        wheel(1);
        QCOMPARE(rival->currentIndex(), 347);
        wheel(1);
        QCOMPARE(rival->currentIndex(), 346); // 348 is beyond the RSE items
    }

    void loadedValuesGoThroughTheRules() {
        const Build emerald = EnglishEmerald();
        const fs::path rom = Retail(emerald);
        const std::uint64_t b = static_cast<std::uint64_t>(emerald.bFemale);
        const std::uint64_t c = static_cast<std::uint64_t>(emerald.c);
        // Three values that are valid bytes but outside the rules: an item above the RSE limit and
        // levels of 150 and 101. They are corrected on loading, as typed ones would be.
        Poke16(rom, b + 57, 360);    // rival's 1st item
        PokeByte(rom, b + 109, 150); // rival's 2nd level
        PokeByte(rom, b - 3, 101);   // rival's 3rd level
        Open(rom);
        QCOMPARE(Combo(QStringLiteral("cboRivalItem(0)"))->currentText(), QStringLiteral("HM08"));
        QCOMPARE(Edit(QStringLiteral("txtRivalLevel(1)"))->text(), QStringLiteral("100"));
        QCOMPARE(Edit(QStringLiteral("txtRivalLevel(2)"))->text(), QStringLiteral("100"));
        // Taken after loading and before saving, then brought up to date with what the save should
        // write. The user edited nothing here, yet the corrected values go into the file.
        std::vector<std::uint8_t> expected = ReadWholeFile(rom);
        Save();
        QVERIFY(messages_->boxes.isEmpty());
        Set16(expected, b + 57, 346);
        expected[b + 109] = 100;
        expected[b - 3] = 100;
        expected[c + 5] = kAddOpcode;
        // This byte belongs to the rival's first Pokémon alone. The other two have no item, so
        // their records must stay as they are, and the comparison of the whole file covers that
        // too.
        expected[RivalRecordOffsets(emerald, false)[0]] = 2; // its item now takes effect
        QVERIFY(ReadWholeFile(rom) == expected);
        QCOMPARE(window_->windowTitle(), QStringLiteral("rom.gba[*] \u2014 Kestrel"));
        QVERIFY(!window_->isWindowModified());
    }

    void speciesOutsideTheListWarnsOnce() {
        const Build emerald = EnglishEmerald();
        const fs::path rom = Retail(emerald);
        const std::uint64_t a = static_cast<std::uint64_t>(emerald.a);
        const std::uint64_t b = static_cast<std::uint64_t>(emerald.bFemale);
        // In the later part of the list the game's number is one above the entry: 411 is entry
        // 410, the last. The 511 poked here would be entry 510, far past the end.
        Poke16(rom, a + 4, 0x01ff);   // 3rd ball: index 510
        Poke16(rom, b + 111, 0x01f0); // rival's 2nd: also outside
        // Two fields hold species outside the list, one of the player's and one of the rival's,
        // but the warning is about the file and has to come once.
        Open(rom);
        QCOMPARE(messages_->texts(),
                 QStringList{"ROM header seems corrupted. Save only at YOUR OWN RISK."});
        QComboBox* third = Combo(QStringLiteral("cboList(2)"));
        QCOMPARE(third->currentIndex(), -1);
        QCOMPARE(third->currentText(), QString());
        QCOMPARE(window_->focusWidget(), Combo(QStringLiteral("cboList(0)")));
        VerifyLoaded(true);
        // Saved as species 0, once asked: the empty text selects entry 0.
        messages_->answers = {QStringLiteral("Save")};
        Save();
        QCOMPARE(messages_->boxes.size(), 2);
        QVERIFY(messages_->boxes.back().text.contains(QStringLiteral("the 3rd Pokéball holds")));
        QCOMPARE(PeekByte(rom, a + 4), 0);
        QCOMPARE(PeekByte(rom, a + 5), 0);
    }

    // The other rival's column is read from the file; the player's values stay as shown.
    void optionClickReloadsTheOtherRival() {
        const Build emerald = EnglishEmerald();
        const fs::path rom = Retail(emerald);
        const std::uint64_t b = static_cast<std::uint64_t>(emerald.bMale);
        // The two rivals have their own values in an RSE ROM. In this image they would look alike,
        // so one species is changed for the male rival to make the switch visible.
        Poke16(rom, b + 55, 25); // the male rival's 1st: Pikachu
        Open(rom);
        QComboBox* rivalFirst = Combo(QStringLiteral("cboList(3)"));
        QCOMPARE(rivalFirst->currentText(), QStringLiteral("Torchic"));
        auto* male = W<QRadioButton>(QStringLiteral("optMale"));
        auto* female = W<QRadioButton>(QStringLiteral("optFemale"));
        QTest::mouseClick(male, Qt::LeftButton);
        QVERIFY(male->isChecked());
        QCOMPARE(rivalFirst->currentText(), QStringLiteral("Pikachu"));
        QCOMPARE(Combo(QStringLiteral("cboList(0)"))->currentText(), QStringLiteral("Treecko"));
        // The chosen option again reloads nothing, so an edit stays.
        Type(Edit(QStringLiteral("txtStarterLevel")), QStringLiteral("9"));
        // A click on the option that is already checked. If it loaded the column again, the 9 just
        // typed would still have to survive.
        QTest::mouseClick(male, Qt::LeftButton);
        QCOMPARE(Edit(QStringLiteral("txtStarterLevel"))->text(), QStringLiteral("9"));
        QTest::mouseClick(female, Qt::LeftButton);
        QCOMPARE(rivalFirst->currentText(), QStringLiteral("Torchic"));
        QCOMPARE(Edit(QStringLiteral("txtStarterLevel"))->text(), QStringLiteral("9"));
        // The typed level is still unsaved after the rival was switched twice, so the window stays
        // marked as modified, while no question came because no field of the rival was touched.
        QVERIFY(window_->isWindowModified());
        QVERIFY(messages_->boxes.isEmpty());
    }

    void resetSelectingFemaleIsNoClick() {
        Open(Retail(EnglishEmerald()));
        // Leaves the male option checked, so that the reset below really has something to change.
        // If that change from code were handled like a click, the window would read a rival's
        // column for a file it no longer has, and values would show up in fields that must be
        // empty.
        QTest::mouseClick(W(QStringLiteral("optMale")), Qt::LeftButton);
        window_->OpenRomFile(QString()); // Cancel: the reset selects optFemale from code
        QVERIFY(messages_->boxes.isEmpty());
        VerifyEmpty();
    }

    // The first three species are the player's balls, the other three the rival's. The level and
    // item here are the starter's: RSE leaves the 42 and the Master Ball typed in the test, FRLG
    // puts in 5 and no item. The rival's levels and items are reset in both.
    void defaultButton_data() {
        QTest::addColumn<bool>("rse");
        QTest::addColumn<QStringList>("species");
        QTest::addColumn<QString>("starterLevel");
        QTest::addColumn<QString>("heldItem");
        QTest::newRow("RSE keeps the starter's level and item")
            << true << QStringList{"Treecko", "Torchic", "Mudkip", "Torchic", "Mudkip", "Treecko"}
            << "42"
            << "Master Ball";
        QTest::newRow("FRLG sets them")
            << false << QStringList{"Bulbasaur",  "Squirtle",  "Charmander",
                                    "Charmander", "Bulbasaur", "Squirtle"}
            << "5"
            << "--------";
    }
    void defaultButton() {
        QFETCH(bool, rse);
        QFETCH(QStringList, species);
        QFETCH(QString, starterLevel);
        QFETCH(QString, heldItem);
        const fs::path rom = Retail(rse ? EnglishEmerald() : EnglishFireRed());
        Open(rom);
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        // Every field gets a value that is not its default, so that a field the button forgets
        // keeps the wrong one and is found below.
        for (int i = 0; i < 6; ++i)
            Type(Combo(QStringLiteral("cboList(%1)").arg(i)), QStringLiteral("zubat"));
        Type(Edit(QStringLiteral("txtStarterLevel")), QStringLiteral("42"));
        Type(Combo(QStringLiteral("cboHeldItem")), QStringLiteral("master"));
        for (int j = 0; j < 3; ++j) {
            Type(Edit(QStringLiteral("txtRivalLevel(%1)").arg(j)), QStringLiteral("64"));
            Type(Combo(QStringLiteral("cboRivalItem(%1)").arg(j)), QStringLiteral("potion"));
        }
        // Leaving the last field turns its typed text into a choice before the button is clicked.
        Leave(Combo(QStringLiteral("cboRivalItem(2)")));
        QTest::mouseClick(W(QStringLiteral("cmdDefault")), Qt::LeftButton);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(Combo(QStringLiteral("cboList(%1)").arg(i))->currentText(), species[i]);
        QCOMPARE(Edit(QStringLiteral("txtStarterLevel"))->text(), starterLevel);
        QCOMPARE(Combo(QStringLiteral("cboHeldItem"))->currentText(), heldItem);
        for (int j = 0; j < 3; ++j) {
            QCOMPARE(Edit(QStringLiteral("txtRivalLevel(%1)").arg(j))->text(), QStringLiteral("5"));
            QCOMPARE(Combo(QStringLiteral("cboRivalItem(%1)").arg(j))->currentIndex(), 0);
        }
        QVERIFY(ReadWholeFile(rom) == before); // nothing written until "Save ROM"
    }

    void cancelLeavesTheWindowEmpty() {
        Open(Retail(EnglishEmerald()));
        Type(Edit(QStringLiteral("txtStarterLevel")), QStringLiteral("12"));
        // An empty path is what a cancelled file dialog comes down to. The level typed above is
        // lost without a question here: OpenRomFile does not ask, the commands that lead to it do,
        // as editsAreDroppedOnlyWhenTheUserSays shows.
        window_->OpenRomFile(QString());
        VerifyEmpty();
        // The ROM information still describes the last file while the fields are empty. Reload has
        // nothing to go back to and does nothing.
        QCOMPARE(W<QLabel>(QStringLiteral("lblROMName"))->text(), QStringLiteral("POKEMON EMER"));
        QCOMPARE(W<QLabel>(QStringLiteral("lblROMCode"))->text(), QStringLiteral("BPEE"));
        QCOMPARE(W<QLabel>(QStringLiteral("lblROMLang"))->text(), QStringLiteral("English"));
        Press(Qt::Key_F5);
        VerifyEmpty();
        QVERIFY(messages_->boxes.isEmpty());
    }

    void reloadDiscardsEditsAndDoesNothingWhenEmpty() {
        // Before any ROM is open F5 must neither fill a field nor show a box.
        Press(Qt::Key_F5);
        VerifyEmpty();
        Open(Retail(EnglishFireRed()));
        Type(Combo(QStringLiteral("cboList(0)")), QStringLiteral("mew"));
        Leave(Combo(QStringLiteral("cboList(0)")));
        // The edit above is unsaved, so Reload asks first. The recorded question is checked and
        // cleared, to show afterwards that loading the file brought up nothing more.
        messages_->answers = {QStringLiteral("Discard")};
        Press(Qt::Key_F5);
        QCOMPARE(messages_->boxes.size(), 1);
        messages_->boxes.clear();
        QCOMPARE(Combo(QStringLiteral("cboList(0)"))->currentText(), QStringLiteral("Bulbasaur"));
        VerifyLoaded(false);
        QVERIFY(messages_->boxes.isEmpty());
    }

    // The reason names the part of the header Kestrel does not know; %1 in it is the file.
    // Placeholders in the file's name and in the title come out as they are.
    void refusedAfterAccepted_data() {
        // The column language is what the label shows after the refusal. An unknown game code
        // leaves the English of the file opened before, a known game with an unknown last letter
        // gives question marks.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown game keeps the last language")
            << "SOMETHING   " << "XYZW" << 0 << "English" << "other.gba"
            << "Kestrel does not know the game code of %1.\n"
               "Kestrel does not know the title of %1.";
        QTest::newRow("known prefix, unknown letter")
            << "POKEMON EMER" << "BPEQ" << 0 << "???" << "other.gba"
            << "Kestrel knows the game of %1, but not the language letter at the end of its "
               "game code.";
        QTest::newRow("known build without offsets")
            << "POKEMON RUBY" << "AXVE" << 3 << "English" << "other.gba"
            << "Kestrel knows the game and the language of %1, but not its version byte 3: it "
               "does not know where this version keeps the starters.";
        QTest::newRow("known code, unknown title")
            << "POKEMON XXXX" << "BPEE" << 0 << "English" << "other.gba"
            << "Kestrel does not know the title of %1.";
        QTest::newRow("placeholders in the name and the title")
            << "POKEMON %1%2" << "BPEE" << 0 << "English" << "%1 %2.gba"
            << "Kestrel does not know the title of %1.";
    }
    void refusedAfterAccepted() {
        QFETCH(QString, title);
        QFETCH(QString, code);
        QFETCH(int, version);
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        // A good ROM is opened first, so the refusal has values to clear away and a language label
        // to keep or replace.
        Open(Retail(EnglishEmerald(), "good.gba"));
        const fs::path other = *dir_ / file.toStdString();
        // The file is 16 MiB long although only its header is filled, so the refusal can only be
        // about the header and not about a file that is too short.
        MakeHeaderOnly(other, title.toStdString(), code.toStdString(),
                       static_cast<std::uint8_t>(version), 16 * 1024 * 1024);
        Open(other);
        QCOMPARE(messages_->boxes.size(), 1);
        const MessageRecorder::Box box = messages_->boxes.front();
        QCOMPARE(box.title, QStringLiteral("Kestrel"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        // A box with the window as its parent stays in front of it and blocks it while open.
        QVERIFY(box.parented);
        // The path replaces %1 before the title is added, and replace() does not look again at
        // what it put in. With the file "%1 %2.gba" and the title "POKEMON %1%2" both therefore
        // come out literally, which QString::arg calls in a row would not ensure.
        QCOMPARE(box.text, QStringLiteral("Loaded ROM is not supported.\n") +
                               QString(reason).replace(QStringLiteral("%1"), QDir::toNativeSeparators(Q(other))) +
                               QStringLiteral("\n\nROM Information:\nName: ") + title +
                               QStringLiteral("\nCode: ") + code);
        QCOMPARE(W<QLabel>(QStringLiteral("lblROMLang"))->text(), language);
        VerifyEmpty();
    }

    // Files that cannot be opened: the reason, the file's name, and nothing created.
    // A file whose header is no Game Boy Advance one is told so, by its name, and nothing
    // of its header; a known build whose complement byte is wrong is still edited.
    void aFileThatIsNoRomSaysSo_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text"); // empty: a known build, its complement changed
        // Eight characters 512 times are 4096 bytes, as long as the other file of this table. A
        // file of that size with a valid header is refused as too short in
        // unreadableFilesAreRefused; the text here shows that the header is judged before the
        // length.
        QTest::newRow("text file") << "notes.gba" << QByteArray("Kestrel\n").repeated(512);
        QTest::newRow("placeholders in the name") << "%1 %2.gba" << QByteArray(4096, 'x');
        QTest::newRow("known build, complement changed") << "rom.gba" << QByteArray();
    }
    void aFileThatIsNoRomSaysSo() {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        Open(Retail(EnglishEmerald(), "good.gba"));
        const fs::path file = *dir_ / name.toStdString();
        if (text.isEmpty()) {
            Retail(EnglishEmerald(), name.toStdString());
            // Flipping one bit makes the byte wrong whatever it was, while title and code stay
            // those of a known build. That is enough for the file to be accepted without a word.
            PokeByte(file, kHeaderComplementOffset, PeekByte(file, kHeaderComplementOffset) ^ 1);
        } else {
            std::ofstream(file, std::ios::binary).write(text.constData(), text.size());
        }
        Open(file);
        if (text.isEmpty()) {
            QVERIFY(messages_->boxes.isEmpty());
            VerifyLoaded(true);
            return;
        }
        QCOMPARE(messages_->texts(),
                 QStringList{QStringLiteral("The file %1 is not a Game Boy Advance ROM (it has no "
                                            "valid cartridge header). Open a ROM of Ruby, "
                                            "Sapphire, Emerald, FireRed or LeafGreen instead.")
                                 .arg(QDir::toNativeSeparators(Q(file)))});
        VerifyEmpty();
    }

    void unreadableFilesAreRefused_data() {
        // A size of -1 means that no file is made at all. The other two get a valid Emerald header
        // as far as it fits, so the reason has to be the length.
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << -1 << "does not exist";
        QTest::newRow("shorter than a header") << 100 << "is too short";
        QTest::newRow("a header, but too short for the values") << 4096 << "is too short";
    }
    void unreadableFilesAreRefused() {
        QFETCH(int, size);
        QFETCH(QString, reason);
        Open(Retail(EnglishEmerald(), "good.gba"));
        const fs::path rom = *dir_ / "broken.gba";
        if (size >= 0) {
            const Build emerald = EnglishEmerald();
            MakeHeaderOnly(rom, emerald.title, emerald.code, 0, static_cast<std::uint64_t>(size));
        }
        Open(rom);
        QCOMPARE(messages_->boxes.size(), 1);
        const QString text = messages_->boxes.front().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(Q(rom))), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QCOMPARE(messages_->boxes.front().icon, QMessageBox::Warning);
        // Opening a path must not bring a file into being, as an open that creates what is missing
        // would.
        QCOMPARE(fs::exists(rom), size >= 0);
        VerifyEmpty();
        // The refused path is not kept for Reload: F5 does nothing and the count stays at one box.
        Press(Qt::Key_F5);
        QCOMPARE(messages_->boxes.size(), 1);
    }

    void saveRefusesAFieldWithoutAValue() {
        const fs::path rom = Retail(EnglishEmerald());
        Open(rom);
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        // The shortcut is pressed while the text is still being edited, so the save itself has to
        // settle it and finds no entry.
        Type(Combo(QStringLiteral("cboList(1)")), QStringLiteral("zz"));
        Save();
        QCOMPARE(messages_->texts(),
                 QStringList{"The file " + QDir::toNativeSeparators(Q(rom)) +
                             " was not saved: the text of the 2nd Pokéball matches no entry of "
                             "its list."});
        QVERIFY(ReadWholeFile(rom) == before);
        // The focus is put into the field at fault, so that the user can correct it at once.
        QCOMPARE(window_->focusWidget(), Combo(QStringLiteral("cboList(1)")));

        // A text set by the program bypasses the key rule; the save still refuses it.
        Type(Combo(QStringLiteral("cboList(1)")), QStringLiteral("torch"));
        Edit(QStringLiteral("txtRivalLevel(2)"))->setText(QStringLiteral("x"));
        Save();
        QCOMPARE(messages_->boxes.size(), 2);
        QVERIFY(messages_->boxes.back().text.contains(
            QStringLiteral("the level of the rival's 3rd Pokémon holds no number")));
        QVERIFY(ReadWholeFile(rom) == before);
        QCOMPARE(window_->focusWidget(), Edit(QStringLiteral("txtRivalLevel(2)")));
    }

    void saveRefusesAFileThatChanged_data() {
        // The column change is a keyword for the chain of branches in the test; the reason is a
        // part of the message to expect.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        QTest::newRow("removed") << "remove"
                                 << "does not exist";
        QTest::newRow("shortened") << "shorten"
                                   << "is too short";
        QTest::newRow("another version") << "version"
                                         << "no longer the ROM that was loaded";
        QTest::newRow("another version of the same offsets") << "sameRow"
                                                             << "no longer the ROM that was loaded";
        QTest::newRow("another game") << "code"
                                      << "no longer the ROM that was loaded";
        // Another program changed a value of the same build after it was loaded.
        QTest::newRow("a value changed by another program")
            << "value"
            << "another program changed it after it was loaded";
    }
    void saveRefusesAFileThatChanged() {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        // Ruby 1.1 and 1.2 share one row of offsets, yet are two builds.
        const fs::path rom = Retail(EnglishRuby(change == QLatin1String("sameRow") ? 1 : 0));
        Open(rom);
        // An edit, so that there is something to write. What matters is that the save looks at the
        // file again before it writes.
        Type(Combo(QStringLiteral("cboList(0)")), QStringLiteral("mudkip"));
        if (change == QLatin1String("remove")) {
#ifdef _WIN32
            // Windows removes no file that is open, and the retail check reads it beside
            // the window: removed once the check lets go, as another program would.
            std::error_code busy;
            // Each retry first tries the removal and then asks whether the file is gone. The
            // overload with an error code is needed because the other one throws while the file is
            // in use.
            QTRY_VERIFY_WITH_TIMEOUT((fs::remove(rom, busy), !fs::exists(rom)), 10000);
#else
            fs::remove(rom);
#endif
        } else if (change == QLatin1String("shorten"))
            fs::resize_file(rom, 1024 * 1024);
        else if (change == QLatin1String("version"))
            PokeByte(rom, 0xBC, 1); // Ruby 1.1 has other offsets
        else if (change == QLatin1String("sameRow"))
            PokeByte(rom, 0xBC, 2);
        else if (change == QLatin1String("value"))
            PokeByte(rom, static_cast<std::uint64_t>(EnglishRuby(0).a + 2), 99);
        else
            PokeByte(rom, 0xAF, 'D');
        // Read after the change and before the save. The file has to keep what the other program
        // made of it, not go back to what was loaded.
        const std::vector<std::uint8_t> before =
            fs::exists(rom) ? ReadWholeFile(rom) : std::vector<std::uint8_t>();
        Save();
        QCOMPARE(messages_->boxes.size(), 1);
        QVERIFY2(messages_->boxes.front().text.contains(reason),
                 qPrintable(messages_->boxes.front().text));
        QVERIFY(messages_->boxes.front().text.contains(QDir::toNativeSeparators(Q(rom))));
        if (change == QLatin1String("remove"))
            QVERIFY(!fs::exists(rom));
        else
            QVERIFY(ReadWholeFile(rom) == before);
    }

    // A pipe or a folder is refused at once: the open never waits for a writer.
    void pipesAndFoldersAreRefusedAtOnce() {
        const fs::path folder = *dir_ / "folder.gba";
        fs::create_directory(folder);
        // The folder is tried on all platforms, the pipe only where mkfifo exists. Nobody ever
        // writes to the pipe, so an open that waited for a writer would hang the run and not fail
        // it.
        std::vector<fs::path> paths{folder};
#ifndef _WIN32
        const fs::path fifo = *dir_ / "pipe.gba";
        QCOMPARE(::mkfifo(fifo.c_str(), 0644), 0);
        paths.push_back(fifo);
#endif
        for (const fs::path& path : paths) {
            // Cleared for each path, so that exactly one box has to belong to this one.
            messages_->boxes.clear();
            Open(path);
            QCOMPARE(messages_->boxes.size(), 1);
            QVERIFY2(
                messages_->boxes.front().text.contains(QStringLiteral("is not a regular file")),
                qPrintable(messages_->boxes.front().text));
            VerifyEmpty();
        }
    }

    // Another tool changed the instructions whose operands are the RSE starter's level and
    // item: those two are disabled, one warning says why, and a save leaves them alone.
    void changedGiftCodeDisablesTheStartersLevelAndItem() {
        const Build emerald = EnglishEmerald();
        const fs::path rom = Retail(emerald);
        const auto c = static_cast<std::uint64_t>(emerald.c);
        // The level lies at c and the item at c + 2 and c + 4. The byte between them at c + 1
        // belongs to the instructions, and with another value there the two operands can no longer
        // be taken for a level and an item.
        PokeByte(rom, c + 1, 0x48);
        Open(rom);
        QCOMPARE(messages_->boxes.size(), 1);
        QVERIFY2(messages_->boxes.front().text.contains(
                     QStringLiteral("The starter's level and item cannot be edited in ")),
                 qPrintable(messages_->boxes.front().text));
        QVERIFY(!Edit(QStringLiteral("txtStarterLevel"))->isEnabled());
        QVERIFY(!Combo(QStringLiteral("cboHeldItem"))->isEnabled());
        // The rest of the window stays usable: the species lie elsewhere in the file.
        QVERIFY(Combo(QStringLiteral("cboList(0)"))->isEnabled());
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        Type(Combo(QStringLiteral("cboList(0)")), QStringLiteral("mudkip"));
        Save();
        // Still the one box from loading, so the save of the species went through without a
        // further message.
        QCOMPARE(messages_->boxes.size(), 1);
        const std::vector<std::uint8_t> after = ReadWholeFile(rom);
        // Covers the six bytes from c to c + 5, and with them the opcode at c + 5 that a save
        // writes into an unchanged ROM.
        QVERIFY(std::equal(after.begin() + static_cast<std::ptrdiff_t>(c),
                           after.begin() + static_cast<std::ptrdiff_t>(c + 6),
                           before.begin() + static_cast<std::ptrdiff_t>(c)));
        // Treecko and Mudkip differ in the low byte of their numbers only, so an edit of one
        // species comes down to a single changed byte in the file.
        QCOMPARE(DifferingOffsets(before, after).size(), std::size_t{1});
    }

    // An FRLG rival species whose copy in the rival's party differs is pointed out; a
    // save writes the shown one to both places.
    void differingRivalPartyCopyIsShown() {
        const Build fireRed = EnglishFireRed();
        const fs::path rom = Retail(fireRed);
        const auto b = static_cast<std::uint64_t>(fireRed.bMale);
        // The byte at b + 8 is the party's copy of the rival's second species, here made a Pikachu
        // while the other place still holds Bulbasaur.
        PokeByte(rom, b + 8, 25);
        Open(rom);
        QCOMPARE(messages_->boxes.size(), 1);
        QVERIFY2(messages_->boxes.front().text.contains(QStringLiteral(
                     "the rival's party holds another species for the rival's 2nd Pokémon "
                     "than the one shown (number 25)")),
                 qPrintable(messages_->boxes.front().text));
        Save();
        QCOMPARE(messages_->boxes.size(), 1);
        // The window showed Bulbasaur, number 1, and nothing was edited. The save writes it over
        // the 25 all the same, so the two places agree again.
        QCOMPARE(PeekByte(rom, b + 8), std::uint8_t{1});
    }

    // A save cut short (its journal left behind, some bytes written): opening the
    // file undoes it and says so.
    void openingUndoesAnInterruptedSave() {
        const Build emerald = EnglishEmerald();
        const fs::path rom = Retail(emerald);
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        // Stands in for the real file operations and makes a write fail after some have gone
        // through. The save runs directly and not through the window, so that it can stop in the
        // middle without a box.
        FaultyFileOps ops;
        ops.FailAt(FaultyFileOps::Step::WriteAt, 3, true);
        StarterValues values;
        values.species = {1, 2, 3, 4, 5, 6};
        QVERIFY_THROWS_EXCEPTION(
            RomError, testing::WriteValues(rom, testing::AcceptedOf(emerald), values, &ops));
        // Makes sure that the file really was left half written. Without that the checks below
        // would pass on a save that never began.
        QVERIFY(ReadWholeFile(rom) != before);
        Open(rom);
        QCOMPARE(messages_->boxes.size(), 1);
        QVERIFY2(messages_->boxes.front().text.contains(QStringLiteral(" had been interrupted ")),
                 qPrintable(messages_->boxes.front().text));
        QVERIFY(ReadWholeFile(rom) == before);
        QVERIFY(!fs::exists(JournalOf(rom)));
        // Entry 276 is Treecko, the value before the save; species 1 from the interrupted one must
        // not show.
        QCOMPARE(Combo(QStringLiteral("cboList(0)"))->currentIndex(), 276);
    }

    // A save cut short, then the file written again by another program: the window asks,
    // and does what the user chose (or nothing, and a save stays refused).
    void aFileChangedSinceAsksWhatToDo_data() {
        QTest::addColumn<QString>("answer");
        // undone says whether the file goes back to its bytes from before the save, journalStays
        // whether the journal is still there. Undo and keep both remove it; only Cancel leaves the
        // matter open.
        QTest::addColumn<bool>("undone");
        QTest::addColumn<bool>("journalStays");
        QTest::newRow("undo") << QStringLiteral("Undo the interrupted save") << true << false;
        QTest::newRow("keep") << QStringLiteral("Keep the file, remove the journal") << false
                              << false;
        QTest::newRow("later") << QStringLiteral("Cancel") << false << true;
    }
    void aFileChangedSinceAsksWhatToDo() {
        QFETCH(QString, answer);
        QFETCH(bool, undone);
        QFETCH(bool, journalStays);
        const Build emerald = EnglishEmerald();
        const fs::path rom = Retail(emerald);
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        FaultyFileOps ops;
        ops.FailAt(FaultyFileOps::Step::WriteAt, 3, true);
        // The values are read from the ROM first and only the species replaced, so the interrupted
        // save differs from the file in those alone.
        StarterValues values = testing::ReadValues(rom, testing::AcceptedOf(emerald)).values;
        values.species = {1, 2, 3, 4, 5, 6};
        QVERIFY_THROWS_EXCEPTION(
            RomError, testing::WriteValues(rom, testing::AcceptedOf(emerald), values, &ops));
        QTest::qWait(300); // later than the cut-short save could have left its change time
        // The same bytes are written back, so the content does not tell that anything happened;
        // what differs is that the file was written after the interrupted save. The stream lives
        // in a block of its own, which closes it before the file is opened again.
        const std::vector<std::uint8_t> torn = ReadWholeFile(rom);
        { std::ofstream(rom, std::ios::binary | std::ios::trunc).write(
              reinterpret_cast<const char*>(torn.data()), static_cast<std::streamsize>(torn.size())); }
        messages_->answers = {answer};
        Open(rom);
        QVERIFY(!messages_->boxes.isEmpty());
        // Refers to an element of the list that the recorder goes on filling, so it must not be
        // used once a later step may add another box.
        const auto& question = messages_->boxes.front();
        QCOMPARE(question.icon, QMessageBox::Question);
        QVERIFY2(question.text.contains(QDir::toNativeSeparators(Q(JournalOf(rom)))),
                 qPrintable(question.text));
        QVERIFY(question.buttons.contains(QStringLiteral("Undo the interrupted save")));
        QVERIFY(question.buttons.contains(QStringLiteral("Keep the file, remove the journal")));
        QVERIFY(ReadWholeFile(rom) == (undone ? before : torn));
        QCOMPARE(fs::exists(JournalOf(rom)), journalStays);
        // With the journal gone the matter is settled: a second box reports what was done and the
        // test ends. What follows applies to Cancel only.
        if (!journalStays) {
            QCOMPARE(messages_->boxes.size(), 2); // what was done, then the file loads
            return;
        }
        // The file is loaded and can be edited in spite of the open question, but a save has to be
        // refused as long as the journal is there, or the bytes needed for undoing would no longer
        // fit the file.
        Type(Combo(QStringLiteral("cboList(0)")), QStringLiteral("mudkip"));
        Save();
        QVERIFY2(messages_->boxes.back().text.contains(QStringLiteral(
                     "was not saved: it has the journal of an interrupted save")),
                 qPrintable(messages_->boxes.back().text));
        QVERIFY(ReadWholeFile(rom) == torn);
    }

    // A journal that does not fit the file is left alone: the file loads with a box that
    // says where the journal is, and a save is refused with nothing written.
    void aJournalThatDoesNotFitIsLeftAlone() {
        const fs::path rom = Retail(EnglishEmerald());
        const fs::path journal = JournalOf(rom);
        // No save has run in this test, so the folder for the journals may not exist yet.
        fs::create_directories(journal.parent_path());
        { std::ofstream(journal) << "not a journal"; }
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        Open(rom);
        QCOMPARE(messages_->boxes.size(), 1);
        QVERIFY2(messages_->boxes.front().text.contains(QStringLiteral("does not fit it")),
                 qPrintable(messages_->boxes.front().text));
        QVERIFY(messages_->boxes.front().text.contains(QDir::toNativeSeparators(Q(journal))));
        // The values are those of the ROM: a journal that cannot be read must not keep the user
        // from looking at the file.
        QCOMPARE(Combo(QStringLiteral("cboList(0)"))->currentIndex(), 276);
        Type(Combo(QStringLiteral("cboList(0)")), QStringLiteral("mudkip"));
        Save();
        // One box from loading and one from the refused save. The journal is still in place after
        // both.
        QCOMPARE(messages_->boxes.size(), 2);
        QVERIFY2(messages_->boxes.back().text.contains(
                     QStringLiteral("was not saved: it has the journal of an interrupted save")),
                 qPrintable(messages_->boxes.back().text));
        QVERIFY(ReadWholeFile(rom) == before);
        QVERIFY(fs::exists(journal));
    }

    // Saving writes back what was loaded, even where the first name that begins with the
    // shown text is another entry.
    void saveKeepsUntouchedValues_data() {
        QTest::addColumn<bool>("rse");
        QTest::addColumn<int>("field"); // 0: 1st ball, 1: 2nd ball, 2: held item, 3: rival item
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Mew, not Mewtwo") << false << 0 << 151 << "Mew";
        QTest::newRow("Pidgeot, not Pidgeotto") << false << 1 << 18 << "Pidgeot";
        QTest::newRow("Tea, not Teachy TV") << false << 2 << 369 << "Tea";
        QTest::newRow("a late ????????") << false << 3 << 348 << "????????";
        QTest::newRow("an early ???????? after the first") << true << 3 << 53 << "????????";
        QTest::newRow("RSE ???????? at 347") << true << 2 << 347 << "????????";
    }
    void saveKeepsUntouchedValues() {
        QFETCH(bool, rse);
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(QString, shown);
        const Build build = rse ? EnglishEmerald() : EnglishFireRed();
        const fs::path rom = Retail(build);
        const QStringList names{"cboList(0)", "cboList(1)", "cboHeldItem", "cboRivalItem(1)"};
        if (rse) {
            const std::uint64_t item = static_cast<std::uint64_t>(build.bFemale + 113);
            const std::uint64_t c = static_cast<std::uint64_t>(build.c);
            if (field == 2) {
                // The gift item is M while D is 0, else 255 + D (M then 255, as saved).
                PokeByte(rom, c + 2, static_cast<std::uint8_t>(value > 255 ? 255 : value));
                PokeByte(rom, c + 4, static_cast<std::uint8_t>(value > 255 ? value - 255 : 0));
            } else {
                Poke16(rom, item, value);
            }
            // Set in advance, so that the save finds the opcode in place and the whole file can be
            // compared without allowing for it.
            PokeByte(rom, c + 5, kAddOpcode); // as every RSE save leaves it
        } else {
            // Indexed by field, in the order of names above: first ball, second ball, held item,
            // item of the rival's second Pokémon. The RSE branch needs just the last two, since
            // its rows use no other field.
            const std::int64_t offsets[] = {build.a, build.a + 461, build.a + 218,
                                            build.bMale + 10};
            Poke16(rom, static_cast<std::uint64_t>(offsets[field]), value);
        }
        Open(rom);
        QComboBox* combo = Combo(names[field]);
        QCOMPARE(combo->currentIndex(), value);
        QCOMPARE(combo->currentText(), shown);
        std::vector<std::uint8_t> before = ReadWholeFile(rom);
        combo->setFocus();
        Leave(combo);
        Save();
        QVERIFY(messages_->boxes.isEmpty());
        QCOMPARE(combo->currentIndex(), value);
        if (field == 3) // the one byte beyond the values: the rival's item takes effect
            before[RivalRecordOffsets(build, false)[1]] = 2;
        QVERIFY(ReadWholeFile(rom) == before);
    }

    // A write that fails at every byte from B on (the disk is full there): the bytes
    // before B were written and are put back, the failed ones never changed, and the
    // window says the file is as it was.
    void failedWriteSaysWhetherTheFileWasRestored() {
#ifdef _WIN32
        QSKIP("needs a file size limit (RLIMIT_FSIZE) to make the write fail midway");
#else
        const Build fireRed = EnglishFireRed();
        const fs::path rom = Retail(fireRed);
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        Open(rom);
        Type(Combo(QStringLiteral("cboList(0)")), QStringLiteral("mew"));
        // The two edits lie on either side of the limit set below: the player's ball at A and the
        // rival's species at B. The first write can succeed and has to be taken back when the
        // second fails.
        Type(Combo(QStringLiteral("cboList(4)")), QStringLiteral("pikachu"));
        // Going beyond the size limit raises this signal, which by default ends the process. When
        // it is ignored, the write returns an error instead, the one reported as "File too large".
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit is lowered; a process may raise it again up to the hard limit, which
        // stays as it was.
        rlimit limit = old;
        limit.rlim_cur = static_cast<rlim_t>(fireRed.a + 4096); // below B, above A
        setrlimit(RLIMIT_FSIZE, &limit);
        Save();
        // Put back right after the save and before the first check. A failed check leaves the
        // function, and with the limit still in force later tests could not write their images.
        setrlimit(RLIMIT_FSIZE, &old);
        QCOMPARE(messages_->boxes.size(), 1);
        const QString text = messages_->boxes.front().text;
        QVERIFY2(text.startsWith(QStringLiteral("The file ") + QDir::toNativeSeparators(Q(rom)) +
                                 QStringLiteral(" could not be saved.\n")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("File too large")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("the file is as it was before")), qPrintable(text));
        QCOMPARE(messages_->boxes.front().icon, QMessageBox::Warning);
        QVERIFY(ReadWholeFile(rom) == before);
        // With the file restored there is nothing left to undo, so the journal must be gone;
        // otherwise the next opening would report an interrupted save.
        QVERIFY(!fs::exists(JournalOf(rom)));
#endif
    }

    // Another user's read-only ROM: the save says Kestrel may not write it and changes
    // nothing; once it may not even be read, loading says Kestrel may not open it.
    void refusedPermissionSaysWhetherToReadOrToWrite() {
#ifdef _WIN32
        QSKIP("needs another user's file and POSIX modes");
#else
        const fs::path rom = Retail(EnglishEmerald());
        const QString shown = QDir::toNativeSeparators(Q(rom));
        Open(rom);
        // The edit is made while the file still belongs to the test's own user. The owner changes
        // after it was opened, so the refusal has to come from the save.
        Type(Combo(QStringLiteral("cboList(0)")), QStringLiteral("mew"));
        if (::chown(rom.c_str(), 65534, 65534) != 0)
            QSKIP("needs root, to give the ROM to another user");
        fs::permissions(rom,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        {
            // Ends with the block, before the file is read for the comparison and its mode is
            // changed again: both need the rights of root, as the file now belongs to another
            // user.
            const WithoutPermissionOverride asAnyUser;
            QVERIFY(asAnyUser.active());
            Save();
        }
        QCOMPARE(messages_->texts(),
                 QStringList{QStringLiteral("The file %1 was not saved: Kestrel is not allowed "
                                            "to write to it. Use Save Copy As to save your "
                                            "edits to another file.")
                                 .arg(shown)});
        QVERIFY(ReadWholeFile(rom) == before);

        // Now not even reading is allowed, so the message is that of a failed open and does not
        // offer Save Copy As.
        fs::permissions(rom, fs::perms::none);
        {
            const WithoutPermissionOverride asAnyUser;
            QVERIFY(asAnyUser.active());
            Open(rom);
        }
        QCOMPARE(messages_->boxes.size(), 2);
        QCOMPARE(messages_->boxes.back().text,
                 QStringLiteral("Kestrel is not allowed to open the file %1.").arg(shown));
        VerifyEmpty();
#endif
    }

    void roundTripRse() {
        const Build emerald = EnglishEmerald();
        const fs::path rom = Retail(emerald);
        Open(rom);
        QTest::mouseClick(W(QStringLiteral("optMale")), Qt::LeftButton);
        // Read after the click on the option, which changes what is shown and not the file.
        std::vector<std::uint8_t> expected = ReadWholeFile(rom);
        Type(Combo(QStringLiteral("cboList(0)")), QStringLiteral("bulb"));
        Type(Combo(QStringLiteral("cboList(1)")), QStringLiteral("mew"));
        // The last entry of the species list. It checks that the number written is the game's 411
        // and not the entry's 410.
        Type(Combo(QStringLiteral("cboList(2)")), QStringLiteral("chimecho"));
        Type(Edit(QStringLiteral("txtStarterLevel")), QStringLiteral("42"));
        Type(Combo(QStringLiteral("cboHeldItem")), QStringLiteral("master"));
        Type(Combo(QStringLiteral("cboList(3)")), QStringLiteral("pika"));
        Type(Edit(QStringLiteral("txtRivalLevel(0)")), QStringLiteral("77"));
        // One item is chosen with the mouse and another typed, so both ways into a field end up in
        // the saved file.
        Choose(Combo(QStringLiteral("cboRivalItem(0)")), 68);
        Type(Edit(QStringLiteral("txtRivalLevel(2)")), QStringLiteral("3"));
        Save();
        QVERIFY(messages_->boxes.isEmpty());

        const std::uint64_t a = static_cast<std::uint64_t>(emerald.a);
        const std::uint64_t b = static_cast<std::uint64_t>(emerald.bMale);
        const std::uint64_t c = static_cast<std::uint64_t>(emerald.c);
        // The three balls lie next to each other, two bytes each. The level and the item of the
        // starter are elsewhere, in the instructions at c.
        Set16(expected, a, 1);
        Set16(expected, a + 2, 151);
        Set16(expected, a + 4, 0x019b); // 410 is the game's 411
        expected[c] = 42;
        expected[c + 2] = 1; // Master Ball as M, with D = 0
        expected[c + 4] = 0;
        expected[c + 5] = kAddOpcode;
        // The first Pokémon of the rival has its level at b + 53, its species at b + 55 and its
        // item at b + 57. All three are relative to bMale, since the male rival was chosen before
        // the save.
        Set16(expected, b + 55, 25);
        expected[b + 53] = 77;
        Set16(expected, b + 57, 68);
        expected[b - 3] = 3;
        expected[RivalRecordOffsets(emerald, true)[0]] = 2; // the male rival's, not the female's
        QVERIFY(ReadWholeFile(rom) == expected);

        Open(rom);
        // A fresh load shows the female rival again, whose values were not saved. The click brings
        // back the column that was.
        QTest::mouseClick(W(QStringLiteral("optMale")), Qt::LeftButton);
        // The last two were not edited and have to come back as the unmodified game has them.
        const QStringList shown{"Bulbasaur", "Mew", "Chimecho", "Pikachu", "Mudkip", "Treecko"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(Combo(QStringLiteral("cboList(%1)").arg(i))->currentText(), shown[i]);
        QCOMPARE(Edit(QStringLiteral("txtStarterLevel"))->text(), QStringLiteral("42"));
        QCOMPARE(Combo(QStringLiteral("cboHeldItem"))->currentText(),
                 QStringLiteral("Master Ball"));
        QCOMPARE(Edit(QStringLiteral("txtRivalLevel(0)"))->text(), QStringLiteral("77"));
        QCOMPARE(Combo(QStringLiteral("cboRivalItem(0)"))->currentText(),
                 QStringLiteral("Rare Candy"));
        QCOMPARE(Edit(QStringLiteral("txtRivalLevel(2)"))->text(), QStringLiteral("3"));
        QVERIFY(messages_->boxes.isEmpty());
    }

    void roundTripFrlg() {
        const Build fireRed = EnglishFireRed();
        const fs::path rom = Retail(fireRed);
        Open(rom);
        std::vector<std::uint8_t> expected = ReadWholeFile(rom);
        Type(Combo(QStringLiteral("cboList(0)")), QStringLiteral("squ"));
        Type(Combo(QStringLiteral("cboList(1)")), QStringLiteral("char"));
        Type(Combo(QStringLiteral("cboList(2)")), QStringLiteral("bulb"));
        Type(Edit(QStringLiteral("txtStarterLevel")), QStringLiteral("100"));
        Type(Combo(QStringLiteral("cboHeldItem")), QStringLiteral("tea"));
        // One letter more than "mew", which would select Mew; "mewt" begins only Mewtwo.
        Type(Combo(QStringLiteral("cboList(3)")), QStringLiteral("mewt"));
        Type(Edit(QStringLiteral("txtRivalLevel(2)")), QStringLiteral("9"));
        Type(Combo(QStringLiteral("cboRivalItem(1)")), QStringLiteral("oak"));
        Save();
        QVERIFY(messages_->boxes.isEmpty());

        const std::uint64_t a = static_cast<std::uint64_t>(fireRed.a);
        const std::uint64_t b = static_cast<std::uint64_t>(fireRed.bMale);
        // In FRLG the three balls are far apart, at a, a + 461 and a + 515, with the level and the
        // item of the starter next to each other at a + 217 and a + 218.
        Set16(expected, a, 7);
        Set16(expected, a + 461, 4);
        Set16(expected, a + 515, 1);
        expected[a + 217] = 100;
        Set16(expected, a + 218, 369);
        Set16(expected, a + 5, 150); // the rival's species lies in two places
        Set16(expected, b + 16, 150);
        // The level of the rival's third Pokémon lies before B, as in RSE, though at another
        // distance.
        expected[b - 2] = 9;
        Set16(expected, b + 10, 349);
        // The item was given to the second Pokémon, so only its record is marked.
        expected[RivalRecordOffsets(fireRed, true)[1]] = 2;
        QVERIFY(ReadWholeFile(rom) == expected);

        Open(rom);
        const QStringList shown{"Squirtle", "Charmander", "Bulbasaur",
                                "Mewtwo",   "Bulbasaur",  "Squirtle"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(Combo(QStringLiteral("cboList(%1)").arg(i))->currentText(), shown[i]);
        QCOMPARE(Combo(QStringLiteral("cboHeldItem"))->currentText(), QStringLiteral("Tea"));
        QCOMPARE(Combo(QStringLiteral("cboRivalItem(1)"))->currentText(),
                 QStringLiteral("Oak's Parcel"));
        QCOMPARE(Edit(QStringLiteral("txtRivalLevel(2)"))->text(), QStringLiteral("9"));
        QCOMPARE(Edit(QStringLiteral("txtStarterLevel"))->text(), QStringLiteral("100"));
    }

    // A rival item whose trainer record cannot be found is saved, and the window says that
    // the game will ignore it; one with a record is marked and needs no word.
    void rivalItemWithoutRecordWarnsAfterSaving() {
        const Build emerald = EnglishEmerald();
        const fs::path rom = Retail(emerald);
        const std::uint64_t lost = RivalRecordOffsets(emerald, false)[2];
        // The record is recognised by what it holds. With another party size it no longer fits the
        // rival's third Pokémon, while the first one's record stays intact, so one save shows both
        // outcomes.
        PokeByte(rom, lost + 32, 2); // the 3rd Pokémon's record holds a party of two
        Open(rom);
        Choose(Combo(QStringLiteral("cboRivalItem(0)")), 13);
        Choose(Combo(QStringLiteral("cboRivalItem(2)")), 200);
        Save();
        QCOMPARE(messages_->boxes.size(), 1);
        QCOMPARE(messages_->boxes.front().text,
                 QStringLiteral("The file %1 was saved, but the game will ignore the item of the "
                                "rival's 3rd Pokémon: the trainer record of that Pokémon could "
                                "not be found in this ROM, so the game cannot be told to give it "
                                "an item.")
                     .arg(QDir::toNativeSeparators(Q(rom))));
        // The item itself is written although the record is missing; the low byte of 200 at
        // bFemale + 1 shows it. What stays untouched is the flag at the start of the record that
        // does not fit.
        QCOMPARE(PeekByte(rom, static_cast<std::uint64_t>(emerald.bFemale + 1)), 200); // saved
        QCOMPARE(PeekByte(rom, lost), 0);
        QCOMPARE(PeekByte(rom, RivalRecordOffsets(emerald, false)[0]), 2);

        // Taking the item away again leaves the found record's flag as it is, warns nothing.
        messages_->boxes.clear();
        // With item 0 there is nothing the game could ignore, so the missing record is no longer
        // worth a warning.
        Choose(Combo(QStringLiteral("cboRivalItem(2)")), 0);
        Save();
        QVERIFY(messages_->boxes.isEmpty());
    }

    void droppedFileOpens() {
        const fs::path rom = Retail(GermanLeafGreen());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(Q(rom))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &enter);
        // In a real drag no drop follows unless the window accepts the enter event. The event sent
        // below arrives in any case, so this has to be checked on its own.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &drop);
        QCOMPARE(W<QLabel>(QStringLiteral("lblROMCode"))->text(), QStringLiteral("BPGD"));
        QCOMPARE(W<QLabel>(QStringLiteral("lblROMLang"))->text(), QStringLiteral("German"));
        VerifyLoaded(false);
    }

    void openFilterMatchesTheThreeExtensions() {
        // A file dialog takes several filters in one string, parted by ";;". The first is the one
        // for ROMs, the other matches all files.
        const QString filter = frmMain::RomFilter().split(QStringLiteral(";;")).front();
        QCOMPARE(filter.left(filter.indexOf(QLatin1Char('('))).trimmed(),
                 QStringLiteral("Game Boy Advance ROMs"));
        // Qt reads the patterns inside the parentheses, split at blanks.
        const QRegularExpressionMatch inside =
            QRegularExpression(QStringLiteral("\\(([^)]*)\\)")).match(filter);
        const QStringList patterns = inside.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(QDir::match(patterns, QStringLiteral("a.gba")), true);
        // Upper case on purpose: the pattern is *.agb, and QDir::match ignores case.
        QCOMPARE(QDir::match(patterns, QStringLiteral("b.AGB")), true);
        QCOMPARE(QDir::match(patterns, QStringLiteral("c.bin")), true);
        QCOMPARE(QDir::match(patterns, QStringLiteral("d.sav")), false);
    }

    // Each language: a handful of captions, the window's own caption always "Kestrel".
    void captionsFollowTheLanguage_data() {
        QTest::addColumn<Language>("language");
        // names and captions run in parallel, so the two lists of a row must have the same length
        // and order. Together the rows touch menus, frames, buttons, options and labels, a few in
        // each language.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("English") << Language::English
                                 << QStringList{"Frame2", "mnuOpenROM", "cmdDefault", "optMale"}
                                 << QStringList{"Your Starter Pokémon", "&Open ROM...", "Default",
                                                "Male (Brendan)"};
        QTest::newRow("German") << Language::German
                                << QStringList{"Frame2", "Frame3", "mnuFile", "fraPokeball1", "Label11"}
                                << QStringList{"Eigene Startpokémon", "Gegnerische Startpokémon",
                                               "&Datei", "Erster Pokéball",
                                               "Kestrel — kostenloser Starter-Editor"};
        QTest::newRow("French")
            << Language::French
            << QStringList{"Frame1", "Label2", "cmdDefault", "fraRival1", "Frame2", "mnuExit",
                           "Label11"}
            << QStringList{"Niveau/Objet",          "Niveau",   "Par défaut", "1er Pokémon",
                           "Vos Pokémon de départ", "&Quitter",
                           "Kestrel — éditeur gratuit de Pokémon de départ"};
        QTest::newRow("Italian") << Language::Italian
                                 << QStringList{"Frame1", "Label3", "mnuReadme", "fraROMInfo"}
                                 << QStringList{"Livello/Strumento", "Strum.", "&Leggimi",
                                                "Informazioni ROM"};
        QTest::newRow("Spanish") << Language::Spanish
                                 << QStringList{"mnuInfo", "cmdDefault", "optFemale", "Label6"}
                                 << QStringList{"&Acerca de Kestrel", "Restablecer", "Chica (Aura)",
                                                "Idioma:"};
        QTest::newRow("Dutch") << Language::Dutch
                               << QStringList{"mnuOpenROM", "Frame3", "fraRival3", "mnuSaveROM"}
                               << QStringList{"ROM &openen...", "Starter-Pokémon van de rivaal",
                                              "Derde Pokémon", "ROM op&slaan"};
    }
    void captionsFollowTheLanguage() {
        QFETCH(Language, language);
        QFETCH(QStringList, names);
        QFETCH(QStringList, captions);
        SetLanguage(language);
        window_ = std::make_unique<frmMain>();
        window_->show();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Kestrel"));
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QObject* object = window_->findChild<QObject*>(names[i]);
            QVERIFY2(object, qPrintable(names[i]));
            QCOMPARE(Caption(object), captions[i]);
        }
        // A label grown to its translated text.
        auto* label = W<QLabel>(QStringLiteral("Label6"));
        QVERIFY(label->width() >= label->sizeHint().width());

        // Every caption fits before its field, and the rival options show their whole
        // text inside their panel without overlapping.
        const QStringList pairs{"Label2",  "txtStarterLevel",  "Label3", "cboHeldItem",
                                "Label4",  "txtRivalLevel(0)", "Label5", "cboRivalItem(0)",
                                "Label8",  "txtRivalLevel(1)", "Label7", "cboRivalItem(1)",
                                "Label10", "txtRivalLevel(2)", "Label9", "cboRivalItem(2)"};
        // The positions are relative to the parent widget, so a caption and its field can be
        // compared because they stand in the same frame. right() is the last column inside a
        // widget, hence right() < x() still allows the two to touch.
        for (qsizetype i = 0; i < pairs.size(); i += 2) {
            const QWidget* caption = W(pairs[i]);
            const QWidget* field = W(pairs[i + 1]);
            QVERIFY2(caption->geometry().right() < field->x(), qPrintable(pairs[i]));
            QVERIFY(caption->x() >= 0);
        }
        const QWidget* male = W(QStringLiteral("optMale"));
        const QWidget* female = W(QStringLiteral("optFemale"));
        QVERIFY(male->width() >= male->sizeHint().width());
        QVERIFY(female->width() >= female->sizeHint().width());
        QVERIFY(male->geometry().right() < female->x());
        // The right option is measured against the panel it stands in, as text beyond the panel's
        // edge would be cut off.
        QVERIFY(female->geometry().right() < female->parentWidget()->width());
    }

    // The window at the platform's font and larger ones, as a desktop's large-text
    // setting hands it to every program, in each language with a ROM of each family: it
    // grows with the font, and no caption is cut and no control drawn over another. Run
    // again with a font DPI of 144 (tests/gui/CMakeLists.txt).
    // ---- Unsaved edits ----

    // Every command that would drop the edits shown asks first; Cancel changes nothing,
    // Discard goes on, Save saves and then goes on.
    void editsAreDroppedOnlyWhenTheUserSays_data() {
        // levelAfter is read only where open is true, so in the rows that leave the ROM it has no
        // effect. The level is 42 while the edit is alive and 5 once the file has been read again.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer"); // empty: no edit, so no question
        QTest::addColumn<QString>("levelAfter");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("open"); // the window still open on rom.gba
        QTest::newRow("reload, cancel") << "reload" << "Cancel" << "42" << false << true;
        QTest::newRow("reload, discard") << "reload" << "Discard" << "5" << false << true;
        QTest::newRow("reload, save") << "reload" << "Save" << "42" << true << true;
        QTest::newRow("reload without edits") << "reload" << "" << "5" << false << true;
        QTest::newRow("open, cancel") << "open" << "Cancel" << "42" << false << true;
        QTest::newRow("drop, cancel") << "drop" << "Cancel" << "42" << false << true;
        QTest::newRow("drop, discard") << "drop" << "Discard" << "5" << false << false;
        QTest::newRow("drop, save") << "drop" << "Save" << "5" << true << false;
        QTest::newRow("quit, cancel") << "quit" << "Cancel" << "42" << false << true;
        QTest::newRow("quit, save") << "quit" << "Save" << "42" << true << false;
        QTest::newRow("close, cancel") << "close" << "Cancel" << "42" << false << true;
        QTest::newRow("close, discard") << "close" << "Discard" << "42" << false << false;
    }
    void editsAreDroppedOnlyWhenTheUserSays() {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(QString, levelAfter);
        QFETCH(bool, saved);
        QFETCH(bool, open);
        const fs::path rom = Retail(EnglishEmerald());
        const fs::path other = Retail(GermanLeafGreen(), "other.gba");
        Open(rom);
        // Read before the edit; whether the file still equals it afterwards tells if anything was
        // saved.
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        QLineEdit* level = Edit(QStringLiteral("txtStarterLevel"));
        if (!answer.isEmpty())
            Type(level, QStringLiteral("42"));
        // For the row without an edit this puts an empty caption in the list, and no box is
        // expected to use it.
        messages_->answers = {answer};
        if (command == QLatin1String("reload"))
            Press(Qt::Key_F5);
        else if (command == QLatin1String("open"))
            Action(QStringLiteral("mnuOpenROM"))->trigger();
        else if (command == QLatin1String("drop"))
            Drop(other);
        else if (command == QLatin1String("quit"))
            Press(Qt::Key_Q, Qt::ControlModifier);
        else
            window_->close();

        if (answer.isEmpty()) {
            QVERIFY(messages_->boxes.isEmpty());
        } else {
            QCOMPARE(messages_->boxes.size(), 1);
            QCOMPARE(messages_->boxes.front().text,
                     QStringLiteral("The values shown are not saved in %1. Save them first?")
                         .arg(QDir::toNativeSeparators(Q(rom))));
            QCOMPARE(Buttons(), (QStringList{"Cancel", "Discard", "Save"}));
        }
        QCOMPARE(ReadWholeFile(rom) != before, saved);
        if (saved)
            QCOMPARE(PeekByte(rom, static_cast<std::uint64_t>(EnglishEmerald().c)), 42);
        // Tells the three outcomes apart: after quitting or closing the window is hidden, after a
        // drop the title names other.gba, and otherwise it still begins with rom.gba.
        const bool stillOnRom =
            window_->isVisible() && window_->windowTitle().startsWith(QStringLiteral("rom.gba"));
        QCOMPARE(stillOnRom, open);
        if (open) {
            QCOMPARE(level->text(), levelAfter);
            // After Discard the values are those of the file, after Save the file has those of the
            // window; only Cancel leaves a difference.
            QCOMPARE(window_->isWindowModified(), answer == QLatin1String("Cancel"));
        }
    }

    void editQuestionSpeaksTheLanguage() {
        SetLanguage(Language::German);
        window_ = std::make_unique<frmMain>();
        window_->show();
        const fs::path rom = Retail(EnglishEmerald());
        Open(rom);
        Type(Edit(QStringLiteral("txtStarterLevel")), QStringLiteral("42"));
        // The recorder compares captions, so the answer has to be given in the language of the
        // window. The English one would match no button and the box would be closed as with OK.
        messages_->answers = {QStringLiteral("Abbrechen")};
        Press(Qt::Key_F5);
        QCOMPARE(messages_->boxes.size(), 1);
        QCOMPARE(messages_->boxes.front().text,
                 QStringLiteral("Die angezeigten Werte sind nicht in %1 gespeichert. Zuerst "
                                "speichern?")
                     .arg(QDir::toNativeSeparators(Q(rom))));
        QCOMPARE(Buttons(), (QStringList{"Abbrechen", "Speichern", "Verwerfen"}));
        QCOMPARE(Edit(QStringLiteral("txtStarterLevel"))->text(), QStringLiteral("42"));
    }

    // The other rival's column replaces only the rival's fields; it asks only when edits of
    // those would be lost.
    void rivalOptionAsksOnlyForTheRivalsEdits_data() {
        QTest::addColumn<QString>("edited"); // the field typed into
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("switched");
        QTest::newRow("player's edit: no question")
            << "txtStarterLevel" << "" << true;
        QTest::newRow("rival's edit, cancel") << "txtRivalLevel(1)" << "Cancel" << false;
        QTest::newRow("rival's edit, discard") << "txtRivalLevel(1)" << "Discard" << true;
    }
    void rivalOptionAsksOnlyForTheRivalsEdits() {
        QFETCH(QString, edited);
        QFETCH(QString, answer);
        QFETCH(bool, switched);
        const Build emerald = EnglishEmerald();
        const fs::path rom = Retail(emerald);
        // Makes the two rivals differ in their first species, so the text of cboList(3) tells
        // which of them is shown.
        Poke16(rom, static_cast<std::uint64_t>(emerald.bMale) + 55, 25); // male's 1st: Pikachu
        Open(rom);
        Type(Edit(edited), QStringLiteral("42"));
        Leave(Edit(edited));
        messages_->answers = {answer};
        auto* male = W<QRadioButton>(QStringLiteral("optMale"));
        QTest::mouseClick(male, Qt::LeftButton);
        QCOMPARE(messages_->boxes.size(), answer.isEmpty() ? 0 : 1);
        // The click checks the male option before the question is answered, so after Cancel the
        // window has to put the choice back to the female one.
        QCOMPARE(male->isChecked(), switched);
        QCOMPARE(W<QRadioButton>(QStringLiteral("optFemale"))->isChecked(), !switched);
        QCOMPARE(Combo(QStringLiteral("cboList(3)"))->currentText(),
                 switched ? QStringLiteral("Pikachu") : QStringLiteral("Torchic"));
        const bool rivalEdit = edited.startsWith(QLatin1String("txtRival"));
        // Only an edit of the rival's level is replaced, by the 5 from the file. The starter's
        // level stays at 42 in the first row, and so does the level when the user cancels.
        QCOMPARE(Edit(edited)->text(), rivalEdit && switched ? QStringLiteral("5") : "42");
        // Nothing is left unsaved only where the rival's edit was thrown away.
        QCOMPARE(window_->isWindowModified(), !(rivalEdit && switched));
    }

    // "<file>[*] — Kestrel", the marker shown while what is shown differs from the file.
    void titleNamesTheFileAndItsEdits() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Kestrel"));
        const fs::path rom = Retail(EnglishEmerald());
        Open(rom);
        // windowTitle() returns the text with its [*] placeholder. Qt shows the marker there while
        // the window is modified, so the title is the same before and after an edit and the flag
        // is checked separately.
        QCOMPARE(window_->windowTitle(), QStringLiteral("rom.gba[*] \u2014 Kestrel"));
        QVERIFY(!window_->isWindowModified());
        QLineEdit* level = Edit(QStringLiteral("txtStarterLevel"));
        Type(level, QStringLiteral("42"));
        QVERIFY(window_->isWindowModified());
        // The mark follows from comparing the fields with the file, not from whether a key was
        // pressed: typing the old value back takes it away.
        Type(level, QStringLiteral("5")); // as the file holds it again
        QVERIFY(!window_->isWindowModified());
        // A partly typed name counts as an edit already, before the field is left and the text
        // becomes a choice.
        Type(Combo(QStringLiteral("cboRivalItem(0)")), QStringLiteral("pot"));
        QVERIFY(window_->isWindowModified());
        Save();
        QVERIFY(!window_->isWindowModified());
        const fs::path text = *dir_ / "notes.gba";
        // Too little like a ROM to pass the header check, so the window ends up without a file and
        // its title goes back to the bare name. The stream is a temporary and is closed at the end
        // of the statement.
        std::ofstream(text) << std::string(400, 'x');
        Open(text);
        QCOMPARE(window_->windowTitle(), QStringLiteral("Kestrel"));
        QVERIFY(!window_->isWindowModified());
    }

    // "Saved <file>: N bytes changed" until the next edit.
    void statusLineSaysWhatASaveChanged() {
        // The line's text before any save, needed to see it come back after the next edit.
        const QString tagline = Status();
        const fs::path rom = Retail(EnglishFireRed());
        Open(rom);
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        Type(Edit(QStringLiteral("txtStarterLevel")), QStringLiteral("42"));
        Type(Combo(QStringLiteral("cboList(0)")), QStringLiteral("mew"));
        Save();
        const std::vector<std::uint8_t> after = ReadWholeFile(rom);
        // Counted from the two images and not taken from the window, so the number in the message
        // is checked against what happened to the file. A byte written with its old value does not
        // count.
        int changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            changed += before[i] != after[i];
        QVERIFY(changed > 0);
        // In full; the line itself shortens a long path in its middle.
        QCOMPARE(W(QStringLiteral("Label11"))->toolTip(),
                 QStringLiteral("Saved %1: %2 bytes changed")
                     .arg(QDir::toNativeSeparators(Q(rom)), QString::number(changed)));
        QVERIFY(Status().startsWith(QStringLiteral("Saved ")));
        QVERIFY(W(QStringLiteral("Label11"))->isEnabled());
        // The next edit makes the report out of date, so the line returns to its first text and
        // the tooltip with the full path goes away.
        Type(Edit(QStringLiteral("txtStarterLevel")), QStringLiteral("43"));
        QCOMPARE(Status(), tagline);
        QVERIFY(W(QStringLiteral("Label11"))->toolTip().isEmpty());
        QVERIFY(messages_->boxes.isEmpty());
    }

    // ---- Values the game cannot use ----

    void levelsOutsideTheGameAreRefused_data() {
        // The column field is the wording the message uses for the box. Leading zeros may be
        // typed, so "000" gets as far as the save and has to be refused for its value.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("field");
        QTest::newRow("starter's level 0") << "txtStarterLevel" << "0" << "the starter's level";
        QTest::newRow("starter's level 000") << "txtStarterLevel" << "000"
                                             << "the starter's level";
        QTest::newRow("rival's level emptied")
            << "txtRivalLevel(1)" << "" << "the level of the rival's 2nd Pokémon";
    }
    void levelsOutsideTheGameAreRefused() {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, field);
        const fs::path rom = Retail(EnglishFireRed());
        Open(rom);
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        Type(Edit(box), keys);
        // An emptied box is refused with the same message as a 0. The one about a missing number
        // is for a text that is none, such as the "x" in saveRefusesAFieldWithoutAValue.
        if (keys.isEmpty())
            QTest::keyClick(Edit(box), Qt::Key_Backspace);
        Save();
        QCOMPARE(messages_->texts(),
                 QStringList{QStringLiteral("The file %1 was not saved: %2 must be between 1 and "
                                            "100.")
                                 .arg(QDir::toNativeSeparators(Q(rom)), field)});
        QVERIFY(ReadWholeFile(rom) == before);
        QCOMPARE(window_->focusWidget(), Edit(box));
    }

    // The game would hand the player an empty Pokémon: the save asks first.
    void noPokemonAsTheStarterAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancel") << "Cancel";
        QTest::newRow("save") << "Save";
    }
    void noPokemonAsTheStarterAsksFirst() {
        QFETCH(QString, answer);
        const Build emerald = EnglishEmerald();
        const fs::path rom = Retail(emerald);
        Open(rom);
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        // Entry 0 is a valid choice from the list, which is why the save asks and does not refuse.
        Choose(Combo(QStringLiteral("cboList(1)")), 0);
        messages_->answers = {answer};
        Save();
        QCOMPARE(messages_->texts(),
                 QStringList{QStringLiteral("In %1, the 2nd Pokéball holds \u201cNo Pokémon\u201d: "
                                            "the game would give the player an empty Pokémon. "
                                            "Save all the same?")
                                 .arg(QDir::toNativeSeparators(Q(rom)))});
        const std::uint64_t a = static_cast<std::uint64_t>(emerald.a);
        if (answer == QLatin1String("Cancel")) {
            QVERIFY(ReadWholeFile(rom) == before);
            QCOMPARE(window_->focusWidget(), Combo(QStringLiteral("cboList(1)")));
        } else {
            // The second ball takes the two bytes at a + 2, and both have to be 0 after the user
            // agreed.
            QCOMPARE(PeekByte(rom, a + 2), 0);
            QCOMPARE(PeekByte(rom, a + 3), 0);
        }
    }

    // The user's own read-only file is made writable only once the user agrees.
    void ownReadOnlyFileAsksBeforeItIsMadeWritable_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancel") << "Cancel";
        QTest::newRow("save") << "Save";
    }
    void ownReadOnlyFileAsksBeforeItIsMadeWritable() {
#ifdef _WIN32
        QSKIP("POSIX modes");
#else
        QFETCH(QString, answer);
        const fs::path rom = Retail(EnglishEmerald());
        Open(rom);
        Type(Edit(QStringLiteral("txtStarterLevel")), QStringLiteral("42"));
        const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        // The mode changes after the file was loaded and edited, so the save is the first step
        // that meets it.
        fs::permissions(rom, readOnly);
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        messages_->answers = {answer};
        {
            // Root could write the file in spite of its mode and the question would not come up.
            // The file belongs to the test's own user, who may change its mode without any special
            // right.
            const WithoutPermissionOverride asAnyUser;
            QVERIFY(asAnyUser.active());
            Save();
        }
        QCOMPARE(messages_->texts(),
                 QStringList{QStringLiteral("%1 is read-only. Make it writable and save?")
                                 .arg(QDir::toNativeSeparators(Q(rom)))});
        QCOMPARE(Buttons(), (QStringList{"Cancel", "Save"}));
        const bool save = answer == QLatin1String("Save");
        QCOMPARE(ReadWholeFile(rom) != before, save);
        // Cancel must leave the mode alone as well as the content; after Save the owner's write
        // bit has been set.
        QCOMPARE((fs::status(rom).permissions() & fs::perms::owner_write) != fs::perms::none, save);
        QCOMPARE(window_->isWindowModified(), !save);
#endif
    }

    // ---- Keys ----

    // A menu command's shortcut works while any field has the focus: no field takes it as
    // an editing key (under X11 a line edit reads Ctrl+E as "end of line").
    void shortcutsWorkFromEveryField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        // Both kinds of fields, the player's and the rival's, each with one species, one level and
        // one item.
        for (const char* field : {"cboList(0)", "txtStarterLevel", "cboHeldItem", "cboList(4)",
                                  "txtRivalLevel(2)", "cboRivalItem(1)"}) {
            QTest::addRow("Ctrl+E in %s", field) << field << "mnuExportPatch" << int(Qt::Key_E);
            QTest::addRow("Ctrl+S in %s", field) << field << "mnuSaveROM" << int(Qt::Key_S);
        }
    }
    void shortcutsWorkFromEveryField() {
        QFETCH(QString, field);
        QFETCH(QString, action);
        QFETCH(int, key);
        Open(Retail(EnglishEmerald()));
        QWidget* control = W(field);
        control->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), control);
        // Watches the action itself, so the test does not depend on what the command does
        // afterwards. It has to be in place before the key is sent.
        QSignalSpy triggered(Action(action), &QAction::triggered);
        // Sent to the focused widget and not to the window as Press() does. Qt offers a key to the
        // widget with the focus before it becomes a shortcut, and that is the moment when a field
        // could claim it.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key),
                        Qt::ControlModifier);
        QCOMPARE(triggered.count(), 1);
    }

    // An Alt+letter that opens no menu is not typed into the field.
    void altLettersAreNotTyped_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::newRow("French Alt+H in a species") << Language::French << "cboList(0)"
                                                   << int(Qt::Key_H);
        QTest::newRow("German Alt+Q in a rival's species") << Language::German << "cboList(3)"
                                                           << int(Qt::Key_Q);
    }
    void altLettersAreNotTyped() {
        QFETCH(Language, language);
        QFETCH(QString, field);
        QFETCH(int, key);
        SetLanguage(language);
        window_ = std::make_unique<frmMain>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        Open(Retail(EnglishEmerald()));
        QWidget* control = W(field);
        control->setFocus(Qt::TabFocusReason);
        // A combo box and a level field give their text through different calls; the expression
        // below picks the right one, before and after the key.
        auto* combo = qobject_cast<QComboBox*>(control);
        const QString before = combo ? combo->currentText() : Edit(field)->text();
        // The letter is one that opens no menu in that language, so the key has no use at all and
        // must not fall through to the field as text.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::AltModifier);
        QCOMPARE(combo ? combo->currentText() : Edit(field)->text(), before);
        QVERIFY(!window_->isWindowModified());
    }

    // ---- A window that fits ----

    // On a screen smaller than the values (run on 1366 x 768 at 150 %, with a window
    // manager), the window fits the free area and each control is scrolled into view as
    // the focus reaches it.
    void everyControlIsReachable() {
        Open(Retail(EnglishEmerald()));
        // The frame is measured, and it is complete only after the window manager has added its
        // border and chosen a place.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTest::qWait(200); // the window manager's frame and placement
        const QRect area = window_->screen()->availableGeometry();
        const QRect frame = window_->frameGeometry();
        // One pixel of tolerance, since sizes are rounded when the display is scaled. On failure
        // the message gives both rectangles.
        QVERIFY2(area.contains(frame.topLeft()) && frame.height() <= area.height() + 1 &&
                     frame.width() <= area.width() + 1,
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5,%6 %7x%8")
                                .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                .arg(frame.height()).arg(area.x()).arg(area.y())
                                .arg(area.width()).arg(area.height())));
        auto* view = W<QScrollArea>(QStringLiteral("clientView"));
        QWidget* control = Combo(QStringLiteral("cboList(0)"));
        control->setFocus(Qt::TabFocusReason);
        // Follows the Tab key from the first species until it reaches a control a second time, so
        // the walk ends however many controls there are.
        QSet<QWidget*> seen;
        while (!seen.contains(control)) {
            seen.insert(control);
            QVERIFY2(view->widget()->isAncestorOf(control),
                     qPrintable(QStringLiteral("the focus left the values: ") +
                                control->objectName() + QLatin1Char(' ') +
                                QLatin1String(control->metaObject()->className())));
            // The control's rectangle in the coordinates of the visible part. It has to lie in
            // there completely, so a control that is scrolled halfway into view fails.
            const QRect shown(control->mapTo(view->viewport(), QPoint(0, 0)), control->size());
            QVERIFY2(view->viewport()->rect().contains(shown),
                     qPrintable(control->objectName() + QStringLiteral(" is not in view")));
            QTest::keyClick(control, Qt::Key_Tab);
            control = QApplication::focusWidget();
            QVERIFY(control);
        }
        // The window has 17 fields and buttons, and of the two options one is a stop. The box for
        // the later battles does not count, as this image lacks the trainer table and it is
        // disabled.
        QCOMPARE(seen.size(), 16); // the options take the focus on the chosen one only
    }

    void layoutFitsEveryLanguageAndFont_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("rse");
        QTest::addColumn<double>("fontFactor");
        const std::pair<const char*, Language> languages[] = {
            {"English", Language::English}, {"German", Language::German},
            {"French", Language::French},   {"Italian", Language::Italian},
            {"Spanish", Language::Spanish}, {"Dutch", Language::Dutch}};
        // Six languages, two families and every font size in kFontSizes, each combination as a row
        // of its own, so that a failure names it.
        for (const auto& [name, language] : languages)
            for (const bool rse : {true, false})
                for (const auto& [size, factor] : kFontSizes)
                    QTest::addRow("%s, %s, %s font", name, rse ? "RSE" : "FRLG", size)
                        << language << rse << factor;
    }
    void layoutFitsEveryLanguageAndFont() {
        QFETCH(Language, language);
        QFETCH(bool, rse);
        QFETCH(double, fontFactor);
        const QFont platformFont = QApplication::font();
        // The font belongs to the whole application. The guard puts it back even when a failed
        // check leaves the function early, so later tests measure with the platform's own font.
        const auto restore = qScopeGuard([&] { QApplication::setFont(platformFont); });
        QFont font = platformFont;
        font.setPointSizeF(platformFont.pointSizeF() * fontFactor);
        // Set before the window is built, as the language is, because the window from init() was
        // laid out with the old font.
        QApplication::setFont(font);
        SetLanguage(language);
        window_ = std::make_unique<frmMain>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QWidget* values = W(QStringLiteral("client"));
        // Checked once in the empty state and again with a ROM, since the hint and the ROM
        // information take turns in being shown.
        QStringList faults = LayoutFaults(values); // the hint to open a ROM shown
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The long name is for the status line, which has to stay within its frame after the save
        // and shorten what does not fit.
        Open(Retail(rse ? EnglishEmerald() : GermanLeafGreen(),
                    "a ROM with a long name, as files downloaded often have.gba"));
        VerifyLoaded(rse);
        Save(); // the status line names the file
        QVERIFY(W<QLabel>(QStringLiteral("Label11"))->toolTip().contains(QStringLiteral("long")));
        QVERIFY(messages_->boxes.isEmpty());

        // Drawn as 577 x 587 pixels for a 9-point font at 96 dpi; larger in proportion. The
        // window may be smaller, its values scrolling; what they are drawn on is not.
        const double scale =
            std::max(1.0, font.pointSizeF() * window_->logicalDpiY() / (9.0 * 96.0));
        const QSize client = W(QStringLiteral("client"))->size();
        QVERIFY2(std::abs(client.width() - 577 * scale) <= 1 &&
                     std::abs(client.height() - 587 * scale) <= 1,
                 qPrintable(QStringLiteral("client area %1x%2 at scale %3")
                                .arg(client.width())
                                .arg(client.height())
                                .arg(scale)));
        faults = LayoutFaults(values);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Each caption is as large as its text, as QLabel itself would make it (the status
        // line, Label11, takes its frame's width).
        for (const QLabel* label : values->findChildren<QLabel*>()) {
            // A label without text has no size of its own to compare.
            if (label->text().isEmpty() || label->objectName() == QLatin1String("Label11"))
                continue;
            QVERIFY2(label->size() == label->sizeHint(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3x%4, its text %5x%6")
                                    .arg(label->objectName(), label->text())
                                    .arg(label->width())
                                    .arg(label->height())
                                    .arg(label->sizeHint().width())
                                    .arg(label->sizeHint().height())));
        }
    }

    // Where a window goes on the available area of its screen.
    void placeInside_data() {
        // The frame is centred where it fits: (1000 - 600) / 2 = 200, and below a panel of 40 it
        // is 40 + (760 - 400) / 2 = 220. An odd rest is rounded down, 311 / 2 to 155. Where it
        // does not fit it starts at the edge of the area. A screen on the left has negative
        // positions, as -1280 + 680 / 2 = -940.
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("fits: centred")
            << QSize(600, 400) << QRect(0, 0, 1000, 800) << QPoint(200, 200);
        QTest::newRow("panel at the top")
            << QSize(600, 400) << QRect(0, 40, 1000, 760) << QPoint(200, 220);
        QTest::newRow("taller than the area")
            << QSize(600, 640) << QRect(0, 32, 911, 480) << QPoint(155, 32);
        QTest::newRow("wider than the area")
            << QSize(1200, 400) << QRect(64, 0, 1000, 800) << QPoint(64, 200);
        QTest::newRow("larger both ways")
            << QSize(1200, 900) << QRect(10, 20, 1000, 800) << QPoint(10, 20);
        QTest::newRow("second screen on the left")
            << QSize(600, 400) << QRect(-1280, 0, 1280, 1024) << QPoint(-940, 312);
    }
    void placeInside() {
        QFETCH(QSize, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, topLeft);
        QCOMPARE(PlaceInside(frame, area), topLeft);
    }

    // The real window on its screen: the whole frame inside the available area, centred
    // where it fits, else from the area's top or left edge, so that the menu bar is never
    // above the screen. Run again on a 1366 x 768 screen at 150 % (tests/gui/CMakeLists.txt).
    void placedInsideTheScreen() {
        const QRect area = window_->screen()->availableGeometry();
        const QRect frame = window_->frameGeometry();
        // Before the window is framed its title bar is the style's estimate.
        const int slack = window_->style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                          2 * window_->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        // The same rule for both directions. The checks stand in a lambda, so a failure leaves
        // only the lambda and the other direction is still looked at.
        const auto verifyAxis = [&](int start, int length, int areaStart, int areaLength) {
            if (length <= areaLength) {
                QVERIFY(start >= areaStart && start + length <= areaStart + areaLength);
                // Compares twice the middle of the frame with twice the middle of the area, which
                // avoids halves: a frame of 600 at 200 gives 1000, as does an area of 1000 at 0.
                // The allowance is needed because the frame was estimated when the place was
                // worked out.
                QVERIFY(std::abs(2 * start + length - (2 * areaStart + areaLength)) <= slack);
            } else {
                QCOMPARE(start, areaStart);
            }
        };
        verifyAxis(frame.left(), frame.width(), area.left(), area.width());
        verifyAxis(frame.top(), frame.height(), area.top(), area.height());
        QVERIFY(window_->menuBar()->mapToGlobal(QPoint(0, 0)).y() >= area.top());
    }

    // The rival's later battles, in a ROM that has them (PutLaterBattles): the option is
    // offered but not chosen for the game's own species; chosen, the save writes what the
    // core writes with it (whole files compared), says which team it left alone where one
    // is not as the game has it, and the reload finds the option chosen.
    void rivalFollowsSavesTheLaterBattles_data() {
        // game is the index into the list of builds in the test. Each family has one row with the
        // teams as they should be and one with a changed team.
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("Emerald, female rival") << 0 << false;
        QTest::newRow("Ruby, a team changed by another tool") << 1 << true;
        QTest::newRow("FireRed") << 2 << false;
        QTest::newRow("LeafGreen, a team changed by another tool") << 3 << true;
    }
    void rivalFollowsSavesTheLaterBattles() {
        QFETCH(int, game);
        QFETCH(bool, damaged);
        const std::array<Build, 4> builds{EnglishEmerald(), EnglishRuby(), EnglishFireRed(),
                                          GermanLeafGreen()};
        const Build& build = builds[static_cast<std::size_t>(game)];
        const bool rse = build.family == "RSE";
        const fs::path rom = *dir_ / "rom.gba";
        // Not made with Retail(), since PutLaterBattles puts in the tables this option needs.
        MakeRetailRom(rom, build);
        const LaterLayout layout = PutLaterBattles(rom, build);
        // The window opens RSE with the female rival.
        const auto team = std::find_if(layout.teams.begin(), layout.teams.end(),
                                       [&](const LaterTeam& t) { return t.maleRival == !rse; });
        QVERIFY(team != layout.teams.end());
        if (damaged)
            PokeByte(rom, team->record, PeekByte(rom, team->record) ^ 2);

        Open(rom);
        auto* follows = W<QCheckBox>(QStringLiteral("chkRivalFollows"));
        QVERIFY(follows->isEnabled());
        QVERIFY(!follows->isChecked());
        QVERIFY(!window_->isWindowModified());
        // Squirtle is species 7, the number the copy below gets for the same Pokémon. The two must
        // agree or the files cannot be equal.
        Type(Combo(QStringLiteral("cboList(3)")), QStringLiteral("Squirtle"));
        Leave(Combo(QStringLiteral("cboList(3)")));
        // A check box reacts to clicks on its box and its text only. The middle of a wide one may
        // lie beside the text, so the click goes close to the left edge.
        QTest::mouseClick(follows, Qt::LeftButton, {}, QPoint(4, follows->height() / 2));
        QVERIFY(follows->isChecked());

        // What the core writes with the option, on a copy.
        const fs::path expected = *dir_ / "expected.gba";
        // Copied while the window's edits are still unsaved, so the copy starts from the very
        // bytes the window has loaded.
        fs::copy_file(rom, expected);
        {
            RomAccess access(expected, RomAccess::Mode::Write);
            // The second argument chooses the male rival, as the window does for FRLG and not for
            // RSE.
            const AcceptedRom accepted = *AcceptRom(access.Header(), !rse);
            StarterValues values = access.Read(accepted).values;
            values.species[3] = 7;
            access.Write(accepted, values, nullptr, true);
            // Closed before the copy is read for the comparison.
            access.Close();
        }
        const auto before = ReadWholeFile(rom);
        Save();
        QCOMPARE(ReadWholeFile(rom), ReadWholeFile(expected));
        const auto changed = DifferingOffsets(before, ReadWholeFile(rom));
        // Looks at one place inside the team: the byte four after the start of its last entry. It
        // changes once when the team follows the new species, and not at all when the team was
        // left alone.
        QCOMPARE(std::count(changed.begin(), changed.end(), team->lastEntry + 4), damaged ? 0 : 1);
        const QStringList texts = messages_->texts();
        QCOMPARE(texts.size(), damaged ? 1 : 0);
        if (damaged)
            QVERIFY2(texts.front().contains(QStringLiteral("(%1)").arg(team->trainerId)),
                     qPrintable(texts.front()));

        Press(Qt::Key_F5);
        // The choice is not stored anywhere by itself: Reload derives it from the teams in the
        // file. A team that was left alone does not follow the rival, so the box comes up
        // unchecked.
        QCOMPARE(W<QCheckBox>(QStringLiteral("chkRivalFollows"))->isChecked(), !damaged);
    }

    // Where the ROM lacks what the option needs, it is not offered, and says why.
    void rivalFollowsIsUnavailableWithoutTheTables_data() {
        // why is the id of the reason expected in the tooltip. The two rows need different images,
        // as the second has the trainer table and lacks the evolutions.
        QTest::addColumn<bool>("trainerTable");
        QTest::addColumn<int>("why");
        QTest::newRow("no trainer table") << false << int(kStrNoTrainerTable);
        QTest::newRow("no evolution table") << true << int(kStrNoEvolutionTable);
    }
    void rivalFollowsIsUnavailableWithoutTheTables() {
        QFETCH(bool, trainerTable);
        QFETCH(int, why);
        fs::path rom = *dir_ / "rom.gba";
        if (trainerTable) {
            MakeRetailRom(rom, EnglishEmerald());
            const LaterLayout layout = PutLaterBattles(rom, EnglishEmerald());
            PokeByte(rom, layout.evolutions + 40, 0); // species 1's entry, which finds it
        } else {
            // Has the rival's first records only, without the table of trainers that
            // PutLaterBattles would add.
            rom = Retail(EnglishEmerald());
        }
        Open(rom);
        auto* follows = W<QCheckBox>(QStringLiteral("chkRivalFollows"));
        QVERIFY(!follows->isEnabled());
        QVERIFY(!follows->isChecked());
        // The reason stands in the tooltip of the disabled box, so opening such a ROM brings up no
        // message.
        QCOMPARE(follows->toolTip(), S(why));
        QVERIFY(messages_->boxes.isEmpty());
    }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
