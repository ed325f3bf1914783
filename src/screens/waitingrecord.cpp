#include "waitingrecord.h"

#include <QWidget>

bool WaitingRecord::holdWhileHidden(const QWidget &screen, const Tervox3Data &data)
{
    // A screen of a window not shown yet, or outside any window, shows at once.
    waiting = !screen.isVisible() && screen.window()->isVisible();
    if (waiting) {
        copy = data;
        original = &data;
    }
    return waiting;
}

const Tervox3Data *WaitingRecord::take()
{
    if (!waiting)
        return nullptr;
    waiting = false;
    return &copy;
}
