#include "feedback/feedback.h"

#include <algorithm>
#include <cmath>

#include "feedback/efx.h"
#include "feedback/up_txt.h"
#include "platform/core/hit_stop.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/ui/label.h"
#include "session/player_options.h"

namespace qb {

using engine::Node;
using engine::Resources;
using engine::Vec3;

namespace {
constexpr float kNumberDepth = -30;  // in front of every actor (their depth is y - 5)

// Hit-stops, in seconds of the drawn picture: about 3, 4 and 7 frames at 60 a second.
constexpr double kCriticalStop = 0.05, kKillStop = 0.07, kBossKillStop = 0.12;

// A number's size against its value: a blow ten times heavier reads about a quarter larger,
// from a little under the template's size for a 1 up to 1.8 times it.
float sizeForDamage(int value) {
    const float grow = 0.92f + 0.25f * std::log10(static_cast<float>(std::max(value, 1)));
    return std::clamp(grow, 0.92f, 1.8f);
}

// Clones a template with no rotation at `pos`, kept as its local position under `parent`.
Node* place(const std::string& path, Node& parent, Vec3 pos) {
    Node* clone = Resources::spawn(path, parent, pos);
    if (clone) clone->rotation = 0;
    return clone;
}

// Whole-number scaling that rounds down: alpha 255 at 50 percent gives 12750 / 100 = 127. A
// percent above 100 could pass 255 and wrap in the cast.
engine::Color faded(engine::Color c, int percent) {
    return c.withAlpha(static_cast<std::uint8_t>(c.a * percent / 100));
}

// The number comes as faint as the player's option asks; drawing only.
UpTxt* number(const PlayerOptions& options, const std::string& path, Node& parent, Vec3 pos) {
    Node* clone = place(path, parent, pos);
    UpTxt* txt = clone ? clone->get<UpTxt>() : nullptr;
    if (txt) {
        const int percent = options.num_alpha;
        txt->txt.color = faded(txt->txt.color, percent);
        txt->txt.outlineColor = faded(txt->txt.outlineColor, percent);
    }
    return txt;
}

const char* numberTemplate(int num_type) {
    switch (num_type) {
        case 0:
            return "Pre/up_txt";
        case 1:
            return "Pre/up_txt_b";
        case 2:
            return "Pre/up_txt_sk";
        case 3:
            return "Pre/up_txt_burn";
        default:
            return nullptr;
    }
}
}  // namespace

void Feedback::addNum(int t_num, Vec3 pos, int num_type) {
    const char* path = numberTemplate(num_type);
    if (!path) return;
    UpTxt* txt = number(options_, path, n_.sp_layer, {pos.x, pos.y + 1, kNumberDepth});
    if (!txt) return;
    txt->txt.drawOffset = fanOffset(pos);
    if (num_type == 2) {
        txt->initTextEx("殺");
        engine::HitStop::request(kCriticalStop);
        return;
    }
    // The size of a node the replays check is its scale; the text's own size is drawing only.
    txt->txt.fontSize *= sizeForDamage(t_num);
    txt->initText(t_num, num_type == 1);
    if (num_type == 1) engine::HitStop::request(kCriticalStop);
}

void Feedback::addHeal(Node& target, int amount) {
    if (UpTxt* txt = number(options_, "Pre/up_txt_heal", target, {0, 1.1f, -1}))
        txt->initTextEx(std::to_string(amount), '+');
}

void Feedback::killStop(bool is_boss) {
    engine::HitStop::request(is_boss ? kBossKillStop : kKillStop);
}

engine::Vec2 Feedback::fanOffset(Vec3 at) {
    // A number lives about 0.3 s: fifteen steps.
    constexpr std::int64_t kAliveSteps = 15;
    // Half the side of the square, centred on the new number, in which earlier ones count as near.
    constexpr float kNear = 0.45f;
    static constexpr std::array<engine::Vec2, 7> kFan{{{0, 0},
                                                       {-0.42f, 0.18f},
                                                       {0.42f, 0.18f},
                                                       {-0.2f, 0.42f},
                                                       {0.2f, 0.42f},
                                                       {-0.62f, 0.4f},
                                                       {0.62f, 0.4f}}};
    const std::int64_t now = engine::Time::fixedStepCount;
    std::size_t near = 0;
    // Unused slots hold step -1000, so even at step 0 their age of 1000 keeps them from counting.
    // The new number is recorded only after this loop, or it would count itself.
    for (const Recent& r : recent_)
        near += now - r.step <= kAliveSteps && std::abs(r.at.x - at.x) < kNear &&
                std::abs(r.at.y - at.y) < kNear;
    recent_[next_] = {{at.x, at.y}, now};
    next_ = (next_ + 1) % recent_.size();
    // With two live neighbours near is 2 and the number moves by (0.42, 0.18); with seven, 7 % 7 =
    // 0 puts it back in the centre.
    return kFan[near % kFan.size()];
}

void Feedback::addNum2(Node& target, int t_num, Vec3 pos, bool is_zhong_ji) {
    if (UpTxt* txt = number(options_, "Pre/up_txt", target, {pos.x, pos.y, -1}))
        txt->initText(t_num, is_zhong_ji);
}

void Feedback::addEfx(const std::string& t_str, Vec3 pos, int index) {
    addEfx2(n_.sp_layer, t_str, pos, index);
}

void Feedback::addEfx2(Node& target, const std::string& t_str, Vec3 pos, int index) {
    // The effect's name serves twice: "hit_efx" loads "Pre/hit_efx" and is also the animation
    // played. A template without an Efx is still cloned, but nothing starts it.
    Node* clone = place("Pre/" + t_str, target, pos);
    if (Efx* efx = clone ? clone->get<Efx>() : nullptr) efx->initEfx(t_str, index);
}

}  // namespace qb
