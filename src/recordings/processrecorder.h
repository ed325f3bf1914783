#ifndef PROCESSRECORDER_H
#define PROCESSRECORDER_H

#include "tervox3data.h"

#include <QDateTime>
#include <QFile>
#include <QString>

// Keeps the status lines of each live process in a recording file of its own, in
// the format of the demo recordings, so that a process can be replayed, summarised
// or exported later. A failing disk never stops the monitor: the recorder warns once
// per process and stops writing that process.
class ProcessRecorder
{
public:
    explicit ProcessRecorder(const QString &folder = defaultFolder());
    ~ProcessRecorder();

    ProcessRecorder(const ProcessRecorder &) = delete;
    ProcessRecorder &operator=(const ProcessRecorder &) = delete;

    // "recordings" in the application's local data folder.
    static QString defaultFolder();

    // Start time and the process: "2026-05-01_14-30-05_C04-7" (mode letter, two-digit
    // cell count, cell type code), as the embedded recordings are named.
    static QString fileBaseName(const QDateTime &localStart, const Tervox3Data &firstLine);

    // The start time a recording's file name begins with (any folder and suffix); an
    // invalid time for a name the recorder did not give.
    static QDateTime startFromFileName(const QString &fileName);

    // Closes the previous file and opens a new one, "<base>.acp" or, when that name is
    // taken, "<base>-2.acp", "<base>-3.acp" ...; an existing file is never overwritten.
    void startProcess(
        const Tervox3Data &firstLine, const QDateTime &localStart = QDateTime::currentDateTime());

    // Writes the line as received plus CR LF and hands it to the operating system at
    // once, so that a crash loses at most the line being received. Does nothing when
    // no file is open.
    void appendLine(const QString &line);

    void finish();

    QString folder() const { return m_folder; }
    // Empty when no file is open.
    QString currentFileName() const;

private:
    bool openUnique(const QString &baseName);
    void warnOnce(const QString &message);

    static constexpr int MaxSuffix = 9999; // bounds the search for a free name

    QString m_folder;
    QFile m_file;
    bool m_warned = false;
};

#endif // PROCESSRECORDER_H
