#pragma once

#include <cstdint>
#include <span>

namespace kestrel::detail {

// The bytes of one image, read by offset: the open file gives one, a test an array.
class ImageReader {
  public:
    virtual ~ImageReader() = default;
    virtual std::uint64_t size() const = 0;
    // Reads exactly `out.size()` bytes at `offset`. Throws RomError (TooShort, ReadFailed).
    virtual void Read(std::uint64_t offset, std::span<std::uint8_t> out) = 0;
};

} // namespace kestrel::detail
