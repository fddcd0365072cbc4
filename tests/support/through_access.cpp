/*
 * Wraps RomAccess in single calls that open a file by path, make one request and return the result
 * by value. The accepted ROM from either AcceptedOf overload tells the read, plan, write and
 * record helpers which layout to use. No RomAccess is kept between calls, so each helper sees the
 * file as the previous one left it.
 */
#include "through_access.h"

#include "file/rom_file.h"

#include <stdexcept>

namespace kestrel::testing {

namespace fs = std::filesystem;

namespace {

// Returns a reference, so a caller's own object is used itself, not a copy of it.
detail::FileOps& OpsOr(detail::FileOps* ops) {
    return ops ? *ops : detail::SystemFileOps();
}

} // namespace

AcceptedRom AcceptedOf(const Build& build, bool maleRival) {
    // std::to_string takes the uint8_t as an integer: version 1 becomes the text "1", not the
    // character with code 1.
    const RomHeader header{build.title, build.code, std::to_string(build.version)};
    const std::optional<AcceptedRom> accepted = AcceptRom(header, maleRival);
    if (!accepted)
        throw std::logic_error("the build " + build.code + " is not accepted");
    return *accepted;
}

RomHeader HeaderOf(const fs::path& rom, detail::FileOps* ops) {
    RomAccess file(OpsOr(ops), rom, RomAccess::Mode::Read);
    RomHeader header = file.Header();
    file.Close();
    return header;
}

AcceptedRom AcceptedOf(const fs::path& rom, bool maleRival) {
    const std::optional<AcceptedRom> accepted = AcceptRom(HeaderOf(rom), maleRival);
    if (!accepted)
        throw std::logic_error("the file's header is not accepted");
    return *accepted;
}

StarterRead ReadValues(const fs::path& rom, const AcceptedRom& accepted, detail::FileOps* ops) {
    RomAccess file(OpsOr(ops), rom, RomAccess::Mode::Read);
    StarterRead read = file.Read(accepted);
    file.Close();
    return read;
}

void WriteValues(const fs::path& rom, const AcceptedRom& accepted, const StarterValues& values,
                 detail::FileOps* ops) {
    // The returned plan is dropped: only an exception from this call stops the write. It is not
    // given `ops`, which therefore serves the write handle alone.
    PlanValueBytes(rom, accepted, values);
    RomAccess file(OpsOr(ops), rom, RomAccess::Mode::Write);
    file.Write(accepted, values);
}

std::vector<ByteWrite> PlanValues(const fs::path& rom, const AcceptedRom& accepted,
                                  const StarterValues& values) {
    RomAccess file(rom, RomAccess::Mode::Read);
    std::vector<ByteWrite> plan = file.Plan(accepted, values);
    file.Close();
    return plan;
}

std::array<std::optional<std::uint64_t>, 3> RivalRecordsOf(const fs::path& rom,
                                                           const AcceptedRom& accepted) {
    RomAccess file(rom, RomAccess::Mode::Read);
    const auto records = file.RivalRecords(accepted);
    file.Close();
    return records;
}

} // namespace kestrel::testing
