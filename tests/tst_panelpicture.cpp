/*
 * Checks PanelPicture, a cached picture that a widget redraws only when it is stale and then
 * paints clipped to the rectangle being repainted. SquareView uses it the way a chart view would:
 * it draws a red 4 by 4 square into the picture when stale and invalidates it on a style change.
 * Panel shows the view inside a panel with a stylesheet background, then compares screen grabs
 * taken with the view shown and hidden. The tests cover whether WA_OpaquePaintEvent is set,
 * whether moving, resizing or restyling forces a redraw, and whether repaints reuse the picture.
 */
#include "panelpicture.h"
#include "testsupport.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QtTest>

namespace {

// The square's area in the view's own coordinates; comparisons skip these pixels, and the view's
// top-left pixel must be red.
const QRect squareArea(0, 0, 4, 4);
const QString blackPanel = QStringLiteral("QWidget#panel { background: black; }");
// A gradient covers every pixel, so like black it counts as an opaque background.
const QString gradientPanel = QStringLiteral(
    "QWidget#panel { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 navy, "
    "stop: 1 darkgreen); }");

// A painting widget as the chart views are: its picture is a red square in its corner,
// drawn anew only when the picture is stale.
class SquareView : public QWidget
{
public:
    explicit SquareView(QWidget *parent)
        : QWidget(parent)
        , picture(*this)
    {
    }

    // Counts redraws of the picture, not paint events; the tests compare this count before and
    // after a change.
    int redraws = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // Redrawing only when stale means a repaint with nothing changed costs just the copy
        // below.
        if (picture.isStale()) {
            ++redraws;
            picture.redraw([](QPainter &painter) { painter.fillRect(squareArea, Qt::red); });
        }
        QPainter painter(this);
        // Passing event->rect() lets a partial repaint copy only that area of the picture.
        picture.paint(painter, event->rect());
    }

    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        // A stylesheet set on the parent reaches this view as a StyleChange event; invalidating
        // here makes the next paint redraw over the new background.
        if (event->type() == QEvent::StyleChange)
            picture.invalidate();
    }

private:
    PanelPicture picture;
};

// A window holding a panel with the view in it, shown.
struct Panel
{
    explicit Panel(const QString &styleSheet)
    {
        panel = new QWidget(&window);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setStyleSheet(styleSheet);
        panel->setGeometry(0, 0, 100, 200);
        view = new SquareView(panel);
        view->setGeometry(10, 50, 40, 40);
        window.resize(100, 200);
        window.show();
    }

    // The window as the screen shows it.
    QImage onScreen()
    {
        // Letting pending paint events run first means the grab shows the current state.
        QCoreApplication::processEvents();
        // The grab is converted to RGB32 so pixel values compare the same whatever format the
        // screen uses.
        return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The view's area on the screen, but for the square: the same pixels as the panel
    // shows there with the view hidden.
    bool viewShowsPanelBehind()
    {
        const QImage shown = onScreen();
        // With the view hidden, the grab shows what the panel alone paints there, which is the
        // reference for comparison.
        view->hide();
        const QImage panelAlone = onScreen();
        view->show();
        // Shows the view again and lets it repaint before the caller continues.
        QCoreApplication::processEvents();
        const QRect area = view->geometry();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (squareArea.translated(area.topLeft()).contains(x, y))
                    continue;
                if (shown.pixel(x, y) != panelAlone.pixel(x, y)) {
                    qWarning("pixel %d, %d differs", x, y);
                    return false;
                }
            }
        }
        // The view's top-left pixel must be red, which shows the square itself was drawn and not
        // just the panel behind it.
        return shown.pixel(area.topLeft()) == QColor(Qt::red).rgb();
    }

    QWidget window;
    QWidget *panel;
    SquareView *view;
};

} // namespace

class TestPanelPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opaqueOverOpaquePanelOnly_data();
    void opaqueOverOpaquePanelOnly();
    void followsTheWidget_data();
    void followsTheWidget();
    void paintsWithoutRedrawing();
};

void TestPanelPicture::initTestCase()
{
    TestSupport::isolateSettings();
}

void TestPanelPicture::opaqueOverOpaquePanelOnly_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("black") << blackPanel << true;
    QTest::newRow("gradient") << gradientPanel << true;
    // Behind a half-transparent panel the window shows through, so the view must not claim to be
    // opaque.
    QTest::newRow("half transparent")
        << QStringLiteral("QWidget#panel { background: rgba(0, 0, 255, 128); }") << false;
    QTest::newRow("no background") << QString() << false;
}

// Over a panel that lets what lies behind it show, Qt must go on painting that, and
// the picture must not lay the panel's colour over it a second time.
void TestPanelPicture::opaqueOverOpaquePanelOnly()
{
    QFETCH(QString, styleSheet);
    QFETCH(bool, opaque);
    Panel panel(styleSheet);
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    QVERIFY(panel.viewShowsPanelBehind());
    // WA_OpaquePaintEvent must be set exactly when the panel's background is opaque.
    QCOMPARE(panel.view->testAttribute(Qt::WA_OpaquePaintEvent), opaque);
}

void TestPanelPicture::followsTheWidget_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("moved") << "moved";
    QTest::newRow("resized") << "resized";
    QTest::newRow("restyled") << "restyled";
}

void TestPanelPicture::followsTheWidget()
{
    QFETCH(QString, change);
    Panel panel(gradientPanel);
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    QVERIFY(panel.viewShowsPanelBehind());
    // The redraw count after the first show, to compare with after the change.
    const int redrawsBefore = panel.view->redraws;

    if (change == QLatin1String("moved"))
        panel.view->move(30, 120);
    else if (change == QLatin1String("resized"))
        panel.view->resize(60, 70);
    else
        panel.panel->setStyleSheet(
            QStringLiteral("QWidget#panel { background: qlineargradient(x1: 0, y1: 0, x2: 0, "
                           "y2: 1, stop: 0 maroon, stop: 1 teal); }"));

    QVERIFY(panel.viewShowsPanelBehind());
    // The move, resize or restyle must have caused at least one new redraw of the picture.
    QVERIFY(panel.view->redraws > redrawsBefore);
}

void TestPanelPicture::paintsWithoutRedrawing()
{
    Panel panel(blackPanel);
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    // The grab processes events, so the first paint has finished before redraws is read.
    panel.onScreen();
    const int redraws = panel.view->redraws;
    // Showing the window redraws the picture exactly once.
    QCOMPARE(redraws, 1);
    // repaint paints at once; since the picture is not stale, neither a full nor a partial repaint
    // may redraw it.
    panel.view->repaint();
    panel.view->repaint(QRect(5, 5, 10, 10));
    QCOMPARE(panel.view->redraws, redraws);
    // The reused picture still matches the panel behind the view.
    QVERIFY(panel.viewShowsPanelBehind());
}

QTEST_MAIN(TestPanelPicture)
#include "tst_panelpicture.moc"
