// kestrel-cli saving as real processes meet it: killed at a random moment during a set
// (the next command finds the file as before or as after, never between), two sets at
// once (both changes kept, or one refused), a save cut short that the next command
// undoes and says so, a journal it cannot honour, and the RSE gift code changed by
// another tool.
#include "cli_runner.h"
#include "faulty_file_ops.h"
#include "file/rom_file.h"
#include "kestrel_core.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

namespace kestrel::testing {
namespace {

namespace fs = std::filesystem;

// Starts kestrel-cli with `args`, its output and errors into `log`; returns its pid.
pid_t Start(const std::vector<std::string>& args, const fs::path& log) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        std::vector<char*> argv{const_cast<char*>(KESTREL_CLI)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(KESTREL_CLI, argv.data());
        ::_exit(127);
    }
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void WriteWholeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

class CliSaving : public ::testing::Test {
  protected:
    void SetUp() override {
        UseStateFolder(state.path());
        ::setenv("XDG_STATE_HOME", state.path().c_str(), 1); // for the children too
    }
    void MakeEmerald(const fs::path& path, std::uint64_t size = 0) {
        MakeRetailRom(path, EnglishEmerald(), size);
        PutRivalRecords(path, EnglishEmerald());
    }
    TempDir dir, state;
    fs::path rom = dir / "rom.gba";
};

// A set killed at a random moment, 200 times (KESTREL_KILL_ROUNDS; the image's size in
// MiB from KESTREL_KILL_MIB), each followed by a get: the whole file is as before or as
// after the set, and no journal is left once get has run.
TEST_F(CliSaving, KilledAtAnyMomentTheFileIsBeforeOrAfter) {
    const int rounds = EnvNumber("KESTREL_KILL_ROUNDS", 200);
    const auto size = static_cast<std::uint64_t>(EnvNumber("KESTREL_KILL_MIB", 0)) << 20;
    const fs::path original = dir / "original.gba";
    MakeEmerald(original, size);
    const std::vector<std::string> set{"set",
                                       rom.string(),
                                       "starter1=mudkip",
                                       "starter2=151",
                                       "starter3=mewtwo",
                                       "starter-level=42",
                                       "starter-item=leftovers",
                                       "rival1=250",
                                       "rival1-item=leftovers",
                                       "rival2-level=77",
                                       "rival3=mudkip"};
    fs::copy_file(original, rom);
    const auto before = ReadWholeFile(rom);
    // One whole run tells how long a set takes, and what it leaves.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Wait(Start(set, dir / "set.log")), 0) << Slurp(dir / "set.log");
    const auto whole = std::chrono::steady_clock::now() - start;
    const auto after = ReadWholeFile(rom);
    ASSERT_NE(after, before);

    // Between rounds the file goes back to `before` at the bytes a set changes.
    const std::vector<std::uint64_t> changed = DifferingOffsets(before, after);
    const auto restore = [&] {
        std::fstream file(rom, std::ios::in | std::ios::out | std::ios::binary);
        for (const std::uint64_t at : changed) {
            file.seekp(static_cast<std::streamoff>(at));
            file.put(static_cast<char>(before[at]));
        }
    };
    std::mt19937 random(20261222);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(whole).count();
    std::uniform_int_distribution<long> delay(0, span + span / 4);
    int sawBefore = 0, sawAfter = 0, undone = 0;
    for (int i = 0; i < rounds; ++i) {
        SCOPED_TRACE("round " + std::to_string(i));
        restore();
        const pid_t pid = Start(set, dir / "set.log");
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(pid, SIGKILL);
        Wait(pid);
        const Result get = RunCli(dir, {"get", rom.string()});
        ASSERT_EQ(get.exitCode, 0) << get.err;
        const auto now = ReadWholeFile(rom);
        ASSERT_TRUE(now == before || now == after) << get.err;
        (now == before ? sawBefore : sawAfter)++;
        undone += get.err.find("an interrupted save was undone") != std::string::npos;
        ASSERT_FALSE(fs::exists(JournalOf(rom)));
    }
    std::printf("%d kills: %d before, %d after, %d interrupted saves undone by get\n", rounds,
                sawBefore, sawAfter, undone);
}

// A save killed in the middle of a run's write, part of its bytes on the disk (the first
// half, or only the last byte, as the system may leave them): the process dies by
// SIGKILL with the file torn and its journal behind, and the next command undoes it.
TEST_F(CliSaving, KilledInTheMiddleOfARunTheNextCommandUndoesIt) {
    MakeEmerald(rom);
    const auto before = ReadWholeFile(rom);
    StarterValues values = testing::ReadValues(rom, AcceptedOf(EnglishEmerald())).values;
    values.species = {258, 151, 150, 1, 2, 3};
    values.starterLevel = 42;
    values.rivalLevel = {77, 78, 79};
    FaultyFileOps counter;
    fs::copy_file(rom, dir / "count.gba");
    WriteValues(dir / "count.gba", AcceptedOf(EnglishEmerald()), values, &counter);
    fs::remove(dir / "count.gba");
    const auto runs = counter.writes();
    int torn = 0;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const std::size_t n = runs[k].length;
        if (n < 2)
            continue;
        for (const bool lastOnly : {false, true}) {
            SCOPED_TRACE("write " + std::to_string(k) + (lastOnly ? ", its last byte" : ", half"));
            const pid_t pid = ::fork();
            if (pid == 0) {
                FaultyFileOps ops;
                ops.TearWriteAt(
                    static_cast<int>(k),
                    [&](std::size_t i) { return lastOnly ? i + 1 == n : i < n / 2; },
                    [] { ::kill(::getpid(), SIGKILL); });
                try {
                    WriteValues(rom, AcceptedOf(EnglishEmerald()), values, &ops);
                } catch (...) {
                }
                ::_exit(0); // not killed: the parent sees it
            }
            int status = 0;
            ::waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            ASSERT_NE(ReadWholeFile(rom), before);
            ASSERT_TRUE(fs::exists(JournalOf(rom)));
            const Result get = RunCli(dir, {"get", rom.string()});
            EXPECT_EQ(get.exitCode, 0) << get.err;
            EXPECT_NE(get.err.find("an interrupted save was undone"), std::string::npos) << get.err;
            EXPECT_EQ(ReadWholeFile(rom), before);
            EXPECT_FALSE(fs::exists(JournalOf(rom)));
            ++torn;
        }
    }
    EXPECT_GT(torn, 0);
}

// Two sets of different fields at once, again and again: each change is kept, or its set
// says the file was being saved by another program.
TEST_F(CliSaving, TwoSetsAtOnceLoseNothing) {
    MakeEmerald(rom);
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE("round " + std::to_string(i));
        const std::string first = std::to_string(10 + i), second = std::to_string(60 + i);
        const pid_t a = Start({"set", rom.string(), "rival1-level=" + first}, dir / "a.log");
        const pid_t b = Start({"set", rom.string(), "rival2-level=" + second}, dir / "b.log");
        const int exitA = Wait(a), exitB = Wait(b);
        const StarterValues values =
            testing::ReadValues(rom, testing::AcceptedOf(EnglishEmerald())).values;
        for (const auto& [code, log, value, level] :
             {std::tuple{exitA, dir / "a.log", first, values.rivalLevel[0]},
              std::tuple{exitB, dir / "b.log", second, values.rivalLevel[1]}}) {
            if (code == 0)
                EXPECT_EQ(std::to_string(level), value);
            else
                EXPECT_NE(Slurp(log).find("being saved by another program"), std::string::npos)
                    << Slurp(log);
        }
    }
}

// A save whose putting back failed leaves its journal: the next command undoes it and
// says so in one line.
TEST_F(CliSaving, TheNextCommandUndoesACutShortSave) {
    MakeEmerald(rom);
    const auto before = ReadWholeFile(rom);
    // What the set below leaves on a file that had no save cut short.
    const fs::path clean = dir / "clean.gba";
    MakeEmerald(clean);
    ASSERT_EQ(RunCli(dir, {"set", clean.string(), "rival1-level=12"}).exitCode, 0);
    const auto setAlone = ReadWholeFile(clean);
    const auto cutShort = [&] {
        FaultyFileOps ops;
        ops.FailAt(FaultyFileOps::Step::WriteAt, 4, true);
        StarterValues values =
            testing::ReadValues(rom, testing::AcceptedOf(EnglishEmerald())).values;
        values.species = {1, 2, 3, 4, 5, 6};
        EXPECT_THROW(testing::WriteValues(rom, testing::AcceptedOf(EnglishEmerald()), values, &ops),
                     RomError);
        ASSERT_NE(ReadWholeFile(rom), before);
    };
    for (const char* command : {"identify", "get", "set"}) {
        SCOPED_TRACE(command);
        cutShort();
        std::vector<std::string> args{command, rom.string()};
        if (std::string(command) == "set")
            args.push_back("rival1-level=12");
        const Result result = RunCli(dir, args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.err.find(rom.string() + ": an interrupted save was undone"),
                  std::string::npos)
            << result.err;
        EXPECT_FALSE(fs::exists(JournalOf(rom)));
        // Undone first; a set then makes its own change alone.
        EXPECT_EQ(ReadWholeFile(rom), std::string(command) == "set" ? setAlone : before);
        MakeEmerald(rom);
    }
}

// A journal that is not Kestrel's is left alone: get reads and says so, set refuses and
// writes nothing.
TEST_F(CliSaving, AJournalItCannotHonourIsLeftAlone) {
    MakeEmerald(rom);
    const fs::path journal = JournalOf(rom);
    fs::create_directories(journal.parent_path());
    std::ofstream(journal) << "not a journal";
    const auto before = ReadWholeFile(rom);
    const Result get = RunCli(dir, {"get", rom.string()});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_NE(get.err.find("left alone"), std::string::npos) << get.err;
    const Result set = RunCli(dir, {"set", rom.string(), "starter1=mewtwo"});
    EXPECT_EQ(set.exitCode, 2) << set.err;
    EXPECT_NE(set.err.find(journal.string()), std::string::npos) << set.err;
    EXPECT_NE(set.err.find("nothing was written"), std::string::npos) << set.err;
    EXPECT_EQ(ReadWholeFile(rom), before);
    EXPECT_EQ(Slurp(journal), "not a journal");
}

// A journal in the way blocks every form of set alike: the write, the patch and the dry
// run all refuse (exit code 2), and nothing is written, no patch made.
TEST_F(CliSaving, AKeptJournalBlocksEveryFormOfSet) {
    MakeEmerald(rom);
    const fs::path journal = JournalOf(rom);
    fs::create_directories(journal.parent_path());
    std::ofstream(journal) << "not a journal";
    const auto before = ReadWholeFile(rom);
    const fs::path patch = dir / "out.bps";
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{}, {"--patch", patch.string()}, {"--dry-run"}}) {
        std::vector<std::string> args{"set", rom.string(), "starter1=mewtwo"};
        args.insert(args.end(), extra.begin(), extra.end());
        SCOPED_TRACE(args.size());
        const Result set = RunCli(dir, args);
        EXPECT_EQ(set.exitCode, 2) << set.err;
        EXPECT_NE(set.err.find(journal.string()), std::string::npos) << set.err;
        EXPECT_TRUE(set.out.empty()) << set.out;
        EXPECT_EQ(ReadWholeFile(rom), before);
        EXPECT_FALSE(fs::exists(patch));
    }
    // A damaged journal of the user's own is removed on request, and saving works again.
    const Result keep = RunCli(dir, {"journal", "--keep", rom.string()});
    EXPECT_EQ(keep.exitCode, 0) << keep.err;
    EXPECT_NE(keep.out.find("was removed"), std::string::npos) << keep.out;
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(ReadWholeFile(rom), before);
    EXPECT_EQ(RunCli(dir, {"set", rom.string(), "starter1=mewtwo"}).exitCode, 0);
}

// Another program wrote the file after a save was cut short: no command rolls it back;
// the line names the two commands, and each does what it says.
TEST_F(CliSaving, AFileChangedSinceIsSettledByTheUsersChoice) {
    MakeEmerald(rom);
    const auto before = ReadWholeFile(rom);
    for (const char* choice : {"--keep", "--undo"}) {
        SCOPED_TRACE(choice);
        FaultyFileOps ops;
        ops.FailAt(FaultyFileOps::Step::WriteAt, 4, true);
        StarterValues values =
            testing::ReadValues(rom, testing::AcceptedOf(EnglishEmerald())).values;
        values.species = {1, 2, 3, 4, 5, 6};
        EXPECT_THROW(testing::WriteValues(rom, testing::AcceptedOf(EnglishEmerald()), values, &ops),
                     RomError);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        WriteWholeFile(rom, ReadWholeFile(rom)); // the same bytes, written anew
        const auto changed = ReadWholeFile(rom);
        for (const char* command : {"get", "identify"}) {
            const Result look = RunCli(dir, {command, rom.string()});
            EXPECT_NE(look.err.find("kestrel-cli journal --undo " + rom.string()), std::string::npos)
                << look.err;
            EXPECT_NE(look.err.find("kestrel-cli journal --keep " + rom.string()), std::string::npos)
                << look.err;
            EXPECT_EQ(ReadWholeFile(rom), changed);
        }
        EXPECT_EQ(RunCli(dir, {"set", rom.string(), "rival1-level=12"}).exitCode, 2);
        const Result settle = RunCli(dir, {"journal", choice, rom.string()});
        EXPECT_EQ(settle.exitCode, 0) << settle.err;
        EXPECT_FALSE(fs::exists(JournalOf(rom)));
        EXPECT_EQ(ReadWholeFile(rom), std::string(choice) == "--undo" ? before : changed);
        EXPECT_EQ(RunCli(dir, {"journal", choice, rom.string()}).exitCode, 2); // none left
        MakeEmerald(rom);
    }
}

// A patch written by a set killed at random moments: the folder holds the ROM and, once
// the patch is whole, the patch; never a temporary (the patch is new each time, so it
// is named in one step). A temporary that a killed write left
// is removed by the next write of the same patch; one that a live writer holds is not.
TEST_F(CliSaving, AKilledPatchWriteLeavesNothingBehind) {
    MakeEmerald(rom);
    const fs::path patch = dir / "out.bps";
    const std::vector<std::string> set{"set", rom.string(), "starter1=mudkip", "--patch",
                                       patch.string()};
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Wait(Start(set, state / "set.log")), 0) << Slurp(state / "set.log");
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count();
    const auto whole = ReadWholeFile(patch);
    std::mt19937 random(20261225);
    std::uniform_int_distribution<long> delay(0, span);
    for (int i = 0; i < 60; ++i) {
        fs::remove(patch);
        const pid_t pid = Start(set, state / "set.log");
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(pid, SIGKILL);
        Wait(pid);
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const fs::path name = entry.path().filename();
            EXPECT_TRUE(name == "rom.gba" || name == "out.bps") << name;
        }
        if (fs::exists(patch)) {
            EXPECT_EQ(ReadWholeFile(patch), whole);
        }
    }
    const fs::path stale = dir / "out.bps.AbCdEf.partial", live = dir / "out.bps.LiVeOn.partial";
    std::ofstream(stale) << "left by a killed write";
    std::ofstream(live) << "being written";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) { // a writer still at work: it holds its temporary's lock
        const int handle = ::open(live.c_str(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ::fcntl(handle, F_OFD_SETLK, &lock);
        ::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(Wait(Start(set, state / "set.log")), 0) << Slurp(state / "set.log");
    ::kill(holder, SIGKILL);
    Wait(holder);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(Slurp(live), "being written");
    EXPECT_EQ(ReadWholeFile(patch), whole);
}

// Another tool changed the instructions at C: the starter's level and item are null in
// JSON and refused by set; the other values still save, and C is untouched.
TEST_F(CliSaving, ChangedGiftCodeIsUnavailable) {
    MakeEmerald(rom);
    const auto c = static_cast<std::uint64_t>(EnglishEmerald().c);
    PokeByte(rom, c + 3, 0x48);
    const Result json = RunCli(dir, {"get", "--json", rom.string()});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("\"starter-level\": null"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"starter-item\": null"), std::string::npos) << json.out;
    const auto before = ReadWholeFile(rom);
    for (const char* assignment : {"starter-level=9", "starter-item=potion"}) {
        const Result set = RunCli(dir, {"set", rom.string(), assignment});
        EXPECT_EQ(set.exitCode, 2) << set.err;
        EXPECT_NE(set.err.find("unavailable"), std::string::npos) << set.err;
        EXPECT_EQ(ReadWholeFile(rom), before);
    }
    ASSERT_EQ(RunCli(dir, {"set", rom.string(), "starter1=mewtwo"}).exitCode, 0);
    const auto after = ReadWholeFile(rom);
    EXPECT_EQ(DifferingOffsets(before, after).size(), 2u);
    EXPECT_TRUE(std::equal(after.begin() + static_cast<std::ptrdiff_t>(c),
                           after.begin() + static_cast<std::ptrdiff_t>(c + 6),
                           before.begin() + static_cast<std::ptrdiff_t>(c)));
}

// The FRLG rival's party holds another species than the copy shown: get says which, and a
// set writes the shown one to both places.
TEST_F(CliSaving, DifferingRivalPartyCopyIsShown) {
    const Build fireRed = EnglishFireRed(0);
    MakeRetailRom(rom, fireRed);
    const auto b = static_cast<std::uint64_t>(fireRed.bMale);
    PokeByte(rom, b + 8, 25);
    const Result json = RunCli(dir, {"get", "--json", rom.string()});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("\"partyCopy\": {\"index\": 25"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"partyCopy\": null"), std::string::npos) << json.out;
    const Result text = RunCli(dir, {"get", rom.string()});
    EXPECT_NE(text.out.find("the rival's party holds 25"), std::string::npos) << text.out;
    ASSERT_EQ(RunCli(dir, {"set", rom.string(), "rival1-level=9"}).exitCode, 0);
    EXPECT_EQ(PeekByte(rom, b + 8), 1);
}

} // namespace
} // namespace kestrel::testing
