#ifndef READOUTFORMAT_H
#define READOUTFORMAT_H

#include <QString>
#include <QStringList>

class Tervox3Data;

// The texts of the numeric read-outs of the Data and Voltage screens. Numbers go
// through the locale-aware "%L" placeholders, so they carry the default locale's
// decimal point; field widths pad on the left with blanks.
class ReadoutFormat
{
public:
    // The decimal point of the dashed "no reading" placeholders. They format no number,
    // so they take it from the system locale, which the program leaves as the default.
    // A string, as Qt 6 gives it: some locales write it with more than one character.
    static QString systemDecimalPoint();

    // Shown wherever a value is not known.
    static QString dashes();

    // " 4xLiFe", "12xLiFe"; dashes without cells.
    static QString cellsAndType(int cellCount, int cellType);
    // The translated mode name; dashes for "no mode".
    static QString mode(int mode);

    // Pack voltage in volts with 2 decimals, for example " 0.00 V" or "13.37 V".
    static QString packVoltage(qint32 millivolts);
    // One-cell voltage in volts with 3 decimals, for example "3.342 Vc".
    static QString cellVoltage(double volts);
    // The mean cell voltage of a pack in floating point; 0 V without cells.
    static double meanCellVolts(qint32 packMillivolts, qint32 cellCount);
    // The same in truncating integer mV, as remembered between records; 0 without cells.
    static qint32 meanCellMillivolts(qint32 packMillivolts, qint32 cellCount);

    // Amperes with 2 decimals; a discharge current shows negative.
    static QString current(qint32 milliamps, int mode);
    // Ampere-hours with 3 decimals, with 2 from 100000 mAh on.
    static QString energy(qint32 milliampHours);
    static QString time(qint32 hour, qint32 minute, qint32 second);
    // Degrees Celsius from tenths of a degree; dashes for 0 (no reading).
    static QString temperature(qint32 tenths);
    // Internal resistance in ohms from milliohms; dashes for 0 (not measured).
    static QString resistance(qint32 milliohms);
    // Highest balancing level of the cells, in percent.
    static QString balancingLevel(qint32 percent);

    // Volts with 3 decimals, for example "3.340 V".
    static QString volts(double volts);
    // One cell of the voltage grid, for example " 1: 3.345" or "12: 2.852".
    static QString cellReadout(int cellNumber, qint32 millivolts);
    // The style sheets of the grid labels of the record's cells, in cell order: the
    // highest cell yellow and the lowest cyan, each given once, walking from the last
    // cell to the first, so ties go to the higher cell number. When all cells are
    // equal the last cell is marked highest and then lowest: it ends cyan and no
    // cell is yellow.
    static QStringList cellStyleSheets(const Tervox3Data &data);

    static const QString whiteStyle;
    static const QString yellowStyle;
    static const QString cyanStyle;
};

#endif // READOUTFORMAT_H
