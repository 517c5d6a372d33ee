#pragma once
#include <SDL_video.h>

#include <memory>

#include "platform/sdl/surface_rasterizer.h"
#include "platform/sdl/window_presenter.h"

namespace engine::sdl {

// Frames drawn by the game's rasterizer straight into the window's own surface, which SDL hands
// to the display as it is (no GL, no texture upload). A surface of another layout gets the frame
// through a copy. The window's surface comes anew when its size changes; the target follows it.
class SurfacePresenter : public WindowPresenter {
public:
    // Null, with SDL's error, when the window has no surface to draw into. Asks SDL for a plain
    // framebuffer: left to itself, SDL would make a GL context to decide.
    static std::unique_ptr<SurfacePresenter> open(SDL_Window* window);
    ~SurfacePresenter() override;
    SurfacePresenter(const SurfacePresenter&) = delete;
    SurfacePresenter& operator=(const SurfacePresenter&) = delete;

    std::string description() const override;
    DrawTarget& freshTarget() override;
    bool beginFrame() override;
    void present() override;
    bool outputSize(int& width, int& height) const override;
    SDL_Surface* readFrame() override;

private:
    explicit SurfacePresenter(SDL_Window* window) : window_(window) {}
    // The surface the rasterizer draws into: the window's, or the copy's source.
    SDL_Surface* drawnInto();

    SDL_Window* window_;
    SDL_Surface* shown_ = nullptr;    // the window's surface, SDL's own
    SDL_Surface* staging_ = nullptr;  // ours, when the window's layout is not one we draw
    std::unique_ptr<SurfaceRasterizer> target_;
};

}  // namespace engine::sdl
