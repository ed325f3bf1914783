#ifndef RECORDINGSUI_H
#define RECORDINGSUI_H

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The Recordings window as the monitor's window sees it. Its code, the charts, the
// index database and their libraries live in the extras module, which the program
// loads when the window is first opened (see ExtrasModule).
class RecordingsUi
{
public:
    // A process's lines to replay through the monitor's window: file, first and last line.
    using ReplayRequest = std::function<void(const QString &, qint64, qint64)>;

    virtual ~RecordingsUi() = default;

    // A new window of the processes recorded in folder: a top-level window of its own
    // that deletes itself when closed, and calls replay when the user asks for one.
    virtual QWidget *createWindow(const QString &folder, ReplayRequest replay) = 0;
    // Reads the window's folder again soon, e.g. after a recording ended.
    virtual void refresh(QWidget *window) = 0;
    // Shows recording files opened from outside, selected once listed.
    virtual void showRecordingFiles(QWidget *window, const QStringList &paths) = 0;
};

// The module's entry point, looked up by this name.
#define TERVOX3_RECORDINGS_UI_FACTORY "tervox3CreateRecordingsUi"
using RecordingsUiFactory = RecordingsUi *(*)();

#endif // RECORDINGSUI_H
