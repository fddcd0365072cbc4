#pragma once

// The order in which a family's values are read, to put them into the controls in that
// order. Kept apart from Qt code: the field map's member `slots` is a Qt keyword.
#include "starters/starter_values.h"

#include <span>
#include <string_view>

namespace kestrel {

// Empty for a family of neither length.
std::span<const Field> ReadOrder(std::string_view family);

} // namespace kestrel
