#pragma once

#include <QDir>
#include <memory>

#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace test {

// A new, empty document in the test's own folder; tests fill it in memory.
inline std::unique_ptr<plist> emptyDocument(const QString& name) {
    return std::make_unique<plist>(QDir(TestEnvironment::temporaryFolder()).filePath(name));
}

}  // namespace test
