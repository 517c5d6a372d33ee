#include "platform/anim/skeleton.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "platform/core/log.h"

namespace engine {

namespace {
std::map<std::string, SkeletonData>& library() {
    static std::map<std::string, SkeletonData> skeletons;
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

// Reads and parses one file; a fault is logged with the file's path.
bool readSkeletonFile(const std::string& path, SkeletonData& data) {
    std::string text;
    if (!readWholeFile(path, text)) {
        Log::line("skeleton " + path + ": cannot be read");
        return false;
    }
    std::string error;
    data = parseSkeleton(text, error);
    if (error.empty()) return true;
    Log::line("skeleton " + path + ": " + error);
    return false;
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
    SkeletonData data;
    if (!readSkeletonFile(path, data)) return false;
    add(std::move(data));
    return true;
}

int SkeletonLibrary::loadDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && it->is_regular_file(ec))
            files.push_back(it->path().string());
    }
    if (ec) {
        Log::line("skeletons: cannot list " + dir + ": " + ec.message());
        return 0;
    }
    // Sorted, so a name that two files share always resolves the same way.
    std::sort(files.begin(), files.end());
    std::map<std::string, std::string> fileOf;
    int loaded = 0;
    for (auto& file : files) {
        SkeletonData data;
        if (!readSkeletonFile(file, data)) continue;
        auto [it, first] = fileOf.emplace(data.name, file);
        if (!first)
            Log::line("skeleton " + file + ": the name \"" + data.name + "\" is also used by " +
                      it->second + "; this file wins");
        add(std::move(data));
        ++loaded;
    }
    return loaded;
}

void SkeletonLibrary::add(SkeletonData data) {
    std::string name = data.name;
    library()[std::move(name)] = std::move(data);
    ++libraryVersion;
}

const SkeletonData* SkeletonLibrary::get(const std::string& name) {
    auto it = library().find(name);
    return it == library().end() ? nullptr : &it->second;
}

void SkeletonLibrary::clear() {
    library().clear();
    ++libraryVersion;
}

std::uint64_t SkeletonLibrary::version() {
    return libraryVersion;
}

}  // namespace engine
