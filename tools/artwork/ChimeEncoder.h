#pragma once

#include <QString>
#include <QVector>

namespace artwork {

// Whether the encoder the chimes need (gst-launch-1.0 with an AAC encoder) is installed.
bool chimeEncoderAvailable();

// Encodes mono samples as AAC in an MPEG-4 audio file (".m4a"). The file's creation and
// modification times are cleared, so the same samples always give the same bytes.
// Returns false and sets `error` on failure.
bool encodeChime(const QVector<float>& samples, int sampleRate, const QString& target,
                 QString* error);

}  // namespace artwork
