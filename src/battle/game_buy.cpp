// The buy panel's operations on Game's face.
#include "battle/game.h"
#include "battle/game_parts.h"

namespace qb {

void Game::buyMoney(int index) {
    parts().buy.buyMoney(index);
}
void Game::buyPress(int index) {
    parts().buy.buyPress(index);
}
void Game::btnShop_buy(int index) {
    parts().buy.btnShop_buy(index);
}
void Game::ui_buy_message(int index) {
    parts().buy.ui_buy_message(index);
}

}  // namespace qb
