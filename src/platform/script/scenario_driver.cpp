/*
 * Executes scenario commands against the running game, turning each failure into a text that ends
 * the script. A line is split into words, its first word picks a Session handler from a table, and
 * the handler returns an empty string or the fault. Session holds just two references; what must
 * outlast a command, such as the started flag, the frame rate and the ad provider, lives in the
 * driver, so execute() can make a new Session for a single line. Of the commands, step and wait
 * are the ones that run frames, both through runFrames() and ScenarioDriver::frame().
 */
#include "platform/script/scenario_driver.h"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

#include "platform/ads/scripted_ads.h"
#include "platform/core/bounded_line.h"
#include "platform/core/fields.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/input/joystick.h"
#include "platform/input/pause_request.h"
#include "platform/prefs/pref_store.h"
#include "platform/script/comparison.h"
#include "platform/script/field_reader.h"
#include "platform/script/node_path.h"
#include "platform/script/script_line.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_focus.h"

namespace engine {

namespace {
// Far beyond any scenario (over five hours of game time), short of a hang.
constexpr std::int64_t kMaxFramesPerCommand = 1'000'000;
constexpr int kMaxScreenSide = 16384;
// `framerate` divides 1 by the rate, so these bounds keep a frame between 1 ms and 1 s and exclude
// a division by zero.
constexpr double kMinFrameRate = 1, kMaxFrameRate = 1000;

std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Goes by the command word alone: a `tap` with missing arguments still starts the game, since its
// handler checks them only afterwards.
bool startsTheGame(std::string_view command) {
    return command != "seed" && command != "screen" && command != "prefs";
}

// A write a replay could not make again: it is in no recording's inputs.
bool unreplayable(const ScriptLine& line, bool started, bool adsRecorded) {
    const std::string_view command = line.words.front();
    const bool prefsWrite = command == "prefs" && line.words.size() > 1 && line.words[1] != "get";
    // Before the game starts, `seed` and `prefs` writes are accepted even while recording.
    // `screen` needs no entry here because its handler refuses to run once the game has started.
    return command == "set" || (command == "ads" && !adsRecorded) ||
           (started && (command == "seed" || prefsWrite));
}
}  // namespace

// The state of one run() over a script: executes its lines one by one.
class ScenarioDriver::Session {
public:
    Session(ScenarioDriver& driver, std::ostream& out) : driver_(driver), out_(out) {}

    // Empty on success, else the fault of the line.
    std::string execute(const ScriptLine& line) {
        // The line must hold at least one word, as front() on an empty list is undefined; both
        // callers skip empty lines first.
        const std::string_view command = line.words.front();
        auto it = commands().find(command);
        if (it == commands().end()) return "unknown command " + quoted(command);
        // Tested before the game is started, so a refused command does not load the first scene as
        // a side effect.
        if (driver_.hooks_.recording &&
            unreplayable(line, driver_.started_, static_cast<bool>(driver_.hooks_.wrapAds)))
            return quoted(line.text) + " cannot be replayed, so it is refused while recording";
        if (startsTheGame(command) && !driver_.started_) {
            // Set before the hook is called, so a command executed from inside startGame would not
            // start the game a second time.
            driver_.started_ = true;
            if (driver_.hooks_.startGame) driver_.hooks_.startGame();
        }
        return (this->*(it->second))(line);
    }

private:
    using Handler = std::string (Session::*)(const ScriptLine&);

    static const std::map<std::string_view, Handler>& commands() {
        // The keys are views of string literals, which live as long as the program, so the shared
        // table can keep them without copies.
        static const std::map<std::string_view, Handler> table{
            {"seed", &Session::seed},           {"screen", &Session::screen},
            {"prefs", &Session::prefs},         {"tap", &Session::tap},
            {"joystick", &Session::joystick},   {"step", &Session::step},
            {"wait", &Session::wait},           {"ads", &Session::ads},
            {"pause", &Session::pause},         {"key", &Session::key},
            {"print", &Session::print},         {"set", &Session::set},
            {"expect", &Session::expect},       {"screenshot", &Session::screenshot},
            {"framerate", &Session::framerate},
        };
        return table;
    }

    static std::string usage(std::string_view form) { return "usage: " + std::string(form); }

    std::string seed(const ScriptLine& line) {
        if (line.words.size() != 2) return usage("seed N");
        auto n = parseUnsigned(line.words[1]);
        if (!n) return "bad seed " + quoted(line.words[1]) + " (a whole number, 0 or more)";
        Random::seed(*n);
        return {};
    }

    std::string screen(const ScriptLine& line) {
        if (line.words.size() != 3) return usage("screen W H");
        if (driver_.started_) return "screen must come before the game starts";
        auto w = Fields::parseInt(line.words[1]), h = Fields::parseInt(line.words[2]);
        // A word that did not parse arrives as an empty optional and fails here as well, so both
        // values may be dereferenced after the check.
        auto fits = [](std::optional<int> v) { return v && *v > 0 && *v <= kMaxScreenSide; };
        if (!fits(w) || !fits(h))
            return "bad screen size (two whole numbers of pixels, 1 to " +
                   std::to_string(kMaxScreenSide) + ")";
        Screen::width = *w;
        Screen::height = *h;
        return {};
    }

    std::string prefs(const ScriptLine& line) {
        const auto& w = line.words;
        const std::string_view sub = w.size() > 1 ? w[1] : "";
        if (sub == "clear" && w.size() == 2) {
            Prefs::store().clear();
            return {};
        }
        if (sub == "set" && w.size() == 4) {
            auto value = Fields::parseInt(w[3]);
            if (!value) return "bad preference value " + quoted(w[3]) + " (a 32-bit whole number)";
            Prefs::store().set(std::string(w[2]), *value);
            return {};
        }
        if (sub == "get" && w.size() > 2) {
            for (std::size_t i = 2; i < w.size(); ++i) {
                auto value = Prefs::store().get(std::string(w[i]));
                // A key without a value prints as KEY=(unset) and is not a fault, so a script can
                // query keys that may not exist.
                out_ << w[i] << '=' << (value ? std::to_string(*value) : "(unset)") << '\n';
            }
            return {};
        }
        return usage("prefs clear | prefs set KEY V | prefs get KEY...");
    }

    // Taps a button only if a press at its place on the screen would reach it. The checks go from
    // finding the node, through the button's own state, to its position and what covers it, and
    // the first that fails gives the reason.
    std::string tap(const ScriptLine& line) {
        if (line.words.size() != 2) return usage("tap NAME|PATH");
        const std::string_view path = line.words[1];
        Scene* scene = SceneManager::current();
        if (!scene) return "no scene is loaded";
        auto found = findNodeByPath(scene->root(), path, true);
        const std::string refused = "cannot tap " + std::string(path) + ": ";
        if (!found.node) {
            // The second search includes hidden nodes and serves only to word the refusal. If it
            // finds no single node either, the first search's error is reported.
            const bool hidden = findNodeByPath(scene->root(), path, false).node != nullptr;
            return refused + (hidden ? "it is hidden" : found.error);
        }
        Button* button = found.node->get<Button>();
        if (!button) return refused + "it has no Button";
        if (!button->clickable) return refused + "it is not clickable";
        if (!button->onClick) return refused + "it has no handler";
        if (button->holdsOff()) return refused + "it ignores taps for a moment after it opens";
        const Canvas* canvas = Canvas::of(*found.node);
        if (!canvas) return refused + "it is not on a canvas";
        // The finger lands on the centre of the button; whatever answers there takes the tap.
        const Vec2 pixel = canvas->canvasToScreen(Canvas::placementOf(*found.node).position);
        if (pixel.x < 0 || pixel.y < 0 || pixel.x > Screen::width || pixel.y > Screen::height)
            return refused + "it lies outside the screen";
        // The same lookup by position must return this very button. Another button on top is named
        // by its path in the refusal; null means that no button answers at that point.
        Button* hit = UiInput::buttonAt(*scene, pixel);
        if (hit != button)
            return refused + "it is covered by " +
                   (hit ? hit->node().path() : "nothing it answers");
        UiInput::tap(*button);
        return {};
    }

    std::string joystick(const ScriptLine& line) {
        const auto& w = line.words;
        const std::string_view sub = w.size() > 1 ? w[1] : "";
        Joystick* stick = Joystick::current();
        if (sub == "release" && w.size() == 2) {
            // Releasing without an active joystick succeeds, while hold and press report its
            // absence as a fault.
            if (stick) stick->setDirect(false, 0, 0);
            return {};
        }
        const bool hold = sub == "hold" && w.size() == 4, press = sub == "press" && w.size() == 2;
        if (!hold && !press) return usage("joystick hold X Y | joystick press | joystick release");
        if (!stick) return "there is no active joystick in the scene";
        if (press) {
            stick->setDirect(true, 0, 0);
            return {};
        }
        auto x = parseFiniteFloat(w[2]), y = parseFiniteFloat(w[3]);
        // Each axis is checked on its own, so `joystick hold 1 1` is accepted although that vector
        // is longer than 1.
        auto inRange = [](std::optional<float> v) { return v && *v >= -1 && *v <= 1; };
        if (!inRange(x) || !inRange(y)) return "joystick values run from -1 to 1";
        stick->setDirect(true, *x, *y);
        return {};
    }

    // As the Escape key, a gamepad's Start or the window losing focus would.
    std::string pause(const ScriptLine& line) {
        if (line.words.size() != 1) return usage("pause");
        PauseRequest::raise();
        return {};
    }

    // As a key of the keyboard or a button of the gamepad would, pressed once.
    std::string key(const ScriptLine& line) {
        // Several words share one MenuKey: enter, space and pad_a all become Press. The usage text
        // below repeats the words by hand, so a new key has to be added in both places.
        static const std::map<std::string_view, MenuKey> keys{
            {"up", MenuKey::Up},         {"down", MenuKey::Down},     {"left", MenuKey::Left},
            {"right", MenuKey::Right},   {"enter", MenuKey::Press},   {"space", MenuKey::Press},
            {"escape", MenuKey::Back},   {"p", MenuKey::Pause},       {"pad_up", MenuKey::Up},
            {"pad_down", MenuKey::Down}, {"pad_left", MenuKey::Left}, {"pad_right", MenuKey::Right},
            {"pad_a", MenuKey::Press},   {"pad_b", MenuKey::Back},    {"pad_start", MenuKey::Pause},
        };
        const std::string form =
            "key up|down|left|right|enter|space|escape|p|pad_up|pad_down|"
            "pad_left|pad_right|pad_a|pad_b|pad_start";
        if (line.words.size() != 2) return usage(form);
        auto it = keys.find(line.words[1]);
        if (it == keys.end()) return usage(form);
        if (!UiFocus::take(it->second))
            return "key " + std::string(line.words[1]) +
                   " steers the fight: no panel is open and the joystick is active";
        return {};
    }

    std::string runFrames(std::int64_t frames) {
        // Checked before the loop, so a count over the limit runs no frames at all instead of
        // stopping part of the way.
        if (frames > kMaxFramesPerCommand)
            return "step " + std::to_string(frames) + " is more than one command may run (" +
                   std::to_string(kMaxFramesPerCommand) + " frames)";
        for (std::int64_t i = 0; i < frames; ++i) driver_.frame();
        return {};
    }

    std::string step(const ScriptLine& line) {
        if (line.words.size() != 2) return usage("step N");
        auto n = Fields::parseInt(line.words[1]);
        // Zero is allowed: `step 0` runs no frame, but as the first command it still starts the
        // game.
        if (!n || *n < 0) return "bad frame count " + quoted(line.words[1]);
        return runFrames(*n);
    }

    std::string wait(const ScriptLine& line) {
        if (line.words.size() != 2) return usage("wait SECONDS");
        auto seconds = Fields::parseReal(line.words[1]);
        if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
            return "bad time " + quoted(line.words[1]) + " (seconds, 0 or more)";
        // Rounds to the nearest whole frame, halves upwards. `wait 0.5` gives 25 frames at the
        // default step and 30 after `framerate 60`; `wait 0.01` is half a default step and gives 1
        // frame, `wait 0.009` gives none.
        const double frames = driver_.frameRate_ ? std::round(*seconds * *driver_.frameRate_)
                                                 : std::round(*seconds / 0.02);
        // Compared while still a double: a finite time such as 1e300 would not fit the 64-bit
        // integer, and converting it would be undefined. runFrames() has the same limit, but it
        // would come after the conversion.
        if (frames > kMaxFramesPerCommand)
            return "wait " + std::string(line.words[1]) + " is more than one command may run (" +
                   std::to_string(kMaxFramesPerCommand) + " frames)";
        return runFrames(static_cast<std::int64_t>(frames));
    }

    std::string framerate(const ScriptLine& line) {
        const std::string form = "framerate HZ (frames a second, 1 to 1000)";
        if (line.words.size() != 2) return usage(form);
        const auto hz = Fields::parseReal(line.words[1]);
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too.
        if (!hz || !(*hz >= kMinFrameRate && *hz <= kMaxFrameRate)) return usage(form);
        // The two fields must change together: wait() counts frames with frameRate_, while frame()
        // advances the loop by frameSeconds_. At 50 Hz they are 50 and 0.02.
        driver_.frameRate_ = *hz;
        driver_.frameSeconds_ = 1 / *hz;
        return {};
    }

    std::string ads(const ScriptLine& line) {
        const auto& w = line.words;
        const std::string form = "ads video ready|none | ads next watch|skip";
        if (w.size() != 3) return usage(form);
        // Asked for anew on each command, because another provider may have been installed since
        // the last one.
        ScriptedAdProvider* provider = driver_.scriptedAds();
        if (!provider) return "the scripted ad provider is no longer installed";
        if (w[1] == "video" && (w[2] == "ready" || w[2] == "none"))
            provider->setVideoReady(w[2] == "ready");
        else if (w[1] == "next" && (w[2] == "watch" || w[2] == "skip"))
            provider->setNextVideoWatched(w[2] == "watch");
        else
            return usage(form);
        return {};
    }

    std::string print(const ScriptLine& line) {
        if (line.words.size() < 2) return usage("print NAME...");
        std::vector<std::string> values;
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            // All names are read before anything is printed, so one unreadable name leaves no
            // partial output. values[0] belongs to words[1], hence the i - 1 below.
            auto reading = FieldReader::read(line.words[i]);
            if (!reading.error.empty()) return reading.error;
            values.push_back(std::move(reading.value));
        }
        for (std::size_t i = 1; i < line.words.size(); ++i)
            out_ << line.words[i] << '=' << values[i - 1] << '\n';
        return {};
    }

    std::string set(const ScriptLine& line) {
        if (line.words.size() < 3) return usage("set NAME VALUE");
        // The value is the rest of the line, not one word, so it may contain blanks. The text that
        // write() returns becomes the command's fault.
        return FieldReader::write(line.words[1], line.valueAfter(2));
    }

    std::string expect(const ScriptLine& line) {
        if (line.words.size() < 3) return usage("expect NAME OP VALUE");
        const std::string_view name = line.words[1], opText = line.words[2];
        auto op = parseCompareOp(opText);
        if (!op) return "unknown comparison " + quoted(opText) + " (== != < <= > >=)";
        // With nothing after the operator this is empty, so `expect NAME ==` compares against an
        // empty text and is not a usage error.
        const std::string wanted = line.valueAfter(3);
        auto reading = FieldReader::read(name);
        if (!reading.error.empty()) return reading.error;
        if (compareValues(reading.value, *op, wanted)) return {};
        return "expect failed: " + std::string(name) + " is " + quoted(reading.value) +
               ", wanted " + std::string(opText) + " " + quoted(wanted);
    }

    std::string screenshot(const ScriptLine& line) {
        if (line.words.size() != 2) return usage("screenshot FILE.png");
        const std::string path(line.words[1]);
        // A size of 4 means the argument is just ".png", with no file name before it.
        if (!path.ends_with(".png") || path.size() == 4)
            return "screenshots are written as FILE.png";
        if (!driver_.hooks_.screenshot) return "this run cannot draw screenshots";
        const std::string reason = driver_.hooks_.screenshot(path);
        return reason.empty() ? "" : "screenshot " + path + ": " + reason;
    }

    ScenarioDriver& driver_;
    std::ostream& out_;
};

ScenarioDriver::ScenarioDriver(DriverHooks hooks) : hooks_(std::move(hooks)) {
    auto provider = std::make_unique<ScriptedAdProvider>();
    // The raw pointer is taken before ownership moves away, since `provider` is empty after the
    // next statement.
    ads_ = provider.get();
    Ads::install(hooks_.wrapAds ? hooks_.wrapAds(std::move(provider)) : std::move(provider));
    // Read back after installing, because with a wrapper the installed object is not the scripted
    // one; scriptedAds() compares against this address.
    installed_ = &Ads::provider();
}

ScriptedAdProvider* ScenarioDriver::scriptedAds() const {
    // Once another provider is in place, ads_ may point to an object that no longer exists, so
    // null is returned and the `ads` command reports it.
    return installed_ == &Ads::provider() ? ads_ : nullptr;
}

void ScenarioDriver::frame() {
    loop_.frame(frameSeconds_);
    // Pumps whichever provider is installed now, after the game's part of the frame, so requests
    // the game made in this frame are already with it.
    Ads::provider().pump();
}

std::string ScenarioDriver::execute(std::string_view text, std::ostream& out) {
    const ScriptLine line = splitScriptLine(text);
    if (line.empty()) return {};
    // `line` holds views into `text`, which the caller keeps alive for the length of this call.
    return Session(*this, out).execute(line);
}

int ScenarioDriver::run(std::istream& in, const std::string& sourceName) {
    return run(in, sourceName, std::cout, std::cerr);
}

int ScenarioDriver::run(std::istream& in, const std::string& sourceName, std::ostream& out,
                        std::ostream& err) {
    Session session(*this, out);
    std::string text;
    // Blank and comment lines are counted as well, so the number in a message matches the line in
    // the script.
    for (int number = 1;; ++number) {
        const LineRead read = readBoundedLine(in, text);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            // Flushed before the message is written, so that earlier output comes first when both
            // streams end up in the same place.
            out.flush();
            err << sourceName << ':' << number << ": a line longer than " << kMaxLineBytes
                << " bytes: \"" << excerpt(text) << "\"\n";
            return 2;
        }
        // Its views point into `text`, which the next read overwrites, so the line must not be
        // kept beyond this pass.
        const ScriptLine line = splitScriptLine(text);
        if (line.empty()) continue;
        const std::string fault = session.execute(line);
        if (fault.empty()) continue;
        out.flush();
        err << sourceName << ':' << number << ": " << fault << '\n';
        return 1;
    }
    out.flush();
    // A read that failed is not the end of the script: what was run is not what was written.
    if (in.bad()) {
        err << sourceName << ": reading the script failed\n";
        return 2;
    }
    return 0;
}

}  // namespace engine
