#include "afterfirstpaint.h"
#include "appstartup.h"
#include "imageplugins.h"
#include "maindialog.h"
#include "testsupport.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The window starts as the program starts it, in a process of its own: none of its
// pictures may bring Qt's image-format plugins in.
class TestStartupImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowStartsWithoutImagePlugins();
    void menuBarOverflowButtonStillShowsItsIcon();
};

void TestStartupImages::initTestCase()
{
    TestSupport::isolateSettings();
}

void TestStartupImages::windowStartsWithoutImagePlugins()
{
    QVERIFY(!imagePluginLoaded());
    const QTemporaryDir programDir; // no application.qss: the embedded look
    AppStartup::applyFont();
    QVERIFY(AppStartup::applyStyleSheet(*qApp, programDir.path()));
    MainDialog window(StartOptions {}, nullptr);
    new AfterFirstPaint(&window, &AppStartup::applyWindowIcon);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    auto *tabs = window.findChild<QTabWidget *>();
    QVERIFY(tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QVERIFY(!window.grab().isNull());
    }
    QVERIFY(!imagePluginLoaded());
}

// The overflow button's icon is made when the button is drawn, not before.
void TestStartupImages::menuBarOverflowButtonStillShowsItsIcon()
{
    QMenuBar bar;
    for (const char *title : {"Program", "Charger", "Replay", "Recordings", "Help"})
        bar.addMenu(QString::fromLatin1(title));
    bar.resize(80, 30); // too narrow for the menus: the rest goes behind ">>"
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    auto *overflow = bar.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow);
    QTRY_VERIFY(overflow->isVisible());
    QVERIFY(!overflow->icon().isNull());
    const auto *look = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(look);
    const QIcon drawn
        = look->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QCOMPARE(overflow->icon().pixmap(16, 16).toImage(), drawn.pixmap(16, 16).toImage());
    QVERIFY(!overflow->grab().isNull());
}

QTEST_MAIN(TestStartupImages)
#include "tst_startupimages.moc"
