#pragma once
#include <array>
#include <string>

#include "platform/core/component.h"
#include "session/profile.h"

namespace engine {
class Node;
class SoundSource;
}  // namespace engine

namespace qb {

struct Session;

// The title scene's controller: it loads the session's profile and options from the preference
// store at every start of the title.
class Main : public engine::Component {
public:
    static constexpr int SKILL_NUM = Profile::SKILL_NUM;

    explicit Main(Session& session) : session_(session) {}

    // Scene references.
    engine::Node* m_canvas = nullptr;
    engine::SoundSource* as_bg = nullptr;

    void awake() override;  // the title scene's start-up
    void btnStart();
    void btnSet();
    static void makeTS(engine::Node& to_layer, const std::string& t_str);

private:
    Session& session_;
};

}  // namespace qb
