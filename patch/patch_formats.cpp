/*
 * Turns byte changes into runs and encodes runs as IPS or BPS. RunsOf gives the form both encoders
 * rely on: ascending offsets, no overlap, and a gap between neighbouring runs. Both append to a
 * byte vector from front to back, which lets MakeBps finish with a checksum over all it has
 * written.
 */
#include "patch_formats.h"

#include "image/crc32.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

namespace kestrel::patch {

std::vector<ChangeRun> RunsOf(std::vector<ByteChange> changes) {
    std::sort(changes.begin(), changes.end(),
              [](const ByteChange& x, const ByteChange& y) { return x.offset < y.offset; });
    std::vector<ChangeRun> runs;
    for (const ByteChange& change : changes) {
        // An unchanged byte also splits a run: changes at 5, 6 and 7 where the one at 6 alters
        // nothing give two runs, at 5 and at 7.
        if (change.before == change.after)
            continue;
        if (runs.empty() || runs.back().offset + runs.back().bytes.size() != change.offset)
            runs.push_back({change.offset, {}});
        runs.back().bytes.push_back(change.after);
    }
    return runs;
}

std::optional<PatchFormat> PatchFormatOf(const std::filesystem::path& out) {
    const std::u8string utf8 = out.extension().u8string();
    std::string extension(utf8.begin(), utf8.end());
    // The unsigned parameter matters: tolower is undefined for the negative values a plain char
    // can give for UTF-8 bytes.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".ips")
        return PatchFormat::Ips;
    if (extension == ".bps")
        return PatchFormat::Bps;
    return std::nullopt;
}

namespace {

// Byte by byte: GCC 12 warns falsely about an insert of a literal into an empty vector.
void AppendText(std::vector<std::uint8_t>& out, std::string_view text) {
    for (const char c : text)
        out.push_back(static_cast<std::uint8_t>(c));
}

// Writes the lowest `bytes` bytes of value, highest first: 0x012345 in 3 bytes gives 01 23 45.
void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendLittleEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

} // namespace

std::vector<std::uint8_t> MakeIps(const std::vector<ChangeRun>& runs,
                                  const std::function<std::uint8_t(std::uint64_t)>& unchangedByte) {
    std::vector<std::uint8_t> out;
    AppendText(out, "PATCH");
    for (const ChangeRun& run : runs) {
        const std::uint64_t end = run.offset + run.bytes.size();
        std::uint64_t next = run.offset;
        while (next < end) {
            // Stepping back still makes progress, as the record then holds at least two bytes: a
            // single change at 0x454F46 becomes a record of length 2 at 0x454F45.
            const std::uint64_t start = next == kIpsEofOffset ? next - 1 : next;
            if (start >= kIpsOffsetLimit)
                throw PatchRefused("byte " + std::to_string(start) +
                                   " lies beyond the 16 MiB an IPS patch can reach; write a "
                                   ".bps patch instead");
            // A run of 70000 bytes at 0 becomes a record of 65535 at 0 and one of 4465 at 65535.
            const std::uint64_t length = std::min<std::uint64_t>(end - start, kIpsMaxRecord);
            AppendBigEndian(out, start, 3);
            AppendBigEndian(out, length, 2);
            // Only the byte stepped back to can lie before the run; inside a long run that byte is
            // simply sent twice, with the same value.
            for (std::uint64_t at = start; at < start + length; ++at)
                out.push_back(at < run.offset ? unchangedByte(at) : run.bytes[at - run.offset]);
            next = start + length;
        }
    }
    AppendText(out, "EOF");
    return out;
}

// For example, 127 gives FF, 128 gives 00 80 and 300 gives 2C 81.
void AppendBpsNumber(std::vector<std::uint8_t>& out, std::uint64_t value) {
    for (;;) {
        const auto low = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
        if (value == 0) {
            out.push_back(static_cast<std::uint8_t>(0x80 | low));
            return;
        }
        out.push_back(low);
        --value;
    }
}

std::vector<std::uint8_t> MakeBps(std::uint64_t size, const std::vector<ChangeRun>& runs,
                                  std::uint32_t sourceCrc, std::uint32_t targetCrc) {
    enum : std::uint64_t { kSourceRead = 0, kTargetRead = 1 };
    std::vector<std::uint8_t> out;
    AppendText(out, "BPS1");
    AppendBpsNumber(out, size);
    AppendBpsNumber(out, size);
    AppendBpsNumber(out, 0);
    std::uint64_t done = 0;
    for (const ChangeRun& run : runs) {
        // An empty run would make the length minus one below wrap around.
        if (run.bytes.empty())
            continue;
        // A command holds its length less one above two bits of action: 10 unchanged bytes give 9
        // * 4 + 0 = 36, a run of 3 gives 2 * 4 + 1 = 9.
        if (run.offset > done)
            AppendBpsNumber(out, ((run.offset - done - 1) << 2) | kSourceRead);
        AppendBpsNumber(out, ((run.bytes.size() - 1) << 2) | kTargetRead);
        out.insert(out.end(), run.bytes.begin(), run.bytes.end());
        done = run.offset + run.bytes.size();
    }
    if (size > done)
        AppendBpsNumber(out, ((size - done - 1) << 2) | kSourceRead);
    AppendLittleEndian32(out, sourceCrc);
    AppendLittleEndian32(out, targetCrc);
    // The argument is computed before anything is appended, so this CRC covers everything up to
    // and including the target's CRC.
    AppendLittleEndian32(out, Crc32(out));
    return out;
}

} // namespace kestrel::patch
