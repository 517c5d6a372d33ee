// The window's two ways of drawing, SDL's renderer and the game's rasterizer straight into the
// window's surface, show the same fight: frames of one scripted fight, drawn by both into windows
// of the same size, within 40 dB of each other; again after both windows were resized.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "content/content.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/prefs/pref_store.h"
#include "platform/script/scenario_driver.h"
#include "platform/sdl/font_lookup.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/renderer_presenter.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/surface_presenter.h"
#include "session/session.h"

namespace engine::sdl {
namespace {

// Level 1's ten fighters around the hero, the wave of a charge on its way, the battle HUD.
constexpr const char* kFight =
    "seed 42\nscreen 540 960\nprefs clear\nprefs set first_info 1\nprefs set first_game 1\n"
    "tap btnStart\nstep 2\ntap btnStart\nwait 0.6\ntap btnTalkClose\n"
    "joystick hold 0 -1\nstep 40\njoystick release\nstep 1\n"
    "joystick press\nstep 60\njoystick release\nstep 23\n"
    "joystick press\nstep 61\njoystick release\nstep 1\n"
    "joystick press\nstep 25\njoystick release\nstep 1\nwait 1.2\n"
    "expect count:enemy == 10\n"
    "set Main.role_skill_lv[0] 25\njoystick press\nstep 150\njoystick release\nstep 6\n"
    "expect count:gong == 1\n";

double psnr(SDL_Surface* a, SDL_Surface* b) {
    double squares = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* pa = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch);
        const auto* pb = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x)
            for (int shift : {0, 8, 16}) {
                const double d = static_cast<double>((pa[x] >> shift) & 0xFF) -
                                 static_cast<double>((pb[x] >> shift) & 0xFF);
                squares += d * d;
            }
    }
    const double mean = squares / (3.0 * a->w * a->h);
    return mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean);
}

// One window and the way it draws, with the scene renderer that draws into it.
struct Side {
    SDL_Window* window = nullptr;
    std::unique_ptr<WindowPresenter> presenter;
    std::unique_ptr<SceneRenderer> drawing;

    // Three frames: the first fills the glyph atlas, the second keeps the backdrop, the third
    // shows it as every later frame does. The third, read before it is presented.
    SDL_Surface* frame() {
        int w = 0, h = 0;
        if (!presenter->outputSize(w, h)) return nullptr;
        Screen::width = w;
        Screen::height = h;
        SDL_Surface* read = nullptr;
        for (int i = 0; i < 3; ++i) {
            if (!presenter->beginFrame()) return nullptr;
            SceneManager::current()->prepareDraw();
            drawing->draw();
            if (i == 2) read = presenter->readFrame();
            presenter->present();
        }
        return read;
    }
    void close() {
        drawing.reset();
        presenter.reset();
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
    }
};

class WindowPaths : public ::testing::Test {
protected:
    static inline qb::Session session;
    static void SetUpTestSuite() {
        qb::registerContent(session);
        Prefs::useMemory();
    }
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // No window of the game draws on SDL's headless drivers (the dummy one's renderer is SDL's
        // software one, which smooths nothing): window.both_paths runs this under Xvfb's GL.
        const std::string driver = SDL_GetCurrentVideoDriver();
        if (driver == "dummy" || driver == "offscreen")
            GTEST_SKIP() << "needs a display, not SDL's " << driver << " driver";
        font = findGameFont();
        Screen::width = 540;
        Screen::height = 960;
        DriverHooks hooks;
        hooks.startGame = [] { SceneManager::loadNow("Main"); };
        std::istringstream script(kFight);
        ASSERT_EQ(ScenarioDriver(hooks).run(script, "the fight"), 0);
        open(gpu, [](SDL_Window* w) -> std::unique_ptr<WindowPresenter> {
            return RendererPresenter::open(w);
        });
        open(software, [](SDL_Window* w) -> std::unique_ptr<WindowPresenter> {
            return SurfacePresenter::open(w);
        });
    }
    void TearDown() override {
        gpu.close();
        software.close();
        SceneManager::unload();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    template <class Open>
    void open(Side& side, Open make) {
        side.window = SDL_CreateWindow("paths", 0, 0, 540, 960,
                                       SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
        ASSERT_NE(side.window, nullptr) << SDL_GetError();
        side.presenter = make(side.window);
        ASSERT_NE(side.presenter, nullptr) << SDL_GetError();
        side.drawing = std::make_unique<SceneRenderer>(side.presenter->freshTarget(), font);
    }
    // Both sides' frames of the fight as it stands: the same size, within 40 dB.
    void expectAlike(const char* when) {
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> a(gpu.frame(), SDL_FreeSurface);
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> b(software.frame(), SDL_FreeSurface);
        ASSERT_TRUE(a && b) << when << ": a frame could not be read: " << SDL_GetError();
        ASSERT_EQ(a->w, b->w) << when;
        ASSERT_EQ(a->h, b->h) << when;
        EXPECT_GE(psnr(a.get(), b.get()), 40.0) << when << ", " << gpu.presenter->description();
    }

    FontFile font;
    Side gpu, software;
};

TEST_F(WindowPaths, BothDrawTheSameFightBeforeAndAfterAResize) {
    expectAlike("at 540 x 960");
    SDL_SetWindowSize(gpu.window, 720, 1280);
    SDL_SetWindowSize(software.window, 720, 1280);
    SDL_PumpEvents();
    expectAlike("resized to 720 x 1280");
}

// The environment's word for a software GL is taken, and only when it says so.
TEST(SoftwareGlReason, TheEnvironmentAsksForSoftwareOnlyWhenItSaysSo) {
    struct Case {
        const char* variable;
        const char* value;
        bool named;  // the reason names the variable
    };
    const Case cases[] = {
        {"LIBGL_ALWAYS_SOFTWARE", "1", true}, {"LIBGL_ALWAYS_SOFTWARE", "0", false},
        {"LIBGL_ALWAYS_SOFTWARE", "", false}, {"GALLIUM_DRIVER", "llvmpipe", true},
        {"GALLIUM_DRIVER", "softpipe", true}, {"GALLIUM_DRIVER", "iris", false},
    };
    for (const Case& c : cases) {
        const char* before = std::getenv(c.variable);
        const std::string kept = before ? before : "";
        setenv(c.variable, c.value, 1);
        const std::string reason = softwareGlReason(nullptr);
        if (before)
            setenv(c.variable, kept.c_str(), 1);
        else
            unsetenv(c.variable);
        EXPECT_EQ(reason.find(c.variable) != std::string::npos, c.named)
            << c.variable << "=" << c.value << ": " << reason;
    }
}

}  // namespace
}  // namespace engine::sdl
