/*
 * Tests AppStartup's start-up steps on the running application: its identity, the choice between
 * an external style sheet in a given folder and the embedded one, the font, and the window icon.
 * Each style test gets a fresh folder and an unstyled application from init(), applies a sheet,
 * then reads how a polished Data screen label comes out.
 */
#include "appstartup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QtTest>

namespace {

// The bold weight, pixel size and text colour of a polished label: the parts of its look that the
// sheets set.
struct LabelLook
{
    bool bold;
    int pixelSize;
    QColor colour;
};

// Polishes a Data screen read-out under the application's current style sheet.
LabelLook dataVoltageLook()
{
    QWidget panel;
    // Both object names are set so that rules selecting the panel or the label by name apply;
    // ensurePolished applies the sheet without showing a window.
    panel.setObjectName(QStringLiteral("dataTlo"));
    auto *label = new QLabel(QStringLiteral("13.37V"), &panel);
    label->setObjectName(QStringLiteral("dataVoltage"));
    label->ensurePolished();
    return {label->font().bold(), label->font().pixelSize(),
        label->palette().color(QPalette::WindowText)};
}

} // namespace

class TestAppStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void identity();
    void embeddedStyleSheetByDefault();
    void externalStyleSheetWins();
    void emptyExternalStyleSheetMeansNoStyle();
    void unreadableStyleSheetWarnsAndLeavesAppUnstyled();
    void prefersTheNarrowFont();
    void windowIconIsTheLauncherPng();

private:
    void writeExternalSheet(const QByteArray &content);
    QScopedPointer<QTemporaryDir> dir;
};

void TestAppStartup::init()
{
    // Each test gets a new folder, so a sheet written by one test is never found by the next, and
    // clearing the application's sheet removes the last test's style.
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    qApp->setStyleSheet(QString());
}

void TestAppStartup::writeExternalSheet(const QByteArray &content)
{
    QFile file(dir->filePath(QStringLiteral("application.qss")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestAppStartup::identity()
{
    AppStartup::applyIdentity();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("tervox3-monitor"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.10"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Kavrin"));
    QCOMPARE(QCoreApplication::organizationDomain(), QStringLiteral("kavrin.example"));
    // The installed desktop entry's name, reverse-DNS under the organisation's domain.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("example.kavrin.Tervox3Monitor"));
}

void TestAppStartup::embeddedStyleSheetByDefault()
{
    // With no application.qss in the folder, the embedded sheet is the one chosen.
    QCOMPARE(
        AppStartup::styleSheetPath(dir->path()), QStringLiteral(":/files/application-qvga.qss"));
    QVERIFY(AppStartup::applyStyleSheet(*qApp, dir->path()));
    const LabelLook look = dataVoltageLook();
    QVERIFY(look.bold);
    QCOMPARE(look.pixelSize, 24);
    QCOMPARE(look.colour, QColor(QStringLiteral("#00fc00")));
}

void TestAppStartup::externalStyleSheetWins()
{
    // NUL ends the sheet: whatever follows it is not read.
    writeExternalSheet(QByteArray("QLabel#dataVoltage { color: #123456; font-size: 31px; }\0"
                                  "QLabel#dataVoltage { color: #ff0000; }",
        95));
    QVERIFY(AppStartup::applyStyleSheet(*qApp, dir->path()));
    const LabelLook look = dataVoltageLook();
    QVERIFY(!look.bold);
    QCOMPARE(look.pixelSize, 31);
    QCOMPARE(look.colour, QColor(QStringLiteral("#123456")));
}

void TestAppStartup::emptyExternalStyleSheetMeansNoStyle()
{
    // An empty file still counts as found: it is chosen over the embedded sheet and leaves the
    // application with no style sheet.
    writeExternalSheet(QByteArray());
    QVERIFY(AppStartup::applyStyleSheet(*qApp, dir->path()));
    QVERIFY(qApp->styleSheet().isEmpty());
    QVERIFY(dataVoltageLook().colour != QColor(QStringLiteral("#00fc00")));
}

void TestAppStartup::unreadableStyleSheetWarnsAndLeavesAppUnstyled()
{
    // A folder of that name exists but cannot be read as a file, even by root.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("application.qss")));
    // ignoreMessage hides this exact warning, and the test fails if the warning is not given.
    QTest::ignoreMessage(QtWarningMsg, "Unable to open :/files/application.qss");
    QVERIFY(!AppStartup::applyStyleSheet(*qApp, dir->path()));
    QVERIFY(qApp->styleSheet().isEmpty());
}

void TestAppStartup::prefersTheNarrowFont()
{
    const QString family = QStringLiteral("Liberation Sans");
    QVERIFY2(QFontDatabase().families().contains(family),
        "scripts/install-deps installs fonts-liberation2");
    const QFont platformFont = QApplication::font();
    // The guard restores the platform font even when a check fails, so later tests start from it.
    const auto restore = qScopeGuard([&] { QApplication::setFont(platformFont); });
    AppStartup::applyFont();
    QCOMPARE(QApplication::font().family(), family);
    QCOMPARE(QApplication::font().pointSize(), platformFont.pointSize());
    // QFontInfo checks the family the font actually resolved to, not only the one requested.
    QCOMPARE(QFontInfo(QApplication::font()).family(), family);
}

// Set once on the application, so the main window's title bar and the task bar show
// it; the central widget carries none of its own.
void TestAppStartup::windowIconIsTheLauncherPng()
{
    AppStartup::applyWindowIcon();
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize> {QSize(64, 64)});
    const QImage shown = icon.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
    QImage theme(QStringLiteral(
        TERVOX3_SOURCE_DIR "/icons/hicolor/64x64/apps/example.kavrin.Tervox3Monitor.png"));
    QCOMPARE(shown, theme.convertToFormat(QImage::Format_ARGB32));
    QWidget window;
    // A new widget with no icon of its own reports the application's icon, with the same cache
    // key.
    QCOMPARE(window.windowIcon().cacheKey(), icon.cacheKey());
}

QTEST_MAIN(TestAppStartup)
#include "tst_appstartup.moc"
