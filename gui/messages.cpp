/*
 * Turns the core's error, match and recovery values into localised text. Each builder picks a
 * string id by switching on the value, fetches the text with S() and fills in the path in native
 * form, field names and details; apart from ShowWarning, which shows a box, they return a string
 * and display nothing. Field names come from arithmetic on the Field enumeration, so its order and
 * that of the string ids must stay in step. Texts with several placeholders get their values in a
 * single arg() call, which keeps a "%1" inside a path from being replaced in turn.
 */
#include "messages.h"

#include "kestrel_core.h"
#include "localiser.h"
#include "string_ids.h"

#include <QDir>
#include <QMessageBox>
#include <QStringList>

namespace kestrel {
namespace {

// For display only: on Windows "C:/roms/a.gba" becomes "C:\roms\a.gba", elsewhere the path stays
// as it is.
QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString Detail(const RomError& error) {
    return QString::fromStdString(error.detail());
}

// The error may carry no field; its detail text then takes the field's place in the message, so
// the placeholder is still filled.
QString NoByteFormField(const RomError& error) {
    const std::optional<Field> field = error.field();
    return field ? FieldName(*field) : Detail(error);
}

// The text of a refusal for the command that writes `output`.
int ForOutput(Output output, int rom, int copy, int patch) {
    // With no default label, a compiler can warn when Output gains an enumerator this switch does
    // not handle. Output::Rom leaves the switch for the return at the end.
    switch (output) {
    case Output::Rom:
        break;
    case Output::Copy:
        return copy;
    case Output::Patch:
        return patch;
    }
    return rom;
}

} // namespace

void ShowWarning(QWidget* owner, const QString& text) {
    QMessageBox::warning(owner, QStringLiteral("Kestrel"), text);
}

// The field's number is the offset from kStrFirstFieldName, so the name strings must have
// consecutive ids in the order of Field. An enumerator inserted in one place and not the other
// shifts the names of those after it.
QString FieldName(Field field) {
    return S(kStrFirstFieldName + static_cast<int>(field));
}

namespace {

// A refusal before anything was written, in the words of the command that writes `output`.
QString RefusalText(const RomError& error, const QString& file, Output output) {
    if (error.kind() == RomError::Kind::NoByteForm)
        return S(ForOutput(output, kStrNoByteForm, kStrCopyNoByteForm, kStrPatchNoByteForm))
            .arg(file, NoByteFormField(error));
    if (error.kind() == RomError::Kind::NotLoadedBuild)
        return S(ForOutput(output, kStrNotLoadedBuild, kStrCopyNotLoadedBuild,
                           kStrPatchNotLoadedBuild))
            .arg(file);
    // Reached without a test of the kind: RomErrorText sends just three kinds here, and the two
    // others have returned above. A further kind routed here needs its own branch, or it is
    // reported as changed on disk.
    return S(ForOutput(output, kStrChangedOnDisk, kStrCopyChangedOnDisk, kStrPatchChangedOnDisk))
        .arg(file);
}

} // namespace

// `access` matters for NoPermission alone, and `output` for the three kinds passed on to
// RefusalText; the other texts are the same whichever command failed.
QString RomErrorText(const RomError& error, const QString& path, FileAccess access, Output output) {
    const QString file = Native(path);
    switch (error.kind()) {
    case RomError::Kind::NotFound:
        return S(kStrFileMissing).arg(file);
    case RomError::Kind::NoPermission:
        return S(access == FileAccess::Write ? kStrNoWritePermission : kStrNoPermission).arg(file);
    case RomError::Kind::TooShort:
        return S(kStrTooShort).arg(file);
    case RomError::Kind::ReadFailed:
        return S(kStrReadFailed).arg(file, Detail(error));
    case RomError::Kind::WriteFailed:
        return S(kStrWriteFailedRestored).arg(file, Detail(error));
    case RomError::Kind::RestoreFailed:
        return S(kStrRestoreFailed).arg(file, Detail(error));
    case RomError::Kind::NoByteForm:
    case RomError::Kind::NotLoadedBuild:
    case RomError::Kind::ChangedOnDisk:
        return RefusalText(error, file, output);
    case RomError::Kind::NotRegularFile:
        return S(kStrNotRegularFile).arg(file);
    case RomError::Kind::Busy:
        return S(kStrBusy).arg(file);
    case RomError::Kind::NotWritten:
        return S(kStrNotWritten).arg(file, Detail(error));
    case RomError::Kind::JournalKept:
        return S(kStrJournalKept).arg(file, Detail(error));
    case RomError::Kind::BadOffset:
        // The window passes only the offset table's bases: this is a fault of its own.
    case RomError::Kind::IsInput:
    case RomError::Kind::PatchRefused:
    case RomError::Kind::ChangedWhileRead:
    case RomError::Kind::Refused:
        // The patch library's own errors, told apart where an export or copy is made.
        break;
    }
    // Shared fallback of the kinds that break out of the switch: the general read failure, with
    // the error's detail to tell them apart.
    return S(kStrReadFailed).arg(file, Detail(error));
}

QString NotSupportedText(const QString& path, const RomHeader& header, const BuildMatch& match,
                         const QString& shownTitle, const QString& shownCode) {
    const QString file = Native(path);
    // Its title and code would be noise: no part of it is a header.
    if (!header.complementMatches)
        return S(kStrNotGbaRom).arg(file);
    // This heading is the one line present at the start; the count of lines below serves as the
    // test whether a cause has been added.
    QStringList lines{S(kStrRomNotSupported)};
    // No language at all and GameLanguage::Unknown are separate causes with separate texts. The
    // title is checked on its own afterwards, so a header unknown in both respects gets two cause
    // lines.
    if (!match.language)
        lines << S(kStrUnknownGameCode).arg(file);
    else if (*match.language == GameLanguage::Unknown)
        lines << S(kStrUnknownLanguageLetter).arg(file);
    if (!match.family)
        lines << S(kStrUnknownTitle).arg(file);
    // Code and title known, and still no row of positions: the version byte is the part.
    if (lines.size() == 1)
        lines << S(kStrUnknownVersion).arg(file, QString::fromStdString(header.version));
    // The shown header texts are put in whole, never through arg(): a title may hold "%1".
    lines << QString() << S(kStrHeadingColon).arg(S(kStrRomInformation))
          << S(kStrRomName) + QLatin1Char(' ') + shownTitle
          << S(kStrRomCode) + QLatin1Char(' ') + shownCode;
    return lines.join(QLatin1Char('\n'));
}

// Reasons with a text of their own return from the switch; RecoveryText puts the result into its
// messages for removed and remaining journals.
QString JournalReasonText(const RecoveryNote& note) {
    using Reason = RecoveryNote::Reason;
    switch (note.why) {
    case Reason::None:
        break;
    case Reason::NothingChanged:
        return S(kStrWhyNothingChanged);
    case Reason::FileGone:
        return S(kStrWhyFileGone);
    case Reason::ByChoice:
        return S(kStrWhyByChoice);
    case Reason::MayHaveChanged:
        return S(kStrWhyMayHaveChanged);
    case Reason::CannotTellFiles:
        return S(kStrWhyCannotTellFiles);
    case Reason::NotOwnJournal:
        return S(kStrWhyNotOwnJournal);
    case Reason::NotKestrels:
        return S(kStrWhyNotKestrels);
    case Reason::Unreadable:
        return S(kStrWhyUnreadable);
    case Reason::FolderUnsearchable:
        return S(kStrWhyFolderUnsearchable);
    case Reason::FolderNotOwn:
        return S(kStrWhyFolderNotOwn);
    case Reason::CannotWrite:
        return S(kStrWhyCannotWrite);
    }
    // Reason::None ends here: the note's own reason string is used as it stands, so this part of
    // the message is not translated.
    return QString::fromStdString(note.reason);
}

QString RecoveryText(const QString& path, const RecoveryNote& note) {
    using Outcome = RecoveryNote::Outcome;
    using Reason = RecoveryNote::Reason;
    const QString file = Native(path);
    const QString journal = Native(QString::fromStdString(note.journal.string()));
    switch (note.outcome) {
    case Outcome::None:
        break;
    case Outcome::Undone:
        return S(kStrSaveUndone).arg(file);
    case Outcome::Finished:
        return S(kStrSaveFinished).arg(file, journal);
    case Outcome::Removed:
        return S(kStrJournalRemoved).arg(file, journal, JournalReasonText(note));
    case Outcome::LeftAlone:
        // These two reasons concern the folder rather than the journal itself, so they get a
        // different sentence, with the journal's path ahead of the reason.
        if (note.why == Reason::FolderUnsearchable || note.why == Reason::FolderNotOwn)
            return S(kStrJournalFolderProblem).arg(file, journal, JournalReasonText(note));
        // The order differs from the calls above: here the reason is the second value and the
        // journal's path the third. A translation must number its placeholders to match.
        return S(kStrJournalLeftAlone).arg(file, JournalReasonText(note), journal);
    }
    // Outcome::None gives an empty string, which tells the caller there is nothing to show.
    return {};
}

QString GiftCodeChangedText(const QString& path) {
    return S(kStrGiftCodeChanged).arg(Native(path));
}

QString RivalPartyDiffersText(const QString& path, int frame, int species) {
    // Frames 0, 1 and 2 map to Species3 and the two enumerators after it, which must stay
    // adjacent. The frame is not range-checked here.
    const auto field = static_cast<Field>(static_cast<int>(Field::Species3) + frame);
    return S(kStrRivalPartyDiffers).arg(Native(path), FieldName(field), QString::number(species));
}

QString NoEntryText(const QString& path, Field field, Output output) {
    return S(ForOutput(output, kStrNoEntry, kStrCopyNoEntry, kStrPatchNoEntry))
        .arg(Native(path), FieldName(field));
}

QString NoNumberText(const QString& path, Field field, Output output) {
    return S(ForOutput(output, kStrNoNumber, kStrCopyNoNumber, kStrPatchNoNumber))
        .arg(Native(path), FieldName(field));
}

QString LevelText(const QString& path, Field field, Output output) {
    return S(ForOutput(output, kStrLevelOutOfRange, kStrCopyLevelOutOfRange,
                       kStrPatchLevelOutOfRange))
        .arg(Native(path), FieldName(field));
}

QString EmptyStarterText(const QString& path, Field field) {
    return S(kStrEmptyStarter).arg(Native(path), FieldName(field));
}

std::optional<Field> FieldAtFault(const RomError& error) {
    return error.field();
}

// Uses the Save wording whatever the command; the variants for a copy or a patch are reached
// through RomErrorText.
QString NotLoadedBuildText(const QString& path) {
    return S(kStrNotLoadedBuild).arg(Native(path));
}

// Builds one "name: place (number)" line per battle and puts the joined list into the message as a
// single value. An empty list still yields the message, with nothing listed, so callers decide
// whether there is anything to report.
QString LaterBattlesSkippedText(const QString& path, const std::vector<LaterBattle>& skipped) {
    QStringList lines;
    for (const LaterBattle& battle : skipped) {
        const auto species = static_cast<Field>(static_cast<int>(Field::Species3) + battle.frame);
        lines << QStringLiteral("%1: %2 (%3)")
                     .arg(FieldName(species),
                          QString::fromUtf8(battle.place.data(),
                                            static_cast<qsizetype>(battle.place.size())),
                          QString::number(battle.trainerId));
    }
    return S(kStrLaterBattlesSkipped).arg(Native(path), lines.join(QLatin1Char('\n')));
}

QString RivalItemIgnoredText(const QString& path, int frame, Output output) {
    const auto species = static_cast<Field>(static_cast<int>(Field::Species3) + frame);
    // Just a copy has its own wording; Output::Patch would get the ROM's text.
    const int text = output == Output::Copy ? kStrCopyRivalItemIgnored : kStrRivalItemIgnored;
    return S(text).arg(Native(path), FieldName(species));
}

} // namespace kestrel
