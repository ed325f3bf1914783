#include "ekrangraph.h"

#include "embeddedpng.h"
#include "readoutformat.h"
#include "tervox3data.h"
#include "ui_ekrangraph.h"

#include <QPixmap>

namespace {

QString temperaturePiece(qint32 tenths)
{
    return QStringLiteral("T:%1 ").arg(ReadoutFormat::temperature(tenths));
}

QString resistancePiece(qint32 milliohms)
{
    if (milliohms == 0)
        return QStringLiteral("Ri:-%1--- ").arg(ReadoutFormat::systemDecimalPoint());
    return QStringLiteral("Ri:%L1 ").arg(milliohms / 1000.0, 5, 'f', 3);
}

} // namespace

EkranGraph::EkranGraph(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ekranGraph)
    , jednaCela(false)
    , lastVoltage(0)
    , lastCellVoltage(0)
{
    ui->setupUi(this);
}

EkranGraph::~EkranGraph()
{
    delete ui;
}

void EkranGraph::reloadTimeWindow()
{
    ui->graphView->loadTimeWindow();
    ui->graphView->update();
}

QString EkranGraph::secondaryValues(const Tervox3Data &data)
{
    QString text = temperaturePiece(data.temperature) + resistancePiece(data.internalResistance);
    if (data.flag5 == 'B') {
        text += tr(" D:%L1 mV ").arg(qint64(data.maxCellVoltage) - data.minCellVoltage);
        text += QStringLiteral("Ib:%1A ").arg(data.ballansingCurrent / 1000.0, 0, 'f', 2);
        text += QStringLiteral("B:%1%").arg(data.maxCellBalance);
    }
    return text;
}

QString EkranGraph::trendIcon(qint32 lastVoltage, qint32 voltage)
{
    if (voltage > lastVoltage)
        return QStringLiteral(":/icons/wgore.png");
    if (voltage < lastVoltage)
        return QStringLiteral(":/icons/wdol.png");
    return QStringLiteral(":/icons/wnic.png");
}

QString EkranGraph::energy(qint32 milliampHours)
{
    // From 100 Ah on a third decimal would no longer fit the read-out.
    const int decimals = milliampHours < 100000 ? 3 : 2;
    return QStringLiteral("%L1 Ah").arg(milliampHours / 1000.0, 5, 'f', decimals);
}

void EkranGraph::updateData(const Tervox3Data &data, const QList<int> *probki, int firstSample)
{
    // Noted on every record, so the arrow compares with the record just before.
    trend = trendIcon(lastVoltage, data.voltage);
    lastVoltage = data.voltage;
    lastCellVoltage = ReadoutFormat::meanCellMillivolts(data.voltage, data.cellCount);
    this->probki = probki;
    this->firstSample = firstSample;
    if (!waiting.holdWhileHidden(*this, data))
        showRecord(data);
}

QSize EkranGraph::sizeHint() const
{
    return measured ? QWidget::sizeHint() : QSize();
}

QSize EkranGraph::minimumSizeHint() const
{
    return measured ? QWidget::minimumSizeHint() : QSize();
}

void EkranGraph::showEvent(QShowEvent *event)
{
    // Showing a widget has its layout ask for its size again.
    measured = true;
    QWidget::showEvent(event);
    // Until the first record, the unchanged arrow; its label has a fixed size, so
    // the picture waits for the screen to be seen.
    if (shownTrend.isEmpty())
        showTrend(trendIcon(0, 0));
    showWaitingRecord();
}

void EkranGraph::showTrend(const QString &icon)
{
    // A label repaints at every new picture, even the one it shows already.
    if (icon == shownTrend)
        return;
    // Each decoded once: decoding a picture on every status line costs more than the line.
    auto arrow = trendArrows.find(icon);
    if (arrow == trendArrows.end())
        arrow = trendArrows.insert(icon, EmbeddedPng::pixmap(icon));
    ui->graphVoltageDelta->setPixmap(*arrow);
    shownTrend = icon;
}

void EkranGraph::showWaitingRecord()
{
    if (const Tervox3Data *data = waiting.take())
        showRecord(*data);
}

void EkranGraph::showRecord(const Tervox3Data &data)
{
    ui->graphType->setText(ReadoutFormat::cellsAndType(data.cellCount, data.cellType));
    ui->graphMode->setText(ReadoutFormat::mode(data.mode));
    ui->graphVoltage->setText(jednaCela
            ? ReadoutFormat::cellVoltage(ReadoutFormat::meanCellVolts(data.voltage, data.cellCount))
            : ReadoutFormat::packVoltage(data.voltage));
    ui->graphCurrent->setText(ReadoutFormat::current(data.current, data.mode));
    showTrend(trend);
    ui->graphEnergy->setText(energy(data.energy));
    ui->graphTime->setText(ReadoutFormat::time(data.hour, data.minute, data.second));
    ui->graphLabel->setText(secondaryValues(data));
    ui->graphView->updateData(probki, data, firstSample);
}

void EkranGraph::setJednaCela(bool jednaCela)
{
    // The record waiting is shown as it came, before the switch.
    showWaitingRecord();
    this->jednaCela = jednaCela;
    ui->graphVoltage->setText(jednaCela ? ReadoutFormat::cellVoltage(lastCellVoltage / 1000.0)
                                        : ReadoutFormat::packVoltage(lastVoltage));
    update();
}
