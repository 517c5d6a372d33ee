/*
 * Redraws the allies panel from the profile, which it only reads: each selection or refresh sets
 * both cards' locks and highlights, then the selected ally's texts.
 */
#include "allies/help_layer.h"

#include "platform/core/node.h"
#include "platform/ui/label.h"
#include "session/session.h"

namespace qb {

const char* const HelpLayer::kHealerInfo = "鄔守拙: 每3波，觸發療傷，恢復1血。";
const char* const HelpLayer::kShieldInfo = "韓霽: 每隔15秒釋放乾坤大挪移援護，持續5秒。";

namespace {
void setShown(engine::Node* card, const char* name, bool shown) {
    // A missing card or child is skipped.
    if (engine::Node* n = card ? card->findDeep(name) : nullptr) n->setActive(shown);
}
}  // namespace

std::string HelpLayer::progressText(int count) {
    return "觀看5次完整視頻獲得" + std::to_string(count) + "/" + std::to_string(kVideosToUnlock);
}

void HelpLayer::refrushHelp() {
    refrushCard(0);
    refrushCard(1);
    const Profile& p = session_.profile;
    // Both cards are already updated here; an index other than 0 or 1 leaves neither highlighted
    // and keeps the old texts.
    if (select_index != 0 && select_index != 1) return;
    const bool healer = select_index == 0;
    if (txt_video) {
        txt_video->text = progressText(healer ? p.help_open_video_count : p.help_open_video_count2);
        // The progress only means something while the selected ally is still locked.
        txt_video->node().setActive(p.role_help_open[healer ? 0 : 1] != 1);
    }
    if (txt_info) txt_info->text = healer ? kHealerInfo : kShieldInfo;
}

void HelpLayer::refrushCard(int index) {
    engine::Node* card = node().findDeep("img" + std::to_string(index));
    // Only a stored 1 counts as unlocked; any other value shows the lock and the open button.
    const bool locked = session_.profile.role_help_open[static_cast<std::size_t>(index)] != 1;
    setShown(card, "img_lock", locked);
    setShown(card, "btn_open", locked);
    setShown(card, "img_select", index == select_index);
}

void HelpLayer::btnSelect(int index) {
    select_index = index;
    refrushHelp();
}

void HelpLayer::btnClose() {
    if (self_layer) self_layer->setActive(false);
}

}  // namespace qb
