/*
 * Writes recorded frames to a binary file and reads them back. Values are stored as their raw
 * bytes in memory, with no header or version, so a file suits only builds with the same type
 * layouts and byte order. Each list is a 32-bit count followed by its items. Pages come first,
 * then the first frame's calls, then the steady frame's, and loading must take each field in the
 * order and type saving put it.
 */
#include "bench/frame_recording.h"

#include <cstdio>

namespace bench {
namespace {

// Past what any frame holds: a damaged file cannot ask for gigabytes.
constexpr std::uint32_t kMostItems = 1u << 24;
constexpr int kMostPages = 1024;

template <class T>
void put(std::FILE* f, const T& value) {
    std::fwrite(&value, sizeof value, 1, f);
}

template <class T>
void putAll(std::FILE* f, const std::vector<T>& values) {
    put(f, static_cast<std::uint32_t>(values.size()));
    if (!values.empty()) std::fwrite(values.data(), sizeof(T), values.size(), f);
}

template <class T>
bool take(std::FILE* f, T& value) {
    return std::fread(&value, sizeof value, 1, f) == 1;
}

template <class T>
bool takeAll(std::FILE* f, std::vector<T>& values) {
    std::uint32_t n = 0;
    // Checked before the resize, so a bad count allocates nothing.
    if (!take(f, n) || n > kMostItems) return false;
    values.resize(n);
    return n == 0 || std::fread(values.data(), sizeof(T), n, f) == n;
}

void putCalls(std::FILE* f, const std::vector<FrameRecording::Call>& calls) {
    put(f, static_cast<std::uint32_t>(calls.size()));
    for (const auto& c : calls) {
        put(f, c.kind);
        put(f, c.color);
        put(f, c.page);
        putAll(f, c.vertices);
        putAll(f, c.indices);
    }
}

bool takeCalls(std::FILE* f, std::vector<FrameRecording::Call>& calls) {
    std::uint32_t n = 0;
    if (!take(f, n) || n > kMostItems) return false;
    calls.resize(n);
    for (auto& c : calls)
        if (!take(f, c.kind) || !take(f, c.color) || !take(f, c.page) || !takeAll(f, c.vertices) ||
            !takeAll(f, c.indices))
            return false;
    return true;
}

}  // namespace

bool FrameRecording::save(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    put(f, static_cast<std::uint32_t>(pages.size()));
    for (const auto& p : pages) {
        put(f, p.id);
        put(f, p.width);
        put(f, p.height);
        putAll(f, p.pixels);
    }
    putCalls(f, first);
    putCalls(f, steady);
    return std::fclose(f) == 0;
}

// On false the recording may be left partly filled.
bool FrameRecording::load(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::uint32_t n = 0;
    bool ok = take(f, n) && n <= kMostPages;
    pages.resize(ok ? n : 0);
    for (auto& p : pages) {
        // Once ok is false, no further page is read. Ids stay below kMostPages because the replay
        // sizes its page table by them, and a 64 x 32 page must hold exactly 2048 pixels.
        ok = ok && take(f, p.id) && take(f, p.width) && take(f, p.height) && takeAll(f, p.pixels) &&
             p.id >= 0 && p.id < kMostPages && p.width > 0 && p.height > 0 &&
             p.pixels.size() == static_cast<std::size_t>(p.width) * p.height;
    }
    ok = ok && takeCalls(f, first) && takeCalls(f, steady);
    std::fclose(f);
    return ok;
}

}  // namespace bench
