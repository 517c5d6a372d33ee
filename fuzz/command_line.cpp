// The bytes as the program's arguments (split at NUL and newline bytes), parsed as main() does.
#include "app/command_line.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace {
constexpr std::size_t kMaxArguments = 64;
}

// The help and the faults it prints are of no interest here, and printing them is most of the time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cout.rdbuf(nullptr);
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"qiburst"};
    std::string word;
    for (std::size_t i = 0; i <= size && words.size() < kMaxArguments; ++i) {
        if (i < size && data[i] != '\0' && data[i] != '\n') {
            word += static_cast<char>(data[i]);
            continue;
        }
        words.push_back(word);
        word.clear();
    }
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    qb::app::Options options;
    qb::app::parseCommandLine(static_cast<int>(words.size()), argv.data(), options);
    return 0;
}
