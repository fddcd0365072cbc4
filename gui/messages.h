#pragma once

// The window's messages: modal warning boxes titled "Kestrel", and the localised text
// of every file error.
#include <QString>

class QWidget;

namespace kestrel {

class RomError;
enum class Field;

// A modal warning box owned by `owner`, with one OK button; returns when it is closed.
void ShowWarning(QWidget* owner, const QString& text);

// The localised name of a field, for the messages that name one.
QString FieldName(Field field);

// What went wrong with the file at `path`, in the current language.
QString RomErrorText(const RomError& error, const QString& path);

// The messages of a save refused before anything was written.
QString NoEntryText(const QString& path, Field field);  // combo text matching no entry
QString NoNumberText(const QString& path, Field field); // level box holding no number
QString NotLoadedBuildText(const QString& path);

// After a save: the item of the rival's Pokémon of `frame` (0..2) is written, but its
// trainer record was not found, so the game ignores it.
QString RivalItemIgnoredText(const QString& path, int frame);

} // namespace kestrel
