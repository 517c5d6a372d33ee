#pragma once

namespace qb {

// What a rewarded video pays once it is watched.
enum class RewardKind {
    HeartSlot,   // one more heart slot
    BothSkills,  // both cards of the skill offer
    Ally,        // one watched video toward an ally (payload: the ally)
    Chou,        // a mastery draw
    Currency,    // the buy panel's grant of inner energy
    Relive,      // the fallen hero rises again
    None,        // a code nothing pays (set by hand)
};

// The reward a video asked for is pending until the video's events pay it. It keeps the number
// the game has always shown for it (Game.video_index: 0, 1, 10 + ally, 20, 100, and 30 for a
// revival), which the driver prints and the state hash reads.
class PendingReward {
public:
    static constexpr PendingReward heartSlot() { return PendingReward(kHeartSlot); }
    static constexpr PendingReward bothSkills() { return PendingReward(kBothSkills); }
    static constexpr PendingReward ally(int index) { return PendingReward(kAllyBase + index); }
    static constexpr PendingReward chou() { return PendingReward(kChou); }
    static constexpr PendingReward currency() { return PendingReward(kCurrency); }
    static constexpr PendingReward relive() { return PendingReward(kRelive); }
    static constexpr PendingReward fromCode(int code) { return PendingReward(code); }

    constexpr PendingReward() = default;

    constexpr RewardKind kind() const {
        switch (code_) {
            case kHeartSlot:
                return RewardKind::HeartSlot;
            case kBothSkills:
                return RewardKind::BothSkills;
            case kAllyBase:
            case kAllyBase + 1:
                return RewardKind::Ally;
            case kChou:
                return RewardKind::Chou;
            case kCurrency:
                return RewardKind::Currency;
            case kRelive:
                return RewardKind::Relive;
            default:
                return RewardKind::None;
        }
    }
    // The ally a RewardKind::Ally reward counts toward.
    constexpr int allyIndex() const { return code_ - kAllyBase; }
    constexpr int code() const { return code_; }
    // The stored number itself, for the field registry and the state hash.
    int& storedCode() { return code_; }

    constexpr bool operator==(const PendingReward&) const = default;

private:
    static constexpr int kHeartSlot = 0, kBothSkills = 1, kAllyBase = 10, kChou = 20, kRelive = 30,
                         kCurrency = 100;
    explicit constexpr PendingReward(int code) : code_(code) {}

    int code_ = kHeartSlot;
};

}  // namespace qb
