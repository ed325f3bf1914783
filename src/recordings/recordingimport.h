#ifndef RECORDINGIMPORT_H
#define RECORDINGIMPORT_H

#include <QCoreApplication>
#include <QString>

// Brings a recording from elsewhere into the recordings folder, so that it is
// listed and indexed like the monitor's own. The original stays where it was.
class RecordingImport
{
    Q_DECLARE_TR_FUNCTIONS(RecordingImport)

public:
    // Copies the file under its own name or, when that is taken, "<base>-2.acp",
    // "<base>-3.acp" ...; a file already in the folder is left alone. Returns the
    // new path, or an empty text with the reason in *error.
    static QString copyInto(const QString &folder, const QString &source, QString *error);

    // Whether a path names a recording the window accepts ("*.acp").
    static bool isRecording(const QString &path);
};

#endif // RECORDINGIMPORT_H
