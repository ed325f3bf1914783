// Bytes of the charger link, as a flaky radio link may deliver them, through the
// window's intake without the window: split into lines, each parsed into the one
// record, and every line that parses goes on to the process start decision, the
// process summary, the debug text, the read-out texts and the geometry of the Graph
// and Balancer charts, with the sample history the window keeps.

#include "balancergeometry.h"
#include "graphgeometry.h"
#include "linesplitter.h"
#include "processstart.h"
#include "processsummary.h"
#include "readoutformat.h"
#include "tervox3data.h"

#include <QByteArray>
#include <QList>
#include <QSize>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Everything the Data and Voltage screens would show of the record.
void formatReadouts(const Tervox3Data &record)
{
    ReadoutFormat::cellsAndType(record.cellCount, record.cellType);
    ReadoutFormat::mode(record.mode);
    ReadoutFormat::packVoltage(record.voltage);
    ReadoutFormat::cellVoltage(ReadoutFormat::meanCellVolts(record.voltage, record.cellCount));
    ReadoutFormat::volts(ReadoutFormat::meanCellMillivolts(record.voltage, record.cellCount));
    ReadoutFormat::current(record.current, record.mode);
    ReadoutFormat::energy(record.energy);
    ReadoutFormat::time(record.hour, record.minute, record.second);
    ReadoutFormat::temperature(record.temperature);
    ReadoutFormat::resistance(record.internalResistance);
    ReadoutFormat::balancingLevel(record.maxCellBalance);
    for (int cell = 0; cell < Tervox3Data::MaxCells; ++cell)
        ReadoutFormat::cellReadout(cell + 1, record.cellVoltage[cell]);
    ReadoutFormat::cellStyleSheets(record);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    // The first byte cuts the stream in two deliveries, as the serial port hands
    // over whatever has arrived.
    const int cut = size > 0 ? std::min(int(data[0]), int(size)) : 0;
    LineSplitter splitter;
    QStringList lines = splitter.feed(bytes.left(cut));
    lines += splitter.feed(bytes.mid(cut));

    // The first byte also picks one of the graph's time windows (minutes).
    const int timeWindows[] = {16, 31, 62};
    const int timeWindow = timeWindows[size > 0 ? data[0] % 3 : 0];
    Tervox3Data record;
    ProcessSummary summary;
    QList<int> samples;
    bool waiting = true;
    for (const QString &line : qAsConst(lines)) {
        const ProcessStart::Previous previous = ProcessStart::previousOf(record);
        if (!record.parse(line))
            continue;
        if (ProcessStart::decide(waiting, previous, record) != ProcessStart::Continues) {
            summary.reset();
            samples.clear();
            waiting = false;
        }
        summary.addLine(record);
        if (ProcessStart::hasEndMarker(record))
            waiting = true;
        record.toString();
        formatReadouts(record);
        BalancerGeometry::chart(QSize(240, 230), record);
        GraphGeometry::chart(QSize(240, 160), timeWindow, &samples, record.cellType);
        summary.text();
        if (record.cellCount > 0)
            samples.append(ReadoutFormat::meanCellMillivolts(record.voltage, record.cellCount));
    }
    return 0;
}
