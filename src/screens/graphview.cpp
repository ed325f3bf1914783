#include "graphview.h"

#include "graphgeometry.h"
#include "settingskeys.h"
#include "tervox3data.h"

#include <QPainter>
#include <QSettings>

namespace {

constexpr int penWidth = 2; // px, for all three pens

// The pixels of a vertical line drawn with the 2-pixel pen: one column left of x
// and x itself, from one pixel above the upper end down to the lower end.
QRect columnArea(const QLine &column)
{
    const int top = qMin(column.y1(), column.y2());
    const int bottom = qMax(column.y1(), column.y2());
    return QRect(QPoint(column.x1() - 1, top - 1), QPoint(column.x1(), bottom));
}

} // namespace

GraphView::GraphView(QWidget *parent)
    : QWidget(parent)
    , probki(nullptr)
    , timeWindow(0)
    , cellType(Tervox3Data::CellTypeNone)
{
    loadTimeWindow();
}

void GraphView::loadTimeWindow()
{
    QSettings settings;
    timeWindow = GraphGeometry::timeWindowMinutes(
        settings.value(SettingsKeys::graphTime, SettingsKeys::graphTimeDefault).toString());
}

void GraphView::updateData(const QList<int> *probki, const Tervox3Data &data)
{
    this->probki = probki;
    cellType = data.cellType;
    update();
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
    if (!chart.hasSamples)
        return;

    // A 2-pixel vertical line covers exactly this rectangle; filling it is many
    // times cheaper than stroking a wide pen, which matters with long histories.
    for (const QLine &column : chart.columns)
        painter.fillRect(columnArea(column), Qt::green);
    painter.setPen(QPen(Qt::green, penWidth));
    painter.drawLine(chart.newestSample);

    painter.setPen(QPen(Qt::lightGray, penWidth, Qt::DotLine));
    painter.drawLine(chart.fullLine);
    painter.drawLine(chart.emptyLine);
}
