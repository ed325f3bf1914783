/*
 * Synthesises the default sounds as 16-bit mono WAVE data: each public sound lists its notes and a
 * harmonic timbre, render() adds every note's decaying, edge-faded sine harmonics into one
 * floating-point mix and scales it so its loudest sample sits at peakDbfs, and wavFile() wraps the
 * samples in a RIFF header. all() pairs each sound with its file name. Nothing is kept between
 * calls, so each call synthesises the sound anew.
 */
#include "soundgenerator.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

// Raised-cosine ramp from 0 to 1 over fadeSeconds at both ends of a note.
double edgeFade(double t, double length)
{
    const double fade = SoundGenerator::fadeSeconds;
    // edge is the distance to the nearer end of the note, so one formula gives both the fade-in
    // and the fade-out.
    const double edge = std::min(t, length - t);
    if (edge >= fade)
        return 1.0;
    // Example with a fade of 0.006 s: t = 0.003 gives edge/fade = 0.5 and 0.5 - 0.5·cos(π/2) =
    // 0.5. A t at or past either end gives an edge of 0 or less and silence.
    return edge <= 0 ? 0.0 : 0.5 - 0.5 * std::cos(pi * edge / fade);
}

} // namespace

QVector<SoundGenerator::Entry> SoundGenerator::all()
{
    return {{QStringLiteral("end.wav"), end()}, {QStringLiteral("aborted.wav"), aborted()},
        {QStringLiteral("error.wav"), error()}};
}

// C5, E5, G5 one after another, each ringing on like a bell.
QByteArray SoundGenerator::end()
{
    const Timbre bell {1.0, 0.35, 0.12};
    return wavFile(render(
        {{523.25, 0.0, 0.45, 0.22}, {659.26, 0.15, 0.45, 0.22}, {783.99, 0.30, 0.65, 0.30}}, bell));
}

// G4 falling to C4: something stopped short.
QByteArray SoundGenerator::aborted()
{
    const Timbre soft {1.0, 0.25, 0.08};
    return wavFile(render({{392.00, 0.0, 0.28, 0.5}, {261.63, 0.32, 0.38, 0.5}}, soft));
}

// A low, square-like buzz at G3, three times: odd harmonics only.
QByteArray SoundGenerator::error()
{
    // Weights 1, 1/3, 1/5 and 1/7 on harmonics 1, 3, 5 and 7, with zeros on the even ones: the
    // first terms of a square wave's series.
    const Timbre buzz {1.0, 0.0, 1.0 / 3, 0.0, 1.0 / 5, 0.0, 1.0 / 7};
    QVector<Note> notes;
    for (int i = 0; i < 3; ++i)
        notes.append({196.00, i * 0.2, 0.13, 10.0});
    return wavFile(render(notes, buzz));
}

QVector<qint16> SoundGenerator::render(const QVector<Note> &notes, const Timbre &timbre)
{
    double end = 0;
    for (const Note &note : notes)
        end = std::max(end, note.start + note.length);
    // The buffer reaches the latest note end, rounded up. For end() that is 0.30 + 0.65 = 0.95 s,
    // about 41895 samples.
    QVector<double> mix(int(std::ceil(end * sampleRate)), 0.0);
    for (const Note &note : notes) {
        const int first = int(std::lround(note.start * sampleRate));
        const int count = int(std::lround(note.length * sampleRate));
        // The bound on mix.size() keeps a note whose rounded sample count runs past the rounded-up
        // end from writing outside the buffer.
        for (int i = 0; i < count && first + i < mix.size(); ++i) {
            // t counts from the note's own start, so its phase, decay and fades all begin where
            // the note begins.
            const double t = double(i) / sampleRate;
            double tone = 0;
            for (int h = 0; h < timbre.size(); ++h)
                tone += timbre.at(h) * std::sin(2 * pi * note.frequency * (h + 1) * t);
            mix[first + i] += tone * std::exp(-t / note.decay) * edgeFade(t, note.length);
        }
    }
    double loudest = 0;
    for (double value : mix)
        loudest = std::max(loudest, std::abs(value));
    // Scaling after mixing lets overlapping notes add freely. -3 dBFS gives 10^(-3/20) ≈ 0.708, so
    // the loudest sample becomes about 23197. An all-silent mix gets scale 0 rather than a
    // division by zero.
    const double scale = loudest > 0 ? 32767.0 * std::pow(10.0, peakDbfs / 20) / loudest : 0;
    QVector<qint16> samples;
    samples.reserve(mix.size());
    for (double value : mix)
        samples.append(qint16(std::lround(value * scale)));
    return samples;
}

QByteArray SoundGenerator::wavFile(const QVector<qint16> &samples)
{
    // Each 16-bit sample takes two bytes. The RIFF size counts what follows its own field: 4 bytes
    // of "WAVE", 24 of the fmt chunk and 8 of the data chunk header, so 36 plus the data.
    const quint32 dataBytes = quint32(samples.size()) * 2;
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk: 16 bytes long, format 1, one channel, the sample rate, bytes per second (rate
    // × 2), block align 2 and 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) // PCM, mono
        << quint32(sampleRate) << quint32(sampleRate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (qint16 sample : samples)
        out << sample;
    return wav;
}
