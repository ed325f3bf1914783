#ifndef MQTTPAYLOADS_H
#define MQTTPAYLOADS_H

#include "processsummary.h"
#include "tervox3data.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

// The JSON texts a charger publishes: its state for each status line and its events.
// Values are in the units people read (V, A, °C, mAh, s), not the line's; names are
// fixed words for programs, never translated.
class MqttPayloads
{
public:
    enum class ProcessState { Running, Completed, Aborted, Error, Idle };

    // "running", "completed", "aborted", "error", "idle".
    static QString processStateName(ProcessState state);
    // The outcome an end marker ('E', 'M', 'S') tells; for a line without one, Running
    // while a process runs, else Idle.
    static ProcessState processStateOf(const Tervox3Data &line, bool processRunning);

    // "charge", "discharge", "balancing", "none".
    static QString modeName(int mode);

    // time, mode, cells, cell_type, pack_voltage, current, charge, temperature (null
    // without a reading), elapsed, cell_voltages (one per cell when the line carries
    // per-cell data, else empty) and process.
    static QJsonObject state(const Tervox3Data &line, ProcessState process, const QDateTime &time);

    static QJsonObject processStarted(const Tervox3Data &firstLine, const QDateTime &time);
    // outcome and the figures of the summary: duration, charge, energy and, when the
    // process has them, the highest temperature and the final cells.
    static QJsonObject processEnded(
        ProcessState outcome, const ProcessSummary &summary, const QDateTime &time);
    static QJsonObject guard(const QString &text, bool stopSent, const QDateTime &time);
    static QJsonObject linkLost(const QDateTime &time);
    static QJsonObject linkBack(const QDateTime &time);

    // One line of compact JSON.
    static QByteArray toBytes(const QJsonObject &object);
    // ISO 8601 in UTC: "2026-05-01T12:30:05Z".
    static QString timeText(const QDateTime &time);

private:
    static QJsonObject event(const char *name, const QDateTime &time);
};

#endif // MQTTPAYLOADS_H
