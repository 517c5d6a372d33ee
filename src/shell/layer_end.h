#pragma once
#include "platform/core/component.h"

namespace qb {

// Carries the home button "btnEnd_home" that leaves the battle scene for the title scene.
class LayerEnd : public engine::Component {
public:
    void btnEnd_home();
};

// Back to the title scene at normal speed, with the two hearts it starts a visit on stored.
void goHome();

}  // namespace qb
