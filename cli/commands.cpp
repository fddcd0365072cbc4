/*
 * Turns one command line into an exit code: the arguments are parsed, the command they name is
 * run, and whatever it throws becomes one line on the error output. The same Progress passes from
 * Run to the command and the handlers, so a message can still say what had or had not been
 * written. Both outputs are finished only after the command has ended, the report first, because
 * losing it adds a line to the error output.
 */
#include "cli/commands.h"

#include "cli/failure.h"
#include "cli/rom_access.h"
#include "cli/text_output.h"
#include "patch_files.h"

#ifndef KESTREL_VERSION
#define KESTREL_VERSION "unknown"
#endif

namespace kestrel::cli {

namespace {

int Dispatch(const Arguments& args, std::ostream& out, std::ostream& err, Progress& progress) {
    switch (args.command) {
    case Command::Help:
        out << HelpText();
        return kExitDone;
    case Command::Version:
        out << "kestrel-cli " KESTREL_VERSION "\n";
        return kExitDone;
    case Command::Identify:
        return RunIdentify(args, out, err);
    case Command::Get:
        return RunGet(args, out, err);
    case Command::Set:
        return RunSet(args, out, err, progress);
    case Command::Patch:
        return RunPatch(args, out, progress);
    case Command::Journal:
        return RunJournal(args, out);
    }
    return kExitUsage;
}

// The command's exit code, or its failure's with the one-line message on `err`.
int RunCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               Progress& progress) {
    std::string message;
    int exitCode = kExitInputOutput;
    try {
        return Dispatch(ParseArguments(args), out, err, progress);
    } catch (const Failure& failure) {
        // Failure is itself a RomError, so this handler has to stand before the one for RomError,
        // which would take the exit code from the kind and lose the one carried here.
        message = failure.what();
        exitCode = failure.exitCode();
        if (progress.nothingWritten)
            message += "; nothing was written";
    } catch (const patch::PatchRefused& refused) {
        message = refused.what();
        exitCode = kExitRefused;
        if (progress.nothingWritten)
            message += "; nothing was written";
    } catch (const patch::InputChanged& changed) {
        // The exit code stays at the 3 it started with.
        message = changed.what();
        if (progress.nothingWritten)
            message += "; nothing was written";
    } catch (const patch::FileError& error) {
        message = error.what();
        exitCode = error.kind() == patch::FileError::Kind::IsInput ? kExitUsage : kExitInputOutput;
        if (progress.nothingWritten)
            message += "; nothing was written";
    } catch (const RomError& error) {
        message = error.what();
        exitCode = ExitCodeOf(error.kind());
        // A failed write says itself whether the file was restored.
        const bool wrote = error.kind() == RomError::Kind::WriteFailed ||
                           error.kind() == RomError::Kind::RestoreFailed;
        if (progress.nothingWritten && !wrote)
            message += "; nothing was written";
    } catch (const std::exception& error) {
        message = error.what();
    }
    // The file names in it valid UTF-8 as everywhere else (U+FFFD for what is not).
    err << "kestrel-cli: " << AsUtf8(message) << '\n';
    return exitCode;
}

} // namespace

int Run(std::span<const std::string> args, Output& out, Output& err) {
    Progress progress;
    int exitCode = kExitInputOutput;
    try {
        exitCode = RunCommand(args, out.stream(), err.stream(), progress);
    } catch (...) {
        // Only writing the message itself can get here (it allocates).
    }
    // Finished even when the command failed: a lost report turns whatever exit code there was into
    // 3, and progress.done still tells what the command had changed.
    if (!out.Finish()) {
        err.stream() << "kestrel-cli: cannot write to " << out.name() << " (" << out.reason() << ")"
                     << (progress.done.empty() ? "" : "; " + progress.done) << '\n';
        exitCode = kExitInputOutput;
    }
    // This comes last because the lines above still write to err. With err gone, only the exit
    // code can tell.
    if (!err.Finish())
        exitCode = kExitInputOutput;
    return exitCode;
}

} // namespace kestrel::cli
