#pragma once
#include <string>

#include "platform/core/component.h"

namespace engine {
class WorldText;
}

namespace qb {

// A floating number: shows "-" and the value, jumps up a little and goes 0.3 s later.
class UpTxt : public engine::Component {
public:
    explicit UpTxt(engine::WorldText& text) : txt(text) {}

    engine::WorldText& txt;

    void start() override;
    void initText(int value, bool is_zhong_ji);
    void initTextEx(const std::string& value);
    void act_over();

private:
    bool is_baoji = false;

    void riseAndExpire();
};

}  // namespace qb
