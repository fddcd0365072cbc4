/*
 * Ties each Field to the member of StarterValues that holds it and to its English name for
 * messages. The species, rival levels and rival items each form an unbroken run in the enum, and
 * an array index is the field's distance from the start of its run, so reordering the enum would
 * redirect values without a compile error.
 */
#include "values/starter_values.h"

namespace kestrel {

int& ValueOf(StarterValues& values, Field field) {
    // Species0 is number 0, so a species field is its own index: Species4 reads species[4].
    const int i = static_cast<int>(field);
    switch (field) {
    case Field::Species0:
    case Field::Species1:
    case Field::Species2:
    case Field::Species3:
    case Field::Species4:
    case Field::Species5: return values.species[static_cast<std::size_t>(i)];
    case Field::StarterLevel: return values.starterLevel;
    case Field::HeldItem: return values.heldItem;
    case Field::RivalLevel0:
    case Field::RivalLevel1:
    case Field::RivalLevel2:
        // RivalLevel2 is number 10 and RivalLevel0 number 8, which gives index 2.
        return values.rivalLevel[static_cast<std::size_t>(i - static_cast<int>(Field::RivalLevel0))];
    case Field::RivalItem0:
    case Field::RivalItem1:
    case Field::RivalItem2:
        return values.rivalItem[static_cast<std::size_t>(i - static_cast<int>(Field::RivalItem0))];
    }
    return values.starterLevel; // unreachable: every field is listed above
}

int ValueOf(const StarterValues& values, Field field) {
    // The cast lets one switch serve both overloads; the int is copied out and nothing is written
    // through the reference.
    return ValueOf(const_cast<StarterValues&>(values), field);
}

const char* FieldLabel(Field field) {
    switch (field) {
    case Field::Species0: return "1st Pokéball";
    case Field::Species1: return "2nd Pokéball";
    case Field::Species2: return "3rd Pokéball";
    case Field::Species3: return "rival's 1st Pokémon";
    case Field::Species4: return "rival's 2nd Pokémon";
    case Field::Species5: return "rival's 3rd Pokémon";
    case Field::StarterLevel: return "starter's level";
    case Field::HeldItem: return "starter's item";
    case Field::RivalLevel0: return "rival's 1st Pokémon's level";
    case Field::RivalLevel1: return "rival's 2nd Pokémon's level";
    case Field::RivalLevel2: return "rival's 3rd Pokémon's level";
    case Field::RivalItem0: return "rival's 1st Pokémon's item";
    case Field::RivalItem1: return "rival's 2nd Pokémon's item";
    case Field::RivalItem2: return "rival's 3rd Pokémon's item";
    }
    // Reached only by a number cast to Field that matches no enumerator.
    return "value";
}

} // namespace kestrel
