#include "logcategories.h"

// Info and above by default: debug output only when a rule asks for it.
Q_LOGGING_CATEGORY(lcRecord, "tervox3.record", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLink, "tervox3.link", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProcess, "tervox3.process", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRecordings, "tervox3.recordings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHistory, "tervox3.history", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSound, "tervox3.sound", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "tervox3.app", QtInfoMsg)
