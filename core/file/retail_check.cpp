#include "file/retail_check.h"

#include "file/rom_file.h"
#include "file/trainer_search.h"
#include "file/write_engine.h"
#include "image/crc32.h"
#include "image/rom_header.h"
#include "image/rom_match.h"
#include "values/field_map.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kestrel {

// Where these bytes come from. No retail image is shipped, so they are the games' own
// defaults rather than bytes read from one: the values the window's Default button puts
// back (the starters and the rival's three Pokémon, all at level 5 and holding nothing),
// and for RSE the starter's level and item, which the game passes as three Thumb
// immediates at C: 05 21 (movs r1, #5: the level), 00 22 (movs r2, #0: the item), 00 23
// (movs r3, #0). A save turns the last into 0x32 (adds r2, #D), so C+5 holds 0x23 before
// Kestrel touches it. The rival's parties carry no items, so their trainer records hold
// party flags 0. Should a build differ from these somewhere, its images with only
// Kestrel's fields changed are reported as modified: "clean" itself rests on the CRC32
// of the untouched file alone and is never given to a changed one.
const RetailFields kRseRetailFields{
    StarterValues{{276, 279, 282, 279, 282, 276}, 5, 0, {5, 5, 5}, {0, 0, 0}}, 0x23, 0};
const RetailFields kFrlgRetailFields{StarterValues{{1, 7, 4, 4, 1, 7}, 5, 0, {5, 5, 5}, {0, 0, 0}},
                                     0, 0};

namespace {

constexpr std::uint64_t k16MiB = std::uint64_t{16} << 20;

const RetailImage kKnownImages[] = {
    {"English Emerald", "BPEE", 0, k16MiB, 0x1F1C08FB, &kRseRetailFields},
    {"English Ruby v1.0", "AXVE", 0, k16MiB, 0xF0815EE7, &kRseRetailFields},
    {"English Ruby v1.1", "AXVE", 1, k16MiB, 0x61641576, &kRseRetailFields},
    {"English Ruby v1.2", "AXVE", 2, k16MiB, 0xAEAC73E6, &kRseRetailFields},
    {"English Sapphire v1.0", "AXPE", 0, k16MiB, 0x554DEDC4, &kRseRetailFields},
    {"English Sapphire v1.1", "AXPE", 1, k16MiB, 0xBAFEDAE5, &kRseRetailFields},
    {"English Sapphire v1.2", "AXPE", 2, k16MiB, 0x9CC4410E, &kRseRetailFields},
    {"German Ruby v1.0", "AXVD", 0, k16MiB, 0x15E1E280, &kRseRetailFields},
    {"German Ruby v1.1", "AXVD", 1, k16MiB, 0xCAE89464, &kRseRetailFields},
    {"German Sapphire v1.0", "AXPD", 0, k16MiB, 0x81370523, &kRseRetailFields},
    {"German Sapphire v1.1", "AXPD", 1, k16MiB, 0xB0C40C7C, &kRseRetailFields},
    {"English FireRed v1.0", "BPRE", 0, k16MiB, 0xDD88761C, &kFrlgRetailFields},
    {"English FireRed v1.1", "BPRE", 1, k16MiB, 0x84EE4776, &kFrlgRetailFields},
    {"English LeafGreen v1.0", "BPGE", 0, k16MiB, 0xD69C96CC, &kFrlgRetailFields},
    {"English LeafGreen v1.1", "BPGE", 1, k16MiB, 0xDAFFECEC, &kFrlgRetailFields},
};

// Measured fastest for a whole process on a 16 MiB image: big enough that each read's own
// cost is small beside the copy, small enough that the copy stays in the processor's
// nearest cache for the CRC and the buffer is few pages to fault in (1 MiB took 1.15
// times as long, 256 KiB 1.08 times, 16 KiB 1.2 times).
constexpr std::size_t kPiece = std::size_t{64} << 10;

// The bytes a retail image of this build holds at Kestrel's positions, by offset.
std::map<std::uint64_t, std::uint8_t> RetailBytes(detail::RomFile& file, const RomHeader& header,
                                                  const RetailFields& fields) {
    std::map<std::uint64_t, std::uint8_t> bytes;
    for (const bool male : {true, false}) {
        const std::optional<AcceptedRom> rom = AcceptRom(header, male);
        if (!rom)
            return bytes;
        const detail::FamilyMap& map = detail::MapForFamily(rom->family);
        detail::CheckPlaces(file.path(), map, rom->bases);
        for (const ByteWrite& write :
             detail::PlanValueWrites(file.path(), map, rom->bases, fields.values))
            bytes[write.offset] = write.value;
        const bool rse = rom->family == Family::Rse;
        if (rse)
            bytes[rom->bases.giftCode + 5] = fields.giftCodeByte;
        for (const auto& record :
             detail::FindRivalRecordsIn(file, map, rom->bases, {true, true, true}))
            if (record)
                bytes[*record] = fields.partyFlags;
        if (!rse) // one rival column
            break;
    }
    return bytes;
}

// The CRC32 of the whole file, the holes of a sparse file taken as zeros without reading
// them; nothing when `stop` was requested on the way.
std::optional<std::uint32_t> WholeFileCrc(detail::RomFile& file, const std::stop_token& stop) {
    const std::uint64_t size = file.size();
    std::vector<std::uint8_t> piece(static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, size)));
    std::uint32_t crc = 0;
    for (std::uint64_t at = 0; at < size;) {
        if (stop.stop_requested())
            return std::nullopt;
        const detail::FileOps::DataRun data = file.DataFrom(at);
        crc = Crc32Zeros(data.begin - at, crc);
        for (at = data.begin; at < data.end;) {
            if (stop.stop_requested())
                return std::nullopt;
            const auto length =
                static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, data.end - at));
            const std::span<std::uint8_t> bytes(piece.data(), length);
            file.Read(at, bytes);
            crc = Crc32(bytes, crc);
            at += length;
        }
    }
    return crc;
}

} // namespace

std::span<const RetailImage> KnownRetailImages() {
    return kKnownImages;
}

std::optional<RetailCheck> CheckRetail(const std::filesystem::path& path,
                                       std::span<const RetailImage> table, std::stop_token stop,
                                       RetailRead read) {
    return detail::CheckRetailWith(detail::SystemFileOps(), path, table, std::move(stop), read);
}

namespace detail {

std::optional<RetailCheck> CheckRetailWith(FileOps& ops, const std::filesystem::path& path,
                                           std::span<const RetailImage> table,
                                           std::stop_token stop, RetailRead read) {
    RomFile file(ops, path, false);
    std::optional<RetailCheck> check = CheckRetailIn(file, table, std::move(stop), read);
    file.Close();
    return check;
}

std::optional<RetailCheck> CheckRetailIn(RomFile& file, std::span<const RetailImage> table,
                                         std::stop_token stop, RetailRead read) {
    const RomHeader header = HeaderFrom(file);
    std::vector<const RetailImage*> rows;
    for (const RetailImage& image : table)
        if (image.code == header.code && std::to_string(image.version) == header.version)
            rows.push_back(&image);

    const std::uint64_t size = file.size();
    if (read == RetailRead::WhenItCanMatch &&
        std::none_of(rows.begin(), rows.end(),
                     [size](const RetailImage* row) { return row->size == size; })) {
        RetailCheck unknown;
        unknown.crc32Known = false;
        return unknown;
    }
    RetailCheck check;
    const std::optional<std::uint32_t> crc = WholeFileCrc(file, stop);
    if (!crc)
        return std::nullopt;
    check.crc32 = *crc;

    if (rows.empty())
        return check;
    check.image = rows.front();
    check.state = RetailState::Modified;
    for (const RetailImage* row : rows) {
        if (row->size == size && row->crc32 == check.crc32) {
            check.state = RetailState::Clean;
            check.image = row;
            return check;
        }
    }
    // Would it be clean with Kestrel's own positions set back? They are found (the rival's
    // trainer records searched for) and the file's bytes there read only now: a clean
    // image needs none of it.
    for (const RetailImage* row : rows) {
        if (row->size != size || !row->fields)
            continue;
        std::vector<std::uint64_t> offsets;
        std::vector<std::uint8_t> retail;
        for (const auto& [offset, value] : RetailBytes(file, header, *row->fields)) {
            if (offset < size) {
                offsets.push_back(offset);
                retail.push_back(value);
            }
        }
        const std::vector<std::uint8_t> bytes = ReadInRuns(file, offsets);
        std::uint32_t adjusted = check.crc32;
        for (std::size_t i = 0; i < offsets.size(); ++i)
            adjusted = Crc32AfterXor(adjusted, size, offsets[i],
                                     static_cast<std::uint8_t>(bytes[i] ^ retail[i]));
        if (row->crc32 == adjusted) {
            check.state = RetailState::KestrelFieldsChanged;
            check.image = row;
            break;
        }
    }
    return check;
}

} // namespace detail

const char* RetailStateName(RetailState state) {
    switch (state) {
    case RetailState::Clean:
        return "clean";
    case RetailState::KestrelFieldsChanged:
        return "kestrel's fields changed";
    case RetailState::Modified:
        return "modified";
    case RetailState::UnknownBuild:
        return "unknown build";
    }
    return "unknown build";
}

} // namespace kestrel
