#pragma once
#include <functional>

#include "session/profile.h"

namespace engine {
class AnimationPlayer;
class Label;
class Node;
}  // namespace engine

namespace qb {

// The camp's look: the side pieces and the training panel that slide out when a run starts and
// back when it ends, the meditating hero figure, the menu and the banked 修為.
class CampView {
public:
    struct Nodes {
        engine::Node& main_liao0;
        engine::Node& main_liao1;
        engine::Node& skill_layer;
        engine::AnimationPlayer& main_play;
        engine::Node& main_layer;
        engine::Node& img_nei;   // under main_layer
        engine::Node& btn_info;  // under main_layer
        engine::Label& total_nei;
    };

    CampView(Nodes nodes, const Profile& profile) : n_(nodes), profile_(profile) {}

    // The pieces slide away; `arrived` runs when the training panel is gone.
    void slideAway(std::function<void()> arrived);
    // The pieces slide back and the hero figure sits down again.
    void slideBack(std::function<void()> arrived);
    void showMenu(bool shown);
    void refrushTotal();

private:
    void showDetails(bool shown);

    Nodes n_;
    const Profile& profile_;
};

}  // namespace qb
