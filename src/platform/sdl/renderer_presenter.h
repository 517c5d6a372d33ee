#pragma once
#include <SDL_render.h>

#include <memory>

#include "platform/sdl/renderer_target.h"
#include "platform/sdl/window_presenter.h"

namespace engine::sdl {

// Frames drawn through an SDL renderer of the window, with vsync when it offers it.
class RendererPresenter : public WindowPresenter {
public:
    // Null, with SDL's error, when the window gets no renderer.
    static std::unique_ptr<RendererPresenter> open(SDL_Window* window);
    ~RendererPresenter() override;
    RendererPresenter(const RendererPresenter&) = delete;
    RendererPresenter& operator=(const RendererPresenter&) = delete;

    std::string description() const override;
    bool inStepWithDisplay() const override { return vsync_; }
    DrawTarget& freshTarget() override;
    void present() override;
    bool outputSize(int& width, int& height) const override;
    SDL_Surface* readFrame() override;

private:
    explicit RendererPresenter(SDL_Renderer* renderer);

    SDL_Renderer* renderer_;
    std::unique_ptr<RendererTarget> target_;
    bool vsync_ = false;
};

}  // namespace engine::sdl
