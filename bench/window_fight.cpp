// The game's side of the window benchmark: the window opened as the game opens it (with its
// sound, drawing as --renderer chooses, auto by default), level 1's fight reached by script, then
// FRAMES frames drawn and presented as the game's loop draws them. Usage: window_fight FRAMES
// [--renderer auto|gpu|software] [--bmp BMP] [--record FILE]: BMP the last frame as drawn, to
// compare; FILE the first and a steady frame's draw calls, for replayed_window.
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "bench/bench_count.h"
#include "bench/fight_scene.h"
#include "bench/recording_target.h"
#include "bench/window_probe.h"
#include "platform/audio/audio_out.h"
#include "platform/audio/clip.h"
#include "platform/core/scene.h"
#include "platform/sdl/font_lookup.h"
#include "platform/sdl/mixer_audio_out.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/surface_presenter.h"
#include "platform/sdl/window_app.h"

namespace {

struct Options {
    const char* bmp = nullptr;
    const char* record = nullptr;
    engine::sdl::RendererChoice renderer = engine::sdl::RendererChoice::Auto;
};

// The game's window and the way it draws, as the game opens them.
struct Window {
    SDL_Window* window = nullptr;
    std::unique_ptr<engine::sdl::WindowPresenter> presenter;
    bool open(engine::sdl::RendererChoice choice) {
        window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                  SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
        if (window) presenter = engine::sdl::openPresenter(window, choice);
        return presenter != nullptr;
    }
    // "surface" for the game's rasterizer, else the SDL renderer's name.
    std::string drawnWith() const {
        if (dynamic_cast<engine::sdl::SurfacePresenter*>(presenter.get())) return "surface";
        SDL_RendererInfo info;
        SDL_Renderer* r = SDL_GetRenderer(window);
        return r && SDL_GetRendererInfo(r, &info) == 0 ? info.name : "?";
    }
    ~Window() {
        presenter.reset();
        if (window) SDL_DestroyWindow(window);
    }
};

// The first frames fill the glyph atlas, as the game's first frame does, and build the backdrop
// once the layers under the fighters have stood still; the frame after them is as every later
// one. With a recording asked for, both are kept in it.
bool firstFrames(bench::RecordingTarget& target, const std::function<void()>& frame,
                 const char* record) {
    constexpr int kSettlingFrames = 3;
    bench::FrameRecording recording;
    if (record) target.recordInto(&recording.first);
    for (int i = 0; i < kSettlingFrames; ++i) frame();
    if (record) target.recordInto(&recording.steady);
    frame();
    if (!record) return true;
    if (target.saveAs(recording, record)) return true;
    std::fprintf(stderr, "window_fight: cannot write %s\n", record);
    return false;
}

void saveFrame(engine::sdl::WindowPresenter& presenter, const char* bmp) {
    if (SDL_Surface* shot = presenter.readFrame()) {
        SDL_SaveBMP(shot, bmp);
        SDL_FreeSurface(shot);
    }
}

int drawFight(Window& w, int frames, const Options& options) {
    if (auto mixer = engine::sdl::MixerAudioOut::open())
        engine::AudioOut::install(std::move(mixer));
    int width = 0, height = 0;
    w.presenter->outputSize(width, height);
    qb::Session session;
    if (!bench::reachFight(session, width, height)) return 1;
    engine::ClipLibrary::makeRest();  // the windowed game has them all made by its first fight
    bench::RecordingTarget target(w.presenter->freshTarget());
    engine::sdl::SceneRenderer drawing(target, engine::sdl::gameFont());
    auto draw = [&] {
        if (!w.presenter->beginFrame()) return;
        if (engine::Scene* scene = engine::SceneManager::current()) scene->prepareDraw();
        drawing.draw();
    };
    const std::function<void()> frame = [&] {
        draw();
        w.presenter->present();
    };
    if (!firstFrames(target, frame, options.record)) return 1;
    bench::reportWindow(w.drawnWith(), bench::timeFrames(frames, frame));
    if (options.bmp) {
        draw();
        saveFrame(*w.presenter, options.bmp);
    }
    engine::SceneManager::unload();
    engine::AudioOut::reset();
    return 0;
}

Options optionsFrom(int argc, char** argv) {
    Options o;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--bmp") == 0) o.bmp = argv[i + 1];
        if (std::strcmp(argv[i], "--record") == 0) o.record = argv[i + 1];
        if (std::strcmp(argv[i], "--renderer") == 0)
            if (auto choice = engine::sdl::rendererChoiceNamed(argv[i + 1])) o.renderer = *choice;
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = bench::countArgument(argc, argv, 300, 100000);
    if (!engine::sdl::startVideo()) return 1;
    const Options options = optionsFrom(argc, argv);
    int status = 1;
    {
        Window w;
        if (w.open(options.renderer)) status = drawFight(w, frames, options);
    }
    SDL_Quit();
    return status;
}
