#ifndef TERVOX3DATA_H
#define TERVOX3DATA_H

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

// One status line of the charger: 39 comma-separated fields, the first a 12-character
// header. A plain value class of fixed size; fields keep the units of the line
// (mV, mA, tenths of a degree Celsius, mAh, milliohms, seconds, percent).
class Tervox3Data
{
public:
    enum Mode : qint32 { Charge = 0, Discharge = 1, Balancing = 2, ModeNone = 3 };

    enum CellType : qint32 {
        NiCd = 0,
        NiMh = 1,
        Pb = 2,
        RAM = 3,
        LiIo = 4,
        LiPo = 5,
        LiTa = 6,
        LiFe = 7,
        LiS = 8,
        NiZn = 9,
        LiXX = 10,
        LiHV = 11,
        CellTypeNone = 12
    };

    static constexpr int MaxCells = 16;
    static constexpr int FieldCount = 39;
    static constexpr int HeaderLength = 12;

    Tervox3Data();

    // Fills the record in place from one line without its line end. Returns false
    // at the first thing it does not understand; fields written before that point
    // keep their new values, so a caller must not show the record after a failure.
    bool parse(QString line);
    // The same record and result as parse(QString(line)) for every input, read from
    // the bytes as they are (each byte is its Latin-1 character) without building a
    // text: for the readers of recordings, which pass millions of lines.
    bool parse(QLatin1String line);

    QString toString() const;

    // Every field alike, the cells beyond the count included.
    friend bool operator==(const Tervox3Data &a, const Tervox3Data &b);
    friend bool operator!=(const Tervox3Data &a, const Tervox3Data &b) { return !(a == b); }

    static QString cellTypeName(int cellType);
    static QString modeName(int mode);

    // Per-cell voltage scale of the graph, in mV; 0 for an unknown cell type.
    static int graphTopVoltage(int cellType);
    static int graphBottomVoltage(int cellType);
    static int fullVoltage(int cellType);
    static int emptyVoltage(int cellType);

    Mode mode;
    CellType cellType;
    char flag1;
    char flag2; // '1': the energy field counts in units of 10 mAh
    char flag3; // end marker: 'E' completed, 'M' aborted by the user, 'S' error
    char flag4;
    char flag5; // 'B': the line carries per-cell data
    qint32 ballansingCurrent;
    qint32 time;
    qint32 hour;
    qint32 minute;
    qint32 second;
    qint32 voltage;
    qint32 current;
    qint32 temperature; // 0.1 degree Celsius, 0 = no reading
    qint32 energy;
    qint32 internalResistance; // milliohms, 0 = not measured
    qint32 cellCount;
    qint32 cellVoltage[MaxCells];
    qint32 cellBalance[MaxCells];
    qint32 maxCellVoltage;
    qint32 minCellVoltage;
    qint32 maxCellBalance;

private:
    bool parseFields(const QString &line);
    enum class Outcome { Parsed, Failed, Unsure };
    bool parseStandardLayout(const char *line);
    Outcome parseBytes(const char *line, qsizetype size);
    void setFlags(const char *header);
    void splitTime();
    void summariseCells();
};

#endif // TERVOX3DATA_H
