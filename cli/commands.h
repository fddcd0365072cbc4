#pragma once

// kestrel-cli as a function: one command line in, its report on standard output, its
// messages on standard error, the exit code back. The commands live one to a file
// (identify.cpp, get.cpp, set.cpp, patch.cpp) over rom_access.h.
#include "cli/arguments.h"
#include "cli/failure.h"
#include "cli/output.h"

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>

namespace kestrel::cli {

// Runs one command line (without the program's name) and finishes both outputs: a
// failed write to either, its flush or its close ends with exit code 3 and, where
// standard error still works, one line saying what could not be written and what the
// command had done. Returns the exit code (see failure.h). Never throws.
int Run(std::span<const std::string> args, Output& out, Output& err);

// What a command has done so far, for the message when something fails after it.
struct Progress {
    // set that writes the ROM: a failure now leaves the file as it was.
    bool nothingWritten = false;
    // Said even when the report is lost: "rom.gba was written, 3 bytes changed".
    std::string done;
};

// The commands. Each throws Failure or RomError; Run turns either into the message.
int RunIdentify(const Arguments& args, std::ostream& out, std::ostream& err);
int RunGet(const Arguments& args, std::ostream& out, std::ostream& err);
int RunSet(const Arguments& args, std::ostream& out, std::ostream& err, Progress& progress);
int RunPatch(const Arguments& args, std::ostream& out, Progress& progress);
int RunJournal(const Arguments& args, std::ostream& out);

// "1 byte", "3 bytes".
std::string Bytes(std::size_t count);

// Refuses (exit code 1) a patch name that is one of the inputs, under any name or link.
void RefuseOverwritingInput(const std::filesystem::path& patch,
                            std::initializer_list<std::filesystem::path> inputs);

} // namespace kestrel::cli
