/*
 * Rebuilds an edited image in memory from a source and an IPS or BPS patch. Both appliers walk the
 * patch with a bounds-checked cursor and return a new vector, so the source is left as it was. For
 * BPS the twelve-byte footer is read first and kept out of the cursor's range; its CRC32s check
 * the patch before it is parsed, the source before any action runs and the target at the end.
 */
#include "patch_applier.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrel::testing {

namespace {

[[noreturn]] void Malformed(const std::string& what) {
    throw std::runtime_error(what);
}

std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
    return static_cast<std::uint32_t>(crc32(0, data, static_cast<uInt>(size)));
}

// Holds a reference, so the vector must outlive the cursor. end_ may lie before the vector's end,
// as ApplyBps uses it, and at_ never passes end_, which keeps the subtraction in Next from
// wrapping.
class Cursor {
  public:
    Cursor(const std::vector<std::uint8_t>& bytes, std::size_t end) : bytes_(bytes), end_(end) {}
    bool AtEnd() const { return at_ >= end_; }
    std::size_t at() const { return at_; }
    std::uint8_t Byte() {
        if (at_ >= end_)
            Malformed("patch ends early at " + std::to_string(at_));
        return bytes_[at_++];
    }
    std::uint64_t BigEndian(int count) {
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | Byte();
        return value;
    }
    // BPS number: seven bits a byte, low first; the last byte has 0x80 set; every
    // byte after the first adds its weight once more.
    std::uint64_t Number() {
        // Example: 0x7F 0x80 gives 127 + 128 + 0 = 255, and 0x00 0x80 gives 128. Adding the weight
        // makes two-byte numbers start where one-byte ones stop (127), so no value has two
        // spellings.
        std::uint64_t value = 0, shift = 1;
        for (;;) {
            const std::uint8_t x = Byte();
            value += (x & 0x7F) * shift;
            if (x & 0x80)
                return value;
            shift <<= 7;
            value += shift;
        }
    }
    bool Next(std::string_view text) const {
        return end_ - at_ >= text.size() &&
               std::equal(text.begin(), text.end(),
                          bytes_.begin() + static_cast<std::ptrdiff_t>(at_));
    }
    void Expect(std::string_view text) {
        if (!Next(text))
            Malformed("expected \"" + std::string(text) + "\" at " + std::to_string(at_));
        at_ += text.size();
    }

  private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t end_;
    std::size_t at_ = 0;
};

} // namespace

std::vector<std::uint8_t> ApplyIps(const std::vector<std::uint8_t>& source,
                                   const std::vector<std::uint8_t>& patch) {
    std::vector<std::uint8_t> target = source;
    Cursor in(patch, patch.size());
    in.Expect("PATCH");
    for (;;) {
        // Like any patcher, stop at the first offset that reads as "EOF".
        if (in.Next("EOF"))
            break;
        const std::uint64_t offset = in.BigEndian(3);
        std::uint64_t length = in.BigEndian(2);
        std::uint8_t fill = 0;
        const bool rle = length == 0;
        // A zero length marks a run: a two-byte count and one fill byte follow instead of data. 00
        // 00 10, 00 00, 00 04, FF puts four 0xFF at 0x10.
        if (rle) {
            length = in.BigEndian(2);
            fill = in.Byte();
        }
        // A record may reach past the source's end; the target grows to fit, and a gap before the
        // record reads as zeros.
        if (target.size() < offset + length)
            target.resize(offset + length);
        for (std::uint64_t i = 0; i < length; ++i)
            target[offset + i] = rle ? fill : in.Byte();
    }
    return target;
}

BpsFooter ReadBpsFooter(const std::vector<std::uint8_t>& patch) {
    // Four bytes of magic and twelve of footer are the least possible; below twelve, the
    // subtraction for the footer's position would wrap.
    if (patch.size() < 16)
        Malformed("BPS patch too short");
    auto word = [&](std::size_t at) {
        return static_cast<std::uint32_t>(patch[at]) |
               static_cast<std::uint32_t>(patch[at + 1]) << 8 |
               static_cast<std::uint32_t>(patch[at + 2]) << 16 |
               static_cast<std::uint32_t>(patch[at + 3]) << 24;
    };
    const std::size_t end = patch.size() - 12;
    return {word(end), word(end + 4), word(end + 8)};
}

std::vector<std::uint8_t> ApplyBps(const std::vector<std::uint8_t>& source,
                                   const std::vector<std::uint8_t>& patch) {
    const BpsFooter footer = ReadBpsFooter(patch);
    // The patch's own CRC32 covers all but its last four bytes, so the source and target CRC32s
    // lie under it too.
    if (Crc(patch.data(), patch.size() - 4) != footer.patch)
        Malformed("patch CRC32 mismatch");
    Cursor in(patch, patch.size() - 12);
    in.Expect("BPS1");
    if (in.Number() != source.size())
        Malformed("source size mismatch");
    const std::uint64_t targetSize = in.Number();
    const std::uint64_t metadata = in.Number();
    for (std::uint64_t i = 0; i < metadata; ++i)
        in.Byte();
    if (Crc(source.data(), source.size()) != footer.source)
        Malformed("source CRC32 mismatch");

    std::vector<std::uint8_t> target;
    target.reserve(targetSize);
    std::int64_t sourceRelative = 0, targetRelative = 0;
    while (!in.AtEnd()) {
        const std::uint64_t data = in.Number();
        // The low two bits pick the action, the rest is the length less one: 13 is action 1 with
        // length 4.
        const std::uint64_t length = (data >> 2) + 1;
        switch (data & 3) {
        case 0: // SourceRead: the source's bytes at the same position
            for (std::uint64_t i = 0; i < length; ++i) {
                if (target.size() >= source.size())
                    Malformed("SourceRead past the source");
                target.push_back(source[target.size()]);
            }
            break;
        case 1: // TargetRead: bytes from the patch
            for (std::uint64_t i = 0; i < length; ++i)
                target.push_back(in.Byte());
            break;
        case 2:   // SourceCopy
        case 3: { // TargetCopy
            // The lowest bit is the sign: 4 moves forward by 2, 5 back by 2. Each kind of copy
            // keeps its own position, which carries over to its next action.
            const std::uint64_t raw = in.Number();
            const std::int64_t delta = static_cast<std::int64_t>(raw >> 1) * ((raw & 1) ? -1 : 1);
            std::int64_t& relative = (data & 3) == 2 ? sourceRelative : targetRelative;
            relative += delta;
            // Copying byte by byte lets a TargetCopy read what it has just written: from the A of
            // a target ending in AB, length 4 appends ABAB.
            for (std::uint64_t i = 0; i < length; ++i) {
                const auto at = static_cast<std::size_t>(relative++);
                target.push_back((data & 3) == 2 ? source.at(at) : target.at(at));
            }
            break;
        }
        }
    }
    if (target.size() != targetSize)
        Malformed("target size mismatch");
    if (Crc(target.data(), target.size()) != footer.target)
        Malformed("target CRC32 mismatch");
    return target;
}

} // namespace kestrel::testing
