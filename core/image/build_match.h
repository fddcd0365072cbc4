#pragma once

#include "image/family.h"
#include "image/game_language.h"
#include "image/rom_header.h"

#include <optional>
#include <string_view>

namespace kestrel {

// The letter of a language ('J', 'E', ...); '?' for Unknown.
char LanguageLetter(GameLanguage language);
// "Japanese", "English", ...; "???" for Unknown.
std::string_view LanguageEnglishName(GameLanguage language);

// What the two tests of the header decided, each on its own.
struct BuildMatch {
    bool codeKnown = false;  // a known prefix and one of the six language letters
    bool titleKnown = false; // one of the five titles
    // Present once the code's prefix is known: the language of its letter.
    std::optional<GameLanguage> language;
    // Present for a known title, which alone decides the family.
    std::optional<Family> family;
    std::string_view game; // "Ruby", "Sapphire", ...; empty for an unknown title
    // Present when the offset table has a row for the title, letter and version.
    std::optional<Bases> bases;

    // Only a known code and title with a row of the offset table may be read or written:
    // a build without a row is refused, never handled at a guessed position.
    bool accepted() const { return codeKnown && titleKnown && family && bases; }
};

// Pure: reads no file. Never throws. `maleRival` picks the rival column of RSE.
BuildMatch IdentifyBuild(const RomHeader& header, bool maleRival);

// A ROM that was identified and accepted: everything reading and writing it needs.
struct AcceptedRom {
    RomHeader header;
    Family family = Family::Rse;
    GameLanguage language = GameLanguage::Unknown;
    bool maleRival = false;
    Bases bases;

    friend bool operator==(const AcceptedRom&, const AcceptedRom&) = default;
};

// The accepted ROM of `header`, or nothing when IdentifyBuild does not accept it.
std::optional<AcceptedRom> AcceptRom(const RomHeader& header, bool maleRival);

} // namespace kestrel
