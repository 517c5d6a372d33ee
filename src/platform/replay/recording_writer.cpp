/*
 * Turns a run into the text lines of a recording, and holds the text forms those lines use for
 * floats, hashes and preference keys. The writer streams each line to the caller's output and
 * remembers nothing, so the order of calls is the order of the file: the header, closed by its
 * "start" line, then the events as they happen, then the end line. Each reader returns nothing
 * unless the whole text fits its form.
 */
#include "platform/replay/recording_writer.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

#ifdef __EMSCRIPTEN__
// The browser build's C++ library has no floating-point to_chars or from_chars: printf's and
// strtof's hexadecimal forms, without their "0x", stand in (the browser writes no recordings).
std::string hexFloat(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%a", static_cast<double>(v));
    std::string text = buf;
    const std::size_t prefix = text.find("0x");
    if (prefix != std::string::npos) text.erase(prefix, 2);
    return text;
}

std::optional<float> parseHexFloat(std::string_view text) {
    if (text.empty() || text.find_first_of(" \t\nxX+") != std::string_view::npos)
        return std::nullopt;
    // The sign has to come before the prefix: "-1.8p-1" becomes "-0x1.8p-1", which strtof reads as
    // -0.75.
    const bool negative = text.front() == '-';
    std::string prefixed = (negative ? "-0x" : "0x") + std::string(text.substr(negative ? 1 : 0));
    char* end = nullptr;
    const float v = std::strtof(prefixed.c_str(), &end);
    if (end != prefixed.c_str() + prefixed.size()) return std::nullopt;
    return v;
}
#else
std::string hexFloat(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::hex);
    // to_chars writes no closing zero, so r.ptr is what marks the end of the text.
    return std::string(buf, r.ptr);
}

std::optional<float> parseHexFloat(std::string_view text) {
    float v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v, std::chars_format::hex);
    // from_chars stops quietly at a character it cannot use. With "0x1p0" it reads the "0" and
    // stops at the "x", so the end check refuses the text.
    if (text.empty() || r.ec != std::errc{} || r.ptr != end) return std::nullopt;
    return v;
}
#endif

std::string hex64(std::uint64_t v) {
    // Sixteen digits and the closing zero; 255 gives "00000000000000ff".
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

namespace {
bool escaped(unsigned char c) {
    // The byte must be unsigned: as a negative char, a byte from 0x80 up would pass the first
    // test. As it is, UTF-8 letters stay readable.
    return c <= ' ' || c == '%' || c == 0x7f;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // Upper case only, as keyWord writes it; "%2f" is refused.
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string keyWord(std::string_view key) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    if (key.empty()) return "%";
    std::string word;
    for (const unsigned char c : key) {
        if (!escaped(c)) {
            word += static_cast<char>(c);
            continue;
        }
        // "a b" becomes "a%20b" and a key of "%" becomes "%25", which leaves the lone "%" free for
        // the empty key.
        word += '%';
        word += kHex[c >> 4];
        word += kHex[c & 15];
    }
    return word;
}

std::optional<std::string> keyOfWord(std::string_view word) {
    if (word == "%") return std::string();
    std::string key;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c != '%') {
            if (escaped(c)) return std::nullopt;
            key += static_cast<char>(c);
            continue;
        }
        // Both digits must lie inside the word, so "%4" fails here. The second is looked at only
        // once the first is good, which keeps its index in range.
        const int high = i + 2 < word.size() ? hexDigit(word[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(word[i + 2]) : -1;
        if (low < 0) return std::nullopt;
        key += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (key.empty()) return std::nullopt;
    return key;
}

void RecordingWriter::header(const RecordingStart& start) {
    out_ << kRecordingMagic << ' ' << kRecordingVersion << "\nrandom";
    for (const std::uint32_t word : start.random) {
        char buf[9];
        std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(word));
        out_ << ' ' << buf;
    }
    out_ << "\nscreen " << start.screenWidth << ' ' << start.screenHeight << '\n';
    for (const auto& [key, value] : start.prefs)
        out_ << "pref " << value << ' ' << keyWord(key) << '\n';
    out_ << "start\n";
}

void RecordingWriter::tap(std::string_view path) {
    out_ << "tap " << path << '\n';
}

void RecordingWriter::pause(PauseRequest::Ask ask) {
    switch (ask) {
        case PauseRequest::Ask::Pause:
            out_ << "pause\n";
            return;
        case PauseRequest::Ask::Toggle:
            out_ << "pause toggle\n";
            return;
        case PauseRequest::Ask::FocusLost:
            out_ << "pause focus\n";
            return;
    }
}

void RecordingWriter::answer(const AdAnswer& answer) {
    out_ << "ad " << adAnswerText(answer) << '\n';
}

// The position goes out in hexadecimal because a rounded decimal could give the replay a slightly
// different float.
void RecordingWriter::step(const StickSample& stick) {
    if (!stick.present)
        out_ << "s -\n";
    else if (!stick.held)
        out_ << "s 0\n";
    else
        out_ << "s 1 " << hexFloat(stick.x) << ' ' << hexFloat(stick.y) << '\n';
}

void RecordingWriter::hash(std::int64_t steps, std::uint64_t hash) {
    out_ << "hash " << steps << ' ' << hex64(hash) << '\n';
}

void RecordingWriter::end(std::int64_t steps, std::uint64_t hash) {
    out_ << "end " << steps << ' ' << hex64(hash) << '\n';
    out_.flush();
}

}  // namespace engine
