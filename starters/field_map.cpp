/*
 * Picks a family's slots and read order by the length of its name alone, with null for other
 * lengths.
 */
#include "starters/field_map.h"

namespace kestrel::detail {

const FamilyMap* MapForFamily(std::string_view family) {
    static constexpr FamilyMap rse{kRseSlots, kRseReadOrder};
    static constexpr FamilyMap frlg{kFrlgSlots, kFrlgReadOrder};
    if (family.size() == 3)
        return &rse;
    if (family.size() == 4)
        return &frlg;
    return nullptr;
}

} // namespace kestrel::detail
