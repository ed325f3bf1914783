#ifndef LINESOURCE_H
#define LINESOURCE_H

#include <QObject>
#include <QString>

// Where the status lines of one charger come from: its serial link, the demo
// player or the replay of a recording. The charger's core takes lines from any of
// them alike; only a live source stands for a charger that is really there, whose
// processes are guarded and recorded and which can be told to stop.
class LineSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isLive() const = 0;
    // What the source tells the user about itself, for a status line.
    QString status() const { return m_status; }

signals:
    void lineReceived(const QString &line);
    void statusChanged(const QString &text);

protected:
    void setStatus(const QString &text);

private:
    QString m_status;
};

#endif // LINESOURCE_H
