// The fair peer of the game's window: a bare SDL app that opens the same window with the same
// renderer and only clears and presents. Usage: bare_window [FRAMES]; with no count it stops
// after its first frame, which it logs as the game does.
#include <algorithm>

#include "bench/bench_count.h"
#include "bench/window_probe.h"

int main(int argc, char** argv) {
    const int frames = argc > 1 ? bench::countArgument(argc, argv, 1, 100000) : 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    int status = 1;
    {
        bench::GameWindow w;
        if (w.open()) {
            auto frame = [&w] {
                SDL_SetRenderDrawColor(w.renderer, 18, 16, 22, 255);
                SDL_RenderClear(w.renderer);
                SDL_RenderPresent(w.renderer);
            };
            frame();
            std::fprintf(stderr, "first frame drawn %lld ms after start\n",
                         bench::millisSinceLaunch());
            if (frames > 0) bench::reportWindow(w.rendererName(), bench::timeFrames(frames, frame));
            status = 0;
        }
    }
    SDL_Quit();
    return status;
}
