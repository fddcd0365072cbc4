#pragma once

// The limits a value must keep to and the values of "Default", per family: the window's
// input rules and kestrel-cli both take them from here.
#include "image/family.h"
#include "values/starter_values.h"

#include <array>
#include <span>

namespace kestrel {

// The levels the game allows: a Pokémon of level 0 breaks the game's level-up.
inline constexpr int kMinLevel = 1;
inline constexpr int kMaxLevel = 100;
// The RSE family's items end at 347; in RSE the window turns an index above it into 346.
inline constexpr int kRseLastItem = 347;
inline constexpr int kRseItemReplacement = 346;

// The values "Default" gives: the retail starters and the rival's three, level 5 and no
// items.
inline constexpr int kDefaultLevel = 5;
inline constexpr int kDefaultItem = 0;
inline constexpr std::array<int, 6> kRseDefaultSpecies{276, 279, 282, 279, 282, 276};
inline constexpr std::array<int, 6> kFrlgDefaultSpecies{1, 7, 4, 4, 1, 7};

// "Default" in RSE leaves the starter's level and item alone: they belong to the gift
// code, not to the party data the other values live in.
inline constexpr std::array<Field, 12> kRseDefaultedFields{
    Field::Species0,    Field::Species1,   Field::Species2,    Field::Species3,
    Field::Species4,    Field::Species5,   Field::RivalLevel0, Field::RivalLevel1,
    Field::RivalLevel2, Field::RivalItem0, Field::RivalItem1,  Field::RivalItem2,
};
inline constexpr std::array<Field, 14> kFrlgDefaultedFields{
    Field::Species0,    Field::Species1,    Field::Species2,    Field::StarterLevel,
    Field::HeldItem,    Field::Species3,    Field::Species4,    Field::Species5,
    Field::RivalLevel0, Field::RivalLevel1, Field::RivalLevel2, Field::RivalItem0,
    Field::RivalItem1,  Field::RivalItem2,
};

// The fields "Default" sets in a family, and the values it gives them.
constexpr std::span<const Field> DefaultedFields(Family family) {
    if (family == Family::Rse)
        return kRseDefaultedFields;
    return kFrlgDefaultedFields;
}
constexpr StarterValues DefaultValues(Family family) {
    StarterValues values;
    values.species = family == Family::Rse ? kRseDefaultSpecies : kFrlgDefaultSpecies;
    values.starterLevel = kDefaultLevel;
    values.heldItem = kDefaultItem;
    values.rivalLevel = {kDefaultLevel, kDefaultLevel, kDefaultLevel};
    values.rivalItem = {kDefaultItem, kDefaultItem, kDefaultItem};
    return values;
}

} // namespace kestrel
