/*
 * Holds two fixed tables of display names in memory and hands each out as a read-only view. The
 * tables are private to this source file, so other code reaches them through the two accessors,
 * which do no lookup, range check or translation. The tables are constants built into the program:
 * nothing has to be initialised first, no call changes anything, and the accessors can be called
 * in any order and from several threads at once. Compile-time checks tie the length of each table
 * to the count published in the header, so a caller may size its loops by either.
 */
#include "name_lists.h"

#include <iterator>

namespace kestrel {
namespace {

// Rows of ten, as the games number them. Indices 252..275 of the species list are
// placeholders for numbers the games leave unused; the third generation follows in
// the games' internal order, not the national one. Item index = the game's item number.
// clang-format off
constexpr std::string_view kSpecies[] = {
    // 0..9
    "No Pokémon", "Bulbasaur", "Ivysaur", "Venusaur", "Charmander", "Charmeleon", "Charizard",
    "Squirtle", "Wartortle", "Blastoise",
    // 10..19
    "Caterpie", "Metapod", "Butterfree", "Weedle", "Kakuna", "Beedrill", "Pidgey", "Pidgeotto",
    "Pidgeot", "Rattata",
    // 20..29
    "Raticate", "Spearow", "Fearow", "Ekans", "Arbok", "Pikachu", "Raichu", "Sandshrew",
    "Sandslash", "Nidoran (F)",
    // 30..39
    "Nidorina", "Nidoqueen", "Nidoran (M)", "Nidorino", "Nidoking", "Clefairy", "Clefable",
    "Vulpix", "Ninetails", "Jigglypuff",
    // 40..49
    "Wigglytuff", "Zubat", "Golbat", "Oddish", "Gloom", "Vileplume", "Paras", "Parasect", "Venonat",
    "Venomoth",
    // 50..59
    "Diglett", "Dugtrio", "Meowth", "Persian", "Psyduck", "Golduck", "Mankey", "Primeape",
    "Growlithe", "Arcanine",
    // 60..69
    "Poliwag", "Poliwhirl", "Poliwrath", "Abra", "Kadabra", "Alakazam", "Machop", "Machoke",
    "Machamp", "Bellsprout",
    // 70..79
    "Weepinbell", "Victreebell", "Ventacool", "Tentacruel", "Geodude", "Graveler", "Golem",
    "Ponyta", "Rapidash", "Slowpoke",
    // 80..89
    "Slowbro", "Magnemite", "Magneton", "Farfetch'd", "Doduo", "Dodrio", "Seel", "Dewgong",
    "Grimer", "Muk",
    // 90..99
    "Shellder", "Cloyster", "Gastly", "Haunter", "Gengar", "Onix", "Drowzee", "Hypno", "Krabby",
    "Kingler",
    // 100..109
    "Voltorb", "Electrode", "Exeggcute", "Exeggcutor", "Cubone", "Marowak", "Hitmonlee",
    "Hitmonchan", "Lickitung", "Koffing",
    // 110..119
    "Weezing", "Rhyhorn", "Rhydon", "Chansey", "Tangela", "Kangaskhan", "Horsea", "Seadra",
    "Goldeen", "Seaking",
    // 120..129
    "Staryu", "Starmie", "Mr. Mime", "Scyther", "Jynx", "Electabuzz", "Magmar", "Pinsir", "Tauros",
    "Magikarp",
    // 130..139
    "Gyarados", "Lapras", "Ditto", "Eevee", "Vaporeon", "Jolteon", "Flareon", "Porygon", "Omanyte",
    "Omastar",
    // 140..149
    "Kabuto", "Kabutops", "Aerodactyl", "Snorlax", "Articuno", "Zapdos", "Moltres", "Dratini",
    "Dragonair", "Dragonite",
    // 150..159
    "Mewtwo", "Mew", "Chikorita", "Bayleef", "Meganium", "Cyndaquil", "Quilava", "Typhlosion",
    "Totodile", "Croconaw",
    // 160..169
    "Feraligatr", "Sentret", "Furret", "Hoothoot", "Noctowl", "Ledyba", "Ledian", "Spinarak",
    "Ariados", "Crobat",
    // 170..179
    "Chinchou", "Lanturn", "Pichu", "Cleffa", "Igglybuff", "Togepi", "Togetic", "Natu", "Xatu",
    "Mareep",
    // 180..189
    "Flaaffy", "Ampharos", "Bellossom", "Marill", "Azumarill", "Sudowoodo", "Politoed", "Hoppip",
    "Skiploom", "Jumpluff",
    // 190..199
    "Aipom", "Sunkern", "Sunflora", "Yanma", "Wooper", "Quagsire", "Espeon", "Umbreon", "Murkrow",
    "Slowking",
    // 200..209
    "Misdreavus", "Unown", "Wobbuffet", "Girafarig", "Pineco", "Forretress", "Dunsparce", "Gligar",
    "Steelix", "Snubbull",
    // 210..219
    "Granbull", "Qwilfish", "Scizor", "Shuckle", "Heracross", "Sneasel", "Teddiursa", "Ursaring",
    "Slugma", "Magcargo",
    // 220..229
    "Swinub", "Piloswine", "Corsola", "Remoraid", "Octillery", "Delibird", "Mantine", "Skarmory",
    "Houndour", "Houndoom",
    // 230..239
    "Kingdra", "Phanpy", "Donphan", "Porygon2", "Stantler", "Smeargle", "Tyrogue", "Hitmontop",
    "Smoochum", "Elekid",
    // 240..249
    "Magby", "Miltank", "Blissey", "Raikou", "Entei", "Suicune", "Larvitar", "Pupitar", "Tyranitar",
    "Lugia",
    // 250..259
    "Hooh", "Celebi", "252", "253", "254", "255", "256", "257", "258", "259",
    // 260..269
    "260", "261", "262", "263", "264", "265", "266", "267", "268", "269",
    // 270..279
    "270", "271", "272", "273", "274", "275", "Treecko", "Grovyle", "Sceptile", "Torchic",
    // 280..289
    "Combusken", "Blaziken", "Mudkip", "Marshtomp", "Swampert", "Poochyena", "Mightyena",
    "Zigzagoon", "Linoone", "Wurmple",
    // 290..299
    "Silcoon", "Beautifly", "Cascoon", "Dustox", "Lotad", "Lombre", "Ludicolo", "Seedot", "Nuzleaf",
    "Shiftry",
    // 300..309
    "Nincada", "Ninjask", "Shedinja", "Taillow", "Swellow", "Shroomish", "Breloom", "Spinda",
    "Wingull", "Pelipper",
    // 310..319
    "Surskit", "Masquerain", "Wailmer", "Wailord", "Skitty", "Delcatty", "Kekleon", "Baltoy",
    "Claydol", "Nosepass",
    // 320..329
    "Torkoal", "Sableye", "Barboach", "Whiscash", "Luvdisc", "Corphish", "Crawdaunt", "Feebas",
    "Milotic", "Carvanha",
    // 330..339
    "Sharpedo", "Trapinch", "Vibrava", "Flygon", "Makuhita", "Hariyama", "Electrike", "Manectric",
    "Numel", "Camerupt",
    // 340..349
    "Spheal", "Sealeo", "Walrein", "Cacnea", "Cacturne", "Snorunt", "Glalie", "Lunatone", "Solrock",
    "Azurill",
    // 350..359
    "Spoink", "Grumpig", "Plusle", "Minun", "Mawile", "Meditite", "Medicham", "Swablu", "Altaria",
    "Wynaut",
    // 360..369
    "Duskull", "Dusclops", "Roselia", "Slakoth", "Vigoroth", "Slaking", "Gulpin", "Swalot",
    "Tropius", "Whismur",
    // 370..379
    "Loudred", "Exploud", "Clamperl", "Huntail", "Gorebyss", "Absol", "Shuppet", "Banette",
    "Seviper", "Zangoose",
    // 380..389
    "Relicanth", "Aron", "Lairon", "Aggron", "Castform", "Volbeat", "Illumise", "Lileep", "Cradily",
    "Anorith",
    // 390..399
    "Armaldo", "Ralts", "Kirlia", "Gardevoir", "Bagon", "Shelgon", "Salamence", "Beldum", "Metang",
    "Metagross",
    // 400..409
    "Regirock", "Regice", "Registeel", "Kyogre", "Groudon", "Rayquaza", "Latias", "Latios",
    "Jirachi", "Deoxys",
    // 410..410
    "Chimecho",
};

constexpr std::string_view kItems[] = {
    // 0..9
    "--------", "Master Ball", "Ultra Ball", "Great Ball", "Poké Ball", "Safari Ball", "Net Ball",
    "Dive Ball", "Nest Ball", "Repeat Ball",
    // 10..19
    "Timer Ball", "Luxury Ball", "Premier Ball", "Potion", "Antidote", "Burn Heal", "Ice Heal",
    "Awakening", "Parlyz Heal", "Full Restore",
    // 20..29
    "Max Potion", "Hyper Potion", "Super Potion", "Full Heal", "Revive", "Max Revive",
    "Fresh Water", "Soda Pop", "Lemonade", "Moomoo Milk",
    // 30..39
    "Energypowder", "Energy Root", "Heal Powder", "Revival Herb", "Ether", "Max Ether", "Elixir",
    "Max Elixir", "Lava Cookie", "Blue Flute",
    // 40..49
    "Yellow Flute", "Red Flute", "Black Flute", "White Flute", "Berry Juice", "Sacred Ash",
    "Shoal Salt", "Shoal Shell", "Red Shard", "Blue Shard",
    // 50..59
    "Yellow Shard", "Green Shard", "????????", "????????", "????????", "????????", "????????",
    "????????", "????????", "????????",
    // 60..69
    "????????", "????????", "????????", "HP Up", "Protein", "Iron", "Carbos", "Calcium",
    "Rare Candy", "PP Up",
    // 70..79
    "Zinc", "PP Max", "????????", "Guard Spec.", "Dire Hit", "X Attack", "X Defend", "X Speed",
    "X Accuracy", "X Special",
    // 80..89
    "Poké Doll", "Fluffy Tail", "????????", "Super Repel", "Max Repel", "Escape Rope", "Repel",
    "????????", "????????", "????????",
    // 90..99
    "????????", "????????", "????????", "Sun Stone", "Moon Stone", "Fire Stone", "Thunderstone",
    "Water Stone", "Leaf Stone", "????????",
    // 100..109
    "????????", "????????", "????????", "Tinymushroom", "Big Mushroom", "????????", "Pearl",
    "Big Pearl", "Stardust", "Star Piece",
    // 110..119
    "Nugget", "Heart Scale", "????????", "????????", "????????", "????????", "????????", "????????",
    "????????", "????????",
    // 120..129
    "????????", "Orange Mail", "Harbor Mail", "Glitter Mail", "Mech Mail", "Wood Mail", "Wave Mail",
    "Bead Mail", "Shadow Mail", "Tropic Mail",
    // 130..139
    "Dream Mail", "Fab Mail", "Retro Mail", "Cheri Berry", "Chesto Berry", "Pecha Berry",
    "Rawst Berry", "Aspear Berry", "Leppa Berry", "Oran Berry",
    // 140..149
    "Persim Berry", "Lum Berry", "Sitrus Berry", "Figy Berry", "Wiki Berry", "Mago Berry",
    "Aguav Berry", "Iapapa Berry", "Razz Berry", "Bluk Berry",
    // 150..159
    "Nanab Berry", "Wepear Berry", "Pinap Berry", "Pomeg Berry", "Kelpsy Berry", "Qualot Berry",
    "Hondew Berry", "Grepa Berry", "Tamato Berry", "Cornn Berry",
    // 160..169
    "Magost Berry", "Rabuta Berry", "Nomel Berry", "Spelon Berry", "Pamtre Berry", "Watmel Berry",
    "Durin Berry", "Belue Berry", "Liechi Berry", "Ganlon Berry",
    // 170..179
    "Salac Berry", "Petaya Berry", "Apicot Berry", "Lansat Berry", "Starf Berry", "Enigma Berry",
    "????????", "????????", "????????", "Brightpowder",
    // 180..189
    "White Herb", "Macho Brace", "Exp. Share", "Quick Claw", "Soothe Bell", "Mental Herb",
    "Choice Band", "King's Rock", "Silverpowder", "Amulet Coin",
    // 190..199
    "Cleanse Tag", "Soul Dew", "Deepseatooth", "Deepseascale", "Smoke Ball", "Everstone",
    "Focus Band", "Lucky Egg", "Scope Lens", "Metal Coat",
    // 200..209
    "Leftovers", "Dragon Scale", "Light Ball", "Soft Sand", "Hard Stone", "Miracle Seed",
    "Blackglasses", "Black Belt", "Magnet", "Mystic Water",
    // 210..219
    "Sharp Beak", "Poison Barb", "Nevermeltice", "Spell Tag", "Twistedspoon", "Charcoal",
    "Dragon Fang", "Silk Scarf", "Up-grade", "Shell Bell",
    // 220..229
    "Sea Incense", "Lax Incense", "Lucky Punch", "Metal Powder", "Thick Club", "Stick", "????????",
    "????????", "????????", "????????",
    // 230..239
    "????????", "????????", "????????", "????????", "????????", "????????", "????????", "????????",
    "????????", "????????",
    // 240..249
    "????????", "????????", "????????", "????????", "????????", "????????", "????????", "????????",
    "????????", "????????",
    // 250..259
    "????????", "????????", "????????", "????????", "Red Scarf", "Blue Scarf", "Pink Scarf",
    "Green Scarf", "Yellow Scarf", "Mach Bike",
    // 260..269
    "Coin Case", "Itemfinder", "Old Rod", "Good Rod", "Super Rod", "S.s. Ticket", "Contest Pass",
    "????????", "Wailmer Pail", "Devon Goods",
    // 270..279
    "Soot Sack", "Basement Key", "Acro Bike", "PokéBlock Case", "Letter", "Eon Ticket", "Red Orb",
    "Blue Orb", "Scanner", "Go-goggles",
    // 280..289
    "Meteorite", "Rm. 1 Key", "Rm. 2 Key", "Rm. 4 Key", "Rm. 6 Key", "Storage Key", "Root Fossil",
    "Claw Fossil", "Devon Scope", "TM01",
    // 290..299
    "TM02", "TM03", "TM04", "TM05", "TM06", "TM07", "TM08", "TM09", "TM10", "TM11",
    // 300..309
    "TM12", "TM13", "TM14", "TM15", "TM16", "TM17", "TM18", "TM19", "TM20", "TM21",
    // 310..319
    "TM22", "TM23", "TM24", "TM25", "TM26", "TM27", "TM28", "TM29", "TM30", "TM31",
    // 320..329
    "TM32", "TM33", "TM34", "TM35", "TM36", "TM37", "TM38", "TM39", "TM40", "TM41",
    // 330..339
    "TM42", "TM43", "TM44", "TM45", "TM46", "TM47", "TM48", "TM49", "TM50", "HM01",
    // 340..349
    "HM02", "HM03", "HM04", "HM05", "HM06", "HM07", "HM08", "????????", "????????", "Oak's Parcel",
    // 350..359
    "Poké Flute", "Secret Key", "Bike Voucher", "Gold Teeth", "Old Amber", "Card Key", "Lift Key",
    "Helix Fossil", "Dome Fossil", "Silph Scope",
    // 360..369
    "Bicycle", "Town Map", "VS Seeker", "Fame Checker", "Tm Case", "Berry Pouch", "Teachy TV",
    "Tri-pass", "Rainbow Pass", "Tea",
    // 370..374
    "Mysticticket", "Auroraticket", "Powder Jar", "Ruby", "Sapphire",
};
// clang-format on

static_assert(std::size(kSpecies) == kSpeciesCount);
// Both arrays leave their bound to the compiler, which is what gives these checks their force.
// With the bound written out, a missing name would compile and leave an empty string at the end. A
// forgotten comma is caught too: C++ joins adjacent literals, so "TM01" "TM02" would become one
// entry, the array would hold 374 names, and the build would stop. Only the length is compared,
// though. Two swapped names, or one added and another dropped, still pass, so the order has to be
// checked by eye against the row comments. A new last entry needs the header's count raised with
// it.
static_assert(std::size(kItems) == kItemCount);

} // namespace

// The result covers indices 0 to 410, with "No Pokémon" at 0, so a loop over real species starts
// at 1 and has to allow for the numeric placeholders. A National Pokédex number works as an index
// only up to 251 (Celebi). Treecko, 252 in that numbering, is at 276 here, while index 252 yields
// the text "252". Indexing a span is not range-checked, so a number read from elsewhere must be
// compared with the size first; 411 is already past the end.
std::span<const std::string_view> SpeciesNames() {
    // The array converts to a span by itself, taking the length from the array's type, so no count
    // is repeated here that could fall out of step. No name is copied. The array has static
    // storage, which is why the view may outlive the call: callers can keep the span, or single
    // names out of it, for as long as the program runs.
    return kSpecies;
}

std::span<const std::string_view> ItemNames() {
    // The elements are views of string literals, so their lengths count bytes, not characters: in
    // UTF-8 "Poké Ball" has nine characters but ten bytes, since the é takes two. Code that pads,
    // cuts or measures names must decode them first. The literals have no u8 prefix, so the UTF-8
    // the header promises also depends on the compiler reading this source as UTF-8 and using it
    // for ordinary strings.
    return kItems;
}

} // namespace kestrel
