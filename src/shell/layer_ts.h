#pragma once
#include <string>

#include "platform/core/component.h"

namespace qb {

// The tip pop-up ("Pre/ts_layer"): one line of text in the child label "txt", closed by the
// player through "btnTS_close".
class LayerTS : public engine::Component {
public:
    void initStr(const std::string& t_str);
    // Also lets a paused game run on: a tip may report a failure while a choice holds the clock.
    void btnTS_close();
};

}  // namespace qb
