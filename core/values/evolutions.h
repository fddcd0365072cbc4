#pragma once

// The game's own evolution table and level-up learnsets, found in the image and checked
// whole before anything is taken from them: a table that another tool moved or damaged
// gives nothing rather than a species picked from stray bytes.
#include "values/image_reader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrel::detail {

// Species are the game's numbers here (0..411), not the lists' selection indices.
inline constexpr int kGameSpeciesCount = 412;
inline constexpr int kEvolutionsPerSpecies = 5;
inline constexpr std::uint64_t kEvolutionSize = 8; // method, parameter, target, zero
inline constexpr std::uint64_t kEvolutionTableSize =
    std::uint64_t{kGameSpeciesCount} * kEvolutionsPerSpecies * kEvolutionSize;
// Species 1's first entry (by level, at 16, to species 2) occurs once in every build; it
// is the table's second row.
inline constexpr std::array<std::uint8_t, 8> kEvolutionNeedle{4, 0, 16, 0, 2, 0, 0, 0};
inline constexpr std::uint64_t kEvolutionNeedleAt = kEvolutionsPerSpecies * kEvolutionSize;
inline constexpr int kLastEvolutionMethod = 15;
inline constexpr std::uint16_t kLearnsetEnd = 0xFFFF;
inline constexpr int kMaxLearnsetEntries = 64;

// A selection index as the game's number (the lists have no entry for the game's 256).
constexpr int GameSpecies(int index) {
    return index <= 255 ? index : index + 1;
}

struct Evolution {
    std::uint16_t method = 0;
    std::uint16_t parameter = 0;
    std::uint16_t target = 0;
};

class EvolutionTable {
  public:
    // The table of kEvolutionTableSize bytes, or nothing when an entry is not one the
    // game could hold (a pad that is not 0, a method above 15, a target beyond 411).
    static std::optional<EvolutionTable> Parse(std::span<const std::uint8_t> bytes);

    // The target of the species' first evolution by level, or the species itself when
    // it has none (a line that ends, or evolves by a stone, a trade or friendship).
    int Next(int species) const;
    // Stage 1 is the species itself; stage k follows Next k-1 times.
    int Stage(int species, int stage) const;
    // Whether `member` is one of the species' first three stages.
    bool InLine(int species, int member) const;

  private:
    std::array<std::array<Evolution, kEvolutionsPerSpecies>, kGameSpeciesCount> rows_{};
};

class Learnsets {
  public:
    // The 412 list addresses at `at` and every list they point to, or nothing when an
    // address lies outside the image or a list is no list of level-up moves (level above
    // 100, move 0, no end within 64 entries).
    static std::optional<Learnsets> Read(ImageReader& image, std::uint64_t at);

    // The four moves a party of the game without moves of its own gives the species at
    // `level`: the list is taken in order up to the first move above the level, a move
    // known already is skipped, and each one beyond four pushes out the oldest; fewer
    // than four leave the rest 0.
    std::array<std::uint16_t, 4> MovesAt(int species, int level) const;

  private:
    std::vector<std::vector<std::uint16_t>> lists_;
};

struct EvolutionLookup {
    std::optional<EvolutionTable> evolutions;
    std::optional<Learnsets> learnsets;
    std::uint64_t at = 0;
    std::string why; // in English, when either is missing
};

// Looks for the needle through the image's first 32 MiB, all the game can address (it
// must occur there exactly once), checks the table before it and the learnsets that
// follow it. Throws RomError like the reader.
EvolutionLookup FindEvolutions(ImageReader& image);

} // namespace kestrel::detail
