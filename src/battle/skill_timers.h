#pragma once
#include "battle/run_state.h"
#include "skills/run_skills.h"

namespace qb {

// The battle loop's skill timers: the fire-bullet volley for every full second of charging, and
// the periodic shield with its five seconds of cover.
class SkillTimers {
public:
    SkillTimers(VisitState& visit, const RunSkills& skills);

    // One fixed step of both timers; returns the fire bullets due in this step.
    int step();

private:
    int stepVolley();
    void stepShield();

    VisitState& visit_;
    const RunSkills& skills_;
};

}  // namespace qb
