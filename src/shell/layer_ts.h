#pragma once
#include <string>

#include "platform/core/component.h"

namespace qb {

// The tip pop-up ("Pre/ts_layer"): one line of text in the child label "txt", closed by the
// player through "btnTS_close".
class LayerTS : public engine::Component {
public:
    void awake() override;
    void initStr(const std::string& t_str);
    // Gives back the clock the tip found: a tip over the level-up choice (a video that failed to
    // load) must not let the battle run on behind the still open choice.
    void btnTS_close();

private:
    float time_scale_at_open_ = 1;
};

}  // namespace qb
