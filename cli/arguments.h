#pragma once

// The command line, parsed before any file is opened. Every mistake is a usage error
// (exit code 1).
#include "cli/fields.h"
#include "kestrel_core.h"
#include "patch_formats.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kestrel::cli {

using patch::PatchFormat;
using patch::PatchFormatOf;

enum class Command { Help, Version, Identify, Get, Set, Patch, Journal };

struct Assignment {
    const FieldSpec* field = nullptr;
    std::string value; // as typed; resolved once the ROM's family is known
};

struct Arguments {
    Command command = Command::Help;
    bool json = false;
    bool dryRun = false;
    bool maleRival = true;
    bool rivalFollows = false; // set: the rival's later battles follow its species
    std::optional<std::filesystem::path> patchOut;
    std::optional<PatchFormat> patchFormat;
    std::optional<JournalChoice> journalChoice; // journal: --undo or --keep
    std::vector<std::filesystem::path> files; // identify: the ROMs; get/set: one; patch: three
    std::vector<Assignment> assignments;
};

// `args` without the program's name. Throws Failure with kExitUsage.
Arguments ParseArguments(std::span<const std::string> args);

// The text of --help: commands, fields, value rules, exit codes.
const char* HelpText();

} // namespace kestrel::cli
