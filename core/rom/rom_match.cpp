/*
 * Decides from a header's code, title and version which known build a ROM is, and gives its bases
 * as texts. MatchRom tests the code and the title, then uses title, language letter and version to
 * find one row of kBuilds. Each step fills its own fields of the RomMatch, so a header that fails
 * a step comes back partly filled rather than as an error, and accepted() judges the result from
 * those fields.
 */
#include "rom/rom_match.h"

#include "rom/offset_table.h"

#include <algorithm>

namespace kestrel {

namespace {

bool VersionMatches(const detail::BuildRow& row, const std::string& version) {
    if (row.versions[0].empty())
        return true;
    // A row naming one version leaves its second entry empty: an empty text matches none.
    return !version.empty() &&
           std::find(row.versions.begin(), row.versions.end(), version) != row.versions.end();
}

// An empty column becomes nullopt, so that accepted() sees the base as absent.
std::optional<std::string> Text(std::string_view value) {
    if (value.empty())
        return std::nullopt;
    return std::string(value);
}

} // namespace

bool RomMatch::accepted() const {
    if (!codeKnown || !titleKnown || !family || !starterOffset || !rivalOffset)
        return false;
    // Only the three-letter family, RSE, needs the gift base as well.
    return family->size() != 3 || giftCodeOffset.has_value();
}

// Example: code "AXVE", the RUBY title and version "1" give language 1019, starterOffset
// "4159200", giftCodeOffset "532936" and, with maleRival, rivalOffset "2028237".
RomMatch MatchRom(const RomHeader& header, bool maleRival) {
    RomMatch match;
    const std::string_view code = header.code;
    // For a short code, '\0' equals no letter in the tables, so no build row can match.
    const char letter = code.size() >= 4 ? code[3] : '\0';

    // Code test: the prefix, then the language letter.
    const std::string_view prefix = code.substr(0, std::min<std::size_t>(3, code.size()));
    const bool prefixKnown =
        code.size() == 4 && std::find(detail::kKnownPrefixes.begin(), detail::kKnownPrefixes.end(),
                                      prefix) != detail::kKnownPrefixes.end();
    if (prefixKnown) {
        match.codeKnown = true;
        const auto lang = std::find_if(detail::kLanguages.begin(), detail::kLanguages.end(),
                                       [&](const auto& row) { return row.letter == letter; });
        if (lang != detail::kLanguages.end()) {
            match.language = lang->stringId;
        } else {
            // Set rather than left empty, since an empty language would mean "unchanged" to the
            // window.
            match.language = kUnknownLanguage;
            match.codeKnown = false;
        }
    }

    // Title test, independent of the code test: it alone decides the family.
    const auto title = std::find_if(detail::kTitles.begin(), detail::kTitles.end(),
                                    [&](const auto& row) { return row.title == header.title; });
    if (title == detail::kTitles.end()) {
        // An unknown title clears codeKnown too, but a language set above stays in the result.
        match.codeKnown = false;
        match.titleKnown = false;
        return match;
    }
    match.family = std::string(title->family);
    match.titleKnown = true;
    const auto build = std::find_if(detail::kBuilds.begin(), detail::kBuilds.end(), [&](const auto& row) {
        return row.title == header.title && row.letter == letter && VersionMatches(row, header.version);
    });
    if (build != detail::kBuilds.end()) {
        match.starterOffset = Text(build->a);
        if (title->family.size() == 3) {
            match.giftCodeOffset = Text(build->c);
            match.rivalOffset = Text(maleRival ? build->bMale : build->bFemale);
        } else {
            // FRLG rows keep their one B in bMale, so maleRival changes nothing here.
            match.rivalOffset = Text(build->bMale);
        }
    }
    return match;
}

const char* LanguageEnglishName(int language) {
    for (const auto& row : detail::kLanguages)
        if (row.stringId == language)
            return row.englishName.data();
    return "???";
}

} // namespace kestrel
