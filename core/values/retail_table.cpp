#include "values/retail_table.h"

#include "values/encoding.h"
#include "values/value_rules.h"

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
const RetailFields kRseRetailFields{DefaultValues(Family::Rse), kGiftAddRetailOpcode, 0};
const RetailFields kFrlgRetailFields{DefaultValues(Family::Frlg), 0, 0};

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

} // namespace

std::span<const RetailImage> KnownRetailImages() {
    return kKnownImages;
}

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
