// Feeds arbitrary files through the header reader, the identification and the readers.
// The input is the ROM file itself; its first 82 bytes (below the header at 0xA0) also
// steer the run: family, bases as numbers or as raw text, values for a planned write.
// Only RomError may escape the core (for bases that are not decimal text too); anything
// else, or any sanitizer report, is a finding.
#include "kestrel_core.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path& RomPath() {
    static const fs::path path = [] {
        fs::path p = fs::temp_directory_path() /
                     ("kestrel-fuzz-" + std::to_string(::getpid()) + ".gba");
        std::atexit([] {
            std::error_code ignored;
            fs::remove(RomPath(), ignored);
        });
        return p;
    }();
    return path;
}

void WriteFile(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(RomPath().c_str(), "wb");
    if (file == nullptr)
        std::abort(); // the temporary folder is not usable: nothing can be tested
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
}

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t byte(std::size_t at) const { return at < size ? data[at] : 0; }
    unsigned word(std::size_t at) const { return byte(at) | unsigned{byte(at + 1)} << 8; }
    std::string text(std::size_t at, std::size_t length) const {
        std::string out;
        for (std::size_t i = at; i < at + length && i < size && data[i] != 0; ++i)
            out += static_cast<char>(data[i]);
        return out;
    }
};

template <typename Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const kestrel::RomError&) {
    }
}

kestrel::StarterValues ValuesFrom(const Input& in) {
    kestrel::StarterValues v;
    // Spread over -100..1175 so that values with and without a byte form both occur.
    const auto value = [&](std::size_t at) { return int{in.byte(at)} * 5 - 100; };
    for (std::size_t i = 0; i < 6; ++i)
        v.species[i] = value(8 + i);
    v.starterLevel = value(14);
    v.heldItem = value(15);
    for (std::size_t i = 0; i < 3; ++i) {
        v.rivalLevel[i] = value(76 + i);
        v.rivalItem[i] = value(79 + i);
    }
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input in{data, size};
    WriteFile(data, size);
    const fs::path& rom = RomPath();

    // The identification road, as the window takes it.
    std::optional<kestrel::RomHeader> header;
    Guarded([&] { header = kestrel::ReadRomHeader(rom); });
    if (header) {
        if (header->title.size() != 12 || header->code.size() != 4 || header->version.empty())
            std::abort();
        for (const bool male : {true, false}) {
            // The text interface must accept exactly what the typed one does.
            const kestrel::RomMatch match = kestrel::MatchRom(*header, male);
            const std::optional<kestrel::AcceptedRom> accepted = kestrel::AcceptRom(*header, male);
            if (match.accepted() != accepted.has_value())
                std::abort();
            if (accepted)
                Guarded([&] { kestrel::ReadStarters(rom, accepted->family, accepted->bases); });
        }
    }

    // Headers no file gives: fields of any length taken from the input.
    kestrel::MatchRom(kestrel::RomHeader{in.text(16, in.byte(1) % 16), in.text(32, in.byte(2) % 6),
                                         in.text(40, in.byte(3) % 4)},
                      (in.byte(1) & 0x80) != 0);

    // Arbitrary families and bases: small numbers, so that the file often covers every
    // position, or raw text for the decimal parser.
    static const char* const kFamilies[] = {"", "R", "RSE", "FRLG", "xyz", "FRLGX"};
    const std::string family = kFamilies[in.byte(0) % 6];
    std::string a, b, c;
    if ((in.byte(0) & 0x80) != 0) {
        a = in.text(44, 20);
        b = in.text(64, 6);
        c = in.text(70, 6);
    } else {
        const unsigned span = static_cast<unsigned>(size) + 64;
        a = std::to_string(in.word(2) % span);
        b = std::to_string(in.word(4) % span);
        c = std::to_string(in.word(6) % span);
    }
    std::optional<kestrel::StarterValues> values;
    Guarded([&] { values = kestrel::ReadStarters(rom, family, a, b, c); });
    Guarded([&] { kestrel::FindRivalRecords(rom, family, b); });
    Guarded([&] {
        try {
            kestrel::PlanStarterWrites(rom, family, a, b, c, values ? *values : ValuesFrom(in));
        } catch (const kestrel::RomError& e) {
            // Every value read from a file has a byte form: it must be writable back.
            if (values && e.kind() == kestrel::RomError::Kind::NoByteForm)
                std::abort();
            throw;
        }
    });
    return 0;
}
