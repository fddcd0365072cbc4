#pragma once

// The fourteen values as the command line names them, and the rules that turn a typed
// value into an index: the same limits as the window's input rules.
#include "values/rom_error.h"
#include "values/starter_values.h"
#include "values/value_rules.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrel::cli {

enum class ValueKind { Species, Level, Item };

struct FieldSpec {
    std::string_view name; // as typed: "starter1", "rival2-item", ...
    Field field;
    ValueKind kind;
};

// In the order `get` shows them: the starters, then each rival frame with its level and item.
inline constexpr std::array<FieldSpec, kFieldCount> kFields{{
    {"starter1", Field::Species0, ValueKind::Species},
    {"starter2", Field::Species1, ValueKind::Species},
    {"starter3", Field::Species2, ValueKind::Species},
    {"starter-level", Field::StarterLevel, ValueKind::Level},
    {"starter-item", Field::HeldItem, ValueKind::Item},
    {"rival1", Field::Species3, ValueKind::Species},
    {"rival1-level", Field::RivalLevel0, ValueKind::Level},
    {"rival1-item", Field::RivalItem0, ValueKind::Item},
    {"rival2", Field::Species4, ValueKind::Species},
    {"rival2-level", Field::RivalLevel1, ValueKind::Level},
    {"rival2-item", Field::RivalItem1, ValueKind::Item},
    {"rival3", Field::Species5, ValueKind::Species},
    {"rival3-level", Field::RivalLevel2, ValueKind::Level},
    {"rival3-item", Field::RivalItem2, ValueKind::Item},
}};

// The field of that name (case-insensitive), or nullptr.
const FieldSpec* FindField(std::string_view name);

// The list a species or item field chooses from; empty for levels.
std::span<const std::string_view> NamesFor(ValueKind kind);

// A typed value the rules refuse: a RomError of kind Refused whose `what()` says why.
class ValueRefused : public RomError {
  public:
    explicit ValueRefused(const std::string& why)
        : RomError(Kind::Refused, {}, why, why, std::nullopt) {}
};

// The index a typed value stands for: a decimal number, or a name of the field's list
// (a species also by its former spelling, such as "Hooh") compared without regard to
// case (and with "é" typed as "e"). A whole name wins; else
// a prefix must fit exactly one name. Throws ValueRefused with a one-line reason such as
// `"nido" fits several species: Nidoran (F) (29), Nidorina (30), ...`.
int ResolveValue(const FieldSpec& field, std::string_view text, bool rseFamily);

} // namespace kestrel::cli
