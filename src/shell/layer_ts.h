#pragma once
#include <string>

#include "platform/core/component.h"

namespace qb {

// The tip pop-up ("Pre/ts_layer"): one line of text in the child label "txt", closed by the
// player through "btnTS_close".
class LayerTS : public engine::Component {
public:
    void initStr(const std::string& t_str);
    // A tip holds no clock: over the level-up choice (a video that failed to load) the battle
    // stays held by the choice, which closing the tip cannot touch.
    void btnTS_close();
};

}  // namespace qb
