// The main window's own texts in the six languages: access keys, file filters, the credit
// line, through the real window.
#include "about_dialog.h"
#include "kestrel_ui.h"
#include "localiser.h"
#include "rom_export.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

using namespace kestrel;

namespace {

constexpr Language kAll[] = {Language::English, Language::German,  Language::French,
                             Language::Italian, Language::Spanish, Language::Dutch};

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
    QStringList letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            letters << text.mid(i + 1, 1).toLower();
        ++i;
    }
    return letters;
}

// Faults of one row of entries (the menu bar, or one menu): an entry without exactly one
// access key, or a key that two entries share.
QStringList AccessKeyFaults(const QString& where, const QList<QAction*>& actions) {
    QStringList faults;
    QHash<QString, QString> taken;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QStringList letters = MarkedLetters(action->text());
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
        SetLanguage(language);
        window_ = std::make_unique<frmMain>();
        QMenuBar* bar = window_->findChild<QMenuBar*>();
        QVERIFY(bar);
        QStringList faults = AccessKeyFaults(QStringLiteral("menu bar"), bar->actions());
        int entries = 0;
        for (const QAction* top : bar->actions()) {
            QVERIFY(top->menu());
            faults << AccessKeyFaults(top->text(), top->menu()->actions());
            entries += static_cast<int>(top->menu()->actions().size());
        }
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
        QCOMPARE(frmMain::RomFilter(), romFilter);
        QCOMPARE(PatchFilters(), patchFilters);
        window_ = std::make_unique<frmMain>();
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label11"))->text(), credit);
        frmAbout about(window_.get());
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label12"))->text(), credit);
    }
};

QTEST_MAIN(TextsTest)
#include "test_texts.moc"
