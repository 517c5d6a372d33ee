#pragma once
#include <functional>

#include "platform/core/component.h"

namespace engine {
class SoundSource;
}

namespace qb {

struct Session;

// The settings panel ("Pre/ui_set"): the vibration switch "btn_press0" and the sound switch
// "btn_press1", each an image showing its state, change the profile at once; the option rows
// "btn_opt" followed by 0 ... 4, each a button naming its step, change the player's options.
class SetLayer : public engine::Component {
public:
    explicit SetLayer(Session& session) : session_(session) {}

    // The music of the scene that opened the panel; set by the opener right after cloning.
    engine::SoundSource* target_as = nullptr;
    // Run by btnClose before the panel goes; set by an opener that holds something meanwhile.
    std::function<void()> onClose;

    void start() override;  // refrushUI
    void refrushUI();
    void btnPress(int index);   // 0 vibration, 1 sound
    void btnOption(int index);  // a row of options::rows()
    void btnClose();

private:
    Session& session_;

    void setSwitchPicture(const char* childName, bool on, const char* onSprite,
                          const char* offSprite);
    void refrushOptions();
};

}  // namespace qb
