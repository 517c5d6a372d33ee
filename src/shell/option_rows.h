#pragma once
#include <array>
#include <string>
#include <vector>

namespace qb::options {

// One row of the settings panel under the two switches: a tap moves its option to the next
// step in the list, after the last back to the first.
struct OptionRow {
    struct Step {
        int value;
        const char* name;  // what the row's button says
    };
    const char* key;
    const char* caption;
    std::vector<Step> steps;
};

// The rows in panel order: screen shake, fewer flashes, number opacity, joystick size and
// joystick dead zone ("btn_opt" followed by 0 ... 4).
const std::array<OptionRow, 5>& rows();

// The step after `value`; the first step when `value` is none of them.
int nextStep(const OptionRow& row, int value);
// The name of `value`'s step; a stored value between the steps shows as itself in percent.
std::string stepName(const OptionRow& row, int value);

}  // namespace qb::options
