// Feeds arbitrary files through the header reader, the identification and the readers,
// all through RomAccess. The input is the ROM file itself; its first 82 bytes (below the
// header at 0xA0) also steer the run: family, bases, values for a planned write. Only
// RomError may escape the core; anything else, or any sanitizer report, is a finding.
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
        fs::path p =
            fs::temp_directory_path() / ("kestrel-fuzz-" + std::to_string(::getpid()) + ".gba");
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

template <typename Step> void Guarded(Step&& step) {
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
    Guarded([&] {
        kestrel::RomAccess file(rom, kestrel::RomAccess::Mode::Read);
        header = file.Header();
        if (header->title.size() != 12 || header->code.size() != 4 || header->version.empty())
            std::abort();
        for (const bool male : {true, false}) {
            const kestrel::BuildMatch match = kestrel::IdentifyBuild(*header, male);
            const std::optional<kestrel::AcceptedRom> accepted = kestrel::AcceptRom(*header, male);
            if (match.accepted() != accepted.has_value())
                std::abort();
            if (accepted)
                Guarded([&] { file.Read(*accepted); });
        }
    });

    // Headers no file gives: fields of any length taken from the input.
    kestrel::IdentifyBuild(kestrel::RomHeader{in.text(16, in.byte(1) % 16),
                                              in.text(32, in.byte(2) % 6),
                                              in.text(40, in.byte(3) % 4)},
                           (in.byte(1) & 0x80) != 0);

    // Arbitrary families and bases: small numbers, so that the file often covers every
    // position, or numbers near the largest, for the checks of the places.
    kestrel::AcceptedRom any;
    any.family = (in.byte(0) & 1) != 0 ? kestrel::Family::Frlg : kestrel::Family::Rse;
    const std::uint64_t span = (in.byte(0) & 0x80) != 0 ? UINT64_MAX : std::uint64_t{size} + 64;
    any.bases = {in.word(2) % span, in.word(4) % span, in.word(6) % span};
    if ((in.byte(0) & 0x80) != 0)
        any.bases.rival = UINT64_MAX - in.word(4);
    std::optional<kestrel::StarterValues> values;
    Guarded([&] {
        kestrel::RomAccess file(rom, kestrel::RomAccess::Mode::Read);
        Guarded([&] { values = file.Read(any).values; });
        Guarded([&] { file.RivalRecords(any); });
        try {
            file.Plan(any, values ? *values : ValuesFrom(in));
        } catch (const kestrel::RomError& e) {
            // Every value read from a file has a byte form: it must be writable back.
            if (values && e.kind() == kestrel::RomError::Kind::NoByteForm)
                std::abort();
            throw;
        }
    });
    return 0;
}
