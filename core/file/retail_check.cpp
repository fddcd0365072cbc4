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

// Big enough that the system's read costs little beside the CRC, small enough to stay in
// the processor's cache between the read and the CRC.
constexpr std::size_t kPiece = std::size_t{1} << 20;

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

} // namespace

std::optional<RetailCheck> CheckRetail(const std::filesystem::path& path,
                                       std::span<const RetailImage> table, std::stop_token stop) {
    return detail::CheckRetailWith(detail::SystemFileOps(), path, table, std::move(stop));
}

namespace detail {

std::optional<RetailCheck> CheckRetailWith(FileOps& ops, const std::filesystem::path& path,
                                           std::span<const RetailImage> table,
                                           std::stop_token stop) {
    RomFile file(ops, path, false);
    std::optional<RetailCheck> check = CheckRetailIn(file, table, std::move(stop));
    file.Close();
    return check;
}

std::optional<RetailCheck> CheckRetailIn(RomFile& file, std::span<const RetailImage> table,
                                         std::stop_token stop) {
    const RomHeader header = HeaderFrom(file);
    std::vector<const RetailImage*> rows;
    for (const RetailImage& image : table)
        if (image.code == header.code && std::to_string(image.version) == header.version)
            rows.push_back(&image);

    const std::uint64_t size = file.size();
    // Per row, the retail byte at each of Kestrel's positions; the file's own bytes there
    // are picked up on the way through the file.
    std::vector<std::map<std::uint64_t, std::uint8_t>> retail;
    std::map<std::uint64_t, std::uint8_t> found;
    for (const RetailImage* row : rows) {
        retail.push_back(row->fields ? RetailBytes(file, header, *row->fields)
                                     : std::map<std::uint64_t, std::uint8_t>{});
        for (const auto& [offset, value] : retail.back())
            if (offset < size)
                found.emplace(offset, 0);
    }

    RetailCheck check;
    std::vector<std::uint8_t> piece(
        static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, size)));
    auto next = found.begin();
    for (std::uint64_t at = 0; at < size;) {
        if (stop.stop_requested())
            return std::nullopt;
        const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, size - at));
        const std::span<std::uint8_t> bytes(piece.data(), length);
        file.Read(at, bytes);
        check.crc32 = Crc32(bytes, check.crc32);
        for (; next != found.end() && next->first < at + length; ++next)
            next->second = bytes[static_cast<std::size_t>(next->first - at)];
        at += length;
    }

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
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::uint32_t crc = check.crc32;
        for (const auto& [offset, value] : retail[r])
            if (offset < size)
                crc = Crc32AfterXor(crc, size, offset,
                                    static_cast<std::uint8_t>(found[offset] ^ value));
        if (rows[r]->size == size && rows[r]->crc32 == crc) {
            check.state = RetailState::KestrelFieldsChanged;
            check.image = rows[r];
            break;
        }
    }
    return check;
}

} // namespace detail

} // namespace kestrel
