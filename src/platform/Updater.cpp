#include "platform/Updater.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<bool> loadable = true;

}  // namespace

bool Updater::load() {
    return loadable.load();
}

void Updater::setLoadable(bool on) {
    loadable.store(on);
}

}  // namespace platform
