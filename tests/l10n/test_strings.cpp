/*
 * Checks the texts the program shows against two tables written out here: kTable holds the wording
 * in six languages, kMessages holds numbers whose English alone is fixed. The first tests walk the
 * numbers through S() in one language after another and compare what comes back, exactly for
 * kTable and by shape for translated messages. The next ones build a small Form, run LocalizeForm
 * over it and read the captions back by name. The last ones check Qt's own button texts and the
 * choice of a language from a list of locales or from the environment. The chosen language is
 * shared by the whole process and is not put back, so a test that depends on it calls SetLanguage
 * first.
 */
#include "localiser.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <type_traits>

using kestrel::Language;

namespace {

// The data functions run through this list, so a language missing here is not tested at all. Its
// order decides just the order of the test rows; the columns of kTable are picked by the value of
// Language itself, in Expected.
constexpr std::array<Language, 6> kAll{Language::English, Language::German,  Language::French,
                                       Language::Italian, Language::Spanish, Language::Dutch};

// The names serve twice: as labels of test rows and as the spelling that
// systemLanguageFollowsTheEnvironment compares with KESTREL_EXPECTED_LANGUAGE. Changing a name
// here means changing the value set for that test too.
const char* NameOf(Language language) {
    switch (language) {
    case Language::English:
        return "English";
    case Language::German:
        return "German";
    case Language::French:
        return "French";
    case Language::Italian:
        return "Italian";
    case Language::Spanish:
        return "Spanish";
    case Language::Dutch:
        return "Dutch";
    }
    // Reached only by a value outside the six enumerators, since each case above returns.
    return "?";
}

// The published table with its corrections, one row per number, columns English, German,
// French, Italian, Spanish, Dutch; nullptr is a number without text in that language.
// "&" marks the access key.
struct Row {
    // Must be unique within kTable, because Expected stops at the first row that matches. It must
    // not appear in kMessages either: the walk over all numbers asks IsMessage first, and would
    // then check merely that some text exists instead of comparing this row.
    int id;
    // Indexed by the numeric value of Language, so the columns have to stay in the order of the
    // enumerators. The bytes are UTF-8, as in "Über Kestrel", and are decoded in Expected.
    std::array<const char*, 6> text;
};

// clang-format off
constexpr Row kTable[] = {
    {2, {"About Kestrel", "Über Kestrel", "À propos de Kestrel", "Informazioni su Kestrel", "Acerca de Kestrel", "Over Kestrel"}},
    {1000, {"&File", "&Datei", "&Fichier", "&File", "&Archivo", "&Bestand"}},
    {1001, {"&Open ROM...", "ROM ö&ffnen...", "&Ouvrir une ROM...", "&Apri ROM...", "&Abrir ROM...", "ROM &openen..."}},
    {1002, {"&Reload ROM", "ROM &neu laden", "&Recharger la ROM", "&Ricarica ROM", "&Recargar ROM", "ROM opnieuw &laden"}},
    {1003, {"&Save ROM", "ROM &speichern", "&Enregistrer la ROM", "&Salva ROM", "&Guardar ROM", "ROM op&slaan"}},
    {1004, {"E&xit", "&Beenden", "&Quitter", "&Esci", "&Salir", "&Afsluiten"}},
    {1005, {"&Help", "&Hilfe", "&Aide", "&Aiuto", "Ay&uda", "&Help"}},
    {1006, {"&Readme", "&Liesmich", "&Lisez-moi", "&Leggimi", "&Léeme", "&Leesmij"}},
    {1007, {"&About Kestrel", "Ü&ber Kestrel", "À &propos de Kestrel", "&Informazioni su Kestrel", "&Acerca de Kestrel", "&Over Kestrel"}},
    {1009, {"ROM Information", "ROM-Informationen", "Informations ROM", "Informazioni ROM", "Información de la ROM", "ROM-informatie"}},
    {1010, {"Name:", "Name:", "Nom :", "Nome:", "Nombre:", "Naam:"}},
    {1011, {"Code:", "Code:", "Code :", "Codice:", "Código:", "Code:"}},
    {1012, {"Language:", "Sprache:", "Langue :", "Lingua:", "Idioma:", "Taal:"}},
    {1013, {"Your Starter Pokémon", "Eigene Startpokémon", "Vos Pokémon de départ", "I tuoi starter", "Tu Pokémon inicial", "Jouw starter-Pokémon"}},
    {1014, {"Rival's Starter Pokémon", "Gegnerische Startpokémon", "Pokémon de départ du rival", "Starter del rivale", "Inicial del rival", "Starter-Pokémon van de rivaal"}},
    {1015, {"Male (Brendan)", "Junge (Brix)", "Garçon (Brice)", "Ragazzo (Brendon)", "Chico (Bruno)", "Mannelijk (Brendan)"}},
    {1016, {"Female (May)", "Mädchen (Maike)", "Fille (Flora)", "Ragazza (Vera)", "Chica (Aura)", "Vrouwelijk (May)"}},
    {1017, {"ROM header seems corrupted. Save only at YOUR OWN RISK.", "Die Kopfdaten des ROMs scheinen beschädigt zu sein. Speichern auf eigene Gefahr.", "L'en-tête de la ROM semble corrompu. Enregistrer seulement à VOS RISQUES ET PÉRILS.", "L'intestazione della ROM sembra corrotta. Salva solo A TUO RISCHIO.", "La cabecera de la ROM parece dañada. Guardar podría dañarla.", "De ROM-header lijkt beschadigd te zijn. Opslaan OP EIGEN RISICO."}},
    {1018, {"Japanese", "Japanisch", "Japonais", "Giapponese", "Japonés", "Japans"}},
    {1019, {"English", "Englisch", "Anglais", "Inglese", "Inglés", "Engels"}},
    {1020, {"Italian", "Italienisch", "Italien", "Italiano", "Italiano", "Italiaans"}},
    {1021, {"Spanish", "Spanisch", "Espagnol", "Spagnolo", "Español", "Spaans"}},
    {1022, {"French", "Französisch", "Français", "Francese", "Francés", "Frans"}},
    {1023, {"German", "Deutsch", "Allemand", "Tedesco", "Alemán", "Duits"}},
    {1024, {"Loaded ROM is not supported.", "Das geladene ROM wird nicht unterstützt.", "La ROM chargée n'est pas prise en charge.", "La ROM caricata non è supportata.", "La ROM cargada no es compatible.", "Deze ROM wordt niet ondersteund."}},
    {1025, {"Level/Item", "Level/Item", "Niveau/Objet", "Livello/Strumento", "Nivel/Objeto", "Level/Item"}},
    {1026, {"Level", "Level", "Niveau", "Livello", "Nivel", "Level"}},
    {1027, {"Item", "Item", "Objet", "Strum.", "Objeto", "Item"}},
    {1028, {"Default", "Standard", "Par défaut", "Predefiniti", "Restablecer", "Standaard"}},
    {1029, {"1st Pokéball", "Erster Pokéball", "1re Pokéball", "Prima Pokéball", "Primera Pokéball", "Eerste Pokéball"}},
    {1030, {"2nd Pokéball", "Zweiter Pokéball", "2e Pokéball", "Seconda Pokéball", "Segunda Pokéball", "Tweede Pokéball"}},
    {1031, {"3rd Pokéball", "Dritter Pokéball", "3e Pokéball", "Terza Pokéball", "Tercera Pokéball", "Derde Pokéball"}},
    {1032, {"1st Pokémon", "Erstes Pokémon", "1er Pokémon", "Primo Pokémon", "Primer Pokémon", "Eerste Pokémon"}},
    {1033, {"2nd Pokémon", "Zweites Pokémon", "2e Pokémon", "Secondo Pokémon", "Segundo Pokémon", "Tweede Pokémon"}},
    {1034, {"3rd Pokémon", "Drittes Pokémon", "3e Pokémon", "Terzo Pokémon", "Tercer Pokémon", "Derde Pokémon"}},
    {1050, {"Kestrel — free starter editor", "Kestrel — kostenloser Starter-Editor", "Kestrel — éditeur gratuit de Pokémon de départ", "Kestrel — editor gratuito degli starter", "Kestrel — editor gratuito de iniciales", "Kestrel — gratis startereditor"}},
    {1051, {"Game Boy Advance ROMs", "Game-Boy-Advance-ROMs", "ROM Game Boy Advance", "ROM Game Boy Advance", "ROM de Game Boy Advance", "Game Boy Advance-ROM's"}},
    {1052, {"All files", "Alle Dateien", "Tous les fichiers", "Tutti i file", "Todos los archivos", "Alle bestanden"}},
    {1053, {"BPS patch", "BPS-Patch", "Patch BPS", "Patch BPS", "Parche BPS", "BPS-patch"}},
    {1054, {"IPS patch", "IPS-Patch", "Patch IPS", "Patch IPS", "Parche IPS", "IPS-patch"}},
    {1055, {"%1:", "%1:", "%1 :", "%1:", "%1:", "%1:"}},
    {1100, {"Opening ROM...", "ROM wird geöffnet...", "Ouverture de la ROM...", "Apertura ROM...", "Abriendo ROM...", "ROM wordt geopend..."}},
    {2000, {"Version", "Version", "Version", "Versione", "Versión", "Versie"}},
    {2001, {"Description:", "Beschreibung:", "Description :", "Descrizione:", "Descripción:", "Beschrijving:"}},
    {2002, {"With this program you can easily change the starters in a Pokémon Advance ROM.", "Mit diesem Programm kannst du ganz leicht die Starter in einem Pokémon-Advance-ROM ändern.", "Avec ce programme, vous pouvez facilement changer les starters d'une ROM Pokémon Advance.", "Con questo programma puoi cambiare facilmente gli starter di una ROM Pokémon.", "Con Kestrel cambiarás fácilmente los iniciales en una ROM de GBA.", "Met dit programma kan je gemakkelijk de starters van een Pokémon Advance-ROM aanpassen."}},
    {2003, {"Compatible ROMs:", "Unterstützte ROMs:", "ROM compatibles :", "ROM compatibili:", "ROM compatibles:", "Ondersteunde ROM's:"}},
    {2004, {"Ruby, Sapphire, Emerald, FireRed, LeafGreen (Japanese, English, Italian, Spanish, French and German)", "Rubin, Saphir, Smaragd, Feuerrot, Blattgrün (Japanisch, Englisch, Italienisch, Spanisch, Französisch und Deutsch)", "Rubis, Saphir, Émeraude, Rouge Feu, Vert Feuille (japonais, anglais, italien, espagnol, français et allemand)", "Rubino, Zaffiro, Smeraldo, Rosso Fuoco, Verde Foglia (giapponese, inglese, italiano, spagnolo, francese e tedesco)", "Rubí, Zafiro, Esmeralda, Rojo Fuego, Verde Hoja (japonés, inglés, italiano, español, francés y alemán)", "Ruby, Sapphire, Emerald, FireRed, LeafGreen (Japans, Engels, Italiaans, Spaans, Frans en Duits)"}},
    // Added since: what a screen reader calls an item field, "Item" written out in full.
    {3070, {"Item", "Item", "Objet", "Strumento", "Objeto", "Item"}},
    {3140, {"The rival keeps these Pokémon in later battles", "Der Rivale behält diese Pokémon in späteren Kämpfen", "Le rival garde ces Pokémon dans les combats suivants", "Il rivale tiene questi Pokémon nelle lotte successive", "El rival conserva estos Pokémon en los combates posteriores", "De rivaal houdt deze Pokémon in latere gevechten"}},
};
// clang-format on

// Messages of the window and the file layer: every language has them; English is fixed.
struct Message {
    // Has to lie below 10000 to be seen by the walk over all numbers. The entries are not sorted
    // (3100 comes before 1040), so a lookup cannot stop early or search by halves.
    int id;
    // Compared character for character with what S() gives in English, placeholders, line breaks
    // and "&" included. The other languages are held to its placeholders and its number of line
    // breaks, so changing either here calls for the same change in all the translations.
    const char* english;
};

// clang-format off
constexpr Message kMessages[] = {
    {3100, "The copy of %1 was not written: %2 must be between 1 and 100."},
    {3101, "The patch for %1 was not written: %2 must be between 1 and 100."},
    {1040, "No ROM is open: open one with Ctrl+O or drop it on this window."},
    {1041, "The values shown are not saved in %1. Save them first?"},
    {1042, "Save"},
    {1043, "Discard"},
    {1044, "Saved %1: %2 bytes changed"},
    {1045, "%1 is read-only. Make it writable and save?"},
    {1046, "The file %1 was not saved: %2 must be between 1 and 100."},
    {1047, "In %1, %2 holds “No Pokémon”: the game would give the player an empty Pokémon. Save all the same?"},
    {1048, "Close"},
    {3000, "The file %1 does not exist."},
    {3001, "Kestrel is not allowed to open the file %1."},
    {3002, "The file %1 is too short: it is not a complete ROM of this game."},
    {3003, "The file %1 could not be read.\n%2"},
    {3004, "The file %1 could not be saved.\n%2\nEvery byte was put back: the file is as it was before."},
    {3005, "The file %1 could not be saved, and putting the old bytes back failed too.\n%2\nThe file may be damaged: use your copy of the ROM."},
    {3006, "The file %1 was not saved: %2 holds a value that cannot be stored."},
    {3007, "The file %1 was not saved: it is no longer the ROM that was loaded. Reload it and try again."},
    {3008, "The file %1 was not saved: the text of %2 matches no entry of its list."},
    {3009, "The file %1 was not saved: %2 holds no number."},
    {3010, "Readme.txt was not found. Kestrel looked for it here:\n%1"},
    {3011, "The file %1 was saved, but the game will ignore the item of %2: the trainer record of that Pokémon could not be found in this ROM, so the game cannot be told to give it an item."},
    {3012, "Kestrel could not start a program to show %1."},
    {3013, "The file %1 was not saved: Kestrel is not allowed to write to it. Use Save Copy As to save your edits to another file."},
    {3040, "The file %1 is not a regular file (it is a folder, a device or a pipe) and cannot be opened as a ROM."},
    {3041, "The file %1 is being saved by another program. Try again when it has finished."},
    {3042, "The file %1 could not be saved.\n%2\nNothing was written: the file is unchanged."},
    {3043, "The file %1 was not saved: another program changed it after it was loaded. Reload it and make your changes again."},
    {3044, "The file %1 was not saved: it has the journal of an interrupted save that Kestrel cannot use.\n%2\nCheck the file, then remove the journal to save again."},
    {3045, "A save of %1 had been interrupted (the program ended or the computer lost power). It was undone: the file is as it was before that save."},
    {3046, "The file %1 has the journal of an interrupted save that does not fit it: %2\nNothing was changed. The file cannot be saved until the journal %3 is removed."},
    {3047, "The starter's level and item cannot be edited in %1: the game code that holds them was changed by another tool. Everything else can be edited and saved."},
    {3048, "In %1 the rival's party holds another species for %2 than the one shown (number %3). Saving writes the species shown to both places."},
    {3080, "A save of %1 had been interrupted after it had written all its bytes. The file is kept as that save left it, and its journal %2 was removed."},
    {3081, "The journal %2 of an interrupted save of %1 was removed: %3. The file was not changed."},
    {3082, "A save of %1 was interrupted, and its journal %2 cannot be applied safely: %3.\nUndo the interrupted save all the same, or keep the file as it is and remove the journal? Until you choose, the file cannot be saved."},
    {3083, "Undo the interrupted save"},
    {3084, "Keep the file, remove the journal"},
    {3085, "Kestrel cannot use its folder of journals %2: %3.\nWhether a save of %1 was interrupted cannot be told. The file can be read, but it cannot be saved until that folder can be used."},
    {3086, "the file was changed after the save was interrupted (its change time, size, header or bytes say so)"},
    {3087, "its file system keeps no creation times, so Kestrel cannot tell whether it is still the same file"},
    {3088, "it is not Kestrel's own journal: it is a link, has several names, belongs to another user or others may write it"},
    {3089, "it is damaged or not a journal of Kestrel"},
    {3090, "it cannot be read"},
    {3091, "it is not your own folder, it is a link, or others may write it"},
    {3092, "it cannot be searched"},
    {3093, "the file cannot be opened for writing to act on it"},
    {3094, "the interrupted save had not changed the file"},
    {3095, "it belonged to a file that no longer exists"},
    {3096, "as you chose"},
    {3097, "The file system of %1 has no locks: other programs cannot be kept out of the file while it is saved."},
    {3020, "the 1st Pokéball"},
    {3021, "the 2nd Pokéball"},
    {3022, "the 3rd Pokéball"},
    {3023, "the rival's 1st Pokémon"},
    {3024, "the rival's 2nd Pokémon"},
    {3025, "the rival's 3rd Pokémon"},
    {3026, "the starter's level"},
    {3027, "the starter's item"},
    {3028, "the level of the rival's 1st Pokémon"},
    {3029, "the level of the rival's 2nd Pokémon"},
    {3030, "the level of the rival's 3rd Pokémon"},
    {3031, "the item of the rival's 1st Pokémon"},
    {3032, "the item of the rival's 2nd Pokémon"},
    {3033, "the item of the rival's 3rd Pokémon"},
    {3050, "&Export Patch..."},
    {3051, "Save &Copy As..."},
    {3052, "Export Patch"},
    {3053, "Save Copy As"},
    {3054, "The patch was written to %1.\nBytes it changes in the ROM: %2."},
    {3055, "The edited values are the ones %1 already holds: a patch would change nothing, so none was written."},
    {3056, "%1 is not a clean retail ROM: its starter values were already changed by a save. A patch made from it applies to this very file only, not to the original game.\n\nExport the patch anyway?"},
    {3057, "%1 is not a clean retail ROM: it was changed beyond the values Kestrel edits. A patch made from it applies to this very file only.\n\nExport the patch anyway?"},
    {3058, "Export"},
    {3059, "Cancel"},
    {3060, "%1 is the ROM itself. Use Save ROM to write into it; a copy goes to another file."},
    {3061, "%1 is the ROM itself: a patch cannot take the place of the ROM it is made from. Nothing was written."},
    {3062, "%1 could not be written.\n%2\nNothing was written: a file that was there before is as it was."},
    {3063, "%1 is not a regular file. It was left as it is, and nothing was written."},
    {3064, "%1 was not written: an IPS patch reaches only the first 16 MiB of a ROM, and this change lies beyond them. Export a BPS patch instead."},
    {3065, "%1 changed while it was read. Nothing was written; try again."},
    {3120, "The file %1 is not a Game Boy Advance ROM (it has no valid cartridge header). Open a ROM of Ruby, Sapphire, Emerald, FireRed or LeafGreen instead."},
    {3121, "Kestrel does not know the game code of %1."},
    {3122, "Kestrel knows the game of %1, but not the language letter at the end of its game code."},
    {3123, "Kestrel does not know the title of %1."},
    {3124, "Kestrel knows the game and the language of %1, but not its version byte %2: it does not know where this version keeps the starters."},
    {3125, "The copy %1 was written, but the game will ignore the item of %2: the trainer record of that Pokémon could not be found in this ROM, so the game cannot be told to give it an item."},
    {3126, "The copy of %1 was not written: the text of %2 matches no entry of its list."},
    {3127, "The copy of %1 was not written: %2 holds no number."},
    {3128, "The copy of %1 was not written: %2 holds a value that cannot be stored."},
    {3129, "The copy of %1 was not written: the file is no longer the ROM that was loaded. Reload it and try again."},
    {3130, "The copy of %1 was not written: another program changed the file after it was loaded. Reload it and make your changes again."},
    {3131, "The patch for %1 was not written: the text of %2 matches no entry of its list."},
    {3132, "The patch for %1 was not written: %2 holds no number."},
    {3133, "The patch for %1 was not written: %2 holds a value that cannot be stored."},
    {3134, "The patch for %1 was not written: the file is no longer the ROM that was loaded. Reload it and try again."},
    {3135, "The patch for %1 was not written: another program changed the file after it was loaded. Reload it and make your changes again."},
    {3141, "The file %1 was saved, but these later battles of the rival were left as they are, because their teams are not as the game has them (another tool may have changed them):\n%2"},
    {3142, "The rival's later battles cannot be changed in this ROM: its trainer table cannot be found without guessing."},
    {3143, "The rival's later battles cannot be changed in this ROM: its evolution table or its lists of moves learnt by level cannot be found without guessing."},
};
// clang-format on

bool IsMessage(int id) {
    // A plain scan, since the entries are in no order. A true result moves a number from the exact
    // comparison with kTable to the looser check in the walk, and its wording is then covered by
    // messagesAreWrittenInEveryLanguage.
    for (const Message& message : kMessages) {
        if (message.id == id) {
            return true;
        }
    }
    return false;
}

// The table's text, or a null string where the table has none.
QString Expected(int id, Language language) {
    // Both a number without a row and a nullptr in a row end as a null string, so the caller need
    // not tell them apart. For example 1008 has no row and gives null in every language.
    for (const Row& row : kTable) {
        if (row.id == id) {
            // The cast turns the language into a column: for 1010, the column of French gives "Nom
            // :". A new language needs a further column in every row, or this reads past the end
            // of the array.
            const char* text = row.text[static_cast<std::size_t>(language)];
            return text ? QString::fromUtf8(text) : QString();
        }
    }
    return {};
}

// Gives a set, so the order and the repetition of placeholders do not count. For message 3085,
// where %2 comes before %1, the result is {"%1", "%2"}, and a translation that names %1 first, or
// names it twice, still matches. One that drops %2 does not.
QSet<QString> PlaceholdersOf(const QString& text) {
    QSet<QString> found;
    // Static, so the pattern is compiled once and not for every message in every language. The "+"
    // takes all the digits that follow, so "%10" would count as one placeholder and not as "%1"
    // with a 0 after it.
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]+"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

} // namespace

// Qt Test calls the private slots as tests, in the order of their declaration. A slot whose name
// ends in _data is not a test itself: it fills the table of rows for the test with the same name
// before the suffix, which then runs once per row. Renaming one of such a pair without the other
// parts them, and the test's QFETCH finds no data.
class TestStrings : public QObject {
    Q_OBJECT

  private slots:
    void tableIsEmbedded();
    void everyLanguageHasExactlyTheTablesNumbersAndTexts_data();
    void everyLanguageHasExactlyTheTablesNumbersAndTexts();
    void messagesAreWrittenInEveryLanguage_data();
    void messagesAreWrittenInEveryLanguage();
    void localizeFormFollowsTheTags_data();
    void localizeFormFollowsTheTags();
    void localizeFormTitleComesFromTheFormsOwnTag();
    void localizeFormIgnoresBadInput();
    void qtsOwnTextsFollowTheLanguage_data();
    void qtsOwnTextsFollowTheLanguage();
    void languageForLocales_data();
    void languageForLocales();
    void systemLanguageFollowsTheEnvironment();
};

// The ":/" prefix names a resource built into the executable, so this fails when the translations
// were not linked in, whatever files lie on disk. English needs its file as well. The code is
// passed as the message, so a failure tells which language is absent. Presence is all that is
// checked here; the contents are left to the tests that follow.
void TestStrings::tableIsEmbedded() {
    for (const char* code : {"en", "de", "fr", "it", "es", "nl"}) {
        QVERIFY2(QFile::exists(QStringLiteral(":/i18n/kestrel_%1.qm").arg(QLatin1String(code))),
                 code);
    }
}

// One row per language, so a failure in German does not keep the Dutch texts from being checked.
// The column name must equal the variable name in QFETCH, and the types must agree.
void TestStrings::everyLanguageHasExactlyTheTablesNumbersAndTexts_data() {
    QTest::addColumn<Language>("language");
    for (Language language : kAll) {
        QTest::newRow(NameOf(language)) << language;
    }
}

// Walks every number up to 9999, so a text that appears where the table has a gap, or
// under a number the table does not have, is caught as surely as a lost one.
void TestStrings::everyLanguageHasExactlyTheTablesNumbersAndTexts() {
    QFETCH(Language, language);
    kestrel::SetLanguage(language);
    // Makes sure the switch took effect before thousands of texts are compared; otherwise each
    // mismatch would look like a wrong translation.
    QCOMPARE(kestrel::CurrentLanguage(), language);
    // Zero is included and must have no text, as it has no row. Negative numbers are left to
    // localizeFormIgnoresBadInput.
    for (int id = 0; id < 10000; ++id) {
        const QString actual = kestrel::S(id);
        // Messages have no row in kTable, so Expected would give null for them and a correct text
        // would count as a stray one. Here they need just some text, and the loop goes on to the
        // next number.
        if (IsMessage(id)) {
            QVERIFY2(!actual.isEmpty(), qPrintable(QStringLiteral("%1 has no text").arg(id)));
            continue;
        }
        const QString expected = Expected(id, language);
        // QString treats null and empty as equal, so a number without a row passes when S() gives
        // either. For 1008 any visible text fails, reported as expected "(none)".
        if (actual != expected) {
            // The two texts go in with a single arg call, which fills both places in one pass.
            // Text 1055 is itself "%1:"; with two chained calls the second would put the expected
            // text into that "%1" instead of into %3, and the report would be garbled. QFAIL
            // leaves the function, so a run reports the first wrong number of a language.
            QFAIL(qPrintable(
                QStringLiteral("%1: got \"%2\", expected \"%3\"")
                    .arg(id)
                    .arg(actual, expected.isNull() ? QStringLiteral("(none)") : expected)));
        }
    }
}

// English is among the rows too: for it the comparisons of shape are trivially true, and the check
// of the exact wording is what counts.
void TestStrings::messagesAreWrittenInEveryLanguage_data() {
    QTest::addColumn<Language>("language");
    for (Language language : kAll) {
        QTest::newRow(NameOf(language)) << language;
    }
}

// A translation must fill the same placeholders and break the same lines as the English.
void TestStrings::messagesAreWrittenInEveryLanguage() {
    QFETCH(Language, language);
    for (const Message& message : kMessages) {
        // S() answers in the language chosen last, so the English text has to be fetched and kept
        // before switching. This happens for every message, because the previous turn of the loop
        // left the tested language selected.
        kestrel::SetLanguage(Language::English);
        const QString english = kestrel::S(message.id);
        // The table's bytes are decoded as UTF-8 because some messages go beyond ASCII, such as
        // the curly quotes in 1047.
        QCOMPARE(english, QString::fromUtf8(message.english));
        kestrel::SetLanguage(language);
        const QString text = kestrel::S(message.id);
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(message.id)));
        // A translation without %2 in 3004 would hide the reason of the failure from the user, and
        // one with a %3 the English lacks would show the bare marker.
        QCOMPARE(PlaceholdersOf(text), PlaceholdersOf(english));
        // Message 3004 has two line breaks, so its translations need two as well. Just the number
        // is compared, not where they stand.
        QCOMPARE(text.count(QLatin1Char('\n')), english.count(QLatin1Char('\n')));
        // Catches a message left in English, or a lookup that falls back to English. It also means
        // that a text rightly the same in two languages cannot be a message: "Item", which is
        // equal in English and German, is therefore number 3070 in kTable, where equal columns are
        // allowed.
        if (language != Language::English) {
            QVERIFY2(text != english, qPrintable(QString::number(message.id)));
        }
    }
}

namespace {

// A small window in the shape of the main one: a menu bar, a frame with a panel, tagged
// and untagged controls. Tags come as numbers and as decimal text, as the window sets them.
struct Form {
    // Owns the menus, the controls and the actions made by addAction(text) through Qt's parent
    // links, so the raw pointers below are valid as long as this object lives. The Exit action is
    // the exception and belongs to unparentedOwner. Members are destroyed in reverse order, so
    // that action goes first and takes itself out of the File menu while the menu still exists.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QMenu* file = nullptr;
    QAction* open = nullptr;
    QAction* separator = nullptr;
    // The same object as unparentedOwner, kept as a plain pointer for Caption. It is no child of
    // the window, so a search through the children does not find it; the link from the window to
    // it is the File menu's list of actions.
    QAction* unparented = nullptr;
    std::unique_ptr<QAction> unparentedOwner;

    Form() {
        window->setWindowTitle(QStringLiteral("Kestrel"));
        auto* layout = new QVBoxLayout(window.get());
        auto* bar = new QMenuBar(window.get());
        layout->setMenuBar(bar);
        file = bar->addMenu(QStringLiteral("&File"));
        // A menu's title is the text of its menuAction, so the tag sits on that action and not on
        // the QMenu. The File menu has its tag as a number, the Help menu as text, so that both
        // kinds are tried on menus.
        file->menuAction()->setProperty(kestrel::kStringIdProperty, 1000);
        open = file->addAction(QStringLiteral("Open ROM..."));
        open->setProperty(kestrel::kStringIdProperty, 1001);
        // Has no tag and no text. Localising the menu must leave it that way, which the row
        // "German separator" checks.
        separator = file->addSeparator();
        unparentedOwner = std::make_unique<QAction>(QStringLiteral("Exit"));
        unparented = unparentedOwner.get();
        unparented->setProperty(kestrel::kStringIdProperty, QStringLiteral("1004"));
        // Adding an existing action does not make the menu its parent, unlike addAction with a
        // text, which creates the action as a child of the menu.
        file->addAction(unparented);
        QMenu* help = bar->addMenu(QStringLiteral("&Help"));
        help->menuAction()->setProperty(kestrel::kStringIdProperty, QStringLiteral("1005"));
        QAction* about = help->addAction(QStringLiteral("About"));
        // The object name is how Caption finds this action again, as no member points to it.
        about->setObjectName(QStringLiteral("about"));
        about->setProperty(kestrel::kStringIdProperty, 1007);

        auto* frame = Add<QGroupBox>(window.get(), "frame", QStringLiteral("Your Starter Pokémon"),
                                     QStringLiteral("1013"));
        layout->addWidget(frame);
        // A plain widget without a tag, between the frame and the controls. The labels, the
        // buttons and the inner frame are thus reached only by going down several levels, not by
        // looking at the window's direct children.
        auto* panel = new QWidget(frame);
        panel->setObjectName(QStringLiteral("panel"));
        Add<QLabel>(panel, "name", QStringLiteral("Name:"), 1010);
        Add<QLabel>(panel, "zero", QStringLiteral("???"), QStringLiteral("0"));
        Add<QLabel>(panel, "empty", QStringLiteral("???"), QString());
        Add<QLabel>(panel, "untagged", QStringLiteral("???"), QVariant());
        // Looks like a proper tag, but neither table has 2999, so S() gives nothing for it and the
        // built-in caption has to stay instead of being blanked. Giving 2999 a text would break
        // the row "German number without text".
        Add<QLabel>(panel, "unknown", QStringLiteral("Built in"), 2999);
        Add<QPushButton>(panel, "default", QStringLiteral("Default"), QStringLiteral("1028"));
        Add<QGroupBox>(panel, "level", QStringLiteral("Level/Item"), 1025);
        Add<QRadioButton>(panel, "female", QStringLiteral("Female (May)"), 1016);
    }

    // Makes a control that its parent owns, and names it so that Caption can find it. The tag is
    // taken as a QVariant so that a caller can pass a number, a text, an empty text or nothing.
    template <class W>
    W* Add(QWidget* parent, const char* name, const QString& text, const QVariant& tag) {
        auto* widget = new W(parent);
        widget->setObjectName(QLatin1String(name));
        // QGroupBox has setTitle and no setText, the other controls the reverse. With "if
        // constexpr" the branch that does not fit W is dropped at compile time; an ordinary "if"
        // would not compile for either kind.
        if constexpr (std::is_same_v<W, QGroupBox>) {
            widget->setTitle(text);
        } else {
            widget->setText(text);
        }
        if (tag.isValid()) {
            widget->setProperty(kestrel::kStringIdProperty, tag);
        }
        return widget;
    }

    // Reads back what a user would see under a name from the data rows. Names with "menu" or
    // "action" and the separator are handled first, since they stand for objects that are no
    // controls; any other name is taken as the object name of a widget.
    QString Caption(const QString& name) const {
        if (name == QLatin1String("menu File")) {
            return file->title();
        }
        if (name == QLatin1String("menu Help")) {
            // Relies on the order in which the menus were made: File is 0 and Help is 1. A menu
            // created before Help, or a submenu in File, would shift the index.
            return window->findChildren<QMenu*>().at(1)->menuAction()->text();
        }
        if (name == QLatin1String("action Open")) {
            return open->text();
        }
        if (name == QLatin1String("action Exit")) {
            return unparented->text();
        }
        if (name == QLatin1String("action About")) {
            return window->findChild<QAction*>(QStringLiteral("about"))->text();
        }
        if (name == QLatin1String("separator")) {
            return separator->text();
        }
        QWidget* widget = window->findChild<QWidget*>(name);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            return label->text();
        }
        // QAbstractButton is the base of both the push button and the radio button, so this one
        // cast serves "default" and "female".
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            return button->text();
        }
        if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            return group->title();
        }
        // Reached for a misspelt name, since casting a null pointer gives null again, and for a
        // widget without a caption, such as "panel". The comparison then fails with this text
        // instead of crashing.
        return QStringLiteral("(no such control)");
    }
};

} // namespace

// Each row names a language, a control in the terms of Form::Caption, and the caption it must have
// afterwards. The expected texts repeat those of kTable, so a change of wording there has to be
// made here too.
void TestStrings::localizeFormFollowsTheTags_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    const auto row = [](const char* name, Language language, const char* control,
                        const QString& caption) {
        QTest::newRow(name) << language << QString::fromLatin1(control) << caption;
    };
    // The German texts of 1010 and 1025 equal the built-in captions, so for "name" and "level" it
    // is the French rows, "Nom :" and "Niveau/Objet", that show a caption being replaced.
    row("German tagged label", Language::German, "name", QStringLiteral("Name:"));
    row("German frame, text tag", Language::German, "frame", QStringLiteral("Eigene Startpokémon"));
    row("German nested frame", Language::German, "level", QStringLiteral("Level/Item"));
    row("German button", Language::German, "default", QStringLiteral("Standard"));
    row("German option", Language::German, "female", QStringLiteral("Mädchen (Maike)"));
    row("German menu", Language::German, "menu File", QStringLiteral("&Datei"));
    row("German menu, text tag", Language::German, "menu Help", QStringLiteral("&Hilfe"));
    row("German menu entry", Language::German, "action Open", QStringLiteral("ROM ö&ffnen..."));
    row("German entry without parent", Language::German, "action Exit",
        QStringLiteral("&Beenden"));
    row("German separator", Language::German, "separator", QString());
    // This row and the three after it expect the built-in caption: a tag of 0, an empty tag, no
    // tag, and a number without text all mean that the control is left alone.
    row("German tag 0", Language::German, "zero", QStringLiteral("???"));
    row("German empty tag", Language::German, "empty", QStringLiteral("???"));
    row("German no tag", Language::German, "untagged", QStringLiteral("???"));
    row("German number without text", Language::German, "unknown", QStringLiteral("Built in"));
    row("French label", Language::French, "name", QStringLiteral("Nom :"));
    row("French menu entry", Language::French, "action Open", QStringLiteral("&Ouvrir une ROM..."));
    row("French nested frame", Language::French, "level", QStringLiteral("Niveau/Objet"));
    row("French button", Language::French, "default", QStringLiteral("Par défaut"));
    row("French option", Language::French, "female", QStringLiteral("Fille (Flora)"));
    row("Spanish About", Language::Spanish, "action About", QStringLiteral("&Acerca de Kestrel"));
    row("Dutch menu", Language::Dutch, "menu File", QStringLiteral("&Bestand"));
}

void TestStrings::localizeFormFollowsTheTags() {
    QFETCH(Language, language);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    kestrel::SetLanguage(language);
    // A new form for every row, so each starts from its built-in captions and nothing remains from
    // the language of the row before. The language is chosen before LocalizeForm runs, as that
    // function is given the widget alone.
    Form form;
    kestrel::LocalizeForm(form.window.get());
    QCOMPARE(form.Caption(control), caption);
}

void TestStrings::localizeFormTitleComesFromTheFormsOwnTag() {
    kestrel::SetLanguage(Language::German);
    // The form's window has no tag of its own, though nearly everything in it has one, so its
    // title must stay as it was set.
    Form main;
    kestrel::LocalizeForm(main.window.get());
    QCOMPARE(main.window->windowTitle(), QStringLiteral("Kestrel"));

    QWidget about;
    about.setWindowTitle(QStringLiteral("About"));
    about.setProperty(kestrel::kStringIdProperty, QStringLiteral("2"));
    // A child with the same tag as the window, 2. Its title must stay "inner": the title comes
    // from the tag of the widget passed in, and window titles further down are not touched. The
    // child is deleted together with its parent at the end of the test.
    auto* inner = new QWidget(&about);
    inner->setWindowTitle(QStringLiteral("inner"));
    inner->setProperty(kestrel::kStringIdProperty, 2);
    kestrel::LocalizeForm(&about);
    QCOMPARE(about.windowTitle(), QStringLiteral("Über Kestrel"));
    QCOMPARE(inner->windowTitle(), QStringLiteral("inner"));
}

void TestStrings::localizeFormIgnoresBadInput() {
    kestrel::SetLanguage(Language::Dutch);
    // Passes by returning; a null form has nothing that could be compared afterwards.
    kestrel::LocalizeForm(nullptr);
    QWidget form;
    form.setWindowTitle(QStringLiteral("Kestrel"));
    // The form's own tag is no number either, so its title must survive just as the labels' texts
    // do.
    form.setProperty(kestrel::kStringIdProperty, QStringLiteral("abc"));
    const auto add = [&form](const QVariant& tag) {
        auto* label = new QLabel(QStringLiteral("built in"), &form);
        label->setProperty(kestrel::kStringIdProperty, tag);
        return label;
    };
    QLabel* words = add(QStringLiteral("Name"));
    // The number 1010 has a text, "Naam:" in Dutch, so dropping the sign would show up as a
    // changed label.
    QLabel* negative = add(-1010);
    // Twenty digits fit neither an int nor a 64-bit integer. The tag must count as no number,
    // rather than be cut down or wrapped round to some other one.
    QLabel* huge = add(QStringLiteral("99999999999999999999"));
    // QVariant turns a list holding exactly one string into that string, so reading this tag
    // through toString would give "1010" and find a text. The label has to stay unchanged all the
    // same.
    QLabel* list = add(QStringList{QStringLiteral("1010")});
    kestrel::LocalizeForm(&form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Kestrel"));
    for (QLabel* label : {words, negative, huge, list}) {
        QCOMPARE(label->text(), QStringLiteral("built in"));
    }
    // The lookup itself gives nothing for these. Number 2 has a text, so -2 also shows that the
    // sign is not ignored.
    QCOMPARE(kestrel::S(0), QString());
    QCOMPARE(kestrel::S(-2), QString());
}

// The column holds a list because the order of switching is what the last two rows test. "Cancel"
// after German is the wording in Qt's source, so it appears once the German translation is out of
// the way; "Annuler" after Dutch needs the old translation replaced by the new one.
void TestStrings::qtsOwnTextsFollowTheLanguage_data() {
    QTest::addColumn<QList<Language>>("languages");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("German") << QList<Language>{Language::German} << QStringLiteral("Abbrechen");
    QTest::newRow("French") << QList<Language>{Language::French} << QStringLiteral("Annuler");
    QTest::newRow("Italian") << QList<Language>{Language::Italian} << QStringLiteral("Annulla");
    QTest::newRow("Spanish") << QList<Language>{Language::Spanish} << QStringLiteral("Cancelar");
    QTest::newRow("Dutch") << QList<Language>{Language::Dutch} << QStringLiteral("Annuleren");
    QTest::newRow("German, then English")
        << QList<Language>{Language::German, Language::English} << QStringLiteral("Cancel");
    QTest::newRow("Dutch, then French")
        << QList<Language>{Language::Dutch, Language::French} << QStringLiteral("Annuler");
}

// Standard buttons take their text from Qt's own translations; an earlier language's
// must be gone once another is chosen.
void TestStrings::qtsOwnTextsFollowTheLanguage() {
    QFETCH(QList<Language>, languages);
    QFETCH(QString, cancel);
    for (Language language : languages) {
        kestrel::SetLanguage(language);
    }
    // Built after the last switch, so that the button's text is looked up in the final language.
    // An earlier box would test how an existing window is updated, which is another matter.
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    // The access key is taken out before comparing, as the place of "&" is not what is tested:
    // "&Cancel" and "Cancel" both pass.
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), cancel);
}

// The lists are in order of preference. The rows fix how an entry is read: "-" and "_" both part
// the language from the region, upper and lower case are alike, and a script or region after the
// language changes nothing, so "de-Latn-CH" is German.
void TestStrings::languageForLocales_data() {
    QTest::addColumn<QStringList>("locales");
    QTest::addColumn<Language>("language");
    const auto row = [](const char* name, QStringList locales, Language language) {
        QTest::newRow(name) << locales << language;
    };
    row("English", {QStringLiteral("en-US"), QStringLiteral("en")}, Language::English);
    row("German of Austria", {QStringLiteral("de-AT")}, Language::German);
    row("French of Canada, underscore", {QStringLiteral("fr_CA")}, Language::French);
    row("Dutch of Belgium", {QStringLiteral("nl-BE"), QStringLiteral("fr-BE")}, Language::Dutch);
    row("Italian, bare", {QStringLiteral("it")}, Language::Italian);
    row("Spanish of Latin America", {QStringLiteral("es-419")}, Language::Spanish);
    row("German with script", {QStringLiteral("de-Latn-CH")}, Language::German);
    row("upper case", {QStringLiteral("DE-DE")}, Language::German);
    // The entry "pt-BR" is passed over because Portuguese is not among the six; "es-ES" is the
    // first that fits, and "de-DE" after it has no say.
    row("first of the six wins",
        {QStringLiteral("pt-BR"), QStringLiteral("es-ES"), QStringLiteral("de-DE")},
        Language::Spanish);
    // English is a real match here and not just the fallback: "en-DE" settles it, and neither its
    // region nor the German entry behind it counts.
    row("English before German", {QStringLiteral("en-DE"), QStringLiteral("de-DE")},
        Language::English);
    // The code "nds" is a language of its own and must not be taken for "de". With nothing else in
    // the list the result is English, as for unknown languages, the C locale and an empty list
    // below.
    row("Low German is not German", {QStringLiteral("nds-DE")}, Language::English);
    row("none of the six", {QStringLiteral("ja-JP"), QStringLiteral("ko")}, Language::English);
    row("C locale", {QStringLiteral("C")}, Language::English);
    row("nothing", {}, Language::English);
}

// The locales are passed in and the result is compared directly, so this test depends neither on
// the machine's settings nor on the language chosen by an earlier test.
void TestStrings::languageForLocales() {
    QFETCH(QStringList, locales);
    QFETCH(Language, language);
    QCOMPARE(kestrel::LanguageForLocales(locales), language);
}

// Run by a second test entry that sets LANGUAGE and LANG; the plain run has nothing to check.
void TestStrings::systemLanguageFollowsTheEnvironment() {
    // An unset variable and an empty one both read as empty and lead to the skip. QSKIP leaves the
    // function, so the comparison below runs only when a value is given.
    const QString expected = qEnvironmentVariable("KESTREL_EXPECTED_LANGUAGE");
    if (expected.isEmpty()) {
        QSKIP("needs KESTREL_EXPECTED_LANGUAGE, set by test_strings_system_language");
    }
    // The value has to be spelt as NameOf spells it: "German" matches, "de" does not.
    QCOMPARE(QString::fromLatin1(NameOf(kestrel::SystemLanguage())), expected);
}

// Supplies main() with an application object, which the widgets in Form and the button box need
// before they can be created. The include after it brings in the code that moc generates for
// Q_OBJECT, necessary here because the class is declared in a source file and not in a header.
QTEST_MAIN(TestStrings)
#include "test_strings.moc"
