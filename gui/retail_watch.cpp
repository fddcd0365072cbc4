/*
 * Runs one retail check at a time in the background and hands its outcome to the caller that asks.
 */
#include "retail_watch.h"

#include "values/rom_error.h"

#include <QtConcurrent/QtConcurrentRun>

namespace kestrel {

RetailWatch::~RetailWatch() {
    stop();
    future_.waitForFinished();
}

void RetailWatch::start(const std::filesystem::path& path) {
    stop();
    // A stop source stays stopped once asked, so without a new one the next check would begin with
    // its token already stopped.
    stop_ = std::stop_source();
    active_ = true;
    future_ = QtConcurrent::run([path, token = stop_.get_token()]() -> std::optional<RetailCheck> {
        try {
            return CheckRetail(path, KnownRetailImages(), token);
        } catch (const RomError&) {
            return std::nullopt;
        }
    });
}

void RetailWatch::stop() {
    stop_.request_stop();
    active_ = false;
}

std::optional<RetailCheck> RetailWatch::result() {
    if (!active_)
        return std::nullopt;
    return future_.result();
}

} // namespace kestrel
