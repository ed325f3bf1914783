#ifndef MQTTPAYLOADS_H
#define MQTTPAYLOADS_H

#include "processguard.h"
#include "processsummary.h"
#include "tervox3data.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVector>

// The JSON texts a charger publishes: its state for each status line and its events.
// Values are in the units people read (V, A, °C, mAh, s), not the line's; names are
// fixed words for programs, never translated, and a text for people that rides along
// is English. docs/mqtt.md is the contract: a field added here is added there.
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
    // per-cell data, else empty), lowest_cell, highest_cell and cell_spread (null
    // without per-cell data) and process.
    static QJsonObject state(const Tervox3Data &line, ProcessState process, const QDateTime &time);

    static QJsonObject processStarted(const Tervox3Data &firstLine, const QDateTime &time);
    // outcome and the figures of the summary: duration, charge, energy and, when the
    // process has them, the highest temperature and the final cells; guards: the
    // guardCrossing() of each guard the process crossed.
    static QJsonObject processEnded(ProcessState outcome, const ProcessSummary &summary,
        const QJsonArray &guards, const QDateTime &time);
    // The guards one line went above, each a guardCrossing(), and whether the stop
    // command went out; text: the crossings in English, one a line.
    static QJsonObject guard(
        const QVector<ProcessGuard::Crossing> &crossings, bool stopSent, const QDateTime &time);
    // guard (its key), action, cell (from 1, null for a value of the pack), value and
    // limit in unit (°C, V or s), after (seconds since the start) and an English text.
    static QJsonObject guardCrossing(const ProcessGuard::Crossing &crossing);
    // What a subscriber that comes in the middle of a process needs to draw the graph a
    // monitor there from the start draws: the process's outcome so far, its first
    // line's mode and cells, lines (status lines so far), samples (mean cell voltage
    // of each line with cells, V, the newest ChargerCore::SampleHistoryLength) and
    // first_sample (how many came before them), and the summary so far.
    static QJsonObject processSoFar(ProcessState process, const ProcessSummary &summary,
        const QList<int> &samples, int firstSample, const QJsonArray &guards,
        const QDateTime &time);
    static QJsonObject linkLost(const QDateTime &time);
    static QJsonObject linkBack(const QDateTime &time);

    // One line of compact JSON.
    static QByteArray toBytes(const QJsonObject &object);
    // ISO 8601 in UTC: "2026-05-01T12:30:05Z".
    static QString timeText(const QDateTime &time);

private:
    static QJsonObject event(const char *name, const QDateTime &time);
    static void insertSummary(
        QJsonObject *object, const ProcessSummary &summary, const QJsonArray &guards);
};

#endif // MQTTPAYLOADS_H
