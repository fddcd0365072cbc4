// Writes a synthetic ROM image holding what an unmodified retail build holds at its
// positions (and the rival's trainer table with its later battles, an evolution table and
// level-up learnsets, all synthetic), for trying kestrel and kestrel-cli by hand
// and for the scripts that run the README's examples. No byte of a real game is used.
//   kestrel_make_rom OUT [emerald|firered]   English builds; default emerald
#include "synthetic_rom.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace kestrel::testing;
    // An option is no file name: "--help" would otherwise become a ROM of that name.
    const bool option = argc >= 2 && argv[1][0] == '-';
    if (argc < 2 || argc > 3 || option) {
        const std::string help = option ? argv[1] : "";
        (help == "--help" || help == "-h" ? std::cout : std::cerr)
            << "usage: kestrel_make_rom OUT [emerald|firered]\n";
        return help == "--help" || help == "-h" ? 0 : 1;
    }
    const std::string game = argc == 3 ? argv[2] : "emerald";
    Build build;
    if (game == "emerald") {
        build = EnglishEmerald();
    } else if (game == "firered") {
        build = EnglishFireRed();
    } else {
        std::cerr << "kestrel_make_rom: unknown game '" << game << "'\n";
        return 1;
    }
    try {
        MakeRetailRom(argv[1], build);
        PutLaterBattles(argv[1], build);
    } catch (const std::exception& error) {
        std::cerr << "kestrel_make_rom: " << argv[1] << ": " << error.what() << '\n';
        return 3;
    }
    return 0;
}
