#pragma once
#include <SDL_ttf.h>

#include <string>

namespace engine::sdl {

// A font face to open: a file and the index of the face inside it (CJK fonts ship as
// collections of several faces).
struct FontFile {
    std::string path;
    int faceIndex = 0;
    bool found() const { return !path.empty(); }
};

inline constexpr const char* kGameFontFamily = "Noto Sans CJK TC";

// The game's face as this platform finds it: fontconfig's match for kGameFontFamily (lang zh-tw)
// on the desktop, the face packed with the page in the browser. Empty when there is none.
FontFile systemFont();

// The font for the game's text: the file named by QIBURST_FONT when it is set and readable, else
// "Noto Sans CJK TC" (lang zh-tw) as fontconfig finds it. Every fault is one log line; with no
// CJK font at all the result is empty and the game runs without text.
FontFile findGameFont();

// Starts fontconfig's part of the next findGameFont() on another thread: it reads its caches
// while the window opens instead of before the first frame. The face found is opened there too,
// and its first glyph drawn: a CJK collection's tables take milliseconds to read.
void startGameFontLookup();

// The face that thread opened, `size` pixels high, with the SDL_ttf start it was opened under:
// whoever takes it closes it, then quits SDL_ttf once. Empty unless `file` is the font it found.
struct OpenedFace {
    TTF_Font* face = nullptr;
    int size = 0;
};
OpenedFace takeEarlyFace(const FontFile& file);

// findGameFont(), asked once per process.
const FontFile& gameFont();

}  // namespace engine::sdl
