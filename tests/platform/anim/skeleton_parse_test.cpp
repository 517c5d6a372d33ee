/*
 * Checks the path from JSON text to SkeletonData and on into SkeletonLibrary. One full example is
 * read back field by field, then a table of faulty texts is matched against the errors
 * parseSkeleton gives, each with the place of the fault. The library tests write real files to a
 * temporary folder, load them and look at the skeletons found by name and at the log. The library
 * and the log are static, so the fixture clears both before each of its tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/anim/skeleton.h"
#include "platform/core/log.h"

using namespace engine;

namespace {

// The second part has no name on purpose: the animation can only reach it by its index, as "1",
// while the first is reached as "torso". It also leaves out z and alpha, so defaults are covered
// too.
const char* kGood = R"({
  "name": "fighter",
  "bones": [{"name": "root"},
            {"name": "body", "parent": "root", "x": 0.5, "y": 1, "rotation": 10, "sx": 2, "sy": 3}],
  "parts": [{"name": "torso", "bone": "body", "z": 2, "alpha": 0.5,
             "shape": {"kind": "capsule", "size": [0.4, 0.2], "color": "#102030",
                       "color2": "#A0B0C0D0", "gradient": true, "rotation": 15}},
            {"bone": "root", "shape": {"kind": "polygon", "points": [[0, 0], [1, 0], [0, 1]]}}],
  "animations": {"zhl": {"duration": 1.5, "repeat": 2,
                 "bones": {"body": [{"t": 0, "x": 1}, {"t": 1.5, "rotation": 30}]},
                 "parts": {"torso": [{"t": 0, "alpha": 0}], "1": [{"t": 1, "alpha": 0.25}]}}}
})";

TEST(SkeletonParse, ReadsEveryFieldOfTheFormat) {
    std::string error;
    SkeletonData d = parseSkeleton(kGood, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(d.name, "fighter");
    ASSERT_EQ(d.bones.size(), 2u);
    EXPECT_EQ(d.bones[0].parent, -1);
    // Parents, and the bones of parts, are written as names in the JSON but stored as indices into
    // the bone list.
    EXPECT_EQ(d.bones[1].parent, 0);
    EXPECT_EQ(d.bones[1].setup.position, (Vec2{0.5f, 1}));
    EXPECT_EQ(d.bones[1].setup.rotation, 10);
    EXPECT_EQ(d.bones[1].setup.scale, (Vec2{2, 3}));

    ASSERT_EQ(d.parts.size(), 2u);
    const PartData& torso = d.parts[0];
    EXPECT_EQ(torso.name, "torso");
    EXPECT_EQ(torso.bone, 1);
    EXPECT_EQ(torso.z, 2);
    EXPECT_EQ(torso.alpha, 0.5f);
    EXPECT_EQ(torso.shape.kind, Shape::Kind::Capsule);
    EXPECT_EQ(torso.shape.size, (Vec2{0.4f, 0.2f}));
    // A color of six digits is opaque; the eight digits of color2 carry their own alpha, 0xD0.
    EXPECT_EQ(torso.shape.color, (Color{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(torso.shape.color2, (Color{0xA0, 0xB0, 0xC0, 0xD0}));
    EXPECT_TRUE(torso.shape.gradient);
    EXPECT_EQ(torso.shape.rotation, 15);
    EXPECT_EQ(d.parts[1].shape.points.size(), 3u);
    EXPECT_EQ(d.partDrawOrder(), (std::vector<int>{1, 0}));  // z 0 before z 2

    const AnimationData& a = d.animations.at("zhl");
    EXPECT_EQ(a.duration, 1.5f);
    EXPECT_EQ(a.repeat, 2);
    // Keys are filed under the bone's index, so "body" is looked up as 1.
    const auto& keys = a.bones.at(1);
    ASSERT_EQ(keys.size(), 2u);
    // Channels a key leaves out carry the setup value.
    EXPECT_EQ(keys[0].pose.position, (Vec2{1, 1}));
    EXPECT_EQ(keys[0].pose.rotation, 10);
    // The second key gives only a rotation. Its x is the setup's 0.5, not the 1 of the key before
    // it: keys do not inherit from each other.
    EXPECT_EQ(keys[1].pose.position, (Vec2{0.5f, 1}));
    EXPECT_EQ(keys[1].pose.rotation, 30);
    EXPECT_EQ(keys[1].pose.scale, (Vec2{2, 3}));
    EXPECT_EQ(a.parts.at(0)[0].alpha, 0);      // by name
    EXPECT_EQ(a.parts.at(1)[0].alpha, 0.25f);  // by index
}

// A minimal valid skeleton with one element swapped for a faulty one.
std::string withBone(const std::string& bones) {
    // The text is pasted straight after the root bone, so it has to begin with a comma; the bone
    // it adds is then bones[1] in the error paths.
    return R"({"name": "s", "bones": [{"name": "root"})" + bones + "]}";
}
std::string withShape(const std::string& shape) {
    // The shape belongs to the only part, which is why its errors start with parts[0].shape.
    return R"({"name": "s", "bones": [{"name": "root"}], "parts": [{"bone": "root", "shape": )" +
           shape + "}]}";
}
std::string withAnimation(const std::string& anim) {
    // There is one bone, "root", and one part, "p", so the only valid part index is 0 and a key
    // list for part "1" is a fault. The animation is called "a", which gives the paths their
    // animations.a prefix.
    return R"({"name": "s", "bones": [{"name": "root"}], "parts": [{"bone": "root", "name": "p",
               "shape": {"kind": "circle"}}], "animations": {"a": )" +
           anim + "}}";
}

TEST(SkeletonParse, FaultsAreReportedWithTheirPlace) {
    // Each pair is a JSON text and a piece of the error it must give; some pieces are cut short,
    // so only that much of the wording is fixed. Columns count from 1: the first text is 24
    // characters long and fails at column 25, just past its end. The two huge durations fail at
    // different stages: 1e300 fits a double and is refused when the field is read, while 1e999 is
    // already too large for the JSON parser.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"name": "s", "bones": [)", "JSON: parse error at line 1, column 25"},
        {"{\n  \"name\": \"s\",\n  \"bones\": [}\n}", "line 3, column 13"},
        {"[1, 2]", "skeleton: expected an object, got array"},
        {R"({"bones": [{"name": "root"}]})", "skeleton: missing \"name\""},
        {R"({"name": "", "bones": [{"name": "root"}]})", "name: must not be empty"},
        {R"({"name": 7, "bones": [{"name": "root"}]})", "name: expected a text, got number"},
        {R"({"name": "s", "bones": []})", "bones: expected a list of bones"},
        {R"({"name": "s", "bones": [{"name": "root"}], "extra": 1})",
         "skeleton: unknown key \"extra\""},
        {withBone(R"(, {"name": "arm", "parent": "torso"})"),
         "bones[1].parent: unknown bone \"torso\""},
        {withBone(R"(, {"name": "root"})"), "bones[1].name: a second bone named \"root\""},
        {withBone(R"(, {"name": "arm", "x": "1"})"), "bones[1].x: expected a number, got string"},
        {withBone(R"(, {"name": "arm", "rotation": true})"),
         "bones[1].rotation: expected a number, got boolean"},
        {withShape(R"({"kind": "star"})"), "parts[0].shape.kind: unknown shape kind \"star\""},
        {withShape(R"({"radius": 1})"), "parts[0].shape: missing \"kind\""},
        {withShape(R"({"kind": "circle", "colour": "#ffffff"})"),
         "parts[0].shape: unknown key \"colour\""},
        {withShape(R"({"kind": "circle", "color": "red"})"),
         "parts[0].shape.color: expected \"#RRGGBB\" or \"#RRGGBBAA\", got \"red\""},
        {withShape(R"({"kind": "circle", "color2": "#12345"})"), "parts[0].shape.color2: expected"},
        {withShape(R"({"kind": "circle", "radius": -1})"),
         "parts[0].shape.radius: must not be negative"},
        {withShape(R"({"kind": "rect", "size": [1]})"), "parts[0].shape.size: expected [x, y]"},
        {withShape(R"({"kind": "rect", "size": [1, -2]})"), "parts[0].shape.size: must not be"},
        {withShape(R"({"kind": "polygon", "points": [[0, 0], [1, 1]]})"),
         "parts[0].shape.points: a polygon needs at least 3 points"},
        {withShape(R"({"kind": "line", "points": [[0, 0], [1, "a"]]})"),
         "parts[0].shape.points[1][1]: expected a number"},
        {withShape(R"({"kind": "ring", "gradient": "yes"})"),
         "parts[0].shape.gradient: expected true or false"},
        {R"({"name": "s", "bones": [{"name": "root"}], "parts": [{"bone": "leg", "shape": {}}]})",
         "parts[0].bone: unknown bone \"leg\""},
        {withAnimation(R"({"duration": -1})"), "animations.a.duration: must be above 0 seconds"},
        {withAnimation(R"({"duration": 0})"), "animations.a.duration: must be above 0"},
        {withAnimation(R"({"repeat": 1})"), "animations.a: missing \"duration\""},
        {withAnimation(R"({"duration": 1, "repeat": -1})"),
         "animations.a.repeat: expected a whole"},
        {withAnimation(R"({"duration": 1, "repeat": 1.5})"),
         "animations.a.repeat: expected a whole"},
        {withAnimation(R"({"duration": 1, "bones": {"leg": []}})"),
         "animations.a.bones.leg: unknown bone \"leg\""},
        {withAnimation(R"({"duration": 1, "bones": {"root": [{"x": 1}]}})"),
         "animations.a.bones.root[0]: missing \"t\""},
        {withAnimation(R"({"duration": 1, "bones": {"root": [{"t": 0.5}, {"t": 0.2}]}})"),
         "animations.a.bones.root[1].t: keys must be in time order"},
        {withAnimation(R"({"duration": 1, "bones": {"root": [{"t": 1.5}]}})"),
         "animations.a.bones.root[0].t: must be within 0 .. the duration 1"},
        {withAnimation(R"({"duration": 1, "bones": {"root": [{"t": 0, "angle": 3}]}})"),
         "animations.a.bones.root[0]: unknown key \"angle\""},
        {withAnimation(R"({"duration": 1, "parts": {"p": [{"t": 0, "alpha": 2}]}})"),
         "animations.a.parts.p[0].alpha: must be between 0 and 1"},
        {withAnimation(R"({"duration": 1, "parts": {"1": [{"t": 0}]}})"),
         "animations.a.parts.1: unknown part \"1\""},
        {withAnimation(R"({"duration": 1e300})"), "animations.a.duration: number out of range"},
        {withAnimation(R"({"duration": 1e999})"), "JSON: number overflow"},
    };
    for (auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        std::string error;
        SkeletonData d;
        // Faults come back through the error text alone; an exception from the JSON parser must
        // not get out to the caller.
        ASSERT_NO_THROW(d = parseSkeleton(json, error));
        EXPECT_NE(error.find(message), std::string::npos) << "error: " << error;
        // A fault anywhere gives back an empty skeleton, even when the name and some bones had
        // been read before it.
        EXPECT_EQ(d.name, "");
        EXPECT_TRUE(d.bones.empty());
    }
}

struct LibraryDir : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        SkeletonLibrary::clear();
        Log::clearRecent();
        // Each test has a folder named after itself, so tests do not see each other's files. The
        // name of a parameterized test contains a slash, which makes the folder a nested one;
        // create_directories makes the levels above it as well.
        dir = std::filesystem::path(::testing::TempDir()) /
              ("skeletons_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        SkeletonLibrary::clear();
        std::filesystem::remove_all(dir);
    }
    void write(const std::string& file, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is in the
        // file before any load starts.
        std::ofstream(dir / file) << text;
    }
};

// Loaded at once, or parsed on another thread and taken on the library's next use: the same
// skeletons, the same faults logged.
struct LibraryDirLoad : LibraryDir, ::testing::WithParamInterface<bool> {};

TEST_P(LibraryDirLoad, LoadsEveryJsonFileUnderItsOwnNameAndReportsBadOnes) {
    write("a_file.json", R"({"name": "hero", "bones": [{"name": "root"}]})");
    write("b_file.json", R"({"name": "wave", "bones": [{"name": "root"}]})");
    write("broken.json", R"({"name": "bad", "bones": [{"name": "root", "parent": "x"}]})");
    write("c_file.json", R"({"name": "hero", "bones": [{"name": "root"}, {"name": "head"}]})");
    write("notes.txt", "not a skeleton");
    // Taken before the load, as the check further down is only that the number has changed, not by
    // how much.
    const std::uint64_t before = SkeletonLibrary::version();
    if (GetParam())
        SkeletonLibrary::loadDirectoryInBackground(dir.string());
    else
        EXPECT_EQ(SkeletonLibrary::loadDirectory(dir.string()), 3);
    // This get comes before the version and log checks, so that a background load has been taken
    // in by the time they run.
    ASSERT_NE(SkeletonLibrary::get("hero"), nullptr);
    EXPECT_NE(SkeletonLibrary::version(), before);              // animation players look up again
    // The "hero" of a_file has one bone and that of c_file two, so 2 shows that the later file
    // wins.
    EXPECT_EQ(SkeletonLibrary::get("hero")->bones.size(), 2u);  // files load in name order
    EXPECT_TRUE(Log::contains("c_file.json: the name \"hero\" is also used by"));
    ASSERT_NE(SkeletonLibrary::get("wave"), nullptr);
    EXPECT_EQ(SkeletonLibrary::get("bad"), nullptr);
    // Skeletons are found by the name inside the JSON; the file name is no key.
    EXPECT_EQ(SkeletonLibrary::get("a_file"), nullptr);
    EXPECT_TRUE(Log::contains("broken.json: bones[0].parent: unknown bone \"x\""));
}

// Bool() runs the test with false, the direct load, and with true, the background one; the lambda
// turns these into readable suffixes.
INSTANTIATE_TEST_SUITE_P(NowOrInBackground, LibraryDirLoad, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InBackground" : "Now"; });

TEST_F(LibraryDir, MissingFilesAndFoldersAreLoggedNotFatal) {
    // A folder that cannot be listed counts as no files loaded.
    EXPECT_EQ(SkeletonLibrary::loadDirectory((dir / "absent").string()), 0);
    EXPECT_TRUE(Log::contains("cannot list"));
    EXPECT_FALSE(SkeletonLibrary::loadFile((dir / "absent.json").string()));
    EXPECT_TRUE(Log::contains("absent.json: cannot be read"));
}

TEST_F(LibraryDir, AddReplacesTheSkeletonOfTheSameName) {
    SkeletonData first;
    first.name = "hero";
    first.bones.resize(1);
    SkeletonLibrary::add(first);
    const SkeletonData* held = SkeletonLibrary::get("hero");
    SkeletonData second = first;
    second.bones.resize(3);
    SkeletonLibrary::add(second);
    // Replacing changes the stored skeleton in place, so a pointer taken earlier stays valid and
    // shows the three new bones without another lookup.
    EXPECT_EQ(SkeletonLibrary::get("hero"), held);
    EXPECT_EQ(held->bones.size(), 3u);
}

}  // namespace
