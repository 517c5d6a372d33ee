/*
 * Builds the shell's three pop-ups as node trees and registers each builder under its template
 * key. A builder makes a root, lays the modal shade first, then the panel, and the rows and
 * buttons after it. The settings and tip panels carry a controller component on the root, which
 * their button handlers capture by reference; the camp's pop-up puts one on a child node for the
 * home button alone. The registered builders hold the session by reference, so it must outlive
 * them.
 */
#include "content/templates_shell.h"

#include <memory>

#include "battle/game.h"
#include "content/palette.h"
#include "content/sprite_names.h"
#include "content/ui_kit.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/session.h"
#include "shell/layer_end.h"
#include "shell/layer_ts.h"
#include "shell/option_rows.h"
#include "shell/set_layer.h"

namespace qb {

namespace {
namespace sn = sprite_names;
using engine::Node;

constexpr engine::Vec2 kPanelSize{480, 400};
// The settings: the two switches, then the option rows, one every kRowStep.
constexpr engine::Vec2 kSettingsSize{520, 860};
// Rows count down from here: row 0 at 290, row 1 at 196, row 2 at 102. The panel is centred and
// 860 high, so its lower edge is at -430; row 7 at -368 still fits, row 8 at -462 would not.
constexpr float kFirstRowY = 290, kRowStep = 94;
constexpr float kCaptionX = -110, kControlX = 110;
constexpr engine::Vec2 kSwitchSize{176, 80};  // the switch pictures' 2.2 : 1
constexpr engine::Vec2 kStepButtonSize{176, 72};
constexpr engine::Vec2 kCloseSize{72, 72};

// A dark veil over the whole screen that also swallows taps meant for what lies beneath.
void addModalShade(Node& root) {
    auto& shade = kit::image(root, "mask", {0, 0}, {4000, 4000}, sn::kShade);
    auto& blocker = shade.node().add<engine::Button>();
    blocker.size = {4000, 4000};
    blocker.onClick = [] {};
}

void addPanelWithTitle(Node& root, const char* title, engine::Vec2 size = kPanelSize) {
    kit::image(root, "panel", {0, 0}, size, sn::kPanel);
    kit::image(root, "img_title", {0, size.y * 0.5f - 20}, {240, 80}, sn::kPlate);
    auto& heading =
        kit::label(root, "txt_title", {0, size.y * 0.5f - 20}, title, 38, palette::goldLight);
    heading.outline = true;
    heading.outlineColor = palette::ink;
}

// Centre of the close button, 22 in from the top right corner: 218, 178 for the default panel.
// Pass the size the panel was drawn with, or the button leaves its corner.
engine::Vec2 closeButtonPos(engine::Vec2 size = kPanelSize) {
    return {size.x * 0.5f - 22, size.y * 0.5f - 22};
}

float rowY(int row) {
    return kFirstRowY - kRowStep * static_cast<float>(row);
}

void addSwitchRow(const Session& session, Node& root, SetLayer& layer, int index,
                  const char* caption, const char* onSprite) {
    const std::string suffix = std::to_string(index);
    const float y = rowY(index);
    kit::label(root, "txt_press" + suffix, {kCaptionX, y}, caption, 40, palette::ink);
    kit::button(session, root, "btn_press" + suffix, {kControlX, y}, kSwitchSize, onSprite, "",
                [&layer, index] { layer.btnPress(index); });
}

// Under the two switches; SetLayer names each button's step.
void addOptionRows(const Session& session, Node& root, SetLayer& layer) {
    const auto& rows = options::rows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const std::string suffix = std::to_string(i);
        // Rows 0 and 1 belong to the switches, so option 0 takes row 2.
        const float y = rowY(i + 2);
        kit::label(root, "txt_opt" + suffix, {kCaptionX, y},
                   rows[static_cast<std::size_t>(i)].caption, 40, palette::ink);
        // The caption is one space rather than nothing, because kit::button makes the "txt" label
        // only for a caption that is not empty, and the step's name needs that label.
        kit::button(session, root, "btn_opt" + suffix, {kControlX, y}, kStepButtonSize,
                    sn::kButtonJade, " ", [&layer, i] { layer.btnOption(i); });
    }
}

std::unique_ptr<Node> buildSettingsPanel(Session& session) {
    auto root = std::make_unique<Node>("ui_set");
    // Added before the rows, whose handlers capture it by reference.
    auto& layer = root->add<SetLayer>(session);
    addModalShade(*root);
    addPanelWithTitle(*root, "設定", kSettingsSize);
    addSwitchRow(session, *root, layer, 0, "震動", sn::kSwitchVibrationOn);
    addSwitchRow(session, *root, layer, 1, "音效", sn::kSwitchSoundOn);
    addOptionRows(session, *root, layer);
    kit::button(session, *root, "btnClose", closeButtonPos(kSettingsSize), kCloseSize,
                sn::kButtonClose, "", [&layer] { layer.btnClose(); });
    return root;
}

std::unique_ptr<Node> buildTip(const Session& session) {
    auto root = std::make_unique<Node>("ts_layer");
    auto& layer = root->add<LayerTS>();
    addModalShade(*root);
    kit::image(*root, "panel", {0, 0}, {540, 225}, sn::kPanelWide);
    // "txt" is a direct child so that it is found before the button's own caption.
    kit::label(*root, "txt", {0, 30}, "", 32, palette::ink, engine::TextAlign::Center, 460);
    kit::button(session, *root, "btnTS_close", {0, -48}, {180, 56}, sn::kButtonGold, "確定",
                [&layer] { layer.btnTS_close(); });
    return root;
}

std::unique_ptr<Node> buildCampSettings(Session& session) {
    auto root = std::make_unique<Node>("set_layer");
    // The raw pointer stays valid after the unique_ptr is returned, since the node itself does not
    // move, and the handler that holds it sits on a child of that node.
    Node* self = root.get();
    addModalShade(*root);
    addPanelWithTitle(*root, "選項");
    // The game is looked up at each press, not when the panel is built; with none running the
    // handler does nothing.
    kit::button(session, *root, "btnSet", {0, 50}, {300, 100}, sn::kButtonJade, "音效與震動", [] {
        if (Game* game = Game::share()) game->btnSet();
    });
    Node& end = kit::node(*root, "end_layer", {0, 0});
    auto& home = end.add<LayerEnd>(session.profile);
    kit::button(session, end, "btnEnd_home", {0, -80}, {300, 100}, sn::kButtonRed, "返回首頁",
                [&home] { home.btnEnd_home(); });
    kit::button(session, *root, "btnClose", closeButtonPos(), kCloseSize, sn::kButtonClose, "",
                [self] { self->destroy(); });
    return root;
}
}  // namespace

void registerShellTemplates(Session& session) {
    engine::Resources::addTemplate("Pre/ui_set",
                                   [&session] { return buildSettingsPanel(session); });
    engine::Resources::addTemplate("Pre/ts_layer", [&session] { return buildTip(session); });
    engine::Resources::addTemplate("Pre/set_layer",
                                   [&session] { return buildCampSettings(session); });
}

}  // namespace qb
