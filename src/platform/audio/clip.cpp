#include "platform/audio/clip.h"

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <thread>
#include <unordered_map>

namespace engine {

namespace {
// A map keeps the clips where they are, so pointers from get() stay valid until clear().
std::unordered_map<std::string, AudioClip>& clips() {
    static std::unordered_map<std::string, AudioClip> c;
    return c;
}
std::map<std::string, std::function<AudioClip()>>& recipes() {
    static std::map<std::string, std::function<AudioClip()>> r;
    return r;
}
// Clips being made on other threads; only the recipe runs there, the maps stay on the caller's.
std::map<std::string, std::future<AudioClip>>& making() {
    static std::map<std::string, std::future<AudioClip>> m;
    return m;
}

// The browser build has no threads: there a clip asked for early is made when first played.
#ifdef __EMSCRIPTEN__
constexpr auto kMaking = std::launch::deferred;
constexpr bool kThreads = false;
#else
constexpr auto kMaking = std::launch::async;
constexpr bool kThreads = true;
#endif

// A recipe queued for the worker of makeRestInBackground(); whoever claims it first makes it.
struct QueuedClip {
    std::function<AudioClip()> recipe;
    std::atomic<bool> claimed{false};
    std::promise<AudioClip> made;
};

// The one worker and the clips it was given, joined before the library forgets them or the
// program ends.
struct Worker {
    std::thread thread;
    std::map<std::string, std::shared_ptr<QueuedClip>> queued;

    void join() {
        if (thread.joinable()) thread.join();
        queued.clear();
    }
    ~Worker() { join(); }
};

Worker& worker() {
    static Worker w;
    return w;
}

void makeQueued(QueuedClip& clip) {
    if (!clip.claimed.exchange(true)) clip.made.set_value(clip.recipe());
}

AudioClip& keep(const std::string& name, AudioClip clip) {
    return clips().insert_or_assign(name, std::move(clip)).first->second;
}
}  // namespace

void ClipLibrary::add(const std::string& name, AudioClip clip) {
    recipes().erase(name);
    making().erase(name);
    clips()[name] = std::move(clip);
}

void ClipLibrary::addRecipe(const std::string& name, std::function<AudioClip()> recipe) {
    clips().erase(name);
    making().erase(name);
    recipes()[name] = std::move(recipe);
}

void ClipLibrary::makeInBackground(const std::string& name) {
    auto recipe = recipes().find(name);
    if (recipe == recipes().end()) return;
    making()[name] = std::async(kMaking, std::move(recipe->second));
    recipes().erase(recipe);
}

void ClipLibrary::makeRestInBackground() {
    if (!kThreads || recipes().empty()) return;
    Worker& w = worker();
    w.join();
    std::vector<std::shared_ptr<QueuedClip>> order;
    for (auto& [name, recipe] : recipes()) {
        auto clip = std::make_shared<QueuedClip>();
        clip->recipe = std::move(recipe);
        making()[name] = clip->made.get_future();
        w.queued[name] = clip;
        order.push_back(std::move(clip));
    }
    recipes().clear();
    w.thread = std::thread([order = std::move(order)] {
        for (const auto& clip : order) makeQueued(*clip);
    });
}

void ClipLibrary::makeRest() {
    while (!recipes().empty()) {
        const std::string name = recipes().begin()->first;  // get() erases the recipe's key
        get(name);
    }
}

bool ClipLibrary::has(const std::string& name) {
    return clips().count(name) > 0 || recipes().count(name) > 0 || making().count(name) > 0;
}

const AudioClip* ClipLibrary::get(const std::string& name) {
    if (auto it = clips().find(name); it != clips().end()) return &it->second;
    if (auto it = making().find(name); it != making().end()) {
        // Not reached by the worker yet: made here rather than waited for behind the others.
        if (auto queued = worker().queued.find(name); queued != worker().queued.end())
            makeQueued(*queued->second);
        AudioClip made = it->second.get();
        making().erase(it);
        return &keep(name, std::move(made));
    }
    auto recipe = recipes().find(name);
    if (recipe == recipes().end()) return nullptr;
    AudioClip made = recipe->second();
    recipes().erase(recipe);
    return &keep(name, std::move(made));
}

void ClipLibrary::clear() {
    worker().join();
    making().clear();  // waits for any clip still being made
    clips().clear();
    recipes().clear();
}

}  // namespace engine
