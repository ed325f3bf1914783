// The parse of bytes that the readers of recordings use, against the parse of text
// that the charger's intake uses: for every input, both must give the same result
// and the same record, field by field. The parse of text is the reference: the one
// the monitor always had. The first byte picks the record that both start from, as
// a failed parse leaves the fields it had not reached as they were.

#include "tervox3data.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A record whose every field differs from what a line writes first.
Tervox3Data startRecord(uint8_t choice)
{
    Tervox3Data data;
    if (choice % 2 == 0)
        return data;
    data.mode = Tervox3Data::Discharge;
    data.cellType = Tervox3Data::LiPo;
    data.flag1 = data.flag2 = data.flag3 = data.flag4 = data.flag5 = 'x';
    data.ballansingCurrent = data.time = data.hour = data.minute = data.second = -7;
    data.voltage = data.current = data.temperature = data.energy = -7;
    data.internalResistance = data.cellCount = -7;
    for (int k = 0; k < Tervox3Data::MaxCells; ++k)
        data.cellVoltage[k] = data.cellBalance[k] = -7 - k;
    data.maxCellVoltage = data.minCellVoltage = data.maxCellBalance = -7;
    return data;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const char *line = reinterpret_cast<const char *>(data + 1);
    const int length = int(size - 1);
    Tervox3Data byText = startRecord(data[0]);
    Tervox3Data byBytes = byText;
    const bool textParsed = byText.parse(QString::fromLatin1(line, length));
    const bool bytesParsed = byBytes.parse(QLatin1String(line, length));
    if (textParsed != bytesParsed || byText != byBytes)
        std::abort();
    return 0;
}
