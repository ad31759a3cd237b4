#pragma once

#include <QString>
#include <QVector>

namespace artwork {

constexpr int kChimeSampleRate = 44100;

// The chime names every build has, whatever the catalog names.
QStringList standardChimes();

// A short chime of our own making for a chime name: mono samples in -1..1 at
// kChimeSampleRate. Known names have their own voicing; any other name gets a chord
// chosen from the name, falling for names that speak of death or errors.
QVector<float> synthesiseChime(const QString& name);

}  // namespace artwork
