#include "ChimeEncoder.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

namespace artwork {
namespace {

const char* const kLauncher = "gst-launch-1.0";

QByteArray wave(const QVector<float>& samples, int sampleRate) {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 payload = quint32(samples.size() * 2);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + payload);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(sampleRate) << quint32(sampleRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << payload;
    for (float s : samples) {
        out << qint16(std::clamp(int(s * 32767.0f), -32768, 32767));
    }
    return data;
}

quint32 readBig32(const QByteArray& data, qsizetype at) {
    return quint32(quint8(data[at])) << 24 | quint32(quint8(data[at + 1])) << 16 |
           quint32(quint8(data[at + 2])) << 8 | quint32(quint8(data[at + 3]));
}

// Walks the boxes of an MPEG-4 file and clears the times of the movie, track and media
// headers.
void clearTimes(QByteArray& data, qsizetype from, qsizetype to) {
    static const QByteArray containers[] = {"moov", "trak", "mdia", "minf", "stbl", "edts"};
    static const QByteArray headers[] = {"mvhd", "tkhd", "mdhd"};
    qsizetype at = from;
    while (at + 8 <= to) {
        const qsizetype size = readBig32(data, at);
        const QByteArray type = data.mid(at + 4, 4);
        if (size < 8 || at + size > to) {
            return;
        }
        if (std::find(std::begin(containers), std::end(containers), type) != std::end(containers)) {
            clearTimes(data, at + 8, at + size);
        } else if (std::find(std::begin(headers), std::end(headers), type) != std::end(headers)) {
            const int width = data[at + 8] == 1 ? 8 : 4;
            for (int i = 0; i < 2 * width && at + 12 + i < at + size; ++i) {
                data[at + 12 + i] = 0;
            }
        }
        at += size;
    }
}

}  // namespace

bool chimeEncoderAvailable() {
    return !QStandardPaths::findExecutable(kLauncher).isEmpty();
}

bool encodeChime(const QVector<float>& samples, int sampleRate, const QString& target,
                 QString* error) {
    QTemporaryDir work;
    const QString wavPath = work.filePath("chime.wav");
    const QString m4aPath = work.filePath("chime.m4a");
    QFile wav(wavPath);
    if (!wav.open(QIODevice::WriteOnly) || wav.write(wave(samples, sampleRate)) < 0) {
        *error = wav.errorString();
        return false;
    }
    wav.close();
    QProcess launcher;
    launcher.start(
        QString::fromLatin1(kLauncher),
        {"-q", "filesrc", "location=" + wavPath, "!", "wavparse", "!", "audioconvert", "!",
         "avenc_aac", "bitrate=128000", "!", "mp4mux", "!", "filesink", "location=" + m4aPath});
    if (!launcher.waitForFinished(60000) || launcher.exitCode() != 0) {
        *error = QString::fromLocal8Bit(launcher.readAllStandardError()).trimmed();
        return false;
    }
    QFile encoded(m4aPath);
    if (!encoded.open(QIODevice::ReadOnly)) {
        *error = encoded.errorString();
        return false;
    }
    QByteArray data = encoded.readAll();
    clearTimes(data, 0, data.size());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) < 0 || !out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

}  // namespace artwork
