#pragma once

// The retail check of the loaded ROM, run on a worker thread: it reads the whole file,
// which opening must not wait for. Nothing is shown until a command asks for the result.
#include "file/retail_check.h"

#include <QFuture>

#include <filesystem>
#include <optional>
#include <stop_token>

namespace kestrel {

class RetailWatch {
  public:
    RetailWatch() = default;
    // Stops a check that still runs and waits for its thread.
    ~RetailWatch();
    RetailWatch(const RetailWatch&) = delete;
    RetailWatch& operator=(const RetailWatch&) = delete;

    // Starts checking `path`, dropping the check before.
    void start(const std::filesystem::path& path);
    // Drops the check: its thread stops at its next piece of the file.
    void stop();
    // Waits for the check started last; nothing when none runs, it was stopped, or the
    // file could not be read (the command that asks then meets the failure itself).
    std::optional<RetailCheck> result();

  private:
    QFuture<std::optional<RetailCheck>> future_; // a stopped check may still be ending
    std::stop_source stop_;
    bool active_ = false;
};

} // namespace kestrel
