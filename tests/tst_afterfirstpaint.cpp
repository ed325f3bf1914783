/*
 * Checks that AfterFirstPaint calls its callback once, only after the watched widget has been
 * painted, and never if the widget is destroyed before a paint. A widget that counts its paint
 * events lets the test see whether the call came before or after the paint.
 */
#include "afterfirstpaint.h"

#include <QPointer>
#include <QWidget>
#include <QtTest>

namespace {

class CountingWidget : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

class TestAfterFirstPaint : public QObject
{
    Q_OBJECT

private slots:
    void callsOnceAfterTheFirstPaint();
    void widgetGoneBeforeItsPaintCallsNothing();
};

void TestAfterFirstPaint::callsOnceAfterTheFirstPaint()
{
    CountingWidget widget;
    int calls = 0;
    int paintsAtTheCall = 0;
    // The callback stores the paint count at the moment it runs, so the test can tell that the
    // call followed the first paint and not merely the show.
    QPointer<AfterFirstPaint> watcher = new AfterFirstPaint(&widget, [&] {
        ++calls;
        paintsAtTheCall = widget.paints;
    });
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0); // not shown, not painted
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTRY_COMPARE(calls, 1);
    QCOMPARE(paintsAtTheCall, 1);
    widget.update();
    QTest::qWait(20);
    widget.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    // The watcher is expected to delete itself after its one call; the QPointer becomes null once
    // that happens.
    QTRY_VERIFY(!watcher);
}

void TestAfterFirstPaint::widgetGoneBeforeItsPaintCallsNothing()
{
    int calls = 0;
    {
        QWidget widget;
        new AfterFirstPaint(&widget, [&] { ++calls; });
        widget.show();
    }
    // The widget is destroyed at the end of the block before any paint can run; the wait lets
    // queued events through, and none of them may call the callback.
    QTest::qWait(20);
    QCOMPARE(calls, 0);
}

QTEST_MAIN(TestAfterFirstPaint)
#include "tst_afterfirstpaint.moc"
