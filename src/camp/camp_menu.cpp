/*
 * Answers the camp's buttons by index: panels that already stand in the scene are switched on or
 * off, and the others are spawned from a template at each press. An index without a branch does
 * nothing.
 */
#include "camp/camp_menu.h"

#include "allies/help_layer.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "shell/set_layer.h"
#include "skills/chou_layer.h"

namespace qb {

void CampMenu::btnMain(int index) {
    if (index == 0) {
        // Refreshed while still hidden, so the panel opens with current content.
        n_.help_layer.refrushHelp();
        n_.help_layer.node().setActive(true);
    }
    if (index == 1) {
        if (auto* chou = n_.chou_layer.get<ChouLayer>()) chou->refrushChou();
        n_.chou_layer.setActive(true);
    }
    if (index == 2)
        engine::Resources::spawn("Pre/set_layer", n_.other_layer, engine::Vec3{0, 0, 0});
}

SetLayer* CampMenu::btnSet() {
    engine::Node* panel =
        engine::Resources::spawn("Pre/ui_set", n_.other2_layer, engine::Vec3{0, 0, 0});
    if (!panel) return nullptr;
    auto* set = panel->get<SetLayer>();
    // The panel gets a pointer to the camp's own music source, which must outlive it.
    if (set) set->target_as = &n_.as_bg;
    return set;
}

void CampMenu::btnInfo(int index) {
    if (index == 1) n_.ui_info.setActive(true);
    if (index == 0) n_.ui_info.setActive(false);
}

void CampMenu::btnNoNei_close() {
    n_.ui_no_nei.setActive(false);
}

}  // namespace qb
