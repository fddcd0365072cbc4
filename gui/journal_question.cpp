/*
 * Puts the choice about an interrupted save's journal to the user in a modal box, passes an undo
 * or keep answer to SettleInterruptedSave, and shows the outcome or the RomError as a warning.
 */
#include "journal_question.h"

#include "file_paths.h"
#include "kestrel_core.h"
#include "localiser.h"
#include "messages.h"
#include "string_ids.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace kestrel {

bool AskAboutJournal(QWidget* owner, const QString& path, const RecoveryNote& note) {
    if (!note.choice())
        return false;
    // All three texts go into one arg() call, so a "%1" or "%2" inside a path is not taken for a
    // placeholder.
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Kestrel"),
        S(kStrJournalQuestion)
            .arg(QDir::toNativeSeparators(path),
                 QDir::toNativeSeparators(QString::fromStdString(note.journal.string())),
                 JournalReasonText(note)),
        QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("msgJournalQuestion"));
    QPushButton* undo = box.addButton(S(kStrUndoSaveButton), QMessageBox::DestructiveRole);
    undo->setObjectName(QStringLiteral("cmdUndoSave"));
    QPushButton* keep = box.addButton(S(kStrKeepFileButton), QMessageBox::AcceptRole);
    keep->setObjectName(QStringLiteral("cmdKeepFile"));
    QPushButton* later = box.addButton(QMessageBox::Cancel);
    // Enter on the untouched box, Escape and closing it all count as Cancel, so neither file nor
    // journal is touched without a deliberate click.
    box.setDefaultButton(later);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() != undo && box.clickedButton() != keep)
        return false;
    try {
        const RecoveryNote done = SettleInterruptedSave(
            ToPath(path), box.clickedButton() == undo ? JournalChoice::Undo : JournalChoice::Keep);
        ShowWarning(owner, RecoveryText(path, done));
    } catch (const RomError& error) {
        ShowWarning(owner, RomErrorText(error, path, FileAccess::Write));
    }
    // Also reached after a caught RomError, so the caller loads the file again even when settling
    // failed.
    return true;
}

} // namespace kestrel
