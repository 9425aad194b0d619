/*
 * Stores recorded frames as text, one JSON object per line, and reads them back with checks on
 * each line. Save and Load share the event names through a pair of helper functions and report
 * failure by returning false with a message in error. Load names the file and line for bad
 * content, so a damaged recording can be found by hand.
 */
#include "engine/input/InputRecording.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
const char* KindName(InputEvent::Kind k) {
    switch (k) {
        case InputEvent::Kind::PointerDown: return "down";
        case InputEvent::Kind::PointerMove: return "move";
        case InputEvent::Kind::PointerUp: return "up";
        case InputEvent::Kind::Key: return "key";
    }
    return "?";
}
// The inverse of KindName: a new kind needs the same word in both, or saved recordings will not
// load. An unknown word leaves k untouched.
bool KindFromName(const std::string& s, InputEvent::Kind& k) {
    if (s == "down") k = InputEvent::Kind::PointerDown;
    else if (s == "move") k = InputEvent::Kind::PointerMove;
    else if (s == "up") k = InputEvent::Kind::PointerUp;
    else if (s == "key") k = InputEvent::Kind::Key;
    else return false;
    return true;
}
}  // namespace

bool InputRecording::Save(const std::string& path, std::string& error) const {
    // Frames go to a neighbouring temporary file first, so a failure while writing leaves any
    // recording already at path as it was. The inner scope closes the stream before the rename.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!out) {
            error = "cannot write the recording to '" + path + "'";
            return false;
        }
        for (const auto& f : frames_) {
            nlohmann::ordered_json line;
            // The float is widened to double and printed with enough digits to read back as the
            // same float, which exact playback depends on.
            line["dt"] = f.dt;
            nlohmann::ordered_json events = nlohmann::ordered_json::array();
            for (const auto& e : f.events) {
                nlohmann::ordered_json je;
                je["kind"] = KindName(e.kind);
                // Only the fields that matter for the kind are written; a loaded event keeps the
                // defaults for the others.
                if (e.kind == InputEvent::Kind::Key) {
                    je["key"] = e.key;
                    je["pressed"] = e.pressed;
                } else {
                    je["id"] = e.pointerId;
                    je["x"] = e.position.x;
                    je["y"] = e.position.y;
                }
                events.push_back(je);
            }
            line["events"] = events;
            // Without an indent argument, dump puts the whole object on one line, which Load's
            // line-by-line reading needs.
            out << line.dump() << '\n';
        }
        if (!out.good()) {
            error = "writing the recording to '" + path + "' failed";
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot move the recording into place at '" + path + "'";
        return false;
    }
    return true;
}

bool InputRecording::Load(const std::string& path, InputRecording& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open the recording '" + path + "'";
        return false;
    }
    // Cleared only once the file is open, so a missing file leaves out unchanged. A later error
    // leaves the frames read so far, so use out only after a true result.
    out.frames_.clear();
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        // Blank lines are counted too, so the reported number matches a text editor.
        ++lineNo;
        if (text.empty()) continue;
        const auto where = path + ":" + std::to_string(lineNo) + ": ";
        // With exceptions turned off, malformed text gives a discarded value. That is tested
        // first, and each contains call comes before the lookup it guards.
        const auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("dt") || !j["dt"].is_number() || !j.contains("events") ||
            !j["events"].is_array()) {
            error = where + "expected {\"dt\": seconds, \"events\": [...]}";
            return false;
        }
        RecordedFrame frame;
        frame.dt = j["dt"].get<float>();
        // Accepts steps above 0 and up to 1 second: 0.016667 passes, while 0 and 1.5 are refused.
        if (!(frame.dt > 0.0f) || frame.dt > 1.0f) {
            error = where + "frame step out of range";
            return false;
        }
        for (const auto& je : j["events"]) {
            InputEvent e;
            if (!je.is_object() || !je.contains("kind") || !je["kind"].is_string() || !KindFromName(je["kind"], e.kind)) {
                error = where + "an event needs a kind of down, move, up or key";
                return false;
            }
            if (e.kind == InputEvent::Kind::Key) {
                e.key = je.value("key", 0);
                e.pressed = je.value("pressed", false);
            } else {
                if (!je.contains("x") || !je.contains("y") || !je["x"].is_number() || !je["y"].is_number()) {
                    error = where + "a pointer event needs x and y";
                    return false;
                }
                // A missing id means pointer 0, whereas coordinates have no default and are
                // required above.
                e.pointerId = je.value("id", 0);
                e.position = {je["x"].get<float>(), je["y"].get<float>()};
            }
            frame.events.push_back(e);
        }
        out.frames_.push_back(std::move(frame));
    }
    return true;
}

}  // namespace engine
