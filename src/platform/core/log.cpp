/*
 * Stores each line in one process-wide list, echoed to standard error or not; recent() and
 * contains() read that list.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace engine {

namespace {
constexpr std::size_t kKept = 512;
std::vector<std::string>& lines() {
    static std::vector<std::string> l;
    return l;
}
bool& echo() {
    static bool e = true;
    return e;
}
}  // namespace

void Log::line(std::string_view text) {
    if (echo())
        std::fprintf(stderr, "[qiburst] %.*s\n", static_cast<int>(text.size()), text.data());
    auto& l = lines();
    // At 512 lines the oldest 256 go in one move, so that later lines do not each shift the whole
    // vector.
    if (l.size() >= kKept) l.erase(l.begin(), l.begin() + kKept / 2);
    l.emplace_back(text);
}

const std::vector<std::string>& Log::recent() {
    return lines();
}

bool Log::contains(std::string_view fragment) {
    for (auto& l : lines())
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::clearRecent() {
    lines().clear();
}
void Log::setEcho(bool e) {
    echo() = e;
}

}  // namespace engine
