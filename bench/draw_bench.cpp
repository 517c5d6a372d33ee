// The real fight frame drawn offscreen at 720 x 1280: level 1's ten fighters, a trained energy
// wave, the floating numbers and the battle HUD, by our rasterizer (the figure: at most 4 ms) and,
// for comparison, by SDL's own software renderer. Usage: draw_bench [FRAMES] (default 300).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/bench_count.h"
#include "bench/fight_scene.h"
#include "platform/core/scene.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/scene_renderer.h"

namespace {

using engine::sdl::OffscreenRenderer;

struct Timing {
    double medianMs = 0, meanMs = 0;
    int newGlyphs = 0;  // glyphs rasterised after the first frame: must stay 0
};

Timing drawFrames(OffscreenRenderer::Backend backend, int frames) {
    OffscreenRenderer renderer(backend);
    renderer.render();  // the first frame fills the glyph atlas
    const int before = renderer.scene()->glyphs().rasterisedCount();
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        renderer.render();
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        ms.push_back(spent.count());
    }
    Timing t;
    for (double m : ms) t.meanMs += m / frames;
    std::nth_element(ms.begin(), ms.begin() + frames / 2, ms.end());
    t.medianMs = ms[static_cast<std::size_t>(frames / 2)];
    t.newGlyphs = renderer.scene()->glyphs().rasterisedCount() - before;
    return t;
}

void report(const char* name, const Timing& t) {
    std::printf("%-30s median %7.3f ms  mean %7.3f ms  glyphs rasterised again %d\n", name,
                t.medianMs, t.meanMs, t.newGlyphs);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = bench::countArgument(argc, argv, 300, 100000);
    qb::Session session;
    if (!bench::reachFight(session, 720, 1280)) return 1;
    const Timing ours = drawFrames(OffscreenRenderer::Backend::Rasterizer, frames);
    const Timing sdl = drawFrames(OffscreenRenderer::Backend::SdlSoftware, std::max(frames / 5, 1));
    std::printf("the real fight at 720 x 1280, %d frames\n", frames);
    report("our rasterizer", ours);
    report("SDL software renderer", sdl);
    std::printf("our rasterizer: %s the 4 ms budget\n", ours.medianMs <= 4 ? "within" : "over");
    engine::SceneManager::unload();
    return ours.newGlyphs == 0 ? 0 : 1;
}
