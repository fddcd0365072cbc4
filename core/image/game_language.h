#pragma once

namespace kestrel {

// The release language a game code's last letter names (J, E, I, S, F, D), or Unknown
// for a letter that is none of the six.
enum class GameLanguage { Japanese, English, Italian, Spanish, French, German, Unknown };

} // namespace kestrel
