// The journal of a save that was cut short, as the next open finds it: a complete one
// that fits the file is rolled back and the open says so; an incomplete one is removed;
// any other (damaged, stale, another file's, another user's, planted) is left alone,
// nothing is written, the open says so, and a save is refused until it is dealt with.
#include "faulty_file_ops.h"
#include "file/journal.h"
#include "kestrel_core.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <fstream>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing::FaultyFileOps;
using Outcome = RecoveryNote::Outcome;
using Kind = RomError::Kind;

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

class Journal : public ::testing::Test {
  public:
    void SetUp() override {
        testing::UseStateFolder(state.path());
        testing::MakeRetailRom(rom, build);
        before = testing::ReadWholeFile(rom);
    }
    // A save whose restore fails after five bytes: the file is half written and the
    // journal stays, as after a crash.
    void CutShortSave(const fs::path& path) {
        FaultyFileOps ops;
        ops.FailAt(FaultyFileOps::Step::WriteAt, 5, true);
        StarterValues values;
        values.species = {152, 155, 158, 1, 2, 3};
        values.starterLevel = 9;
        values.rivalLevel = {6, 7, 8};
        try {
            testing::WriteValues(path, testing::AcceptedOf(build), values, &ops);
            FAIL() << "the save did not fail";
        } catch (const RomError& e) {
            ASSERT_EQ(e.kind(), Kind::RestoreFailed);
        }
    }
    std::vector<std::uint8_t> JournalBytes() const { return testing::ReadWholeFile(journal); }
    void PutJournal(const std::vector<std::uint8_t>& bytes) const {
        fs::remove(journal);
        WriteFile(journal, bytes);
    }
    detail::JournalContent Content() const {
        detail::JournalContent content;
        const auto bytes = JournalBytes();
        EXPECT_EQ(detail::DecodeJournal(bytes, content), detail::JournalState::Complete);
        return content;
    }
    RecoveryNote Open() const {
        RomAccess access(rom, RomAccess::Mode::Read);
        return access.recovery();
    }

    testing::Build build = testing::EnglishEmerald();
    testing::TempDir dir, state;
    fs::path rom = dir / "rom.gba";
    fs::path journal = dir / "rom.gba.kestrel-journal";
    std::vector<std::uint8_t> before;
};

TEST_F(Journal, ACutShortSaveIsUndoneAtTheNextOpen) {
    CutShortSave(rom);
    ASSERT_TRUE(fs::exists(journal));
    ASSERT_NE(testing::ReadWholeFile(rom), before);
    const RecoveryNote note = Open();
    EXPECT_EQ(note.outcome, Outcome::Undone) << note.reason;
    EXPECT_EQ(note.journal, journal);
    EXPECT_EQ(testing::ReadWholeFile(rom), before);
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(Open().outcome, Outcome::None);
}

// Cut short while the journal itself was written: the ROM was not touched yet.
TEST_F(Journal, AnIncompleteJournalIsRemoved) {
    CutShortSave(rom);
    const auto whole = JournalBytes();
    testing::MakeRetailRom(rom, build);
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{7}, std::size_t{60}, whole.size() - 1}) {
        SCOPED_TRACE(length);
        PutJournal(std::vector<std::uint8_t>(whole.begin(),
                                             whole.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_EQ(Open().outcome, Outcome::None);
        EXPECT_FALSE(fs::exists(journal));
        EXPECT_EQ(testing::ReadWholeFile(rom), before);
    }
}

// A save's journal is cancelled in place before it is removed, so that a removal that
// does not last (a power cut soon after the save) leaves a journal that the next open
// removes: the save that returned stays done.
TEST_F(Journal, ARemovalThatDidNotLastLeavesACancelledJournal) {
    const AcceptedRom accepted = testing::AcceptedOf(build);
    StarterValues values = testing::ReadValues(rom, accepted).values;
    values.species[0] = 152;
    FaultyFileOps ops;
    ops.FailJournalAt(FaultyFileOps::Step::Remove, 0); // as if the removal were lost
    testing::WriteValues(rom, accepted, values, &ops);
    const auto after = testing::ReadWholeFile(rom);
    ASSERT_NE(after, before);
    ASSERT_TRUE(fs::exists(journal));
    detail::JournalContent ignored;
    EXPECT_EQ(detail::DecodeJournal(JournalBytes(), ignored), detail::JournalState::Incomplete);
    EXPECT_EQ(Open().outcome, Outcome::None);
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(testing::ReadWholeFile(rom), after);
}

struct Unfit {
    const char* name;
    void (*spoil)(Journal&);
};
void PrintTo(const Unfit& u, std::ostream* out) {
    *out << u.name;
}

class UnfitJournal : public Journal, public ::testing::WithParamInterface<Unfit> {};

TEST_P(UnfitJournal, IsLeftAloneAndNothingIsWritten) {
    CutShortSave(rom);
    if (GetParam().spoil) {
        GetParam().spoil(*this);
    } else {
#ifdef _WIN32
        GTEST_SKIP() << "a journal's owner is not looked at on Windows";
#else
        ASSERT_EQ(::chown(journal.c_str(), 4321, 4321), 0); // root hands it to another user
#endif
    }
    const auto romNow = testing::ReadWholeFile(rom);
    const auto journalNow = JournalBytes();
    const RecoveryNote note = Open();
    EXPECT_EQ(note.outcome, Outcome::LeftAlone);
    EXPECT_EQ(note.journal, journal);
    EXPECT_FALSE(note.reason.empty());
    EXPECT_NO_THROW(testing::HeaderOf(rom));
    try {
        RomAccess access(rom, RomAccess::Mode::Write);
        ADD_FAILURE() << "a save went ahead past a journal left alone";
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), Kind::JournalKept);
        EXPECT_NE(e.detail().find(journal.string()), std::string::npos);
    }
    EXPECT_EQ(testing::ReadWholeFile(rom), romNow);
    EXPECT_EQ(JournalBytes(), journalNow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnfitJournal,
    ::testing::Values(Unfit{"NotAJournal",
                            [](Journal& j) {
                                j.PutJournal({'h', 'e', 'l', 'l', 'o'});
                            }},
                      Unfit{"Damaged",
                            [](Journal& j) {
                                auto bytes = j.JournalBytes();
                                bytes[60] ^= 1;
                                j.PutJournal(bytes);
                            }},
                      // Another program changed a listed position since the save was cut short.
                      Unfit{"StaleAfterAnotherProgram",
                            [](Journal& j) {
                                testing::PokeByte(j.rom, static_cast<std::uint64_t>(j.build.a), 99);
                            }},
                      Unfit{"HeaderChanged",
                            [](Journal& j) { testing::PokeByte(j.rom, 0xA0 + 11, 'X'); }},
                      // The same bytes in another file (a copy of the ROM with this journal
                      // planted; the original is kept so that its inode cannot be reused).
                      Unfit{"AnotherFile",
                            [](Journal& j) {
                                const auto bytes = testing::ReadWholeFile(j.rom);
                                fs::rename(j.rom, j.dir / "original.gba");
                                WriteFile(j.rom, bytes);
                            }},
                      Unfit{"PositionsKestrelDoesNotWrite",
                            [](Journal& j) {
                                detail::JournalContent content = j.Content();
                                content.entries.push_back({0x200, 0, 0});
                                j.PutJournal(detail::EncodeJournal(content));
                            }},
                      Unfit{"PlantedByAnotherUser", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JournalFormat, RoundTripsAndRefusesWhatItDidNotWrite) {
    detail::JournalContent content;
    content.identity = {7, 123456789, 1700000000123456789u, true};
    content.size = 16u << 20;
    content.header[0] = 'P';
    content.entries = {{5971448, 21, 152}, {725373, 0x23, 50}};
    const auto bytes = detail::EncodeJournal(content);
    detail::JournalContent back;
    ASSERT_EQ(detail::DecodeJournal(bytes, back), detail::JournalState::Complete);
    EXPECT_EQ(back.identity, content.identity);
    EXPECT_EQ(back.size, content.size);
    EXPECT_EQ(back.header, content.header);
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[1].offset, 725373u);
    EXPECT_EQ(back.entries[1].after, 50);
    auto longer = bytes;
    longer.push_back(0);
    EXPECT_EQ(detail::DecodeJournal(longer, back), detail::JournalState::Foreign);
    const std::vector<std::uint8_t> zeros(bytes.size(), 0); // cancelled after its save
    EXPECT_EQ(detail::DecodeJournal(zeros, back), detail::JournalState::Incomplete);
}

// Every spelling of one ROM's path names one journal in the state folder, and another
// ROM another one.
TEST(JournalName, InTheStateFolderFollowsTheAbsoluteNormalPath) {
    testing::TempDir state, dir;
    testing::UseStateFolder(state.path());
    const fs::path rom = dir.path() / "rom.gba";
    const fs::path named = detail::JournalInStateFolder(rom);
#ifdef _WIN32
    EXPECT_EQ(named.parent_path(), state.path() / "Kestrel");
#else
    EXPECT_EQ(named.parent_path(), state.path() / "kestrel");
#endif
    EXPECT_TRUE(named.filename().string().ends_with("-rom.gba.kestrel-journal"));
    const fs::path folder = dir.path();
    std::vector<fs::path> spellings{folder / "." / "rom.gba", folder / "sub" / ".." / "rom.gba",
                                    fs::path(folder.string() + "//rom.gba")};
    // None where the working folder lies on another drive.
    if (const fs::path relative = fs::relative(folder, fs::current_path()); !relative.empty())
        spellings.push_back(relative / "rom.gba");
    for (const fs::path& spelling : spellings) {
        SCOPED_TRACE(spelling.string());
        EXPECT_EQ(detail::JournalInStateFolder(spelling), named);
    }
    EXPECT_NE(detail::JournalInStateFolder(dir.path() / "other" / "rom.gba"), named);
}

} // namespace
} // namespace kestrel
