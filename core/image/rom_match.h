#pragma once

#include "image/family.h"
#include "image/rom_header.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrel {

// The release language a game code's last letter names (J, E, I, S, F, D), or Unknown
// for a letter that is none of the six.
enum class GameLanguage { Japanese, English, Italian, Spanish, French, German, Unknown };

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

// ---- The text interface, kept for the code built on it -------------------------------

// The language label of a code whose letter is none of the six ("???").
inline constexpr int kUnknownLanguage = 0;

// What one identification decided, as texts. Fields left empty mean "unchanged" to the
// window.
struct RomMatch {
    bool codeKnown = false;
    bool titleKnown = false;
    std::optional<int> language; // string number 1018..1023, or kUnknownLanguage
    std::optional<std::string> family, starterOffset, rivalOffset, giftCodeOffset;

    // True only when both tests passed and every base the family needs is present, so
    // a build without a row of the offset table is refused, never read or written.
    bool accepted() const;
};

// IdentifyBuild with the family and the bases as texts. Pure: reads no file. Never throws.
RomMatch MatchRom(const RomHeader& header, bool maleRival);

// The English name of a language string number, "???" for kUnknownLanguage.
const char* LanguageEnglishName(int language);

} // namespace kestrel
