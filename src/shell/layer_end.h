#pragma once
#include "platform/core/component.h"

namespace qb {

struct Profile;

// Carries the home button "btnEnd_home" that leaves the battle scene for the title scene.
class LayerEnd : public engine::Component {
public:
    explicit LayerEnd(Profile& profile) : profile_(profile) {}
    void btnEnd_home();

private:
    Profile& profile_;
};

// Back to the title scene at normal speed, with the two hearts it starts a visit on stored.
void goHome(Profile& profile);

}  // namespace qb
