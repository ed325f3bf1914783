#include "audiooutputs.h"

#include <QAudioDeviceInfo>

AudioOutputs::AudioOutputs(Query query)
    : query(std::move(query))
{
}

bool AudioOutputs::exist()
{
    if (!answered) {
        answer = query();
        answered = true;
    }
    return answer;
}

bool AudioOutputs::systemHasOutput()
{
    return !QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty();
}
