#include "platform/sdl/window_app.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>

#include "platform/ads/ad_service.h"
#include "platform/audio/audio_out.h"
#include "platform/core/hit_stop.h"
#include "platform/core/log.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/input/pause_request.h"
#include "platform/sdl/font_lookup.h"
#include "platform/sdl/gamepads.h"
#include "platform/sdl/menu_keys.h"
#include "platform/sdl/mixer_audio_out.h"
#include "platform/sdl/pointer_router.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/system_info.h"
#include "platform/sdl/web_loop.h"
#include "platform/sdl/web_page.h"
#include "platform/ui/button.h"

namespace {
// Taken while the program's statics are built, just before main(): the launch clock.
const auto gProgramStart = std::chrono::steady_clock::now();
}  // namespace

namespace engine::sdl {

namespace {
constexpr int kWindowWidth = 540, kWindowHeight = 960;
constexpr double kLongestFrame = 0.25;  // a stall longer than this is not caught up
#ifdef __EMSCRIPTEN__
constexpr auto kThreadsOrNot = std::launch::deferred;  // the browser has no threads
#else
constexpr auto kThreadsOrNot = std::launch::async;
#endif

// Set by the event filter, which may run on another thread than the loop.
std::atomic<bool> gSuspended{false};

int watchLifecycle(void*, SDL_Event* e) {
    switch (e->type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            gSuspended = true;
            return 0;
        case SDL_APP_WILLENTERFOREGROUND:
            return 0;
        case SDL_APP_DIDENTERFOREGROUND:
            gSuspended = false;
            return 0;
        case SDL_WINDOWEVENT:
            if (e->window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e->window.event == SDL_WINDOWEVENT_MINIMIZED)
                gSuspended = true;
            if (e->window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                e->window.event == SDL_WINDOWEVENT_RESTORED)
                gSuspended = false;
            return 1;
        default:
            return 1;
    }
}

class WindowApp {
public:
    bool open(RendererChoice renderer);
    // Loads the first scene and draws its first frame.
    void start(const std::string& firstScene, const WindowHooks& hooks);
    // One pass of the loop: the events, then a frame (or holding still). `paced` waits out the
    // frame's period and sleeps while held still; the browser paces its frames itself. False
    // once the window was closed.
    bool step(bool paced);
    ~WindowApp();

private:
    void newDrawing();
    void handle(const SDL_Event& e);
    void handleKey(const SDL_KeyboardEvent& k);
    void frame(double seconds);
    void suspendedWait(bool paced);
    void syncScreen();
    void toggleFullscreen();
    void pace(Uint64 frameStart) const;
    void drawAndPresent(float stepProgress);
    Vec2 windowToPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowPresenter> presenter_;
    std::unique_ptr<SceneRenderer> drawing_;
    Gamepads pads_;
    PointerRouter pointer_;
    DirectSteer steer_;
    Loop loop_;
    Uint64 last_ = 0;  // the start of the last frame's pass
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool padPressedMenu_ = false;  // A went to a menu: it charges only once let go
    bool audioPaused_ = false;
    bool quit_ = false;
};

bool WindowApp::open(RendererChoice renderer) {
    // The audio device takes milliseconds to open: it opens while the window and renderer do.
    // Nothing else touches the audio subsystem until it is collected below.
    std::future<MixerAudioOut::Opening> audio =
        std::async(kThreadsOrNot, &MixerAudioOut::openQuietly);
    window_ =
        SDL_CreateWindow("真氣爆發", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                         kWindowHeight, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        Log::line(std::string("window: cannot open: ") + SDL_GetError());
        return false;
    }
    presenter_ = openPresenter(window_, renderer);
    if (!presenter_) return false;
    newDrawing();
    if (auto mixer = MixerAudioOut::logged(audio.get())) AudioOut::install(std::move(mixer));
    Device::setVibrator([this] { return pads_.rumble(); });
    describeSystem();
    SDL_SetEventFilter(watchLifecycle, nullptr);
    joinPage();
    syncScreen();
    return true;
}

void WindowApp::newDrawing() {
    drawing_.reset();
    drawing_ = std::make_unique<SceneRenderer>(presenter_->freshTarget(), gameFont());
}

WindowApp::~WindowApp() {
    SDL_SetEventFilter(nullptr, nullptr);
    SceneManager::unload();
    Device::setVibrator({});
    AudioOut::reset();
    drawing_.reset();
    presenter_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

void WindowApp::start(const std::string& firstScene, const WindowHooks& hooks) {
    if (hooks.beforeFirstScene) hooks.beforeFirstScene();
    SceneManager::loadNow(firstScene);
    // The first frame fills the glyph atlas and warms the renderer up; the clock starts after it,
    // so that time is not owed to the game as steps to catch up.
    frame(0);
    const auto launched = std::chrono::steady_clock::now() - gProgramStart;
    Log::line(
        "first frame drawn " +
        std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(launched).count()) +
        " ms after start");
    // Pads take a few milliseconds to look for; those plugged in are announced as events, so
    // looking once the title is up misses none.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
    if (hooks.afterFirstFrame) hooks.afterFirstFrame();
    last_ = SDL_GetPerformanceCounter();
}

bool WindowApp::step(bool paced) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    if (gSuspended) {
        suspendedWait(paced);
        last_ = SDL_GetPerformanceCounter();
        return !quit_;
    }
    const double seconds =
        static_cast<double>(start - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = start;
    frame(std::min(seconds, kLongestFrame));
    if (paced) pace(start);
    return !quit_;
}

// A backgrounded game holds still, silent, until it comes back; its time scale is untouched.
void WindowApp::suspendedWait(bool paced) {
    if (!audioPaused_) AudioOut::current().pauseAll(true);
    audioPaused_ = true;
    pointer_.cancel();
    steer_.releaseAll();
    steer_.apply();
    if (paced) SDL_WaitEventTimeout(nullptr, 100);
}

void WindowApp::frame(double seconds) {
    if (audioPaused_) AudioOut::current().pauseAll(false);
    audioPaused_ = false;
    syncScreen();
    steer_.setPad(pads_.leftStick(), pads_.chargeHeld() && !padPressedMenu_);
    steer_.apply();
    loop_.frame(HitStop::absorb(seconds));
    Ads::provider().pump();
    if (Scene* scene = SceneManager::current()) scene->prepareDraw();
    drawAndPresent(loop_.interpolation());
}

void WindowApp::drawAndPresent(float stepProgress) {
    if (!presenter_->beginFrame()) return;
    drawing_->draw(stepProgress);
    presenter_->present();
}

void WindowApp::pace(Uint64 frameStart) const {
    if (Time::targetFrameRate <= 0) return;
    const double period = 1.0 / Time::targetFrameRate;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    // With vsync the present already waited; sleep only what a faster display leaves over.
    const double slack = presenter_->inStepWithDisplay() ? 0.002 : 0.0;
    if (spent + slack < period) SDL_Delay(static_cast<Uint32>((period - spent - slack) * 1000));
}

void WindowApp::syncScreen() {
    int w = 0, h = 0;
    if (presenter_->outputSize(w, h)) {
        Screen::width = w;
        Screen::height = h;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        UiInput::setMinimumTapSize(pageTapMinimum(w, ww));
    }
}

Vec2 WindowApp::windowToPixels(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return {static_cast<float>(x) * Screen::width / std::max(ww, 1),
            static_cast<float>(y) * Screen::height / std::max(wh, 1)};
}

void WindowApp::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(e.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer_.press(windowToPixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && pointer_.held() && !fingerDown_)
                pointer_.move(windowToPixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                !fingerDown_)
                pointer_.release(windowToPixels(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN:
            if (!pointer_.held()) {
                finger_ = e.tfinger.fingerId;
                fingerDown_ = true;
                pointer_.press({e.tfinger.x * Screen::width, e.tfinger.y * Screen::height});
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_)
                pointer_.move({e.tfinger.x * Screen::width, e.tfinger.y * Screen::height});
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                pointer_.release({e.tfinger.x * Screen::width, e.tfinger.y * Screen::height});
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            pads_.handle(e);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (auto key = menuKeyOfPad(e.cbutton.button); key && UiFocus::take(*key))
                padPressedMenu_ |= *key == MenuKey::Press;
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) padPressedMenu_ = false;
            break;
        case SDL_WINDOWEVENT:
            // Coming back to the window shows the pause panel rather than a fight already on.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) PauseRequest::focusLost();
            // A held-still window still repaints what it showed when uncovered.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED && gSuspended) drawAndPresent(1);
            break;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            newDrawing();  // the textures went with the device, or the backdrop's pixels did
            break;
        default:
            break;
    }
}

void WindowApp::handleKey(const SDL_KeyboardEvent& k) {
    const bool down = k.type == SDL_KEYDOWN;
    const SDL_Scancode code = k.keysym.scancode;
    const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
    if (down && !k.repeat && (code == SDL_SCANCODE_F11 || (enter && (k.keysym.mod & KMOD_ALT))))
        return toggleFullscreen();
    // A key the menus take does not steer; a release always reaches the steering.
    if (auto key = menuKeyOf(code); down && key && UiFocus::take(*key, k.repeat != 0)) return;
    using Key = DirectSteer::Key;
    switch (code) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W:
            return steer_.setKey(Key::Up, down);
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S:
            return steer_.setKey(Key::Down, down);
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            return steer_.setKey(Key::Left, down);
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
            return steer_.setKey(Key::Right, down);
        case SDL_SCANCODE_SPACE:
            return steer_.setKey(Key::Charge, down);
        default:
            return;
    }
}

void WindowApp::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}
// On a Linux desktop a display is announced in the environment; without one, SDL's attempts
// would only print the libraries' own complaints. A driver chosen by hand is always tried.
bool displayAnnounced() {
#if defined(__linux__) && !defined(__ANDROID__)
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// The game takes no text, so the input method SDL opens with the display needs no Compose table:
// pointed at an empty one, Xlib (and xkbcommon on Wayland) skips reading the locale's, about 8 ms
// of the launch. Set before any thread of the game runs, which might read the environment.
void skipComposeTable() {
#if defined(__linux__) && !defined(__ANDROID__)
    setenv("XCOMPOSEFILE", "/dev/null", 1);
#endif
}
}  // namespace

bool startVideo() {
    // Touches arrive once, as touches: no mouse events made up from them, nor the reverse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!displayAnnounced()) return false;
    skipComposeTable();
    startGameFontLookup();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Nothing in the game takes text: no text input, no input method at work on its keys.
    SDL_StopTextInput();
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool headlessDriver =
        !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
    if (headlessDriver || SDL_GetNumVideoDisplays() < 1) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

#ifdef __EMSCRIPTEN__
// The page's frames drive the app, which lives as long as the page: this returns at once.
int runWindow(const std::string& firstScene, RendererChoice renderer, const WindowHooks& hooks) {
    auto app = std::make_shared<WindowApp>();
    if (!app->open(renderer)) return 1;
    app->start(firstScene, hooks);
    runInBrowser([app] { return app->step(false); });
    return 0;
}
#else
int runWindow(const std::string& firstScene, RendererChoice renderer, const WindowHooks& hooks) {
    int status = 1;
    {
        WindowApp app;
        if (app.open(renderer)) {
            app.start(firstScene, hooks);
            while (app.step(true)) {
            }
            if (hooks.afterLastFrame) hooks.afterLastFrame();
            status = 0;
        }
    }
    SDL_Quit();
    return status;
}
#endif

}  // namespace engine::sdl
