/*
 * Exposes the fields listed in role.h as text entries that can be read and written by name. Each
 * entry stores only a pointer to member and looks the hero up on every call, so it stays valid
 * when the hero is replaced.
 */
#include "hero/role_fields.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "battle/game.h"
#include "hero/role.h"
#include "platform/core/fields.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"

namespace qb {

namespace {
using engine::Fields;

// Prefers the running game's hero, then falls back to the first active Role in the current scene.
Role* liveRole() {
    if (const Game* game = Game::share())
        if (Role* role = game->sp_role().get<Role>()) return role;
    engine::Scene* scene = engine::SceneManager::current();
    if (!scene) return nullptr;
    auto roles = scene->activeComponents<Role>();
    return roles.empty() ? nullptr : roles.front();
}

template <class T>
std::optional<T> parse(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>)
        return Fields::parseBool(text);
    else if constexpr (std::is_same_v<T, int>)
        return Fields::parseInt(text);
    else {
        auto v = Fields::parseReal(text);
        return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
    }
}

// Reads and writes `member` of the live hero; without one the field reads "none" and refuses
// writes.
template <class T>
void addField(const std::string& name, T Role::*member) {
    Fields::add(
        "Role." + name,
        [member] {
            Role* role = liveRole();
            return role ? Fields::format(role->*member) : std::string("none");
        },
        [member](std::string_view text) {
            Role* role = liveRole();
            auto value = parse<T>(text);
            // Text that does not parse leaves the field as it was.
            if (!role || !value) return false;
            role->*member = *value;
            return true;
        });
}
}  // namespace

// For act_index this gives addField("act_index", &Role::act_index), registered as
// "Role.act_index".
#define QB_ADD_ROLE_FIELD(type, name, initial) addField(#name, &Role::name);

// Role befriends this function by name, which is what lets it name the private hidden fields.
void registerRoleFields() {
    QB_ROLE_FIELDS(QB_ADD_ROLE_FIELD)
    QB_ROLE_HIDDEN_FIELDS(QB_ADD_ROLE_FIELD)
}

#undef QB_ADD_ROLE_FIELD

}  // namespace qb
