#include "values/evolutions.h"

#include <algorithm>
#include <cstring>

namespace kestrel::detail {

namespace {

// The methods whose parameter is a level: by level alone, by the comparison of two
// stats, by personality, and the two of the line that splits in one level-up.
constexpr std::array<std::uint16_t, 8> kLevelMethods{4, 8, 9, 10, 11, 12, 13, 14};

std::uint16_t Half(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

constexpr std::uint64_t kScanChunk = 1 << 20;
constexpr std::uint64_t kLearnsetTableSize = std::uint64_t{kGameSpeciesCount} * 4;
constexpr std::uint32_t kImageAddress = 0x08000000;
constexpr std::uint64_t kMaxListBytes = kMaxLearnsetEntries * 2 + 2;
constexpr std::uint64_t kOneReadLimit = 256 * 1024;
constexpr std::uint64_t kAddressable = 32 * 1024 * 1024;

// One list of level-up moves, up to its end; false when it is none.
bool ParseList(std::span<const std::uint8_t> list, std::vector<std::uint16_t>& moves) {
    for (std::size_t i = 0; i + 2 <= list.size(); i += 2) {
        const std::uint16_t entry = Half(list, i);
        if (entry == kLearnsetEnd)
            return true;
        if ((entry >> 9) > 100 || (entry & 0x1FF) == 0)
            return false;
        moves.push_back(entry);
    }
    return false; // no end within the limit or the image
}

// The file offsets of the 412 lists, or nothing when an address is none of the image.
std::optional<std::vector<std::uint64_t>> ListOffsets(ImageReader& image, std::uint64_t at) {
    std::vector<std::uint8_t> table(kLearnsetTableSize);
    image.Read(at, table);
    std::vector<std::uint64_t> offsets(kGameSpeciesCount);
    for (std::size_t s = 0; s < offsets.size(); ++s) {
        const std::uint32_t address = static_cast<std::uint32_t>(Half(table, s * 4)) |
                                      static_cast<std::uint32_t>(Half(table, s * 4 + 2)) << 16;
        if (address < kImageAddress || address - kImageAddress >= image.size() || address % 2 != 0)
            return std::nullopt;
        offsets[s] = address - kImageAddress;
    }
    return offsets;
}

struct NeedleHits {
    int count = 0;
    std::uint64_t last = 0;
};

// Where species 1's entry occurs in the first 32 MiB (counting to two at most).
NeedleHits FindNeedle(ImageReader& image) {
    NeedleHits hits;
    std::vector<std::uint8_t> chunk;
    // A chunk overlaps the next by one byte less than the needle: no match is seen twice.
    const std::uint64_t overlap = kEvolutionNeedle.size() - 1;
    const std::ptrdiff_t needle = static_cast<std::ptrdiff_t>(kEvolutionNeedle.size());
    // The game addresses 32 MiB of its cartridge: a table beyond them is no table of it.
    const std::uint64_t end = std::min(image.size(), kAddressable);
    for (std::uint64_t start = 0; start < end && hits.count < 2; start += kScanChunk) {
        chunk.resize(static_cast<std::size_t>(std::min(end - start, kScanChunk + overlap)));
        image.Read(start, chunk);
        const std::uint8_t* const begin = chunk.data();
        const std::uint8_t* const last = begin + chunk.size(); // one past
        for (const std::uint8_t* p = begin; last - p >= needle; ++p) {
            p = static_cast<const std::uint8_t*>(
                std::memchr(p, kEvolutionNeedle[0], static_cast<std::size_t>(last - p)));
            if (p == nullptr || last - p < needle)
                break;
            if (std::memcmp(p, kEvolutionNeedle.data(), kEvolutionNeedle.size()) == 0)
                hits = {hits.count + 1, start + static_cast<std::uint64_t>(p - begin)};
        }
    }
    return hits;
}

// The lists lie together in every build: one read from the first list to the end of the
// last one's longest, where that spans little; nothing where it does not.
std::vector<std::uint8_t>
ReadSpanOfLists(ImageReader& image, const std::vector<std::uint64_t>& offsets, std::uint64_t low) {
    const std::uint64_t high =
        std::min(image.size(), *std::max_element(offsets.begin(), offsets.end()) + kMaxListBytes);
    std::vector<std::uint8_t> region;
    if (high - low <= kOneReadLimit) {
        region.resize(static_cast<std::size_t>(high - low));
        image.Read(low, region);
    }
    return region;
}

// The bytes a list at `offset` may span: a view of `region` (read from `low`) where there is
// one, else read on their own into `own`.
std::span<const std::uint8_t> ListBytes(ImageReader& image, std::uint64_t offset,
                                        const std::vector<std::uint8_t>& region, std::uint64_t low,
                                        std::vector<std::uint8_t>& own) {
    const std::uint64_t length = std::min(image.size() - offset, kMaxListBytes);
    if (!region.empty())
        return std::span<const std::uint8_t>(region).subspan(static_cast<std::size_t>(offset - low),
                                                             static_cast<std::size_t>(length));
    own.resize(static_cast<std::size_t>(length));
    image.Read(offset, own);
    return own;
}

// Why the needle's hits cannot place the tables in the file, or null when they can.
const char* TablePlaceProblem(const NeedleHits& hits, std::uint64_t imageSize) {
    if (hits.count == 0)
        return "the game's evolution table was not found";
    if (hits.count != 1)
        return "the game's evolution table cannot be told from other bytes";
    if (hits.last < kEvolutionNeedleAt ||
        imageSize - (hits.last - kEvolutionNeedleAt) < kEvolutionTableSize + kLearnsetTableSize)
        return "the game's evolution table does not fit in the file";
    return nullptr;
}

} // namespace

std::optional<EvolutionTable> EvolutionTable::Parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kEvolutionTableSize)
        return std::nullopt;
    EvolutionTable table;
    std::size_t at = 0;
    for (auto& row : table.rows_) {
        for (Evolution& evolution : row) {
            evolution = {Half(bytes, at), Half(bytes, at + 2), Half(bytes, at + 4)};
            if (Half(bytes, at + 6) != 0 || evolution.method > kLastEvolutionMethod ||
                evolution.target >= kGameSpeciesCount)
                return std::nullopt;
            at += kEvolutionSize;
        }
    }
    return table;
}

int EvolutionTable::Next(int species) const {
    if (species < 0 || species >= kGameSpeciesCount)
        return species;
    for (const Evolution& evolution : rows_[static_cast<std::size_t>(species)])
        if (std::find(kLevelMethods.begin(), kLevelMethods.end(), evolution.method) !=
            kLevelMethods.end())
            return evolution.target;
    return species;
}

int EvolutionTable::Stage(int species, int stage) const {
    for (int k = 1; k < stage; ++k)
        species = Next(species);
    return species;
}

bool EvolutionTable::InLine(int species, int member) const {
    for (int k = 1; k <= 3; ++k)
        if (Stage(species, k) == member)
            return true;
    return false;
}

std::optional<Learnsets> Learnsets::Read(ImageReader& image, std::uint64_t at) {
    if (at > image.size() || image.size() - at < kLearnsetTableSize)
        return std::nullopt;
    const std::optional<std::vector<std::uint64_t>> found = ListOffsets(image, at);
    if (!found)
        return std::nullopt;
    const std::vector<std::uint64_t>& offsets = *found;
    const std::uint64_t low = *std::min_element(offsets.begin(), offsets.end());
    const std::vector<std::uint8_t> region = ReadSpanOfLists(image, offsets, low);
    Learnsets learnsets;
    learnsets.lists_.resize(kGameSpeciesCount);
    std::vector<std::uint8_t> own;
    for (std::size_t s = 0; s < offsets.size(); ++s)
        if (!ParseList(ListBytes(image, offsets[s], region, low, own), learnsets.lists_[s]))
            return std::nullopt;
    return learnsets;
}

std::array<std::uint16_t, 4> Learnsets::MovesAt(int species, int level) const {
    std::array<std::uint16_t, 4> moves{};
    if (species < 0 || static_cast<std::size_t>(species) >= lists_.size())
        return moves;
    std::size_t count = 0;
    for (const std::uint16_t entry : lists_[static_cast<std::size_t>(species)]) {
        if ((entry >> 9) > level)
            break;
        const auto move = static_cast<std::uint16_t>(entry & 0x1FF);
        if (std::find(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(count), move) !=
            moves.begin() + static_cast<std::ptrdiff_t>(count))
            continue;
        if (count < moves.size()) {
            moves[count++] = move;
            continue;
        }
        std::rotate(moves.begin(), moves.begin() + 1, moves.end());
        moves.back() = move;
    }
    return moves;
}

EvolutionLookup FindEvolutions(ImageReader& image) {
    EvolutionLookup lookup;
    const NeedleHits hits = FindNeedle(image);
    if (const char* why = TablePlaceProblem(hits, image.size())) {
        lookup.why = why;
        return lookup;
    }
    lookup.at = hits.last - kEvolutionNeedleAt;
    std::vector<std::uint8_t> bytes(kEvolutionTableSize);
    image.Read(lookup.at, bytes);
    lookup.evolutions = EvolutionTable::Parse(bytes);
    if (!lookup.evolutions) {
        lookup.why = "the game's evolution table holds entries the game does not have";
        return lookup;
    }
    lookup.learnsets = Learnsets::Read(image, lookup.at + kEvolutionTableSize);
    if (!lookup.learnsets)
        lookup.why = "the game's lists of level-up moves are not after its evolution table";
    return lookup;
}

} // namespace kestrel::detail
