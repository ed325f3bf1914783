#ifndef SOUNDGENERATOR_H
#define SOUNDGENERATOR_H

#include <QByteArray>
#include <QString>
#include <QVector>

// The default end-of-process sounds, synthesised from sine tones: a rising chime for
// a completed process, two falling notes for an abort, a low buzz repeated three
// times for an error. 16-bit PCM WAVE, mono, 44.1 kHz, each under a second, its peak
// at -3 dBFS, every note faded in and out so that nothing clicks.
class SoundGenerator
{
public:
    static constexpr int sampleRate = 44100; // samples per second
    static constexpr double peakDbfs = -3.0; // loudest sample, relative to full scale
    static constexpr double fadeSeconds = 0.006;

    struct Entry
    {
        QString fileName; // under sounds/
        QByteArray wav;
    };

    // end.wav, aborted.wav, error.wav.
    static QVector<Entry> all();

    static QByteArray end();
    static QByteArray aborted();
    static QByteArray error();

    // A complete WAVE file holding the samples: RIFF header, "fmt " and "data" chunks.
    static QByteArray wavFile(const QVector<qint16> &samples);

private:
    struct Note
    {
        double frequency; // Hz
        double start;     // s from the beginning of the sound
        double length;    // s
        double decay;     // s for the note to fall to 1/e
    };
    // Harmonic weights: the first is the fundamental.
    using Timbre = QVector<double>;

    static QVector<qint16> render(const QVector<Note> &notes, const Timbre &timbre);
};

#endif // SOUNDGENERATOR_H
