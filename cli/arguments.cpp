/*
 * Turns the words of a command line into an Arguments, or throws a Failure with the usage exit
 * code at the first mistake. The first word settles the command; the rest are walked once, each
 * option being looked up in a table, checked against the command and applied at once, while the
 * other words are only collected. They get their meaning after the walk, because what set and
 * journal accept depends on options that may stand behind the file name. Field values stay text
 * here, and the help text is kept by hand beside the tables.
 */
#include "cli/arguments.h"

#include "cli/failure.h"
#include "cli/paths.h"

#include <string_view>

namespace kestrel::cli {

namespace {

// Being noreturn, it lets callers carry on as if the bad case were gone: ParseArguments, for one,
// uses option right after its null test.
[[noreturn]] void Usage(const std::string& message) {
    throw Failure(kExitUsage, message + " (see kestrel-cli --help)");
}

// Reads the names from kFields, so the message for an unknown field follows that table without a
// change here.
std::string FieldList() {
    std::string text;
    for (const FieldSpec& fieldSpec : kFields) {
        if (!text.empty())
            text += ", ";
        text += fieldSpec.name;
    }
    return text;
}

// commands lists where the option is accepted; ParseArguments refuses it elsewhere. The list only
// refers to its elements, which for the table below last as long as the program.
struct Option {
    std::string_view name;
    bool takesValue;
    std::initializer_list<Command> commands;
};

// A new option needs a line here and a branch in ApplyOption: with the line alone it would be
// accepted and do nothing.
const Option kOptions[] = {
    {"--json", false, {Command::Identify, Command::Get}},
    {"--rival", true, {Command::Get, Command::Set}},
    {"--dry-run", false, {Command::Set}},
    {"--patch", true, {Command::Set}},
    {"--rival-follows", false, {Command::Set}},
    {"--no-rival-follows", false, {Command::Set}},
    {"--undo", false, {Command::Journal}},
    {"--keep", false, {Command::Journal}},
};

// Without a default case, a compiler can warn when a new Command is not handled. The return after
// the switch covers values outside the enum.
std::string_view CommandName(Command command) {
    switch (command) {
    case Command::Identify:
        return "identify";
    case Command::Get:
        return "get";
    case Command::Set:
        return "set";
    case Command::Patch:
        return "patch";
    case Command::Journal:
        return "journal";
    case Command::Help:
        return "help";
    case Command::Version:
        return "version";
    }
    return "";
}

// Expects a name already found in kOptions and allowed for the command, hence no final else. value
// is empty for options that take none. Where an option is repeated the later one replaces the
// earlier, except that --undo and --keep exclude each other.
void ApplyOption(Arguments& parsed, std::string_view name, const std::string& value) {
    if (name == "--json") {
        parsed.json = true;
    } else if (name == "--dry-run") {
        parsed.dryRun = true;
    } else if (name == "--rival-follows" || name == "--no-rival-follows") {
        parsed.rivalFollows = name == "--rival-follows"; // the last one given counts
    } else if (name == "--undo" || name == "--keep") {
        const JournalChoice choice = name == "--undo" ? JournalChoice::Undo : JournalChoice::Keep;
        // Giving the same choice twice is harmless; only the opposite one is refused, since the
        // two settle the journal in contrary ways.
        if (parsed.journalChoice && *parsed.journalChoice != choice)
            Usage("--undo and --keep cannot be combined");
        parsed.journalChoice = choice;
    } else if (name == "--rival") {
        if (value == "male")
            parsed.maleRival = true;
        else if (value == "female")
            parsed.maleRival = false;
        else
            Usage("--rival takes male or female, not \"" + value + "\"");
    } else if (name == "--patch") {
        // An empty name comes from "--patch=" or from an empty word after --patch.
        if (value.empty())
            Usage("--patch needs the name of the patch to write");
        parsed.patchOut = PathFromUtf8(value);
        parsed.patchFormat = PatchFormatOf(*parsed.patchOut);
        if (!parsed.patchFormat)
            Usage("the patch \"" + value + "\" must end in .ips or .bps");
    }
}

// Runs after every option has been applied, because journal reads journalChoice and set reads
// rivalFollows. Each case checks the number of words before it touches any of them.
void TakePositionals(Arguments& parsed, const std::vector<std::string>& positionals) {
    const auto count = positionals.size();
    switch (parsed.command) {
    case Command::Identify:
        if (count == 0)
            Usage("identify needs at least one ROM");
        for (const std::string& file : positionals)
            parsed.files.push_back(PathFromUtf8(file));
        break;
    case Command::Get:
        if (count != 1)
            Usage("get takes exactly one ROM");
        parsed.files.push_back(PathFromUtf8(positionals.front()));
        break;
    case Command::Journal:
        if (count != 1)
            Usage("journal takes exactly one ROM");
        // Neither choice is taken as a default, so the user has to decide what happens to the
        // file.
        if (!parsed.journalChoice)
            Usage("journal needs --undo or --keep");
        parsed.files.push_back(PathFromUtf8(positionals.front()));
        break;
    case Command::Patch:
        if (count != 3)
            Usage("patch takes ORIGINAL, EDITED and the patch to write");
        // All three go into files in the order given, so files[2] is the patch to write, not a
        // file to read.
        for (const std::string& file : positionals)
            parsed.files.push_back(PathFromUtf8(file));
        parsed.patchFormat = PatchFormatOf(PathFromUtf8(positionals[2]));
        if (!parsed.patchFormat)
            Usage("the patch \"" + positionals[2] + "\" must end in .ips or .bps");
        break;
    case Command::Set:
        // "set ROM" alone is enough with --rival-follows, which is a change in itself; otherwise
        // at least one FIELD=VALUE must follow the ROM.
        if (count < 1 || (count < 2 && !parsed.rivalFollows))
            Usage("set needs a ROM and at least one FIELD=VALUE (or --rival-follows)");
        parsed.files.push_back(PathFromUtf8(positionals.front()));
        for (std::size_t i = 1; i < count; ++i) {
            const std::string& text = positionals[i];
            // Splits at the first equals sign, so any later ones belong to the value: "rival1=a=b"
            // gives the field rival1 and the value "a=b".
            const auto equals = text.find('=');
            if (equals == std::string::npos)
                Usage("expected FIELD=VALUE, not \"" + text + "\"");
            const FieldSpec* field = FindField(std::string_view(text).substr(0, equals));
            if (field == nullptr)
                Usage("unknown field \"" + text.substr(0, equals) + "\"; the fields are " +
                      FieldList());
            // Fields are compared by address, which relies on FindField giving the same entry for
            // the same field each time. A repeat is refused here, where a repeated option would
            // simply replace the earlier one.
            for (const Assignment& earlier : parsed.assignments)
                if (earlier.field == field)
                    Usage("the field " + std::string(field->name) + " is given twice");
            parsed.assignments.push_back({field, text.substr(equals + 1)});
        }
        break;
    // ParseArguments returns before coming here for these two; they are listed to keep the switch
    // complete.
    case Command::Help:
    case Command::Version:
        break;
    }
}

} // namespace

// args begins with the command, without the program's name.
Arguments ParseArguments(std::span<const std::string> args) {
    Arguments parsed;
    if (args.empty())
        Usage("no command given");
    const std::string& first = args.front();
    // Only the first word is looked at here, so anything after it is ignored. An option cannot
    // stand before the command: "--json identify" ends as an unknown command.
    if (first == "--help" || first == "-h" || first == "help") {
        parsed.command = Command::Help;
        return parsed;
    }
    if (first == "--version") {
        parsed.command = Command::Version;
        return parsed;
    }
    if (first == "identify")
        parsed.command = Command::Identify;
    else if (first == "get")
        parsed.command = Command::Get;
    else if (first == "set")
        parsed.command = Command::Set;
    else if (first == "patch")
        parsed.command = Command::Patch;
    else if (first == "journal")
        parsed.command = Command::Journal;
    else
        Usage("unknown command \"" + first +
              "\"; the commands are identify, get, set, patch, journal");

    // Collected first and interpreted last, so options may stand before, between or after these
    // words.
    std::vector<std::string> positionals;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty word count as positionals, while "-x" goes on to be looked up as
        // an option. Once "--" has been seen everything is a positional, which is how a file named
        // "-a.gba" can be given; a second "--" is then a positional too.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positionals.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Drops all that was parsed so far, so the caller sees a plain Help. Words are taken in
        // order, though, so a wrong option standing earlier is still reported instead.
        if (arg == "--help" || arg == "-h") {
            parsed = Arguments{};
            parsed.command = Command::Help;
            return parsed;
        }
        // "--rival=male" gives the name "--rival". Without an equals sign, equals is npos and
        // substr takes the whole word.
        const auto equals = arg.find('=');
        const std::string_view name = std::string_view(arg).substr(0, equals);
        const Option* option = nullptr;
        // Names must match in full; shortened ones such as "--riv" are unknown.
        for (const Option& candidate : kOptions)
            if (candidate.name == name)
                option = &candidate;
        if (option == nullptr)
            Usage("unknown option \"" + std::string(name) + "\"");
        // Kept apart from the unknown option above, so that "get --undo" is told that --undo
        // exists but does not belong to get.
        bool allowed = false;
        for (const Command command : option->commands)
            allowed = allowed || command == parsed.command;
        if (!allowed)
            Usage(std::string(name) + " is not an option of " +
                  std::string(CommandName(parsed.command)));
        std::string value;
        // The value follows the equals sign or is the next word, which ++i uses up so that the
        // loop does not see it again. That word is taken whatever it looks like: in "--rival
        // --json" the value is "--json", which ApplyOption then refuses.
        if (option->takesValue) {
            if (equals != std::string::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                Usage(std::string(name) + " needs a value");
        } else if (equals != std::string::npos) {
            // "--json=no" is refused, because ignoring the value would turn on what the user meant
            // to turn off.
            Usage(std::string(name) + " takes no value");
        }
        ApplyOption(parsed, name, value);
    }
    // Tested after the loop because the two may come in either order.
    if (parsed.dryRun && parsed.patchOut)
        Usage("--dry-run and --patch cannot be combined");
    TakePositionals(parsed, positionals);
    return parsed;
}

// The raw string starts right after its opening bracket, so the output has no empty first line. A
// closing bracket directly followed by a double quote would end the text early. Options, fields
// and limits are spelled out by hand and must be changed along with kOptions and kFields.
const char* HelpText() {
    return R"(Usage:
  kestrel-cli identify [--json] ROM...
  kestrel-cli get [--json] [--rival male|female] ROM
  kestrel-cli set ROM FIELD=VALUE... [--rival male|female] [--rival-follows]
                  [--dry-run | --patch OUT.ips|OUT.bps]
  kestrel-cli patch ORIGINAL EDITED OUT.ips|OUT.bps
  kestrel-cli journal --undo|--keep ROM
  kestrel-cli --help | --version

Reads and changes the starter Pokémon of Ruby, Sapphire, Emerald (RSE), FireRed and
LeafGreen (FRLG) ROM images, and writes the change as an IPS or BPS patch.

Commands:
  identify  For each file: title, code, version, family, language, offsets, and
            whether the build is accepted; when not, the reason. Then its CRC32
            and whether it is a retail image: clean, kestrel's fields changed,
            modified or unknown build.
  get       The fourteen values, species and items with index and name, and the
            rival's later battles: trainer, species, level, whether each follows.
  set       Changes the named fields; every other field keeps what the ROM holds.
            Every value is checked before anything is written, and the write is
            all or nothing. When no byte would change, nothing is written.
  patch     Makes a patch that turns ORIGINAL into EDITED (files of the same size).
  journal   Settles the journal of an interrupted save that a command left alone
            because the file may have changed since: --undo puts the old bytes
            back all the same, --keep keeps the file as it is; either removes the
            journal.

Options:
  --json            identify, get: one JSON document on standard output.
  --rival male|female
                    The male (default) or female rival's data of an RSE ROM;
                    FRLG ROMs have one rival and ignore it.
  --rival-follows   set: the rival's later battles (Route 110, the Champion, ...)
                    follow its three species: the last Pokémon of each becomes the
                    member of the new species' line at that battle's stage, with
                    the moves the game gives it where the team has moves of its
                    own. A battle whose team is not as the game has it is left
                    alone and named in a warning. Without FIELD=VALUE it makes the
                    later battles follow the species the ROM holds.
  --no-rival-follows
                    set: leave the later battles as they are (the default).
  --dry-run         set: print offset, old and new value of every byte that would
                    change, and change nothing.
  --undo, --keep    journal: undo the interrupted save, or keep the file as it is.
  --patch OUT       set: leave the ROM untouched and write the change to OUT, an IPS
                    patch (OUT.ips) or a BPS patch (OUT.bps) by its extension.
                    IPS reaches only the first 16 MiB of a file; BPS checks sizes and
                    CRC32s, so it applies only to the build it was made from; a
                    known build that is not a clean retail image is warned about.

Fields:
  starter1 starter2 starter3     the three starter species
  starter-level  starter-item    the starter's level and held item
  rival1 rival2 rival3           the rival's 1st, 2nd and 3rd Pokémon (species)
  rival1-level .. rival3-level   their levels
  rival1-item .. rival3-item     their held items
  In FRLG a rival's species is written to both places the game keeps it.

Values:
  Levels are numbers from 1 to 100. Species (0 to 410) and items (0 to 374) are an
  index or a name; names ignore case and accents ("poke ball" is Poké Ball), and
  a unique beginning is enough ("mud" is Mudkip). A whole name wins over longer ones
  ("mew" is Mew, not Mewtwo); a beginning that fits several names is refused with
  the candidates. Names that several entries share ("????????") need the index.
  RSE ROMs have items up to 347 only: 348 and above are refused.

Exit codes:
  0  done
  1  usage error
  2  file refused: not recognised, too short, or a value refused
  3  input/output failure: a file that cannot be read or written (the message
     says whether the ROM was restored), or a report or message that cannot be
     written to standard output or error (the message says whether the ROM or the
     patch was written all the same)
Messages go to standard error, one line each, naming the file.
)";
}

} // namespace kestrel::cli
