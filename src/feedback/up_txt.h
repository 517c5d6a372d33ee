#pragma once
#include <string>

#include "platform/core/component.h"

namespace engine {
class WorldText;
}

namespace qb {

// A floating number: shows "-" (or "+") and the value, jumps up a little and goes 0.3 s later.
class UpTxt : public engine::Component {
public:
    explicit UpTxt(engine::WorldText& text) : txt(text) {}

    engine::WorldText& txt;

    void start() override;
    void initText(int value, bool is_zhong_ji);
    // `value` after `sign` ("-" for a blow, "+" for a heal).
    void initTextEx(const std::string& value, char sign = '-');
    void act_over();

private:
    bool is_baoji = false;

    void riseAndExpire();
};

}  // namespace qb
