// Automation script parser: every line of the input, parsed without running it.
#include "platform/Harness.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line, error;
    rw::Harness::ScriptLine parsed;
    while (std::getline(in, line))
        rw::Harness::ParseLine(line, parsed, &error);
    return 0;
}
