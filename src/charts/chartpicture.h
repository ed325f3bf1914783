#ifndef CHARTPICTURE_H
#define CHARTPICTURE_H

#include "processchart.h"
#include "processsummary.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QVector>

// The chart of one or more processes as a picture to share: PNG or SVG at a chosen
// size, with a title line above the plot and the chart's legend. It draws without a
// visible window, so the recordings window and the command-line tool make the same
// picture from the same code.
class ChartPicture
{
    Q_DECLARE_TR_FUNCTIONS(ChartPicture)

public:
    enum Format { Png, Svg };

    struct Options
    {
        QSize size = QSize(1200, 800); // px; an SVG's view box
        bool cells = false;            // the per-cell voltages too
    };

    static constexpr int MinSide = 200;   // px; below this the axes crowd out the plot
    static constexpr int MaxSide = 10000; // px; a PNG of 10000 x 10000 already takes 400 MB

    // The format named by the file's suffix (".png", ".svg", in any case); false for
    // any other.
    static bool formatOf(const QString &fileName, Format *format);

    // "WxH" such as "1200x800", each side from MinSide to MaxSide; false otherwise.
    static bool parseSize(const QString &text, QSize *size);

    // What the title line tells of a process.
    struct Heading
    {
        QString when; // when the process ran, or the recording's name when that is not known
        int mode = Tervox3Data::ModeNone;
        int cellType = Tervox3Data::CellTypeNone;
        int cellCount = 0;
        int durationSeconds = 0;
        int chargeMah = 0;
        double energyWh = 0;
    };

    static Heading headingOf(const QString &when, const ProcessSummary &summary);

    // "2026-05-01 14:30 · Charge 4×LiFe · 1:03:14 · 2,069 mAh · 27.53 Wh"
    static QString titleLine(const Heading &heading);

    // Draws and writes the picture; the format follows the file name. A picture that
    // cannot be written leaves no half-written file; false with the reason in *error.
    static bool save(const QVector<ProcessChart::Process> &processes, const QString &title,
        const Options &options, const QString &fileName, QString *error);
};

#endif // CHARTPICTURE_H
