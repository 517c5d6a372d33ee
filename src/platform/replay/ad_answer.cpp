/*
 * Turns an answer of the ad service into words and reads such words back. Both directions use the
 * same two word tables, indexed by enumerator value. Reading settles the source first, because it
 * decides how many words must follow and which events may come from it.
 */
#include "platform/replay/ad_answer.h"

#include <array>
#include <charconv>

namespace engine {

namespace {

using What = AdAnswer::What;
using From = AdAnswer::From;

// A word's position is its enumerator's value, cast in both directions, so the tables and the
// enums must keep the same order.
constexpr std::array<std::string_view, 4> kWhat{"loaded", "failed", "rewarded", "closed"};
constexpr std::array<std::string_view, 3> kFrom{"video", "interstitial", "network"};

std::optional<What> whatOf(std::string_view word, From from) {
    for (std::size_t i = 0; i < kWhat.size(); ++i) {
        if (word != kWhat[i]) continue;
        const auto what = static_cast<What>(i);
        // A known word can still be refused: "rewarded" is found at index 2, but coming from an
        // interstitial it gives nothing.
        const bool given = from == From::Video || what == What::Loaded || what == What::Failed ||
                           (from == From::Interstitial && what == What::Closed);
        return given ? std::optional(what) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> indexOf(std::string_view word) {
    int v = 0;
    const char* end = word.data() + word.size();
    const auto r = std::from_chars(word.data(), end, v);
    // from_chars stops at the first foreign character, so "2x" leaves r.ptr short of the end; "-1"
    // parses and is refused by v < 0.
    if (word.empty() || r.ec != std::errc{} || r.ptr != end || v < 0) return std::nullopt;
    return v;
}

}  // namespace

std::string adAnswerText(const AdAnswer& answer) {
    std::string text(kFrom[static_cast<std::size_t>(answer.from)]);
    if (answer.from == From::Interstitial) text += ' ' + std::to_string(answer.interstitial);
    return text + ' ' + std::string(kWhat[static_cast<std::size_t>(answer.what)]);
}

std::optional<AdAnswer> parseAdAnswer(std::span<const std::string_view> words) {
    if (words.empty()) return std::nullopt;
    AdAnswer answer;
    std::size_t from = 0;
    while (from < kFrom.size() && kFrom[from] != words[0]) ++from;
    if (from == kFrom.size()) return std::nullopt;
    answer.from = static_cast<From>(from);
    const bool numbered = answer.from == From::Interstitial;
    if (words.size() != (numbered ? 3u : 2u)) return std::nullopt;
    if (numbered) {
        const auto index = indexOf(words[1]);
        if (!index) return std::nullopt;
        answer.interstitial = *index;
    }
    const auto what = whatOf(words.back(), answer.from);
    if (!what) return std::nullopt;
    answer.what = *what;
    return answer;
}

}  // namespace engine
