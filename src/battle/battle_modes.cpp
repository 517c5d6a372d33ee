/*
 * Keeps the battle's base mode and a stack of panels over it. Base moves are checked against a
 * fixed table, while panels open and close freely, each holding the clock under its own name.
 */
#include "battle/battle_modes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/clock_holds.h"

namespace qb {

namespace {

using M = BattleMode;

// Every move of the base mode. A fall ends the run wherever it comes from; the camp is home.
constexpr std::array<std::pair<M, M>, 13> kMoves{{
    {M::Camp, M::Leaving},
    {M::Leaving, M::Fighting},
    {M::Fighting, M::Cleared},
    {M::Cleared, M::Fighting},
    {M::Fighting, M::Reviving},
    {M::Reviving, M::Fighting},
    {M::Fighting, M::Fallen},
    {M::Cleared, M::Fallen},
    {M::Reviving, M::Fallen},
    {M::Fallen, M::Results},
    {M::Fallen, M::Camp},
    {M::Results, M::Camp},
    {M::Results, M::Leaving},
}};

// Indexed by the enum's value, so the order must match BattleMode: Teach is 7 and finds "teach".
constexpr std::array<std::string_view, 12> kNames{
    "camp",    "leaving", "fighting", "cleared", "reviving", "fallen",
    "results", "teach",   "taunt",    "offer",   "paused",   "settings",
};

}  // namespace

bool BattleModes::canMove(BattleMode from, BattleMode to) {
    return std::find(kMoves.begin(), kMoves.end(), std::pair{from, to}) != kMoves.end();
}

bool BattleModes::holdsClock(BattleMode panel) {
    return isPanel(panel);
}

std::string_view BattleModes::name(BattleMode mode) {
    return kNames[static_cast<std::size_t>(mode)];
}

bool BattleModes::isOpen(BattleMode panel) const {
    return std::find(panels_.begin(), panels_.end(), panel) != panels_.end();
}

bool BattleModes::move(BattleMode to) {
    // Panels are refused here even before the table is asked; they go through open and close.
    if (isPanel(to) || !canMove(base_, to)) return false;
    base_ = to;
    return true;
}

bool BattleModes::open(BattleMode panel) {
    if (!isPanel(panel) || isOpen(panel)) return false;
    panels_.push_back(panel);
    // close must release under this same name, which is why both take it from name().
    if (holdsClock(panel)) clock_.hold(name(panel));
    return true;
}

bool BattleModes::close(BattleMode panel) {
    auto it = std::find(panels_.begin(), panels_.end(), panel);
    if (it == panels_.end()) return false;
    // The panel need not be on top: closing Taunt under Paused leaves Paused current and its hold
    // in place.
    panels_.erase(it);
    if (holdsClock(panel)) clock_.release(name(panel));
    return true;
}

}  // namespace qb
