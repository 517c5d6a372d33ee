#pragma once
#include <string>

namespace engine::sdl {

// A font face to open: a file and the index of the face inside it (CJK fonts ship as
// collections of several faces).
struct FontFile {
    std::string path;
    int faceIndex = 0;
    bool found() const { return !path.empty(); }
};

// The font for the game's text: the file named by QIBURST_FONT when it is set and readable, else
// "Noto Sans CJK TC" (lang zh-tw) as fontconfig finds it. Every fault is one log line; with no
// CJK font at all the result is empty and the game runs without text.
FontFile findGameFont();

// Starts fontconfig's part of the next findGameFont() on another thread: it reads its caches
// while the window opens instead of before the first frame.
void startGameFontLookup();

// findGameFont(), asked once per process.
const FontFile& gameFont();

}  // namespace engine::sdl
