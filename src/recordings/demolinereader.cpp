/*
 * Wraps one QFile: open() must come before readLine(), which reads one bounded line at a time, and
 * restart() rewinds only seekable files.
 */
#include "demolinereader.h"

bool DemoLineReader::open(const QString &fileName)
{
    m_file.close();
    m_file.setFileName(fileName);
    return m_file.open(QIODevice::ReadOnly);
}

bool DemoLineReader::readLine(QString *line)
{
    if (!m_file.isOpen())
        return false;
    // One more than the line, for its line feed.
    const QByteArray bytes = m_file.readLine(MaxLineLength + 1);
    if (bytes.isEmpty())
        return false;
    *line = QString::fromLatin1(bytes).trimmed();
    return true;
}

void DemoLineReader::restart()
{
    if (m_file.isOpen() && !m_file.isSequential())
        m_file.seek(0);
}
