#pragma once
#include <string>

#include "platform/core/component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace qb {

struct Session;

// The allies panel: a card per ally ("img" + index, with "img_lock", "btn_open" and
// "img_select"), the selected ally's description and its video progress.
class HelpLayer : public engine::Component {
public:
    explicit HelpLayer(Session& session) : session_(session) {}

    static constexpr int kVideosToUnlock = 5;
    static const char* const kHealerInfo;
    static const char* const kShieldInfo;

    engine::Label* txt_info = nullptr;
    engine::Label* txt_video = nullptr;
    int select_index = 0;
    engine::Node* self_layer = nullptr;

    // "觀看5次完整視頻獲得" with `count` of 5.
    static std::string progressText(int count);

    void refrushHelp();
    void btnSelect(int index);
    void btnClose();

private:
    void refrushCard(int index);

    Session& session_;
};

}  // namespace qb
