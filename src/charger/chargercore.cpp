#include "chargercore.h"

#include "demolinesource.h"
#include "guardsettings.h"
#include "logcategories.h"
#include "processstart.h"
#include "replaylinesource.h"
#include "seriallinesource.h"
#include "settingskeys.h"
#include "unfinishedrecording.h"

#include <QSettings>
#include <QSignalBlocker>

ChargerCore::ChargerCore(const QString &recordingsFolder, QObject *parent)
    : QObject(parent)
    , m_link(new SerialLineSource(this))
    , m_demo(new DemoLineSource(this))
    , m_replay(new ReplayLineSource(this))
    , m_recorder(recordingsFolder)
{
    connectSource(m_link);
    connectSource(m_demo);
    connectSource(m_replay);
    connect(m_link, &SerialLineSource::silenceReached, this, &ChargerCore::onSilence);
    connect(m_link, &SerialLineSource::linesFlow, this, &ChargerCore::onLinesFlow);
    connect(&m_recorder, &ProcessRecorder::writeFailed, this, &ChargerCore::recordingFailed);
    connect(&m_recorder, &ProcessRecorder::writeRecovered, this, &ChargerCore::recordingRecovered);
}

ChargerCore::~ChargerCore()
{
    // Whatever ends the core ends the link and closes the recording with what it has.
    // Its owner may be half gone by now: nobody is told.
    const QSignalBlocker silent(this);
    if (linkInUse())
        m_link->close();
    finishRecording();
}

RecordingReplay &ChargerCore::replay()
{
    return m_replay->replay();
}

const RecordingReplay &ChargerCore::replay() const
{
    return m_replay->replay();
}

bool ChargerCore::isGuarding() const
{
    return m_guarding && processRunning() && m_link->isLive();
}

bool ChargerCore::linkInUse() const
{
    return m_link->isLive();
}

void ChargerCore::connectSource(LineSource *source)
{
    connect(source, &LineSource::lineReceived, this, &ChargerCore::takeLine);
    connect(source, &LineSource::statusChanged, this,
        [this, source](const QString &text) { forwardStatus(source, text); });
}

// A replay holds the status line: what the other sources say meanwhile is told when
// it stops.
void ChargerCore::forwardStatus(LineSource *source, const QString &text)
{
    if (replay().isActive() && source != m_replay) {
        m_statusChangedDuringReplay = true;
        return;
    }
    setStatus(text);
}

void ChargerCore::setStatus(const QString &text)
{
    m_status = text;
    emit statusChanged(text);
}

void ChargerCore::takeLine(const QString &line)
{
    const ProcessStart::Previous previous = ProcessStart::previousOf(m_data);
    if (!m_data.parse(line)) {
        recordLine(line);
        announceStatusLine(line);
        return;
    }

    const ProcessStart::Decision decision = ProcessStart::decide(m_newProcess, previous, m_data);
    if (decision == ProcessStart::LostEnd) {
        m_newProcess = true;
        qCDebug(lcProcess, "zgubiona byla");
    }
    if (decision != ProcessStart::Continues)
        startProcess();
    recordLine(line);
    m_summary.addLine(m_data);
    if (m_guarding)
        checkGuards();
    const bool ended = ProcessStart::hasEndMarker(m_data);
    // What comes after the end marker, noise or not, belongs to no finished process.
    if (ended)
        finishRecording();

    emit recordUpdated(m_data);
    // Set before the news goes out, so a line taken meanwhile starts afresh.
    if (ended) {
        m_newProcess = true;
        announceEnd();
    }

    // After the news: a graph shows the history up to the previous line.
    if (m_data.cellCount > 0) {
        m_samples.append(m_data.voltage / m_data.cellCount);
        if (m_samples.size() > SampleHistoryLength) {
            m_samples.removeFirst();
            ++m_firstSample;
        }
    }
    announceStatusLine(line);
}

void ChargerCore::announceStatusLine(const QString &line)
{
    if (line.startsWith(QLatin1Char('#')))
        emit statusLineTaken(line);
}

void ChargerCore::announceEnd()
{
    Outcome outcome = Completed;
    if (m_data.flag3 == 'S')
        outcome = Error;
    else if (m_data.flag3 == 'M')
        outcome = Aborted;
    emit processEnded(outcome, m_summary);
}

void ChargerCore::startProcess()
{
    m_newProcess = false;
    m_samples.clear();
    m_firstSample = 0;
    m_summary.reset();
    // A replayed recording is a record of the past: never guarded, never recorded again.
    const bool live = m_link->isLive() && !replay().isActive();
    m_guarding = live;
    m_guard.setLimits(GuardSettings::load(QSettings()));
    m_guard.startProcess();
    m_recording = live
        && (m_policy == RecordAlways
            || QSettings()
                   .value(SettingsKeys::recordProcesses, SettingsKeys::recordProcessesDefault)
                   .toBool());
    if (m_recording)
        startRecording();
    else
        m_recorder.finish();
    emit processStarted(m_data);
}

// A process whose recording a restart of the program cut goes on in the same file,
// so one charge stays one recording.
void ChargerCore::startRecording()
{
    const QDateTime now = QDateTime::currentDateTime();
    const UnfinishedRecording unfinished
        = UnfinishedRecording::find(m_recorder.folder(), m_recorder.chargerName(), now);
    const bool continued
        = unfinished.continuesWith(m_data, now) && m_recorder.continueProcess(unfinished.fileName);
    if (continued)
        qCInfo(lcRecordings).noquote() << "Continuing the recording" << unfinished.fileName;
    else
        m_recorder.startProcess(m_data);
    m_sinceRecordingNotice.invalidate();
}

// A status line begins with '#'; the noise of a radio link begins with anything and
// is left out, so a recording keeps what could be the charger's lines.
void ChargerCore::recordLine(const QString &line)
{
    if (!m_recording || !line.startsWith(QLatin1Char('#')))
        return;
    m_recorder.appendLine(line);
    // A list of recordings follows a recording as it grows, without rereading it for
    // every line; it sees the ending at once.
    if (ProcessStart::hasEndMarker(m_data) || !m_sinceRecordingNotice.isValid()
        || m_sinceRecordingNotice.hasExpired(RecordingNoticeIntervalMs)) {
        m_sinceRecordingNotice.start();
        emit recordingsChanged();
    }
}

void ChargerCore::finishRecording()
{
    const bool wasRecording = m_recording;
    m_recording = false;
    m_recorder.finish();
    if (wasRecording)
        emit recordingsChanged();
}

// Each guard alarms once per process; those set to stop send the stop command once
// for the line while the process still runs.
void ChargerCore::checkGuards()
{
    const QVector<ProcessGuard::Crossing> crossings = m_guard.check(m_data);
    if (crossings.isEmpty())
        return;
    QStringList texts;
    for (const ProcessGuard::Crossing &crossing : crossings) {
        const QString description = ProcessGuard::describe(crossing);
        m_summary.addGuardCrossing(description, crossing.time);
        texts << description;
    }
    bool stopSent = false;
    if (ProcessGuard::asksToStop(crossings) && !ProcessStart::hasEndMarker(m_data))
        stopSent = stop();
    emit guardCrossed(texts.join(QLatin1Char('\n')), stopSent);
    emit guardsCrossed(crossings, stopSent);
}

bool ChargerCore::stop()
{
    return m_link->sendStop();
}

bool ChargerCore::connectTo(const QString &portName)
{
    if (m_link->isOpen() || replay().isActive())
        return m_link->isOpen();
    m_lineSinceConnect = false;
    m_linkLost = false;
    return m_link->open(portName);
}

void ChargerCore::disconnectLink()
{
    m_link->close();
    m_linkLost = false;
    finishRecording();
}

// After an end marker the charger has nothing to say: its last read-outs are the
// result of the process, and only a running process that goes silent is lost.
void ChargerCore::onSilence()
{
    if (!m_lineSinceConnect || !processRunning() || !m_link->isLive())
        return;
    m_linkLost = true;
    emit linkLost();
}

void ChargerCore::onLinesFlow()
{
    m_lineSinceConnect = true;
    if (!m_linkLost)
        return;
    m_linkLost = false;
    emit linkBack();
}

void ChargerCore::startDemo(const QString &fileName)
{
    m_newProcess = true;
    m_samples.clear();
    m_firstSample = 0;
    m_demo->start(fileName);
}

bool ChargerCore::startReplay(
    const QString &fileName, double speed, qint64 firstLine, qint64 lastLine)
{
    if (linkInUse())
        return false;
    stopReplay();
    if (!replay().load(fileName, firstLine, lastLine))
        return false;
    m_savedIntake = takeIntake();
    m_statusChangedDuringReplay = false;
    m_demo->setHeld(true);
    replay().start(speed);
    return true;
}

void ChargerCore::stopReplay()
{
    if (!replay().isActive())
        return;
    replay().stop();
    restoreIntake(m_savedIntake);
    m_savedIntake = Intake();
    m_demo->setHeld(false);
    if (m_statusChangedDuringReplay)
        setStatus(m_demo->status());
}

ChargerCore::Intake ChargerCore::takeIntake()
{
    Intake taken {m_data, m_samples, m_firstSample, m_newProcess, m_summary};
    m_data = Tervox3Data();
    m_samples.clear();
    m_firstSample = 0;
    m_newProcess = true;
    m_summary.reset();
    return taken;
}

void ChargerCore::restoreIntake(const Intake &intake)
{
    m_data = intake.data;
    m_samples = intake.samples;
    m_firstSample = intake.firstSample;
    m_newProcess = intake.newProcess;
    m_summary = intake.summary;
}
