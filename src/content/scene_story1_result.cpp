// The results of a run, over the returned camp. No veil: the camp's buttons stay free, and the
// card only goes when its own button is tapped.
#include <array>
#include <string>

#include "battle/game_parts.h"
#include "content/palette.h"
#include "content/scene_story1_parts.h"
#include "content/scene_story1_sprites.h"
#include "content/ui_kit.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"
#include "session/session.h"

namespace qb::story1 {

namespace {

using engine::Node;
using engine::TextAlign;

// One figure of the card: the caption the player reads and the node name its value label gets.
struct Row {
    const char* caption;
    const char* name;
};

// The order is shared with buildRows and buildResult: entry 0 becomes txt_levels and entry 5
// becomes txt_best, purely by index. Moving an entry here alone would hand a label to the wrong
// field.
constexpr std::array<Row, 6> kRows{{
    {"過關", "txt_levels"},
    {"擊敗", "txt_kills"},
    {"修為", "txt_nei"},
    {"經書", "txt_books"},
    {"用時", "txt_time"},
    {"最佳", "txt_best"},
}};

std::array<std::reference_wrapper<engine::Label>, 6> buildRows(Node& body) {
    auto row = [&body](std::size_t i) -> engine::Label& {
        // Even entries go to the left column and odd ones to the right. The integer i / 2 gives
        // both of a pair the same line: entries 0 and 1 at y 62, 2 and 3 at 16, 4 and 5 at -30.
        const float x = i % 2 == 0 ? -150.0f : 130.0f;
        const float y = 62 - 46.0f * static_cast<float>(i / 2);
        // The caption is right aligned and ends 14 units before x, where the left-aligned value
        // starts, so a longer figure grows away from its caption.
        kit::label(body, std::string(kRows[i].name) + "_caption", {x - 14, y}, kRows[i].caption, 24,
                   palette::inkSoft, TextAlign::Right);
        return kit::label(body, kRows[i].name, {x, y}, "0", 28, palette::cinnabar, TextAlign::Left);
    };
    // A reference_wrapper has no empty state, so the array cannot be made first and filled in a
    // loop; all six labels must exist before the return.
    engine::Label& levels = row(0);
    engine::Label& kills = row(1);
    engine::Label& nei = row(2);
    engine::Label& books = row(3);
    engine::Label& time = row(4);
    engine::Label& best = row(5);
    return {levels, kills, nei, books, time, best};
}

}  // namespace

RunRecord::Nodes buildResult(Node& canvas, Game& game) {
    Node& root = kit::node(canvas, "ui_result", {0, 0});
    Node& body = kit::node(root, "body", {0, 190});
    kit::image(body, "sheet", {0, 0}, {600, 260}, sprite::kPanelWide);
    kit::image(body, "ribbon", {0, 130}, {220, 50}, sprite::kRibbon);
    outlined(kit::label(body, "title", {0, 130}, "戰報", 30, palette::paper));
    const auto rows = buildRows(body);
    textButton(game.session, body, "btnResult_close", {0, -88}, {170, 52}, sprite::kButtonJade,
               "確定", [&game] { game.btnResult_close(); });
    return {.ui_result = root,
            .txt_levels = rows[0],
            .txt_kills = rows[1],
            .txt_nei = rows[2],
            .txt_books = rows[3],
            .txt_time = rows[4],
            .txt_best = rows[5]};
}

}  // namespace qb::story1
