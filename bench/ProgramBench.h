#pragma once

#include <functional>

// Runs the benchmarks of argv inside the connected program, on the offscreen platform
// unless another is asked for. tidyUp runs after them, while the application still lives.
int RunProgramBenchmarks(int argc, char** argv, const std::function<void()>& tidyUp = {});
