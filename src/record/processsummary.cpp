/*
 * Accumulates the figures of one process, one status line at a time. The first line fixes mode,
 * cell type, cell count and start time. Every line updates the last time, charge, end marker and
 * power, and energy is integrated between lines. Temperature and cell extremes come only from
 * lines that carry them. text() and formatDuration() turn the figures into localized lines for
 * people.
 */
#include "processsummary.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

// Microwatt-seconds per watt-hour: 3600 s times 10^6 µW.
constexpr double UwsPerWh = 3600.0 * 1e6;

} // namespace

void ProcessSummary::addLine(const Tervox3Data &data)
{
    // mV times mA gives µW. The product is taken in double so it cannot overflow int: 25000 mV x
    // 100000 mA is 2.5e9 µW.
    const double power = double(data.voltage) * double(data.current);
    if (m_lineCount == 0) {
        m_mode = data.mode;
        m_cellType = data.cellType;
        m_cellCount = data.cellCount;
        m_firstTime = data.time;
    } else {
        // Trapezoid rule: the power is taken to change linearly between two lines,
        // so each interval adds the mean of its end powers times its length. An
        // interval whose time does not advance adds nothing.
        const qint64 interval = qint64(data.time) - m_lastTime;
        // For example, 100 W and then 110 W over 5 s adds 525 W·s, stored as 5.25e8 µW·s.
        if (interval > 0)
            m_energyUws += (m_lastPower + power) / 2.0 * interval;
    }
    ++m_lineCount;
    m_lastTime = data.time;
    m_lastPower = power;
    m_lastEnergy = data.energy;
    m_endMarker = data.flag3;
    // A temperature of 0 means no reading and is skipped. The first reading seeds the maximum, so
    // a negative temperature can be the maximum.
    if (data.temperature != 0) {
        m_maxTemperature
            = m_hasTemperature ? std::max(m_maxTemperature, data.temperature) : data.temperature;
        m_hasTemperature = true;
    }
    // Each 'B' line overwrites the cell figures, so hasCells() and the extremes describe the last
    // such line, which need not be the final line.
    if (data.flag5 == 'B')
        addCells(data);
}

void ProcessSummary::reset()
{
    *this = ProcessSummary();
}

double ProcessSummary::energyWh() const
{
    return m_energyUws / UwsPerWh;
}

QString ProcessSummary::text() const
{
    QLocale locale;
    // Group separators are left out, so 12345 mAh is not printed with a thousands separator.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QStringList lines;
    lines << tr("Duration: %1").arg(formatDuration(durationSeconds()))
          << tr("Charge: %1 mAh").arg(locale.toString(chargeMah()))
          << tr("Energy: %1 Wh").arg(locale.toString(energyWh(), 'f', 1));
    if (m_hasTemperature)
        lines << tr("Max temperature: %1 °C").arg(locale.toString(m_maxTemperature / 10.0, 'f', 1));
    if (m_hasCells)
        lines << tr("Cells: %1 – %2 V (spread %3 mV)")
                     .arg(locale.toString(m_lowestCell / 1000.0, 'f', 3),
                         locale.toString(m_highestCell / 1000.0, 'f', 3),
                         locale.toString(cellSpread()));
    if (!m_guardCrossings.isEmpty())
        lines << tr("Guards crossed:") << m_guardCrossings;
    return lines.join(QLatin1Char('\n'));
}

void ProcessSummary::addGuardCrossing(const QString &description, int secondsSinceStart)
{
    m_guardCrossings << tr("after %1: %2").arg(formatDuration(secondsSinceStart), description);
}

QString ProcessSummary::formatDuration(int seconds)
{
    // Widened to qint64 before abs(), so INT_MIN does not overflow. The sign is printed on its own
    // in front.
    const qint64 magnitude = std::abs(qint64(seconds));
    // For example, -3794 gives "-1:03:14". Hours are neither padded nor wrapped, so 90000 s gives
    // "25:00:00".
    return QStringLiteral("%1%2:%3:%4")
        .arg(seconds < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 3600)
        .arg(magnitude / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

void ProcessSummary::addCells(const Tervox3Data &data)
{
    // Capped at MaxCells so the loop stays inside cellVoltage. A count of 0 or less leaves the
    // previous cell figures as they were.
    const int cells = std::min(data.cellCount, int(Tervox3Data::MaxCells));
    if (cells < 1)
        return;
    // Without a branch per cell: a summary adds millions of lines.
    qint32 lowest = data.cellVoltage[0];
    qint32 highest = lowest;
    for (int k = 1; k < cells; ++k) {
        lowest = std::min(lowest, data.cellVoltage[k]);
        highest = std::max(highest, data.cellVoltage[k]);
    }
    m_lowestCell = lowest;
    m_highestCell = highest;
    m_hasCells = true;
}
