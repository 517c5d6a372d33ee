#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "session/profile.h"

namespace engine {
class Label;
class Node;
class SoundSource;
}  // namespace engine

namespace qb {

// Whether the mastery of skill `index` (0 ... SKILL_NUM - 1) is still to be drawn: any stored
// value but 1 (mastered), so that a value no build writes stays drawable rather than lost.
bool masteryToDraw(const Profile& profile, int index);

// A card of the mastery draw: the skill it stands for.
class ImgChou : public engine::Component {
public:
    int select_chou_index = 0;
};

// The mastery draw panel: three manuals or a watched video make a highlight hop over the cards of
// the skills not yet mastered and master the one it stops on, for good. Its children are looked
// up by name: the cards "img_s0" ... "img_s8" (each with its marker "img"), "btn_chou",
// "btn_video", and under chou_info "img0", "img1", "txt0", "txt1".
class ChouLayer : public engine::Component {
public:
    explicit ChouLayer(Profile& profile) : profile_(profile) {}

    // What the panel takes from the battle controller, handed over when the scene is wired.
    struct Camp {
        engine::Node* tip_layer = nullptr;  // where tip pop-ups go
        engine::SoundSource* as_get = nullptr;
        std::function<void()> gameChou;  // asks for the draw video
    };

    static constexpr int kPrice = 3;
    static constexpr float kHopSeconds = 0.05f;
    static constexpr int kHops = 20;
    static constexpr float kRevealSeconds = 1.0f;

    // Set in the scene.
    engine::Label* txt_book = nullptr;
    engine::Node* chou_info = nullptr;
    engine::Node* img_select = nullptr;
    Camp camp;

    int chou_state = 0;  // 0 idle, 1 hopping, 2 landed and waiting to reveal
    float counter_chou = 0;
    int chou_pos_index = 0;
    int get_chou_index = 0;
    // The cards of the skills not yet mastered, shuffled.
    std::vector<engine::Node*> chou_list;

    void start() override;
    void fixedUpdate() override;

    void refrushChou();
    // 0 pays with manuals, 1 asks for a video.
    void btnChou(int index);
    void makeChou();
    // A draw video that reported its reward but never closed (the game died between): the draw
    // it earned waits in the store, and the panel's next start makes it.
    static constexpr const char* kOwedDraw = "chou_owed";
    static void oweDraw();
    static bool drawOwed();
    void btnPress(int index);
    // Fills and shows the information pop-up for skill `index`: 1 mastered form, 0 preview.
    void dealGetChou(int type, int index);
    void bntClose_get();
    void btnClose();
    void initChou();

private:
    int& advance(int index) { return profile_.skill_advance_lv[static_cast<std::size_t>(index)]; }
    engine::Node* part(const std::string& name) const;
    engine::Node* card(int index) const;
    void showDrawButtons();
    void moveSelectTo(const engine::Node& card);
    void dealHop();
    void land(const engine::Node& card);
    void reveal();

    Profile& profile_;
};

}  // namespace qb
