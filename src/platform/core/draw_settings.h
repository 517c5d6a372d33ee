#pragma once

namespace engine {

// Drawing-only scales a game may set to its players' taste; nothing that runs reads them.
struct DrawSettings {
    // A camera's shake is drawn this much of its offset (0: the view stands still).
    static inline float shake = 1;
    // An animation player's whitening is drawn this much of its amount (0: no white flash).
    static inline float whiten = 1;
};

}  // namespace engine
