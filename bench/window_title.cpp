// The game's launch frame for the window benchmark's replaying peer: the window opened as the game
// opens it, the first scene loaded, and its first frame drawn as the game's first frame is (the
// glyph atlas empty, nothing kept), its draw calls written to FILE. Usage: window_title FILE.
#include <cstdio>

#include "bench/recording_target.h"
#include "bench/window_probe.h"
#include "content/content.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/prefs/pref_store.h"
#include "platform/sdl/font_lookup.h"
#include "platform/sdl/renderer_target.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/window_app.h"
#include "session/session.h"

namespace {

bool recordTitle(SDL_Renderer* renderer, const char* file) {
    SDL_GetRendererOutputSize(renderer, &engine::Screen::width, &engine::Screen::height);
    qb::Session session;
    qb::registerContent(session);
    engine::Prefs::useMemory();
    engine::SceneManager::loadNow("Main");
    engine::sdl::RendererTarget window(renderer);
    bench::RecordingTarget target(window);
    engine::sdl::SceneRenderer drawing(target, engine::sdl::gameFont());
    bench::FrameRecording recording;
    target.recordInto(&recording.first);
    if (engine::Scene* scene = engine::SceneManager::current()) scene->prepareDraw();
    drawing.draw();
    SDL_RenderPresent(renderer);
    const bool saved = target.saveAs(recording, file);
    engine::SceneManager::unload();
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    if (!engine::sdl::startVideo()) return 1;
    bool saved = false;
    {
        bench::GameWindow w;
        if (w.open()) saved = recordTitle(w.renderer, argv[1]);
    }
    SDL_Quit();
    if (!saved) std::fprintf(stderr, "%s: cannot record the title into %s\n", argv[0], argv[1]);
    return saved ? 0 : 1;
}
