#pragma once

#include "values/rom_error.h"

#include <string>

namespace kestrel::cli {

// The exit codes kestrel-cli documents in --help and its man page.
inline constexpr int kExitDone = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitRefused = 2; // not recognised, too short, value refused
// A file that cannot be read or written, or a report that cannot be written.
inline constexpr int kExitInputOutput = 3;

// Ends a command: a RomError of kind Refused whose `what()` is the one-line message for
// standard error (without the program's name), `exitCode()` what the process returns.
class Failure : public RomError {
  public:
    Failure(int exitCode, const std::string& message)
        : RomError(Kind::Refused, {}, message, message, std::nullopt), exitCode_(exitCode) {}
    int exitCode() const noexcept { return exitCode_; }

  private:
    int exitCode_;
};

} // namespace kestrel::cli
