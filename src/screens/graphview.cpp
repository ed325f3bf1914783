#include "graphview.h"

#include "settingskeys.h"
#include "tervox3data.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSettings>

namespace {

constexpr int penWidth = 2; // px, for all three pens

void drawChart(QPainter &painter, const GraphGeometry::Chart &chart)
{
    // The chart is drawn again whenever a sample shifts it: filling the pixels of
    // the ticks and columns as a few wide bands is many times cheaper than stroking
    // each with the wide pen, or filling each one's two pixels row by row.
    painter.setPen(QPen(Qt::gray, penWidth));
    painter.drawLine(chart.axis);
    for (const QRect &band : GraphGeometry::columnPixels(chart.majorTicks + chart.minorTicks))
        painter.fillRect(band, Qt::gray);
    if (!chart.hasSamples)
        return;

    for (const QRect &band : GraphGeometry::columnPixels(chart.columns))
        painter.fillRect(band, Qt::green);
    painter.setPen(QPen(Qt::green, penWidth));
    painter.drawLine(chart.newestSample);

    painter.setPen(QPen(Qt::lightGray, penWidth, Qt::DotLine));
    painter.drawLine(chart.fullLine);
    painter.drawLine(chart.emptyLine);
}

} // namespace

GraphView::GraphView(QWidget *parent)
    : QWidget(parent)
    , probki(nullptr)
    , timeWindow(0)
    , cellType(Tervox3Data::CellTypeNone)
    , picture(*this)
{
    loadTimeWindow();
}

void GraphView::loadTimeWindow()
{
    QSettings settings;
    timeWindow = GraphGeometry::timeWindowMinutes(
        settings.value(SettingsKeys::graphTime, SettingsKeys::graphTimeDefault).toString());
}

void GraphView::updateData(const QList<int> *probki, const Tervox3Data &data, int firstSample)
{
    this->probki = probki;
    cellType = data.cellType;
    this->firstSample = firstSample;
    // The intake adds the line's sample after the screens have had the line: the chart
    // is looked at when that is done. Queued at normal priority, this comes before the
    // paint of the window that the line's read-outs asked for, which then paints the
    // chart along with them when it changed.
    if (repaintQueued)
        return;
    repaintQueued = true;
    QMetaObject::invokeMethod(this, &GraphView::repaintIfChanged, Qt::QueuedConnection);
}

void GraphView::repaintIfChanged()
{
    repaintQueued = false;
    // A hidden view draws its picture at its next paint.
    if (isVisible() && refreshPicture())
        update();
}

bool GraphView::refreshPicture()
{
    // The whole widget, not the exposed part: a partial repaint must draw the same chart.
    const GraphGeometry::Chart chart
        = GraphGeometry::chart(size(), timeWindow, probki, cellType, firstSample);
    if (!picture.isStale() && chart == drawnChart)
        return false;
    drawnChart = chart;
    picture.redraw([&chart](QPainter &painter) { drawChart(painter, chart); });
    return true;
}

void GraphView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    refreshPicture();
    QPainter painter(this);
    picture.paint(painter, event->rect());
}

void GraphView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::ParentChange)
        picture.invalidate();
}
