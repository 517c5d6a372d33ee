// The fight's HUD at the screen shapes players have: every piece at the top edge, on the
// screen, and clear of every other piece, the boss preview on the arena's rim included.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/core/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/device_setup.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

struct Rect {
    std::string name;
    float left, right, bottom, top;  // canvas units, y up

    bool overlaps(const Rect& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

struct HudLayout : Story1Fixture {
    const engine::Canvas& canvas() { return *find("main_canvas").get<engine::Canvas>(); }

    Rect box(const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
        return {name, centre.x - size.x / 2, centre.x + size.x / 2, centre.y - size.y / 2,
                centre.y + size.y / 2};
    }
    Rect imageRect(const std::string& name) {
        engine::Node& n = find(name);
        const auto p = engine::Canvas::placementOf(n);
        const engine::Vec2 size = n.get<engine::Image>()->size;
        return box(name, p.position, {size.x * p.scale.x, size.y * p.scale.y});
    }
    // A label's box from its glyphs: digits and Latin letters about 0.6 of the size wide.
    Rect labelRect(const std::string& name) {
        engine::Node& n = find(name);
        const auto p = engine::Canvas::placementOf(n);
        const auto& label = *n.get<engine::Label>();
        const float w = label.drawnFontSize() * 0.6f * static_cast<float>(label.text.size());
        float x = p.position.x;
        if (label.align == engine::TextAlign::Left) x += w / 2;
        if (label.align == engine::TextAlign::Right) x -= w / 2;
        return box(name, {x, p.position.y}, {w, label.drawnFontSize()});
    }
    // The boss preview stands in the world: its figure above its feet and its name below them,
    // about 0.9 by 1.05 world units.
    Rect bossPreviewRect() {
        const engine::Camera& camera = component<engine::Camera>("Camera");
        const engine::Vec3 at = find("map_boss").worldPosition();
        const engine::Vec2 low =
            canvas().screenToCanvas(camera.worldToScreen(at + engine::Vec3{-0.45f, -0.3f, 0}));
        const engine::Vec2 high =
            canvas().screenToCanvas(camera.worldToScreen(at + engine::Vec3{0.45f, 0.75f, 0}));
        return {"boss preview", low.x, high.x, std::min(low.y, high.y), std::max(low.y, high.y)};
    }
};

TEST_F(HudLayout, AtEveryScreenShapeThePiecesSitAtTheTopAndClearOfEachOther) {
    const struct {
        const char* name;
        int w, h;
    } screens[] = {{"16:9", 1080, 1920}, {"18:9", 1080, 2160}, {"19.5:9", 1080, 2340},
                   {"20:9", 1080, 2400}, {"4:3", 1536, 2048},  {"landscape", 1920, 1080}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        engine::SceneManager::unload();
        setScreen(s.w, s.h, device_setup::aspectClass(device_setup::screenRatio(s.w, s.h)));
        session.profile.first_game = 1;
        load();
        frames(1);
        game->actOver_main();
        game->parts().levels.btnTalkClose();
        // Counters at values no run reaches still fit their gaps.
        game->visit.game_get_nei = INT_MAX;
        game->visit.game_get_book = INT_MAX;
        frames(2);
        const std::vector<Rect> pieces{
            imageRect("hp0"),         imageRect("hp1"),           imageRect("icon_nei"),
            labelRect("txt_get_nei"), imageRect("icon_book"),     labelRect("txt_book"),
            imageRect("btnSet"),      imageRect("btnPause_open"), labelRect("txt_level0"),
            labelRect("txt_level1"),  imageRect("level_frame"),   bossPreviewRect()};
        const engine::Vec2 size = canvas().size();
        EXPECT_GE(pieces[0].top, size.y / 2 - 40) << "the hearts at the top edge";
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Rect& a = pieces[i];
            EXPECT_GE(a.left, -size.x / 2) << a.name;
            EXPECT_LE(a.right, size.x / 2) << a.name;
            EXPECT_LE(a.top, size.y / 2) << a.name;
            if (a.name != "boss preview") {  // a figure of the arena, on its rim
                EXPECT_GE(a.bottom, size.y / 4) << a.name << " keeps to the top";
            }
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(a.overlaps(pieces[j])) << a.name << " on " << pieces[j].name;
        }
    }
}

}  // namespace
}  // namespace qb::test
