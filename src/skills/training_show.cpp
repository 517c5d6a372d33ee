/*
 * Puts a bought training level on its row. gainText words the change from the values before and
 * after, and showGain plays it: the level figure pops, and the gain replaces the detail until a
 * delayed callback swaps them back.
 */
#include "skills/training_show.h"

#include <cmath>

#include "platform/core/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"
#include "skills/training.h"

namespace qb::training {

using engine::Tweens;
using engine::Vec3;

namespace {
constexpr float kPopSeconds = 0.12f, kSettleSeconds = 0.28f, kGainSeconds = 1.4f;
constexpr float kLevelPop = 1.5f, kWaveSwell = 1.6f;

// Relative to level 0, so an untrained wave reads 100%.
int wavePercent(int level) {
    return static_cast<int>(std::lround(waveScale(level) / waveScale(0) * 100));
}

// Grows `node` to `peak` and brings it back to its own size.
void pop(engine::Node& node, float peak) {
    engine::Node* self = &node;
    // A pop cut short by the next purchase restarts from full size.
    node.scale = {1, 1, 1};
    Tweens::scaleTo(node, {peak, peak, 1}, kPopSeconds, [self] {
        Tweens::scaleTo(*self, {1, 1, 1}, kSettleSeconds);
    });
}
}  // namespace

std::string gainText(int index, int levelBefore, int attackBefore, int attackAfter) {
    switch (index) {
        case 0:
            return "範圍 " + std::to_string(wavePercent(levelBefore)) + "% → " +
                   std::to_string(wavePercent(levelBefore + 1)) + "%";
        case 1:
            return "攻擊力 " + std::to_string(attackBefore) + " → " + std::to_string(attackAfter);
        default:
            // The bought level is levelBefore + 1, and the text counts from 1: going from 0 to 1
            // reads "Lv.2".
            return "蓄氣更快 Lv." + std::to_string(levelBefore + 2);
    }
}

void showGain(engine::Node& row, int index, const std::string& gain) {
    if (engine::Node* level = row.child("txt")) pop(*level, kLevelPop);
    if (engine::Node* icon = row.child("icon"); icon && index == 0) pop(*icon, kWaveSwell);
    engine::Node* detail = row.child("detail");
    engine::Node* shown = row.child("gain");
    auto* label = shown ? shown->get<engine::Label>() : nullptr;
    if (!detail || !label) return;
    label->text = gain;
    detail->setActive(false);
    shown->setActive(true);
    // Drops the previous purchase's wait, which would otherwise hide this gain early.
    Tweens::kill(*shown);
    Tweens::delay(*shown, kGainSeconds, [detail, shown] {
        shown->setActive(false);
        detail->setActive(true);
    });
}

}  // namespace qb::training
