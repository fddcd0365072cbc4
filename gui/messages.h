#pragma once

// The window's messages: modal warning boxes titled "Kestrel", and the localised text
// of every file error.
#include <QString>

#include <optional>

class QWidget;

namespace kestrel {

class RomError;
enum class Field;
struct RecoveryNote;

// A modal warning box owned by `owner`, with one OK button; returns when it is closed.
void ShowWarning(QWidget* owner, const QString& text);

// The localised name of a field, for the messages that name one.
QString FieldName(Field field);

// Whether the file was being opened to read it (load, the checks before a save) or to
// write it (the save itself): a refused permission is told apart.
enum class FileAccess { Read, Write };

// What went wrong with the file at `path`, in the current language.
QString RomErrorText(const RomError& error, const QString& path,
                     FileAccess access = FileAccess::Read);

// What an open did about a save of the file that was cut short; empty for nothing.
QString RecoveryText(const QString& path, const RecoveryNote& note);
// After loading: the RSE starter's level and item cannot be edited (the game code that
// holds them was changed), or the FRLG rival's party of `frame` (0..2) holds `species`
// instead of the species shown.
QString GiftCodeChangedText(const QString& path);
QString RivalPartyDiffersText(const QString& path, int frame, int species);

// The messages of a save refused before anything was written.
QString NoEntryText(const QString& path, Field field);  // combo text matching no entry
QString NoNumberText(const QString& path, Field field); // level box holding no number
QString NotLoadedBuildText(const QString& path);
QString LevelText(const QString& path, Field field); // a level outside 1..100, or none
// Before a save: the player's starter `field` is "No Pokémon".
QString EmptyStarterText(const QString& path, Field field);

// The field an error is about, where it is about one.
std::optional<Field> FieldAtFault(const RomError& error);

// After a save: the item of the rival's Pokémon of `frame` (0..2) is written, but its
// trainer record was not found, so the game ignores it.
QString RivalItemIgnoredText(const QString& path, int frame);

} // namespace kestrel
