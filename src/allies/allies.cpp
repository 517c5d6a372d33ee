/*
 * Counts the videos watched for each ally, stores every count and unlocks the ally at the fifth,
 * while both map figures borrow a pointer to this object's hooks.
 */
#include "allies/allies.h"

#include <climits>
#include <utility>

#include "allies/help_layer.h"
#include "platform/core/node.h"
#include "session/profile_store.h"

namespace qb {

Allies::Allies(Nodes nodes, AllyHooks hooks, Profile& profile)
    : n_(nodes),
      hooks_(std::move(hooks)),
      profile_(profile),
      help0_(nodes.map_help0),
      help1_(nodes.map_help1) {
    n_.map_help0.hooks = &hooks_;
    n_.map_help1.hooks = &hooks_;
}

Allies::~Allies() {
    // A figure may be gone by now or hold another owner's hooks, so only a pointer to this
    // object's own is cleared.
    for (SpHelp* ally : {help0_.get(), help1_.get()})
        if (ally && ally->hooks == &hooks_) ally->hooks = nullptr;
}

void Allies::helpOpen(int index) {
    if (index != 0 && index != 1) return;
    Profile& p = profile_;
    int& count = index == 0 ? p.help_open_video_count : p.help_open_video_count2;
    if (count < INT_MAX) count += 1;
    profile::store(index == 0 ? profile::kHelpOpenVideoCount : profile::kHelpOpenVideoCount2,
                   count);
    // Equality makes the unlock run once, on the step from 4 to 5.
    if (count == HelpLayer::kVideosToUnlock) {
        p.role_help_open[static_cast<std::size_t>(index)] = 1;
        profile::storeRoleHelpOpen(p, index);
        n_.help_layer.refrushHelp();
        (index == 0 ? n_.map_help0 : n_.map_help1).node().setActive(true);
    }
    n_.help_layer.refrushHelp();
}

}  // namespace qb
