/*
 * Turns what was typed for a field into the index the ROM stores. FindField picks the entry of
 * kFields, and ResolveValue then takes the text either as a number or, through ByName, as a whole
 * name or an unambiguous beginning of one. Names are compared in the form Folded gives them, on
 * both sides. Whatever does not lead to exactly one permitted value ends in ValueRefused, so a
 * caller never gets a guess.
 */
#include "cli/fields.h"

#include "name_lists.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace kestrel::cli {

namespace {

// Lower-case ASCII, and the accented e of "Pokémon" and "Poké Ball" as a plain e, so that
// names can be typed on any keyboard.
std::string Folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The é takes two bytes in UTF-8, C3 A9 (C3 89 for É), and both are replaced by one e: the
        // five bytes of "Poké" become "poke". The cast matters because tolower is undefined for
        // negative values.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) == 0xA9 ||
             static_cast<unsigned char>(text[i + 1]) == 0x89)) {
            out += 'e';
            ++i;
        } else {
            out += static_cast<char>(std::tolower(c));
        }
    }
    return out;
}

const char* KindNoun(ValueKind kind, bool plural) {
    switch (kind) {
    case ValueKind::Species:
        return "species";
    case ValueKind::Item:
        return plural ? "items" : "item";
    case ValueKind::Level:
        return plural ? "levels" : "level";
    }
    return "values";
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A whole number with an optional minus sign; anything else is a name.
bool LooksNumeric(std::string_view text) {
    // A lone "-" has no digit after the sign and "+5" has a sign not known here, so both count as
    // names.
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > digits &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// The number, or a value far outside every range when it does not fit an int.
int ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow from_chars leaves value at 0, which would pass as a valid index. So 99999999999
    // becomes 1000000 and its negative -1, and the callers' range checks refuse both. The text
    // must have passed LooksNumeric, hence is not empty.
    if (ec == std::errc::result_out_of_range || end != text.data() + text.size())
        return text[0] == '-' ? -1 : 1'000'000;
    return value;
}

// Lists the first ten hits with their indices and counts the others: 13 hits give ten names and "
// and 3 more".
std::string Candidates(std::span<const std::string_view> names, const std::vector<int>& hits) {
    constexpr std::size_t kShown = 10;
    std::string text;
    for (std::size_t i = 0; i < hits.size() && i < kShown; ++i) {
        if (i > 0)
            text += ", ";
        text += std::string(names[static_cast<std::size_t>(hits[i])]) + " (" +
                std::to_string(hits[i]) + ")";
    }
    if (hits.size() > kShown)
        text += " and " + std::to_string(hits.size() - kShown) + " more";
    return text;
}

// The order is used: ByName keeps the better of two fits with std::max, so None must stay lowest
// and Whole highest.
enum class Fit { None, Prefix, Whole };

// `wanted` must be folded already. An empty one would be a prefix of every name, which is why
// ResolveValue refuses empty text first.
Fit FitOf(std::string_view name, const std::string& wanted) {
    const std::string folded = Folded(name);
    if (folded == wanted)
        return Fit::Whole;
    return folded.starts_with(wanted) ? Fit::Prefix : Fit::None;
}

int ByName(const FieldSpec& field, std::string_view text) {
    const auto names = NamesFor(field.kind);
    const std::string wanted = Folded(text);
    // A former spelling stands for its entry as the entry's own name does, so that a
    // script written against an earlier release still finds it, whole or by a prefix.
    std::vector<Fit> fits(names.size(), Fit::None);
    for (std::size_t i = 0; i < names.size(); ++i)
        fits[i] = FitOf(names[i], wanted);
    if (field.kind == ValueKind::Species) {
        for (const FormerName& former : FormerSpeciesNames()) {
            Fit& fit = fits[static_cast<std::size_t>(former.index)];
            // A former spelling raises the fit of its entry instead of adding a hit, so an entry
            // that fits under both spellings is counted once and is not ambiguous with itself.
            fit = std::max(fit, FitOf(former.name, wanted));
        }
    }
    std::vector<int> whole, prefixed;
    for (std::size_t i = 0; i < fits.size(); ++i) {
        if (fits[i] == Fit::Whole)
            whole.push_back(static_cast<int>(i));
        else if (fits[i] == Fit::Prefix)
            prefixed.push_back(static_cast<int>(i));
    }
    // Tested before the prefixes, so that a name which is also the beginning of a longer one can
    // still be chosen.
    if (whole.size() == 1)
        return whole.front();
    if (whole.size() > 1)
        throw ValueRefused(Quoted(text) + " is the name of several " + KindNoun(field.kind, true) +
                           ", give the index instead: " + Candidates(names, whole));
    if (prefixed.size() == 1)
        return prefixed.front();
    if (prefixed.empty())
        throw ValueRefused(Quoted(text) + " is no " + KindNoun(field.kind, false) +
                           " name nor the beginning of one");
    throw ValueRefused(Quoted(text) + " fits several " + KindNoun(field.kind, true) + ": " +
                       Candidates(names, prefixed));
}

} // namespace

// Only the typed name is folded, so the names in kFields have to be lower case. The pointer leads
// into that constant table and stays valid for the whole run.
const FieldSpec* FindField(std::string_view name) {
    const std::string wanted = Folded(name);
    for (const FieldSpec& fieldSpec : kFields)
        if (fieldSpec.name == wanted)
            return &fieldSpec;
    return nullptr;
}

std::span<const std::string_view> NamesFor(ValueKind kind) {
    switch (kind) {
    case ValueKind::Species:
        return SpeciesNames();
    case ValueKind::Item:
        return ItemNames();
    case ValueKind::Level:
        break;
    }
    return {};
}

int ResolveValue(const FieldSpec& field, std::string_view text, bool rseFamily) {
    if (text.empty())
        throw ValueRefused("no value given");
    if (field.kind == ValueKind::Level) {
        if (!LooksNumeric(text))
            throw ValueRefused(Quoted(text) + " is not a level: give a number from " +
                               std::to_string(kMinLevel) + " to " + std::to_string(kMaxLevel));
        // Level 0 is no level of the game: it breaks its level-up.
        const int level = ParseNumber(text);
        if (level < kMinLevel || level > kMaxLevel)
            throw ValueRefused("level " + std::string(text) + " is out of range " +
                               std::to_string(kMinLevel) + " to " + std::to_string(kMaxLevel));
        return level;
    }

    const auto names = NamesFor(field.kind);
    // Indices count from 0, so a list of 400 names ends at 399.
    const int last = static_cast<int>(names.size()) - 1;
    int index = 0;
    if (LooksNumeric(text)) {
        index = ParseNumber(text);
        if (index < 0 || index > last)
            throw ValueRefused(std::string(KindNoun(field.kind, false)) + " " + std::string(text) +
                               " is out of range 0 to " + std::to_string(last));
    } else {
        index = ByName(field, text);
    }
    // Checked after both branches, so an item outside the family is refused whether it was given
    // by name or by number. The index kRseLastItem itself is still accepted.
    if (field.kind == ValueKind::Item && rseFamily && index > kRseLastItem)
        throw ValueRefused(std::string(names[static_cast<std::size_t>(index)]) + " (" +
                           std::to_string(index) +
                           ") is not an item of the RSE family, whose items end at " +
                           std::to_string(kRseLastItem));
    return index;
}

} // namespace kestrel::cli
