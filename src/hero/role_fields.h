#pragma once

namespace qb {

// "Role.FIELD" for the headless driver: the fields of the live hero (the controller's sp_role).
void registerRoleFields();

}  // namespace qb
