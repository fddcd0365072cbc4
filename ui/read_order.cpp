/*
 * Finds the family's map and returns its read order as a view, not a copy.
 */
#include "ui/read_order.h"

#include "starters/field_map.h"

namespace kestrel {

std::span<const Field> ReadOrder(std::string_view family) {
    const detail::FamilyMap* map = detail::MapForFamily(family);
    return map ? map->readOrder : std::span<const Field>();
}

} // namespace kestrel
