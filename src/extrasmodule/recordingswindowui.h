#ifndef RECORDINGSWINDOWUI_H
#define RECORDINGSWINDOWUI_H

#include "recordingsui.h"

// The Recordings window of the extras module, over the user's recording index.
class RecordingsWindowUi : public RecordingsUi
{
public:
    QWidget *createWindow(const QString &folder, ReplayRequest replay) override;
    void refresh(QWidget *window) override;
    void showRecordingFiles(QWidget *window, const QStringList &paths) override;
};

#endif // RECORDINGSWINDOWUI_H
