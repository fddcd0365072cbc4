#include "synthetic_rom.h"

#include "kestrel_core.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace kestrel::testing {

namespace fs = std::filesystem;

Build EnglishEmerald() {
    return {"POKEMON EMER", "BPEE", 0, "RSE", 5971448, 3201841, 3202009, 725368};
}

Build EnglishRuby(std::uint8_t version) {
    if (version == 0)
        return {"POKEMON RUBY", "AXVE", 0, "RSE", 4159172, 2028213, 2028381, 532904};
    return {"POKEMON RUBY", "AXVE", version, "RSE", 4159200, 2028237, 2028405, 532936};
}

Build EnglishFireRed(std::uint8_t version) {
    if (version == 0)
        return {"POKEMON FIRE", "BPRE", 0, "FRLG", 1481653, 2340852, 0, 0};
    return {"POKEMON FIRE", "BPRE", version, "FRLG", 1481773, 2340964, 0, 0};
}

Build GermanLeafGreen() {
    return {"POKEMON LEAF", "BPGD", 0, "FRLG", 1481468, 2340512, 0, 0};
}

std::uint64_t MinimumSize(const Build& build) {
    const std::int64_t highest =
        std::max({build.a + 600, build.bMale + 200, build.bFemale + 200, build.c + 16});
    const std::uint64_t mib = 1024 * 1024;
    return (static_cast<std::uint64_t>(highest) / mib + 1) * mib;
}

namespace {

std::fstream OpenForUpdate(const fs::path& path) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open test file " + path.string());
    return file;
}

void PutBytes(std::fstream& file, std::uint64_t offset, const std::vector<std::uint8_t>& bytes) {
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void PutText(std::fstream& file, std::uint64_t offset, const std::string& text) {
    PutBytes(file, offset, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A species selection index as the game stores it (index 256 and above: game's + 1).
std::vector<std::uint8_t> SpeciesBytes(int index) {
    if (index <= 255)
        return {static_cast<std::uint8_t>(index), 0};
    return {static_cast<std::uint8_t>(index - 255), 1};
}

void PutRivalEntry(std::fstream& file, std::int64_t level, int species) {
    const auto l = static_cast<std::uint64_t>(level);
    PutBytes(file, l, {5});
    PutBytes(file, l + 2, SpeciesBytes(species));
    PutBytes(file, l + 4, {0, 0});
}

void CreateSparse(const fs::path& path, std::uint64_t size) {
    { std::ofstream create(path, std::ios::binary | std::ios::trunc); }
    fs::resize_file(path, size);
}

} // namespace

void MakeHeaderOnly(const fs::path& path, const std::string& title, const std::string& code,
                    std::uint8_t version, std::uint64_t size) {
    CreateSparse(path, size);
    auto file = OpenForUpdate(path);
    if (size >= 0xA0 + title.size())
        PutText(file, 0xA0, title);
    if (size >= 0xAC + code.size())
        PutText(file, 0xAC, code);
    if (size > 0xBC)
        PutBytes(file, 0xBC, {version});
    if (size > kHeaderComplementOffset) {
        std::array<std::uint8_t, 29> run{};
        file.seekg(static_cast<std::streamoff>(kHeaderTitleOffset));
        file.read(reinterpret_cast<char*>(run.data()), static_cast<std::streamsize>(run.size()));
        PutBytes(file, kHeaderComplementOffset, {HeaderComplement(run)});
    }
}

void MakeRom(const fs::path& path, const Build& build, std::uint64_t size) {
    MakeHeaderOnly(path, build.title, build.code, build.version,
                   size == 0 ? MinimumSize(build) : size);
}

void PutRetailValues(const fs::path& path, const Build& build) {
    auto file = OpenForUpdate(path);
    const auto a = static_cast<std::uint64_t>(build.a);
    if (build.family == "RSE") {
        PutBytes(file, a, {21, 1, 24, 1, 27, 1});
        PutBytes(file, static_cast<std::uint64_t>(build.c), {0x05, 0x21, 0x00, 0x22, 0x00, 0x23});
        for (const std::int64_t b : {build.bMale, build.bFemale}) {
            PutRivalEntry(file, b + 53, 279);
            PutRivalEntry(file, b + 109, 282);
            PutRivalEntry(file, b - 3, 276);
        }
    } else {
        PutBytes(file, a, SpeciesBytes(1));
        PutBytes(file, a + 461, SpeciesBytes(7));
        PutBytes(file, a + 515, SpeciesBytes(4));
        PutBytes(file, a + 5, SpeciesBytes(4));
        PutBytes(file, a + 466, SpeciesBytes(1));
        PutBytes(file, a + 520, SpeciesBytes(7));
        PutBytes(file, a + 217, {5, 0, 0});
        PutRivalEntry(file, build.bMale + 14, 4);
        PutRivalEntry(file, build.bMale + 6, 1);
        PutRivalEntry(file, build.bMale - 2, 7);
    }
}

void PutGiftCode(const fs::path& path, const Build& build) {
    if (build.family != "RSE")
        return;
    auto file = OpenForUpdate(path);
    const auto c = static_cast<std::uint64_t>(build.c);
    for (const auto& [at, opcode] : {std::pair{c + 1, 0x21}, {c + 3, 0x22}, {c + 5, 0x23}})
        PutBytes(file, at, {static_cast<std::uint8_t>(opcode)});
}

void MakeRetailRom(const fs::path& path, const Build& build, std::uint64_t size) {
    MakeRom(path, build, size);
    PutRetailValues(path, build);
}

std::array<std::uint64_t, 3> RivalRecordOffsets(const Build& build, bool maleRival) {
    const std::int64_t b = maleRival || build.family != "RSE" ? build.bMale : build.bFemale;
    const auto first = (static_cast<std::uint64_t>(b) + 30272) / 4 * 4;
    return {first + 120, first + 240, first};
}

std::array<std::uint64_t, 3> RivalPartyOffsets(const Build& build, bool maleRival) {
    const std::int64_t b = maleRival || build.family != "RSE" ? build.bMale : build.bFemale;
    const std::array<std::int64_t, 3> parties =
        build.family == "RSE" ? std::array<std::int64_t, 3>{b + 51, b + 107, b - 5}
                              : std::array<std::int64_t, 3>{b + 12, b + 4, b - 4};
    return {static_cast<std::uint64_t>(parties[0]), static_cast<std::uint64_t>(parties[1]),
            static_cast<std::uint64_t>(parties[2])};
}

void PutRivalRecords(const fs::path& path, const Build& build, std::uint8_t partyFlags) {
    auto file = OpenForUpdate(path);
    for (const bool male : {true, false}) {
        if (!male && build.family != "RSE")
            break;
        const auto parties = RivalPartyOffsets(build, male);
        const auto records = RivalRecordOffsets(build, male);
        for (std::size_t j = 0; j < 3; ++j) {
            const auto pointer = static_cast<std::uint32_t>(0x08000000 + parties[j]);
            PutBytes(file, records[j], {partyFlags});
            PutBytes(file, records[j] + 32, {1});
            PutBytes(file, records[j] + 36,
                     {static_cast<std::uint8_t>(pointer), static_cast<std::uint8_t>(pointer >> 8),
                      static_cast<std::uint8_t>(pointer >> 16),
                      static_cast<std::uint8_t>(pointer >> 24)});
        }
    }
}

void PokeByte(const fs::path& path, std::uint64_t offset, std::uint8_t value) {
    auto file = OpenForUpdate(path);
    PutBytes(file, offset, {value});
}

std::uint8_t PeekByte(const fs::path& path, std::uint64_t offset) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    char c = 0;
    if (!file.get(c))
        throw std::runtime_error("cannot read test file " + path.string());
    return static_cast<std::uint8_t>(c);
}

std::vector<std::uint8_t> ReadWholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(fs::file_size(path)));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void FillBytes(const fs::path& path, std::uint64_t offset, std::uint64_t count,
               std::uint8_t value) {
    if (offset + count > fs::file_size(path))
        throw std::runtime_error("fill beyond the end of test file " + path.string());
    auto file = OpenForUpdate(path);
    PutBytes(file, offset, std::vector<std::uint8_t>(static_cast<std::size_t>(count), value));
}

std::vector<std::uint64_t> DifferingOffsets(const std::vector<std::uint8_t>& before,
                                            const std::vector<std::uint8_t>& after) {
    if (before.size() != after.size())
        throw std::runtime_error("the file changed its size");
    std::vector<std::uint64_t> offsets;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            offsets.push_back(i);
    return offsets;
}

void UseStateFolder(const fs::path& folder) {
#ifdef _WIN32
    _wputenv_s(L"LOCALAPPDATA", folder.c_str());
#else
    ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
#endif
}

void ForceCrc32(const fs::path& path, std::uint32_t crc) {
    std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    if (bytes.size() < 4)
        throw std::runtime_error("test file too short to set its CRC32: " + path.string());
    // Four bytes taken from a register r by the CRC's table step leave a register that
    // depends on r xor the bytes alone, and each step can be undone: the table's top
    // bytes are all different. So undo four steps from the wanted register and xor in
    // the register before the bytes.
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t b = 0; b < 256; ++b) {
        std::uint32_t c = b;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        table[b] = c;
    }
    const std::span<const std::uint8_t> prefix(bytes.data(), bytes.size() - 4);
    const std::uint32_t before = ~Crc32(prefix);
    std::uint32_t reg = ~crc;
    for (int step = 0; step < 4; ++step) {
        std::uint32_t index = 0;
        while (table[index] >> 24 != reg >> 24)
            ++index;
        reg = ((reg ^ table[index]) << 8) | index;
    }
    const std::uint32_t word = reg ^ before;
    auto file = OpenForUpdate(path);
    PutBytes(file, bytes.size() - 4,
             {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
              static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)});
}

void MakeKnownRetailRom(const fs::path& path, const Build& build) {
    const RetailImage* known = nullptr;
    for (const RetailImage& image : KnownRetailImages())
        if (image.code == build.code && image.version == build.version)
            known = &image;
    if (known == nullptr)
        throw std::runtime_error("no known retail image of " + build.code);
    MakeRetailRom(path, build, known->size);
    PutRivalRecords(path, build, 0);
    ForceCrc32(path, known->crc32);
}

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ =
        fs::temp_directory_path() / ("kestrel-test-" + std::to_string(stamp) + "-" +
                                     std::to_string(random()) + "-" + std::to_string(counter++));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

} // namespace kestrel::testing
