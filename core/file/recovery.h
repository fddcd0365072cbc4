#pragma once

#include <filesystem>
#include <string>

namespace kestrel {

// What an open did about a save of the file that was cut short (a crash, a kill, a
// power cut): nothing to do, undone, or a journal it could not honour and left alone.
struct RecoveryNote {
    enum class Outcome { None, Undone, LeftAlone };
    Outcome outcome = Outcome::None;
    std::filesystem::path journal; // the journal acted on or left alone
    std::string reason;            // LeftAlone: why, in English
};

} // namespace kestrel
