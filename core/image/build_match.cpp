/*
 * Decides which known build a ROM header describes and which base offsets belong to it, by linear
 * searches through the constant tables of offset_table.h. IdentifyBuild tests the game code and
 * the title separately, then looks for a row with the same title, letter and version. AcceptRom
 * runs it and packs the result only when every part was accepted. No state is kept between calls.
 */
#include "image/build_match.h"

#include "image/offset_table.h"

#include <algorithm>
#include <array>

namespace kestrel {

namespace {

bool VersionMatches(const detail::BuildRow& row, const std::string& version) {
    if (row.versions[0].empty())
        return true;
    // A row naming one version leaves its second entry empty: an empty text matches none.
    return !version.empty() &&
           std::find(row.versions.begin(), row.versions.end(), version) != row.versions.end();
}

// Null for Unknown, which has no row. Otherwise the pointer goes into a constant table and stays
// valid for the whole run.
const detail::LanguageRow* LanguageRowOf(GameLanguage language) {
    const auto row =
        std::find_if(detail::kLanguages.begin(), detail::kLanguages.end(),
                     [&](const detail::LanguageRow& r) { return r.language == language; });
    return row != detail::kLanguages.end() ? &*row : nullptr;
}

} // namespace

char LanguageLetter(GameLanguage language) {
    const detail::LanguageRow* row = LanguageRowOf(language);
    return row ? row->letter : '?';
}

std::string_view LanguageEnglishName(GameLanguage language) {
    const detail::LanguageRow* row = LanguageRowOf(language);
    return row ? row->englishName : "???";
}

BuildMatch IdentifyBuild(const RomHeader& header, bool maleRival) {
    BuildMatch match;
    const std::string_view code = header.code;
    // A code shorter than four characters gives '\0', a letter no row carries, so it can match
    // neither a language nor a build.
    const char letter = code.size() >= 4 ? code[3] : '\0';

    // Code test: the prefix, then the language letter.
    const std::string_view prefix = code.substr(0, std::min<std::size_t>(3, code.size()));
    const bool prefixKnown =
        code.size() == 4 && std::find(detail::kKnownPrefixes.begin(), detail::kKnownPrefixes.end(),
                                      prefix) != detail::kKnownPrefixes.end();
    if (prefixKnown) {
        const auto lang = std::find_if(detail::kLanguages.begin(), detail::kLanguages.end(),
                                       [&](const auto& row) { return row.letter == letter; });
        match.codeKnown = lang != detail::kLanguages.end();
        // With "BPEX" the prefix is known but the letter is not: language is then present as
        // Unknown while codeKnown is false.
        match.language = match.codeKnown ? lang->language : GameLanguage::Unknown;
    }

    // Title test, independent of the code test: it alone decides the family.
    const auto title = std::find_if(detail::kTitles.begin(), detail::kTitles.end(),
                                    [&](const auto& row) { return row.title == header.title; });
    if (title == detail::kTitles.end()) {
        // An unknown title withdraws codeKnown too, but a language found above stays set.
        match.codeKnown = false;
        return match;
    }
    match.titleKnown = true;
    match.family = title->family;
    match.game = title->game;
    // The code's prefix takes no part here, so bases can be found while codeKnown is false;
    // accepted() still refuses such a match.
    const auto build =
        std::find_if(detail::kBuilds.begin(), detail::kBuilds.end(), [&](const auto& row) {
            return row.title == header.title && row.letter == letter &&
                   VersionMatches(row, header.version);
        });
    if (build != detail::kBuilds.end()) {
        // Bases takes starter, rival, gift code, whereas a row lists a, c, then both B columns.
        // FRLG ignores maleRival because its bFemale is only a filler.
        if (title->family == Family::Rse)
            match.bases = Bases{build->a, maleRival ? build->bMale : build->bFemale, build->c};
        else
            match.bases = Bases{build->a, build->bMale, 0};
    }
    return match;
}

std::optional<AcceptedRom> AcceptRom(const RomHeader& header, bool maleRival) {
    const BuildMatch match = IdentifyBuild(header, maleRival);
    if (!match.accepted())
        return std::nullopt;
    // language can be dereferenced although accepted() does not test it: codeKnown is true only
    // when it was set.
    return AcceptedRom{header, *match.family, *match.language, maleRival, *match.bases};
}

} // namespace kestrel
