#include "ChimeSynth.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace artwork {
namespace {

struct Voice {
    qreal frequency;
    qreal start;  // seconds
    qreal level;
};

struct Recipe {
    QVector<Voice> voices;
    qreal duration = 1.6;
    qreal decay = 0.6;  // seconds for the level to fall to 1/e
    qreal attack = 0.004;
    int harmonics = 4;       // odd-heavy for bright tones, few for soft ones
    qreal brightness = 0.5;  // weight of the upper harmonics
    qreal detune = 0.0;      // cents of the chorus copy
};

qreal note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

QVector<Voice> chord(int root, std::initializer_list<int> intervals, qreal spread) {
    QVector<Voice> voices;
    int i = 0;
    for (int interval : intervals) {
        voices.append({note(root + interval), spread * i, 1.0});
        ++i;
    }
    return voices;
}

quint32 hashOf(const QString& name) {
    const QByteArray hash =
        QCryptographicHash::hash(name.toLower().toUtf8(), QCryptographicHash::Sha1);
    return quint32(quint8(hash[0])) | quint32(quint8(hash[1])) << 8;
}

bool falling(const QString& name) {
    const QString n = name.toLower();
    return n.contains("death") || n.contains("error") || n.contains("sad") || n.contains("crash") ||
           n.contains("fail");
}

Recipe recipeFor(const QString& name) {
    const QString n = name.toLower();
    Recipe r;
    if (falling(name)) {
        // A falling minor arpeggio; the name picks its key, pace and colour.
        const quint32 h = hashOf(name);
        r.voices = chord(-14 + int(h % 7), {12, 8, 5, 0}, 0.12 + ((h >> 3) % 3) * 0.03);
        r.duration = 1.5;
        r.decay = 0.3 + ((h >> 5) % 3) * 0.05;
        r.harmonics = 4 + int((h >> 7) % 3);
        r.brightness = 0.45 + ((h >> 9) % 3) * 0.05;
        return r;
    }
    if (n.contains("classic")) {
        r.voices = chord(-9, {0, 4, 7, 12}, 0.0);
        r.decay = 0.45;
        r.harmonics = 7;
        r.brightness = 0.6;
        return r;
    }
    if (n.contains("quadra")) {
        r.voices = chord(-5, {0, 4, 7, 12, 16}, 0.045);
        r.decay = 0.55;
        r.harmonics = 5;
        r.brightness = 0.45;
        return r;
    }
    if (n.contains("powermac") || n.contains("power")) {
        r.voices = chord(-16, {0, 7, 12, 16, 19, 24}, 0.0);
        r.duration = 1.9;
        r.decay = 0.8;
        r.harmonics = 4;
        r.brightness = 0.35;
        r.detune = 7;
        return r;
    }
    if (n.contains("modern")) {
        r.voices = chord(-15, {0, 7, 12, 16, 19}, 0.0);
        r.duration = 1.9;
        r.decay = 0.9;
        r.attack = 0.03;
        r.harmonics = 3;
        r.brightness = 0.25;
        r.detune = 5;
        return r;
    }
    const quint32 h = hashOf(name);
    r.voices = chord(-14 + int(h % 10), {0, 4, 7, 12}, (h >> 4) % 2 ? 0.04 : 0.0);
    r.decay = 0.5 + ((h >> 5) % 4) * 0.1;
    r.harmonics = 3 + int((h >> 7) % 4);
    r.brightness = 0.3 + ((h >> 9) % 3) * 0.1;
    r.detune = (h >> 11) % 2 ? 6 : 0;
    return r;
}

// A small room: four parallel comb filters into an all-pass.
void addRoom(QVector<float>& samples) {
    const int delays[] = {1557, 1617, 1491, 1422};
    QVector<float> wet(samples.size(), 0.0f);
    for (int delay : delays) {
        QVector<float> buffer(delay, 0.0f);
        int index = 0;
        for (qsizetype i = 0; i < samples.size(); ++i) {
            const float out = buffer[index];
            buffer[index] = samples[i] + out * 0.78f;
            index = (index + 1) % delay;
            wet[i] += out * 0.25f;
        }
    }
    QVector<float> allPass(556, 0.0f);
    int index = 0;
    for (qsizetype i = 0; i < wet.size(); ++i) {
        const float delayed = allPass[index];
        const float in = wet[i];
        const float out = -in + delayed;
        allPass[index] = in + delayed * 0.5f;
        index = (index + 1) % allPass.size();
        samples[i] = samples[i] * 0.82f + out * 0.3f;
    }
}

}  // namespace

QStringList standardChimes() {
    return {"chime-classic", "chime-quadra", "chime-powermac", "chime-modern", "death-classic"};
}

QVector<float> synthesiseChime(const QString& name) {
    const Recipe r = recipeFor(name);
    const int count = int(r.duration * kChimeSampleRate);
    QVector<float> samples(count, 0.0f);
    for (const Voice& voice : r.voices) {
        const int first = int(voice.start * kChimeSampleRate);
        for (int i = first; i < count; ++i) {
            const qreal t = qreal(i - first) / kChimeSampleRate;
            const qreal envelope = std::min(1.0, t / r.attack) *
                                   std::exp(-t / (r.decay * (1 + 220 / voice.frequency)));
            qreal value = 0;
            for (int k = 1; k <= r.harmonics; ++k) {
                const qreal weight =
                    (k == 1 ? 1.0 : std::pow(r.brightness, k - 1) / k) * std::exp(-t * k * 0.8);
                value += weight * std::sin(2 * M_PI * voice.frequency * k * t);
                if (r.detune > 0) {
                    const qreal shifted = voice.frequency * std::pow(2.0, r.detune / 1200);
                    value += 0.5 * weight * std::sin(2 * M_PI * shifted * k * t);
                }
            }
            samples[i] += float(value * envelope * voice.level);
        }
    }
    addRoom(samples);
    // Fade the tail and set the peak at -3 dB.
    const int fade = kChimeSampleRate / 5;
    for (int i = 0; i < fade && i < count; ++i) {
        samples[count - 1 - i] *= float(i) / fade;
    }
    float peak = 0;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    if (peak > 0) {
        const float gain = 0.708f / peak;
        for (float& s : samples) {
            s *= gain;
        }
    }
    return samples;
}

}  // namespace artwork
