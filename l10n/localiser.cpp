#include "localiser.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QMenu>
#include <QSet>
#include <QTranslator>
#include <QVariant>
#include <QWidget>

#include <array>
#include <memory>
#include <string_view>

namespace kestrel {
namespace {

struct LanguageCode {
    Language language;
    std::string_view code; // ISO 639-1, as in the .qm and qtbase_*.qm file names
};

constexpr std::array<LanguageCode, 6> kLanguages{{
    {Language::English, "en"},
    {Language::German, "de"},
    {Language::French, "fr"},
    {Language::Italian, "it"},
    {Language::Spanish, "es"},
    {Language::Dutch, "nl"},
}};

QString CodeOf(Language language) {
    for (const LanguageCode& entry : kLanguages) {
        if (entry.language == language) {
            return QString::fromLatin1(entry.code.data(),
                                       static_cast<qsizetype>(entry.code.size()));
        }
    }
    return QStringLiteral("en");
}

struct Translations {
    bool chosen = false;
    Language language = Language::English;
    std::unique_ptr<QTranslator> table; // ours, queried directly by S
    std::unique_ptr<QTranslator> qt;    // Qt's own, for standard buttons and dialogs
};

Translations& Current() {
    static Translations current;
    return current;
}

void Uninstall(std::unique_ptr<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

void EnsureChosen() {
    if (!Current().chosen) {
        SetLanguage(SystemLanguage());
    }
}

// A property of 0, an empty or non-numeric text, or no property at all names no text.
int StringIdOf(const QObject* object) {
    const QVariant value = object->property(kStringIdProperty);
    if (!value.isValid()) {
        return 0;
    }
    bool ok = false;
    const int id = value.toInt(&ok);
    return ok ? id : 0;
}

// Only an id that has a text in the current language replaces a caption.
QString TextFor(const QObject* object) {
    const int id = StringIdOf(object);
    return id > 0 ? S(id) : QString();
}

void LocalizeWidget(QWidget* widget) {
    const QString text = TextFor(widget);
    if (text.isEmpty()) {
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
        menu->setTitle(text);
    }
}

void LocalizeAction(QAction* action) {
    const QString text = TextFor(action);
    if (!text.isEmpty()) {
        action->setText(text);
    }
}

} // namespace

Language LanguageForLocales(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        // "de-AT", "fr_CA", "de-Latn-CH": the language is the part before the first separator.
        const QString language = name.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toLower();
        for (const LanguageCode& entry : kLanguages) {
            if (language ==
                QLatin1String(entry.code.data(), static_cast<qsizetype>(entry.code.size()))) {
                return entry.language;
            }
        }
    }
    return Language::English;
}

std::optional<Language> LanguageForCode(const QString& code) {
    for (const LanguageCode& entry : kLanguages) {
        if (code == QLatin1String(entry.code.data(), static_cast<qsizetype>(entry.code.size())))
            return entry.language;
    }
    return std::nullopt;
}

QStringList LanguageCodes() {
    QStringList codes;
    for (const LanguageCode& entry : kLanguages)
        codes << QString::fromLatin1(entry.code.data(), static_cast<qsizetype>(entry.code.size()));
    codes.sort();
    return codes;
}

Language SystemLanguage() {
    return LanguageForLocales(QLocale::system().uiLanguages());
}

void SetLanguage(Language language) {
    Translations& current = Current();
    Uninstall(current.table);
    Uninstall(current.qt);
    current.chosen = true;
    current.language = language;

    const QString code = CodeOf(language);
    auto table = std::make_unique<QTranslator>();
    // Without its table every S(n) is empty and every caption keeps its built-in text.
    if (table->load(QStringLiteral(":/i18n/kestrel_%1.qm").arg(code))) {
        current.table = std::move(table);
        QCoreApplication::installTranslator(current.table.get());
    }
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(code),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        current.qt = std::move(qt);
        QCoreApplication::installTranslator(current.qt.get());
    }
}

Language CurrentLanguage() {
    EnsureChosen();
    return Current().language;
}

QString S(int id) {
    EnsureChosen();
    const QTranslator* table = Current().table.get();
    if (!table || id <= 0) {
        return {};
    }
    // The table is id-based: the message id is the decimal number, with no context.
    return table->translate(nullptr, QByteArray::number(id).constData());
}

void LocalizeForm(QWidget* form) {
    if (!form) {
        return;
    }
    // Each step stands alone: a failing one is skipped and the walk goes on.
    try {
        const QString title = TextFor(form);
        if (!title.isEmpty()) {
            form->setWindowTitle(title);
        }
    } catch (...) {
    }

    QList<QObject*> children;
    try {
        children = form->findChildren<QObject*>();
    } catch (...) {
        return;
    }
    QSet<QAction*> done;
    const auto localizeOnce = [&done](QAction* action) {
        if (!done.contains(action)) {
            done.insert(action);
            LocalizeAction(action);
        }
    };
    try {
        for (QAction* action : form->actions()) {
            localizeOnce(action);
        }
    } catch (...) {
    }
    for (QObject* child : children) {
        try {
            if (auto* action = qobject_cast<QAction*>(child)) {
                localizeOnce(action);
            } else if (auto* widget = qobject_cast<QWidget*>(child)) {
                LocalizeWidget(widget);
                // Actions owned elsewhere but shown by this widget, such as a menu's entries
                // created without a parent.
                for (QAction* action : widget->actions()) {
                    localizeOnce(action);
                }
            }
        } catch (...) {
        }
    }
}

} // namespace kestrel
