#pragma once

// The rival's later battles: the trainers whose teams end with the rival's starter grown
// up. With the option a save gives each of them the member of the new first species'
// line at the battle's stage, taken from the game's own evolution table, and where the
// team has moves of its own, the moves the game itself gives that species at that level.
// Nothing is written to a team that is not where and as the game has it.
#include "image/family.h"
#include "values/starter_values.h"
#include "values/evolutions.h"
#include "values/image_reader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

// One later battle of the shown rival as the file holds it.
struct LaterBattle {
    int frame = 0;          // the rival frame (0..2) whose Pokémon the team carries on
    std::string_view place; // where it is fought, in English ("Route 110")
    int trainerId = 0;
    int stage = 1; // 1: the first species itself, 2: its evolution, 3: that one's
    // The team's last entry: its species (a selection index) and level; nothing when the
    // team is not where and as the game has it (`problem` says why).
    std::optional<int> species;
    int level = 0;
    bool follows = false; // holds what a save with the option would write
    std::string problem;  // in English: why a save with the option leaves it alone

    bool operator==(const LaterBattle&) const = default;
};

struct LaterBattles {
    // What the option lacks in this ROM; with it, in English, why it cannot be used.
    enum class Lack { Nothing, TrainerTable, Evolutions } lack = Lack::Nothing;
    std::string unavailable; // empty when it can be used
    std::vector<LaterBattle> battles; // frame by frame, each in the order the game has them

    bool operator==(const LaterBattles&) const = default;
};

// Whether a window should show the option as chosen for these rival species: every later
// battle follows them, and they are not the game's own (where following them is no
// choice anybody made).
bool LaterBattlesFollow(const LaterBattles& later, Family family,
                        const std::array<int, 3>& rivalSpecies);

namespace detail {

// One later battle of every rival column of a game.
struct LaterBattleRow {
    std::string_view place;
    int stage;
    int level; // the game's, for the reader of this table; levels are never checked
    std::uint8_t flags;
    // By rival frame (the player's first, second, third ball); FRLG has one rival.
    std::array<std::uint16_t, 3> male, female;
};

inline constexpr std::uint64_t kTrainerRecordSize = 0x28;
inline constexpr std::uint8_t kMaxPartySize = 6;

// The rows of a game ("Ruby", "Emerald", ..., as IdentifyBuild names it); empty for none.
std::span<const LaterBattleRow> LaterBattleRows(std::string_view game);
// The trainer ids of the first battle, the one whose team is at B.
std::array<std::uint16_t, 3> FirstBattleIds(std::string_view game, bool maleRival);

struct TrainerTableLookup {
    std::optional<std::uint64_t> at;
    std::string why;
};
// The trainer table's file offset from the first battle's records that were found (in
// RSE both rivals'): every one of them must put it at the same place.
TrainerTableLookup TrainerTableFrom(std::string_view game,
                                    const std::array<std::optional<std::uint64_t>, 3>& male,
                                    const std::array<std::optional<std::uint64_t>, 3>& female);

// What the later battles of one ROM need, found and checked once.
struct LaterBattleSetup {
    std::span<const LaterBattleRow> rows;
    bool maleRival = true;
    std::uint64_t trainers = 0;
    EvolutionTable evolutions;
    Learnsets learnsets;
    std::array<int, 3> gameSpecies{}; // the rival's species of the retail game, by frame
};

struct SetupLookup {
    std::optional<LaterBattleSetup> setup;
    LaterBattles::Lack lack = LaterBattles::Lack::Nothing;
    std::string why;
};
SetupLookup FindLaterBattles(ImageReader& image, std::string_view game, Family family,
                             bool maleRival,
                             const std::array<std::optional<std::uint64_t>, 3>& maleRecords,
                             const std::array<std::optional<std::uint64_t>, 3>& femaleRecords);

// Species here are selection indices by rival frame, as in StarterValues. `current` is
// what the file's first battle holds, `shown` what is being saved: a team whose last
// entry is of neither line (nor of the game's own) is left alone.
std::vector<LaterBattle> InspectLaterBattles(ImageReader& image, const LaterBattleSetup& setup,
                                             const std::array<int, 3>& current,
                                             const std::array<int, 3>& shown);

struct LaterBattlePlan {
    std::vector<ByteWrite> writes;    // in the order of the battles
    std::vector<LaterBattle> skipped; // with their problem
};
LaterBattlePlan PlanLaterBattles(ImageReader& image, const LaterBattleSetup& setup,
                                 const std::array<int, 3>& current,
                                 const std::array<int, 3>& shown);

// Every position a save with the option may write in this ROM, for either rival.
std::vector<std::uint64_t> LaterBattlePositions(ImageReader& image, std::string_view game,
                                                std::uint64_t trainers);

} // namespace detail

} // namespace kestrel
