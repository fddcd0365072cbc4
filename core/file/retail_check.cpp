#include "file/retail_check.h"

#include "file/rom_file.h"
#include "file/rom_reads.h"
#include "image/build_match.h"
#include "image/crc32.h"
#include "image/rom_header.h"
#include "values/field_map.h"
#include "values/starter_plan.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kestrel {

namespace {

// Measured fastest for a whole process on a 16 MiB image: big enough that each read's own
// cost is small beside the copy, small enough that the copy stays in the processor's
// nearest cache for the CRC and the buffer is few pages to fault in (128 KiB took 1.07
// times as long, 256 KiB 1.04 times; within one process, where the buffer is warm, 256
// KiB is the faster).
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
    std::vector<std::uint8_t> piece(
        static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, size)));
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
            file.ReadPassing(at, bytes);
            crc = Crc32(bytes, crc);
            at += length;
        }
    }
    return crc;
}

// The table's rows for the header's game code and version.
std::vector<const RetailImage*> RowsOfBuild(std::span<const RetailImage> table,
                                            const RomHeader& header) {
    std::vector<const RetailImage*> rows;
    for (const RetailImage& image : table)
        if (image.code == header.code && std::to_string(image.version) == header.version)
            rows.push_back(&image);
    return rows;
}

bool AnyOfSize(const std::vector<const RetailImage*>& rows, std::uint64_t size) {
    return std::any_of(rows.begin(), rows.end(),
                       [size](const RetailImage* row) { return row->size == size; });
}

// The first row of this size and CRC32, or null.
const RetailImage* RowMatching(const std::vector<const RetailImage*>& rows, std::uint64_t size,
                               std::uint32_t crc) {
    for (const RetailImage* row : rows)
        if (row->size == size && row->crc32 == crc)
            return row;
    return nullptr;
}

// The file's CRC32 as it would be with the retail bytes back at Kestrel's positions of `row`.
std::uint32_t CrcWithFieldsSetBack(detail::RomFile& file, const RomHeader& header,
                                   const RetailImage& row, std::uint32_t crc) {
    const std::uint64_t size = file.size();
    std::vector<std::uint64_t> offsets;
    std::vector<std::uint8_t> retail;
    for (const auto& [offset, value] : RetailBytes(file, header, *row.fields)) {
        if (offset < size) {
            offsets.push_back(offset);
            retail.push_back(value);
        }
    }
    const std::vector<std::uint8_t> bytes = detail::ReadInRuns(file, offsets);
    std::uint32_t adjusted = crc;
    for (std::size_t i = 0; i < offsets.size(); ++i)
        adjusted = Crc32AfterXor(adjusted, size, offsets[i],
                                 static_cast<std::uint8_t>(bytes[i] ^ retail[i]));
    return adjusted;
}

// Would the file be clean with Kestrel's own positions set back? They are found (the rival's
// trainer records searched for) and the file's bytes there read only now: a clean image needs
// none of it. The first row that would be, or null.
const RetailImage* RowMatchingWithFieldsSetBack(detail::RomFile& file, const RomHeader& header,
                                                const std::vector<const RetailImage*>& rows,
                                                std::uint32_t crc) {
    const std::uint64_t size = file.size();
    for (const RetailImage* row : rows)
        if (row->size == size && row->fields &&
            row->crc32 == CrcWithFieldsSetBack(file, header, *row, crc))
            return row;
    return nullptr;
}

} // namespace

std::optional<RetailCheck> CheckRetail(const std::filesystem::path& path,
                                       std::span<const RetailImage> table, std::stop_token stop,
                                       RetailRead read) {
    return detail::CheckRetailWith(detail::SystemFileOps(), path, table, std::move(stop), read);
}

namespace detail {

std::optional<RetailCheck> CheckRetailWith(FileOps& ops, const std::filesystem::path& path,
                                           std::span<const RetailImage> table, std::stop_token stop,
                                           RetailRead read) {
    RomFile file(ops, path, false);
    std::optional<RetailCheck> check = CheckRetailIn(file, table, std::move(stop), read);
    file.Close();
    return check;
}

std::optional<RetailCheck> CheckRetailIn(RomFile& file, std::span<const RetailImage> table,
                                         std::stop_token stop, RetailRead read) {
    const RomHeader header = HeaderFrom(file);
    const std::vector<const RetailImage*> rows = RowsOfBuild(table, header);
    const std::uint64_t size = file.size();
    if (read == RetailRead::WhenItCanMatch && !AnyOfSize(rows, size)) {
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
    if (const RetailImage* clean = RowMatching(rows, size, check.crc32)) {
        check.state = RetailState::Clean;
        check.image = clean;
        return check;
    }
    if (const RetailImage* row = RowMatchingWithFieldsSetBack(file, header, rows, check.crc32)) {
        check.state = RetailState::KestrelFieldsChanged;
        check.image = row;
    }
    return check;
}

} // namespace detail

} // namespace kestrel
