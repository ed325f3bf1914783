/*
 * Names the first reason a status line fails. The line must be non-empty, start with '#', split at
 * commas into FieldCount fields and have a header of HeaderLength characters. Then the header's
 * cell count, mode letter and cell type code, fields 1 to 6 and the cell voltages must convert.
 * Each check runs only when the one before found nothing, so one line yields one reason.
 */
#include "statuslinecheck.h"

#include "tervox3data.h"

#include <QList>
#include <QStringView>

namespace {

// A character as the user can read it, also when it is a control or binary byte.
QString readable(QChar c)
{
    if (c.isPrint())
        return QLatin1Char('\'') + c + QLatin1Char('\'');
    // A control byte comes out as four zero-padded upper-case hex digits: a tab reads "U+0009".
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

bool isNumber(QStringView text)
{
    bool ok = false;
    // Only whether it converts matters here, not the value.
    static_cast<void>(text.toInt(&ok, 10));
    return ok;
}

QString badNumber(int field, const QString &name)
{
    return StatusLineCheck::tr("bad number in field %1 (%2)").arg(field).arg(name);
}

// Fields 1 to 6 in the order the parser converts them.
QString checkValues(const QList<QStringView> &fields)
{
    const QString names[] = {StatusLineCheck::tr("time"), StatusLineCheck::tr("voltage"),
        StatusLineCheck::tr("current"), StatusLineCheck::tr("temperature"),
        StatusLineCheck::tr("energy"), StatusLineCheck::tr("resistance")};
    for (int field = 1; field <= 6; ++field) {
        if (!isNumber(fields.at(field)))
            return badNumber(field, names[field - 1]);
    }
    return QString();
}

// The parser reads cellCount + 1 voltages (at most 16); the balance characters never fail.
QString checkCells(const QList<QStringView> &fields, int cellCount)
{
    // With cellCount 3, four voltages are checked, in fields 7, 9, 11 and 13; fields 8, 10 and 12
    // between them are not checked.
    for (int k = 0; k <= cellCount && k < Tervox3Data::MaxCells; ++k) {
        const int field = 7 + 2 * k;
        if (!isNumber(fields.at(field)))
            return badNumber(field, StatusLineCheck::tr("cell %1 voltage").arg(k + 1));
    }
    return QString();
}

QString checkHeader(QStringView header, int *cellCount)
{
    bool ok = false;
    *cellCount = header.mid(1, 2).toInt(&ok, 10);
    if (!ok)
        return StatusLineCheck::tr("bad cell count");
    const QChar mode = header.at(3);
    if (mode != QLatin1Char('C') && mode != QLatin1Char('D') && mode != QLatin1Char('B'))
        return StatusLineCheck::tr("unknown mode letter %1").arg(readable(mode));
    const QStringView typeCode = header.mid(4, 2);
    const int cellType = typeCode.toInt(&ok, 10);
    if (!ok)
        return StatusLineCheck::tr("bad cell type code");
    if (cellType < 0 || cellType > Tervox3Data::LiHV)
        return StatusLineCheck::tr("cell type code %1 out of range").arg(typeCode.toString());
    return QString();
}

} // namespace

QString StatusLineCheck::firstProblem(QLatin1String line)
{
    Tervox3Data data;
    // A line that parses is never split or copied into a QString; only rejected lines go through
    // the step-by-step checks.
    return data.parse(line) ? QString() : firstProblem(QString(line));
}

QString StatusLineCheck::firstProblem(const QString &line)
{
    if (line.isEmpty())
        return tr("empty line");
    if (line.at(0) != QLatin1Char('#'))
        return tr("does not start with '#'");
    // Empty fields are kept, so ",," still counts as fields and the count matches what the line
    // carries.
    const QList<QStringView> fields = QStringView(line).split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (fields.size() != Tervox3Data::FieldCount)
        return tr("wrong field count: %1 (expected %2)")
            .arg(fields.size())
            .arg(Tervox3Data::FieldCount);
    const QStringView header = fields.at(0);
    if (header.size() != Tervox3Data::HeaderLength)
        return tr("header length %1 (expected %2)")
            .arg(header.size())
            .arg(Tervox3Data::HeaderLength);
    int cellCount = 0;
    QString problem = checkHeader(header, &cellCount);
    if (problem.isEmpty())
        problem = checkValues(fields);
    if (problem.isEmpty())
        problem = checkCells(fields, cellCount);
    return problem;
}
