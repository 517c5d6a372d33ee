// The game's side of the window benchmark: the window opened as the game opens it (with its
// sound), level 1's fight reached by script, then FRAMES frames drawn and presented as the game's
// loop draws them. Usage: window_fight FRAMES [BMP], BMP the last frame as drawn, to compare.
#include <memory>

#include "bench/bench_count.h"
#include "bench/fight_scene.h"
#include "bench/window_probe.h"
#include "platform/audio/audio_out.h"
#include "platform/audio/clip.h"
#include "platform/core/scene.h"
#include "platform/sdl/font_lookup.h"
#include "platform/sdl/mixer_audio_out.h"
#include "platform/sdl/renderer_target.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/window_app.h"

namespace {

// The frame on the window's back buffer, read before it is presented.
void saveFrame(SDL_Renderer* renderer, const char* bmp) {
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

int drawFight(bench::GameWindow& w, int frames, const char* bmp) {
    if (auto mixer = engine::sdl::MixerAudioOut::open())
        engine::AudioOut::install(std::move(mixer));
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(w.renderer, &width, &height);
    if (!bench::reachFight(width, height)) return 1;
    engine::ClipLibrary::makeRest();  // the windowed game has them all made by its first fight
    engine::sdl::RendererTarget target(w.renderer);
    engine::sdl::SceneRenderer drawing(target, engine::sdl::gameFont());
    auto frame = [&] {
        if (engine::Scene* scene = engine::SceneManager::current()) scene->prepareDraw();
        drawing.draw();
        SDL_RenderPresent(w.renderer);
    };
    frame();  // fills the glyph atlas, as the game's first frame does
    bench::reportWindow(w.rendererName(), bench::medianFrameMs(frames, frame));
    if (bmp) {
        if (engine::Scene* scene = engine::SceneManager::current()) scene->prepareDraw();
        drawing.draw();
        saveFrame(w.renderer, bmp);
    }
    engine::SceneManager::unload();
    engine::AudioOut::reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = bench::countArgument(argc, argv, 300, 100000);
    if (!engine::sdl::startVideo()) return 1;
    int status = 1;
    {
        bench::GameWindow w;
        if (w.open()) status = drawFight(w, frames, argc > 2 ? argv[2] : nullptr);
    }
    SDL_Quit();
    return status;
}
