/*
 * Checks RawPicture::image, which reads a resource of raw pixels for an exact size: the window
 * icon must come out 64 by 64 with alpha, equal to the theme's PNG, with none of Qt's image
 * plugins loaded, and every mismatch must give a null image.
 */
#include "imageplugins.h"
#include "rawpicture.h"

#include <QtTest>

class TestRawPicture : public QObject
{
    Q_OBJECT

private slots:
    void windowIconAsTheThemePng();
    void nullForWhatDoesNotFit_data();
    void nullForWhatDoesNotFit();
};

namespace {

const QString windowIcon = QStringLiteral(":/icons/launcher-64.rgba");

} // namespace

void TestRawPicture::windowIconAsTheThemePng()
{
    const QImage icon = RawPicture::image(windowIcon, QSize(64, 64));
    // No decoder took part: none of Qt's image plugins is mapped yet.
    QVERIFY(!imagePluginLoaded());
    QCOMPARE(icon.size(), QSize(64, 64));
    QVERIFY(icon.hasAlphaChannel());
    const QImage theme(QStringLiteral(
        TERVOX3_SOURCE_DIR "/icons/hicolor/64x64/apps/example.kavrin.Tervox3Monitor.png"));
    // Both sides are converted to ARGB32 first, so only the pixels are compared and not the
    // storage formats.
    QCOMPARE(
        icon.convertToFormat(QImage::Format_ARGB32), theme.convertToFormat(QImage::Format_ARGB32));
}

void TestRawPicture::nullForWhatDoesNotFit_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("smaller size asked") << windowIcon << QSize(48, 48);
    // One pixel too many in height is refused as well: the size must match exactly.
    QTest::newRow("larger size asked") << windowIcon << QSize(64, 65);
    QTest::newRow("empty size") << windowIcon << QSize(0, 64);
    QTest::newRow("missing") << QStringLiteral(":/icons/launcher-48.rgba") << QSize(48, 48);
    QTest::newRow("a PNG") << QStringLiteral(":/icons/finish.png") << QSize(64, 64);
}

void TestRawPicture::nullForWhatDoesNotFit()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QVERIFY(RawPicture::image(path, size).isNull());
}

QTEST_MAIN(TestRawPicture)
#include "tst_rawpicture.moc"
