#include "stalelook.h"

#include <QGraphicsColorizeEffect>
#include <QWidget>

namespace {

// Grey laid over the grey-scale picture: black turns mid grey, colours lose their hue.
const QColor staleTint(150, 150, 150);

} // namespace

void StaleLook::apply(QWidget *screen, bool stale)
{
    if (stale == isStale(screen))
        return;
    if (!stale) {
        screen->setGraphicsEffect(nullptr); // deletes the effect
        return;
    }
    auto *effect = new QGraphicsColorizeEffect;
    effect->setColor(staleTint);
    effect->setStrength(1.0);
    screen->setGraphicsEffect(effect);
}

bool StaleLook::isStale(const QWidget *screen)
{
    return qobject_cast<QGraphicsColorizeEffect *>(screen->graphicsEffect()) != nullptr;
}
