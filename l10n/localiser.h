#pragma once

// The localised string table and the routine that applies it to a window.
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace kestrel {

enum class Language { English, German, French, Italian, Spanish, Dutch };

// The first entry of `uiLanguages` (such as "de-AT", "fr_CA") that is one of the six
// languages, any regional variant counting for its language; English otherwise.
Language LanguageForLocales(const QStringList& uiLanguages);
// The system's user-interface language, by the rule above.
Language SystemLanguage();

// The language of an ISO 639-1 code ("de"), as the --lang option takes it.
std::optional<Language> LanguageForCode(const QString& code);
// The six codes, in alphabetical order.
QStringList LanguageCodes();

// Makes `language` current: loads its table and Qt's own translations (standard
// buttons, the file dialog). Needs a QCoreApplication.
void SetLanguage(Language language);
Language CurrentLanguage();

// The text with number `id` in the current language; empty when it has none.
QString S(int id);

// The dynamic property that carries a widget's or a menu action's string number.
inline constexpr char kStringIdProperty[] = "stringId";

// Replaces the captions of `form` (its window title, then its children and their menu
// actions in creation order) by the texts their numbers name; a number of 0, none, or
// one without text in the current language keeps the built-in caption. Never throws.
void LocalizeForm(QWidget* form);

} // namespace kestrel
