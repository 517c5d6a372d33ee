#pragma once

namespace engine {

// The screen (or window) size in pixels; the backend updates it, the headless driver sets it.
struct Screen {
    static inline int width = 640;
    static inline int height = 1136;
    static float aspect() { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
};

}  // namespace engine
