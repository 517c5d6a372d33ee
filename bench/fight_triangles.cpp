// The triangles of the real fight frame as a renderer that wants soft edges gets them (SDL's
// software renderer here, standing in for the window's), and how close the frame stays to a
// reference picture of it. Usage: fight_triangles [--size WxH] [--save PNG] [--against PNG]: the
// frame drawn at WxH (720x1280 by default), --save writes it, --against reports its PSNR against
// an earlier one of the same size (exit status 1 under 40 dB). The frame counted is a steady one:
// the glyph page filled, the backdrop kept. bench/reference/fight_540x960_full_rims.png is the
// window's frame (540x960) as drawn while every shape had its whole soft rim (tree 107f0a6).
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/fight_scene.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/sdl/font_lookup.h"
#include "platform/sdl/renderer_target.h"
#include "platform/sdl/scene_renderer.h"

namespace {

constexpr double kLeastPsnr = 40;

// Passes every call on, counting the triangles of the frame being drawn.
class CountingTarget : public engine::sdl::DrawTarget {
public:
    explicit CountingTarget(engine::sdl::DrawTarget& inner) : inner_(inner) {}
    long triangles = 0;

    void clear(engine::Color c) override { inner_.clear(c); }
    bool wantsSmoothEdges() const override { return inner_.wantsSmoothEdges(); }
    void draw(const engine::sdl::Mesh& mesh, engine::sdl::GlyphPage* page) override {
        triangles += static_cast<long>(mesh.indices.size() / 3);
        inner_.draw(mesh, page);
    }
    bool beginBackdrop() override { return inner_.beginBackdrop(); }
    bool endBackdrop() override { return inner_.endBackdrop(); }
    void showBackdrop() override { inner_.showBackdrop(); }

private:
    engine::sdl::DrawTarget& inner_;
};

// Peak signal to noise over the colour channels of two frames of the same size, in dB; negative
// when they cannot be compared.
double psnr(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return -1;
    SDL_Surface* x = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* y = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
    double squares = 0;
    for (int row = 0; x && y && row < x->h; ++row) {
        const auto* p = static_cast<const Uint8*>(x->pixels) + row * x->pitch;
        const auto* q = static_cast<const Uint8*>(y->pixels) + row * y->pitch;
        for (int i = 0; i < 4 * x->w; ++i) {
            if (i % 4 == 3) continue;
            const double d = p[i] - q[i];
            squares += d * d;
        }
    }
    const bool converted = x && y;
    SDL_FreeSurface(x);
    SDL_FreeSurface(y);
    if (!converted) return -1;
    const double mse = squares / (3.0 * a->w * a->h);
    return mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99;
}

struct Options {
    int width = 720, height = 1280;
    const char* save = nullptr;
    const char* against = nullptr;
};

Options optionsFrom(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--save") == 0) o.save = argv[i + 1];
        if (std::strcmp(argv[i], "--against") == 0) o.against = argv[i + 1];
        if (std::strcmp(argv[i], "--size") == 0 &&
            std::sscanf(argv[i + 1], "%dx%d", &o.width, &o.height) != 2)
            o.width = 0;
    }
    return o;
}

int compare(SDL_Surface* frame, const char* path) {
    SDL_Surface* reference = IMG_Load(path);
    const double db = psnr(frame, reference);
    SDL_FreeSurface(reference);
    if (db < 0) {
        std::fprintf(stderr, "fight_triangles: cannot compare with %s\n", path);
        return 1;
    }
    std::printf("PSNR against %s: %.2f dB (at least %.0f)\n", path, db, kLeastPsnr);
    return db >= kLeastPsnr ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = optionsFrom(argc, argv);
    if (options.width <= 0 || options.height <= 0 || options.width > 8192 ||
        options.height > 8192) {
        std::fprintf(stderr, "fight_triangles: --size takes WxH, each from 1 to 8192\n");
        return 1;
    }
    engine::Log::setEcho(false);
    qb::Session session;
    if (!bench::reachFight(session, options.width, options.height)) return 1;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "fight_triangles: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        engine::sdl::RendererTarget window(renderer);
        CountingTarget target(window);
        engine::sdl::SceneRenderer drawing(target, engine::sdl::gameFont());
        constexpr int kSettlingFrames = 3;
        for (int i = 0; i <= kSettlingFrames; ++i) {
            target.triangles = 0;
            if (engine::Scene* scene = engine::SceneManager::current()) scene->prepareDraw();
            drawing.draw();
            SDL_RenderPresent(renderer);
        }
        std::printf("triangles in a steady fight frame: %ld\n", target.triangles);
        if (options.save && IMG_SavePNG(frame, options.save) != 0) {
            std::fprintf(stderr, "fight_triangles: %s\n", IMG_GetError());
            status = 1;
        }
        if (options.against) status |= compare(frame, options.against);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
    engine::SceneManager::unload();
    return status;
}
