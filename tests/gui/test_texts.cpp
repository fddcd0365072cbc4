// The main window's own texts in the six languages: access keys (and no Alt+letter typed
// into a field), file filters, the credit line, the refusal of an unknown file, through the
// real window.
#include "about_dialog.h"
#include "kestrel_core.h"
#include "kestrel_ui.h"
#include "localiser.h"
#include "rom_export.h"
#include "synthetic_rom.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <filesystem>
#include <memory>

using namespace kestrel;

namespace {

// Both tests that take their rows from this list, the access keys and the Alt letters, cover a
// language added here by themselves. The tables of expected texts further down are written out by
// hand and need a row of their own for it.
constexpr Language kAll[] = {Language::English, Language::German,  Language::French,
                             Language::Italian, Language::Spanish, Language::Dutch};

// Names the data rows, so that a failure says which language it is in. The switch has no default,
// which lets a compiler that warns about unhandled enumerators point here when the enum grows; the
// "?" is for a value outside the cases.
const char* NameOf(Language language) {
    switch (language) {
    case Language::English: return "English";
    case Language::German: return "German";
    case Language::French: return "French";
    case Language::Italian: return "Italian";
    case Language::Spanish: return "Spanish";
    case Language::Dutch: return "Dutch";
    }
    return "?";
}

// The letters marked with "&" ("&&" is a literal ampersand, no mark).
QStringList MarkedLetters(const QString& text) {
    // Stops one short of the end because text[i + 1] is read, so an "&" as the last character
    // counts as no mark. For "A&&B&c" the pair at 1 and 2 is skipped and the "&" at 4 gives "c".
    QStringList letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            letters << text.mid(i + 1, 1).toLower();
        // Steps over the character after the "&" as well. Without it the second half of a literal
        // "&&" would be taken for a mark of its own, and "&&a" would report the letter "a".
        ++i;
    }
    return letters;
}

// Faults of one row of entries (the menu bar, or one menu): an entry without exactly one
// access key, or a key that two entries share.
QStringList AccessKeyFaults(const QString& where, const QList<QAction*>& actions) {
    // Faults are gathered as text, not asserted, so one run lists what is wrong in the whole row
    // of entries and the test decides once at its end.
    QStringList faults;
    // Letter to the text of the entry that used it last, so that a clash can name both entries.
    // MarkedLetters returns lower case, which makes "&Open" and "&other" share "o".
    QHash<QString, QString> taken;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QStringList letters = MarkedLetters(action->text());
        // letters.front() below needs exactly one letter, so an entry with none or several is
        // reported here and left out of the search for shared keys.
        if (letters.size() != 1) {
            faults << QStringLiteral("%1: \"%2\" has %3 access keys")
                          .arg(where, action->text(), QString::number(letters.size()));
            continue;
        }
        // Qt matches the key case-blind, and as the mnemonic the text gives it.
        if (QKeySequence::mnemonic(action->text()).isEmpty())
            faults << QStringLiteral("%1: \"%2\" gives Qt no mnemonic").arg(where, action->text());
        const QString letter = letters.front();
        if (taken.contains(letter))
            faults << QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                          .arg(where, taken.value(letter), action->text(), letter);
        taken.insert(letter, action->text());
    }
    return faults;
}

} // namespace

class TextsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<frmMain> window_;

  private slots:
    // Runs after each test row. The window goes before the language is set back, and the reset to
    // English keeps one row's language from reaching the next test.
    void cleanup() {
        window_.reset();
        SetLanguage(Language::English);
    }

    void accessKeysAreUniqueInEveryMenu_data() {
        QTest::addColumn<Language>("language");
        for (Language language : kAll)
            QTest::newRow(NameOf(language)) << language;
    }
    void accessKeysAreUniqueInEveryMenu() {
        QFETCH(Language, language);
        // Set before the window is built, as in the other tests here that make one: they check the
        // texts a new window starts with, not a change of language in an open one.
        SetLanguage(language);
        window_ = std::make_unique<frmMain>();
        QMenuBar* bar = window_->findChild<QMenuBar*>();
        QVERIFY(bar);
        // The bar is one row and each menu another, since a key has to be unique only among the
        // entries shown together. An entry of File may therefore use the same letter as one of
        // Help.
        QStringList faults = AccessKeyFaults(QStringLiteral("menu bar"), bar->actions());
        int entries = 0;
        for (const QAction* top : bar->actions()) {
            QVERIFY(top->menu());
            faults << AccessKeyFaults(top->text(), top->menu()->actions());
            entries += static_cast<int>(top->menu()->actions().size());
        }
        // An empty menu has no faults, so the two counts keep the test from passing on entries
        // that are not there. A new menu entry has to be added to them.
        QCOMPARE(bar->actions().size(), 2);
        QCOMPARE(entries, 9); // six File entries, its separator, two Help entries
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void filtersAndCreditLineFollowTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("romFilter");
        QTest::addColumn<QStringList>("patchFilters");
        QTest::addColumn<QString>("credit");
        QTest::newRow("English")
            << Language::English
            << "Game Boy Advance ROMs (*.gba *.agb *.bin);;All files (*)"
            << QStringList{"BPS patch (*.bps)", "IPS patch (*.ips)"}
            << "Kestrel — free starter editor";
        QTest::newRow("German")
            << Language::German << "Game-Boy-Advance-ROMs (*.gba *.agb *.bin);;Alle Dateien (*)"
            << QStringList{"BPS-Patch (*.bps)", "IPS-Patch (*.ips)"}
            << "Kestrel — kostenloser Starter-Editor";
        QTest::newRow("French")
            << Language::French << "ROM Game Boy Advance (*.gba *.agb *.bin);;Tous les fichiers (*)"
            << QStringList{"Patch BPS (*.bps)", "Patch IPS (*.ips)"}
            << "Kestrel — éditeur gratuit de Pokémon de départ";
        QTest::newRow("Italian")
            << Language::Italian << "ROM Game Boy Advance (*.gba *.agb *.bin);;Tutti i file (*)"
            << QStringList{"Patch BPS (*.bps)", "Patch IPS (*.ips)"}
            << "Kestrel — editor gratuito degli starter";
        QTest::newRow("Spanish")
            << Language::Spanish
            << "ROM de Game Boy Advance (*.gba *.agb *.bin);;Todos los archivos (*)"
            << QStringList{"Parche BPS (*.bps)", "Parche IPS (*.ips)"}
            << "Kestrel — editor gratuito de iniciales";
        QTest::newRow("Dutch")
            << Language::Dutch << "Game Boy Advance-ROM's (*.gba *.agb *.bin);;Alle bestanden (*)"
            << QStringList{"BPS-patch (*.bps)", "IPS-patch (*.ips)"}
            << "Kestrel — gratis startereditor";
    }
    void filtersAndCreditLineFollowTheLanguage() {
        QFETCH(Language, language);
        QFETCH(QString, romFilter);
        QFETCH(QStringList, patchFilters);
        QFETCH(QString, credit);
        SetLanguage(language);
        // Both lists of filters are asked for without a window: they depend on the language set
        // above and on nothing the window holds.
        QCOMPARE(frmMain::RomFilter(), romFilter);
        QCOMPARE(PatchFilters(), patchFilters);
        window_ = std::make_unique<frmMain>();
        // One expected text is held against two labels, this one in the main window and Label12 in
        // the about dialog, so a changed credit line has to change in both.
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label11"))->text(), credit);
        frmAbout about(window_.get());
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label12"))->text(), credit);
    }

    // Every letter with Alt that no menu of the bar takes leaves the focused field's text
    // as it was, in every language: a species, a level and an item field.
    void altLettersAreNeverTyped_data() { accessKeysAreUniqueInEveryMenu_data(); }
    void altLettersAreNeverTyped() {
        QFETCH(Language, language);
        SetLanguage(language);
        testing::TempDir dir;
        const std::filesystem::path rom = dir / "rom.gba";
        // The loop below needs enabled fields, and a window without a ROM has them disabled; hence
        // a synthetic image with the rival's records is made and opened first.
        testing::MakeRetailRom(rom, testing::EnglishEmerald());
        testing::PutRivalRecords(rom, testing::EnglishEmerald());
        window_ = std::make_unique<frmMain>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        window_->OpenRomFile(QString::fromStdString(rom.string()));
        // The letters that open a menu from the bar are left out of the typing: an open menu would
        // take the keys sent after it.
        QStringList menuKeys;
        for (const QAction* top : window_->findChild<QMenuBar*>()->actions())
            menuKeys << MarkedLetters(top->text());
        for (const char* name : {"cboList(0)", "txtRivalLevel(1)", "cboHeldItem"}) {
            auto* field = window_->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(field && field->isEnabled(), name);
            field->setFocus(Qt::OtherFocusReason);
            // A level field is itself the line edit, while a species or item field is a combo box
            // with a line edit inside. The second cast is reached only when the first gives null.
            QLineEdit* edit = qobject_cast<QLineEdit*>(field);
            if (!edit)
                edit = qobject_cast<QComboBox*>(field)->lineEdit();
            const QString before = edit->text();
            for (char letter = 'a'; letter <= 'z'; ++letter) {
                if (menuKeys.contains(QString(QLatin1Char(letter))))
                    continue;
                QTest::keyClick(field, letter, Qt::AltModifier);
                QVERIFY2(edit->text() == before,
                         qPrintable(QStringLiteral("%1: Alt+%2 made \"%3\" of \"%4\"")
                                        .arg(QLatin1String(name), QString(QLatin1Char(letter)),
                                             edit->text(), before)));
            }
        }
    }

    // The refusal of a file that is not a build Kestrel edits, joined as each language
    // writes it; placeholders in the file's name and in the title come out as they are.
    void notSupportedJoinsAsTheLanguageWrites_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("complement");
        QTest::addColumn<QString>("text"); // <file> is the file
        QTest::newRow("French, unknown title")
            << Language::French << "POKEMON %1%2" << "BPEE" << true
            << QStringLiteral("La ROM chargée n'est pas prise en charge.\n"
                              "Kestrel ne connaît pas le titre de <file>.\n\n"
                              "Informations ROM :\nNom : POKEMON %1%2\nCode : BPEE");
        QTest::newRow("German, unknown code and title")
            << Language::German << "SOMETHING   " << "XYZW" << true
            << QStringLiteral("Das geladene ROM wird nicht unterstützt.\n"
                              "Kestrel kennt den Spielcode von <file> nicht.\n"
                              "Kestrel kennt den Titel von <file> nicht.\n\n"
                              "ROM-Informationen:\nName: SOMETHING   \nCode: XYZW");
        QTest::newRow("Spanish, no Game Boy Advance header")
            << Language::Spanish << "hello world!" << "abcd" << false
            << QStringLiteral("El archivo <file> no es una ROM de Game Boy Advance (no tiene una "
                              "cabecera de cartucho válida). Abre en su lugar una ROM de Rubí, "
                              "Zafiro, Esmeralda, Rojo Fuego o Verde Hoja.");
    }
    void notSupportedJoinsAsTheLanguageWrites() {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QString, code);
        QFETCH(bool, complement);
        QFETCH(QString, text);
        SetLanguage(language);
        // The name holds %1 and %2 on purpose. If the path were filled in first and a second
        // QString::arg followed, that call would replace the %1 inside the path instead of the
        // next placeholder of the message.
        const QString path = QStringLiteral("/roms/%1 %2.gba");
        const RomHeader header{title.toStdString(), code.toStdString(), "0", complement};
        QCOMPARE(NotSupportedText(path, header, IdentifyBuild(header, false), title, code),
                 QString(text).replace(QStringLiteral("<file>"), QDir::toNativeSeparators(path)));
    }
};

QTEST_MAIN(TextsTest)
#include "test_texts.moc"
