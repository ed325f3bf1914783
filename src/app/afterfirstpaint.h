#ifndef AFTERFIRSTPAINT_H
#define AFTERFIRSTPAINT_H

#include <QObject>

#include <functional>

class QWidget;

// Calls a function once a widget has been painted for the first time, after the
// painted window has gone to the screen; then deletes itself. A child of the
// widget: a widget deleted before its first paint takes the call with it.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *widget, std::function<void()> then);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> then;
};

#endif // AFTERFIRSTPAINT_H
