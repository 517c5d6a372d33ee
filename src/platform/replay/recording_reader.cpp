/*
 * Parses a recording line by line and stops at the first fault, so a caller gets either a whole
 * recording or an error. readRecording checks the magic line, then feeds the later lines to one
 * Reader, which goes from header lines, past start, to the run's lines and finally the end line.
 * Inputs gather in a pending list until the step or end line after them takes them. Words are
 * views into the current line, so what is kept is copied or parsed before the next line is read.
 */
#include <charconv>
#include <cmath>
#include <span>
#include <vector>

#include "platform/core/bounded_line.h"
#include "platform/replay/recording.h"
#include "platform/replay/recording_writer.h"

namespace engine {

namespace {

// Runs of blanks give no empty words: "s  0" yields "s" and "0". The results point into `line` and
// last no longer than its text.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t next = line.find(' ', at);
        const std::size_t stop = next == std::string_view::npos ? line.size() : next;
        if (stop > at) out.push_back(line.substr(at, stop - at));
        at = stop + 1;
    }
    return out;
}

// The whole text must be one number: "12x" leaves r.ptr short of the end, and a value too large
// for Int sets r.ec. A minus sign passes for signed types, so callers check the range themselves.
template <class Int>
std::optional<Int> parseWhole(std::string_view text, int base = 10) {
    Int v{};
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v, base);
    if (text.empty() || r.ec != std::errc{} || r.ptr != end) return std::nullopt;
    return v;
}

// Reads the lines after the magic one; each returns empty when the line is good.
class Reader {
public:
    explicit Reader(int version) { r_.version = version; }

    std::string line(std::string_view text) {
        const auto w = words(text);
        // Must come first, as the checks below read w[0].
        if (w.empty()) return "an empty line";
        if (ended_) return "a line after the end line";
        // Until start is seen, lines go to header(), so a tap there is a fault; after it, a header
        // word such as "pref" is an unknown line.
        if (!started_) return header(w, text);
        if (w[0] == "tap") return tap(text);
        if (w[0] == "pause") return pause(w);
        if (w[0] == "ad") return ad(w, text);
        if (w[0] == "s") return step(w);
        if (w[0] == "hash") return hash(w);
        if (w[0] == "end") return end(w);
        return "unknown line \"" + std::string(text) + "\"";
    }

    // Empty when the text ended where a recording may end.
    std::string finish() const {
        if (ended_) return {};
        return started_ ? "truncated after " + std::to_string(r_.steps.size()) + " steps"
                        : "truncated before its first step";
    }

    // Moves the recording out, so it is called once, after finish() has returned empty.
    Recording take() { return std::move(r_); }

private:
    std::string header(const std::vector<std::string_view>& w, std::string_view text) {
        if (w[0] == "random") return random(w);
        if (w[0] == "screen") return screen(w);
        if (w[0] == "pref") return pref(w, text);
        if (w[0] == "start" && w.size() == 1) {
            // A width of 0 means no screen line was read, since screen() accepts sides from 1 up.
            // The random state needs a flag of its own, because four zero words are accepted too.
            if (!hasRandom_ || r_.start.screenWidth == 0) return "start before random and screen";
            started_ = true;
            return {};
        }
        return "unknown line \"" + std::string(text) + "\" before start";
    }

    std::string random(const std::vector<std::string_view>& w) {
        if (w.size() != 5) return "random needs four state words";
        for (int i = 0; i < 4; ++i) {
            // Exactly eight hex digits: "9e3779b9" passes, "9e3779b" does not, so a word that lost
            // a digit is not taken for a smaller number.
            auto word =
                w[i + 1].size() == 8 ? parseWhole<std::uint32_t>(w[i + 1], 16) : std::nullopt;
            if (!word) return "bad random state word \"" + std::string(w[i + 1]) + "\"";
            r_.start.random[i] = *word;
        }
        hasRandom_ = true;
        return {};
    }

    std::string screen(const std::vector<std::string_view>& w) {
        // With a wrong word count this gives nothing without touching w[i], and fits() then
        // refuses the line.
        auto side = [&](std::size_t i) {
            return w.size() == 3 ? parseWhole<int>(w[i]) : std::nullopt;
        };
        const auto width = side(1), height = side(2);
        auto fits = [](std::optional<int> v) { return v && *v > 0 && *v <= kMaxScreenSide; };
        if (!fits(width) || !fits(height)) return "bad screen size";
        r_.start.screenWidth = *width;
        r_.start.screenHeight = *height;
        return {};
    }

    std::string pref(const std::vector<std::string_view>& w, std::string_view text) {
        const auto value = w.size() == 3 ? parseWhole<std::int32_t>(w[1]) : std::nullopt;
        // The key is decoded only if the value was good, which also proves that w[2] exists. When
        // a key comes twice, the later value wins.
        const auto key = value ? keyOfWord(w[2]) : std::nullopt;
        if (!key) return "bad preference line \"" + excerpt(text) + "\"";
        r_.start.prefs[*key] = *value;
        return {};
    }

    std::string tap(std::string_view text) {
        // "tap" alone is a line too short to hold a path: check the length before cutting.
        if (text.size() <= 4 || text[3] != ' ' || text[4] == ' ') return "bad tap line";
        // The path is cut from the text rather than taken from the words, so blanks inside a
        // node's name are kept: "tap btnStart" gives everything from index 4.
        pendingInputs_.push_back({RecordedInput::Kind::Tap, std::string(text.substr(4)), {}});
        return {};
    }

    std::string pause(const std::vector<std::string_view>& w) {
        using Ask = PauseRequest::Ask;
        // Stays empty unless the word count and the word both match, so "pause toggle now" is
        // refused.
        std::optional<Ask> ask;
        if (w.size() == 1) ask = Ask::Pause;
        if (w.size() == 2 && w[1] == "toggle") ask = Ask::Toggle;
        if (w.size() == 2 && w[1] == "focus") ask = Ask::FocusLost;
        if (!ask) return "bad pause line";
        pendingInputs_.push_back({RecordedInput::Kind::Pause, {}, {}, *ask});
        return {};
    }

    std::string ad(const std::vector<std::string_view>& w, std::string_view text) {
        // "ad" alone leaves an empty span, which parseAdAnswer refuses.
        const auto answer = parseAdAnswer(std::span(w).subspan(1));
        if (!answer) return "bad ad answer \"" + excerpt(text) + "\"";
        pendingInputs_.push_back({RecordedInput::Kind::Ad, {}, *answer});
        return {};
    }

    std::string step(const std::vector<std::string_view>& w) {
        RecordedStep s;
        s.inputs = std::move(pendingInputs_);
        // A moved-from vector is valid but its contents are unspecified; clearing it makes sure
        // that no input is counted for the next step as well.
        pendingInputs_.clear();
        s.stick.present = w.size() > 1 && w[1] != "-";
        s.stick.held = w.size() > 1 && w[1] == "1";
        // "s -" and "s 0" are the two forms without values. "s 1" needs two more words: alone it
        // is held but neither four words long nor bare, and so is refused, as is "s 2".
        const bool bare = w.size() == 2 && (w[1] == "-" || w[1] == "0");
        if (s.stick.held && w.size() == 4) {
            const auto x = parseHexFloat(w[2]), y = parseHexFloat(w[3]);
            // Infinity and NaN can be parsed as floats, so they are refused separately.
            if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return "bad joystick values";
            s.stick.x = *x;
            s.stick.y = *y;
        } else if (!bare) {
            return "bad step line (s - | s 0 | s 1 X Y)";
        }
        r_.steps.push_back(std::move(s));
        return {};
    }

    // Shared by the hash and end lines. `fault` must come in empty, because it decides the result.
    // The step count has to equal the steps read so far: "hash 50" after 49 step lines gives "hash
    // 50 comes after 49 steps", which reveals a lost or doubled step.
    std::optional<std::uint64_t> hashAt(const std::vector<std::string_view>& w,
                                        std::string& fault) {
        const auto steps = w.size() == 3 ? parseWhole<std::int64_t>(w[1]) : std::nullopt;
        const auto hash =
            w.size() == 3 && w[2].size() == 16 ? parseWhole<std::uint64_t>(w[2], 16) : std::nullopt;
        const auto done = static_cast<std::int64_t>(r_.steps.size());
        if (!steps || !hash)
            fault = "bad " + std::string(w[0]) + " line (" + std::string(w[0]) + " STEPS HASH)";
        else if (*steps != done)
            fault = std::string(w[0]) + " " + std::to_string(*steps) + " comes after " +
                    std::to_string(done) + " steps";
        return fault.empty() ? hash : std::nullopt;
    }

    std::string hash(const std::vector<std::string_view>& w) {
        std::string fault;
        const auto hash = hashAt(w, fault);
        if (!hash) return fault;
        const auto done = static_cast<std::int64_t>(r_.steps.size());
        // Checkpoints belong at 50, 100 and so on, where the recorder takes them; 0 divides evenly
        // and so is excluded by name.
        if (done == 0 || done % kHashEvery != 0)
            return "a hash after " + std::to_string(done) + " steps";
        r_.checkpoints.push_back({done, *hash});
        return {};
    }

    std::string end(const std::vector<std::string_view>& w) {
        std::string fault;
        const auto hash = hashAt(w, fault);
        if (!hash) return fault;
        r_.endHash = *hash;
        // Inputs with no step after them still belong to the run, as the end hash is taken after
        // them.
        r_.lastInputs = std::move(pendingInputs_);
        ended_ = true;
        return {};
    }

    Recording r_;
    // Inputs read since the last step line, in the order of their lines.
    std::vector<RecordedInput> pendingInputs_;
    bool hasRandom_ = false, started_ = false, ended_ = false;
};

// The format version of the first line, or nothing with the fault in `fault`.
std::optional<int> firstLineVersion(std::string_view text, std::string& fault) {
    const auto w = words(text);
    if (w.size() != 2 || w[0] != kRecordingMagic) {
        fault = "not a recording (it does not begin with \"" + std::string(kRecordingMagic) + "\")";
        return std::nullopt;
    }
    const auto version = parseWhole<int>(w[1]);
    // Text that is no number, such as "2x", ends in the same fault as an unsupported version like
    // 3, so the message quotes the word as written.
    if (version && *version >= kOldestReadableVersion && *version <= kRecordingVersion)
        return version;
    fault = "a recording of format version " + std::string(w[1]) + "; this build reads versions " +
            std::to_string(kOldestReadableVersion) + " to " + std::to_string(kRecordingVersion);
    return std::nullopt;
}

// The magic line is judged on its first bytes: a file of anything else is not read on.
constexpr std::size_t kMaxFirstLine = 64;

std::string tooLong(int number) {
    return "line " + std::to_string(number) + " is longer than " + std::to_string(kMaxLineBytes) +
           " bytes";
}

}  // namespace

RecordingRead readRecording(std::istream& in) {
    std::string text;
    const LineRead first = readBoundedLine(in, text, kMaxFirstLine);
    if (first == LineRead::End) return {std::nullopt, "an empty file, not a recording"};
    // Drops the carriage return of a file saved with CRLF line ends, which would otherwise stick
    // to the last word and spoil it.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // A first line too long to be the magic one is judged as no magic at all.
    std::string versionFault;
    const auto version = firstLineVersion(first == LineRead::TooLong ? "" : text, versionFault);
    if (!version) return {std::nullopt, versionFault};
    Reader reader(*version);
    for (int number = 2;; ++number) {
        const LineRead read = readBoundedLine(in, text);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) return {std::nullopt, tooLong(number)};
        // The writer ends every line; one without its end was cut off.
        if (in.eof()) return {std::nullopt, "truncated in line " + std::to_string(number)};
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (auto fault = reader.line(text); !fault.empty())
            return {std::nullopt, "line " + std::to_string(number) + ": " + fault};
    }
    // Good lines are not enough: without an end line the recording is reported as truncated.
    if (auto fault = reader.finish(); !fault.empty()) return {std::nullopt, fault};
    return {reader.take(), {}};
}

}  // namespace engine
