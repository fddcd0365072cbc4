#pragma once

// The unmodified retail images Kestrel knows, told by the CRC32 of the whole file, and
// what they hold at the positions Kestrel writes. A patch made from anything else
// applies to that one file alone.
#include "values/starter_values.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace kestrel {

// What a retail image holds at the positions Kestrel writes: the values the game ships
// with, the byte at C+5 (RSE) and the party flags of the rival's trainer records.
struct RetailFields {
    StarterValues values;
    std::uint8_t giftCodeByte = 0; // RSE: the opcode at C+5, which every save replaces
    std::uint8_t partyFlags = 0;
};

// Unmodified builds: RSE starters Treecko, Torchic, Mudkip at level 5 holding nothing,
// and the rival's Torchic, Mudkip, Treecko in both rival columns; FRLG Bulbasaur,
// Squirtle, Charmander at level 5 and the rival's Charmander, Bulbasaur, Squirtle.
extern const RetailFields kRseRetailFields;
extern const RetailFields kFrlgRetailFields;

// One retail image: its header's game code and version byte, its size and CRC32.
struct RetailImage {
    std::string_view name; // for messages, e.g. "English Ruby v1.1"
    std::string_view code;
    std::uint8_t version = 0;
    std::uint64_t size = 0;
    std::uint32_t crc32 = 0;
    const RetailFields* fields = nullptr;
};

// The retail images Kestrel knows (16 MiB each).
std::span<const RetailImage> KnownRetailImages();

enum class RetailState {
    Clean,                // the whole file is a known retail image
    KestrelFieldsChanged, // it would be, with Kestrel's own positions set back
    Modified,             // a known build, changed elsewhere too (or of another size)
    UnknownBuild,         // no image of the table has this header's code and version
};

struct RetailCheck {
    RetailState state = RetailState::UnknownBuild;
    std::uint32_t crc32 = 0;            // of the whole file as it is, when crc32Known
    const RetailImage* image = nullptr; // the table's row of this build; null when unknown
    bool crc32Known = true; // false when the file was not read, as it could match no row
};

// How much of the file a check reads.
enum class RetailRead {
    Always,         // the whole file, so that the CRC32 is known for any file
    WhenItCanMatch, // nothing past the header when no row of the table has the header's
                    // build and the file's size: that file is an UnknownBuild, without a
                    // CRC32 (a disc image dropped by mistake is not read through)
};

// "clean", "kestrel's fields changed", "modified", "unknown build".
const char* RetailStateName(RetailState state);

} // namespace kestrel
