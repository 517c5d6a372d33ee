/*
 * Opens the save under the policy the caller needs and installs the resulting store as the global
 * preferences, or returns why not.
 */
#include "app/save_install.h"

#include <utility>

namespace qb::app {

std::string installSave(const std::string& path, bool fileNeeded) {
    engine::SaveOpen save = engine::openSave(
        path, fileNeeded ? engine::BadSave::LeaveAlone : engine::BadSave::SetAside);
    using Outcome = engine::SaveOpen::Outcome;
    if (save.outcome == Outcome::HeldElsewhere)
        return "the save " + path +
               " is in use by another instance of the game; close that one first";
    if (save.outcome == Outcome::Memory && fileNeeded)
        return "the save " + path + " cannot be used (" + save.reason + "); it is left as it is";
    // A Memory outcome also gets here when the file is not needed.
    engine::Prefs::use(std::move(save.store));
    return {};
}

}  // namespace qb::app
