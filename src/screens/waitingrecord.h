#ifndef WAITINGRECORD_H
#define WAITINGRECORD_H

#include "tervox3data.h"

class QWidget;

// The latest record of a screen that is a tab behind another one. Such a screen skips
// the work of its read-outs while nobody can see them, and shows the latest record at
// once when its tab is chosen.
class WaitingRecord
{
public:
    // Keeps the record and returns true when `screen` is hidden in a shown window.
    // Returns false, and drops what waited, when the screen is to show it now.
    bool holdWhileHidden(const QWidget &screen, const Tervox3Data &data);
    // The record held, once; null when none waits.
    const Tervox3Data *take();
    // The caller's record itself, for a view that keeps its address.
    const Tervox3Data &source() const { return *original; }

private:
    Tervox3Data copy;
    const Tervox3Data *original = nullptr;
    bool waiting = false;
};

#endif // WAITINGRECORD_H
