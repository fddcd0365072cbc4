#pragma once

// Synthetic ROM images for tests, made at run time: a sparse file of the requested size
// holding a cartridge header and, where asked, the values an unmodified retail build
// holds at its positions. No byte of a real game is used.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kestrel::testing {

struct Build {
    std::string title; // 12 characters, e.g. "POKEMON EMER"
    std::string code;  // 4 characters, e.g. "BPEE"
    std::uint8_t version = 0;
    std::string family;                                // "RSE" or "FRLG"
    std::int64_t a = 0, bMale = 0, bFemale = 0, c = 0; // bFemale and c: RSE only
};

// A few real builds' headers and bases, for fixtures.
Build EnglishEmerald(); // BPEE v0: A 5971448, B 3201841/3202009, C 725368
Build EnglishRuby(std::uint8_t version = 0);
Build EnglishFireRed(std::uint8_t version = 0); // v0: A 1481653, B 2340852
Build EnglishSapphire();      // AXPE v0: A 4159260, B 2028101/2028269, C 532904
Build GermanLeafGreen();

// Enough bytes for every position of the build (rounded up to a whole MiB).
std::uint64_t MinimumSize(const Build& build);

// Creates (or replaces) a sparse file of `size` bytes (0: MinimumSize) with the header.
void MakeRom(const std::filesystem::path& path, const Build& build, std::uint64_t size = 0);
// Only the header: title, code, version at 0xA0, 0xAC, 0xBC, and the complement byte at
// 0xBD that makes it a Game Boy Advance header (where the file reaches it).
void MakeHeaderOnly(const std::filesystem::path& path, const std::string& title,
                    const std::string& code, std::uint8_t version, std::uint64_t size = 192);

// The values of an unmodified retail ROM: RSE starters 276/279/282 (bytes 21/1, 24/1,
// 27/1), C = 05 21 00 22 00 23, rival 279/282/276 at level 5 without items (in both
// rival columns); FRLG starters 1/7/4 with the rival's 4/1/7 at A+5/A+466/A+520 and
// in the entries at B, level 5, no items.
void PutRetailValues(const std::filesystem::path& path, const Build& build);
// RSE: the instructions around the gift code's operands (C+1, C+3, C+5) that every retail
// build has, without which the starter's level and item are neither read nor written.
// Nothing for FRLG.
void PutGiftCode(const std::filesystem::path& path, const Build& build);
// The same into a ROM created first with MakeRom.
void MakeRetailRom(const std::filesystem::path& path, const Build& build, std::uint64_t size = 0);

// The trainer records of the rival's three Pokémon (frames 0..2) as a retail build lays
// them out: 40 bytes each, word-aligned, about 30 KiB after the parties, with the party
// size 1 at +32 and the party's address (file offset + 0x08000000) at +36.
std::array<std::uint64_t, 3> RivalRecordOffsets(const Build& build, bool maleRival);
// Where the rival's three parties (frames 0..2) start: 2 bytes before each level.
std::array<std::uint64_t, 3> RivalPartyOffsets(const Build& build, bool maleRival);
// Puts those records (both rival columns in RSE) with the given party flags.
void PutRivalRecords(const std::filesystem::path& path, const Build& build,
                     std::uint8_t partyFlags = 0);

// The rival's later battles as a build lays them out, at places that follow from the
// build's bases: the trainer table 512 bytes after B (the first battle's records in it,
// both rivals' in RSE, in place of PutRivalRecords'), each later team after the table,
// and 64 KiB before A the evolution table, the 412 addresses of the level-up learnsets
// and the lists. Made of synthetic data alone:
// - teams: 2 to 6 entries of the game's party kind (flags 0 by default, 1 and 3 where
//   the game has moves of its own, moves 1 to 4 and item 13 in them), the earlier
//   entries species 10 + their place, the last the line member of the frame's retail
//   species (kRseDefaultSpecies, kFrlgDefaultSpecies) at the battle's stage;
// - evolutions (the game's numbers, all by level unless said): 1-2-3, 4-5-6, 7-8-9,
//   277-278-279, 280-281-282, 283-284-285; 100-101 (two stages); 150 (none); 133 to
//   134 and 135 by stone only; 265 by stone to 300, then by personality to 266 and 268,
//   and 266-267;
// - learnsets: species s learns move s % 300 + k + 1 at level 10k (k = 1..7) and move
//   s % 300 + 1 at level 1.
struct LaterTeam {
    bool maleRival;
    int frame;
    int row;           // the battle's place in the game's order
    int trainerId;
    std::uint8_t flags;
    int stage;
    int level;
    std::uint64_t record;
    std::uint64_t lastEntry;
};
struct LaterLayout {
    std::uint64_t trainers = 0, evolutions = 0, learnsets = 0;
    std::vector<LaterTeam> teams; // RSE: both rivals'
};
LaterLayout PutLaterBattles(const std::filesystem::path& path, const Build& build);
// The moves PutLaterBattles' learnsets give species `s` (the game's number) at `level`.
std::array<std::uint16_t, 4> SyntheticMoves(int s, int level);

void PokeByte(const std::filesystem::path& path, std::uint64_t offset, std::uint8_t value);
std::uint8_t PeekByte(const std::filesystem::path& path, std::uint64_t offset);
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);
// Sets `count` bytes from `offset` to `value` (inside the file; it is not extended).
void FillBytes(const std::filesystem::path& path, std::uint64_t offset, std::uint64_t count,
               std::uint8_t value);
// The file offsets at which two equally long files differ, in ascending order.
std::vector<std::uint64_t> DifferingOffsets(const std::vector<std::uint8_t>& before,
                                            const std::vector<std::uint8_t>& after);

// Makes `folder` the user's state folder for this process (XDG_STATE_HOME; LOCALAPPDATA
// on Windows), where a save puts its journal when the ROM's folder cannot hold it.
void UseStateFolder(const std::filesystem::path& folder);

// Sets the last four bytes of the file so that the CRC32 of the whole file is `crc`: a
// synthetic image then stands for the retail image of that CRC32 (the last bytes of a
// 16 MiB image are none of Kestrel's positions).
void ForceCrc32(const std::filesystem::path& path, std::uint32_t crc);

// A synthetic retail image of 16 MiB whose CRC32 is the known retail image's of its
// build (`KnownRetailImages()`), with the rival's trainer records in place.
void MakeKnownRetailRom(const std::filesystem::path& path, const Build& build);

// A fresh empty folder below the system's temporary folder, removed by the destructor.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

} // namespace kestrel::testing
