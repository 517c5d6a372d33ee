#pragma once

namespace engine {
class Node;
class SoundSource;
}  // namespace engine

namespace qb {

class HelpLayer;
class SetLayer;

// The camp menu's buttons and the small panels they open and close.
class CampMenu {
public:
    struct Nodes {
        engine::Node& other_layer;
        engine::Node& other2_layer;
        engine::Node& ui_info;
        engine::Node& ui_no_nei;
        engine::SoundSource& as_bg;
        engine::Node& chou_layer;  // the mastery draw panel, with its ChouLayer
        HelpLayer& help_layer;
    };

    explicit CampMenu(Nodes nodes) : n_(nodes) {}

    void btnMain(int index);
    // Opens the settings panel; null when it could not be made.
    SetLayer* btnSet();
    void btnInfo(int index);
    void btnNoNei_close();

private:
    Nodes n_;
};

}  // namespace qb
