#ifndef PROCESSRECORDER_H
#define PROCESSRECORDER_H

#include "tervox3data.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>

// Keeps the status lines of each live process in a recording file of its own, in
// the format of the demo recordings, so that a process can be replayed, summarised
// or exported later.
//
// A recording is never lost quietly: a line that cannot be written (full disk,
// read-only or missing folder) is kept in memory, writeFailed() tells why, and the
// recorder tries again every few seconds until every kept line is on disk, in order,
// then says writeRecovered(). A file never ends in half a line, and a process that
// wrote nothing leaves no file.
class ProcessRecorder : public QObject
{
    Q_OBJECT

public:
    // Some 55 hours of lines at one line every 2 s (about 20 MB); beyond it the
    // oldest kept lines are dropped.
    static constexpr qint64 MaxPendingLines = 100000;
    static constexpr int DefaultRetryIntervalMs = 5000;

    explicit ProcessRecorder(const QString &folder = defaultFolder(), QObject *parent = nullptr);
    // Tries once more to write what is kept; what still cannot be written is lost
    // with a warning.
    ~ProcessRecorder() override;

    // "recordings" in the application's local data folder.
    static QString defaultFolder();

    // Start time and the process: "2026-05-01_14-30-05_C04-7" (mode letter, two-digit
    // cell count, cell type code), as the embedded recordings are named.
    static QString fileBaseName(const QDateTime &localStart, const Tervox3Data &firstLine);

    // The start time a recording's file name begins with (any folder and suffix); an
    // invalid time for a name the recorder did not give.
    static QDateTime startFromFileName(const QString &fileName);

    // Whether the recorder names the recordings of the charger so: "<start>_<process>.acp"
    // for no name, "<start>_<process>_<name>.acp" for a name, each maybe with "-2" ...
    static bool isRecordingOf(const QString &fileName, const QString &chargerName);

    // With a name, new files are "<start>_<process>_<name>.acp", so that the recordings
    // of two chargers in one folder never share a file. Characters a file name cannot
    // carry become '-'.
    void setChargerName(const QString &name);
    QString chargerName() const { return m_chargerName; }

    void setRetryIntervalMs(int milliseconds) { m_retry.setInterval(milliseconds); }

    // Finishes the previous process and begins a new one. Its file is created at its
    // first line: "<base>.acp" or, when that name is taken, "<base>-2.acp",
    // "<base>-3.acp" ...; an existing file is never overwritten.
    void startProcess(
        const Tervox3Data &firstLine, const QDateTime &localStart = QDateTime::currentDateTime());

    // Finishes the previous process and appends the next lines to an existing recording
    // (a path, or a name in the folder), so that a charge that outlives the program stays
    // in one file. False, with a warning, when it cannot be opened for appending.
    bool continueProcess(const QString &fileName);

    // Writes the line as received plus CR LF and hands it to the operating system at
    // once, so that a crash loses at most the line being received. While writing fails
    // the line waits in memory behind the lines before it. Does nothing when no process
    // runs.
    void appendLine(const QString &line);

    // Ends the process: tries once more to write its kept lines; those that still
    // cannot be written are told in a warning and kept for the retries.
    void finish();

    QString folder() const { return m_folder; }
    // The file of the running process; empty before its first line has been written
    // and when no process runs.
    QString currentFileName() const;

    // Between writeFailed() and writeRecovered().
    bool isFailing() const { return m_failing; }
    // Lines in memory waiting for the disk, of every process.
    qint64 pendingLineCount() const;

signals:
    // Once per episode of failure, with the system's reason.
    void writeFailed(const QString &folder, const QString &reason);
    // Every kept line has been written.
    void writeRecovered();

private:
    // The lines of one process on their way into its file.
    struct Output
    {
        QString baseName;      // the name to create at the first line
        QString fileName;      // once created or continued
        qint64 wholeSize = -1; // the file's size after its last whole line
        std::deque<QByteArray> lines;
    };

    void retry();
    // Writes every kept line; the reason of the first failure, else empty.
    QString writePending();
    bool writeOut(Output &output, QFile &file, QString *reason);
    bool openOutput(Output &output, QFile &file, QString *reason);
    bool createUnique(Output &output, QFile &file, QString *reason);
    static bool writeWhole(Output &output, QFile &file, const QByteArray &bytes, QString *reason);
    static void forgetIfEmpty(Output &output, QFile &file);
    void keepWithinBound();
    void failed(const QString &reason);

    static constexpr int MaxSuffix = 9999; // bounds the search for a free name

    QString m_folder;
    QString m_chargerName;
    bool m_running = false;
    Output m_current;
    QFile m_file;
    std::deque<Output> m_backlog; // finished processes whose lines still wait
    QTimer m_retry;
    bool m_failing = false;
    bool m_dropWarned = false;
};

#endif // PROCESSRECORDER_H
