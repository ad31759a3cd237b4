#pragma once

#include <cstddef>
#include <cstdint>

// What every fuzz target defines: libFuzzer calls it, and so does the replay of the seed
// corpora in the normal build.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Optional: set-up before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fuzz {

// Ends the process with the fault written to stderr, as a sanitizer report does.
[[noreturn]] void fail(const char* what, const char* detail = "");

}  // namespace fuzz
