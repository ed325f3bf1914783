#include "balancerwiev.h"

#include "tervox3data.h"

#include <QPainter>

namespace {

constexpr int meanPenWidth = 2; // px
constexpr int markPenWidth = 2; // px, the red cut and level marks

QColor numberColour(BalancerGeometry::NumberColour colour)
{
    switch (colour) {
    case BalancerGeometry::NumberColour::Yellow: return Qt::yellow;
    case BalancerGeometry::NumberColour::Cyan: return Qt::cyan;
    case BalancerGeometry::NumberColour::White: break;
    }
    return Qt::white;
}

void drawCell(QPainter &painter, const BalancerGeometry::Cell &cell)
{
    painter.setPen(numberColour(cell.colour));
    painter.drawText(cell.numberBaseline, QString::number(cell.number));
    // Filled to its corners exactly: an outline would add a pixel right and below.
    painter.fillRect(cell.bar, Qt::green);
    if (cell.cut) {
        painter.setPen(QPen(Qt::red, markPenWidth));
        painter.drawLine(cell.cutMark);
    }
}

void drawChart(QPainter &painter, const BalancerGeometry::Chart &chart)
{
    if (chart.cells.isEmpty())
        return;
    painter.setPen(QPen(Qt::lightGray, meanPenWidth, Qt::DotLine));
    painter.drawLine(chart.meanLine);
    painter.setPen(QPen(Qt::lightGray));
    painter.drawLine(chart.upperGuide);
    painter.drawLine(chart.lowerGuide);
    for (const BalancerGeometry::Cell &cell : chart.cells)
        drawCell(painter, cell);

    painter.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
    painter.drawLine(chart.balanceEmpty);
    painter.drawLine(chart.balanceFull);
    painter.setPen(QPen(Qt::red, markPenWidth));
    for (const BalancerGeometry::Cell &cell : chart.cells)
        painter.drawLine(cell.level);
}

} // namespace

BalancerWiev::BalancerWiev(QWidget *parent)
    : QWidget(parent)
    , data(nullptr)
{
}

// Drawn straight onto the window: the bars change with nearly every line of a
// charge, and drawing them into a picture first, then copying it, measured dearer.
void BalancerWiev::updateData(const Tervox3Data &data)
{
    this->data = &data;
    if (currentChart() != drawnChart)
        update();
}

BalancerGeometry::Chart BalancerWiev::currentChart() const
{
    // The whole widget, not the exposed part: a partial repaint must draw the same chart.
    return data ? BalancerGeometry::chart(size(), *data) : BalancerGeometry::Chart();
}

void BalancerWiev::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    drawnChart = currentChart();
    QPainter painter(this);
    drawChart(painter, drawnChart);
}
