/*
 * Checks that EmbeddedPng reads the program's PNG resources without loading any image format
 * plugin. It must also give the same pixels as QImage and QPixmap, and return null without console
 * messages for anything that is no readable PNG. Qt Test runs the slots in declaration order. That
 * order matters, because reading through QImage loads the plugins for the rest of the process.
 */
#include "embeddedpng.h"
#include "imageplugins.h"

#include <QtTest>

class TestEmbeddedPng : public QObject
{
    Q_OBJECT

private slots:
    // First: the plain reader below loads the plugins into this process.
    void readsWithoutImagePlugins();
    void plainReaderLoadsImagePlugins();
    void readsAsThePlainReader_data();
    void readsAsThePlainReader();
    void nullForWhatIsNoPng_data();
    void nullForWhatIsNoPng();
};

namespace {

const QStringList programPictures = {QStringLiteral(":/icons/wgore.png"),
    QStringLiteral(":/icons/wdol.png"), QStringLiteral(":/icons/wnic.png"),
    QStringLiteral(":/icons/warning.png"), QStringLiteral(":/icons/finish.png")};

} // namespace

void TestEmbeddedPng::readsWithoutImagePlugins()
{
    // Checked both before and after the reads, so a plugin loaded by the reads themselves would be
    // caught.
    QVERIFY(!imagePluginLoaded());
    for (const QString &path : programPictures)
        QVERIFY2(!EmbeddedPng::pixmap(path).isNull(), qPrintable(path));
    QVERIFY(!imagePluginLoaded());
}

// Shows that the check above sees a plugin when one is loaded.
void TestEmbeddedPng::plainReaderLoadsImagePlugins()
{
    QVERIFY(!QImage(programPictures.first()).isNull());
    QVERIFY(imagePluginLoaded());
}

void TestEmbeddedPng::readsAsThePlainReader_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : programPictures)
        QTest::newRow(qPrintable(path)) << path;
}

void TestEmbeddedPng::readsAsThePlainReader()
{
    QFETCH(QString, path);
    const QImage image = EmbeddedPng::image(path);
    QVERIFY(!image.isNull());
    // Compares decoded images, so pixels and format must match, not the file bytes.
    QCOMPARE(image, QImage(path));
    QCOMPARE(EmbeddedPng::pixmap(path).toImage(), QPixmap(path).toImage());
}

void TestEmbeddedPng::nullForWhatIsNoPng_data()
{
    QTest::addColumn<QString>("path");
    // One resource that does not exist, then existing resources that are no PNG.
    QTest::newRow("missing") << QStringLiteral(":/icons/missing.png");
    QTest::newRow("style sheet") << QStringLiteral(":/files/nostyle.qss");
    QTest::newRow("Windows icon") << QStringLiteral(":/icons/ic_launcher.ico");
    QTest::newRow("recording") << QStringLiteral(":/files/B04-7.acp");
}

namespace {

// Kept at file scope because the message handler is a plain function; each row clears it first.
QStringList messages;

void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

} // namespace

// Quietly: what is no picture is told by the null image, not on the console.
void TestEmbeddedPng::nullForWhatIsNoPng()
{
    QFETCH(QString, path);
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    const bool imageIsNull = EmbeddedPng::image(path).isNull();
    const bool pixmapIsNull = EmbeddedPng::pixmap(path).isNull();
    // The previous handler is restored before any check, because a failing QVERIFY returns from
    // the function at once.
    qInstallMessageHandler(previous);
    QVERIFY(imageIsNull);
    QVERIFY(pixmapIsNull);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestEmbeddedPng)
#include "tst_embeddedpng.moc"
