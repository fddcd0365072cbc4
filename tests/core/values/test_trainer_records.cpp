// Rival held items: each rival entry is the whole party of one trainer record, and the
// record's party flags must say "entries carry a held item" for the game to read it.
// Fixtures place realistic 40-byte records (flags at +0, party size at +32, party
// pointer at +36) about 30 KiB after the parties of a synthetic retail-like image.
#include "faulty_file_ops.h"
#include "kestrel_core.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace kestrel {
namespace {

using testing::Build;
using testing::TempDir;

// Checks that a rival's held item is saved together with the flag that makes the game read it, and
// that nothing else in the file moves. The tests write trainer records into a made-up game file,
// match the file for one rival, change the items and save. They then compare the whole file with
// its state before. Some cases spoil one record so that it must be left alone, and the last test
// makes a flag write fail and expects the old bytes back. Records have to be in place before the
// file is matched and saved.
struct Record {
    std::uint8_t flags = 0;
    std::uint8_t partySize = 1;
};

// Writes the low byte first, one byte at a time, so the offset need not be aligned; one of the
// broken cases relies on that.
void PutWord(const std::filesystem::path& path, std::uint64_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        testing::PokeByte(path, at + static_cast<std::uint64_t>(i),
                          static_cast<std::uint8_t>(value >> (8 * i)));
}

// Pokes the three fields and leaves the other bytes of the record as the image had them. The
// pointer is the entry's offset plus 0x08000000: entry 3201892 is stored as 0x0830DB64.
void PutRecord(const std::filesystem::path& path, std::uint64_t record, std::uint64_t entry,
               Record shape = {}) {
    testing::PokeByte(path, record, shape.flags);
    testing::PokeByte(path, record + 32, shape.partySize);
    PutWord(path, record + 36, static_cast<std::uint32_t>(0x08000000 + entry));
}

class RivalRecords : public ::testing::Test {
  protected:
    // Comes first in each test, since the helpers below work on the build and path it sets. A test
    // may call it again to go on with another game at the same path.
    void Make(const Build& build) {
        build_ = build;
        path_ = dir_ / "rom.gba";
        testing::MakeRetailRom(path_, build_);
    }
    // The male rival's records only (the female column stays without).
    void PutMaleRecords() {
        // Both lists go by frame, so the same index pairs a record with its party.
        const auto entries = testing::RivalPartyOffsets(build_, true);
        const auto records = testing::RivalRecordOffsets(build_, true);
        for (std::size_t j = 0; j < 3; ++j)
            PutRecord(path_, records[j], entries[j]);
    }
    // Reads the file as it stands, so it is called after the records are written or spoilt.
    AcceptedRom Match(bool male) { return testing::AcceptedOf(path_, male); }
    StarterValues Read(const AcceptedRom& m) { return testing::ReadValues(path_, m).values; }
    void Write(const AcceptedRom& m, const StarterValues& v) { testing::WriteValues(path_, m, v); }

    TempDir dir_;
    Build build_;
    std::filesystem::path path_;
};

TEST_F(RivalRecords, EmeraldRecordsOfTheRetailLayoutAreFound) {
    Make(testing::EnglishEmerald());
    // English Emerald, male column: entries 3201892, 3201948, 3201836 (frames 1, 2, 3)
    // and their records at 0x3151E8, 0x315260, 0x315170.
    PutRecord(path_, 0x3151E8, 3201892);
    // The three records lie 120 bytes apart, three records of 40, and about 30 KiB after their
    // parties.
    PutRecord(path_, 0x315260, 3201948);
    PutRecord(path_, 0x315170, 3201836);
    // The result goes by frame and not by address: frame 3 has the lowest offset of the three.
    const auto records = testing::RivalRecordsOf(path_, Match(true));
    EXPECT_EQ(records[0], std::optional<std::uint64_t>(0x3151E8));
    EXPECT_EQ(records[1], std::optional<std::uint64_t>(0x315260));
    EXPECT_EQ(records[2], std::optional<std::uint64_t>(0x315170));
}

TEST_F(RivalRecords, AnItemSetsFlagTwoAndNothingElseBeyondTheValues) {
    for (const Build& build : {testing::EnglishEmerald(), testing::EnglishFireRed()}) {
        SCOPED_TRACE(build.title);
        Make(build);
        PutMaleRecords();
        const AcceptedRom m = Match(true);
        StarterValues v = Read(m);
        // The middle frame gets 0, no item, to show that flags are set frame by frame.
        v.rivalItem = {13, 0, 200};
        const auto before = testing::ReadWholeFile(path_);
        Write(m, v);
        const auto after = testing::ReadWholeFile(path_);

        const auto records = testing::RivalRecordOffsets(build, true);
        EXPECT_EQ(after[records[0]], 2);
        EXPECT_EQ(after[records[1]], 0) << "an entry without an item keeps its flags";
        EXPECT_EQ(after[records[2]], 2);
        EXPECT_EQ(Read(m).rivalItem, v.rivalItem);

        // Every other changed byte is one the plan without records writes.
        const auto plan = testing::PlanValues(path_, m, v);
        // Indexed by file offset, so the loop below can look up a changed byte directly.
        std::vector<bool> planned(before.size());
        for (const ByteWrite& w : plan)
            planned[w.offset] = true;
        // Looks at differing bytes alone: a planned write that stores the value already there
        // passes.
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] != after[i]) {
                EXPECT_TRUE(planned[i]) << "byte " << i << " changed outside the plan";
            }
        }
    }
}

TEST_F(RivalRecords, NoItemsWriteExactlyWhatTheyWroteBefore) {
    Make(testing::EnglishEmerald());
    PutMaleRecords();
    const AcceptedRom m = Match(true);
    // Saved just as it was read, without any item. The records are in place, so a flag could be
    // written if the save asked for one.
    const StarterValues v = Read(m);
    const auto plan = testing::PlanValues(path_, m, v);
    EXPECT_EQ(plan.size(), 25u) << "14 values in 25 bytes, no flag byte";
    const auto before = testing::ReadWholeFile(path_);
    Write(m, v);
    // Compares the whole file, so a stray write anywhere would show.
    auto expected = before;
    expected[static_cast<std::size_t>(build_.c + 5)] = 50; // the one byte a plain re-save changes
    EXPECT_EQ(testing::ReadWholeFile(path_), expected);
}

TEST_F(RivalRecords, MaleAndFemaleColumnsSetTheirOwnRecords) {
    Make(testing::EnglishEmerald());
    PutMaleRecords();
    const auto female = testing::RivalRecordOffsets(build_, false);
    const auto femaleEntries = testing::RivalPartyOffsets(build_, false);
    // The female rival's records lie 1 KiB further on.
    for (std::size_t j = 0; j < 3; ++j)
        PutRecord(path_, female[j] + 1024, femaleEntries[j]);

    const AcceptedRom f = Match(false);
    StarterValues v = Read(f);
    // An item for all three frames, so each of the female rival's records must get its flag.
    v.rivalItem = {1, 1, 1};
    Write(f, v);
    for (std::size_t j = 0; j < 3; ++j) {
        EXPECT_EQ(testing::PeekByte(path_, female[j] + 1024), 2);
        // The male records were written as well and could be found; a save for the female rival
        // must leave their flags at 0.
        EXPECT_EQ(testing::PeekByte(path_, testing::RivalRecordOffsets(build_, true)[j]), 0);
    }
}

struct Broken {
    const char* name;
    // Gets the record and party of one frame. The cases below are lambdas that capture nothing,
    // which is why they fit a plain function pointer.
    void (*spoil)(const std::filesystem::path&, std::uint64_t record, std::uint64_t entry);
};

const Broken kBroken[] = {
    {"SecondPointer",
     [](const std::filesystem::path& p, std::uint64_t record, std::uint64_t entry) {
         // A bare word equal to the party's pointer, with no record written around it. A second
         // hit is enough to leave the frame without a record.
         PutWord(p, record + 4096, static_cast<std::uint32_t>(0x08000000 + entry));
     }},
    // A second record as plausible as the first, pointing at the same party: which one the
    // game uses cannot be told, so neither is marked.
    {"SecondPlausibleRecord", [](const std::filesystem::path& p, std::uint64_t record,
                                 std::uint64_t entry) { PutRecord(p, record + 4096, entry); }},
    {"PartyOfTwo", [](const std::filesystem::path& p, std::uint64_t record,
                      std::uint64_t) { testing::PokeByte(p, record + 32, 2); }},
    {"FlagsOne", [](const std::filesystem::path& p, std::uint64_t record,
                    std::uint64_t) { testing::PokeByte(p, record, 1); }},
    {"FlagsThree", [](const std::filesystem::path& p, std::uint64_t record,
                      std::uint64_t) { testing::PokeByte(p, record, 3); }},
    {"PointerBeyondTheWindow",
     [](const std::filesystem::path& p, std::uint64_t record, std::uint64_t entry) {
         PutWord(p, record + 36, 0); // move the only pointer past 256 KiB
         // The pointer of the new record falls exactly on this offset, 262216 bytes after the
         // entry, because PutRecord starts 36 bytes earlier. The record is otherwise well formed,
         // so the distance alone rules it out.
         const std::uint64_t far = entry + 8 + 256 * 1024 + 64;
         PutRecord(p, far - 36, entry);
     }},
    {"UnalignedPointer",
     [](const std::filesystem::path& p, std::uint64_t record, std::uint64_t entry) {
         // Clears the aligned pointer first, so that the same address one byte further on is the
         // only one left.
         PutWord(p, record + 36, 0);
         PutWord(p, record + 37, static_cast<std::uint32_t>(0x08000000 + entry));
     }},
};

// The fixture derives from the plain Test class, so the parameter comes in through the separate
// interface.
class RivalRecordsRefused : public RivalRecords, public ::testing::WithParamInterface<Broken> {};

TEST_P(RivalRecordsRefused, NoRecordAndNoFlagWritten) {
    Make(testing::EnglishFireRed());
    PutMaleRecords();
    const auto entries = testing::RivalPartyOffsets(build_, true);
    const auto records = testing::RivalRecordOffsets(build_, true);
    // Spoils the second frame alone. The first and third must still be found, as one bad record
    // does not cost the others theirs.
    GetParam().spoil(path_, records[1], entries[1]);

    const auto found = testing::RivalRecordsOf(path_, Match(true));
    EXPECT_TRUE(found[0].has_value());
    EXPECT_FALSE(found[1].has_value());
    EXPECT_TRUE(found[2].has_value());

    const AcceptedRom m = Match(true);
    StarterValues v = Read(m);
    // Asks for an item in the spoilt frame only, the one save that would want to set its flag.
    v.rivalItem = {0, 5, 0};
    const auto before = testing::ReadWholeFile(path_);
    Write(m, v);
    const auto after = testing::ReadWholeFile(path_);
    // The 40 bytes are the whole record: not just the flags but the size and pointer must stay
    // too.
    for (std::uint64_t at = records[1]; at < records[1] + 40; ++at)
        EXPECT_EQ(after[at], before[at]) << "record byte " << at - records[1];
}

INSTANTIATE_TEST_SUITE_P(Broken, RivalRecordsRefused, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RivalRecords, FlagBytesArePutBackWhenAWriteFails) {
    Make(testing::EnglishEmerald());
    PutMaleRecords();
    const AcceptedRom m = Match(true);
    StarterValues v = Read(m);
    v.rivalItem = {7, 8, 9};
    const auto before = testing::ReadWholeFile(path_);
    // Which writes set the flags, from a save of a copy.
    const auto copy = dir_ / "copy.gba";
    // The trial save goes to a copy, which leaves the real file untouched for the failing saves.
    // Its bytes are the same, so the match made on the original holds for it.
    std::filesystem::copy_file(path_, copy);
    testing::FaultyFileOps counter;
    testing::WriteValues(copy, m, v, &counter);
    const auto records = testing::RivalRecordOffsets(build_, true);
    std::vector<int> flagWrites;
    // Picks out the writes that start on a record, where the flags are, and numbers them from 1.
    for (std::size_t i = 0; i < counter.writes().size(); ++i)
        if (std::find(records.begin(), records.end(), counter.writes()[i].offset) != records.end())
            flagWrites.push_back(static_cast<int>(i) + 1);
    // One write for each flag. The loop below needs at least one, since it takes the last and the
    // first.
    ASSERT_EQ(flagWrites.size(), 3u);
    // Fail the last flag, and the first.
    for (const int failAt : {flagWrites.back(), flagWrites.front()}) {
        // Fails that write only; the restore goes through.
        testing::FaultyFileOps ops;
        // The numbers kept above start at 1, while the writes are indexed from 0, so one is taken
        // off.
        ops.FailAt(testing::FaultyFileOps::Step::WriteAt, failAt - 1, false,
                   std::errc::no_space_on_device);
        try {
            testing::WriteValues(path_, m, v, &ops);
            // Reached only if the save did not throw.
            ADD_FAILURE() << "the write should have failed at " << failAt;
        } catch (const RomError& e) {
            EXPECT_EQ(e.kind(), RomError::Kind::WriteFailed);
        }
        // When the last flag fails, the other two are already set and must be undone along with
        // the values. The second round also depends on this, as it starts from the same file.
        EXPECT_EQ(testing::ReadWholeFile(path_), before) << "failing write " << failAt;
    }
}

} // namespace
} // namespace kestrel
