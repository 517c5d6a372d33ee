// What the window benchmark's two sides share: the launch clock, the window as the game opens it,
// and the lines they report on standard output for the parent to read.
#pragma once
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

// Taken while the program's statics are built, as the game's own launch clock is.
inline const auto gLaunch = std::chrono::steady_clock::now();

inline long long millisSinceLaunch() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 gLaunch)
        .count();
}

// The game's window: 540 x 960, resizable, high-DPI, the renderer SDL picks with vsync asked for.
struct GameWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool open() {
        window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                  SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
        if (!window) return false;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
        return renderer != nullptr;
    }
    std::string rendererName() const {
        SDL_RendererInfo info;
        return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "?";
    }
    ~GameWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// The frame on the window's back buffer, read before it is presented.
inline void saveFrame(SDL_Renderer* renderer, const char* bmp) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                             shot->pitch) == 0)
        SDL_SaveBMP(shot, bmp);
    SDL_FreeSurface(shot);
}

// Resident memory of this process in KiB (VmRSS), 0 when unknown.
inline long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    return 0;
}

// CPU time this process spent so far, on all its threads (a GL's drawing threads too), in ms.
inline double cpuMs() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(use.ru_utime) + ms(use.ru_stime);
}

struct FrameTimes {
    double medianMs = 0;  // wall time of a frame
    double cpuMs = 0;     // CPU time of a frame, all threads: the mean over the frames
};

// Times `frames` calls of `drawAndPresent`.
template <class F>
FrameTimes timeFrames(int frames, F&& drawAndPresent) {
    std::vector<double> ms;
    const double cpuBefore = cpuMs();
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        drawAndPresent();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    const double cpu = (cpuMs() - cpuBefore) / frames;
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], cpu};
}

// The report the parent reads: one "key value" per line.
inline void reportWindow(const std::string& renderer, FrameTimes times) {
    std::printf("renderer %s\nframe_ms %.4f\ncpu_ms %.4f\nresident_kib %ld\n", renderer.c_str(),
                times.medianMs, times.cpuMs, residentKiB());
    std::fflush(stdout);
}

}  // namespace bench
