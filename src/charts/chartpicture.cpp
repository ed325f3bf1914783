/*
 * Draws processes into an offscreen plot and writes it as a PNG or SVG file. PicturePlot sizes a
 * QCustomPlot, adds a bold title row on top and lets ProcessChart fill the plot below it. pngOf or
 * svgOf renders that plot into bytes in memory, and save then writes them through QSaveFile.
 * formatOf, parseSize and titleLine check file names and sizes and build the title text.
 */
#include "chartpicture.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

constexpr double TitleScale = 1.3; // of the plot's font size

// A plot that is never shown, laid out at the picture's size, with the title above.
class PicturePlot
{
public:
    PicturePlot(const QVector<ProcessChart::Process> &processes, const QString &title,
        const ChartPicture::Options &options)
        : chart(&plot)
    {
        plot.resize(options.size);
        QFont titleFont = plot.font();
        titleFont.setPointSizeF(titleFont.pointSizeF() * TitleScale);
        titleFont.setBold(true);
        // The new row 0 pushes the axis rect down to row 1, so the legend that ProcessChart places
        // later goes below the axes, not above the title.
        plot.plotLayout()->insertRow(0);
        plot.plotLayout()->addElement(0, 0, new QCPTextElement(&plot, title, titleFont));
        // Set before the processes so that setProcesses builds the cell graphs in a single fill.
        chart.setCellVoltagesShown(options.cells);
        chart.setProcesses(processes);
    }

    // Declared before chart so that the plot exists when chart's constructor adds its axes to it.
    QCustomPlot plot;
    ProcessChart chart;
};

QByteArray pngOf(QCustomPlot &plot, const QSize &size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    plot.toPixmap(size.width(), size.height()).save(&buffer, "PNG");
    return bytes;
}

QByteArray svgOf(QCustomPlot &plot, const QSize &size, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // A view box equal to the size makes one SVG unit one pixel of the plot's layout.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    QCPPainter painter;
    // Returning an empty array makes save report that the chart cannot be drawn.
    if (!painter.begin(&generator))
        return QByteArray();
    plot.toPainter(&painter, size.width(), size.height());
    painter.end();
    return bytes;
}

} // namespace

bool ChartPicture::formatOf(const QString &fileName, Format *format)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        *format = Png;
    else if (suffix == QLatin1String("svg"))
        *format = Svg;
    else
        return false;
    return true;
}

bool ChartPicture::parseSize(const QString &text, QSize *size)
{
    // At most six digits per side keeps toInt from overflowing; the range is checked next, so
    // "150x800" fails on MinSide.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,6})[xX](\\d{1,6})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    const auto fits = [](int side) { return side >= MinSide && side <= MaxSide; };
    if (!fits(width) || !fits(height))
        return false;
    *size = QSize(width, height);
    return true;
}

ChartPicture::Heading ChartPicture::headingOf(const QString &when, const ProcessSummary &summary)
{
    return {when, summary.mode(), summary.cellType(), summary.cellCount(),
        summary.durationSeconds(), summary.chargeMah(), summary.energyWh()};
}

QString ChartPicture::titleLine(const Heading &heading)
{
    const QLocale locale;
    // One arg() call: a name holding "%1" is then not taken for a placeholder.
    return tr("%1 · %2 %3×%4 · %5 · %6 mAh · %7 Wh")
        .arg(heading.when, Tervox3Data::modeName(heading.mode), QString::number(heading.cellCount),
            Tervox3Data::cellTypeName(heading.cellType),
            ProcessSummary::formatDuration(heading.durationSeconds),
            locale.toString(heading.chargeMah), locale.toString(heading.energyWh, 'f', 2));
}

bool ChartPicture::save(const QVector<ProcessChart::Process> &processes, const QString &title,
    const Options &options, const QString &fileName, QString *error)
{
    Format format = Png;
    if (!formatOf(fileName, &format)) {
        *error = tr("%1: unknown picture format (use .png or .svg)").arg(fileName);
        return false;
    }
    PicturePlot picture(processes, title, options);
    const QByteArray bytes = format == Png ? pngOf(picture.plot, options.size)
                                           : svgOf(picture.plot, options.size, title);
    // Empty bytes mean the drawing failed, so nothing is written.
    if (bytes.isEmpty()) {
        *error = tr("cannot draw the chart for %1").arg(fileName);
        return false;
    }
    QSaveFile file(fileName);
    // A short write counts as a failure, like a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = tr("cannot write %1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}
