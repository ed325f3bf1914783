#ifndef BALANCERGEOMETRY_H
#define BALANCERGEOMETRY_H

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

class Tervox3Data;

// The bar chart of the Balancer screen: one bar per cell for its deviation from the
// mean of all cells over a 200 mV range, the cell numbers above the bars and the
// balancing levels below. Computed from the widget size alone, so that a partial
// repaint draws the same picture as a full one. Every conversion to int truncates.
class BalancerGeometry
{
public:
    enum class NumberColour { White, Yellow, Cyan };

    struct Cell
    {
        int number = 0;                            // the cell's number mod 10, a single digit
        NumberColour colour = NumberColour::White; // yellow highest, cyan lowest
        QPoint numberBaseline;
        QRect bar;        // the pixels to fill
        bool cut = false; // the bar leaves the chart: a red mark at the cut edge
        QLine cutMark;
        QLine level; // balancing level, between the two balance-area lines

        bool operator==(const Cell &other) const
        {
            return number == other.number && colour == other.colour
                && numberBaseline == other.numberBaseline && bar == other.bar && cut == other.cut
                && cutMark == other.cutMark && level == other.level;
        }
    };

    struct Chart
    {
        QLine meanLine;
        QLine upperGuide;    // +50 mV
        QLine lowerGuide;    // -50 mV
        QLine balanceFull;   // 100 % balancing level
        QLine balanceEmpty;  // 0 %
        QVector<Cell> cells; // empty: draw nothing

        bool operator==(const Chart &other) const
        {
            return meanLine == other.meanLine && upperGuide == other.upperGuide
                && lowerGuide == other.lowerGuide && balanceFull == other.balanceFull
                && balanceEmpty == other.balanceEmpty && cells == other.cells;
        }
        bool operator!=(const Chart &other) const { return !(*this == other); }
    };

    static constexpr int chartTop = 28; // px; the cell numbers sit above it
    static constexpr int numberBaselineY = 18;
    static constexpr int rangeMillivolts = 200;

    // Nothing to draw unless the record carries per-cell data of at least one cell.
    static Chart chart(const QSize &size, const Tervox3Data &data);

private:
    struct Row
    {
        int x0; // left margin that centres the row, px
        int barW;
        int pitch; // bar plus gap
    };
    static Row row(int width, int cellCount);
};

#endif // BALANCERGEOMETRY_H
