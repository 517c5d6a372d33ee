#pragma once
#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/random.h"
#include "platform/input/pause_request.h"
#include "platform/replay/ad_answer.h"

namespace engine {

// A recording is the text of what a run needs to be played again, one line per item:
//
//   qiburst-recording 2           magic word and format version
//   random 9e3779b9 243f6a88 ...  the random source's four state words when the game started
//   screen 1080 1920              the screen in pixels
//   pref 3 first_game             one per stored preference: VALUE KEY (%XX for blanks, controls
//                                 and %; a lone % for the empty key)
//   start
//   tap btnStart                  a button pressed before the next step (a node path)
//   pause                         a pause request: the HUD's button or a page's Back,
//   pause toggle                  ... a key or a gamepad's Start (resumes a paused run),
//   pause focus                   ... or the window losing focus
//   ad video rewarded             an answer of the ad service (see ad_answer.h)
//   s -                           one fixed step: no active joystick,
//   s 0                           ... not held,
//   s 1 -1p+0 1.99999ap-2         ... or held with these raw axis values (hexadecimal floats)
//   hash 50 0123456789abcdef      the state hash once 50 steps ran and the next one's inputs
//                                 were made
//   end 1234 0123456789abcdef     the step count and the hash at the end (after any last inputs)
//
// Version 1 had no pause or ad lines and a hash of less of the state: it is still read, so that
// it can be re-recorded, but its hashes cannot be checked.
inline constexpr std::string_view kRecordingMagic = "qiburst-recording";
inline constexpr int kRecordingVersion = 2;
inline constexpr int kOldestReadableVersion = 1;
inline constexpr std::int64_t kHashEvery = 50;
inline constexpr int kMaxScreenSide = 16384;

// The joystick as one fixed step saw it.
struct StickSample {
    bool present = false;  // there was an active joystick
    bool held = false;     // it was shown
    float x = 0, y = 0;    // its raw axis values (Joystick::rawAxes)
};

// What came into the game between two steps: a tap, a pause request or an ad's answer.
struct RecordedInput {
    enum class Kind { Tap, Pause, Ad };
    Kind kind = Kind::Tap;
    std::string path;  // a tap's button, by node path
    AdAnswer ad;
    PauseRequest::Ask ask = PauseRequest::Ask::Pause;  // a pause request's kind
    bool operator==(const RecordedInput&) const = default;
};

struct RecordedStep {
    std::vector<RecordedInput> inputs;  // in the order they came
    StickSample stick;
};

struct Checkpoint {
    std::int64_t steps;  // steps run before the hash was taken
    std::uint64_t hash;
};

struct RecordingStart {
    Random::State random{};
    int screenWidth = 0, screenHeight = 0;
    std::map<std::string, std::int32_t> prefs;
};

struct Recording {
    int version = kRecordingVersion;
    RecordingStart start;
    std::vector<RecordedStep> steps;
    std::vector<Checkpoint> checkpoints;    // one every kHashEvery steps
    std::vector<RecordedInput> lastInputs;  // after the last step
    std::uint64_t endHash = 0;
};

struct RecordingRead {
    std::optional<Recording> recording;
    std::string error;  // set when the text is no valid recording: names the line and the fault
};

RecordingRead readRecording(std::istream& in);

}  // namespace engine
