// Recordings as --replay reads them.
#include "engine/input/InputRecording.h"
#include "fuzz/FuzzInput.h"

// Hands the input to the recording loader through a file and ignores the result, since a refused
// recording is a normal outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::InputRecording recording;
    std::string error;
    engine::InputRecording::Load(fuzz::WriteInput("recording.jsonl", data, size), recording, error);
    return 0;
}
