#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// One answer of the ad service as the game received it: an event of the rewarded video or of
// an interstitial, or the second network becoming ready or not.
struct AdAnswer {
    enum class From { Video, Interstitial, Network };
    enum class What { Loaded, Failed, Rewarded, Closed };
    From from = From::Video;
    int interstitial = 0;  // which one: counted from 0 in the order the game made them
    What what = What::Loaded;
    bool operator==(const AdAnswer&) const = default;
};

// "video rewarded", "interstitial 2 closed", "network loaded": the words after "ad" on a
// recording's line, and back. Only answers a service can give read back: the video is loaded,
// fails, rewards or closes; an interstitial is loaded, fails or closes; the network is loaded
// (ready) or fails (not ready).
std::string adAnswerText(const AdAnswer& answer);
std::optional<AdAnswer> parseAdAnswer(std::span<const std::string_view> words);

}  // namespace engine
