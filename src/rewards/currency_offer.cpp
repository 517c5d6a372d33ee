/*
 * Opens and closes the buy panel, asks for the video behind an offer and books the grant. A press
 * only notes its index and requests a video; the total changes in ui_buy_message, which updates
 * the profile first and then stores the new value.
 */
#include "rewards/currency_offer.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "session/profile_store.h"
#include "shell/main.h"

namespace qb {

namespace {
constexpr int kFailedPurchase = 111;
const char* const kFailedText = "購買失敗";

// A bank near the top of int stays there rather than wrapping round to a debt.
int bankedPlus(int total, int amount) {
    // The sum is taken in long long: 2147483000 plus 800 gives 2147483800, which is cut to
    // 2147483647.
    return static_cast<int>(std::min<long long>(static_cast<long long>(total) + amount, INT_MAX));
}
}  // namespace

void CurrencyOffer::buyMoney(int index) {
    switch (index) {
        case 0:
            n_.ui_buy.setActive(false);
            break;
        case 1:
            n_.ui_buy.setActive(true);
            break;
        case 2:
            n_.ui_no_nei.setActive(false);
            n_.ui_buy.setActive(true);
            break;
        default:
            break;
    }
}

void CurrencyOffer::buyPress(int index) {
    buy_money_index = index;
    video_.forReward(PendingReward::currency());
}

void CurrencyOffer::btnShop_buy(int index) {
    buy_free_index = index;
    video_.forPending();
}

void CurrencyOffer::ui_buy_message(int index) {
    n_.ui_hud.setActive(false);
    engine::Log::line("ui_buy_message = " + std::to_string(index));
    // The range is tested before the cast to size_t, so a negative index never reaches the array;
    // 111 fails here and goes on to the failure tip.
    if (index >= 0 && index < static_cast<int>(kGrant.size())) {
        const int amount = kGrant[static_cast<std::size_t>(index)];
        Profile& p = profile_;
        p.total_nei = bankedPlus(p.total_nei, amount);
        profile::store(profile::kTotalNei, p.total_nei);
        Main::makeTS(n_.other2_layer, "獲得 " + std::to_string(amount) + "修為");
    } else if (index == kFailedPurchase) {
        Main::makeTS(n_.other2_layer, kFailedText);
    }
}

}  // namespace qb
