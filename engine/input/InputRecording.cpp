/*
 * Writes and reads recordings as text, one JSON object per frame. Save builds each line from a
 * stored frame and moves the finished file into place. Load checks the file, then passes each
 * non-empty line to ReadFrame, which validates it and fills one frame. Failures come back as false
 * with a message in error, and a bad line is reported with its number.
 */
#include "engine/input/InputRecording.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonLimits.h"

namespace engine {

namespace {
// These names are the file format: KindFromName has to accept each of the four, so the two
// functions change together.
const char* KindName(InputEvent::Kind k) {
    switch (k) {
        case InputEvent::Kind::PointerDown: return "down";
        case InputEvent::Kind::PointerMove: return "move";
        case InputEvent::Kind::PointerUp: return "up";
        case InputEvent::Kind::Key: return "key";
    }
    return "?";
}
// Leaves k untouched when the name is unknown.
bool KindFromName(const std::string& s, InputEvent::Kind& k) {
    if (s == "down")
        k = InputEvent::Kind::PointerDown;
    else if (s == "move")
        k = InputEvent::Kind::PointerMove;
    else if (s == "up")
        k = InputEvent::Kind::PointerUp;
    else if (s == "key")
        k = InputEvent::Kind::Key;
    else
        return false;
    return true;
}
}  // namespace

bool InputRecording::Save(const std::string& path, std::string& error) const {
    // Writing goes to a neighbouring file first, so a failure while writing leaves an existing
    // recording at path as it was. The inner scope closes the stream before the rename, which
    // needs the complete file.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!out) {
            error = "cannot write the recording to '" + path + "'";
            return false;
        }
        for (const auto& f : frames_) {
            nlohmann::ordered_json line;
            line["dt"] = f.dt;
            nlohmann::ordered_json events = nlohmann::ordered_json::array();
            // onSurface is not stored and reads back as false, so positions must already be in
            // screen pixels when they are recorded.
            for (const auto& e : f.events) {
                nlohmann::ordered_json je;
                je["kind"] = KindName(e.kind);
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

namespace {
// Larger than any game we record (a ten-minute game is about 2 MB); a bound for a wrong file.
constexpr std::uintmax_t kMaxRecordingBytes = 256u << 20;
constexpr int kMaxKeyCode = 1023;

// The problem with one frame's line, or empty when `frame` holds it.
std::string ReadFrame(const std::string& text, RecordedFrame& frame) {
    // Returns at the first problem, possibly with some events already in the frame; Load then
    // discards that frame.
    if (text.find('\0') != std::string::npos) return "a NUL byte in the line";
    // Depth is checked on the raw text, before the parser builds anything from it.
    if (std::string tooDeep = CheckJsonDepth(text); !tooDeep.empty()) return tooDeep;
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches. The value is const, where indexing a missing key is undefined behaviour, so each
    // contains() must come before its lookup.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("dt") || !j.contains("events") || !j["events"].is_array())
        return "expected {\"dt\": seconds, \"events\": [...]}";
    // Written as a negated comparison so that NaN fails too. A step of 0 is refused, while exactly
    // 1 is accepted.
    if (!JsonToFloat(j["dt"], frame.dt) || !(frame.dt > 0.0f) || frame.dt > 1.0f)
        return "the frame step needs seconds between 0 and 1, not " + j["dt"].dump();
    for (const auto& je : j["events"]) {
        InputEvent e;
        // The is_string test must come first, because converting another JSON type to a string
        // throws.
        if (!je.is_object() || !je.contains("kind") || !je["kind"].is_string() || !KindFromName(je["kind"], e.kind))
            return "an event needs a kind of down, move, up or key";
        if (e.kind == InputEvent::Kind::Key) {
            if (!je.contains("key") || !JsonToInteger(je["key"], e.key) || e.key < 0 || e.key > kMaxKeyCode)
                return "a key event needs a key code from 0 to " + std::to_string(kMaxKeyCode);
            if (!je.contains("pressed") || !je["pressed"].is_boolean())
                return "a key event needs \"pressed\": true or false";
            e.pressed = je["pressed"].get<bool>();
        } else {
            if (!je.contains("x") || !je.contains("y") || !JsonToFloat(je["x"], e.position.x) ||
                !JsonToFloat(je["y"], e.position.y))
                return "a pointer event needs x and y in pixels";
            // The id may be left out; the event then keeps pointer 0, the mouse or first finger.
            if (je.contains("id") && (!JsonToInteger(je["id"], e.pointerId) || e.pointerId < 0))
                return "a pointer id is a whole number, 0 or more, not " + je["id"].dump();
        }
        frame.events.push_back(e);
    }
    return {};
}
}  // namespace

// A failure before the frames are cleared leaves out as it was; a bad line leaves it empty. A file
// without any frame lines loads successfully as an empty recording.
bool InputRecording::Load(const std::string& path, InputRecording& out, std::string& error) {
    std::error_code ec;
    // A folder reads as nothing and a device may never end; neither is a recording.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = std::filesystem::exists(path, ec) ? "the recording '" + path + "' is not a regular file"
                                                  : "cannot open the recording '" + path + "'";
        return false;
    }
    // The size is queried before ec is read, so ec holds that call's result. A file of exactly 256
    // MB still passes.
    if (std::filesystem::file_size(path, ec) > kMaxRecordingBytes || ec) {
        error = "the recording '" + path + "' is larger than " + std::to_string(kMaxRecordingBytes >> 20) + " MB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the recording '" + path + "'";
        return false;
    }
    out.frames_.clear();
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        // Blank lines are counted before they are skipped, so the number in an error matches what
        // a text editor shows.
        ++lineNo;
        // The file is opened in binary mode, so Windows line endings arrive with their carriage
        // return.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty()) continue;
        RecordedFrame frame;
        if (std::string problem = ReadFrame(text, frame); !problem.empty()) {
            error = path + ":" + std::to_string(lineNo) + ": " + problem;
            out.frames_.clear();
            return false;
        }
        out.frames_.push_back(std::move(frame));
    }
    return true;
}

}  // namespace engine
