#ifndef DEMOLINEREADER_H
#define DEMOLINEREADER_H

#include <QFile>
#include <QString>

// The lines of a demo recording, read one at a time as the replay asks for them.
// The replay takes one line every two seconds, so the recording is never held in
// memory whole: a huge file costs no start-up time, and an endless source such as
// a device or a pipe costs one bounded line per replayed line.
class DemoLineReader
{
public:
    // Bytes of one line at most; a status line has 158. The rest of a longer line
    // comes as the next lines, so a source without line feeds cannot stall a read.
    static constexpr int MaxLineLength = 4096;

    // Closes what was open and opens the recording; false when it cannot be opened,
    // and then there is nothing to read.
    bool open(const QString &fileName);

    // The next line, trimmed of white space at both ends (empty lines stay, as
    // empty texts); false at the end of the recording.
    bool readLine(QString *line);

    // Goes back to the first line of a file. A pipe or a device cannot go back: it
    // reads on where it is.
    void restart();

private:
    QFile m_file;
};

#endif // DEMOLINEREADER_H
