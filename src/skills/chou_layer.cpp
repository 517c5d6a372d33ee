/*
 * Runs the mastery draw as a small state machine stepped by fixedUpdate: makeChou starts it, the
 * highlight hops through a shuffled list, and the card it stops on is mastered. Chance lies in the
 * shuffle alone, since the number of hops is fixed. The mastery is stored on landing, before the
 * pop-up tells of it. chou_list decides both the hops and whether the draw buttons show, so it is
 * rebuilt on landing, ahead of the reveal that brings the buttons back.
 */
#include "skills/chou_layer.h"

#include <cstddef>

#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/profile_store.h"
#include "shell/main.h"
#include "skills/random_sort.h"
#include "skills/skill_texts.h"

namespace qb {

namespace {

constexpr int kSkillNum = Profile::SKILL_NUM;

bool known(int index) {
    return index >= 0 && index < kSkillNum;
}

std::string icon(int index) {
    return "g_skill" + std::to_string(index);
}

bool mastered(const Profile& profile, int index) {
    return profile.skill_advance_lv[static_cast<std::size_t>(index)] == 1;
}

}  // namespace

// The range check comes first because mastered indexes the array unchecked.
bool masteryToDraw(const Profile& profile, int index) {
    return known(index) && !mastered(profile, index);
}

engine::Node* ChouLayer::part(const std::string& name) const {
    return node().findDeep(name);
}

engine::Node* ChouLayer::card(int index) const {
    return part("img_s" + std::to_string(index));
}

void ChouLayer::start() {
    chou_state = 0;
    counter_chou = 0;
    chou_pos_index = 0;
    chou_info->setActive(false);
    img_select->setActive(false);
    // The list must exist before the buttons, which hide when it is empty, and before an owed
    // draw, which hops over it.
    initChou();
    showDrawButtons();
    refrushChou();
    if (drawOwed()) makeChou();
}

void ChouLayer::oweDraw() {
    profile::store(kOwedDraw, 1);
}

bool ChouLayer::drawOwed() {
    return engine::Prefs::store().getInt(kOwedDraw, 0) == 1;
}

void ChouLayer::initChou() {
    chou_list.clear();
    // Cards are matched to skills by node name, and a skill without a card node stays out of the
    // draw.
    for (int i = 0; i < kSkillNum; ++i)
        if (masteryToDraw(profile_, i))
            if (engine::Node* c = card(i)) chou_list.push_back(c);
    chou_list = RandomSortList(chou_list);
}

void ChouLayer::refrushChou() {
    txt_book->text = std::to_string(profile_.total_book_num);
    for (int i = 0; i < kSkillNum; ++i) {
        engine::Node* c = card(i);
        if (!c) continue;
        engine::Node* marker = c->child("img");
        if (marker) marker->setActive(mastered(profile_, i));
        if (mastered(profile_, i))
            if (auto* image = c->get<engine::Image>()) image->sprite = icon(i);
    }
}

void ChouLayer::showDrawButtons() {
    // With every skill mastered there is nothing left to draw.
    const bool open = !chou_list.empty();
    for (const char* name : {"btn_video", "btn_chou"})
        if (engine::Node* b = part(name)) b->setActive(open);
}

void ChouLayer::btnChou(int index) {
    // Taps during a draw or with nothing left are dropped before any manuals are taken, so nobody
    // pays for a draw that makeChou would refuse.
    if (chou_state > 0 || chou_list.empty()) return;
    if (index == 1) {
        camp.gameChou();
    } else if (index == 0) {
        if (profile_.total_book_num < kPrice) {
            Main::makeTS(*camp.tip_layer, "經書不足，消滅BOSS可獲得！");
            return;
        }
        profile_.total_book_num -= kPrice;
        profile::store(profile::kTotalBookNum, profile_.total_book_num);
        makeChou();
    }
}

void ChouLayer::makeChou() {
    // Never over a running draw, nor with nothing left to draw.
    if (chou_state != 0 || chou_list.empty()) return;
    // counter_chou keeps what it holds: after an earlier draw the first hop comes at once.
    chou_state = 1;
    chou_pos_index = 0;
    img_select->setActive(true);
    moveSelectTo(*chou_list.front());
    for (const char* name : {"btn_video", "btn_chou"})
        if (engine::Node* b = part(name)) b->setActive(false);
}

void ChouLayer::moveSelectTo(const engine::Node& at) {
    img_select->position = at.position;
}

void ChouLayer::fixedUpdate() {
    // A step that lands does not also count toward the reveal.
    if (chou_state == 2) {
        counter_chou += engine::Time::fixedDeltaTime;
        if (counter_chou >= kRevealSeconds) reveal();
    } else if (chou_state == 1) {
        dealHop();
    }
}

void ChouLayer::dealHop() {
    const std::vector<engine::Node*>& cards = chou_list;
    // A single card leaves nowhere to hop, so the draw lands on it in its first step.
    if (cards.size() < 2) {
        chou_state = 2;
        land(*cards.front());
        return;
    }
    counter_chou += engine::Time::fixedDeltaTime;
    if (counter_chou < kHopSeconds) return;
    counter_chou = 0;
    chou_pos_index += 1;
    // The index wraps: with nine cards hop 20 lands on 20 % 9 = 2, the third in shuffled order,
    // and with five on the first. The reference is to the node, not to a slot of the list, so it
    // stays good when land rebuilds chou_list.
    const engine::Node& at = *cards[static_cast<std::size_t>(chou_pos_index) % cards.size()];
    moveSelectTo(at);
    if (chou_pos_index < kHops) return;
    chou_state = 2;
    counter_chou = 0;
    land(at);
}

void ChouLayer::land(const engine::Node& at) {
    const ImgChou* chou = at.get<ImgChou>();
    // A card without an ImgChou gives -1, which is rejected both here and by dealGetChou at the
    // reveal, so nothing is mastered or shown.
    get_chou_index = chou ? chou->select_chou_index : -1;
    if (known(get_chou_index)) {
        advance(get_chou_index) = 1;
        profile::storeSkillAdvanceLv(profile_, get_chou_index);
    }
    // The debt is cleared only after the mastery is stored, so a stop between the two leaves the
    // draw owed rather than lost.
    if (drawOwed()) profile::store(kOwedDraw, 0);
    if (profile_.is_sound == 1 && camp.as_get) camp.as_get->play();
    // The mastered card leaves the list and the rest is shuffled anew.
    initChou();
    refrushChou();
}

void ChouLayer::reveal() {
    img_select->setActive(false);
    chou_state = 0;
    refrushChou();
    // The list was already rebuilt on landing, so after the last mastery the buttons stay hidden.
    showDrawButtons();
    dealGetChou(1, get_chou_index);
}

void ChouLayer::btnPress(int index) {
    if (!known(index)) return;
    dealGetChou(mastered(profile_, index) ? 1 : 0, index);
}

void ChouLayer::dealGetChou(int type, int index) {
    if (!known(index)) return;
    const auto i = static_cast<std::size_t>(index);
    chou_info->setActive(true);
    engine::Node* txt1 = chou_info->findDeep("txt1");
    engine::Node* img1 = chou_info->findDeep("img1");
    if (auto* img0 = chou_info->findDeep("img0")) img0->get<engine::Image>()->sprite = icon(index);
    if (txt1) txt1->setActive(type == 1);
    if (img1) img1->setActive(type == 1);
    std::string text(CHOU_INFO0[i]);
    if (type != 1) text += "\n專精後：";
    text += CHOU_INFO1[i];
    if (auto* txt0 = chou_info->findDeep("txt0")) txt0->get<engine::Label>()->text = text;
}

void ChouLayer::bntClose_get() {
    chou_info->setActive(false);
}

void ChouLayer::btnClose() {
    // In states 1 and 2 the tap does nothing, so a draw under way is not cut off.
    if (chou_state <= 0) node().setActive(false);
}

}  // namespace qb
