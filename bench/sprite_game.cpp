// The fair peer of the game's window: a typical SDL2 sprite game of the fight's size. Its art is
// PNG sprite sheets loaded through SDL_image (drawn here by code, once, into a folder of the
// benchmark's); each frame it draws about 150 sprites through SDL_Renderer, a backdrop over the
// whole window and figures, effects, sparks and HUD over half as much again (1.5 windows in all,
// as the game's fight frame covers its window once with the backdrop and adds its figures and
// HUD), with its HUD text drawn by SDL_ttf once into cached textures and SDL_mixer playing a
// loop. Usage: sprite_game --sheets DIR writes the sheets; sprite_game DIR [FRAMES] plays (with no
// count it stops after its first frame, which it logs as the game logs its own).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_count.h"
#include "bench/window_probe.h"

namespace {

// The fighters' sheet is a grid of 8 strides across and 4 poses down, 512 x 384 pixels.
// writeSheets draws it with these sizes and drawFight cuts its source rectangles with them, so
// after a change here the PNGs have to be written again before the game can read them.
constexpr int kFrameW = 64, kFrameH = 96, kFrames = 8, kPoses = 4;  // the fighters' sheet
// Four square cells in one row: 0 holds a ring, 1 a two-layer glow, 2 a translucent dark disc, 3 a
// slanted red stroke. effect() picks them by that index.
constexpr int kEffect = 128, kEffects = 4;                          // the effects' sheet
constexpr int kBackW = 540, kBackH = 960;

// Sheets drawn by code: soft discs and capsules in the pixels of a surface.
class Canvas {
public:
    // RGBA32 means the bytes lie in memory as R, G, B, A on any machine, which blend relies on
    // when it indexes p[0] to p[3]. SDL hands out a new surface zeroed, so a sheet starts fully
    // transparent.
    Canvas(int w, int h)
        : s_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {}
    ~Canvas() { SDL_FreeSurface(s_); }
    // The destructor frees the surface, so a copy would free it twice.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    bool ok() const { return s_ != nullptr; }

    // Covers what lies within `radius` of the segment a-b, with a one-pixel soft edge.
    void capsule(float ax, float ay, float bx, float by, float radius, SDL_Color c) {
        // The box reaches one pixel beyond the radius because the soft edge ends at radius + 0.5.
        // The loops below clip it to the surface, which blend itself doesn't check.
        const int x0 = static_cast<int>(std::floor(std::min(ax, bx) - radius - 1));
        const int x1 = static_cast<int>(std::ceil(std::max(ax, bx) + radius + 1));
        const int y0 = static_cast<int>(std::floor(std::min(ay, by) - radius - 1));
        const int y1 = static_cast<int>(std::ceil(std::max(ay, by) + radius + 1));
        // The floor on the squared length keeps a disc, whose two ends are the same point, from
        // dividing zero by zero; t is then 0 and d is the plain distance to the centre.
        const float dx = bx - ax, dy = by - ay, len2 = std::max(dx * dx + dy * dy, 1e-6f);
        for (int y = std::max(y0, 0); y < std::min(y1, s_->h); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, s_->w); ++x) {
                const float px = x + 0.5f - ax, py = y + 0.5f - ay;
                // The pixel centre's projection on the segment, held between its ends; the clamp
                // is what gives the capsule round caps.
                const float t = std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f);
                const float d = std::hypot(px - t * dx, py - t * dy);
                // Full cover up to half a pixel inside the radius, none from half a pixel outside.
                // For radius 5, d = 4.5 gives 1, d = 5 gives 0.5 and d = 5.5 gives 0.
                blend(x, y, c, std::clamp(radius + 0.5f - d, 0.0f, 1.0f));
            }
    }
    void disc(float x, float y, float radius, SDL_Color c) { capsule(x, y, x, y, radius, c); }
    // A ring of `width` around (x, y).
    void ring(float x, float y, float radius, float width, SDL_Color c) {
        for (int py = 0; py < s_->h; ++py)
            for (int px = 0; px < s_->w; ++px) {
                // The distance from the circle's line, inside or outside it. With width 10 the
                // cover is full up to 4.5 and gone at 5.5, so the ring of radius 56 ends 61.5 from
                // its centre and stays inside its 128-pixel cell.
                const float d = std::fabs(std::hypot(px + 0.5f - x, py + 0.5f - y) - radius);
                blend(px, py, c, std::clamp(width / 2 + 0.5f - d, 0.0f, 1.0f));
            }
    }
    // Rows fromY up to but not including toY, replaced outright: the alpha of both colours is
    // ignored and 255 used. The rows aren't clipped as in capsule, so callers must keep them
    // within the surface.
    void fill(SDL_Color top, SDL_Color bottom, int fromY, int toY) {
        for (int y = fromY; y < toY; ++y) {
            // Dividing by the rows less one makes the last row exactly `bottom`: rows 868 to 879
            // run from 0/11 to 11/11. The floor of 1 covers a single row.
            const float t = static_cast<float>(y - fromY) / std::max(toY - fromY - 1, 1);
            auto mix = [t](Uint8 a, Uint8 b) { return static_cast<Uint8>(a + (b - a) * t); };
            const SDL_Color c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
                              255};
            for (int x = 0; x < s_->w; ++x) blend(x, y, c, 1);
        }
    }
    bool save(const std::string& path) const { return IMG_SavePNG(s_, path.c_str()) == 0; }

private:
    void blend(int x, int y, SDL_Color c, float cover) {
        if (cover <= 0) return;
        auto* p = static_cast<Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
        // Source-over with straight, not premultiplied, alpha, hence the division by `out` below.
        // A colour of alpha 90 over a pixel of alpha 230 gives 0.353 + 0.902 * 0.647 = 0.937,
        // stored as 239. Over an empty pixel the colour stays the source's own, so soft edges get
        // no dark fringe.
        const float a = cover * c.a / 255.0f, keep = 1 - a;
        const float da = p[3] / 255.0f, out = a + da * keep;
        auto over = [&](Uint8 dst, Uint8 src) {
            return static_cast<Uint8>(out > 0 ? (src * a + dst * da * keep) / out : 0);
        };
        p[0] = over(p[0], c.r);
        p[1] = over(p[1], c.g);
        p[2] = over(p[2], c.b);
        p[3] = static_cast<Uint8>(out * 255 + 0.5f);
    }
    SDL_Surface* s_;
};

// A fighter in one of kFrames strides: head, body, two arms, two legs and a staff.
void drawFighter(Canvas& c, int pose, int frame) {
    const float ox = static_cast<float>(frame * kFrameW), oy = static_cast<float>(pose * kFrameH);
    const SDL_Color robes[kPoses] = {
        {236, 240, 248, 255}, {214, 130, 40, 255}, {150, 30, 40, 255}, {70, 90, 120, 255}};
    const SDL_Color skin{240, 200, 160, 255}, dark{30, 25, 30, 255};
    // One sine period over the 8 frames: 0 at frame 0, 10 at frame 2, -10 at frame 6. Frame 8
    // would equal frame 0, so the stride loops without a jump.
    const float swing = std::sin(frame * 6.2832f / kFrames) * 10;
    const float cx = ox + 32, hip = oy + 60;
    // Later shapes cover earlier ones: legs, body, arms, staff, then head. Every limb stays inside
    // its 64 x 96 cell even at full swing; a longer one would show up in the neighbouring frame,
    // since capsule clips only to the whole sheet.
    c.capsule(cx, hip, cx - swing, oy + 90, 5, dark);
    c.capsule(cx, hip, cx + swing, oy + 90, 5, dark);
    c.capsule(cx, oy + 30, cx, hip, 10, robes[pose]);
    c.capsule(cx, oy + 34, cx + 16 + swing / 2, oy + 52, 4, robes[pose]);
    c.capsule(cx, oy + 34, cx - 16 - swing / 2, oy + 50, 4, robes[pose]);
    c.capsule(cx - 26, oy + 20 + swing, cx + 26, oy + 70 - swing, 2, {120, 80, 40, 255});
    c.disc(cx, oy + 18, 9, skin);
    c.disc(cx, oy + 12, 6, dark);
}

bool writeSheets(const std::string& dir) {
    Canvas fighters(kFrameW * kFrames, kFrameH * kPoses);
    Canvas effects(kEffect * kEffects, kEffect);
    Canvas back(kBackW, kBackH);
    if (!fighters.ok() || !effects.ok() || !back.ok()) return false;
    for (int pose = 0; pose < kPoses; ++pose)
        for (int f = 0; f < kFrames; ++f) drawFighter(fighters, pose, f);
    effects.ring(kEffect / 2.0f, kEffect / 2.0f, 56, 10, {120, 200, 255, 220});
    effects.disc(kEffect * 1.5f, kEffect / 2.0f, 20, {255, 230, 140, 230});
    effects.disc(kEffect * 1.5f, kEffect / 2.0f, 40, {255, 200, 80, 90});
    effects.disc(kEffect * 2.5f, kEffect / 2.0f, 50, {40, 30, 30, 90});
    effects.capsule(kEffect * 3 + 20, 100, kEffect * 4 - 20, 28, 14, {200, 40, 40, 255});
    back.fill({222, 214, 196, 255}, {206, 196, 172, 255}, 0, kBackH);
    // The fills are opaque, so the order counts: this band replaces the top of the first gradient,
    // and the capsules then go over both.
    back.fill({190, 190, 186, 255}, {214, 206, 188, 255}, 0, 150);
    for (int i = 0; i < 5; ++i)
        back.capsule(40.0f + i * 120, 140, 120.0f + i * 120, 150, 60, {176, 176, 170, 255});
    back.fill({120, 110, 96, 255}, {200, 190, 168, 255}, 868, 880);
    // The folder must exist already, and the names must match those that load asks for. The first
    // failed save skips the rest.
    return fighters.save(dir + "/fighters.png") && effects.save(dir + "/effects.png") &&
           back.save(dir + "/backdrop.png");
}

// One draw request for put. The texture is borrowed; Game's sheets_ and texts_ own them.
struct Sprite {
    SDL_Texture* sheet;
    SDL_Rect from;
    float w, h;  // drawn size, in window pixels
};

class Game {
public:
    bool load(SDL_Renderer* r, const std::string& dir) {
        r_ = r;
        auto sheet = [&](const char* name) {
            SDL_Texture* t = IMG_LoadTexture(r, (dir + "/" + name).c_str());
            // Recorded as soon as it loads, so the destructor frees it even when a later sheet
            // fails.
            if (t) sheets_.push_back(t);
            return t;
        };
        fighters_ = sheet("fighters.png");
        effects_ = sheet("effects.png");
        backdrop_ = sheet("backdrop.png");
        if (!fighters_ || !effects_ || !backdrop_) return false;
        for (SDL_Texture* t : sheets_) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return openFont();
    }
    ~Game() {
        for (auto& [text, t] : texts_) SDL_DestroyTexture(t);
        for (SDL_Texture* t : sheets_) SDL_DestroyTexture(t);
        if (font_) TTF_CloseFont(font_);
    }

    // One frame at time `t` (seconds): returns the area drawn, in windows.
    double draw(double t) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r_, &w, &h);
        area_ = 0;
        sprites_ = 0;
        // Positions and sizes are laid out for a window 960 high: at 1920 the scale is 2. Things
        // kept to the right edge are measured from w instead.
        scale_ = h / 960.0f;
        SDL_RenderClear(r_);
        // Stretched to the window, the backdrop adds exactly one window to area_. It must come
        // first, as everything else is drawn over it.
        put({backdrop_, {0, 0, kBackW, kBackH}, static_cast<float>(w), static_cast<float>(h)}, 0,
            0);
        drawFight(t, w);
        drawHud(w);
        SDL_RenderPresent(r_);
        // Whole rectangles are counted, transparent parts included. In a 540 x 960 window at t = 0
        // the figures and effects add 258,824 of 518,400 pixels, so the result is about 1.5 before
        // the texts.
        return area_ / (static_cast<double>(w) * h);
    }
    // Sprites and texts the last frame drew.
    int sprites() const { return sprites_; }

private:
    bool openFont() {
        const char* chosen = std::getenv("QIBURST_FONT");
        const std::string path =
            chosen && *chosen ? chosen : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
        if (TTF_Init() != 0) return false;
        font_ = TTF_OpenFont(path.c_str(), 30);
        if (!font_) std::fprintf(stderr, "sprite_game: no font at %s\n", path.c_str());
        return font_ != nullptr;
    }
    // A string's texture, made once.
    SDL_Texture* text(const std::string& s, SDL_Color c) {
        // The key is the string alone, so a given string must always be asked for in the same
        // colour; the first one drawn is kept.
        auto it = texts_.find(s);
        if (it != texts_.end()) return it->second;
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(font_, s.c_str(), c);
        SDL_Texture* t = drawn ? SDL_CreateTextureFromSurface(r_, drawn) : nullptr;
        SDL_FreeSurface(drawn);
        // A failure is cached too, as null: it isn't tried again, and putText skips it without
        // counting a sprite.
        return texts_[s] = t;
    }
    void put(const Sprite& s, float x, float y, double angle = 0) {
        const SDL_FRect to{x, y, s.w, s.h};
        // The angle is in degrees, and the null centre turns the sprite about its own middle.
        SDL_RenderCopyExF(r_, s.sheet, &s.from, &to, angle, nullptr, SDL_FLIP_NONE);
        area_ += static_cast<double>(s.w) * s.h;
        ++sprites_;
    }
    void putText(const std::string& s, float x, float y, SDL_Color c) {
        SDL_Texture* t = text(s, c);
        int w = 0, h = 0;
        if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return;
        put({t, {0, 0, w, h}, w * scale_, h * scale_}, x, y);
    }
    Sprite effect(int i, float size) const {
        return {effects_, {i * kEffect, 0, kEffect, kEffect}, size * scale_, size * scale_};
    }

    // The hero in the wave's ring, eleven fighters striding round it, their shadows and numbers,
    // sparks and dust, two rocks.
    void drawFight(double t, int w) {
        const float cx = w * 0.47f, cy = 410 * scale_;
        for (int i = 0; i < 12; ++i)
            put(effect(3, 56), cx - 28 * scale_ + dx(i, t), cy + 40 * scale_);
        const float ring = (240 + 10 * std::sin(t * 3)) * scale_;
        put({effects_, {0, 0, kEffect, kEffect}, ring, ring}, cx - ring / 2, cy - ring / 2);
        // Fighter 0 alone wears pose 0; the others share poses 1 to 3. Adding i to the frame sets
        // neighbours one stride apart, at ten strides a second.
        for (int i = 0; i < 12; ++i) {
            const int pose = i == 0 ? 0 : 1 + i % 3;
            const int frame = static_cast<int>(t * 10 + i) % kFrames;
            put({fighters_,
                 {frame * kFrameW, pose * kFrameH, kFrameW, kFrameH},
                 64 * scale_,
                 96 * scale_},
                cx - 32 * scale_ + dx(i, t), cy - 60 * scale_ + dy(i, t));
        }
        for (int i = 0; i < 40; ++i)
            put(effect(1, 28), cx + dx(i, t * 1.3) * 1.2f, cy + dy(i, t * 1.3) * 1.2f, i * 9.0);
        for (int i = 0; i < 60; ++i)
            put(effect(2, 16), cx + dx(i + 7, t * 0.7) * 1.6f, cy + 200 * scale_ + dy(i, t) * 0.5f);
        for (int i = 1; i < 11; ++i)
            putText("-2", cx + dx(i, t), cy - 110 * scale_ + dy(i, t) - static_cast<float>(t * 9),
                    {255, 250, 235, 255});
        put(effect(2, 110), 20 * scale_, 860 * scale_);
        put(effect(2, 90), w - 120 * scale_, 870 * scale_);
    }
    void drawHud(int w) {
        for (int i = 0; i < 2; ++i) put(effect(3, 48), (20 + i * 46) * scale_, 12 * scale_, 90);
        put(effect(1, 40), 270 * scale_, 16 * scale_);
        put(effect(3, 40), 380 * scale_, 16 * scale_);
        put(effect(3, 56), w - 64 * scale_, 8 * scale_);
        // Cuts 80 rows from the middle of the stroke's cell and stretches them into a 300 x 40
        // bar.
        put({effects_, {3 * kEffect, 20, kEffect, 80}, 300 * scale_, 40 * scale_}, 120 * scale_,
            62 * scale_);
        putText("Lv.2", 44 * scale_, 68 * scale_, {60, 50, 40, 255});
        putText("Lv.3", w - 90 * scale_, 68 * scale_, {60, 50, 40, 255});
        putText("10", 306 * scale_, 18 * scale_, {60, 50, 40, 255});
        putText("0", 420 * scale_, 18 * scale_, {60, 50, 40, 255});
        putText("守關高手", w - 130 * scale_, 170 * scale_, {200, 30, 30, 255});
    }
    // With dy this walks an ellipse of 150 by 140 layout units. A step of 0.52 is about a twelfth
    // of a circle, so twelve figures spread evenly round it; one turn takes 2π / 0.4, about 15.7
    // seconds.
    float dx(int i, double t) const {
        return static_cast<float>(std::cos(i * 0.52 + t * 0.4) * 150 * scale_);
    }
    float dy(int i, double t) const {
        return static_cast<float>(std::sin(i * 0.52 + t * 0.4) * 140 * scale_);
    }

    SDL_Renderer* r_ = nullptr;
    std::vector<SDL_Texture*> sheets_;
    SDL_Texture* fighters_ = nullptr;
    SDL_Texture* effects_ = nullptr;
    SDL_Texture* backdrop_ = nullptr;
    TTF_Font* font_ = nullptr;
    std::map<std::string, SDL_Texture*> texts_;
    float scale_ = 1;
    double area_ = 0;
    // Reset by each draw. With every text available a frame comes to 149: the backdrop, 137 in the
    // fight and 11 in the HUD.
    int sprites_ = 0;
};

// A second of a plucked tone, looped on one channel as a game's music would be.
std::vector<Sint16> toneLoop() {
    std::vector<Sint16> s(44100 * 2);
    for (std::size_t i = 0; i < s.size() / 2; ++i) {
        const double t = static_cast<double>(i) / 44100;
        // 220 whole cycles fit the second, so the wave meets itself at zero where the loop starts
        // over. The decay brings the amplitude from 6000 down to about 300 by then.
        const auto v = static_cast<Sint16>(6000 * std::sin(t * 2 * M_PI * 220) * std::exp(-t * 3));
        s[2 * i] = s[2 * i + 1] = v;
    }
    return s;
}

int play(const std::string& dir, int frames) {
    // SDL_mixer plays these samples in place without copying them, so the vector must outlive the
    // chunk.
    const std::vector<Sint16> tone = toneLoop();
    Mix_Chunk* music = nullptr;
    // Sound is optional: if the device can't be opened, music stays null and the game plays on in
    // silence.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        Mix_AllocateChannels(16);
        music = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<Sint16*>(tone.data())),
                                  static_cast<Uint32>(tone.size() * sizeof(Sint16)));
        if (music) Mix_PlayChannel(-1, music, -1);
    }
    int status = 1;
    {
        // This block ends before the clean-up below, so the Game closes its font before TTF_Quit.
        // Being declared after the window, it also destroys its textures first.
        bench::GameWindow w;
        Game game;
        if (w.open() && game.load(w.renderer, dir)) {
            SDL_SetRenderDrawColor(w.renderer, 18, 16, 22, 255);
            double t = 0;
            const double covered = game.draw(t);
            // window_bench waits for the words "first frame drawn " to time a launch, so they must
            // stay as they are.
            std::fprintf(stderr, "first frame drawn %lld ms after start\n",
                         bench::millisSinceLaunch());
            if (frames > 0) {
                // Each frame advances the scene by a fixed 1/60 second whatever the real time, so
                // every run draws the same pictures.
                const auto times = bench::timeFrames(frames, [&] { game.draw(t += 1.0 / 60); });
                bench::reportWindow(w.rendererName(), times);
                std::printf("covered %.3f\nsprites %d\n", covered, game.sprites());
            }
            status = 0;
        }
    }
    // The channel is stopped before its chunk is freed, and the chunk is freed before the device
    // closes.
    Mix_HaltChannel(-1);
    if (music) Mix_FreeChunk(music);
    Mix_CloseAudio();
    TTF_Quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--sheets") == 0) return writeSheets(argv[2]) ? 0 : 1;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s --sheets DIR | DIR [FRAMES]\n", argv[0]);
        return 2;
    }
    // Passing argv + 1 puts DIR in the program name's place, so FRAMES is read as the first
    // argument. Without it, 0 makes play stop after the first frame.
    const int frames = argc > 2 ? bench::countArgument(argc - 1, argv + 1, 1, 100000) : 0;
    // SDL reads this hint when a texture is created, so it has to be set before any sheet loads.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    const int status = play(argv[1], frames);
    SDL_Quit();
    return status;
}
