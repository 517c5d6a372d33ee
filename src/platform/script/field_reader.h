#pragma once
#include <string>
#include <string_view>

namespace engine {

// Reads and writes the printable names of the headless driver: the registered Fields, plus
// Time.timeScale, Scene.name, count:TAG (active nodes of the live scene with that tag) and
// node:NAME_OR_PATH.PROP with PROP one of active, text, fill, sprite, clickable, x, y, z, sx, sy,
// plays, playing (`active` reads whether the node shows, parents included, and writes the node's
// own flag; `plays` and `playing`, a SoundSource's play count and state, are read-only).
class FieldReader {
public:
    struct Reading {
        std::string value;
        std::string error;  // set when the name cannot be read
    };
    static Reading read(std::string_view name);
    // Empty on success, else the reason.
    static std::string write(std::string_view name, std::string_view value);
};

}  // namespace engine
