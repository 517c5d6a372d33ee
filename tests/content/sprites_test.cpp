/*
 * Checks the vector sprites that registerContent puts into the resource library: every listed name
 * resolves, has shapes and, with one exception, stays inside its unit box. A second test makes
 * sure that sprites which must be told apart are drawn differently. The names come from one
 * hand-written list plus the numbered skill icons, and drawings are compared by flattening them
 * into lists of floats. The library is process-wide, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/sprite_names.h"
#include "platform/core/resources.h"
#include "session/session.h"

namespace qb::test {
namespace {

namespace n = sprite_names;

// This list is written by hand: a constant added to sprite_names is not checked until it is added
// here too. Only the skill icons follow their count by themselves.
std::vector<std::string> allSpriteNames() {
    std::vector<std::string> names = {n::kSwitchVibrationOff,
                                      n::kSwitchVibrationOn,
                                      n::kSwitchSoundOff,
                                      n::kSwitchSoundOn,
                                      n::kHeartFull,
                                      n::kHeartEmpty,
                                      n::kPanel,
                                      n::kPanelWide,
                                      n::kPanelTall,
                                      n::kPanelInk,
                                      n::kPanelInkWide,
                                      n::kPlate,
                                      n::kButtonGold,
                                      n::kButtonRed,
                                      n::kButtonJade,
                                      n::kButtonGoldSquare,
                                      n::kButtonJadeSquare,
                                      n::kButtonClose,
                                      n::kIconNei,
                                      n::kIconBook,
                                      n::kIconVideo,
                                      n::kGaugeFrame,
                                      n::kGaugeFill,
                                      n::kBarFrame,
                                      n::kBarFill,
                                      n::kBarFillRed,
                                      n::kHitFlash,
                                      n::kShade,
                                      n::kTitleSky,
                                      n::kTitleSun,
                                      n::kTitleMountainsFar,
                                      n::kTitleMountainsNear,
                                      n::kTitleMist,
                                      n::kTitleGround,
                                      n::kTitleHero,
                                      n::kTitlePlaque,
                                      n::kTitleBird};
    // Icon names are the prefix followed by an index from 0 to kSkillIconCount - 1, without
    // padding.
    for (int i = 0; i < n::kSkillIconCount; ++i)
        names.push_back(n::kSkillIconPrefix + std::to_string(i));
    return names;
}

// A sprite's drawing as plain numbers, to tell two sprites apart.
std::vector<float> fingerprint(const engine::Sprite& s) {
    // The order of shapes and points matters, so the same picture built in another order counts as
    // different. The numbers are meant for comparing, not for reading back.
    std::vector<float> out;
    for (const auto& shape : s.shapes) {
        // Nine numbers for each shape, followed by two for each of its points: a triangle given by
        // three points adds 9 + 6 = 15.
        out.insert(out.end(), {static_cast<float>(shape.kind), shape.center.x, shape.center.y,
                               shape.size.x, shape.size.y, static_cast<float>(shape.color.r),
                               static_cast<float>(shape.color.g), static_cast<float>(shape.color.b),
                               static_cast<float>(shape.color.a)});
        for (auto p : shape.points) out.insert(out.end(), {p.x, p.y});
    }
    return out;
}

struct SpriteLibrary : ::testing::Test {
    Session session;

    void SetUp() override {
        resetProcessState();
        registerContent(session);
    }
    void TearDown() override { resetProcessState(); }
};

TEST_F(SpriteLibrary, EveryNamedSpriteIsDrawnInsideItsBox) {
    for (const std::string& name : allSpriteNames()) {
        const engine::Sprite* s = engine::Resources::sprite(name);
        // An unknown name ends the test at once, since the sprite is dereferenced next.
        ASSERT_NE(s, nullptr) << name;
        EXPECT_FALSE(s->shapes.empty()) << name;
        // The flash is still required to exist and to have shapes; only the bounds are waived.
        if (name == n::kHitFlash) continue;  // reaches past the screen's corners on purpose
        for (const auto& shape : s->shapes) {
            for (auto p : shape.points) {
                // Coordinates are centred on the sprite, so the box runs from -0.5 to 0.5 on both
                // axes. The extra 0.0001 leaves room for float rounding.
                EXPECT_LE(std::abs(p.x), 0.5001f) << name;
                EXPECT_LE(std::abs(p.y), 0.5001f) << name;
            }
            // An ellipse is given by centre and full size, so its points would not show how far it
            // reaches. With centre 0.3 and width 0.4 the edge is at 0.3 + 0.2 = 0.5 and passes;
            // width 0.5 gives 0.55 and fails. Taking the absolute centre covers both sides with
            // one test.
            if (shape.kind == engine::Shape::Kind::Ellipse) {
                EXPECT_LE(std::abs(shape.center.x) + shape.size.x / 2, 0.5001f) << name;
                EXPECT_LE(std::abs(shape.center.y) + shape.size.y / 2, 0.5001f) << name;
            }
        }
    }
}

TEST_F(SpriteLibrary, StatesAndSkillsLookDifferent) {
    // Dereferences the sprite without a check, so it may be given registered names only.
    auto print = [](const std::string& name) {
        return fingerprint(*engine::Resources::sprite(name));
    };
    EXPECT_NE(print(n::kSwitchVibrationOff), print(n::kSwitchVibrationOn));
    EXPECT_NE(print(n::kSwitchSoundOff), print(n::kSwitchSoundOn));
    // Guards against the two switches sharing one drawing, which the on/off comparisons above
    // would not notice.
    EXPECT_NE(print(n::kSwitchVibrationOn), print(n::kSwitchSoundOn));
    EXPECT_NE(print(n::kHeartFull), print(n::kHeartEmpty));
    // A set keeps one copy of equal fingerprints, so two identical icons leave it one short of the
    // count. This compares every pair without a double loop.
    std::set<std::vector<float>> icons;
    for (int i = 0; i < n::kSkillIconCount; ++i)
        icons.insert(print(n::kSkillIconPrefix + std::to_string(i)));
    EXPECT_EQ(icons.size(), static_cast<std::size_t>(n::kSkillIconCount));
}

}  // namespace
}  // namespace qb::test
