#pragma once

// Whether a ROM file is an unmodified retail image of the table.
#include "values/retail_table.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stop_token>
#include <string_view>

namespace kestrel {

// Reads the whole file once, in pieces, and compares it with `table`; the holes of a
// sparse file are not read where the system tells where they lie. Kestrel's own
// positions are those of every value in both RSE rival columns, C+5, and the party
// flags of each rival trainer record that can be found. Returns nothing when `stop` was
// requested before the end. Opens the file for reading on its own, without a lock and
// without looking for an interrupted save (it never writes): a check beside the window
// must not hold up a save. Throws RomError NotFound, NoPermission, NotRegularFile (a
// FIFO or device is refused at once, never waited on), TooShort (no header),
// ReadFailed.
std::optional<RetailCheck> CheckRetail(const std::filesystem::path& path,
                                       std::span<const RetailImage> table,
                                       std::stop_token stop = {},
                                       RetailRead read = RetailRead::Always);

namespace detail {
class FileOps;
class RomFile;
// CheckRetail through the given file layer.
std::optional<RetailCheck> CheckRetailWith(FileOps& ops, const std::filesystem::path& path,
                                           std::span<const RetailImage> table,
                                           std::stop_token stop = {},
                                           RetailRead read = RetailRead::Always);
// CheckRetail of a file already open: its header and every byte read through `file`.
std::optional<RetailCheck> CheckRetailIn(RomFile& file, std::span<const RetailImage> table,
                                         std::stop_token stop = {},
                                         RetailRead read = RetailRead::Always);
} // namespace detail

} // namespace kestrel
