#ifndef CHARGERLOGGING_H
#define CHARGERLOGGING_H

#include <QLoggingCategory>

// Diagnostics of the charger's link (its debug messages silent unless turned on,
// e.g. QT_LOGGING_RULES="tervox3.link.debug=true") and of its intake.
Q_DECLARE_LOGGING_CATEGORY(lcChargerLink)
Q_DECLARE_LOGGING_CATEGORY(lcChargerIntake)

#endif // CHARGERLOGGING_H
