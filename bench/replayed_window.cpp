// The second peer of the game's window: a bare SDL app that draws, through the engine's own SDL
// draw target, the very calls the game's fight frame made (recorded by window_fight): the same
// triangles, glyph pages, backdrop and blending, with none of the game's own work. What the GL
// costs to draw the game's frame, in time and memory. Usage: replayed_window FRAMES RECORDING
// [BMP], BMP the frame as replayed, to compare with window_fight's; or replayed_window --launch
// RECORDING, which draws the recorded first frame (window_title's) once and logs when, as the
// game logs its launch.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/bench_count.h"
#include "bench/frame_recording.h"
#include "bench/window_probe.h"
#include "platform/sdl/renderer_target.h"

namespace {

using bench::FrameRecording;

// The recorded glyph pages as pages of a draw target, indexed by their id.
class Pages {
public:
    explicit Pages(const FrameRecording& recording) {
        for (const auto& p : recording.pages) {
            if (static_cast<int>(pages_.size()) <= p.id) pages_.resize(p.id + 1);
            auto page = std::make_unique<engine::sdl::GlyphPage>();
            page->id = p.id;
            page->pixels =
                SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!page->pixels) continue;
            for (int y = 0; y < p.height; ++y)
                std::copy_n(p.pixels.data() + static_cast<std::size_t>(y) * p.width, p.width,
                            reinterpret_cast<std::uint32_t*>(
                                static_cast<std::uint8_t*>(page->pixels->pixels) +
                                y * page->pixels->pitch));
            pages_[p.id] = std::move(page);
        }
    }
    ~Pages() {
        for (auto& page : pages_)
            if (page) SDL_FreeSurface(page->pixels);
    }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;

    // Null for plain triangles; false when the recording names a page it does not hold.
    bool find(int id, engine::sdl::GlyphPage*& page) const {
        page = id >= 0 && id < static_cast<int>(pages_.size()) ? pages_[id].get() : nullptr;
        return id < 0 || page;
    }

private:
    std::vector<std::unique_ptr<engine::sdl::GlyphPage>> pages_;
};

// A recorded frame made ready to draw: its meshes built once, its pages found.
struct ReadyCall {
    FrameRecording::Kind kind;
    SDL_Color color;
    engine::sdl::GlyphPage* page = nullptr;
    engine::sdl::Mesh mesh;
};

// False, said on standard error, when the recording names a page it does not hold or a call it
// does not know.
bool prepare(const std::vector<FrameRecording::Call>& calls, const Pages& pages,
             std::vector<ReadyCall>& ready) {
    for (const auto& c : calls) {
        ReadyCall r{c.kind, c.color, nullptr, {}};
        if (c.kind > FrameRecording::Kind::ShowBackdrop || !pages.find(c.page, r.page)) {
            std::fprintf(stderr, "replayed_window: the recording does not hold together\n");
            return false;
        }
        r.mesh.vertices = c.vertices;
        r.mesh.indices = c.indices;
        ready.push_back(std::move(r));
    }
    return true;
}

void replay(const std::vector<ReadyCall>& calls, engine::sdl::DrawTarget& target) {
    using Kind = FrameRecording::Kind;
    for (const auto& c : calls) {
        switch (c.kind) {
            case Kind::Clear:
                target.clear({c.color.r, c.color.g, c.color.b, c.color.a});
                break;
            case Kind::BeginBackdrop:
                target.beginBackdrop();
                break;
            case Kind::EndBackdrop:
                target.endBackdrop();
                break;
            case Kind::ShowBackdrop:
                target.showBackdrop();
                break;
            case Kind::Draw:
                target.draw(c.mesh, c.page);
                break;
        }
    }
}

// The area a frame's calls cover, in windows of `width` x `height`, overdraw counted: what a
// peer drawing as much must cover. A clear or a kept backdrop covers the window once.
double coveredWindows(const std::vector<ReadyCall>& calls, int width, int height) {
    const double window = static_cast<double>(width) * height;
    double area = 0;
    for (const auto& c : calls) {
        if (c.kind == FrameRecording::Kind::Clear || c.kind == FrameRecording::Kind::ShowBackdrop)
            area += window;
        if (c.kind != FrameRecording::Kind::Draw) continue;
        const auto& v = c.mesh.vertices;
        const auto& k = c.mesh.indices;
        for (std::size_t i = 0; i + 2 < k.size(); i += 3) {
            const SDL_FPoint a = v[k[i]].position, b = v[k[i + 1]].position,
                             d = v[k[i + 2]].position;
            area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    return area / window;
}

// The first frame drawn once, then `frames` steady ones timed; the recording is let go before,
// so that what stays resident is what drawing holds.
int drawRecorded(bench::GameWindow& w, FrameRecording recording, int frames, const char* bmp) {
    const Pages pages(recording);
    std::vector<ReadyCall> first, steady;
    const bool ready =
        prepare(recording.first, pages, first) && prepare(recording.steady, pages, steady);
    recording = {};
    if (!ready) return 2;
    engine::sdl::RendererTarget target(w.renderer);
    replay(first, target);
    SDL_RenderPresent(w.renderer);
    auto frame = [&] {
        replay(steady, target);
        SDL_RenderPresent(w.renderer);
    };
    bench::reportWindow(w.rendererName(), bench::timeFrames(frames, frame));
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(w.renderer, &width, &height);
    std::printf("covered %.3f\n", coveredWindows(steady, width, height));
    if (bmp) {
        replay(steady, target);
        bench::saveFrame(w.renderer, bmp);
    }
    return 0;
}

// The recorded first frame drawn once, as soon as the window is open, and its time logged.
int launch(bench::GameWindow& w, FrameRecording recording) {
    const Pages pages(recording);
    std::vector<ReadyCall> first;
    if (!prepare(recording.first, pages, first)) return 2;
    engine::sdl::RendererTarget target(w.renderer);
    replay(first, target);
    SDL_RenderPresent(w.renderer);
    std::fprintf(stderr, "first frame drawn %lld ms after start\n", bench::millisSinceLaunch());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool launching = argc == 3 && std::strcmp(argv[1], "--launch") == 0;
    const int frames = launching ? 0 : bench::countArgument(argc, argv, 300, 100000);
    FrameRecording recording;
    if (argc < 3 || !recording.load(argv[2])) {
        std::fprintf(stderr, "%s: give a frame count or --launch, and a recording\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    int status = 1;
    {
        bench::GameWindow w;
        if (w.open())
            status = launching ? launch(w, std::move(recording))
                               : drawRecorded(w, std::move(recording), frames,
                                              argc > 3 ? argv[3] : nullptr);
    }
    SDL_Quit();
    return status;
}
