/*
 * Checks that readRecording turns what RecordingWriter writes back into the same values, and that
 * it refuses damaged or foreign text with one exact error line. A test builds a good text, often
 * changes one spot of it with replaced, and hands it to readText; the result then holds either a
 * recording or an error. The writer is called in a fixed order: header, then inputs and hashes
 * ahead of the step they belong to, and end last with the number of steps. Expected errors name
 * line numbers, so a change to the texts built here shifts them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <sstream>
#include <string>

#include "platform/replay/recording.h"
#include "platform/replay/recording_writer.h"

using namespace engine;

namespace {

// More than the 65536 bytes the reader accepts in one line.
constexpr std::size_t kLongLine = 70000;

// A short recording through the writer: two prefs, a tap, three steps, a last tap.
std::string goodText(int steps = 3) {
    std::ostringstream out;
    RecordingWriter w(out);
    w.header({{0x9e3779b9u, 1, 2, 0xffffffffu}, 1080, 1920, {{"first_game", -7}, {"a key", 3}}});
    w.tap("ui/btnStart");
    for (int i = 0; i < steps; ++i) {
        // A hash carries the number of steps already written, so it goes out before step i. Step 0
        // is left out, as nothing has run by then.
        if (i > 0 && i % kHashEvery == 0) w.hash(i, 0xfedcba9876543210ull + i);
        // The three steps cover the three forms of a step line: no stick ("s -"), a stick not held
        // ("s 0") and a held one with its axes ("s 1 X Y"). The x value is the next float above 1,
        // which a rounded decimal would lose.
        w.step(i == 0 ? StickSample{}
                      : StickSample{true, i == 2, std::nextafter(1.0f, 2.0f), -0.1f});
    }
    w.tap("btnTalkClose");
    w.end(steps, 0x0123456789abcdefull);
    return out.str();
}

RecordedInput tap(const std::string& path) {
    return {RecordedInput::Kind::Tap, path, {}};
}

RecordedInput answered(AdAnswer::From from, int index, AdAnswer::What what) {
    return {RecordedInput::Kind::Ad, {}, {from, index, what}};
}

RecordingRead readText(const std::string& text) {
    std::istringstream in(text);
    return readRecording(in);
}

// Zero bytes, as /dev/zero gives them (a mebibyte of them, then an end), counting those read.
class ZeroSource : public std::streambuf {
public:
    // Grows by whole blocks of 4096, as the stream takes them, not by the bytes the reader looked
    // at.
    std::size_t served = 0;

protected:
    // Called whenever the block is used up, and offers the same zeros again. It returns 0, the
    // block's first byte, which is a character and not the end mark. The end after 256 blocks lets
    // a reader that never stops fail its test instead of hanging.
    int_type underflow() override {
        if (served >= (1u << 20)) return traits_type::eof();
        served += sizeof block_;
        setg(block_, block_, block_ + sizeof block_);
        return 0;
    }

private:
    char block_[4096] = {};
};

// Changes the first occurrence only. If `from` is not there, the test fails and names it, so a
// case cannot pass on a text that was never changed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

}  // namespace

// Uses 101 steps so that step 100 exists and a second hash is written before it.
TEST(RecordingReader, ReadsBackExactlyWhatTheWriterWrote) {
    const RecordingRead read = readText(goodText(101));
    // Stops here with the reader's error, since the next line would otherwise dereference an empty
    // optional.
    ASSERT_TRUE(read.recording) << read.error;
    const Recording& r = *read.recording;
    EXPECT_EQ(r.start.random, (Random::State{0x9e3779b9u, 1, 2, 0xffffffffu}));
    EXPECT_EQ(r.start.screenWidth, 1080);
    EXPECT_EQ(r.start.screenHeight, 1920);
    EXPECT_EQ(r.start.prefs,
              (std::map<std::string, std::int32_t>{{"first_game", -7}, {"a key", 3}}));
    ASSERT_EQ(r.steps.size(), 101u);
    EXPECT_EQ(r.version, kRecordingVersion);
    EXPECT_EQ(r.steps[0].inputs, std::vector<RecordedInput>{tap("ui/btnStart")});
    EXPECT_FALSE(r.steps[0].stick.present);
    EXPECT_TRUE(r.steps[1].stick.present && !r.steps[1].stick.held);
    EXPECT_TRUE(r.steps[2].stick.held);
    EXPECT_EQ(r.steps[2].stick.x, std::nextafter(1.0f, 2.0f));  // bit for bit
    EXPECT_EQ(r.steps[2].stick.y, -0.1f);
    // The hashes were written at 50 and 100 steps; the second carries its step count in its value,
    // so a mix-up of the two would show.
    ASSERT_EQ(r.checkpoints.size(), 2u);
    EXPECT_EQ(r.checkpoints[1].steps, 100);
    EXPECT_EQ(r.checkpoints[1].hash, 0xfedcba9876543210ull + 100);
    // Inputs after the last step belong to no step and are kept apart.
    EXPECT_EQ(r.lastInputs, std::vector<RecordedInput>{tap("btnTalkClose")});
    EXPECT_EQ(r.endHash, 0x0123456789abcdefull);
}

TEST(RecordingReader, RefusesWhatIsNoValidRecordingWithOneClearLine) {
    const std::string good = goodText();
    struct Case {
        std::string text;
        std::string error;
    };
    for (const Case& c : {
             Case{"", "an empty file, not a recording"},
             Case{"\x89PNG\r\n\x1a\n...",
                  "not a recording (it does not begin with \"qiburst-recording\")"},
             Case{"seed 7\ntap btnStart\n",
                  "not a recording (it does not begin with \"qiburst-recording\")"},
             Case{replaced(good, "qiburst-recording 2", "qiburst-recording 3"),
                  "a recording of format version 3; this build reads versions 1 to 2"},
             Case{replaced(good, "qiburst-recording 2", "qiburst-recording 0"),
                  "a recording of format version 0; this build reads versions 1 to 2"},
             Case{good.substr(0, good.find("start\n")), "truncated before its first step"},
             Case{good.substr(0, good.find("end ")), "truncated after 3 steps"},
             Case{good.substr(0, good.size() - 5), "truncated in line 12"},
             Case{good.substr(0, good.size() - 1), "truncated in line 12"},
             Case{replaced(good, "s 0\n", "s 1 0x1p+0\n"),
                  "line 9: bad step line (s - | s 0 | s 1 X Y)"},
             Case{replaced(good, "s 0\n", "s 1 nan 0p+0\n"), "line 9: bad joystick values"},
             Case{replaced(good, "s 0\n", "s 1 1p+0 zz\n"), "line 9: bad joystick values"},
             Case{replaced(good, "s 0\n", "step 0\n"), "line 9: unknown line \"step 0\""},
             Case{replaced(good, "end 3", "end 4"), "line 12: end 4 comes after 3 steps"},
             Case{replaced(good, "end 3 ", "end 3 z"), "line 12: bad end line (end STEPS HASH)"},
             Case{replaced(good, "s 0\n", "s 0\nhash 2 0000000000000001\n"),
                  "line 10: a hash after 2 steps"},
             Case{replaced(good, "tap btnTalkClose", "tap"), "line 11: bad tap line"},
             Case{replaced(good, "tap btnTalkClose", "tap  btnTalkClose"), "line 11: bad tap line"},
             Case{good + "s 0\n", "line 13: a line after the end line"},
             Case{replaced(good, "screen 1080 1920", "screen 0 1920"), "line 3: bad screen size"},
             Case{replaced(good, "ffffffff\n", "fffffffff\n"),
                  "line 2: bad random state word \"fffffffff\""},
             Case{replaced(good, "pref -7", "pref many"),
                  "line 5: bad preference line \"pref many first_game\""},
             Case{replaced(good, "random", "# random"),
                  "line 2: unknown line \"# random 9e3779b9 00000001 00000002 ffffffff\" before "
                  "start"},
         }) {
        const RecordingRead read = readText(c.text);
        EXPECT_FALSE(read.recording) << c.error;
        EXPECT_EQ(read.error, c.error);
    }
}

// Two limits on what is read: a stream that does not start with the magic word is given up early,
// and a line is cut off at a fixed length.
TEST(RecordingReader, ANonRecordingIsToldFromItsFirstBytesAndNoLineIsReadUnbounded) {
    ZeroSource zeros;
    std::istream endless(&zeros);
    const RecordingRead read = readRecording(endless);
    EXPECT_FALSE(read.recording);
    // The word has 17 characters, but the stream is filled 4096 bytes at a time, so the bound
    // allows two blocks.
    EXPECT_LE(zeros.served, 8192u) << "read on past the magic word's place";

    const std::string good = goodText();
    const std::string longTap = "tap " + std::string(kLongLine, 'x');
    const RecordingRead tooLong = readText(replaced(good, "tap btnTalkClose", longTap));
    EXPECT_EQ(tooLong.error, "line 11 is longer than 65536 bytes");
}

// Keys are written as one percent-encoded word ("a key" becomes "a%20key"), so that spaces, line
// breaks and percent signs in a key cannot break up its line.
TEST(RecordingReader, PreferenceKeysOfAnyBytesReadBackAsTheyWere) {
    // Among them are the empty key, one that reads like an end line and one that already looks
    // encoded. The NUL key gives its length of 4, as a plain literal would end at the NUL.
    const std::map<std::string, std::int32_t> prefs = {
        {"", 1},    {"new\nline", 2}, {"end 0 0000000000000000", 3}, {"50%", 4}, {"%", 5},
        {"%25", 6}, {"tab\tcr\r", 7}, {std::string("nul\0", 4), 8},  {"真氣", 9}};
    std::ostringstream out;
    RecordingWriter w(out);
    w.header({{1, 2, 3, 4}, 640, 1136, prefs});
    // One step, to agree with the count given to end; a different count is refused.
    w.step({});
    w.end(1, 0);
    const RecordingRead read = readText(out.str());
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->start.prefs, prefs);
}

TEST(RecordingReader, AKeyWordThatNoKeyWritesIsRefused) {
    // Percent signs followed by fewer than two hex digits. Each word takes the place of the
    // encoded "a key" in an otherwise good text.
    for (const char* word : {"%2", "%zz", "%2g", "%%", "a%"}) {
        SCOPED_TRACE(word);
        const std::string text =
            replaced(goodText(), "pref 3 a%20key", std::string("pref 3 ") + word);
        EXPECT_NE(readText(text).error.find("bad preference line"), std::string::npos);
    }
}

TEST(RecordingReader, KeepsTapsPauseRequestsAndAdAnswersInTheOrderTheyCame) {
    using From = AdAnswer::From;
    using What = AdAnswer::What;
    std::ostringstream out;
    RecordingWriter w(out);
    w.header({{1, 2, 3, 4}, 640, 1136, {}});
    w.tap("btnShop");
    w.answer({From::Video, 0, What::Rewarded});
    w.pause();
    w.answer({From::Interstitial, 12, What::Closed});
    w.tap("btnPause_resume");
    w.pause(PauseRequest::Ask::Toggle);
    w.pause(PauseRequest::Ask::FocusLost);
    w.step({});
    // Comes after the only step, so it must end up in lastInputs.
    w.answer({From::Network, 0, What::Loaded});
    w.end(1, 5);
    const RecordingRead read = readText(out.str());
    ASSERT_TRUE(read.recording) << read.error;
    ASSERT_EQ(read.recording->steps.size(), 1u);
    EXPECT_EQ(read.recording->steps[0].inputs,
              (std::vector<RecordedInput>{
                  tap("btnShop"),
                  answered(From::Video, 0, What::Rewarded),
                  {RecordedInput::Kind::Pause, {}, {}},
                  answered(From::Interstitial, 12, What::Closed),
                  tap("btnPause_resume"),
                  {RecordedInput::Kind::Pause, {}, {}, PauseRequest::Ask::Toggle},
                  {RecordedInput::Kind::Pause, {}, {}, PauseRequest::Ask::FocusLost}}));
    EXPECT_EQ(read.recording->lastInputs,
              std::vector<RecordedInput>{answered(From::Network, 0, What::Loaded)});

    // An answer no service gives, or a line that names none, is a fault of its line (8).
    for (const char* line : {"ad video", "ad video shown", "ad tv loaded", "ad interstitial closed",
                             "ad interstitial -1 closed", "ad interstitial 0 rewarded",
                             "ad network closed", "ad network 0 loaded", "ad"}) {
        // An interstitial's answer needs its number, 0 or more, while the video and the network
        // take none; so "ad interstitial closed" and "ad network 0 loaded" are both refused.
        const RecordingRead bad = readText(replaced(out.str(), "ad interstitial 12 closed", line));
        EXPECT_EQ(bad.error, "line 8: bad ad answer \"" + std::string(line) + "\"");
    }
    // The first "pause" in the text is the plain request; "btnPause_resume" does not match because
    // of its capital letter.
    EXPECT_EQ(readText(replaced(out.str(), "pause", "pause now")).error, "line 7: bad pause line");
    EXPECT_EQ(readText(replaced(out.str(), "pause toggle", "pause toggle twice")).error,
              "line 10: bad pause line");
}

// Changes nothing but the version number. The recording reports the version of the text, 1, and
// not the newest one this build knows.
TEST(RecordingReader, AnOlderFormatIsReadWithItsVersion) {
    const RecordingRead read =
        readText(replaced(goodText(), "qiburst-recording 2", "qiburst-recording 1"));
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->version, 1);
}

TEST(RecordingReader, EveryAnswerAnAdServiceGivesReadsBackAsWritten) {
    using From = AdAnswer::From;
    using What = AdAnswer::What;
    struct Case {
        AdAnswer answer;
        std::string line;
    };
    std::ostringstream out;
    RecordingWriter w(out);
    w.header({{1, 2, 3, 4}, 640, 1136, {}});
    // The video has four answers, an interstitial three, as it rewards nothing, and the network
    // two. Several interstitial numbers are used because the number is part of the line.
    const std::vector<Case> cases{
        {{From::Video, 0, What::Loaded}, "ad video loaded"},
        {{From::Video, 0, What::Failed}, "ad video failed"},
        {{From::Video, 0, What::Rewarded}, "ad video rewarded"},
        {{From::Video, 0, What::Closed}, "ad video closed"},
        {{From::Interstitial, 0, What::Loaded}, "ad interstitial 0 loaded"},
        {{From::Interstitial, 7, What::Failed}, "ad interstitial 7 failed"},
        {{From::Interstitial, 31, What::Closed}, "ad interstitial 31 closed"},
        {{From::Network, 0, What::Loaded}, "ad network loaded"},
        {{From::Network, 0, What::Failed}, "ad network failed"},
    };
    std::vector<RecordedInput> written;
    for (const Case& c : cases) {
        w.answer(c.answer);
        written.push_back({RecordedInput::Kind::Ad, {}, c.answer});
        // The newlines on both sides make this a match of the whole line, so "ad video loaded"
        // cannot be found inside a longer one.
        EXPECT_NE(out.str().find("\n" + c.line + "\n"), std::string::npos) << c.line;
    }
    // All the answers were written before this step, so they are its inputs, in the order written.
    w.step({});
    w.end(1, 5);
    const RecordingRead read = readText(out.str());
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->steps[0].inputs, written);
}
