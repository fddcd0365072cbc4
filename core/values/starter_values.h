#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kestrel {

// The fourteen edited values. Species and items are selection indices, held signed:
// a value read may lie outside its list and is carried unchanged; -1 is "no selection".
struct StarterValues {
    std::array<int, 6> species{}; // 0..2 the starter balls, 3..5 the rival's frames
    int starterLevel = 0;
    int heldItem = 0;
    std::array<int, 3> rivalLevel{};
    std::array<int, 3> rivalItem{};

    bool operator==(const StarterValues&) const = default;
};

// Every value by name, for tables and loops.
enum class Field {
    Species0,
    Species1,
    Species2,
    Species3,
    Species4,
    Species5,
    StarterLevel,
    HeldItem,
    RivalLevel0,
    RivalLevel1,
    RivalLevel2,
    RivalItem0,
    RivalItem1,
    RivalItem2,
};
inline constexpr int kFieldCount = 14;

int& ValueOf(StarterValues& values, Field field);
int ValueOf(const StarterValues& values, Field field);

// An English description of a field for messages, such as "rival's 2nd Pokémon".
const char* FieldLabel(Field field);

// The values of a file and what it lets be edited.
struct StarterRead {
    StarterValues values;
    // RSE: the starter's level and item are operands of three instructions at C. When
    // C+1, C+3 and C+5 do not hold those instructions (another tool changed the code),
    // the two values are unavailable: read as 0, and never written.
    bool giftCodeKnown = true;
    // FRLG: for each rival frame, the species its party at B holds where that differs
    // from the copy at A that is shown (a save writes the shown one to both).
    std::array<std::optional<int>, 3> rivalPartySpecies{};

    bool operator==(const StarterRead&) const = default;
};

// One byte of a write, at a file offset.
struct ByteWrite {
    std::uint64_t offset;
    std::uint8_t value;
};

} // namespace kestrel
