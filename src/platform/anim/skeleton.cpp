#include "platform/anim/skeleton.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <numeric>
#include <sstream>
#include <unordered_map>

#include "platform/core/log.h"

namespace engine {

namespace {
std::unordered_map<std::string, SkeletonData>& library() {
    static std::unordered_map<std::string, SkeletonData> skeletons;
    return skeletons;
}

std::uint64_t libraryVersion = 1;

bool readWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

// One file read and parsed; `fault` empty when it holds a skeleton. Touches nothing shared, so
// it may run on another thread.
struct ParsedFile {
    std::string path;
    SkeletonData data;
    std::string fault;
};

ParsedFile readSkeletonFile(const std::string& path) {
    ParsedFile file{path, {}, {}};
    std::string text;
    if (!readWholeFile(path, text)) {
        file.fault = "cannot be read";
        return file;
    }
    file.data = parseSkeleton(text, file.fault);
    return file;
}

std::vector<ParsedFile> readAll(const std::vector<std::string>& paths) {
    std::vector<ParsedFile> files;
    for (const auto& path : paths) files.push_back(readSkeletonFile(path));
    return files;
}

// A directory being parsed on another thread; its skeletons join the library on the next use.
std::future<std::vector<ParsedFile>>& parsing() {
    static std::future<std::vector<ParsedFile>> p;
    return p;
}

// Every *.json of `dir`, sorted so that a name two files share always resolves the same way;
// false (logged) when the directory cannot be listed.
bool listDirectory(const std::string& dir, std::vector<std::string>& files) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && it->is_regular_file(ec))
            files.push_back(it->path().string());
    }
    if (ec) {
        Log::line("skeletons: cannot list " + dir + ": " + ec.message());
        return false;
    }
    std::sort(files.begin(), files.end());
    return true;
}

// Adds the parsed files in order, logging each fault with its file's path; how many were added.
int install(std::vector<ParsedFile> files) {
    std::map<std::string, std::string> fileOf;
    int loaded = 0;
    for (auto& file : files) {
        if (!file.fault.empty()) {
            Log::line("skeleton " + file.path + ": " + file.fault);
            continue;
        }
        auto [it, first] = fileOf.emplace(file.data.name, file.path);
        if (!first)
            Log::line("skeleton " + file.path + ": the name \"" + file.data.name +
                      "\" is also used by " + it->second + "; this file wins");
        std::string name = file.data.name;
        library()[std::move(name)] = std::move(file.data);
        ++libraryVersion;
        ++loaded;
    }
    return loaded;
}

// Waits for a directory still being parsed and adds it, before the library is used.
void settle() {
    if (parsing().valid()) install(parsing().get());
}
}  // namespace

int SkeletonData::boneIndex(const std::string& boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

std::vector<int> SkeletonData::partDrawOrder() const {
    std::vector<int> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return parts[static_cast<std::size_t>(a)].z < parts[static_cast<std::size_t>(b)].z;
    });
    return order;
}

bool SkeletonLibrary::loadFile(const std::string& path) {
    settle();
    std::vector<ParsedFile> one;
    one.push_back(readSkeletonFile(path));
    return install(std::move(one)) == 1;
}

int SkeletonLibrary::loadDirectory(const std::string& dir) {
    settle();
    std::vector<std::string> files;
    return listDirectory(dir, files) ? install(readAll(files)) : 0;
}

void SkeletonLibrary::loadDirectoryInBackground(const std::string& dir) {
#ifdef __EMSCRIPTEN__
    constexpr auto kWhen =
        std::launch::deferred;  // the browser has no threads: parsed at first use
#else
    constexpr auto kWhen = std::launch::async;
#endif
    settle();
    std::vector<std::string> files;
    if (listDirectory(dir, files)) parsing() = std::async(kWhen, readAll, files);
}

void SkeletonLibrary::add(SkeletonData data) {
    settle();
    std::string name = data.name;
    library()[std::move(name)] = std::move(data);
    ++libraryVersion;
}

const SkeletonData* SkeletonLibrary::get(const std::string& name) {
    settle();
    auto it = library().find(name);
    return it == library().end() ? nullptr : &it->second;
}

void SkeletonLibrary::clear() {
    settle();
    library().clear();
    ++libraryVersion;
}

std::uint64_t SkeletonLibrary::version() {
    settle();
    return libraryVersion;
}

}  // namespace engine
