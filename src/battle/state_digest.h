#pragma once
#include <cstdint>

namespace qb {

struct Session;

// A digest of everything the rules of a run read: the session's profile, run state and skills,
// the live controller's values, and every actor's place, depth, animation and time, the values its
// components keep (their own fields, a body's velocity), with the random source's state. Reading it
// draws nothing, so a replay can check it as often as it likes.
std::uint64_t battleStateDigest(const Session& session);

}  // namespace qb
