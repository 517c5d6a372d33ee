// The session of a fuzzer's whole run: its content is registered once, and every input starts
// from a fresh session and a fresh engine, as a new process of the game would.
#pragma once
#include "content/content.h"
#include "platform/prefs/pref_store.h"
#include "session/session.h"

namespace fuzzing {

inline qb::Session& fuzzedSession() {
    static qb::Session session;
    return session;
}

inline void registerFuzzedContent() {
    qb::registerContent(fuzzedSession());
}

// Everything but the registered content back to a process that has just started.
inline void freshSession() {
    qb::resetEngineState();
    engine::Prefs::useMemory();
    fuzzedSession() = qb::Session{};
}

}  // namespace fuzzing
