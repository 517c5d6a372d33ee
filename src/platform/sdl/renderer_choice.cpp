/*
 * Picks how the window is drawn and opens the presenter for it. On Auto a series of cheap probes
 * looks for a reason to expect software GL, and finding one puts the surface presenter first; a
 * named choice skips the probes. Whichever presenter comes first, the other is tried when it fails
 * to open.
 */
#include "platform/sdl/renderer_choice.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/sdl/renderer_presenter.h"
#include "platform/sdl/surface_presenter.h"

namespace engine::sdl {

namespace {

std::string softwareAskedFor() {
    const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // Unset, empty, "0" and "false" all count as not asked for; another value, such as "1", counts
    // as set.
    if (always && *always && std::strcmp(always, "0") != 0 && std::strcmp(always, "false") != 0)
        return "LIBGL_ALWAYS_SOFTWARE is set";
    const char* gallium = std::getenv("GALLIUM_DRIVER");
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (gallium && std::strcmp(gallium, name) == 0)
            return std::string("GALLIUM_DRIVER is ") + name;
    return {};
}

#if defined(__linux__) && !defined(__ANDROID__)
bool hasRenderNode() {
    std::error_code ec;
    // With the error code passed in, a missing or unreadable /dev/dri gives an empty range instead
    // of an exception, and so the answer false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

// Mesa's GLX draws in software on an X server with neither DRI3 nor DRI2 (Xvfb, a remote
// display). Asked through the Xlib SDL has loaded already, so the game does not link it.
bool xServerRendersDirectly(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to learn the struct's layout, so it must be filled in before the call
    // below.
    SDL_VERSION(&info.version);
    // Whatever cannot be asked counts as direct: a null window, a window system other than X11, no
    // libX11. A failed probe therefore never pushes the game to software by itself.
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return true;
    using Query = int (*)(void*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<Query>(SDL_LoadFunction(xlib, "XQueryExtension"));
    bool direct = true;
    if (query) {
        int opcode = 0, event = 0, error = 0;
        void* display = info.info.x11.display;
        // XQueryExtension returns nonzero when the extension is present, so either one is enough.
        // The three numbers it writes must have somewhere to go but are not used.
        direct = query(display, "DRI3", &opcode, &event, &error) != 0 ||
                 query(display, "DRI2", &opcode, &event, &error) != 0;
    }
    // Balances the load above; `query` points into the library and must not be called after this.
    SDL_UnloadObject(xlib);
    return direct;
}
#endif

}  // namespace

std::optional<RendererChoice> rendererChoiceNamed(const std::string& name) {
    if (name == "auto") return RendererChoice::Auto;
    if (name == "gpu") return RendererChoice::Gpu;
    if (name == "software") return RendererChoice::Software;
    return std::nullopt;
}

std::string softwareGlReason([[maybe_unused]] SDL_Window* window) {
    if (std::string asked = softwareAskedFor(); !asked.empty()) return asked;
#if defined(__linux__) && !defined(__ANDROID__)
    if (!hasRenderNode()) return "no render node in /dev/dri";
    if (!xServerRendersDirectly(window)) return "the X server offers no direct rendering";
#endif
    return {};
}

std::unique_ptr<WindowPresenter> openPresenter(SDL_Window* window, RendererChoice choice) {
    const std::string reason = choice == RendererChoice::Auto ? softwareGlReason(window) : "";
    const bool software =
        choice == RendererChoice::Software || (choice == RendererChoice::Auto && !reason.empty());
    const std::string why = choice != RendererChoice::Auto ? "as asked"
                            : software                     ? "software GL: " + reason
                                                           : "a GPU's GL";
    std::unique_ptr<WindowPresenter> presenter;
    if (software) presenter = SurfacePresenter::open(window);
    if (!presenter) presenter = RendererPresenter::open(window);
    // A software choice has already tried the surface first, so it is not opened a second time
    // here.
    if (!presenter && !software) presenter = SurfacePresenter::open(window);
    if (!presenter) {
        Log::line(std::string("window: nothing to draw with: ") + SDL_GetError());
        return nullptr;
    }
    Log::line("window: drawing with " + presenter->description() + " (" + why + ")");
    return presenter;
}

}  // namespace engine::sdl
