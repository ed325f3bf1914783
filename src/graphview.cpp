/*
 * Paints the sample chart. The time window is read from the settings once. updateData() keeps a
 * pointer to the caller's samples and the cell type, then repaints. paintEvent() lets
 * GraphGeometry compute every line for the widget's size and only draws them.
 */
#include "graphview.h"

#include "graphgeometry.h"
#include "settingskeys.h"
#include "tervox3data.h"

#include <QPainter>
#include <QSettings>

namespace {

// Shared by the axis, sample and reference pens.
constexpr int penWidth = 2; // px, for all three pens

} // namespace

GraphView::GraphView(QWidget *parent)
    : QWidget(parent)
    , probki(nullptr)
    , timeWindow(0)
    , cellType(Tervox3Data::CellTypeNone)
{
    // Read only at construction; a changed setting takes effect when loadTimeWindow() runs again.
    loadTimeWindow();
}

void GraphView::loadTimeWindow()
{
    QSettings settings;
    timeWindow = GraphGeometry::timeWindowMinutes(
        settings.value(SettingsKeys::graphTime, SettingsKeys::graphTimeDefault).toString());
}

void GraphView::updateData(QList<int> *probki, Tervox3Data &data)
{
    // Only the pointer is kept, so the list must outlive every later paint.
    this->probki = probki;
    cellType = data.cellType;
    // repaint() paints at once, unlike update(), which queues the paint.
    repaint();
}

void GraphView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The whole widget, not the exposed part: a partial repaint must draw the same chart.
    const GraphGeometry::Chart chart = GraphGeometry::chart(size(), timeWindow, probki, cellType);

    QPainter painter(this);
    painter.setPen(QPen(Qt::gray, penWidth));
    painter.drawLine(chart.axis);
    painter.drawLines(chart.majorTicks);
    painter.drawLines(chart.minorTicks);
    // The axis and ticks are drawn even with no samples.
    if (!chart.hasSamples)
        return;

    painter.setPen(QPen(Qt::green, penWidth));
    painter.drawLines(chart.columns);
    painter.drawLine(chart.newestSample);

    // The dotted full and empty reference lines are drawn last, over the columns.
    painter.setPen(QPen(Qt::lightGray, penWidth, Qt::DotLine));
    painter.drawLine(chart.fullLine);
    painter.drawLine(chart.emptyLine);
}
