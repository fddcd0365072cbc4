/*
 * Collects stream text in a buffer, passes it to a file descriptor and keeps the error number of
 * the first failure. Insertions reach Buffer through xsputn or overflow; a full buffer, a flush
 * or, when line-buffered, a newline makes Drain hand the text to WriteAll. Finish has to be the
 * last call, as text still buffered when the object is destroyed is not written.
 */
#include "cli/output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kestrel::cli {

namespace {

// Returns the count written, or -1 with errno set.
long long WriteSome(int fd, const char* bytes, std::size_t count) {
#ifdef _WIN32
    // _write takes an unsigned count, so one call is capped at 1 GiB and WriteAll loops for the
    // rest.
    const unsigned piece = count > (1u << 30) ? (1u << 30) : static_cast<unsigned>(count);
    return _write(fd, bytes, piece);
#else
    return ::write(fd, bytes, count);
#endif
}

int CloseDescriptor(int fd) {
#ifdef _WIN32
    return _close(fd);
#else
    return ::close(fd);
#endif
}

} // namespace

Output::Buffer::Buffer(Output& owner) : owner_(owner) {
    setp(bytes_.data(), bytes_.data() + bytes_.size());
}

bool Output::Buffer::Drain() {
    const auto count = static_cast<std::size_t>(pptr() - pbase());
    // Resetting the pointers leaves the bytes in place for WriteAll, and empties the buffer even
    // when the write fails.
    setp(bytes_.data(), bytes_.data() + bytes_.size());
    return owner_.WriteAll(bytes_.data(), count);
}

Output::Buffer::int_type Output::Buffer::overflow(int_type c) {
    if (!Drain())
        return traits_type::eof();
    // An eof argument asks only for the drain; not_eof returns a value that still means success.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    if (owner_.lineBuffered_ && traits_type::to_char_type(c) == '\n' && !Drain())
        return traits_type::eof();
    return c;
}

int Output::Buffer::sync() {
    return Drain() ? 0 : -1;
}

std::streamsize Output::Buffer::xsputn(const char* text, std::streamsize count) {
    std::streamsize done = 0;
    while (done < count) {
        // Returning less than count makes the ostream set its badbit, so a failed drain is seen by
        // the caller.
        if (pptr() == epptr() && !Drain())
            return 0;
        const auto room = static_cast<std::streamsize>(epptr() - pptr());
        const std::streamsize piece = std::min(room, count - done);
        std::memcpy(pptr(), text + done, static_cast<std::size_t>(piece));
        pbump(static_cast<int>(piece));
        done += piece;
    }
    // One drain after the whole text is copied, wherever the newline stands: "a\nb" goes out
    // complete, "b" included.
    if (owner_.lineBuffered_ && std::memchr(text, '\n', static_cast<std::size_t>(count)) &&
        !Drain())
        return 0;
    return done;
}

Output::Output(int fd, std::string name, bool lineBuffered)
    : fd_(fd), name_(std::move(name)), lineBuffered_(lineBuffered), buffer_(*this),
      stream_(&buffer_) {}

bool Output::WriteAll(const char* bytes, std::size_t count) {
    if (error_ != 0)
        return false; // what follows a lost piece would mislead more than help
    while (count > 0) {
        const long long put = WriteSome(fd_, bytes, count);
        // A signal interrupted the call before it wrote anything, so the same bytes are tried
        // again.
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            // A write of zero bytes counts as EIO, as retrying it could loop forever.
            error_ = put < 0 ? errno : EIO;
            return false;
        }
        bytes += put;
        count -= static_cast<std::size_t>(put);
    }
    return true;
}

bool Output::Finish() {
    // Drained before the close, whose error is recorded only if nothing failed earlier, so
    // reason() keeps naming the first failure.
    const bool drained = buffer_.Drain();
    // A network or FUSE file system may report a failed write only at the close.
    if (CloseDescriptor(fd_) != 0 && drained && error_ == 0)
        error_ = errno;
    fd_ = -1;
    return error_ == 0;
}

std::string Output::reason() const {
    return std::generic_category().message(error_);
}

void ReserveStandardDescriptors() {
#ifndef _WIN32
    // open() takes the lowest free descriptor: in this order, the one just found closed.
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", O_RDONLY);
#endif
}

} // namespace kestrel::cli
