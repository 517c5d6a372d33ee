// A frame's draw calls as the game hands them to its draw target, kept in a file: what the
// replaying peer of the window benchmark draws, so that it meets the same triangles, textures and
// blending with none of the game's own work.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct FrameRecording {
    enum class Kind : std::uint8_t { Clear, Draw, BeginBackdrop, EndBackdrop, ShowBackdrop };
    struct Call {
        Kind kind = Kind::Draw;
        SDL_Color color{};  // Clear's background
        int page = -1;      // Draw's glyph page, -1 for plain triangles
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    struct Page {
        int id = 0, width = 0, height = 0;
        std::vector<std::uint32_t> pixels;  // ARGB8888, rows without padding
    };
    std::vector<Page> pages;
    std::vector<Call> first;   // the first frame: it builds the backdrop
    std::vector<Call> steady;  // a frame after it, as every later one is

    bool save(const std::string& path) const;
    bool load(const std::string& path);
};

}  // namespace bench
