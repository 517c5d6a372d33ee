#pragma once

namespace engine::sdl {

// The page around the game in a browser (web/phone.js): it hears when a run starts and ends, and
// may ask for the pause panel (Back, a hidden tab, a phone turned sideways). Nothing elsewhere.
void joinPage();

// The smallest side of a tap target on the page, in screen pixels: 44 of the page's CSS pixels,
// the floor for a finger. 0 outside a browser.
float pageTapMinimum(int screenWidth, int windowWidth);

}  // namespace engine::sdl
