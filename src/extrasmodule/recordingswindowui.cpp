/*
 * Serves the RecordingsUi interface with RecordingsWindow, over the index at its default path, and
 * exports the factory that the module loader looks up by name.
 */
#include "recordingswindowui.h"

#include "recordingindex.h"
#include "recordingswindow.h"

QWidget *RecordingsWindowUi::createWindow(const QString &folder, ReplayRequest replay)
{
    // Created without a parent, so it is a top-level window.
    auto *window = new RecordingsWindow(folder, RecordingIndex::defaultPath());
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window is the connection's context, so the connection ends when the window is deleted on
    // close.
    QObject::connect(window, &RecordingsWindow::replayRequested, window, std::move(replay));
    return window;
}

void RecordingsWindowUi::refresh(QWidget *window)
{
    // For a null pointer or any other widget, the cast gives null and nothing happens.
    if (auto *recordings = qobject_cast<RecordingsWindow *>(window))
        recordings->refresh();
}

void RecordingsWindowUi::showRecordingFiles(QWidget *window, const QStringList &paths)
{
    if (auto *recordings = qobject_cast<RecordingsWindow *>(window))
        recordings->showRecordingFiles(paths);
}

extern "C" Q_DECL_EXPORT RecordingsUi *tervox3CreateRecordingsUi()
{
    // The caller owns the returned object.
    return new RecordingsWindowUi;
}
