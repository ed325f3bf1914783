#ifndef STATUSLINES_H
#define STATUSLINES_H

#include <QString>
#include <QStringList>

// Builds status lines as the charger sends them (without the line end), for tests.
namespace StatusLines {

// header like "#04B07____B1"; cell voltages in mV for the first cells, "0000" after.
inline QString line(const QString &header, int time, int voltage, const QList<int> &cells = {},
                    int current = 0, int temperature = 193, int energy = 0)
{
    QStringList fields {header,
                        QStringLiteral("%1").arg(time, 5, 10, QLatin1Char('0')),
                        QStringLiteral("%1").arg(voltage, 5, 10, QLatin1Char('0')),
                        QStringLiteral("%1").arg(current, 5, 10, QLatin1Char('0')),
                        QStringLiteral("%1").arg(temperature, 3, 10, QLatin1Char('0')),
                        QStringLiteral("%1").arg(energy, 5, 10, QLatin1Char('0')),
                        QStringLiteral("00000")};
    for (int k = 0; k < 16; ++k) {
        const int cell = k < cells.size() ? cells.at(k) : 0;
        fields << QStringLiteral("%1").arg(cell, 4, 10, QLatin1Char('0')) << QStringLiteral("0");
    }
    return fields.join(QLatin1Char(','));
}

inline QString balancing(int time, const QString &flags = QStringLiteral("____B"))
{
    return line(QStringLiteral("#04B07") + flags + QStringLiteral("1"), time, 13369,
                {3345, 3340, 3341, 3343});
}

inline QString discharge(int time, const QString &flags = QStringLiteral("_____"))
{
    return line(QStringLiteral("#04D07") + flags + QStringLiteral("1"), time, 13364, {}, 2293);
}

} // namespace StatusLines

#endif // STATUSLINES_H
