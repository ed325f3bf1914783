#include "processrecorder.h"

#include "logcategories.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QChar modeLetter(int mode)
{
    switch (mode) {
    case Tervox3Data::Charge: return QLatin1Char('C');
    case Tervox3Data::Discharge: return QLatin1Char('D');
    case Tervox3Data::Balancing: return QLatin1Char('B');
    default: return QLatin1Char('N');
    }
}

} // namespace

ProcessRecorder::ProcessRecorder(const QString &folder)
    : m_folder(folder)
{
}

ProcessRecorder::~ProcessRecorder()
{
    finish();
}

QString ProcessRecorder::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QLatin1String("/recordings");
}

QString ProcessRecorder::fileBaseName(const QDateTime &localStart, const Tervox3Data &firstLine)
{
    return QStringLiteral("%1_%2%3-%4")
        .arg(localStart.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")))
        .arg(modeLetter(firstLine.mode))
        .arg(firstLine.cellCount, 2, 10, QLatin1Char('0'))
        .arg(int(firstLine.cellType));
}

QDateTime ProcessRecorder::startFromFileName(const QString &fileName)
{
    const QString format = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
    return QDateTime::fromString(QFileInfo(fileName).fileName().left(format.size()), format);
}

void ProcessRecorder::startProcess(const Tervox3Data &firstLine, const QDateTime &localStart)
{
    finish();
    m_warned = false;
    if (!QDir().mkpath(m_folder)) {
        warnOnce(QStringLiteral("cannot create the folder ") + m_folder);
        return;
    }
    openUnique(fileBaseName(localStart, firstLine));
}

void ProcessRecorder::appendLine(const QString &line)
{
    if (!m_file.isOpen())
        return;
    const QByteArray bytes = line.toLatin1() + "\r\n";
    if (m_file.write(bytes) != bytes.size() || !m_file.flush()) {
        warnOnce(QStringLiteral("cannot write to ") + m_file.fileName() + QStringLiteral(": ")
            + m_file.errorString());
        // A file with a gap would replay as a different process; keep what was written.
        m_file.close();
    }
}

void ProcessRecorder::finish()
{
    if (m_file.isOpen())
        m_file.close();
}

QString ProcessRecorder::currentFileName() const
{
    return m_file.isOpen() ? m_file.fileName() : QString();
}

bool ProcessRecorder::openUnique(const QString &baseName)
{
    const QDir dir(m_folder);
    for (int suffix = 1; suffix <= MaxSuffix; ++suffix) {
        const QString name = suffix == 1 ? baseName + QLatin1String(".acp")
                                         : QStringLiteral("%1-%2.acp").arg(baseName).arg(suffix);
        const QString path = dir.filePath(name);
        if (QFile::exists(path))
            continue;
        m_file.setFileName(path);
        // NewOnly: a file that appeared since the check is still not overwritten.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!QFile::exists(path)) {
            warnOnce(QStringLiteral("cannot create ") + path + QStringLiteral(": ")
                + m_file.errorString());
            return false;
        }
    }
    warnOnce(QStringLiteral("no free recording name for ") + dir.filePath(baseName));
    return false;
}

void ProcessRecorder::warnOnce(const QString &message)
{
    if (m_warned)
        return;
    m_warned = true;
    qCWarning(lcRecordings).noquote() << "ProcessRecorder:" << message;
}
