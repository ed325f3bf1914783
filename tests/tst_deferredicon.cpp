/*
 * Tests that an icon built on DeferredIconEngine runs its factory lazily. Asking isNull does not
 * build the icon, and the first drawing builds it exactly once. After that, sizes, pixmaps and
 * nullness follow the icon that the factory returned.
 */
#include "deferredicon.h"

#include <QPainter>
#include <QtTest>

class TestDeferredIcon : public QObject
{
    Q_OBJECT

private slots:
    void madeOnceAtFirstDrawing();
    void answersAsTheMadeIcon();
    void nullOnlyWhenTheMadeIconIs();
};

namespace {

QPixmap square(const QColor &colour, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

void TestDeferredIcon::madeOnceAtFirstDrawing()
{
    int made = 0;
    // The factory counts its calls, so the test can see when and how often the engine builds the
    // real icon.
    const QIcon icon(new DeferredIconEngine([&made] {
        ++made;
        return QIcon(square(Qt::red, 16));
    }));
    QVERIFY(!icon.isNull()); // laying out a button asks this
    // isNull was answered without running the factory.
    QCOMPARE(made, 0);
    QImage canvas(16, 16, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    icon.paint(&painter, canvas.rect());
    painter.end();
    QCOMPARE(made, 1);
    QCOMPARE(canvas.pixelColor(8, 8), QColor(Qt::red));
    // A later pixmap request reuses the icon built during painting, so the count stays at one.
    QCOMPARE(icon.pixmap(16, 16).toImage(), square(Qt::red, 16).toImage());
    QCOMPARE(made, 1);
}

void TestDeferredIcon::answersAsTheMadeIcon()
{
    QIcon made(square(Qt::blue, 16));
    made.addPixmap(square(Qt::green, 32));
    const QIcon icon(new DeferredIconEngine([made] { return made; }));
    QCOMPARE(icon.availableSizes(), made.availableSizes());
    // 64x64 is larger than any size the built icon holds, so the actual size is its largest,
    // 32x32.
    QCOMPARE(icon.actualSize(QSize(64, 64)), QSize(32, 32));
    QCOMPARE(icon.pixmap(32, 32).toImage(), square(Qt::green, 32).toImage());
    QIcon copy = icon;
    copy.addPixmap(square(Qt::yellow, 8)); // detaches: the copy has an engine of its own
    // The original still answers with the built icon's 16x16 blue pixmap, untouched by what was
    // added to the copy.
    QCOMPARE(icon.pixmap(16, 16).toImage(), square(Qt::blue, 16).toImage());
}

void TestDeferredIcon::nullOnlyWhenTheMadeIconIs()
{
    const QIcon icon(new DeferredIconEngine([] { return QIcon(); }));
    // Before anything is built, the engine reports non-null; once a pixmap request builds the
    // empty icon, isNull turns true.
    QVERIFY(!icon.isNull());
    QVERIFY(icon.pixmap(16, 16).isNull());
    QVERIFY(icon.isNull());
}

QTEST_MAIN(TestDeferredIcon)
#include "tst_deferredicon.moc"
