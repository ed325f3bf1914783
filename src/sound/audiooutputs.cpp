/*
 * Caches one answer to whether an audio output exists until forget clears it; the default query
 * asks the multimedia back end of the Qt major version built against.
 */
#include "audiooutputs.h"

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QAudioDevice>
#include <QMediaDevices>
#else
#include <QAudioDeviceInfo>
#endif

AudioOutputs::AudioOutputs(Query query)
    : query(std::move(query))
{
}

bool AudioOutputs::exist()
{
    // Runs the query on the first call and again on the first call after forget.
    if (!answered) {
        answer = query();
        answered = true;
    }
    return answer;
}

bool AudioOutputs::systemHasOutput()
{
    // Qt 6 lists the devices through QMediaDevices; Qt 5 through QAudioDeviceInfo.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return !QMediaDevices::audioOutputs().isEmpty();
#else
    return !QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty();
#endif
}
