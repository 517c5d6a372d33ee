#pragma once
#include "battle/visit_state.h"
#include "session/profile.h"
#include "session/run_skills.h"

namespace qb {

// The battle loop's skill timers: the fire-bullet volley for every full second of charging, and
// the periodic shield with its five seconds of cover.
class SkillTimers {
public:
    SkillTimers(VisitState& visit, const RunSkills& skills, const Profile& profile);

    // One fixed step of both timers; returns the fire bullets due in this step.
    int step();

private:
    int stepVolley();
    void stepShield();

    VisitState& visit_;
    const RunSkills& skills_;
    const Profile& profile_;
};

}  // namespace qb
