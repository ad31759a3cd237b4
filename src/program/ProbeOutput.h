#pragma once

#include <QList>

namespace program {

// One line of the start-up probe on stdout: a name and its numbers, flushed at once.
void WriteProbeLine(const char* name, const QList<qint64>& numbers);
// A moment: the name and the steady-clock time in nanoseconds.
void WriteProbeMoment(const char* name);

}  // namespace program
