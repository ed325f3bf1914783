#ifndef STALELOOK_H
#define STALELOOK_H

class QWidget;

// Greys a whole screen, read-outs and painted charts alike, while its values are
// old: the layout and the numbers stay, only their colours fade, so a glance never
// takes them for live ones.
class StaleLook
{
public:
    static void apply(QWidget *screen, bool stale);
    static bool isStale(const QWidget *screen);
};

#endif // STALELOOK_H
