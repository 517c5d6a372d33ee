#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/replay/recording.h"

namespace engine {

// Writes the lines of a recording (see recording.h) as the run makes them.
class RecordingWriter {
public:
    explicit RecordingWriter(std::ostream& out) : out_(out) {}
    void header(const RecordingStart& start);
    void tap(std::string_view path);
    void pause(PauseRequest::Ask ask = PauseRequest::Ask::Pause);
    void answer(const AdAnswer& answer);
    void step(const StickSample& stick);
    void hash(std::int64_t steps, std::uint64_t hash);
    void end(std::int64_t steps, std::uint64_t hash);

private:
    std::ostream& out_;
};

// The exact text of a float in hexadecimal ("-1.8p-1"), and back; nothing when not one.
std::string hexFloat(float v);
std::optional<float> parseHexFloat(std::string_view text);
// Sixteen hexadecimal digits.
std::string hex64(std::uint64_t v);
// A preference key as one word of a line, and back (nothing when the text is no such word):
// '%', blanks and control bytes as %XX, the empty key as a lone "%".
std::string keyWord(std::string_view key);
std::optional<std::string> keyOfWord(std::string_view word);

}  // namespace engine
