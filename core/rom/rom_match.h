#pragma once

#include "rom/rom_header.h"

#include <optional>
#include <string>

namespace kestrel {

// The language label of a code whose letter is none of the six ("???").
inline constexpr int kUnknownLanguage = 0;

// What one identification decided. Fields left empty mean "unchanged" to the window.
struct RomMatch {
    bool codeKnown = false;
    bool titleKnown = false;
    std::optional<int> language; // string number 1018..1023, or kUnknownLanguage
    std::optional<std::string> family, starterOffset, rivalOffset, giftCodeOffset;

    // True only when both tests passed and every base the family needs is present, so
    // a build without a row of the offset table is refused, never read or written.
    bool accepted() const;
};

// Pure: reads no file. Never throws.
RomMatch MatchRom(const RomHeader& header, bool maleRival);

// The English name of a language string number, "???" for kUnknownLanguage.
const char* LanguageEnglishName(int language);

} // namespace kestrel
