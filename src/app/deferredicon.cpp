/*
 * Wraps a factory so that the real icon is made on the first request to draw it, size it or list
 * its sizes, and is cached after that. Every QIconEngine entry point goes through icon(). A clone
 * shares the factory and takes whatever has been made so far.
 */
#include "deferredicon.h"

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make)
    : make(std::move(make))
{
}

const QIcon &DeferredIconEngine::icon()
{
    // hasMade marks the cache instead of made.isNull(), so a factory that returns a null icon is
    // still called only once.
    if (!hasMade) {
        made = make();
        hasMade = true;
    }
    return made;
}

bool DeferredIconEngine::isMade() const
{
    return hasMade;
}

bool DeferredIconEngine::madeNull() const
{
    // Asked while the widget is laid out; an icon that is still to be made is there.
    return hasMade && made.isNull();
}

void DeferredIconEngine::paint(
    QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QIconEngine *DeferredIconEngine::clone() const
{
    auto *copy = new DeferredIconEngine(make);
    // The copy also takes the made icon, so cloning after first use does not call make again.
    copy->made = made;
    copy->hasMade = hasMade;
    return copy;
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

bool DeferredIconEngine::isNull()
{
    return madeNull();
}
#else
void DeferredIconEngine::virtual_hook(int id, void *data)
{
    switch (id) {
    case AvailableSizesHook: {
        auto *argument = static_cast<AvailableSizesArgument *>(data);
        argument->sizes = icon().availableSizes(argument->mode, argument->state);
        return;
    }
    case IsNullHook: *static_cast<bool *>(data) = madeNull(); return;
    default: QIconEngine::virtual_hook(id, data);
    }
}
#endif
