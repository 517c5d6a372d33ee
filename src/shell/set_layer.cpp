/*
 * Drives the settings panel: a tap changes the session's profile or options, stores the new value
 * and redraws the panel from the session. The pictures and captions therefore hold no state of
 * their own and can be refreshed at will. The opener supplies the music source and, if it needs
 * one, a callback for the moment of closing.
 */
#include "shell/set_layer.h"

#include <utility>

#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/player_options.h"
#include "session/profile_store.h"
#include "session/session.h"
#include "shell/option_rows.h"

namespace qb {

void SetLayer::start() {
    refrushUI();
}

void SetLayer::refrushUI() {
    setSwitchPicture("btn_press0", session_.profile.is_zhendong == 1, "ui_set0_1", "ui_set0");
    setSwitchPicture("btn_press1", session_.profile.is_sound == 1, "ui_set1_1", "ui_set1");
    refrushOptions();
}

void SetLayer::refrushOptions() {
    const auto& rows = options::rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Buttons are found by the row's number in their names, so table order and scene names
        // must agree; a missing node or label is skipped.
        engine::Node* button = node().findDeep("btn_opt" + std::to_string(i));
        engine::Node* caption = button ? button->findDeep("txt") : nullptr;
        if (auto* label = caption ? caption->get<engine::Label>() : nullptr)
            label->text =
                options::stepName(rows[i], options::valueOf(session_.options, rows[i].key));
    }
}

void SetLayer::setSwitchPicture(const char* childName, bool on, const char* onSprite,
                                const char* offSprite) {
    engine::Node* sw = node().findDeep(childName);
    if (!sw) return;
    if (auto* image = sw->get<engine::Image>()) image->sprite = on ? onSprite : offSprite;
}

void SetLayer::btnPress(int index) {
    if (index == 1) {
        if (session_.profile.is_sound == 1) {
            session_.profile.is_sound = 0;
            profile::store(profile::kIsSound, session_.profile.is_sound);
            // The music follows the switch at once; without a source only the setting changes.
            if (target_as) target_as->stop();
        } else {
            session_.profile.is_sound = 1;
            profile::store(profile::kIsSound, session_.profile.is_sound);
            if (target_as) target_as->play();
        }
    } else if (index == 0) {
        // Only 1 counts as on, so any other stored value, such as 2, turns to 1 here.
        session_.profile.is_zhendong = session_.profile.is_zhendong == 1 ? 0 : 1;
        profile::store(profile::kIsZhendong, session_.profile.is_zhendong);
    } else {
        return;
    }
    refrushUI();
}

void SetLayer::btnOption(int index) {
    const auto& rows = options::rows();
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    const options::OptionRow& row = rows[static_cast<std::size_t>(index)];
    options::store(session_.options, row.key,
                   options::nextStep(row, options::valueOf(session_.options, row.key)));
    refrushOptions();
}

void SetLayer::btnClose() {
    if (node().destroyed()) return;  // a second tap in the same step
    // Emptying onClose before the call keeps a btnClose made from inside the callback from running
    // it again.
    if (onClose) std::exchange(onClose, {})();
    node().destroy();
}

}  // namespace qb
