/*
 * Connects the pure planning and decoding functions of the values layer to one open RomFile: each
 * function here works out which bytes are needed, reads them through the caller's handle and hands
 * them on. FindRivalRecordsIn is the shared step, used for planning a save, for the later-battle
 * lookup and for listing the positions a save may touch. The last two first turn the header into
 * accepted builds, once per rival option, and treat a RomError along the way as nothing found.
 */
#include "file/rom_reads.h"

#include "image/build_match.h"
#include "values/starter_plan.h"
#include "values/trainer_records.h"

namespace kestrel::detail {

RomHeader HeaderFrom(RomFile& file) {
    // Title, code, version and complement in one read; a file that ends after the
    // version byte has no complement.
    std::array<std::uint8_t, kHeaderComplementOffset - kHeaderTitleOffset + 1> run{};
    // The complement can be read only when the size is greater than its offset. A file of exactly
    // kHeaderComplementOffset bytes ends one byte before it, so the span drops its last element
    // and HeaderFromBytes sees from the length that there is none.
    const std::span<std::uint8_t> read = file.size() > kHeaderComplementOffset
                                             ? std::span<std::uint8_t>(run)
                                             : std::span<std::uint8_t>(run).first(run.size() - 1);
    file.Read(kHeaderTitleOffset, read);
    return HeaderFromBytes(read);
}

StarterRead ReadStartersFrom(RomFile& file, const FamilyMap& map, const Bases& bases, bool guards) {
    CheckPlaces(file.path(), map, bases);
    file.RequireRange(HighestPosition(map, bases), 1);
    // ReadOffsets and DecodeRead must get the same `guards`, because the bytes carry no labels and
    // are matched to fields by their order alone.
    const std::vector<std::uint8_t> bytes = ReadInRuns(file, ReadOffsets(map, bases, guards));
    return DecodeRead(map, bytes, guards);
}

std::array<std::optional<std::uint64_t>, 3> FindRivalRecordsIn(RomFile& file, const FamilyMap& map,
                                                               const Bases& bases,
                                                               std::array<bool, 3> wanted) {
    const RecordWindow window = RivalRecordWindow(map, bases, wanted, file.size());
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(window.high - window.low));
    // With an empty window nothing is read, but RivalRecordsIn still runs, so the caller gets its
    // three entries either way.
    if (!bytes.empty())
        file.Read(window.low, bytes);
    return RivalRecordsIn(window, bytes);
}

std::vector<ByteWrite> PlanWritesFrom(RomFile& file, const FamilyMap& map, const Bases& bases,
                                      const StarterValues& values, bool giftCode) {
    // Planned before the record search, so that a value without a byte form is refused before the
    // search reads the file.
    std::vector<ByteWrite> writes = PlanValueWrites(file.path(), map, bases, values, giftCode);
    const std::array<bool, 3> flagged = RecordsToFlag(values);
    if (flagged[0] || flagged[1] || flagged[2]) {
        // An entry stays empty for a record that was not found. It adds no write, and the values'
        // bytes are still planned.
        for (const auto& record : FindRivalRecordsIn(file, map, bases, flagged))
            if (record)
                writes.push_back({*record, kPartyFlagHeldItem});
    }
    return writes;
}

namespace {

// The first battle's trainer records of both rivals (FRLG: of its one rival, twice).
std::array<std::array<std::optional<std::uint64_t>, 3>, 2> FirstRecords(RomFile& file,
                                                                        const RomHeader& header) {
    // Index 0 holds the result for the male rival option and index 1 for the other. A pair stays
    // empty when the build is not accepted or its search throws, since the assignment happens only
    // after the search has returned.
    std::array<std::array<std::optional<std::uint64_t>, 3>, 2> records;
    for (const bool male : {true, false}) {
        const std::optional<AcceptedRom> rom = AcceptRom(header, male);
        if (!rom)
            continue;
        const FamilyMap& map = MapForFamily(rom->family);
        try {
            CheckPlaces(file.path(), map, rom->bases);
            records[male ? 0 : 1] = FindRivalRecordsIn(file, map, rom->bases, {true, true, true});
        } catch (const RomError&) {
            // A file too short for the search: no records, no later battles.
        }
    }
    return records;
}

void AddLaterBattlePositions(RomFile& file, const RomHeader& header,
                             std::set<std::uint64_t>& positions) {
    const auto records = FirstRecords(file, header);
    const std::string_view game = IdentifyBuild(header, true).game;
    // Both sets of records go in together, as evidence for where the trainer table lies. Without a
    // table position there are no later teams to list.
    const TrainerTableLookup table = TrainerTableFrom(game, records[0], records[1]);
    if (!table.at)
        return;
    FileImage image(file);
    try {
        for (const std::uint64_t p : LaterBattlePositions(image, game, *table.at))
            positions.insert(p);
    } catch (const RomError&) {
        // A team the file cannot be read at: no position of it.
    }
}

} // namespace

SetupLookup LaterBattleSetupIn(RomFile& file, const AcceptedRom& rom) {
    FileImage image(file);
    // The records of both rival options are gathered whatever `rom.maleRival` says; the option
    // itself is passed on separately.
    const auto records = FirstRecords(file, rom.header);
    return FindLaterBattles(image, IdentifyBuild(rom.header, rom.maleRival).game, rom.family,
                            rom.maleRival, records[0], records[1]);
}

std::set<std::uint64_t> SavePositionsOf(RomFile& file) {
    std::optional<RomHeader> header;
    try {
        header = HeaderFrom(file);
    } catch (const RomError&) {
        return {}; // no header, no build: a save writes nothing here
    }
    // A set, because the two passes below can yield the same positions, and each should be listed
    // once.
    std::set<std::uint64_t> positions;
    for (const bool male : {true, false}) {
        const std::optional<AcceptedRom> rom = AcceptRom(*header, male);
        if (!rom)
            continue;
        const FamilyMap& map = MapForFamily(rom->family);
        try {
            CheckPlaces(file.path(), map, rom->bases);
            // Added before the record search on purpose: if the search throws, the value positions
            // are already in the set and stay there. If CheckPlaces throws, this option adds
            // nothing.
            AddValuePositions(map, rom->bases, positions);
            // All three records are wanted here, while a save flags only some, so the result
            // covers whichever entries a save picks.
            for (const auto& record : FindRivalRecordsIn(file, map, rom->bases, {true, true, true}))
                if (record)
                    positions.insert(*record);
        } catch (const RomError&) {
            // Positions outside the file, or a file too short for the search: no record
            // a save could write either.
        }
    }
    AddLaterBattlePositions(file, *header, positions);
    return positions;
}

} // namespace kestrel::detail
