/*
 * Defines both categories; the link one hides debug messages by default.
 */
#include "chargerlogging.h"

Q_LOGGING_CATEGORY(lcChargerLink, "tervox3.link", QtInfoMsg)
Q_LOGGING_CATEGORY(lcChargerIntake, "tervox3.intake")
