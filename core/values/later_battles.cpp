/*
 * Makes the rival's later battles match the species chosen for the first one. FindLaterBattles
 * derives the trainer table's start from the first battle's records and loads the evolutions and
 * learnsets into a setup. With it, each row and ball leads to a trainer record, from there to the
 * team's last entry, and from that to the species and moves the rule wants. InspectLaterBattles
 * reports the outcome and PlanLaterBattles turns it into byte writes, both through Examine, so
 * they judge a battle alike. The image itself is only read here.
 */
#include "values/later_battles.h"

#include "values/encoding.h"
#include "values/value_rules.h"

#include <algorithm>
#include <string>

namespace kestrel {

namespace detail {

namespace {

using Row = LaterBattleRow;

// Trainer ids by the player's first, second and third ball. RSE: the male rival's, then
// the female rival's; FRLG has one rival.
constexpr std::array<std::uint16_t, 3> kRseFirstMale{523, 526, 520};
constexpr std::array<std::uint16_t, 3> kRseFirstFemale{532, 535, 529};
constexpr std::array<std::uint16_t, 3> kFrlgFirst{328, 327, 326};

// place               stage level flags  male             female
constexpr std::array<Row, 3> kRubySapphire{{
    {"Route 110", 2, 20, 0, {524, 527, 521}, {533, 536, 530}},
    {"Route 119", 2, 31, 0, {525, 528, 522}, {534, 537, 531}},
    {"Lilycove", 2, 34, 0, {662, 663, 661}, {665, 666, 664}},
}};

constexpr std::array<Row, 4> kEmerald{{
    {"Rustboro", 1, 15, 0, {592, 599, 593}, {768, 769, 600}},
    {"Route 110", 2, 20, 0, {524, 527, 521}, {533, 536, 530}},
    {"Route 119", 2, 31, 0, {525, 528, 522}, {534, 537, 531}},
    {"Lilycove", 2, 34, 0, {662, 663, 661}, {665, 666, 664}},
}};

// Both id columns are the same here, so either value of maleRival selects the one rival's
// trainers.
constexpr std::array<Row, 8> kFireRedLeafGreen{{
    {"Route 22 early", 1, 9, 1, {331, 330, 329}, {331, 330, 329}},
    {"Cerulean", 1, 18, 1, {334, 333, 332}, {334, 333, 332}},
    {"S.S. Anne", 2, 20, 0, {428, 427, 426}, {428, 427, 426}},
    {"Pokémon Tower", 2, 25, 0, {431, 430, 429}, {431, 430, 429}},
    {"Silph Co.", 3, 40, 0, {434, 433, 432}, {434, 433, 432}},
    {"Route 22 late", 3, 53, 1, {437, 436, 435}, {437, 436, 435}},
    {"Champion", 3, 63, 3, {440, 439, 438}, {440, 439, 438}},
    {"Champion rematch", 3, 75, 3, {741, 740, 739}, {741, 740, 739}},
}};

constexpr std::uint32_t kImageAddress = 0x08000000;
constexpr std::uint64_t kFlagsAt = 0, kSizeAt = 0x20, kPartyAt = 0x24;
// These two count from the start of a party entry, the three above from the start of a trainer
// record.
constexpr std::uint64_t kLevelAt = 2, kSpeciesAt = 4;

bool Rse(std::string_view game) {
    return game == "Ruby" || game == "Sapphire" || game == "Emerald";
}

std::uint64_t EntrySize(std::uint8_t flags) {
    // Bit 0 alone sets the size: flags 0 take 8 bytes an entry, flags 1 and 3 take 16.
    return flags & 1 ? 16 : 8;
}
// Where an entry's four moves are; 0 for none.
std::uint64_t MovesAt(std::uint8_t flags) {
    // Four moves of two bytes fill 6 to 13 or 8 to 15, inside the 16-byte entry in both cases.
    // Offset 0 can stand for none, as moves never start an entry.
    return flags == 1 ? 6 : flags == 3 ? 8 : 0;
}

std::uint16_t Half(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Converts the game's number to a selection index: 277 is high 1, low 21, which gives 21 + 255 =
// 276.
int IndexOf(std::uint16_t species) {
    return DecodeIndex(static_cast<std::uint8_t>(species >> 8), static_cast<std::uint8_t>(species),
                       false);
}

// One later battle as the file holds it, before and after the rule.
struct Examined {
    LaterBattle battle;
    bool found = false;
    std::uint64_t entry = 0; // the last entry's file offset, once found
    std::uint8_t flags = 0;
    std::uint16_t held = 0; // its species, the game's number
    std::array<std::uint16_t, 4> moves{};
    // Set only when Examine finds no problem, and like held it is the game's number, not a
    // selection index.
    std::uint16_t target = 0; // the rule's species
    std::array<std::uint16_t, 4> targetMoves{};
};

struct Record {
    std::uint8_t flags, size;
    std::uint32_t party; // the team's address
};

// The caller has to check first that the whole record lies in the image. The address is put
// together from two little-endian halves.
Record ReadRecord(ImageReader& image, std::uint64_t at) {
    std::array<std::uint8_t, kTrainerRecordSize> bytes{};
    image.Read(at, bytes);
    return {bytes[kFlagsAt], bytes[kSizeAt],
            static_cast<std::uint32_t>(Half(bytes, kPartyAt)) |
                static_cast<std::uint32_t>(Half(bytes, kPartyAt + 2)) << 16};
}

// Why the team the record points to cannot be the game's, or nothing when it can.
std::string TeamProblem(const Record& read, const Row& row, std::uint64_t imageSize) {
    // The kind comes first because it fixes the entry size, and with it the length tested below.
    if (read.flags != row.flags)
        return "its team's kind (party flags " + std::to_string(read.flags) +
               ") is not the game's (" + std::to_string(row.flags) + ")";
    if (read.size < 1 || read.size > kMaxPartySize)
        return "its team has " + std::to_string(read.size) + " Pokémon";
    const std::uint64_t length = read.size * EntrySize(read.flags);
    // Each comparison keeps the next subtraction from wrapping: the address must reach the image
    // base, then lie within the image, then leave room for the whole team.
    if (read.party < kImageAddress || read.party - kImageAddress > imageSize ||
        imageSize - (read.party - kImageAddress) < length)
        return "its team lies outside the file";
    return {};
}

// The team's last entry: where it is, its level, species and, where the team has them, moves.
void ReadLastEntry(ImageReader& image, const Record& read, Examined& e) {
    const std::uint64_t length = read.size * EntrySize(read.flags);
    // Three entries of 8 bytes at address 0x08001000 span 24 bytes, so the last one starts at
    // 0x1000 + 24 - 8 = 0x1010 in the file.
    e.entry = read.party - kImageAddress + length - EntrySize(read.flags);
    std::array<std::uint8_t, 16> entry{};
    // Reading just the entry's own size matters at the end of the image, where 16 bytes may not be
    // left for an 8-byte entry.
    image.Read(e.entry, std::span(entry).first(static_cast<std::size_t>(EntrySize(read.flags))));
    e.found = true;
    e.battle.level = entry[kLevelAt];
    e.held = Half(entry, kSpeciesAt);
    e.battle.species = IndexOf(e.held);
    if (const std::uint64_t at = MovesAt(read.flags))
        for (std::size_t m = 0; m < 4; ++m)
            e.moves[m] = Half(entry, static_cast<std::size_t>(at) + 2 * m);
}

// The team's last entry, found where the record says and checked to be what the game has
// there; `battle.problem` says why not.
Examined Find(ImageReader& image, std::uint64_t trainers, const Row& row, std::size_t frame,
              bool maleRival) {
    Examined e;
    // Filled in before the checks, so that a battle that ends in a problem still says which one it
    // is.
    e.battle.frame = static_cast<int>(frame);
    e.battle.place = row.place;
    e.battle.trainerId = (maleRival ? row.male : row.female)[frame];
    e.battle.stage = row.stage;
    const std::uint64_t record =
        trainers + static_cast<std::uint64_t>(e.battle.trainerId) * kTrainerRecordSize;
    // Testing the start first keeps the subtraction from wrapping.
    if (record > image.size() || image.size() - record < kTrainerRecordSize) {
        e.battle.problem = "its trainer record lies beyond the end of the file";
        return e;
    }
    const Record read = ReadRecord(image, record);
    e.flags = read.flags;
    e.battle.problem = TeamProblem(read, row, image.size());
    if (e.battle.problem.empty())
        ReadLastEntry(image, read, e);
    return e;
}

// Finds the battle, checks its last entry against the lines, and applies the rule.
Examined Examine(ImageReader& image, const LaterBattleSetup& setup, const Row& row,
                 std::size_t frame, const std::array<int, 3>& current,
                 const std::array<int, 3>& shown) {
    Examined e = Find(image, setup.trainers, row, frame, setup.maleRival);
    if (!e.battle.problem.empty())
        return e;
    const int held = e.held;
    // held is already the game's number, while current and shown carry selection indices; the
    // lines are compared in the game's numbers.
    const int now = GameSpecies(current[frame]);
    const int wanted = GameSpecies(shown[frame]);
    // Index 410 becomes 411, the last species, while 411 becomes 412 and is refused here; Stage
    // would hand such a number back unchanged.
    if (wanted < 0 || wanted >= kGameSpeciesCount) {
        e.battle.problem = "the game has no evolutions of species " + std::to_string(shown[frame]);
        return e;
    }
    const EvolutionTable& evolutions = setup.evolutions;
    // Three lines are accepted: that of the first battle's present species, that of the species
    // shown, and that of the game's own choice. The last admits later teams that still hold the
    // game's species after the first battle was changed.
    if (!evolutions.InLine(now, held) && !evolutions.InLine(wanted, held) &&
        !evolutions.InLine(setup.gameSpecies[frame], held)) {
        e.battle.problem = "its last Pokémon (species " + std::to_string(*e.battle.species) +
                           ") is not of the rival's line: another tool changed it";
        return e;
    }
    // A line that ends early stays at its last species, so stage 3 of a species with a single
    // evolution by level gives that evolution.
    e.target = static_cast<std::uint16_t>(evolutions.Stage(wanted, row.stage));
    if (MovesAt(e.flags))
        e.targetMoves = setup.learnsets.MovesAt(e.target, e.battle.level);
    // Without moves in the entry both arrays are still all zero, so the species alone decides.
    e.battle.follows = held == e.target && e.moves == e.targetMoves;
    return e;
}

template <typename Visit> void ForEachBattle(const LaterBattleSetup& setup, Visit visit) {
    // Goes ball by ball, and within each in row order: Emerald's 4 rows give 12 visits. Inspecting
    // and planning share this order.
    for (std::size_t frame = 0; frame < 3; ++frame)
        for (const Row& row : setup.rows)
            visit(row, frame);
}

void PutHalf(std::vector<ByteWrite>& out, std::uint64_t at, std::uint16_t value) {
    // Low byte first: 277, or 0x0115, puts 0x15 at the position and 0x01 after it.
    out.push_back({at, static_cast<std::uint8_t>(value)});
    out.push_back({at + 1, static_cast<std::uint8_t>(value >> 8)});
}

} // namespace

std::span<const LaterBattleRow> LaterBattleRows(std::string_view game) {
    // Names must match exactly; any other gives an empty span, which FindLaterBattles reports and
    // ForEachBattle passes over.
    if (game == "Ruby" || game == "Sapphire")
        return kRubySapphire;
    if (game == "Emerald")
        return kEmerald;
    if (game == "FireRed" || game == "LeafGreen")
        return kFireRedLeafGreen;
    return {};
}

std::array<std::uint16_t, 3> FirstBattleIds(std::string_view game, bool maleRival) {
    // Every name that is not an RSE game takes this branch, so the name has to be checked
    // beforehand, as FindLaterBattles does.
    if (!Rse(game))
        return kFrlgFirst;
    return maleRival ? kRseFirstMale : kRseFirstFemale;
}

// Each record lies its trainer id times kTrainerRecordSize past the table's start, so subtracting
// that distance gives the start. Records for ids 523 and 526 agree when they lie three record
// sizes apart.
TrainerTableLookup TrainerTableFrom(std::string_view game,
                                    const std::array<std::optional<std::uint64_t>, 3>& male,
                                    const std::array<std::optional<std::uint64_t>, 3>& female) {
    TrainerTableLookup lookup;
    bool disagree = false;
    const auto add = [&](const std::array<std::optional<std::uint64_t>, 3>& records,
                         bool maleRival) {
        const auto ids = FirstBattleIds(game, maleRival);
        for (std::size_t j = 0; j < 3; ++j) {
            const std::uint64_t before = ids[j] * kTrainerRecordSize;
            // A missing record is passed over, but one that lies too early for its id would put
            // the table before the file's start and counts as disagreement.
            if (!records[j] || *records[j] < before) {
                disagree = disagree || records[j].has_value();
                continue;
            }
            const std::uint64_t at = *records[j] - before;
            disagree = disagree || (lookup.at && *lookup.at != at);
            lookup.at = at;
        }
    };
    add(male, true);
    if (Rse(game))
        add(female, false);
    if (disagree) {
        // After a disagreement at merely holds the last start calculated, so it is cleared; a
        // value in it means that the records found all agreed.
        lookup.at.reset();
        lookup.why = "the first battle's trainer records do not agree on where the game's "
                     "trainer table is";
    } else if (!lookup.at) {
        lookup.why = "the first battle's trainer records were not found";
    }
    return lookup;
}

SetupLookup FindLaterBattles(ImageReader& image, std::string_view game, Family family,
                             bool maleRival,
                             const std::array<std::optional<std::uint64_t>, 3>& maleRecords,
                             const std::array<std::optional<std::uint64_t>, 3>& femaleRecords) {
    SetupLookup lookup;
    const std::span<const LaterBattleRow> rows = LaterBattleRows(game);
    if (rows.empty()) {
        lookup.lack = LaterBattles::Lack::TrainerTable;
        lookup.why = "the game is none of the five";
        return lookup;
    }
    const TrainerTableLookup trainers = TrainerTableFrom(game, maleRecords, femaleRecords);
    if (!trainers.at) {
        lookup.lack = LaterBattles::Lack::TrainerTable;
        lookup.why = trainers.why;
        return lookup;
    }
    // The search through the image comes last, after the checks that need no reading.
    EvolutionLookup evolutions = FindEvolutions(image);
    if (!evolutions.evolutions || !evolutions.learnsets) {
        lookup.lack = LaterBattles::Lack::Evolutions;
        lookup.why = evolutions.why;
        return lookup;
    }
    // Entries 3 to 5 are the rival's species, converted below because the lines are compared in
    // the game's numbers.
    const std::array<int, 6> defaults = DefaultValues(family).species;
    lookup.setup = LaterBattleSetup{
        rows,
        maleRival,
        *trainers.at,
        *evolutions.evolutions,
        *std::move(evolutions.learnsets),
        {GameSpecies(defaults[3]), GameSpecies(defaults[4]), GameSpecies(defaults[5])}};
    return lookup;
}

std::vector<LaterBattle> InspectLaterBattles(ImageReader& image, const LaterBattleSetup& setup,
                                             const std::array<int, 3>& current,
                                             const std::array<int, 3>& shown) {
    std::vector<LaterBattle> battles;
    ForEachBattle(setup, [&](const Row& row, std::size_t frame) {
        // A battle with a problem is listed too, with its reason.
        battles.push_back(Examine(image, setup, row, frame, current, shown).battle);
    });
    return battles;
}

LaterBattlePlan PlanLaterBattles(ImageReader& image, const LaterBattleSetup& setup,
                                 const std::array<int, 3>& current,
                                 const std::array<int, 3>& shown) {
    LaterBattlePlan plan;
    ForEachBattle(setup, [&](const Row& row, std::size_t frame) {
        Examined e = Examine(image, setup, row, frame, current, shown);
        if (!e.battle.problem.empty()) {
            plan.skipped.push_back(std::move(e.battle));
            return;
        }
        // Battles that already follow are planned again with the same bytes. An entry takes 2
        // writes, or 10 with moves; its level is left alone.
        PutHalf(plan.writes, e.entry + kSpeciesAt, e.target);
        if (const std::uint64_t at = MovesAt(e.flags))
            for (std::size_t m = 0; m < 4; ++m)
                PutHalf(plan.writes, e.entry + at + 2 * m, e.targetMoves[m]);
    });
    return plan;
}

std::vector<std::uint64_t> LaterBattlePositions(ImageReader& image, std::string_view game,
                                                std::uint64_t trainers) {
    std::vector<std::uint64_t> positions;
    LaterBattleSetup setup;
    setup.rows = LaterBattleRows(game);
    setup.trainers = trainers;
    for (const bool male : {true, false}) {
        // FRLG ends after one pass, since the second would find the same trainers and list their
        // bytes twice.
        if (!male && !Rse(game))
            break;
        setup.maleRival = male;
        ForEachBattle(setup, [&](const Row& row, std::size_t frame) {
            // Find is enough here: the positions do not depend on which species is held, so the
            // setup is left without evolutions and learnsets.
            const Examined e = Find(image, trainers, row, frame, male);
            if (!e.found)
                return;
            positions.insert(positions.end(), {e.entry + kSpeciesAt, e.entry + kSpeciesAt + 1});
            if (const std::uint64_t at = MovesAt(e.flags))
                for (std::uint64_t b = 0; b < 8; ++b)
                    positions.push_back(e.entry + at + b);
        });
    }
    return positions;
}

} // namespace detail

bool LaterBattlesFollow(const LaterBattles& later, Family family,
                        const std::array<int, 3>& rivalSpecies) {
    const std::array<int, 6> defaults = DefaultValues(family).species;
    // An empty list would pass all_of, so it is refused here. The game's own rival species also
    // give false, whether or not the battles match them.
    if (!later.unavailable.empty() || later.battles.empty() ||
        rivalSpecies == std::array<int, 3>{defaults[3], defaults[4], defaults[5]})
        return false;
    return std::all_of(later.battles.begin(), later.battles.end(),
                       [](const LaterBattle& battle) { return battle.follows; });
}

} // namespace kestrel
