/*
 * Maps demo recordings to embedded resource paths through one static table, built on first use:
 * names() lists its display names in table order, and fileFor() resolves a display name or a short
 * name against it.
 */
#include "demorecordings.h"

#include <QPair>
#include <QVector>

namespace {

const QVector<QPair<QString, QString>> &recordings()
{
    static const QVector<QPair<QString, QString>> table = {
        {QStringLiteral("Balancing 4xLiFe"), QStringLiteral(":/files/B04-7.acp")},
        {QStringLiteral("Charge 4xLiFe"), QStringLiteral(":/files/C04-7.acp")},
        {QStringLiteral("Discharge 4xLiFe"), QStringLiteral(":/files/D04-7.acp")},
        {QStringLiteral("Charge 12xLiFe"), QStringLiteral(":/files/C12-7.acp")},
        {QStringLiteral("Charge 8xNiCd"), QStringLiteral(":/files/C08-1.acp")},
    };
    return table;
}

} // namespace

QStringList DemoRecordings::names()
{
    QStringList result;
    for (const auto &recording : recordings())
        result.append(recording.first);
    return result;
}

QString DemoRecordings::fileFor(const QString &testData)
{
    // A short name such as "C04-7" becomes ":/files/C04-7.acp", which matches the resource path of
    // that row.
    const QString byShortName = QStringLiteral(":/files/%1.acp").arg(testData);
    for (const auto &recording : recordings()) {
        if (recording.first == testData || recording.second == byShortName)
            return recording.second;
    }
    // No row matched, so the text is taken as a path of its own.
    return testData;
}
