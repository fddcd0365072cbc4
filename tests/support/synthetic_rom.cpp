/*
 * Builds synthetic ROM images on disk and offers small helpers to read, change and compare them. A
 * Build carries the header's identity and the offsets from which the writers derive their
 * positions. The image has to be created first, as a zero-filled file with a header, because the
 * other writers open an existing file and write over parts of it. Rival parties, trainer records
 * and tables must agree on slot order and offsets, so they share the same offset functions.
 * Forcing a CRC32 comes last, since a later write would change it again.
 */
#include "synthetic_rom.h"

#include "kestrel_core.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace kestrel::testing {

namespace fs = std::filesystem;

Build EnglishEmerald() {
    return {"POKEMON EMER", "BPEE", 0, "RSE", 5971448, 3201841, 3202009, 725368};
}

// Every version other than 0 gets one shared set of offsets, while the version itself goes into
// the Build as given.
Build EnglishRuby(std::uint8_t version) {
    if (version == 0)
        return {"POKEMON RUBY", "AXVE", 0, "RSE", 4159172, 2028213, 2028381, 532904};
    return {"POKEMON RUBY", "AXVE", version, "RSE", 4159200, 2028237, 2028405, 532936};
}

// The two zeros at the end are positions this family does not use: the writers read bFemale and c
// for RSE only, and in MinimumSize a zero never wins the maximum.
Build EnglishFireRed(std::uint8_t version) {
    if (version == 0)
        return {"POKEMON FIRE", "BPRE", 0, "FRLG", 1481653, 2340852, 0, 0};
    return {"POKEMON FIRE", "BPRE", version, "FRLG", 1481773, 2340964, 0, 0};
}

Build EnglishSapphire() {
    return {"POKEMON SAPP", "AXPE", 0, "RSE", 4159260, 2028101, 2028269, 532904};
}

Build GermanLeafGreen() {
    return {"POKEMON LEAF", "BPGD", 0, "FRLG", 1481468, 2340512, 0, 0};
}

// The margins cover the furthest bytes PutRetailValues writes after each position. The result is
// the next whole MiB above the highest: for EnglishEmerald 5971448 + 600 = 5972048 lies in the
// sixth MiB, so the size is 6 MiB. An exact multiple gains one more.
std::uint64_t MinimumSize(const Build& build) {
    const std::int64_t highest =
        std::max({build.a + 600, build.bMale + 200, build.bFemale + 200, build.c + 16});
    const std::uint64_t mib = 1024 * 1024;
    return (static_cast<std::uint64_t>(highest) / mib + 1) * mib;
}

namespace {

// Opening for both reading and writing without trunc keeps the contents and fails when the file
// does not exist, so a missing image is reported instead of being created by a writer.
std::fstream OpenForUpdate(const fs::path& path) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open test file " + path.string());
    return file;
}

void PutBytes(std::fstream& file, std::uint64_t offset, const std::vector<std::uint8_t>& bytes) {
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void PutText(std::fstream& file, std::uint64_t offset, const std::string& text) {
    PutBytes(file, offset, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A species selection index as the game stores it (index 256 and above: game's + 1).
std::vector<std::uint8_t> SpeciesBytes(int index) {
    // Low byte first. 279 becomes {24, 1}, which is 0x118 = 280, and 256 becomes {1, 1} = 257, so
    // a stored 256 never occurs. One byte suffices for the low part up to index 510.
    if (index <= 255)
        return {static_cast<std::uint8_t>(index), 0};
    return {static_cast<std::uint8_t>(index - 255), 1};
}

// `level` is the file offset of the entry's level byte, not a level; the level written is 5. The
// entry itself starts two bytes earlier, at the place RivalPartyOffsets returns, so the two sets
// of offsets must change together.
void PutRivalEntry(std::fstream& file, std::int64_t level, int species) {
    const auto l = static_cast<std::uint64_t>(level);
    PutBytes(file, l, {5});
    PutBytes(file, l + 2, SpeciesBytes(species));
    PutBytes(file, l + 4, {0, 0});
}

void CreateSparse(const fs::path& path, std::uint64_t size) {
    { std::ofstream create(path, std::ios::binary | std::ios::trunc); }
    // The scope above has closed the stream and dropped any old contents, so the whole file reads
    // as zeros at its new size.
    fs::resize_file(path, size);
}

} // namespace

void MakeHeaderOnly(const fs::path& path, const std::string& title, const std::string& code,
                    std::uint8_t version, std::uint64_t size) {
    CreateSparse(path, size);
    auto file = OpenForUpdate(path);
    // Each field is written only if it fits whole, so a tiny `size` gives a file with a cut-off
    // header instead of one that the writes have made longer.
    if (size >= 0xA0 + title.size())
        PutText(file, 0xA0, title);
    if (size >= 0xAC + code.size())
        PutText(file, 0xAC, code);
    if (size > 0xBC)
        PutBytes(file, 0xBC, {version});
    // The complement is computed from the bytes read back, so title, code and version must be in
    // the file by now. The seek is also needed for the stream to change from writing to reading.
    if (size > kHeaderComplementOffset) {
        std::array<std::uint8_t, 29> run{};
        file.seekg(static_cast<std::streamoff>(kHeaderTitleOffset));
        file.read(reinterpret_cast<char*>(run.data()), static_cast<std::streamsize>(run.size()));
        PutBytes(file, kHeaderComplementOffset, {HeaderComplement(run)});
    }
}

// A size of 0 asks for the smallest size that holds the build's positions.
void MakeRom(const fs::path& path, const Build& build, std::uint64_t size) {
    MakeHeaderOnly(path, build.title, build.code, build.version,
                   size == 0 ? MinimumSize(build) : size);
}

void PutRetailValues(const fs::path& path, const Build& build) {
    auto file = OpenForUpdate(path);
    const auto a = static_cast<std::uint64_t>(build.a);
    if (build.family == "RSE") {
        // The stored forms of indexes 276, 279 and 282, as SpeciesBytes would give them: 21, 1 is
        // 277.
        PutBytes(file, a, {21, 1, 24, 1, 27, 1});
        // The bytes at c + 1, c + 3 and c + 5 are the ones PutGiftCode writes on its own.
        PutBytes(file, static_cast<std::uint64_t>(build.c), {0x05, 0x21, 0x00, 0x22, 0x00, 0x23});
        // Both rivals get the same three species. Each offset is a RivalPartyOffsets position plus
        // 2, in slot order: 51 + 2, 107 + 2 and -5 + 2.
        for (const std::int64_t b : {build.bMale, build.bFemale}) {
            PutRivalEntry(file, b + 53, 279);
            PutRivalEntry(file, b + 109, 282);
            PutRivalEntry(file, b - 3, 276);
        }
    } else {
        // The three slots start at a, a + 461 and a + 515. Five bytes into each stands a second
        // species, the same one that the rival's entry for that slot holds below: 4, 1 and 7.
        PutBytes(file, a, SpeciesBytes(1));
        PutBytes(file, a + 461, SpeciesBytes(7));
        PutBytes(file, a + 515, SpeciesBytes(4));
        PutBytes(file, a + 5, SpeciesBytes(4));
        PutBytes(file, a + 466, SpeciesBytes(1));
        PutBytes(file, a + 520, SpeciesBytes(7));
        PutBytes(file, a + 217, {5, 0, 0});
        PutRivalEntry(file, build.bMale + 14, 4);
        PutRivalEntry(file, build.bMale + 6, 1);
        PutRivalEntry(file, build.bMale - 2, 7);
    }
}

// Writes just the three opcode bytes and leaves those between them alone, unlike PutRetailValues.
// For a family other than RSE it does nothing and reports nothing.
void PutGiftCode(const fs::path& path, const Build& build) {
    if (build.family != "RSE")
        return;
    auto file = OpenForUpdate(path);
    const auto c = static_cast<std::uint64_t>(build.c);
    for (const auto& [at, opcode] : {std::pair{c + 1, 0x21}, {c + 3, 0x22}, {c + 5, 0x23}})
        PutBytes(file, at, {static_cast<std::uint8_t>(opcode)});
}

void MakeRetailRom(const fs::path& path, const Build& build, std::uint64_t size) {
    MakeRom(path, build, size);
    PutRetailValues(path, build);
}

// Results are in slot order, not file order: the last slot's record comes first in the file. The
// start is rounded down to a multiple of 4; for EnglishEmerald's male rival 3201841 + 30272 =
// 3232113 becomes 3232112, giving 3232232, 3232352 and 3232112. Outside RSE there is one rival, so
// `maleRival` makes no difference.
std::array<std::uint64_t, 3> RivalRecordOffsets(const Build& build, bool maleRival) {
    const std::int64_t b = maleRival || build.family != "RSE" ? build.bMale : build.bFemale;
    const auto first = (static_cast<std::uint64_t>(b) + 30272) / 4 * 4;
    return {first + 120, first + 240, first};
}

// Gives the first byte of each slot's one-entry party, two before its level byte, in the same slot
// order as RivalRecordOffsets so that index j pairs a record with its party.
std::array<std::uint64_t, 3> RivalPartyOffsets(const Build& build, bool maleRival) {
    const std::int64_t b = maleRival || build.family != "RSE" ? build.bMale : build.bFemale;
    const std::array<std::int64_t, 3> parties =
        build.family == "RSE" ? std::array<std::int64_t, 3>{b + 51, b + 107, b - 5}
                              : std::array<std::int64_t, 3>{b + 12, b + 4, b - 4};
    return {static_cast<std::uint64_t>(parties[0]), static_cast<std::uint64_t>(parties[1]),
            static_cast<std::uint64_t>(parties[2])};
}

void PutRivalRecords(const fs::path& path, const Build& build, std::uint8_t partyFlags) {
    auto file = OpenForUpdate(path);
    for (const bool male : {true, false}) {
        if (!male && build.family != "RSE")
            break;
        const auto parties = RivalPartyOffsets(build, male);
        const auto records = RivalRecordOffsets(build, male);
        for (std::size_t j = 0; j < 3; ++j) {
            // The Game Boy Advance maps the cartridge at 0x08000000, so a pointer is the file
            // offset plus that base, stored low byte first. Offset 0x30DB64 becomes the bytes 64
            // DB 30 08.
            const auto pointer = static_cast<std::uint32_t>(0x08000000 + parties[j]);
            PutBytes(file, records[j], {partyFlags});
            PutBytes(file, records[j] + 32, {1});
            PutBytes(file, records[j] + 36,
                     {static_cast<std::uint8_t>(pointer), static_cast<std::uint8_t>(pointer >> 8),
                      static_cast<std::uint8_t>(pointer >> 16),
                      static_cast<std::uint8_t>(pointer >> 24)});
        }
    }
}

namespace {

// One battle: `male` and `female` hold trainer ids by slot. `stage` and `level` apply to the last
// member of the team, and bit 0 of `flags` selects the longer entries with moves. Rows without
// female ids leave zeros there, which are not read because PutLaterBattles stops after the male
// pass for that family.
struct TeamRow {
    int stage, level;
    std::uint8_t flags;
    std::array<int, 3> male, female;
};

// The later battles per game, by frame, with the first battle's ids at the front.
const std::vector<TeamRow>& TeamRows(const Build& build) {
    // Row order matters in each table: PutLaterBattles treats row 0 as the first battle and
    // derives the team size from the row's index.
    static const std::vector<TeamRow> rubySapphire{
        {1, 5, 0, {523, 526, 520}, {532, 535, 529}},
        {2, 20, 0, {524, 527, 521}, {533, 536, 530}},
        {2, 31, 0, {525, 528, 522}, {534, 537, 531}},
        {2, 34, 0, {662, 663, 661}, {665, 666, 664}},
    };
    static const std::vector<TeamRow> emerald{
        {1, 5, 0, {523, 526, 520}, {532, 535, 529}},
        {1, 15, 0, {592, 599, 593}, {768, 769, 600}},
        {2, 20, 0, {524, 527, 521}, {533, 536, 530}},
        {2, 31, 0, {525, 528, 522}, {534, 537, 531}},
        {2, 34, 0, {662, 663, 661}, {665, 666, 664}},
    };
    static const std::vector<TeamRow> fireRedLeafGreen{
        {1, 5, 0, {328, 327, 326}, {}},      {1, 9, 1, {331, 330, 329}, {}},
        {1, 18, 1, {334, 333, 332}, {}},     {2, 20, 0, {428, 427, 426}, {}},
        {2, 25, 0, {431, 430, 429}, {}},     {3, 40, 0, {434, 433, 432}, {}},
        {3, 53, 1, {437, 436, 435}, {}},     {3, 63, 3, {440, 439, 438}, {}},
        {3, 75, 3, {741, 740, 739}, {}},
    };
    if (build.family != "RSE")
        return fireRedLeafGreen;
    // The family cannot tell these two apart, so the title does.
    return build.title == "POKEMON EMER" ? emerald : rubySapphire;
}

struct EvolutionRow {
    int from, method, parameter, to;
};

// Species here are in the game's numbering, so 277 stands where a selection index would be 276.
// Rows with the same `from` fill successive places of that species' 40 bytes, which hold five rows
// of 8.
const std::vector<EvolutionRow>& SyntheticEvolutions() {
    static const std::vector<EvolutionRow> rows{
        {1, 4, 16, 2},     {2, 4, 32, 3},     {4, 4, 16, 5},     {5, 4, 36, 6},
        {7, 4, 16, 8},     {8, 4, 36, 9},     {277, 4, 16, 278}, {278, 4, 36, 279},
        {280, 4, 16, 281}, {281, 4, 36, 282}, {283, 4, 16, 284}, {284, 4, 36, 285},
        {100, 4, 30, 101}, {133, 7, 96, 134}, {133, 7, 97, 135}, {265, 7, 95, 300},
        {265, 11, 7, 266}, {265, 12, 7, 268}, {266, 4, 10, 267},
    };
    return rows;
}

// Follows the method 4 rows stage - 1 times: StageOf(280, 3) goes 280, 281, 282. Stage 1 returns
// the species itself, and one without such a row stays as it is.
int StageOf(int species, int stage) {
    for (int k = 1; k < stage; ++k)
        for (const EvolutionRow& row : SyntheticEvolutions())
            if (row.from == species && row.method == 4) {
                species = row.to;
                // Without this break the same pass would go on to match the new species' row and
                // climb two stages at once.
                break;
            }
    return species;
}

std::vector<std::uint8_t> Half(int value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
}

std::vector<std::uint8_t> Word(std::uint64_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

} // namespace

// Mirrors the learnsets PutLaterBattles writes, so both must change together: one move at level 1
// and another every ten levels up to 70. The last four learnt are kept, oldest first. For s = 4 at
// level 53 the list is 5 to 10, giving 7, 8, 9, 10; at level 5 it is 5 and three zeros.
std::array<std::uint16_t, 4> SyntheticMoves(int s, int level) {
    std::vector<std::uint16_t> learnt{static_cast<std::uint16_t>(s % 300 + 1)};
    for (int k = 1; k <= 7 && 10 * k <= level; ++k)
        learnt.push_back(static_cast<std::uint16_t>(s % 300 + k + 1));
    std::array<std::uint16_t, 4> moves{};
    const std::size_t first = learnt.size() > 4 ? learnt.size() - 4 : 0;
    std::copy(learnt.begin() + static_cast<std::ptrdiff_t>(first), learnt.end(), moves.begin());
    return moves;
}

// Needs an image that already holds the first battle's parties, since the trainer records of that
// battle point at them. Writes the trainer table, the later teams behind it, then evolutions and
// learnsets, and returns where everything went.
LaterLayout PutLaterBattles(const fs::path& path, const Build& build) {
    auto file = OpenForUpdate(path);
    const bool rse = build.family == "RSE";
    LaterLayout layout;
    layout.trainers = (static_cast<std::uint64_t>(build.bMale) + 512) / 4 * 4;
    // The table has room for 800 records of 40 bytes; the highest id in TeamRows is 769, so no
    // record reaches into the teams.
    std::uint64_t next = layout.trainers + 800 * 40; // where the next later team goes
    // Entry 3 + j is the rival's species for slot j as a selection index, matching what
    // PutRetailValues puts in that party.
    const std::array<int, 6> defaults = rse ? std::array<int, 6>{276, 279, 282, 279, 282, 276}
                                            : std::array<int, 6>{1, 7, 4, 4, 1, 7};
    const auto& rows = TeamRows(build);
    for (const bool male : {true, false}) {
        if (!male && !rse)
            break;
        const auto firstParties = RivalPartyOffsets(build, male);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const TeamRow& row = rows[r];
            for (std::size_t j = 0; j < 3; ++j) {
                const int id = (male ? row.male : row.female)[j];
                const std::uint64_t record = layout.trainers + static_cast<std::uint64_t>(id) * 40;
                if (r == 0) { // the first battle: the team of one at B
                    PutBytes(file, record, {0});
                    PutBytes(file, record + 32, {1});
                    PutBytes(file, record + 36, Word(0x08000000 + firstParties[j]));
                    // The first battle writes no new party and is left out of layout.teams, which
                    // lists later battles only.
                    continue;
                }
                const std::uint64_t entrySize = row.flags & 1 ? 16 : 8;
                // Teams grow with the battle: row 1 has two members, row 5 and later have six.
                const int size = std::min<int>(6, 1 + static_cast<int>(r));
                const std::uint64_t party = next;
                next += static_cast<std::uint64_t>(size) * entrySize + 4;
                PutBytes(file, record, {row.flags});
                PutBytes(file, record + 32, {static_cast<std::uint8_t>(size)});
                PutBytes(file, record + 36, Word(0x08000000 + party));
                // Converted to the game's numbering, which StageOf and the evolution rows use: 279
                // becomes 280.
                const int game = defaults[3 + j] <= 255 ? defaults[3 + j] : defaults[3 + j] + 1;
                for (int e = 0; e < size; ++e) {
                    const std::uint64_t at = party + static_cast<std::uint64_t>(e) * entrySize;
                    const bool last = e == size - 1;
                    PutBytes(file, at, Half(e * 3));
                    // Only the last member carries the battle's level and the evolved starter. The
                    // others are fillers two levels lower with species 10 + e, so a reader that
                    // picks the wrong entry gets a different answer.
                    PutBytes(file, at + 2, {static_cast<std::uint8_t>(last ? row.level : row.level - 2)});
                    PutBytes(file, at + 4, Half(last ? StageOf(game, row.stage) : 10 + e));
                    if (row.flags == 1)
                        PutBytes(file, at + 6, {1, 0, 2, 0, 3, 0, 4, 0});
                    // With flags 3 a halfword at + 6 moves the four moves on to + 8; with flags 1
                    // they follow the species directly. Both use 16-byte entries.
                    if (row.flags == 3) {
                        PutBytes(file, at + 6, Half(13));
                        PutBytes(file, at + 8, {1, 0, 2, 0, 3, 0, 4, 0});
                    }
                }
                // The last offset recorded is that of the team's last entry, the one with the
                // starter.
                layout.teams.push_back({male, static_cast<int>(j), static_cast<int>(r), id,
                                        row.flags, row.stage, row.level, record,
                                        party + static_cast<std::uint64_t>(size - 1) * entrySize});
            }
        }
    }

    // Everything from here on fits below `a`: 412 * 40 bytes of evolutions, 412 * 4 of pointers
    // and 412 lists of 18 bytes make 25544, well under 0x10000, so the starters are not
    // overwritten.
    layout.evolutions = (static_cast<std::uint64_t>(build.a) - 0x10000) / 4 * 4;
    std::vector<std::uint8_t> evolutions(412 * 40);
    std::array<int, 412> used{};
    for (const EvolutionRow& row : SyntheticEvolutions()) {
        // `used` counts the rows already placed per species: the second row of 133 lands at 133 *
        // 40 + 8 = 5328.
        const auto at = static_cast<std::size_t>(row.from * 40 + used[static_cast<std::size_t>(row.from)]++ * 8);
        for (const auto& [i, v] : std::array<std::pair<std::size_t, int>, 3>{
                 {{0, row.method}, {2, row.parameter}, {4, row.to}}}) {
            evolutions[at + i] = static_cast<std::uint8_t>(v);
            evolutions[at + i + 1] = static_cast<std::uint8_t>(v >> 8);
        }
    }
    PutBytes(file, layout.evolutions, evolutions);
    layout.learnsets = layout.evolutions + evolutions.size();
    std::uint64_t list = layout.learnsets + 412 * 4;
    for (int s = 0; s < 412; ++s) {
        PutBytes(file, layout.learnsets + static_cast<std::uint64_t>(s) * 4, Word(0x08000000 + list));
        // An entry packs the level above nine bits of move number: for s = 4 and k = 1 it is 10 <<
        // 9 | 6 = 5126. The highest move, 299 + 8 = 307, still fits in nine bits.
        std::vector<std::uint8_t> entries = Half(1 << 9 | (s % 300 + 1));
        for (int k = 1; k <= 7; ++k) {
            const auto more = Half(10 * k << 9 | (s % 300 + k + 1));
            entries.insert(entries.end(), more.begin(), more.end());
        }
        // 0xFFFF ends the list; no entry can equal it, as the highest level is 70.
        entries.insert(entries.end(), {0xFF, 0xFF});
        PutBytes(file, list, entries);
        list += entries.size();
    }
    return layout;
}

void PokeByte(const fs::path& path, std::uint64_t offset, std::uint8_t value) {
    auto file = OpenForUpdate(path);
    PutBytes(file, offset, {value});
}

// Throws when the file cannot be opened or the offset is at or past its end, so a returned 0 is a
// byte that was really read.
std::uint8_t PeekByte(const fs::path& path, std::uint64_t offset) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    char c = 0;
    if (!file.get(c))
        throw std::runtime_error("cannot read test file " + path.string());
    return static_cast<std::uint8_t>(c);
}

std::vector<std::uint8_t> ReadWholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(fs::file_size(path)));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void FillBytes(const fs::path& path, std::uint64_t offset, std::uint64_t count,
               std::uint8_t value) {
    // Checked before anything is written, because a write past the end would lengthen the file.
    if (offset + count > fs::file_size(path))
        throw std::runtime_error("fill beyond the end of test file " + path.string());
    auto file = OpenForUpdate(path);
    PutBytes(file, offset, std::vector<std::uint8_t>(static_cast<std::size_t>(count), value));
}

// Offsets come back in ascending order, and an empty result means the contents are equal. Files of
// different length are an error rather than a difference.
std::vector<std::uint64_t> DifferingOffsets(const std::vector<std::uint8_t>& before,
                                            const std::vector<std::uint8_t>& after) {
    if (before.size() != after.size())
        throw std::runtime_error("the file changed its size");
    std::vector<std::uint64_t> offsets;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            offsets.push_back(i);
    return offsets;
}

// Changes the environment of the whole process, replacing an earlier value, and it stays that way
// until set again.
void UseStateFolder(const fs::path& folder) {
#ifdef _WIN32
    _wputenv_s(L"LOCALAPPDATA", folder.c_str());
#else
    ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
#endif
}

// Overwrites the last four bytes of the file with whatever makes its CRC32 equal `crc`; the rest
// stays as it is. Those four bytes must hold nothing a test needs.
void ForceCrc32(const fs::path& path, std::uint32_t crc) {
    std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    if (bytes.size() < 4)
        throw std::runtime_error("test file too short to set its CRC32: " + path.string());
    // Four bytes taken from a register r by the CRC's table step leave a register that
    // depends on r xor the bytes alone, and each step can be undone: the table's top
    // bytes are all different. So undo four steps from the wanted register and xor in
    // the register before the bytes.
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t b = 0; b < 256; ++b) {
        std::uint32_t c = b;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        table[b] = c;
    }
    const std::span<const std::uint8_t> prefix(bytes.data(), bytes.size() - 4);
    // A CRC32 is the complement of the final register, so complementing it gives the register as
    // it stands before the last four bytes.
    const std::uint32_t before = ~Crc32(prefix);
    std::uint32_t reg = ~crc;
    // A forward step shifts the register right by 8 and xors in a table entry, so the top byte of
    // the result comes from that entry alone and identifies it. Taking the entry out and shifting
    // back restores the upper bits, and the index becomes the low byte.
    for (int step = 0; step < 4; ++step) {
        std::uint32_t index = 0;
        while (table[index] >> 24 != reg >> 24)
            ++index;
        reg = ((reg ^ table[index]) << 8) | index;
    }
    // `reg` is now the needed xor of register and bytes, so removing the register leaves the
    // bytes, the first in the lowest place.
    const std::uint32_t word = reg ^ before;
    auto file = OpenForUpdate(path);
    PutBytes(file, bytes.size() - 4,
             {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
              static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)});
}

// The image must match a known one by code and version, and takes its size and CRC32 from there.
// The contents remain synthetic, so only these identifying values agree.
void MakeKnownRetailRom(const fs::path& path, const Build& build) {
    const RetailImage* known = nullptr;
    for (const RetailImage& image : KnownRetailImages())
        if (image.code == build.code && image.version == build.version)
            known = &image;
    if (known == nullptr)
        throw std::runtime_error("no known retail image of " + build.code);
    MakeRetailRom(path, build, known->size);
    PutRivalRecords(path, build, 0);
    // Last, because it accounts for all bytes written before it.
    ForceCrc32(path, known->crc32);
}

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The counter separates folders made within one process; the clock and the random number
    // separate processes running at the same time.
    path_ =
        fs::temp_directory_path() / ("kestrel-test-" + std::to_string(stamp) + "-" +
                                     std::to_string(random()) + "-" + std::to_string(counter++));
    fs::create_directories(path_);
}

// A test may have taken write permission from the folder, which would stop the removal, so the
// owner's rights are put back first. Both calls take an error_code and ignore it, since a
// destructor must not throw.
TempDir::~TempDir() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

} // namespace kestrel::testing
