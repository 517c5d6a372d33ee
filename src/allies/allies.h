#pragma once
#include "allies/sp_help.h"
#include "platform/core/component_ref.h"
#include "session/profile.h"

namespace qb {

class HelpLayer;

// The two allies: the videos that unlock them, and their figures on the map, which act through
// the hooks handed in here for as long as this part lives.
class Allies {
public:
    struct Nodes {
        HelpLayer& help_layer;
        SpHelp& map_help0;
        SpHelp& map_help1;
    };

    Allies(Nodes nodes, AllyHooks hooks, Profile& profile);
    Allies(const Allies&) = delete;
    Allies& operator=(const Allies&) = delete;
    ~Allies();

    // One more watched video for ally `index` (0 or 1); the fifth unlocks it and shows it on the
    // map at once. Any other index does nothing.
    void helpOpen(int index);

private:
    Nodes n_;
    AllyHooks hooks_;
    Profile& profile_;
    engine::ComponentRef<SpHelp> help0_, help1_;
};

}  // namespace qb
