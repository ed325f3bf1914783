#ifndef STARTOPTIONS_H
#define STARTOPTIONS_H

#include <QString>
#include <QStringList>

// What the command line asks of one run of the monitor. None of it is stored: the
// next run without these options behaves as the settings say.
struct StartOptions
{
    // The device to open instead of the stored port; empty keeps the stored one.
    QString port;
    // Open the link right after the window is shown, whatever the settings say.
    bool connect = false;
    // The recording to replay in demo mode (a resource path or a file); empty
    // leaves demo mode and its recording to the settings.
    QString demoRecording;
    // Open the Recordings window beside the monitor at start.
    bool recordings = false;
    // Recording files to show in the Recordings window (absolute paths), as a file
    // manager opens them with the monitor; recordings is then true too.
    QStringList recordingFiles;
};

#endif // STARTOPTIONS_H
