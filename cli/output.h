#pragma once

// Standard output and standard error as streams that remember why a write failed, so
// that a script is never left believing an empty or cut-off report: every write, the
// flush and the close are checked, and a failure ends the run with exit code 3.
#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace kestrel::cli {

// A buffered stream over a file descriptor. After the first failed write it keeps the
// system's reason and drops everything that follows.
class Output {
  public:
    // `name` is how messages call it: "standard output", "standard error".
    Output(int fd, std::string name, bool lineBuffered);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    std::ostream& stream() { return stream_; }
    const std::string& name() const { return name_; }

    // Writes what is buffered and closes the descriptor; false when this or any earlier
    // write failed. Called once, at the end of the run.
    bool Finish();
    bool failed() const { return error_ != 0; }
    // The system's text for the first failure ("No space left on device").
    std::string reason() const;

  private:
    class Buffer : public std::streambuf {
      public:
        explicit Buffer(Output& owner);
        bool Drain();

      protected:
        int_type overflow(int_type c) override;
        int sync() override;
        std::streamsize xsputn(const char* text, std::streamsize count) override;

      private:
        Output& owner_;
        std::array<char, 1 << 16> bytes_{};
    };

    bool WriteAll(const char* bytes, std::size_t count);

    int fd_;
    std::string name_;
    bool lineBuffered_;
    int error_ = 0;
    Buffer buffer_;
    std::ostream stream_;
};

// Makes sure descriptors 0 to 2 are open before any file is, so that a ROM or a patch
// opened by a program started with standard output closed can never receive its report.
// A closed one is taken by a read-only /dev/null, on which every write fails.
void ReserveStandardDescriptors();

} // namespace kestrel::cli
