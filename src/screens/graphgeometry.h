#ifndef GRAPHGEOMETRY_H
#define GRAPHGEOMETRY_H

#include <QLine>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// The chart of the Graph screen: mean cell voltage against a time axis. Computed
// from the widget size alone, so that a partial repaint draws the same picture as a
// full one. Samples come one per status line, assumed 5 s apart (12 per minute).
// The arithmetic is single precision and every float-to-int conversion truncates
// toward zero.
class GraphGeometry
{
public:
    struct Chart
    {
        QLine axis;
        QVector<QLine> majorTicks; // every 10 minutes back from the right edge
        QVector<QLine> minorTicks; // the 5 minutes between
        bool hasSamples = false;   // false: axis and ticks only
        QVector<QLine> columns;    // one sample each, oldest first, 2 pixels apart
        QLine newestSample;        // at the right edge, not clamped to the scale
        QLine fullLine;            // charged cell, dotted
        QLine emptyLine;           // discharged cell, dotted

        bool operator==(const Chart &other) const
        {
            return axis == other.axis && majorTicks == other.majorTicks
                && minorTicks == other.minorTicks && hasSamples == other.hasSamples
                && columns == other.columns && newestSample == other.newestSample
                && fullLine == other.fullLine && emptyLine == other.emptyLine;
        }
        bool operator!=(const Chart &other) const { return !(*this == other); }
    };

    // Minutes shown for a "graph_time" setting: "15min" 16, "30min" 31, else 62.
    static int timeWindowMinutes(const QString &graphTime);
    // Width in pixels of 10 minutes.
    static float tenMinuteStep(int width, int timeWindow);
    // Number of samples that fit in the width: 12 per minute of the window, or one
    // less when the rounding of the step falls short.
    static int sampleCapacity(int width, int timeWindow);

    // samples (mean cell voltages in mV) may be null; cellType selects their scale.
    // firstSample: how many samples of the process came before the list's first one;
    // the columns pick the same samples as from a list holding them all.
    static Chart chart(const QSize &size, int timeWindow, const QList<int> *samples, int cellType,
        int firstSample = 0);

    // The pixels that a 2-pixel pen covers along these vertical lines, as few
    // rectangles as cover the same pixels: bands of rows alike, each row's abutting
    // or overlapping areas joined. Sorted by top, then left; none overlaps another.
    static QVector<QRect> columnPixels(const QVector<QLine> &columns);

private:
    static int capacityForStep(int width, float step);
    static void addTicks(Chart &chart, const QSize &size, float step);
    static void addSamples(Chart &chart, const QSize &size, float step, const QList<int> &samples,
        int cellType, int firstSample);
};

#endif // GRAPHGEOMETRY_H
