// The game's side of the window benchmark: the window opened as the game opens it (with its
// sound), level 1's fight reached by script, then FRAMES frames drawn and presented as the game's
// loop draws them. Usage: window_fight FRAMES [--bmp BMP] [--record FILE]: BMP the last frame as
// drawn, to compare; FILE the first and a steady frame's draw calls, for replayed_window.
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
#include "platform/sdl/renderer_target.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/window_app.h"

namespace {

struct Options {
    const char* bmp = nullptr;
    const char* record = nullptr;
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

int drawFight(bench::GameWindow& w, int frames, const Options& options) {
    if (auto mixer = engine::sdl::MixerAudioOut::open())
        engine::AudioOut::install(std::move(mixer));
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(w.renderer, &width, &height);
    qb::Session session;
    if (!bench::reachFight(session, width, height)) return 1;
    engine::ClipLibrary::makeRest();  // the windowed game has them all made by its first fight
    engine::sdl::RendererTarget window(w.renderer);
    bench::RecordingTarget target(window);
    engine::sdl::SceneRenderer drawing(target, engine::sdl::gameFont());
    const std::function<void()> frame = [&] {
        if (engine::Scene* scene = engine::SceneManager::current()) scene->prepareDraw();
        drawing.draw();
        SDL_RenderPresent(w.renderer);
    };
    if (!firstFrames(target, frame, options.record)) return 1;
    bench::reportWindow(w.rendererName(), bench::medianFrameMs(frames, frame));
    if (options.bmp) {
        if (engine::Scene* scene = engine::SceneManager::current()) scene->prepareDraw();
        drawing.draw();
        bench::saveFrame(w.renderer, options.bmp);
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
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = bench::countArgument(argc, argv, 300, 100000);
    if (!engine::sdl::startVideo()) return 1;
    int status = 1;
    {
        bench::GameWindow w;
        if (w.open()) status = drawFight(w, frames, optionsFrom(argc, argv));
    }
    SDL_Quit();
    return status;
}
