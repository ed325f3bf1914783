#ifndef RECORDINGCSV_H
#define RECORDINGCSV_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QIODevice;
class RecordingReader;
class Tervox3Data;

// A recording as CSV (RFC 4180: comma separated, CR LF line ends, fields quoted
// when needed) for spreadsheets: one row per status line that parses, numbers in
// the C locale. Lines that do not parse are left out.
class RecordingCsv
{
    Q_DECLARE_TR_FUNCTIONS(RecordingCsv)

public:
    struct Result
    {
        bool ok = false;
        QString error;       // when not ok
        qint64 lines = 0;    // lines read
        qint64 rows = 0;     // rows written, one per line that parses
        int cellColumns = 0; // cells with voltage and balance columns
    };

    // Bytes of a pipe copied at most: some 400 000 status lines, weeks of recording.
    static constexpr qint64 MaxPipedInput = 64 * 1024 * 1024;

    // Reads the input twice, first for the number of cell columns; a pipe is copied to
    // a temporary file for that, up to MaxPipedInput bytes, beyond which the export
    // fails. Writes the header and the rows to output.
    static Result write(QIODevice *input, QIODevice *output);

    // The most cells in use on any line with per-cell data (flag5 'B'), at most 16.
    static int cellColumns(RecordingReader &reader);

    // The header row and one data row, each with its CR LF.
    static QByteArray header(int cellColumns);
    static void appendRow(QByteArray &out, const Tervox3Data &data, int cellColumns);

private:
    static Result writeSeekable(QIODevice *input, QIODevice *output);
};

#endif // RECORDINGCSV_H
