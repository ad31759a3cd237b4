#include "kit/Prompts.h"

#include "kit/QtPrompts.h"

namespace kit {
namespace {

Prompts*& installed() {
    static Prompts* prompts = nullptr;
    return prompts;
}

}  // namespace

Prompts& Prompts::current() {
    if (installed() != nullptr) {
        return *installed();
    }
    static QtPrompts standard;
    return standard;
}

Prompts* Prompts::install(Prompts* prompts) {
    Prompts* before = installed();
    installed() = prompts;
    return before;
}

}  // namespace kit
