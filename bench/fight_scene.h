// The real fight of level 1 reached headless by a script: ten fighters, a trained hero's energy
// wave among them, their floating numbers and the battle HUD. Shared by the drawing benchmarks.
#pragma once
#include <sstream>
#include <string>

#include "content/content.h"
#include "platform/core/scene.h"
#include "platform/prefs/pref_store.h"
#include "platform/script/scenario_driver.h"
#include "session/session.h"

namespace bench {

// The steps of tests/scenarios/fight_wave.qbs up to the trained wave, at `width` x `height`.
inline std::string fightScript(int width, int height) {
    return "seed 42\nscreen " + std::to_string(width) + " " + std::to_string(height) +
           "\nprefs clear\nprefs set first_info 1\nprefs set first_game 1\n"
           "tap btnStart\nstep 2\ntap btnStart\nwait 0.6\ntap btnTalkClose\n"
           "joystick hold 0 -1\nstep 40\njoystick release\nstep 1\n"
           "joystick press\nstep 60\njoystick release\nstep 23\n"
           "joystick press\nstep 61\njoystick release\nstep 1\n"
           "joystick press\nstep 25\njoystick release\nstep 1\nwait 1.2\n"
           "expect count:enemy == 10\n"
           "set Main.role_skill_lv[0] 25\njoystick press\nstep 150\njoystick release\nstep 6\n"
           "expect count:gong == 1\n";
}

// Loads the game for `session`, which must outlive the fight, and plays it to the fight; false
// (with the driver's message on standard error) when the game no longer gets there.
inline bool reachFight(qb::Session& session, int width, int height) {
    qb::registerContent(session);
    engine::Prefs::useMemory();
    engine::DriverHooks hooks;
    hooks.startGame = [] { engine::SceneManager::loadNow("Main"); };
    std::istringstream script(fightScript(width, height));
    return engine::ScenarioDriver(hooks).run(script, "the fight") == 0;
}

}  // namespace bench
