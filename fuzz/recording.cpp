// The bytes as a recording file.
#include "platform/replay/recording.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// The length is passed explicitly, so a NUL byte in the input reaches the parser instead of ending
// the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    engine::readRecording(in);
    return 0;
}
