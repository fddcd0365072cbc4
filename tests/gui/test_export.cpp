// File > Export Patch... and File > Save Copy As... driven as a user drives them: values
// typed into the real controls, the real save dialog given a name and accepted, message
// boxes read and answered. The ROMs are synthetic 16 MiB images forged to the CRC32 of
// the retail image of their build (tests/support/synthetic_rom.h), so that the window's
// retail check finds them clean; the patches are applied by the test applier, written
// apart from the patch library.
#include "kestrel_core.h"
#include "kestrel_ui.h"
#include "localiser.h"
#include "patch_applier.h"
#include "synthetic_rom.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#ifndef _WIN32
#include <sys/resource.h>
#endif

using namespace kestrel;
using namespace kestrel::testing;
namespace fs = std::filesystem;

namespace {

QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Answers each modal window as it opens: the save dialog with a typed name, message
// boxes with a chosen button. What every box said is kept; a box with no answer queued
// is closed with its default button, a dialog with none is cancelled.
class ModalDriver : public QObject {
  public:
    using Answer = std::function<void(QWidget*)>;

    ModalDriver() {
        connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
        timer_.start(5);
    }

    std::deque<Answer> answers;
    QStringList boxes;   // the texts of the message boxes, in order
    int dialogsSeen = 0; // save dialogs shown

    // Types `name` into the dialog's file name (replacing the suggestion), picks the filter
    // that starts with `filter` when one is given, and accepts as Return would.
    static Answer SaveAs(const QString& name, const QString& filter = QString()) {
        return [=](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            QVERIFY2(dialog, "a save dialog was expected");
            if (!filter.isEmpty()) { // with the keyboard in the file type list
                auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                QVERIFY(types);
                types->setFocus();
                for (int tries = 0; tries < 4 && !types->currentText().startsWith(filter); ++tries)
                    QTest::keyClick(types, Qt::Key_Down);
                QVERIFY(types->currentText().startsWith(filter));
            }
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->selectAll();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        };
    }
    static Answer Cancel() {
        return [](QWidget* widget) {
            QVERIFY(qobject_cast<QFileDialog*>(widget));
            static_cast<QDialog*>(widget)->reject();
        };
    }
    // Clicks the message box's button whose text is `button`.
    static Answer Click(const QString& button) {
        return [=](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            QVERIFY2(box, "a message box was expected");
            QStringList texts;
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == button)
                    return b->click();
                texts << b->text();
            }
            QFAIL(qPrintable(QStringLiteral("no button ") + button + QStringLiteral(" in ") +
                             texts.join(QLatin1Char(','))));
        };
    }

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal == last_ && ++stuck_ > 400) { // two seconds: an answer failed
            QTest::qFail("a modal window stayed open", __FILE__, __LINE__);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        }
        if (!modal || modal == last_)
            return;
        last_ = modal;
        stuck_ = 0;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            boxes << box->text();
        if (qobject_cast<QFileDialog*>(modal))
            ++dialogsSeen;
        if (!answers.empty()) {
            // Out of this timer's slot: an answer may open the next modal window, which
            // this timer must then be free to answer.
            const Answer answer = answers.front();
            answers.pop_front();
            QTimer::singleShot(0, modal, [answer, modal] { answer(modal); });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->done(QMessageBox::Ok);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    }
    QTimer timer_;
    QPointer<QWidget> last_;
    int stuck_ = 0;
};

// Everything in the folder but the ROM, by name.
QStringList OtherFiles(const fs::path& folder, const fs::path& rom) {
    QStringList names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path() != rom)
            names << QString::fromStdString(entry.path().filename().string());
    names.sort();
    return names;
}

#ifndef _WIN32
// A file size limit for this process, for making a write fail for real (root included).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

  private:
    rlimit old_{};
};
#endif

} // namespace

class ExportTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<frmMain> window_;
    std::unique_ptr<ModalDriver> driver_;

    template <typename T = QWidget> T* W(const QString& name) const {
        T* found = window_->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QAction* Action(const char* name) const { return W<QAction>(QLatin1String(name)); }
    QComboBox* Combo(const char* name) const { return W<QComboBox>(QLatin1String(name)); }

    fs::path Clean(const Build& build, const std::string& name = "rom.gba") {
        const fs::path rom = *dir_ / name;
        MakeKnownRetailRom(rom, build);
        return rom;
    }
    void Open(const fs::path& rom) { window_->OpenRomFile(Q(rom)); }
    // The status line's full text (a long path is shortened in what it shows).
    QString Status() const {
        return window_->findChild<QLabel*>(QStringLiteral("Label11"))->toolTip();
    }
    // Typed and left in the control: the command must settle it itself.
    void Type(QComboBox* combo, const QString& text) {
        combo->setFocus(Qt::MouseFocusReason);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, text);
    }
    // A starter, a rival level and a rival item (whose trainer record's flag goes with
    // it), the last one still being typed when the command runs.
    void Edit() {
        Type(Combo("cboList(0)"), QStringLiteral("pikachu"));
        auto* level = W<QLineEdit>(QStringLiteral("txtRivalLevel(1)"));
        level->setFocus(Qt::MouseFocusReason);
        level->selectAll();
        QTest::keyClicks(level, QStringLiteral("42"));
        Type(Combo("cboRivalItem(2)"), QStringLiteral("master"));
    }
    // What Save writes into `rom`, from a copy of it, leaving `rom` as it is.
    std::vector<std::uint8_t> WhatSaveWrites(const fs::path& rom) {
        const std::vector<std::uint8_t> before = ReadWholeFile(rom);
        Action("mnuSaveROM")->trigger();
        std::vector<std::uint8_t> saved = ReadWholeFile(rom);
        std::ofstream(rom, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(before.data()),
                   static_cast<std::streamsize>(before.size()));
        return saved;
    }

  private slots:
    void init() {
        SetLanguage(Language::English);
        dir_ = std::make_unique<TempDir>();
        driver_ = std::make_unique<ModalDriver>();
        window_ = std::make_unique<frmMain>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void cleanup() {
        window_.reset();
        driver_.reset();
        dir_.reset();
    }

    void commandsFollowSave() {
        QCOMPARE(Action("mnuExportPatch")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(Action("mnuExportPatch")->text(), QStringLiteral("&Export Patch..."));
        QCOMPARE(Action("mnuSaveCopy")->text(), QStringLiteral("Save &Copy As..."));
        for (const char* name : {"mnuExportPatch", "mnuSaveCopy"})
            QVERIFY(!Action(name)->isEnabled());
        Open(Clean(EnglishFireRed()));
        for (const char* name : {"mnuExportPatch", "mnuSaveCopy"})
            QVERIFY(Action(name)->isEnabled());
        const fs::path refused = *dir_ / "other.gba";
        MakeHeaderOnly(refused, "POKEMON FIRE", "BPRX", 0, 4096);
        Open(refused);
        for (const char* name : {"mnuExportPatch", "mnuSaveCopy"})
            QVERIFY(!Action(name)->isEnabled());

        SetLanguage(Language::German);
        frmMain german;
        QCOMPARE(german.findChild<QAction*>(QStringLiteral("mnuExportPatch"))->text(),
                 QStringLiteral("Patch &exportieren..."));
        QCOMPARE(german.findChild<QAction*>(QStringLiteral("mnuSaveCopy"))->text(),
                 QStringLiteral("Kopie speichern &unter..."));
    }

    void exportPatch_data() {
        QTest::addColumn<bool>("rse");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("Emerald, BPS by its name") << true << "edit.bps"
                                                  << ""
                                                  << "edit.bps";
        QTest::newRow("Emerald, IPS by the filter") << true << "edit"
                                                    << "IPS"
                                                    << "edit.ips";
        QTest::newRow("FireRed, BPS by the filter") << false << "edit"
                                                    << "BPS"
                                                    << "edit.bps";
        QTest::newRow("FireRed, IPS by its name") << false << "edit.ips"
                                                  << ""
                                                  << "edit.ips";
        QTest::newRow("placeholders in the name") << false << "%1 %2.ips"
                                                  << ""
                                                  << "%1 %2.ips";
    }
    // The patch turns the ROM into exactly what Save writes now; the ROM is untouched.
    void exportPatch() {
        QFETCH(bool, rse);
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        const fs::path rom = Clean(rse ? EnglishEmerald() : EnglishFireRed());
        Open(rom);
        const std::vector<std::uint8_t> original = ReadWholeFile(rom);
        Edit();
        driver_->answers.push_back(ModalDriver::SaveAs(typed, filter));
        Action("mnuExportPatch")->trigger();
        const QString status = Status();

        QCOMPARE(driver_->dialogsSeen, 1);
        const fs::path patch = *dir_ / written.toStdString();
        QVERIFY2(fs::exists(patch), qPrintable(driver_->boxes.join('\n')));
        QCOMPARE(OtherFiles(dir_->path(), rom), QStringList{written});
        QVERIFY(ReadWholeFile(rom) == original);

        const std::vector<std::uint8_t> saved = WhatSaveWrites(rom);
        const std::vector<std::uint8_t> bytes = ReadWholeFile(patch);
        const auto applied = written.endsWith(QLatin1String(".bps")) ? ApplyBps(original, bytes)
                                                                     : ApplyIps(original, bytes);
        QVERIFY(applied == saved);
        const std::size_t changed = DifferingOffsets(original, saved).size();
        // The rival's item takes effect through its trainer record's flag, in the patch too.
        const Build build = rse ? EnglishEmerald() : EnglishFireRed();
        QCOMPARE(int(saved[RivalRecordOffsets(build, false)[2]]), int(kPartyFlagHeldItem));
        QVERIFY(changed >= 4);
        QCOMPARE(driver_->boxes,
                 QStringList{QStringLiteral("The patch was written to %1.\nBytes it changes in "
                                            "the ROM: %2.")
                                 .arg(QDir::toNativeSeparators(Q(patch)),
                                      QString::number(changed))});
        QCOMPARE(status, QStringLiteral("Saved %1: %2 bytes changed")
                             .arg(QDir::toNativeSeparators(Q(patch)), QString::number(changed)));
    }

    void dialogSuggestsTheRomsFolderAndName() {
        const fs::path rom = Clean(EnglishEmerald(), "my rom.gba");
        Open(rom);
        Edit();
        QString suggested, directory;
        QStringList filters;
        QSize size;
        driver_->answers.push_back([&](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            QVERIFY(dialog);
            size = dialog->size();
            suggested = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            directory = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            dialog->reject();
        });
        Action("mnuExportPatch")->trigger();
        QCOMPARE(suggested, QStringLiteral("my rom.bps"));
        QCOMPARE(directory, QDir(Q(dir_->path())).absolutePath());
        // Room for the columns: 800 x 500 at the font the window was drawn for, or larger.
        QVERIFY2(size.width() >= 800 && size.height() >= 500,
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        QCOMPARE(filters, (QStringList{"BPS patch (*.bps)", "IPS patch (*.ips)"}));
        QVERIFY(driver_->boxes.isEmpty()); // cancelled: nothing said, nothing written
        QVERIFY(OtherFiles(dir_->path(), rom).isEmpty());
    }

    void aPatchThatChangesNothingIsNotWritten() {
        const fs::path rom = Clean(EnglishFireRed()); // Save would write what it holds
        Open(rom);
        Action("mnuExportPatch")->trigger();
        QCOMPARE(driver_->dialogsSeen, 0);
        QCOMPARE(
            driver_->boxes,
            QStringList{QStringLiteral("The edited values are the ones %1 already holds: a patch "
                                       "would change nothing, so none was written.")
                            .arg(QDir::toNativeSeparators(Q(rom)))});
        QVERIFY(OtherFiles(dir_->path(), rom).isEmpty());
    }

    // A base that is a known build but not clean: asked first, Cancel writes nothing.
    void aBaseThatIsNotCleanIsAskedAbout() {
        const fs::path rom = Clean(EnglishEmerald());
        PokeByte(rom, 0x1000, 0xAB); // a change beyond Kestrel's fields
        Open(rom);
        Edit();
        driver_->answers.push_back(ModalDriver::Click(QStringLiteral("Cancel")));
        Action("mnuExportPatch")->trigger();
        QCOMPARE(driver_->boxes.size(), 1);
        QVERIFY2(driver_->boxes.front().contains(QStringLiteral("changed beyond the values")),
                 qPrintable(driver_->boxes.front()));
        QCOMPARE(driver_->dialogsSeen, 0);
        QVERIFY(OtherFiles(dir_->path(), rom).isEmpty());

        driver_->answers = {ModalDriver::Click(QStringLiteral("Export")),
                            ModalDriver::SaveAs(QStringLiteral("edit.bps"))};
        Action("mnuExportPatch")->trigger();
        QCOMPARE(OtherFiles(dir_->path(), rom), QStringList{"edit.bps"});

        // Saved once: only Kestrel's fields differ from the retail image now.
        const fs::path saved = Clean(EnglishFireRed(), "saved.gba");
        Open(saved);
        Edit();
        Action("mnuSaveROM")->trigger();
        Type(Combo("cboList(1)"), QStringLiteral("mew"));
        driver_->boxes.clear();
        driver_->answers = {ModalDriver::Click(QStringLiteral("Cancel"))};
        Action("mnuExportPatch")->trigger();
        QCOMPARE(driver_->boxes.size(), 1);
        QVERIFY2(driver_->boxes.front().contains(QStringLiteral("already changed by a save")),
                 qPrintable(driver_->boxes.front()));
    }

    // The check belongs to the file open now, not to one opened before.
    void theCheckFollowsTheOpenFile() {
        const fs::path modified = Clean(EnglishEmerald(), "modified.gba");
        PokeByte(modified, 0x1000, 0xAB);
        const fs::path clean = Clean(EnglishEmerald(), "clean.gba");
        Open(modified);
        Open(clean);
        Edit();
        driver_->answers.push_back(ModalDriver::SaveAs(QStringLiteral("edit.bps")));
        Action("mnuExportPatch")->trigger();
        QCOMPARE(driver_->boxes.size(), 1); // "written", no question
        QVERIFY(fs::exists(*dir_ / "edit.bps"));
    }

    void thePatchNeverReplacesTheRom() {
        const fs::path rom = Clean(EnglishEmerald());
        Open(rom);
        Edit();
        const std::vector<std::uint8_t> original = ReadWholeFile(rom);
        // The dialog asks before replacing an existing file: yes.
        driver_->answers = {ModalDriver::SaveAs(QStringLiteral("rom.gba")),
                            ModalDriver::Click(QStringLiteral("&Yes"))};
        Action("mnuExportPatch")->trigger();
        QVERIFY(ReadWholeFile(rom) == original);
        QVERIFY2(driver_->boxes.last().contains(QStringLiteral("is the ROM itself")),
                 qPrintable(driver_->boxes.join('\n')));
    }

    void aFailedWriteLeavesNoFile() {
#ifdef _WIN32
        QSKIP("needs a file size limit (RLIMIT_FSIZE) to make the write fail");
#else
        const fs::path rom = Clean(EnglishFireRed());
        Open(rom);
        Edit();
        const std::vector<std::uint8_t> original = ReadWholeFile(rom);
        {
            const FileSizeLimit limit(8); // the patch's first bytes fail
            driver_->answers.push_back(ModalDriver::SaveAs(QStringLiteral("edit.bps")));
            Action("mnuExportPatch")->trigger();
        }
        QCOMPARE(driver_->boxes.size(), 1);
        QVERIFY2(driver_->boxes.front().contains(QStringLiteral("could not be written")),
                 qPrintable(driver_->boxes.front()));
        QVERIFY2(driver_->boxes.front().contains(QStringLiteral("File too large")),
                 qPrintable(driver_->boxes.front()));
        {
            const FileSizeLimit limit(1 << 20); // the copy's second MiB fails
            driver_->answers.push_back(ModalDriver::SaveAs(QStringLiteral("copy.gba")));
            Action("mnuSaveCopy")->trigger();
        }
        QCOMPARE(driver_->boxes.size(), 2);
        QVERIFY(driver_->boxes.back().contains(QStringLiteral("could not be written")));
        QVERIFY(OtherFiles(dir_->path(), rom).isEmpty());
        QVERIFY(ReadWholeFile(rom) == original);
#endif
    }

    void refusedLikeSaveWhenAnotherProgramChangedTheFile_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("duringDialog");
        QTest::addColumn<QString>("refusal"); // %1 is the ROM
        const QString patch = QStringLiteral("The patch for %1 was not written: another program "
                                             "changed the file after it was loaded. Reload it "
                                             "and make your changes again.");
        QTest::newRow("Export Patch, before its dialog") << "mnuExportPatch" << false << patch;
        QTest::newRow("Export Patch, while its dialog is open")
            << "mnuExportPatch" << true << patch;
        QTest::newRow("Save Copy As, while its dialog is open")
            << "mnuSaveCopy" << true
            << QStringLiteral("The copy of %1 was not written: another program changed the file "
                              "after it was loaded. Reload it and make your changes again.");
    }
    // A value changed by another program after the ROM was loaded: refused for Save's
    // reason, saying that nothing was written, and nothing written anywhere, the other
    // program's change kept.
    void refusedLikeSaveWhenAnotherProgramChangedTheFile() {
        QFETCH(QString, command);
        QFETCH(bool, duringDialog);
        QFETCH(QString, refusal);
        const Build emerald = EnglishEmerald();
        const fs::path rom = Clean(emerald);
        Open(rom);
        Edit();
        const auto changed = static_cast<std::uint64_t>(emerald.a + 2); // the 2nd starter
        std::vector<std::uint8_t> expected = ReadWholeFile(rom);
        expected[changed] = 99;
        const auto change = [rom, changed] { PokeByte(rom, changed, 99); };
        if (duringDialog) {
            driver_->answers.push_back([change](QWidget* dialog) {
                change();
                ModalDriver::SaveAs(QStringLiteral("out.gba"))(dialog);
            });
        } else {
            change();
        }
        Action(command.toLatin1().constData())->trigger();
        QCOMPARE(driver_->dialogsSeen, duringDialog ? 1 : 0);
        QCOMPARE(driver_->boxes.size(), 1);
        QCOMPARE(driver_->boxes.front(), refusal.arg(QDir::toNativeSeparators(Q(rom))));
        QVERIFY(OtherFiles(dir_->path(), rom).isEmpty());
        QVERIFY(ReadWholeFile(rom) == expected);
    }

    // Where another tool changed the code holding the RSE starter's level and item, the
    // patch leaves them out exactly as Save does.
    void aChangedGiftCodeIsLeftOutAsSaveLeavesIt() {
        const Build emerald = EnglishEmerald();
        const fs::path rom = Clean(emerald);
        const auto c = static_cast<std::uint64_t>(emerald.c);
        PokeByte(rom, c + 3, 0x48);
        Open(rom);
        QCOMPARE(driver_->boxes.size(), 1); // the level and item cannot be edited
        const std::vector<std::uint8_t> original = ReadWholeFile(rom);
        Edit();
        driver_->answers = {ModalDriver::Click(QStringLiteral("Export")), // not clean
                            ModalDriver::SaveAs(QStringLiteral("edit.bps"))};
        Action("mnuExportPatch")->trigger();
        QVERIFY(ReadWholeFile(rom) == original);
        const std::vector<std::uint8_t> applied =
            ApplyBps(original, ReadWholeFile(*dir_ / "edit.bps"));
        const std::vector<std::uint8_t> saved = WhatSaveWrites(rom);
        QVERIFY(applied == saved);
        QVERIFY(std::equal(saved.begin() + static_cast<std::ptrdiff_t>(c),
                           saved.begin() + static_cast<std::ptrdiff_t>(c + 6),
                           original.begin() + static_cast<std::ptrdiff_t>(c)));
    }

    void saveCopy_data() {
        QTest::addColumn<bool>("rse");
        QTest::newRow("Emerald") << true;
        QTest::newRow("FireRed") << false;
    }
    // The copy holds exactly what Save writes; the ROM is untouched; Cancel writes nothing.
    void saveCopy() {
        QFETCH(bool, rse);
        const fs::path rom = Clean(rse ? EnglishEmerald() : EnglishFireRed());
        Open(rom);
        const std::vector<std::uint8_t> original = ReadWholeFile(rom);
        Edit();
        QString suggested;
        driver_->answers.push_back([&](QWidget* widget) {
            suggested = widget->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            ModalDriver::Cancel()(widget);
        });
        Action("mnuSaveCopy")->trigger();
        QCOMPARE(suggested, QStringLiteral("rom-edited.gba"));
        QVERIFY(OtherFiles(dir_->path(), rom).isEmpty());

        driver_->answers.push_back(ModalDriver::SaveAs(QStringLiteral("copy.gba")));
        Action("mnuSaveCopy")->trigger();
        const QString status = Status();
        QVERIFY(driver_->boxes.isEmpty()); // like Save, a copy written says nothing
        QVERIFY(ReadWholeFile(rom) == original);
        QVERIFY(ReadWholeFile(*dir_ / "copy.gba") == WhatSaveWrites(rom));
        QCOMPARE(OtherFiles(dir_->path(), rom), QStringList{"copy.gba"});
        // The line at the window's foot names the copy, the file written.
        const auto changed = DifferingOffsets(original, ReadWholeFile(*dir_ / "copy.gba")).size();
        QCOMPARE(status, QStringLiteral("Saved %1: %2 bytes changed")
                             .arg(QDir::toNativeSeparators(Q(*dir_ / "copy.gba")),
                                  QString::number(changed)));

        // The ROM's own name, or another name for it, is refused.
        fs::create_hard_link(rom, *dir_ / "same.gba");
        driver_->answers = {ModalDriver::SaveAs(QStringLiteral("same.gba")),
                            ModalDriver::Click(QStringLiteral("&Yes"))};
        Action("mnuSaveCopy")->trigger();
        QVERIFY2(driver_->boxes.last().contains(QStringLiteral("Use Save ROM")),
                 qPrintable(driver_->boxes.join('\n')));
        QVERIFY(ReadWholeFile(rom) == original);
    }

    // The warning after the copy names the copy, never the ROM, as the file written.
    void copyWithAnIgnoredRivalItemNamesTheCopy() {
        const Build emerald = EnglishEmerald();
        const fs::path rom = Clean(emerald);
        PokeByte(rom, RivalRecordOffsets(emerald, false)[2] + 32, 2); // a party of two
        Open(rom);
        Edit();
        driver_->answers.push_back(ModalDriver::SaveAs(QStringLiteral("%1 %2.gba")));
        Action("mnuSaveCopy")->trigger();
        QCOMPARE(driver_->boxes,
                 QStringList{QStringLiteral("The copy %1 was written, but the game will ignore "
                                            "the item of the rival's 3rd Pokémon: the trainer "
                                            "record of that Pokémon could not be found in this "
                                            "ROM, so the game cannot be told to give it an item.")
                                 .arg(QDir::toNativeSeparators(Q(*dir_ / "%1 %2.gba")))});
    }

    // With the rival's later battles following, the patch and the copy hold what Save
    // writes with them, and each names the team it leaves alone.
    void exportAndCopyCarryTheLaterBattles_data() {
        QTest::addColumn<bool>("rse");
        QTest::newRow("Emerald") << true;
        QTest::newRow("FireRed") << false;
    }
    void exportAndCopyCarryTheLaterBattles() {
        QFETCH(bool, rse);
        const Build build = rse ? EnglishEmerald() : EnglishFireRed();
        const fs::path rom = *dir_ / "rom.gba";
        MakeRetailRom(rom, build);
        const LaterLayout layout = PutLaterBattles(rom, build);
        // The window opens RSE with the female rival; spoil one team, keep another.
        std::vector<LaterTeam> shown; // the teams of rival1, the field edited below
        for (const LaterTeam& team : layout.teams)
            if (team.maleRival == !rse && team.frame == 0)
                shown.push_back(team);
        PokeByte(rom, shown[0].record, PeekByte(rom, shown[0].record) ^ 2);
        Open(rom);
        const std::vector<std::uint8_t> original = ReadWholeFile(rom);
        Type(Combo("cboList(3)"), QStringLiteral("squirtle"));
        auto* follows = W<QCheckBox>(QStringLiteral("chkRivalFollows"));
        QTest::mouseClick(follows, Qt::LeftButton, {}, QPoint(4, follows->height() / 2));
        QVERIFY(follows->isChecked());

        // Not a clean retail image: Export asks first.
        driver_->answers = {ModalDriver::Click(QStringLiteral("Export")),
                            ModalDriver::SaveAs(QStringLiteral("edit.bps"))};
        Action("mnuExportPatch")->trigger();
        driver_->answers.push_back(ModalDriver::SaveAs(QStringLiteral("copy.gba")));
        Action("mnuSaveCopy")->trigger();
        const std::vector<std::uint8_t> saved = WhatSaveWrites(rom);
        QVERIFY(ApplyBps(original, ReadWholeFile(*dir_ / "edit.bps")) == saved);
        QVERIFY(ReadWholeFile(*dir_ / "copy.gba") == saved);
        QVERIFY(saved[shown[1].lastEntry + 4] != original[shown[1].lastEntry + 4]);
        QCOMPARE(saved[shown[0].lastEntry + 4], original[shown[0].lastEntry + 4]);
        const QString named = QStringLiteral("(%1)").arg(shown[0].trainerId);
        QCOMPARE(driver_->boxes.filter(named).size(), 3); // the patch, the copy, the save
    }
};

QTEST_MAIN(ExportTest)
#include "test_export.moc"
