/*
 * Holds the fixed table of settings rows and answers from a row's step list which value follows
 * and what a value is called.
 */
#include "shell/option_rows.h"

#include "session/player_options.h"

namespace qb::options {

const std::array<OptionRow, 5>& rows() {
    static const std::array<OptionRow, 5> table{{
        {kIsShake, "畫面震動", {{1, "開"}, {0, "關"}}},
        {kIsLessFlash, "減少閃光", {{0, "關"}, {1, "開"}}},
        {kNumAlpha, "數字透明度", {{100, "100%"}, {75, "75%"}, {50, "50%"}}},
        {kJoyskSize, "搖桿大小", {{75, "小"}, {100, "中"}, {130, "大"}}},
        {kJoyskDeadZone, "搖桿死區", {{4, "小"}, {8, "中"}, {15, "大"}}},
    }};
    return table;
}

// Joystick size at 130 is step 2, and (2 + 1) % 3 wraps to 75; a stored 90 matches nothing and
// also gives 75. The step list must not be empty.
int nextStep(const OptionRow& row, int value) {
    for (std::size_t i = 0; i < row.steps.size(); ++i)
        if (row.steps[i].value == value) return row.steps[(i + 1) % row.steps.size()].value;
    return row.steps.front().value;
}

std::string stepName(const OptionRow& row, int value) {
    for (const OptionRow::Step& step : row.steps)
        if (step.value == value) return step.name;
    return std::to_string(value) + "%";
}

}  // namespace qb::options
