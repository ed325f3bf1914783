#ifndef LOGCATEGORIES_H
#define LOGCATEGORIES_H

#include <QLoggingCategory>

// The monitor's debug output, one category per subject. Debug messages are silent
// unless asked for, e.g. QT_LOGGING_RULES="tervox3.*.debug=true" or
// "tervox3.link.debug=true"; warnings show as before.
Q_DECLARE_LOGGING_CATEGORY(lcRecord)     // "tervox3.record": status lines that do not parse
Q_DECLARE_LOGGING_CATEGORY(lcLink)       // "tervox3.link": the serial port and its bytes
Q_DECLARE_LOGGING_CATEGORY(lcProcess)    // "tervox3.process": starts and ends of processes
Q_DECLARE_LOGGING_CATEGORY(lcRecordings) // "tervox3.recordings": recording, demo, replay
Q_DECLARE_LOGGING_CATEGORY(lcHistory)    // "tervox3.history": the recordings index
Q_DECLARE_LOGGING_CATEGORY(lcSound)      // "tervox3.sound": which sound plays, the module
Q_DECLARE_LOGGING_CATEGORY(lcApp)        // "tervox3.app": start-up, style sheet, windows

#endif // LOGCATEGORIES_H
