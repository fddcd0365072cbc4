// What a script relies on when it runs kestrel-cli: a report that could not be written is
// exit code 3 and says so, never an empty success; a patch changes nothing but itself;
// JSON is valid UTF-8 whatever the names and headers hold; a set that changes nothing
// touches nothing. Each case compares the whole folder (bytes, links, modes and times)
// before and after.
#include "cli_runner.h"
#include "json_reader.h"
#include "kestrel_core.h"
#include "patch_applier.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace kestrel::testing {
namespace {

namespace fs = std::filesystem;

// One name in a folder as Snapshot records it. The defaulted comparison takes in all the fields,
// so a rewrite with identical bytes still shows through the time, and a link replaced by a copy of
// its target shows through the kind. Folders and FIFOs keep an empty content.
struct Entry {
    char kind = '?';     // f: file, l: link, d: folder, p: FIFO
    std::string content; // a file's bytes, a link's target
    unsigned mode = 0;
    // The POSIX Snapshot stores nanoseconds since the epoch, while the Windows one stores the raw
    // tick count of the file clock. Compare values only with others from the same system.
    std::int64_t mtime = 0; // nanoseconds
    bool operator==(const Entry&) const = default;
};
using Folder = std::map<std::string, Entry>;

#ifdef _WIN32
// Windows has neither FIFOs nor POSIX modes: the kind, the permissions the attributes give
// and the time the file system keeps.
Folder Snapshot(const fs::path& dir) {
    Folder folder;
    for (const auto& item : fs::directory_iterator(dir)) {
        // symlink_status looks at the link itself. A status that followed it would record the
        // target's kind and permissions, and the link branch below would not be reached.
        const fs::file_status status = fs::symlink_status(item.path());
        Entry entry;
        entry.mode = static_cast<unsigned>(status.permissions());
        entry.mtime = fs::last_write_time(item.path()).time_since_epoch().count();
        if (fs::is_regular_file(status)) {
            entry.kind = 'f';
            entry.content = Slurp(item.path());
        } else if (fs::is_symlink(status)) {
            entry.kind = 'l';
            entry.content = fs::read_symlink(item.path()).string();
        } else if (fs::is_directory(status)) {
            entry.kind = 'd';
        }
        // The key is the bare file name, which lets a case list its expected changes without
        // knowing the temporary folder's path.
        folder[item.path().filename().string()] = entry;
    }
    return folder;
}
#else
// Records the names directly inside dir and does not descend into subfolders. Access times are
// left out, because reading the files here may itself move them.
Folder Snapshot(const fs::path& dir) {
    Folder folder;
    for (const auto& item : fs::directory_iterator(dir)) {
        struct stat info {};
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot be
        // used in a function that returns a Folder. lstat describes a link itself, so a dangling
        // one is recorded like any other.
        EXPECT_EQ(::lstat(item.path().c_str(), &info), 0) << item.path();
        Entry entry;
        // The whole st_mode is kept, type bits included, not just the permissions.
        entry.mode = info.st_mode;
        // The seconds are widened to 64 bits before the multiplication, so a narrower time type
        // cannot overflow. For example, 2 s and 5 ns become 2'000'000'005.
        entry.mtime = std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
        if (S_ISREG(info.st_mode)) {
            entry.kind = 'f';
            // Only regular files are read. Opening a FIFO here would block until some process
            // opened it for writing.
            entry.content = Slurp(item.path());
        } else if (S_ISLNK(info.st_mode)) {
            entry.kind = 'l';
            entry.content = fs::read_symlink(item.path()).string();
        } else if (S_ISDIR(info.st_mode)) {
            entry.kind = 'd';
        } else if (S_ISFIFO(info.st_mode)) {
            entry.kind = 'p';
        }
        folder[item.path().filename().string()] = entry;
    }
    return folder;
}
#endif

// Every name outside `changes` is as it was; every name in it is now a regular file.
void ExpectOnlyChanges(const Folder& before, const Folder& after,
                       const std::set<std::string>& changes) {
    // First pass: what was there must still be there and be equal. The fatal check comes first
    // because at() would throw on a missing name. It leaves only this helper, so the calling test
    // goes on.
    for (const auto& [name, entry] : before)
        if (!changes.count(name)) {
            ASSERT_TRUE(after.count(name)) << name << " is gone";
            EXPECT_TRUE(after.at(name) == entry) << name << " changed";
        }
    // Second pass: what is there now must have been there before or be an expected change. For an
    // expected change only the kind is tested, so a link still in place fails as 'l'. The contents
    // are for the case's verify to judge.
    for (const auto& [name, entry] : after) {
        if (changes.count(name))
            EXPECT_EQ(entry.kind, 'f') << name << " is not a regular file";
        else
            EXPECT_TRUE(before.count(name)) << name << " appeared";
    }
}

// The build that the images are made from, and that ReadEmerald and the expected offsets refer to.
// These must agree, or values would be read from the wrong places.
const Build kEmerald = EnglishEmerald();

#ifndef _WIN32
// Reads the values back through the library and not through the program under test, so a case can
// check what was really stored and not just what was reported.
StarterValues ReadEmerald(const fs::path& rom) {
    return testing::ReadValues(rom, testing::AcceptedOf(kEmerald)).values;
}

// The target comes first, as in create_symlink. A relative target is resolved from the folder that
// holds the link, so "victim.gba" means the file beside it.
void Link(const std::string& target, const fs::path& at) {
    fs::create_symlink(target, at);
}
#endif

// Binary mode keeps the bytes as given, with no newline translation. The temporary stream closes
// at the end of the statement, so the file is complete before a snapshot is taken.
void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// ---- output failures, patch files, nothing to change, odd inputs --------------------

struct TrustCase {
    // Also becomes the GoogleTest name, so it must be unique within its suite and hold only
    // letters and digits. Cases use designated initialisers, which must follow the order of the
    // fields here; a field left out keeps its default.
    std::string name{};
    std::function<void(const fs::path&)> prepare{}; // beside rom.gba, a retail Emerald
    std::vector<std::string> args{};                // "%NAME" is NAME in the folder
    // In order: shell text placed before the command, the target for standard output and the
    // target for standard error. The default leaves both streams to be captured.
    Shell shell{};
    int exitCode = 0;
    // Matched as a substring, so a case that leaves it out accepts any text. It has to be left out
    // when shell sends standard error elsewhere, as there is then nothing to search.
    std::string err{}; // in standard error, when it is kept
    std::string out{}; // in standard output, when it is kept
    // Names that may differ afterwards. Left empty, it demands that the whole folder stay as it
    // was, which is what most refusals rely on.
    std::set<std::string> changes{};
    // Runs last, after the folder comparison, so files it reads or creates cannot disturb that
    // comparison.
    std::function<void(const fs::path&, const Result&)> verify{};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TrustCase. Without it, a failing case would be printed as a dump of the object's bytes.
void PrintTo(const TrustCase& c, std::ostream* out) {
    *out << c.name;
}

// Both the Cases and the Posix suites instantiate this fixture, so the cases that need POSIX run
// through the same test body as the portable ones.
class Trust : public ::testing::TestWithParam<TrustCase> {};

// Each case gets a fresh ROM, runs its own preparation, and is then compared before and after a
// single run of the program.
TEST_P(Trust, ExitCodeMessageAndNothingButTheTargetChanges) {
    const TrustCase& c = GetParam();
    // Two folders: the runner works in logs, so its own files do not turn up as new names in the
    // snapshots of dir.
    TempDir dir, logs;
    MakeRetailRom(dir / "rom.gba", kEmerald);
    if (c.prepare)
        c.prepare(dir.path());
    // Taken after prepare, so planted links, FIFOs and modes belong to the state that has to
    // survive.
    const Folder before = Snapshot(dir.path());

    // The parameter is const and shared, so the arguments are expanded in a copy. "%out.bps"
    // becomes the full path of out.bps in dir, while "starter1=mudkip" and "/dev/zero" pass
    // unchanged.
    std::vector<std::string> args = c.args;
    for (std::string& arg : args)
        if (!arg.empty() && arg.front() == '%')
            arg = (dir / arg.substr(1)).string();
    const Result result = RunCli(logs, args, c.shell);

    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    EXPECT_NE(result.out.find(c.out), std::string::npos) << result.out;
    // The line count means something only when standard error was captured. With it sent to
    // /dev/full or closed, the exit code is all there is to check.
    if (c.shell.err.empty()) {
        // A patch made from the synthetic image, a known build that is not a clean retail
        // image, is warned about on a line of its own; the rest is the failure's one line.
        const std::string warning = "kestrel-cli: warning: ";
        // Counts the newlines, then takes one off for each warning. A warning followed by a
        // failure message gives 2 - 1 = 1, as a failure requires; a success with one warning gives
        // 1 - 1 = 0. The count is signed, so it can go below zero without wrapping.
        auto lines = std::count(result.err.begin(), result.err.end(), '\n');
        for (std::size_t at = result.err.find(warning); at != std::string::npos;
             at = result.err.find(warning, at + 1))
            --lines;
        EXPECT_EQ(lines, c.exitCode == 0 ? 0 : 1) << result.err;
    }
    ExpectOnlyChanges(before, Snapshot(dir.path()), c.changes);
    if (c.verify)
        c.verify(dir.path(), result);
}

// Patch files and inputs as every system has them.
INSTANTIATE_TEST_SUITE_P(
    Cases, Trust,
    ::testing::Values(
        TrustCase{
            .name = "UsersPartialFileIsKept",
            .prepare = [](const fs::path& dir) { Write(dir / "notes.ips.partial", "my notes"); },
            .args = {"set", "%rom.gba", "starter1=mudkip", "--patch", "%notes.ips"},
            .exitCode = 0,
            .out = "patch written",
            .changes = {"notes.ips"}},
        TrustCase{.name = "HardLinkAtTheTargetKeepsTheOtherName",
                  .prepare =
                      [](const fs::path& dir) {
                          // Both names share one file, so writing into out.ips in place would
                          // alter victim.bin too. As only out.ips is listed in changes, the case
                          // passes only if a new file takes over that name.
                          Write(dir / "victim.bin", "someone's file");
                          fs::create_hard_link(dir / "victim.bin", dir / "out.ips");
                      },
                  .args = {"set", "%rom.gba", "starter1=mudkip", "--patch", "%out.ips"},
                  .exitCode = 0,
                  .out = "patch written",
                  .changes = {"out.ips"}},
        TrustCase{.name = "FolderAtTheTargetIsRefused",
                  .prepare = [](const fs::path& dir) { fs::create_directory(dir / "out.bps"); },
                  .args = {"set", "%rom.gba", "starter1=mudkip", "--patch", "%out.bps"},
                  .exitCode = 3,
                  .err = "out.bps: not a regular file"},
        TrustCase{.name = "PatchFromAFolder",
                  .prepare = [](const fs::path& dir) { fs::create_directory(dir / "folder.gba"); },
                  .args = {"patch", "%folder.gba", "%rom.gba", "%p.ips"},
                  .exitCode = 3,
                  .err = "folder.gba: not a regular file"}),
    [](const auto& info) { return info.param.name; });

#ifndef _WIN32
// What only a POSIX shell and file system give: /dev/full, a closed descriptor, a file
// size limit, FIFOs, devices, symbolic links and modes.
const Shell kFullOut{"", "/dev/full", ""};
// The message is lost here, so cases that use this give no err text and rest on the exit code.
const Shell kFullErr{"", "", "/dev/full"};
// A real write failure on a real file: writing past the file size limit fails with
// EFBIG once SIGXFSZ is ignored. In blocks of 512 bytes (dash) or 1 KiB (bash), both
// enough for one message line.
const Shell kSizeLimit{"trap '' XFSZ; ulimit -f 1;", "", ""};
// Root passes every permission check: run as root, the program is held to the files'
// modes like any other user.
const Shell kWithoutOverride{
    "p=; [ \"$(id -u)\" = 0 ] && p='setpriv --bounding-set=-dac_override,-dac_read_search,"
    "-fowner --inh-caps=-dac_override,-dac_read_search,-fowner'; $p",
    "", ""};
// The part in brackets is the system's text for ENOSPC, the error that /dev/full returns for a
// write.
const std::string kFull = "cannot write to standard output (No space left on device)";

// Nothing opens the other end, so a plain blocking open of this FIFO would hang instead of
// failing. The assertion leaves only this helper, not the case that called it.
void MakeFifo(const fs::path& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
}

// Makes edited.gba differ from rom.gba in a single byte, which is why the case that uses it
// expects "1 byte changed".
void Edited(const fs::path& dir) {
    fs::copy_file(dir / "rom.gba", dir / "edited.gba");
    PokeByte(dir / "edited.gba", 0x1000, 0x55);
}

// These cases hold one line throughout: exit code 3 when output is lost, even if the work itself
// was done. Where a file was written before the output failed, changes names it and err must say
// so, so that a script does not take code 3 to mean that nothing happened.
INSTANTIATE_TEST_SUITE_P(
    Posix, Trust,
    ::testing::Values(
        // Standard output that cannot be written, for every command.
        TrustCase{.name = "IdentifyToFullDisk",
                  .args = {"identify", "%rom.gba"},
                  .shell = kFullOut,
                  .exitCode = 3,
                  .err = kFull},
        TrustCase{.name = "IdentifyJsonToFullDisk",
                  .args = {"identify", "--json", "%rom.gba"},
                  .shell = kFullOut,
                  .exitCode = 3,
                  .err = kFull},
        TrustCase{.name = "GetToFullDisk",
                  .args = {"get", "%rom.gba"},
                  .shell = kFullOut,
                  .exitCode = 3,
                  .err = kFull},
        TrustCase{.name = "GetJsonToFullDisk",
                  .args = {"get", "--json", "%rom.gba"},
                  .shell = kFullOut,
                  .exitCode = 3,
                  .err = kFull},
        TrustCase{.name = "DryRunToFullDisk",
                  .args = {"set", "%rom.gba", "starter1=mudkip", "--dry-run"},
                  .shell = kFullOut,
                  .exitCode = 3,
                  .err = kFull},
        TrustCase{.name = "HelpToFullDisk",
                  .args = {"--help"},
                  .shell = kFullOut,
                  .exitCode = 3,
                  .err = kFull},
        TrustCase{.name = "VersionToFullDisk",
                  .args = {"--version"},
                  .shell = kFullOut,
                  .exitCode = 3,
                  .err = kFull},
        TrustCase{.name = "SetToFullDiskSaysTheRomWasWritten",
                  .args = {"set", "%rom.gba", "starter1=mudkip"},
                  .shell = kFullOut,
                  .exitCode = 3,
                  .err = kFull + "; ",
                  .changes = {"rom.gba"},
                  .verify =
                      [](const fs::path& dir, const Result& result) {
                          // The full path is known only at run time, so this half of the message
                          // cannot go in err. It must tell the user that the ROM has already
                          // changed in spite of the failing exit code.
                          EXPECT_NE(result.err.find((dir / "rom.gba").string() +
                                                    " was written, 2 bytes changed"),
                                    std::string::npos)
                              << result.err;
                          // 282 is the species number that the core holds for mudkip; starter1 is
                          // index 0.
                          EXPECT_EQ(ReadEmerald(dir / "rom.gba").species[0], 282);
                      }},
        TrustCase{.name = "PatchOptionToFullDiskSaysThePatchWasWritten",
                  .args = {"set", "%rom.gba", "starter1=mudkip", "--patch", "%out.bps"},
                  .shell = kFullOut,
                  .exitCode = 3,
                  .err = "out.bps was written, 2 bytes changed",
                  .changes = {"out.bps"},
                  .verify =
                      [](const fs::path& dir, const Result&) {
                          // The patched image goes in a folder of its own, so the folder under
                          // test gains no extra file.
                          TempDir work;
                          // Applies the patch to the ROM that the run left untouched. That shows
                          // the file is complete and usable although the program ended with code
                          // 3.
                          const auto patched = ApplyBps(ReadWholeFile(dir / "rom.gba"),
                                                        ReadWholeFile(dir / "out.bps"));
                          std::ofstream(work / "patched.gba", std::ios::binary)
                              .write(reinterpret_cast<const char*>(patched.data()),
                                     static_cast<std::streamsize>(patched.size()));
                          EXPECT_EQ(ReadEmerald(work / "patched.gba").species[0], 282);
                      }},
        TrustCase{.name = "PatchCommandToFullDisk",
                  .prepare = Edited,
                  .args = {"patch", "%rom.gba", "%edited.gba", "%p.ips"},
                  .shell = kFullOut,
                  .exitCode = 3,
                  .err = "p.ips was written, 1 byte changed",
                  .changes = {"p.ips"}},
        TrustCase{.name = "StandardOutputClosed",
                  .args = {"get", "%rom.gba"},
                  .shell = {"", "&-", ""},
                  .exitCode = 3,
                  .err = "cannot write to standard output (Bad file descriptor)"},
        TrustCase{.name = "StandardOutputCutOffAtTheFileSizeLimit",
                  .args = {"get", "--json", "%rom.gba"},
                  .shell = kSizeLimit,
                  .exitCode = 3,
                  .err = "cannot write to standard output (File too large)",
                  .out = "{\n  \"file\": ",
                  .verify =
                      [](const fs::path&, const Result& result) {
                          // kSizeLimit allows 512 or 1024 bytes depending on the shell, so 1024
                          // covers both. Anything longer means the limit was not in force and the
                          // case proved nothing.
                          EXPECT_LE(result.out.size(), 1024u) << "the limit did not cut it off";
                      }},
        // Standard error that cannot be written: the exit code says it.
        TrustCase{.name = "RefusalToFullStandardError",
                  .args = {"set", "%rom.gba", "starter-level=101"},
                  .shell = kFullErr,
                  .exitCode = 3},
        TrustCase{.name = "IdentifyRefusalToFullStandardError",
                  .prepare =
                      [](const fs::path& dir) {
                          // Standard output still works here and must carry the verdict.
                          // JsonHeaderBytes expects code 2 from identify for a header-only image,
                          // whereas the lost standard error makes it 3 here.
                          MakeHeaderOnly(dir / "norow.gba", "POKEMON FIRE", "BPRE", 2, 4 << 20);
                      },
                  .args = {"identify", "%norow.gba"},
                  .shell = kFullErr,
                  .exitCode = 3,
                  .out = "accepted: no"},
        TrustCase{.name = "SuccessWithStandardErrorClosed",
                  .args = {"set", "%rom.gba", "starter1=mudkip"},
                  .shell = {"", "", "&-"},
                  .exitCode = 0,
                  .out = "2 bytes changed",
                  .changes = {"rom.gba"}},
        // Patch files: created exclusively beside the target, renamed over it.
        TrustCase{.name = "LinkAtThePartialNameIsNotFollowed",
                  .prepare =
                      [](const fs::path& dir) {
                          // The link sits at the name used for the temporary file. Following it
                          // would overwrite victim.gba. Since changes holds only out.bps, both the
                          // victim and the planted link must survive.
                          fs::copy_file(dir / "rom.gba", dir / "victim.gba");
                          Link("victim.gba", dir / "out.bps.partial");
                      },
                  .args = {"set", "%rom.gba", "starter1=mudkip", "--patch", "%out.bps"},
                  .exitCode = 0,
                  .out = "out.bps: patch written, 2 bytes changed",
                  .changes = {"out.bps"}},
        TrustCase{.name = "LinkAtTheTargetIsReplaced",
                  .prepare =
                      [](const fs::path& dir) {
                          // The link itself must give way to a regular file, while the file it
                          // points to keeps its bytes, mode and time.
                          Write(dir / "victim.gba", "someone's file");
                          Link("victim.gba", dir / "out.ips");
                      },
                  .args = {"set", "%rom.gba", "starter1=mudkip", "--patch", "%out.ips"},
                  .exitCode = 0,
                  .out = "patch written",
                  .changes = {"out.ips"}},
        TrustCase{.name = "DanglingLinkAtTheTargetIsReplaced",
                  .prepare = [](const fs::path& dir) { Link("nowhere/out.ips", dir / "out.ips"); },
                  .args = {"set", "%rom.gba", "starter1=mudkip", "--patch", "%out.ips"},
                  .exitCode = 0,
                  .out = "patch written",
                  .changes = {"out.ips"}},
        TrustCase{.name = "FifoAtTheTargetIsRefused",
                  .prepare = [](const fs::path& dir) { MakeFifo(dir / "out.ips"); },
                  .args = {"patch", "%rom.gba", "%rom.gba", "%out.ips"},
                  .exitCode = 3,
                  .err = "out.ips: not a regular file"},
        TrustCase{.name = "FailedPatchWriteKeepsTheOldPatchAndLeavesNoTemporary",
                  .prepare =
                      [](const fs::path& dir) {
                          // With changes left empty, this file must keep its bytes and its time,
                          // and any temporary file left behind would be reported as a new name.
                          Write(dir / "old.bps", "the old patch");
                          fs::copy_file(dir / "rom.gba", dir / "edited.gba");
                          // The patch has to outgrow kSizeLimit for the write to fail: 8192
                          // changed bytes against a limit of at most 1024.
                          FillBytes(dir / "edited.gba", 0x1000, 8192, 0x55);
                      },
                  .args = {"patch", "%rom.gba", "%edited.gba", "%old.bps"},
                  .shell = kSizeLimit,
                  .exitCode = 3,
                  .err = "old.bps: cannot write the patch: File too large"},
        // The user's own read-only ROM is made writable to save it, and the output says so.
        TrustCase{
            .name = "OwnReadOnlyFileMadeWritableSaysSo",
            .prepare =
                [](const fs::path& dir) {
                    // Replaces the whole mode, leaving 0440. Root would ignore that, which is why
                    // the case also runs under kWithoutOverride.
                    fs::permissions(dir / "rom.gba", fs::perms::owner_read | fs::perms::group_read);
                },
            .args = {"set", "%rom.gba", "starter1=mudkip"},
            .shell = kWithoutOverride,
            .exitCode = 0,
            .out = "rom.gba: was read-only: made writable to save it",
            .changes = {"rom.gba"},
            .verify =
                [](const fs::path& dir, const Result&) {
                    // The folder comparison checks only the kind of a changed file, so the
                    // restored write permission has to be tested here.
                    EXPECT_NE(fs::status(dir / "rom.gba").permissions() & fs::perms::owner_write,
                              fs::perms::none);
                }},
        // A set that changes nothing writes nothing: mode and time stay.
        TrustCase{.name = "NothingToChangeKeepsModeAndTime",
                  .prepare =
                      [](const fs::path& dir) {
                          // The order matters: the values are written while the file is still
                          // writable, then the mode is set, and the time comes last because the
                          // write would have moved it.
                          const fs::path rom = dir / "rom.gba";
                          // Once written, the gift code holds the form the core writes.
                          testing::WriteValues(rom, testing::AcceptedOf(kEmerald),
                                               ReadEmerald(rom));
                          fs::permissions(rom, fs::perms::owner_read | fs::perms::group_read);
                          // The first value is the access time and the second the modification
                          // time. A fixed moment well in the past means that any rewrite during
                          // the run gives a visibly different time.
                          const timespec times[2] = {{978307200, 0}, {978307200, 0}};
                          ASSERT_EQ(::utimensat(AT_FDCWD, rom.c_str(), times, 0), 0);
                      },
                  .args = {"set", "%rom.gba", "starter1=treecko", "starter-level=5"},
                  .exitCode = 0,
                  .out = "rom.gba: nothing to change"},
        TrustCase{.name = "PatchFromAFifo",
                  .prepare = [](const fs::path& dir) { MakeFifo(dir / "pipe.gba"); },
                  .args = {"patch", "%rom.gba", "%pipe.gba", "%p.bps"},
                  .exitCode = 3,
                  .err = "pipe.gba: not a regular file"},
        TrustCase{.name = "PatchFromADevice",
                  .args = {"patch", "/dev/zero", "%rom.gba", "%p.ips"},
                  .exitCode = 3,
                  .err = "/dev/zero: not a regular file"},
        TrustCase{.name = "IdentifyAFifo",
                  .prepare = [](const fs::path& dir) { MakeFifo(dir / "pipe.gba"); },
                  .args = {"identify", "%pipe.gba"},
                  .exitCode = 3,
                  .err = "not accepted: unreadable (not a regular file)"},
        TrustCase{.name = "GetFromAFifo",
                  .prepare = [](const fs::path& dir) { MakeFifo(dir / "pipe.gba"); },
                  .args = {"get", "%pipe.gba"},
                  .exitCode = 3,
                  .err = "pipe.gba: not a regular file"},
        TrustCase{.name = "SetOnAFifo",
                  .prepare = [](const fs::path& dir) { MakeFifo(dir / "pipe.gba"); },
                  .args = {"set", "%pipe.gba", "starter1=mudkip"},
                  .exitCode = 3,
                  .err = "pipe.gba: not a regular file; nothing was written"}),
    [](const auto& info) { return info.param.name; });
#endif

// ---- JSON against a strict reader ------------------------------------------------------

#ifndef _WIN32
// File names as bytes: a Windows name is UTF-16 and so never invalid UTF-8 here.
const std::string kReplacement = "\xEF\xBF\xBD";

// Builds the expected names with one replacement character for each rejected piece. A count of
// zero gives an empty string.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

struct NameCase {
    std::string name;
    std::string fileName; // bytes
    // Covers the file name only; the test puts the folder's path in front of it.
    std::string shown;    // what JSON must decode to
};

// Each case is a file name that may hold bytes that are not valid UTF-8, paired with the text a
// JSON reader must get back.
class JsonFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(JsonFileName, IsValidUtf8WithEachBadSequenceReplaced) {
    const NameCase& c = GetParam();
    TempDir dir, logs;
    // The name is used byte for byte, so the case needs a file system that accepts arbitrary bytes
    // in names, as the usual Linux ones do.
    const fs::path rom = dir / c.fileName;
    MakeRetailRom(rom, kEmerald);
    const Folder before = Snapshot(dir.path());
    // The program reports the path it was given, so the folder's own part must come through
    // unaltered and only the name may have replacements.
    const std::string shown = dir.path().string() + "/" + c.shown;
    for (const char* command : {"identify", "get"}) {
        const Result result = RunCli(logs, {command, "--json", rom.string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // A document that the strict reader rejects is turned into a failure showing the whole
        // text. The exception would otherwise end the test before the other command and the folder
        // check.
        try {
            const JsonValue json = ParseJson(result.out);
            // identify prints an array with one object per file, while get prints a single object.
            // The reference points into json, which must outlive it.
            const JsonValue& file =
                json.type == JsonValue::Type::Array ? json.items.at(0)["file"] : json["file"];
            EXPECT_EQ(file.text, shown) << command;
        } catch (const std::exception& refused) {
            ADD_FAILURE() << command << ": " << refused.what() << "\n" << result.out;
        }
    }
    ExpectOnlyChanges(before, Snapshot(dir.path()), {});
}

// One replacement stands for each longest piece that could still have begun a valid character. E2
// 82 is a good start cut short, so it gives one; in ED A0 80 the second byte can never follow ED,
// so each byte gives its own, three in all. Valid text and control characters come back unchanged.
// The split literal after \x80 is needed because a hex escape would swallow the following "b".
INSTANTIATE_TEST_SUITE_P(
    Names, JsonFileName,
    ::testing::Values(
        NameCase{"Surrogate", "\xED\xA0\x80.gba", Repeat(kReplacement, 3) + ".gba"},
        NameCase{"OverlongNul", "\xC0\x80.gba", Repeat(kReplacement, 2) + ".gba"},
        NameCase{"OverlongThreeBytes", "\xE0\x80\x80.gba", Repeat(kReplacement, 3) + ".gba"},
        NameCase{"OverlongFourBytes", "\xF0\x80\x80\xAF.gba", Repeat(kReplacement, 4) + ".gba"},
        NameCase{"AboveU10FFFF", "\xF4\x90\x80\x80.gba", Repeat(kReplacement, 4) + ".gba"},
        NameCase{"LeadByteF5", "\xF5\x80.gba", Repeat(kReplacement, 2) + ".gba"},
        NameCase{"StrayContinuation",
                 "a\x80"
                 "b.gba",
                 "a" + kReplacement + "b.gba"},
        NameCase{"TruncatedSequence", "\xE2\x82.gba", kReplacement + ".gba"},
        NameCase{"Latin1", "Pok\xE9mon.gba", "Pok" + kReplacement + "mon.gba"},
        NameCase{"ValidKept", "Pok\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\xA6 \xF4\x8F\xBF\xBF.gba",
                 "Pok\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\xA6 \xF4\x8F\xBF\xBF.gba"},
        NameCase{"ControlCharacters", "tab\there\x01\x1B[2J\x7F\xC2\x85\nx.gba",
                 "tab\there\x01\x1B[2J\x7F\xC2\x85\nx.gba"}),
    [](const auto& info) { return info.param.name; });
#endif

struct HeaderCase {
    std::string name;
    // May contain a zero byte, so such a title must be built with an explicit length; from a bare
    // literal it would end at the first zero.
    std::string title; // 12 bytes
    std::string code;  // 4 bytes
};

// Header bytes follow another rule than file names: each byte stands for the character of the same
// number, so nothing is replaced and no information is lost.
class JsonHeaderBytes : public ::testing::TestWithParam<HeaderCase> {};

// Gives the expected UTF-8 for header bytes. Each byte from 0x80 up becomes two: 0xA0 turns into
// C2 A0 and 0xFF into C3 BF.
std::string Latin1(const std::string& bytes) {
    std::string out;
    for (const char ch : bytes) {
        // Plain char may be signed, in which case 0xFF would be -1 and pass the test for ASCII
        // below.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // For 0x80 to 0xFF the shift yields 2 or 3, so the lead byte is C2 or C3; the next
            // line carries the low six bits.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

TEST_P(JsonHeaderBytes, AreLatin1InValidUtf8) {
    const HeaderCase& c = GetParam();
    // Guards the test data: a miscounted escape in a literal would otherwise surface as a puzzling
    // mismatch in the JSON.
    ASSERT_EQ(c.title.size(), 12u);
    ASSERT_EQ(c.code.size(), 4u);
    TempDir dir, logs;
    const fs::path rom = dir / "rom.gba";
    MakeHeaderOnly(rom, c.title, c.code, 0);
    const Folder before = Snapshot(dir.path());
    const Result result = RunCli(logs, {"identify", "--json", rom.string()});
    // Code 2 does not mean missing output: the complete JSON must still be there to parse.
    EXPECT_EQ(result.exitCode, 2) << result.err;
    try {
        const JsonValue json = ParseJson(result.out);
        // at(0) throws on an empty array, and the handler below reports that along with the
        // document.
        EXPECT_EQ(json.items.at(0)["title"].text, Latin1(c.title));
        EXPECT_EQ(json.items.at(0)["code"].text, Latin1(c.code));
    } catch (const std::exception& refused) {
        ADD_FAILURE() << refused.what() << "\n" << result.out;
    }
    ExpectOnlyChanges(before, Snapshot(dir.path()), {});
}

// The lengths given to std::string keep the leading zero byte of the second title. In the last
// case the title ends in C3 E2, two lead bytes with nothing to follow them; read as Latin-1 they
// must come out as C3 83 C3 A2.
INSTANTIATE_TEST_SUITE_P(
    Headers, JsonHeaderBytes,
    ::testing::Values(
        HeaderCase{"SurrogateAndOverlong",
                   std::string("\xED\xA0\x80\xE0\x80\x80\xC0\xAF\xF4\x90\x80\x80", 12),
                   std::string("\xF5\x80\xBF\xFE", 4)},
        HeaderCase{"ControlsC0DelC1", std::string("\0\x01\x1F\x7F\x80\x85\x9F\xA0\n\r\t\"", 12),
                   std::string("\\\x1B\x9B\xFF", 4)},
        HeaderCase{"TruncatedAtTheEnd", "POKEMON EM\xC3\xE2", std::string("BPE\xF0", 4)}),
    [](const auto& info) { return info.param.name; });

// Commas, nesting and nulls of whole documents: several files of every kind in one
// array, and both families' values.
TEST(JsonDocument, EveryShapeParsesStrictly) {
    TempDir dir, logs;
    MakeRetailRom(dir / "em.gba", kEmerald);
    MakeRetailRom(dir / "fr.gba", EnglishFireRed());
    MakeHeaderOnly(dir / "norow.gba", "POKEMON FIRE", "BPRE", 2);
    // The last argument makes the file too short for its title to be reported, so the row must
    // show null there. missing.gba, named in the run below, is not created at all.
    MakeHeaderOnly(dir / "short.gba", "POKEMON EMER", "BPEE", 0, 100);
    const Result identify =
        RunCli(logs, {"identify", "--json", (dir / "em.gba").string(), (dir / "fr.gba").string(),
                      (dir / "norow.gba").string(), (dir / "short.gba").string(),
                      (dir / "missing.gba").string()});
    // One unreadable file decides the exit code of the whole run, yet the rows for the others must
    // still be printed.
    EXPECT_EQ(identify.exitCode, 3);
    try {
        const JsonValue rows = ParseJson(identify.out);
        // Fatal, because the lines below index up to items[4]. Rows come in the order of the
        // arguments, and the missing file has one too.
        ASSERT_EQ(rows.items.size(), 5u);
        // The reader keeps a number as its text, so the offset is compared in decimal.
        EXPECT_EQ(rows.items[0]["offsets"]["rival_female"].text, std::to_string(kEmerald.bFemale));
        // A value that does not apply to a build is written as null. Here a single offset is null,
        // while the unknown revision in the next row has null for the whole offsets object.
        EXPECT_EQ(rows.items[1]["offsets"]["gift_code"].type, JsonValue::Type::Null);
        EXPECT_EQ(rows.items[2]["offsets"].type, JsonValue::Type::Null);
        EXPECT_EQ(rows.items[3]["title"].type, JsonValue::Type::Null);
        EXPECT_EQ(rows.items[4]["accepted"].text, "false");
    } catch (const std::exception& refused) {
        ADD_FAILURE() << refused.what() << "\n" << identify.out;
    }
    for (const char* rom : {"em.gba", "fr.gba"}) {
        const Result get = RunCli(logs, {"get", "--json", (dir / rom).string()});
        ASSERT_EQ(get.exitCode, 0) << get.err;
        try {
            // Takes a copy of the member, because the parsed document is a temporary that is gone
            // after this statement.
            const JsonValue values = ParseJson(get.out)["values"];
            // Both families must give the same number of values, so a script can read either with
            // the same code.
            EXPECT_EQ(values.members.size(), 14u);
            EXPECT_EQ(values["rival3-item"].members.size(), 4u);
            EXPECT_EQ(values["starter-level"].type, JsonValue::Type::Number);
        } catch (const std::exception& refused) {
            ADD_FAILURE() << rom << ": " << refused.what() << "\n" << get.out;
        }
    }
}

} // namespace
} // namespace kestrel::testing
