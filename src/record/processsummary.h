#ifndef PROCESSSUMMARY_H
#define PROCESSSUMMARY_H

#include "tervox3data.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The figures of one charge, discharge or balancing process, gathered line by line:
// how long it ran, the charge and energy it moved, its highest temperature and
// where its cells ended.
class ProcessSummary
{
    Q_DECLARE_TR_FUNCTIONS(ProcessSummary)

public:
    void addLine(const Tervox3Data &data);
    void reset();
    bool isEmpty() const { return m_lineCount == 0; }
    int lineCount() const { return m_lineCount; }

    // Of the first line of the process.
    Tervox3Data::Mode mode() const { return m_mode; }
    Tervox3Data::CellType cellType() const { return m_cellType; }
    int cellCount() const { return m_cellCount; }
    // flag3 of the last line: 'E', 'M' or 'S' when the process ended, else '_'.
    char endMarker() const { return m_endMarker; }

    int durationSeconds() const { return int(qint64(m_lastTime) - m_firstTime); }
    int chargeMah() const { return m_lastEnergy; }
    double energyWh() const;

    bool hasTemperature() const { return m_hasTemperature; }
    int maxTemperature() const { return m_maxTemperature; } // 0.1 degree Celsius

    // From the last line with per-cell data, over its cellCount cells, in mV.
    bool hasCells() const { return m_hasCells; }
    int lowestCellVoltage() const { return m_lowestCell; }
    int highestCellVoltage() const { return m_highestCell; }
    int cellSpread() const { return int(qint64(m_highestCell) - m_lowestCell); }

    // A guard limit the process went above, seconds after its first line.
    void addGuardCrossing(const QString &description, int secondsSinceStart);
    const QStringList &guardCrossings() const { return m_guardCrossings; }

    // A few lines for a person: duration, charge, energy, and temperature and cells
    // when the process has them, then the guards it crossed and when. Numbers in the
    // default locale.
    QString text() const;

    // "1:03:14" for 3794 s.
    static QString formatDuration(int seconds);

private:
    void addCells(const Tervox3Data &data);

    int m_lineCount = 0;
    Tervox3Data::Mode m_mode = Tervox3Data::ModeNone;
    Tervox3Data::CellType m_cellType = Tervox3Data::CellTypeNone;
    int m_cellCount = 0;
    char m_endMarker = '_';
    int m_firstTime = 0;
    int m_lastTime = 0;
    int m_lastEnergy = 0;
    double m_lastPower = 0; // uW (mV x mA) of the previous line
    double m_energyUws = 0; // uW x s
    bool m_hasTemperature = false;
    int m_maxTemperature = 0;
    bool m_hasCells = false;
    int m_lowestCell = 0;
    int m_highestCell = 0;
    QStringList m_guardCrossings;
};

#endif // PROCESSSUMMARY_H
