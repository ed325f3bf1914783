#ifndef AUDIOOUTPUTS_H
#define AUDIOOUTPUTS_H

#include <functional>

// Whether the system has an audio output, asked once and then known: listing the
// devices takes the audio back ends a tenth of a second on some systems, on every
// call. A sound that fails to play makes the next question ask again, as a device
// may have come or gone.
class AudioOutputs
{
public:
    using Query = std::function<bool()>;

    // query answers whether an output exists; by default the system is asked.
    explicit AudioOutputs(Query query = systemHasOutput);

    bool exist();
    bool known() const { return answered; }
    void forget() { answered = false; }

    static bool systemHasOutput();

private:
    Query query;
    bool answered = false;
    bool answer = false;
};

#endif // AUDIOOUTPUTS_H
