#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

#include "store/VXError.h"

namespace app {

// Writes one line to stderr, prefixed with the program's name. Safe from any thread.
void logError(const QString& line);

// Runs the work and gives the message of the error it raised, if it raised one.
template <typename Work>
std::optional<QString> runGuarded(Work&& work) {
    try {
        work();
        return std::nullopt;
    } catch (const VXError& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

}  // namespace app
