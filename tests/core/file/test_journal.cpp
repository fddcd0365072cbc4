// The journal of a save that was cut short, as the next open finds it, by the rules in
// file/journal.h: found through the file whichever name opens it; only ever read as
// Kestrel's own; applied only to the file as the cut-short save left it, otherwise left
// for the user to settle; and every outcome said. Each test compares the whole ROM and
// every other file in its folder before and after.
#include "faulty_file_ops.h"
#include "file/journal.h"
#include "kestrel_core.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing::FaultyFileOps;
using Outcome = RecoveryNote::Outcome;
using Reason = RecoveryNote::Reason;
using Kind = RomError::Kind;

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Every regular file below `folder` (links not followed) with its bytes.
std::map<fs::path, std::vector<std::uint8_t>> Files(const fs::path& folder) {
    std::map<fs::path, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink())
            files[entry.path()] = testing::ReadWholeFile(entry.path());
    return files;
}

bool IsRoot() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

StarterValues NewValues() {
    StarterValues values;
    values.species = {152, 155, 158, 1, 2, 3};
    values.starterLevel = 9;
    values.rivalLevel = {6, 7, 8};
    return values;
}

class Journal : public ::testing::Test {
  public:
    void SetUp() override {
        testing::UseStateFolder(state.path());
        testing::MakeRetailRom(rom, build);
        before = testing::ReadWholeFile(rom);
        accepted = testing::AcceptedOf(build);
    }
    // A save through `path` whose restore fails after `written` bytes: the file is half
    // written and the journal stays, as after a kill.
    void CutShortSave(const fs::path& path, int written = 5, FaultyFileOps* given = nullptr) {
        FaultyFileOps own;
        FaultyFileOps& ops = given ? *given : own;
        ops.FailAt(FaultyFileOps::Step::WriteAt, written, true);
        try {
            testing::WriteValues(path, accepted, NewValues(), &ops);
            FAIL() << "the save did not fail";
        } catch (const RomError& e) {
            ASSERT_EQ(e.kind(), Kind::RestoreFailed) << e.what();
        }
        journal = testing::JournalOf(rom);
        ASSERT_TRUE(fs::exists(journal));
        torn = testing::ReadWholeFile(rom);
        ASSERT_NE(torn, before);
    }
    // The file as the save would have left it.
    std::vector<std::uint8_t> After() const {
        const fs::path copy = state / "after.gba";
        fs::copy_file(rom, copy);
        testing::MakeRetailRom(copy, build);
        testing::WriteValues(copy, accepted, NewValues());
        auto bytes = testing::ReadWholeFile(copy);
        fs::remove(copy);
        return bytes;
    }
    detail::JournalContent Content() const {
        detail::JournalContent content;
        EXPECT_EQ(detail::DecodeJournal(testing::ReadWholeFile(journal), content),
                  detail::JournalState::Complete);
        return content;
    }
    RecoveryNote Open(detail::FileOps& ops = detail::SystemFileOps()) const {
        RomAccess access(ops, rom, RomAccess::Mode::Read);
        return access.recovery();
    }
    // A save is refused while the journal is kept, with nothing written anywhere.
    void ExpectSaveRefused() const {
        const auto files = Files(dir.path());
        try {
            RomAccess access(rom, RomAccess::Mode::Write);
            ADD_FAILURE() << "a save went ahead past a journal left alone";
        } catch (const RomError& e) {
            EXPECT_EQ(e.kind(), Kind::JournalKept);
        }
        EXPECT_EQ(Files(dir.path()), files);
    }

    testing::Build build = testing::EnglishEmerald();
    testing::TempDir dir, state;
    fs::path rom = dir / "rom.gba";
    fs::path journal;
    AcceptedRom accepted;
    std::vector<std::uint8_t> before, torn;
};

// ---- Rule 6: found through the file, never through a name ------------------------------

struct Name {
    const char* name;
    // Makes the name a save goes through, and the one the next open goes through.
    std::pair<fs::path, fs::path> (*make)(Journal&);
};
void PrintTo(const Name& n, std::ostream* out) {
    *out << n.name;
}
class ByAnyName : public Journal, public ::testing::WithParamInterface<Name> {};

TEST_P(ByAnyName, ATornFileIsUndoneWhicheverNameOpensIt) {
#ifdef _WIN32
    if (std::string(GetParam().name).starts_with("Symbolic"))
        GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
    const auto [saved, opened] = GetParam().make(*this);
    testing::PutRivalRecords(rom, build); // a second file in the folder, left as it is
    const fs::path other = dir / "other.gba";
    testing::MakeRetailRom(other, testing::EnglishFireRed(0));
    before = testing::ReadWholeFile(rom);
    CutShortSave(saved);
    const auto others = Files(dir.path());
    RomAccess access(opened, RomAccess::Mode::Read);
    EXPECT_EQ(access.recovery().outcome, Outcome::Undone) << access.recovery().reason;
    EXPECT_EQ(access.recovery().journal, journal);
    access.Close();
    EXPECT_EQ(testing::ReadWholeFile(rom), before);
    EXPECT_FALSE(fs::exists(journal));
    // Every other file in the folder as it was (a hard link is the ROM itself).
    auto now = Files(dir.path()), expected = others;
    for (auto* files : {&now, &expected})
        std::erase_if(*files, [&](const auto& file) { return fs::equivalent(file.first, rom); });
    EXPECT_EQ(now, expected);
    EXPECT_FALSE(fs::exists(fs::path(saved.string() + ".kestrel-journal")));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ByAnyName,
    ::testing::Values(
        Name{"OwnName", [](Journal& j) { return std::pair{j.rom, j.rom}; }},
        Name{"HardLinkThenOwnName",
             [](Journal& j) {
                 fs::create_hard_link(j.rom, j.dir / "link.gba");
                 return std::pair{j.dir / "link.gba", j.rom};
             }},
        Name{"SymbolicLinkThenOwnName",
             [](Journal& j) {
                 fs::create_symlink(j.rom, j.dir / "symlink.gba");
                 return std::pair{j.dir / "symlink.gba", j.rom};
             }},
        Name{"OwnNameThenHardLink",
             [](Journal& j) {
                 fs::create_hard_link(j.rom, j.dir / "link.gba");
                 return std::pair{j.rom, j.dir / "link.gba"};
             }}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder is renamed while the save runs, then the save is cut short: the moved
// file is found and undone, and nothing lands at the old path.
TEST_F(Journal, AFolderRenamedDuringTheSaveStillFindsItsJournal) {
    const fs::path folder = dir / "roms", moved = dir / "moved";
    fs::create_directory(folder);
    rom = folder / "rom.gba";
    testing::MakeRetailRom(rom, build);
    FaultyFileOps ops;
    ops.Before(FaultyFileOps::Step::WriteAt, 3, [&] { fs::rename(folder, moved); });
    ops.FailAt(FaultyFileOps::Step::WriteAt, 5, true);
    EXPECT_THROW(testing::WriteValues(rom, accepted, NewValues(), &ops), RomError);
    rom = moved / "rom.gba";
    ASSERT_NE(testing::ReadWholeFile(rom), before);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(Open().outcome, Outcome::Undone);
    EXPECT_EQ(testing::ReadWholeFile(rom), before);
    EXPECT_FALSE(fs::exists(testing::JournalOf(rom)));
}

// A name that the system allows but `<name>.kestrel-journal` would not fit: saved.
TEST_F(Journal, AnyAllowedNameCanBeSaved) {
#ifdef _WIN32
    // Windows allows 255 characters for a name too, but the temporary folder's path and
    // it together pass the 260 that this build's file calls take.
    const fs::path longName = dir / (std::string(120, 'r') + ".gba");
#else
    const fs::path longName = dir / (std::string(250, 'r') + ".gba");
#endif
    fs::rename(rom, longName);
    rom = longName;
    testing::WriteValues(rom, accepted, NewValues());
    EXPECT_EQ(testing::ReadValues(rom, accepted).values.species, NewValues().species);
    WriteFile(rom, before);
    CutShortSave(rom);
    EXPECT_EQ(Open().outcome, Outcome::Undone);
}

// ---- Rule 6: only ever Kestrel's own -------------------------------------------------

struct Planted {
    const char* name;
    bool needsRoot;
    void (*plant)(Journal&, const fs::path& victim);
};
void PrintTo(const Planted& p, std::ostream* out) {
    *out << p.name;
}
void GiveToAnotherUser(Journal& j, const fs::path& victim) {
    fs::copy_file(victim, j.journal);
#ifndef _WIN32
    ASSERT_EQ(::chown(j.journal.c_str(), 4321, 4321), 0); // root hands it on
#endif
}
class PlantedJournal : public Journal, public ::testing::WithParamInterface<Planted> {};

// Another user plants the journal's name: it is never followed, never honoured, never
// written through, and the file it leads to keeps every byte.
TEST_P(PlantedJournal, IsNeitherFollowedNorHonoured) {
    if (GetParam().needsRoot && !IsRoot())
        GTEST_SKIP() << "handing a file to another user needs root";
#ifdef _WIN32
    GTEST_SKIP() << "POSIX links and owners";
#else
    CutShortSave(rom);
    const auto real = testing::ReadWholeFile(journal);
    testing::MakeRetailRom(rom, build); // a clean file: anything written to it shows
    const fs::path victim = dir / "victim.kestrel-journal"; // another of the owner's files
    WriteFile(victim, real);
    fs::remove(journal);
    GetParam().plant(*this, victim);
    const auto files = Files(dir.path());
    const auto journals = Files(state.path());
    for (const bool write : {false, true}) {
        SCOPED_TRACE(write ? "a save" : "a read");
        try {
            RomAccess access(rom, write ? RomAccess::Mode::Write : RomAccess::Mode::Read);
            EXPECT_FALSE(write) << "a save went ahead";
            EXPECT_EQ(access.recovery().outcome, Outcome::LeftAlone);
            EXPECT_EQ(access.recovery().why, Reason::NotOwnJournal) << access.recovery().reason;
        } catch (const RomError& e) {
            EXPECT_TRUE(write) << e.what();
            EXPECT_EQ(e.kind(), Kind::JournalKept);
        }
        EXPECT_EQ(Files(dir.path()), files);
        EXPECT_EQ(Files(state.path()), journals);
    }
    EXPECT_EQ(testing::ReadWholeFile(rom), before);
    EXPECT_EQ(testing::ReadWholeFile(victim), real);
    EXPECT_THROW(SettleInterruptedSave(rom, JournalChoice::Keep), RomError);
    EXPECT_TRUE(fs::exists(fs::symlink_status(journal)));
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlantedJournal,
    ::testing::Values(
        Planted{"SymbolicLink", false,
                [](Journal& j, const fs::path& victim) { fs::create_symlink(victim, j.journal); }},
        Planted{"HardLink", false,
                [](Journal& j, const fs::path& victim) {
                    fs::create_hard_link(victim, j.journal);
                }},
        Planted{"WritableByOthers", false,
                [](Journal& j, const fs::path& victim) {
                    fs::copy_file(victim, j.journal);
                    fs::permissions(j.journal, fs::perms::others_write, fs::perm_options::add);
                }},
        Planted{"AnotherUsers", true, GiveToAnotherUser}),
    [](const auto& info) { return std::string(info.param.name); });

// The journal's old name beside the ROM, as a link to another of the user's files that
// holds a journal: never looked at; the real journal is the one acted on and named.
TEST_F(Journal, ANameBesideTheRomIsNoJournal) {
#ifndef _WIN32
    CutShortSave(rom);
    const fs::path victim = dir / "victim.bin";
    WriteFile(victim, testing::ReadWholeFile(journal));
    const auto victimBytes = testing::ReadWholeFile(victim);
    fs::create_symlink(victim, dir / "rom.gba.kestrel-journal");
    const RecoveryNote note = Open();
    EXPECT_EQ(note.outcome, Outcome::Undone);
    EXPECT_EQ(note.journal, journal);
    EXPECT_EQ(testing::ReadWholeFile(rom), before);
    EXPECT_EQ(testing::ReadWholeFile(victim), victimBytes);
    EXPECT_EQ(Open().outcome, Outcome::None);
#endif
}

// ---- Rules 7 to 11: applied only to the file as the save left it ---------------------

struct Later {
    const char* name;
    // What another program does to the torn file; the outcome the next open reports.
    void (*change)(Journal&);
    Outcome outcome;
    Reason why;
    bool undoable = true; // the file is still a build whose positions the journal lists
};
void PrintTo(const Later& l, std::ostream* out) {
    *out << l.name;
}
class ChangedSince : public Journal, public ::testing::WithParamInterface<Later> {};

TEST_P(ChangedSince, IsNeverRolledBackWithoutTheUser) {
    CutShortSave(rom);
    // Later than the cut-short save's next write could have set the change time.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    GetParam().change(*this);
    const auto changed = testing::ReadWholeFile(rom);
    const RecoveryNote note = Open();
    EXPECT_EQ(note.outcome, GetParam().outcome) << note.reason;
    EXPECT_EQ(note.why, GetParam().why) << note.reason;
    EXPECT_EQ(testing::ReadWholeFile(rom), changed);
    if (note.outcome != Outcome::LeftAlone) {
        EXPECT_FALSE(fs::exists(journal));
        return;
    }
    EXPECT_TRUE(note.choice());
    ExpectSaveRefused();
    // The user settles it either way.
    const auto journalBytes = testing::ReadWholeFile(journal);
    if (!GetParam().undoable) {
        EXPECT_THROW(SettleInterruptedSave(rom, JournalChoice::Undo), RomError);
    }
    EXPECT_EQ(SettleInterruptedSave(rom, JournalChoice::Keep).outcome, Outcome::Removed);
    EXPECT_EQ(testing::ReadWholeFile(rom), changed);
    EXPECT_FALSE(fs::exists(journal));
    if (!GetParam().undoable)
        return;
    WriteFile(journal, journalBytes);
    fs::permissions(journal, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(SettleInterruptedSave(rom, JournalChoice::Undo).outcome, Outcome::Undone);
    EXPECT_FALSE(fs::exists(journal));
    auto undone = changed;
    for (const detail::JournalEntry& entry : [&] {
             detail::JournalContent content;
             detail::DecodeJournal(journalBytes, content);
             return content.entries;
         }())
        undone[entry.offset] = entry.before;
    EXPECT_EQ(testing::ReadWholeFile(rom), undone);
}

// Each position the journal lists is one of: its old byte, its new byte.
std::vector<detail::JournalEntry> Entries(const Journal& j) {
    return j.Content().entries;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedSince,
    ::testing::Values(
        // The same bytes written again: only the change time tells.
        Later{"SameBytesWrittenAgain",
              [](Journal& j) { WriteFile(j.rom, testing::ReadWholeFile(j.rom)); },
              Outcome::LeftAlone, Reason::MayHaveChanged},
        // Old bytes back at the first written positions, the rest left: a mix that is no
        // state the save was ever in.
        Later{"OldBytesAtSomeWrittenPositions",
              [](Journal& j) {
                  const auto entries = Entries(j);
                  testing::PokeByte(j.rom, entries[1].offset, entries[1].before);
              },
              Outcome::LeftAlone, Reason::MayHaveChanged},
        Later{"ABytePastTheSaveChanged",
              [](Journal& j) {
                  const auto entries = Entries(j);
                  testing::PokeByte(j.rom, entries[2].offset,
                                    static_cast<std::uint8_t>(entries[2].after + 1));
              },
              Outcome::LeftAlone, Reason::MayHaveChanged},
        Later{"HeaderChanged", [](Journal& j) { testing::PokeByte(j.rom, 0xA0 + 11, 'X'); },
              Outcome::LeftAlone, Reason::MayHaveChanged, false},
        // Every new byte written by another program: the file is wholly new and kept.
        Later{"FinishedByAnotherProgram",
              [](Journal& j) {
                  for (const auto& entry : Entries(j))
                      testing::PokeByte(j.rom, entry.offset, entry.after);
              },
              Outcome::Finished, Reason::None},
        // Every old byte back (a backup restored): the file is wholly old and kept.
        Later{"RestoredByAnotherProgram",
              [](Journal& j) { WriteFile(j.rom, j.before); }, Outcome::Removed,
              Reason::NothingChanged}),
    [](const auto& info) { return std::string(info.param.name); });

// Rule 7: a file system without birth times cannot tell a file that reuses the number
// from the one of the journal: asked, never applied.
TEST_F(Journal, WithoutBirthTimesItAsks) {
    FaultyFileOps save;
    save.ForgetBirthTimes();
    CutShortSave(rom, 5, &save);
    FaultyFileOps open;
    open.ForgetBirthTimes();
    const RecoveryNote note = Open(open);
    EXPECT_EQ(note.outcome, Outcome::LeftAlone);
    EXPECT_EQ(note.why, Reason::CannotTellFiles);
    EXPECT_TRUE(note.choice());
    EXPECT_EQ(testing::ReadWholeFile(rom), torn);
    EXPECT_TRUE(fs::exists(journal));
}

// Rule 7: the same number, another birth: the journal's file no longer exists, and its
// journal is removed without a byte written.
TEST_F(Journal, AnotherFileWithTheSameNumberIsNeverWritten) {
    CutShortSave(rom);
    detail::JournalContent content = Content();
    content.identity.birth += 1;
    WriteFile(journal, detail::EncodeJournal(content));
    const RecoveryNote note = Open();
    EXPECT_EQ(note.outcome, Outcome::Removed);
    EXPECT_EQ(note.why, Reason::FileGone);
    EXPECT_EQ(testing::ReadWholeFile(rom), torn);
    EXPECT_FALSE(fs::exists(journal));
}

// Rule 8's run in flight: stopped during a run's write or between it and its record,
// the file holds any mix of that run's old and new bytes, and is undone; a new byte past
// that run is no state the save was ever in. And each stop of the whole save is checked
// in test_write_failures.
struct InFlight {
    const char* name;
    // Leaves the file and the journal (the starts of the runs written given) as the
    // case has them.
    void (*make)(Journal&, detail::JournalContent&, const std::vector<std::size_t>& starts);
    Outcome outcome;
};
void PrintTo(const InFlight& c, std::ostream* out) {
    *out << c.name;
}
class RunInFlight : public Journal, public ::testing::WithParamInterface<InFlight> {};

TEST_P(RunInFlight, IsUndoneInAnyMixButNothingPastIt) {
    CutShortSave(rom);
    detail::JournalContent content = Content();
    std::vector<std::size_t> starts; // of the five runs written, and of the next two
    for (std::size_t at = 0; starts.size() < 7; at = detail::JournalRunEnd(content.entries, at))
        starts.push_back(at);
    ASSERT_EQ(content.done, starts[5]);
    ASSERT_GT(starts[6] - starts[5], 1u) << "the run in flight is a single byte";
    GetParam().make(*this, content, starts);
    WriteFile(journal, detail::EncodeJournal(content));
    const auto romNow = testing::ReadWholeFile(rom);
    const RecoveryNote note = Open();
    EXPECT_EQ(note.outcome, GetParam().outcome) << note.reason;
    if (note.outcome == Outcome::Undone) {
        EXPECT_EQ(testing::ReadWholeFile(rom), before);
        EXPECT_FALSE(fs::exists(journal));
    } else {
        EXPECT_EQ(note.why, Reason::MayHaveChanged);
        EXPECT_EQ(testing::ReadWholeFile(rom), romNow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunInFlight,
    ::testing::Values(
        // The fifth run written, its record not: the record says four.
        InFlight{"WrittenButNotRecorded",
                 [](Journal&, detail::JournalContent& c, const std::vector<std::size_t>& s) {
                     c.done = static_cast<std::uint32_t>(s[4]);
                     c.doneChanged -= 1000; // a microsecond before the fifth write
                 },
                 Outcome::Undone},
        InFlight{"ItsLastByteWritten",
                 [](Journal& j, detail::JournalContent& c, const std::vector<std::size_t>& s) {
                     const auto& e = c.entries[s[6] - 1];
                     testing::PokeByte(j.rom, e.offset, e.after);
                 },
                 Outcome::Undone},
        InFlight{"ItsFirstByteWritten",
                 [](Journal& j, detail::JournalContent& c, const std::vector<std::size_t>& s) {
                     const auto& e = c.entries[s[5]];
                     testing::PokeByte(j.rom, e.offset, e.after);
                 },
                 Outcome::Undone},
        InFlight{"AByteOfTheRunAfterWritten",
                 [](Journal& j, detail::JournalContent& c, const std::vector<std::size_t>& s) {
                     const auto& e = c.entries[s[6]];
                     testing::PokeByte(j.rom, e.offset, e.after);
                 },
                 Outcome::LeftAlone}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What each message says ----------------------------------------------------------

struct Unusable {
    const char* name;
    void (*spoil)(Journal&);
    Outcome outcome;
    Reason why;
    bool romTorn; // the file stays as the cut-short save left it
};
void PrintTo(const Unusable& u, std::ostream* out) {
    *out << u.name;
}
class Says : public Journal, public ::testing::WithParamInterface<Unusable> {};

TEST_P(Says, WhatWasDone) {
#ifdef _WIN32
    if (std::string(GetParam().name) == "DanglingLink")
        GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
    CutShortSave(rom);
    GetParam().spoil(*this);
    const auto romNow = testing::ReadWholeFile(rom);
    const RecoveryNote note = Open();
    EXPECT_EQ(note.outcome, GetParam().outcome) << note.reason;
    EXPECT_EQ(note.why, GetParam().why) << note.reason;
    EXPECT_FALSE(note.reason.empty());
    EXPECT_EQ(testing::ReadWholeFile(rom), romNow);
    if (note.outcome == Outcome::LeftAlone)
        ExpectSaveRefused();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Says,
    ::testing::Values(
        Unusable{"NotAJournal", [](Journal& j) { WriteFile(j.journal, {'h', 'i'}); },
                 Outcome::LeftAlone, Reason::NotKestrels, true},
        Unusable{"Damaged",
                 [](Journal& j) {
                     auto bytes = testing::ReadWholeFile(j.journal);
                     bytes[60] ^= 1;
                     WriteFile(j.journal, bytes);
                 },
                 Outcome::LeftAlone, Reason::NotKestrels, true},
        Unusable{"PositionsKestrelDoesNotWrite",
                 [](Journal& j) {
                     detail::JournalContent content = j.Content();
                     content.entries.push_back({0x200, 0, 0});
                     WriteFile(j.journal, detail::EncodeJournal(content));
                 },
                 Outcome::LeftAlone, Reason::NotKestrels, true},
        // No entries: nothing was undone, and the open does not say it was.
        Unusable{"NoEntries",
                 [](Journal& j) {
                     detail::JournalContent content = j.Content();
                     content.entries.clear();
                     content.done = 0;
                     WriteFile(j.journal, detail::EncodeJournal(content));
                     WriteFile(j.rom, j.before);
                 },
                 Outcome::Removed, Reason::NothingChanged, false},
        Unusable{"Incomplete",
                 [](Journal& j) {
                     auto bytes = testing::ReadWholeFile(j.journal);
                     bytes.resize(bytes.size() - 3);
                     WriteFile(j.journal, bytes);
                     WriteFile(j.rom, j.before);
                 },
                 Outcome::Removed, Reason::NothingChanged, false},
        // A link whose target is gone: said on a read, refused on a save.
        Unusable{"DanglingLink",
                 [](Journal& j) {
                     fs::remove(j.journal);
                     fs::create_symlink(j.dir / "gone", j.journal);
                 },
                 Outcome::LeftAlone, Reason::NotOwnJournal, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder of journals that cannot be searched is named as such (not as a journal), a
// read still works, and a save is refused with nothing written.
TEST_F(Journal, AFolderThatCannotBeSearchedIsNamed) {
    if (IsRoot())
        GTEST_SKIP() << "root searches every folder; .ci/run runs this as a normal user";
#ifndef _WIN32
    fs::create_directories(state / "kestrel");
    fs::permissions(state.path(), fs::perms::none);
    const RecoveryNote note = Open();
    fs::permissions(state.path(), fs::perms::owner_all);
    EXPECT_EQ(note.outcome, Outcome::LeftAlone);
    EXPECT_EQ(note.why, Reason::FolderUnsearchable) << note.reason;
    EXPECT_EQ(note.journal, state / "kestrel");
    fs::permissions(state.path(), fs::perms::none);
    EXPECT_THROW(testing::WriteValues(rom, accepted, NewValues()), RomError);
    fs::permissions(state.path(), fs::perms::owner_all);
    EXPECT_EQ(testing::ReadWholeFile(rom), before);
#endif
}

// ---- Saving ----------------------------------------------------------------------------

// Cut at each of a save's calls in turn: after the next open the file is wholly old or
// wholly new (test_write_failures); here a removal that did not last leaves a cancelled
// journal that the next open removes, and the save that returned stays done.
TEST_F(Journal, ARemovalThatDidNotLastLeavesACancelledJournal) {
    StarterValues values = testing::ReadValues(rom, accepted).values;
    values.species[0] = 152;
    FaultyFileOps ops;
    ops.FailJournalAt(FaultyFileOps::Step::Remove, 0);
    testing::WriteValues(rom, accepted, values, &ops);
    const auto after = testing::ReadWholeFile(rom);
    ASSERT_NE(after, before);
    journal = testing::JournalOf(rom);
    ASSERT_TRUE(fs::exists(journal));
    const RecoveryNote note = Open();
    EXPECT_EQ(note.outcome, Outcome::Removed);
    EXPECT_EQ(note.why, Reason::NothingChanged);
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(testing::ReadWholeFile(rom), after);
}

// Reading never needs locks; a save goes on without one and says so.
TEST_F(Journal, AFileSystemWithoutLocksStillReadsAndSaves) {
    for (const std::errc error : {std::errc::no_lock_available, std::errc::invalid_argument}) {
        FaultyFileOps ops;
        ops.FailAt(FaultyFileOps::Step::TryLock, 0, true, error);
        {
            RomAccess access(ops, rom, RomAccess::Mode::Read);
            EXPECT_EQ(access.Header().code, "BPEE");
            EXPECT_TRUE(access.lockless());
        }
        RomAccess access(ops, rom, RomAccess::Mode::Write);
        EXPECT_TRUE(access.lockless());
        const AcceptedRom emerald = *AcceptRom(access.Header(), true);
        access.Write(emerald, NewValues());
        access.Close();
        EXPECT_EQ(testing::ReadValues(rom, accepted).values.species, NewValues().species);
        testing::MakeRetailRom(rom, build);
    }
}

TEST(JournalFormat, RoundTripsAndRefusesWhatItDidNotWrite) {
    detail::JournalContent content;
    content.identity = {7, 123456789, 1700000000123456789u, true};
    content.size = 16u << 20;
    content.changed = 1700000000999u;
    content.header[0] = 'P';
    content.entries = {{5971448, 21, 152}, {725373, 0x23, 50}};
    content.done = 1;
    content.doneChanged = 1700000001000u;
    const auto bytes = detail::EncodeJournal(content);
    detail::JournalContent back;
    ASSERT_EQ(detail::DecodeJournal(bytes, back), detail::JournalState::Complete);
    EXPECT_EQ(back.identity, content.identity);
    EXPECT_EQ(back.size, content.size);
    EXPECT_EQ(back.changed, content.changed);
    EXPECT_EQ(back.header, content.header);
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[1].offset, 725373u);
    EXPECT_EQ(back.entries[1].after, 50);
    EXPECT_EQ(back.done, 1u);
    EXPECT_EQ(back.doneChanged, content.doneChanged);
    auto longer = bytes;
    longer.push_back(0);
    EXPECT_EQ(detail::DecodeJournal(longer, back), detail::JournalState::Foreign);
    // A torn progress record reads as nothing written at the first change time.
    auto torn = bytes;
    torn[torn.size() - 1] ^= 1;
    ASSERT_EQ(detail::DecodeJournal(torn, back), detail::JournalState::Complete);
    EXPECT_EQ(back.done, 0u);
    EXPECT_EQ(back.doneChanged, content.changed);
    const std::vector<std::uint8_t> zeros(bytes.size(), 0); // cancelled after its save
    EXPECT_EQ(detail::DecodeJournal(zeros, back), detail::JournalState::Incomplete);
}

} // namespace
} // namespace kestrel
