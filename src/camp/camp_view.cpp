/*
 * Moves the camp's side pieces and training panel between two fixed sets of positions with tweens,
 * and switches the parts that don't slide. slideAway and slideBack are a pair: what the first
 * switches off at its end, the second switches on before it moves anything.
 */
#include "camp/camp_view.h"

#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/label_text.h"

namespace qb {

namespace {
constexpr float kMenuSlideSeconds = 0.5f;
// main_liao1 takes the negated values, so the pair travels between 200 and 520 on one side and
// -200 and -520 on the other.
constexpr float kLiaoCampX = 200, kLiaoAwayX = 520;
constexpr float kSkillLayerAwayY = -670;
}  // namespace

using engine::Tweens;

// All three tweens last half a second, and the training panel's carries the callback for them all.
// It captures this, so the view must live until the slide ends.
void CampView::slideAway(std::function<void()> arrived) {
    Tweens::moveLocalX(n_.main_liao0, kLiaoAwayX, kMenuSlideSeconds);
    Tweens::moveLocalX(n_.main_liao1, -kLiaoAwayX, kMenuSlideSeconds);
    // Slid aside they still show on a screen wider than the camp's canvas, so they go.
    Tweens::moveLocalY(n_.skill_layer, kSkillLayerAwayY, kMenuSlideSeconds,
                       [this, arrived = std::move(arrived)] {
                           n_.main_liao0.setActive(false);
                           n_.main_liao1.setActive(false);
                           if (arrived) arrived();
                       });
    n_.main_play.play("zhl", 0);
    showDetails(false);
}

void CampView::slideBack(std::function<void()> arrived) {
    // Switched on first, since slideAway left both pieces inactive.
    n_.main_liao0.setActive(true);
    n_.main_liao1.setActive(true);
    n_.main_play.node().setActive(true);
    n_.main_play.play("dz", 0);
    Tweens::moveLocalX(n_.main_liao0, kLiaoCampX, kMenuSlideSeconds);
    Tweens::moveLocalX(n_.main_liao1, -kLiaoCampX, kMenuSlideSeconds);
    Tweens::moveLocalY(n_.skill_layer, 0, kMenuSlideSeconds, std::move(arrived));
    showDetails(true);
}

void CampView::showMenu(bool shown) {
    n_.main_layer.setActive(shown);
}

void CampView::showDetails(bool shown) {
    n_.img_nei.setActive(shown);
    n_.btn_info.setActive(shown);
}

void CampView::refrushTotal() {
    engine::setNumber(n_.total_nei, profile_.total_nei);
}

}  // namespace qb
