#pragma once

// The window's messages: modal warning boxes titled "Kestrel", and the localised text
// of every file error.
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace kestrel {

class RomError;
enum class Field;
struct LaterBattle;
struct BuildMatch;
struct RecoveryNote;
struct RomHeader;

// A modal warning box owned by `owner`, with one OK button; returns when it is closed.
void ShowWarning(QWidget* owner, const QString& text);

// The localised name of a field, for the messages that name one.
QString FieldName(Field field);

// Whether the file was being opened to read it (load, the checks before a save) or to
// write it (the save itself): a refused permission is told apart.
enum class FileAccess { Read, Write };

// What the command that refused was to write: the ROM itself (Save), a copy of it (Save
// Copy As) or a patch (Export Patch). Only Save says the file "was not saved".
enum class Output { Rom, Copy, Patch };

// What went wrong with the file at `path`, in the current language.
QString RomErrorText(const RomError& error, const QString& path,
                     FileAccess access = FileAccess::Read, Output output = Output::Rom);

// Why the file at `path`, whose header was read, is not a build Kestrel edits: not a Game
// Boy Advance ROM at all (its complement byte does not match), or which part of the header
// Kestrel does not know, followed by the title and code shown.
QString NotSupportedText(const QString& path, const RomHeader& header, const BuildMatch& match,
                         const QString& shownTitle, const QString& shownCode);

// What an open did about a save of the file that was cut short; empty for nothing.
QString RecoveryText(const QString& path, const RecoveryNote& note);
// Why a journal was removed or left alone, in the current language.
QString JournalReasonText(const RecoveryNote& note);
// After loading: the RSE starter's level and item cannot be edited (the game code that
// holds them was changed), or the FRLG rival's party of `frame` (0..2) holds `species`
// instead of the species shown.
QString GiftCodeChangedText(const QString& path);
QString RivalPartyDiffersText(const QString& path, int frame, int species);

// The messages of a save, copy or export refused before anything was written; `path`
// is the ROM's.
QString NoEntryText(const QString& path, Field field,
                    Output output = Output::Rom); // combo text matching no entry
QString NoNumberText(const QString& path, Field field,
                     Output output = Output::Rom); // level box holding no number
QString NotLoadedBuildText(const QString& path);
// A level outside 1..100, or none.
QString LevelText(const QString& path, Field field, Output output = Output::Rom);
// Before a save: the player's starter `field` is "No Pokémon".
QString EmptyStarterText(const QString& path, Field field);

// The field an error is about, where it is about one.
std::optional<Field> FieldAtFault(const RomError& error);

// After a save or a copy: the item of the rival's Pokémon of `frame` (0..2) is written,
// but its trainer record was not found, so the game ignores it. `path` is the file
// written: the ROM (Output::Rom) or the copy (Output::Copy).
QString RivalItemIgnoredText(const QString& path, int frame, Output output = Output::Rom);
// After a save with the rival's later battles following: those it left alone, one line
// each (the rival's Pokémon, the place, the trainer's number).
QString LaterBattlesSkippedText(const QString& path, const std::vector<LaterBattle>& skipped);

} // namespace kestrel
