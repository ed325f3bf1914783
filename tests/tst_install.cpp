#include "appstartup.h"
#include "extrasmodule.h"
#include "modulefolders.h"
#include "mosquittoapi.h"
#include "mosquittolibrary.h"
#include "notifier.h"
#include "recordingsui.h"
#include "soundfile.h"
#include "soundmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLibrary>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

const QString appId = QStringLiteral("example.kavrin.Tervox3Monitor");
const QString recordingType = QStringLiteral("application/x-tervox3-recording");

struct Run
{
    int exitCode = -1;
    QString output; // standard output and error together
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    // Minutes in the checked build beside another test: cpack compresses its large
    // programs with debug data. A run that ends sooner returns at once.
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Installs the build tree into a temporary prefix, as `cmake --install` does for a
// user or a package, and checks what arrived there.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void desktopEntryValidates();
    void metadataValidates();
    void recordingsHaveTheirFileType();
    void manualPages_data();
    void manualPages();
    void recorderServiceUnit();
    void packagePassesLintian();
    void iconsHaveTheirSizes_data();
    void iconsHaveTheirSizes();
    void soundModuleIsFoundFromTheProgram();
    void extrasModuleIsFoundFromTheProgram();
    void mosquittoModuleIsFoundFromTheProgram();
    void programLinksNoneOfTheExtrasLibraries_data();
    void programLinksNoneOfTheExtrasLibraries();
    void installedProgramRunsFromThePrefix();
    void soundsAreFoundInTheInstalledDataFolder();

private:
    QString installed(const QString &relative) const { return prefix.filePath(relative); }
    QTemporaryDir prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(prefix.isValid());
    const Run install = run(QStringLiteral(TERVOX3_CMAKE_COMMAND),
        {"--install", TERVOX3_BINARY_DIR, "--prefix", prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

void TestInstall::installedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");

    QTest::newRow("monitor") << "bin/tervox3-monitor" << true;
    QTest::newRow("tool") << "bin/tervox3-tool" << true;
    QTest::newRow("recorder") << "bin/tervox3d" << true;
    QTest::newRow("recorder service") << "lib/systemd/user/tervox3d.service" << false;
    QTest::newRow("recorder arguments example")
        << "share/doc/tervox3-monitor/tervox3d.conf.example" << false;
    QTest::newRow("MQTT contract") << "share/doc/tervox3-monitor/mqtt.md" << false;
    QTest::newRow("sound module") << QStringLiteral(TERVOX3_SOUND_MODULE_FILE) << false;
    QTest::newRow("extras module") << QStringLiteral(TERVOX3_EXTRAS_MODULE_FILE) << false;
    QTest::newRow("desktop entry") << "share/applications/" + appId + ".desktop" << false;
    QTest::newRow("metadata") << "share/metainfo/" + appId + ".metainfo.xml" << false;
    QTest::newRow("recording file type") << "share/mime/packages/" + appId + ".xml" << false;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QTest::addRow("icon %d", size)
            << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId)
            << false;
    }
    QTest::newRow("scalable icon")
        << "share/icons/hicolor/scalable/apps/" + appId + ".svg" << false;
    for (const char *sound : {"end", "aborted", "error"}) {
        QTest::addRow("sound %s", sound)
            << QStringLiteral("share/tervox3-monitor/sounds/%1.wav").arg(QLatin1String(sound))
            << false;
    }
    QTest::newRow("monitor manual") << "share/man/man1/tervox3-monitor.1.gz" << false;
    QTest::newRow("tool manual") << "share/man/man1/tervox3-tool.1.gz" << false;
    QTest::newRow("recorder manual") << "share/man/man1/tervox3d.1.gz" << false;
    QTest::newRow("copyright") << "share/doc/tervox3-monitor/copyright" << false;
    QTest::newRow("changelog") << "share/doc/tervox3-monitor/changelog.gz" << false;
}

void TestInstall::installedFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    QVERIFY(file.size() > 0);
    QCOMPARE(file.isExecutable(), executable);
    // Installed as committed: the sounds and the theme's icons come from the generator.
    if (path.contains(QLatin1String("/sounds/")))
        QCOMPARE(contents(file.filePath()),
            contents(QStringLiteral(TERVOX3_SOURCE_DIR "/sounds/") + file.fileName()));
}

void TestInstall::desktopEntryValidates()
{
    const QString entry = installed("share/applications/" + appId + ".desktop");
    const Run validate = run(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(
        validate.exitCode == 0 && validate.output.trimmed().isEmpty(), qPrintable(validate.output));
    const QString text = QString::fromUtf8(contents(entry));
    // On X11 the window's class is the application's name: the launcher names the same,
    // so that a dock ties the window to it. Opened files come as paths.
    AppStartup::applyIdentity();
    for (const QString &line : QStringList {"Exec=tervox3-monitor %F\n", "Icon=" + appId,
             QStringLiteral("Categories=Utility;Electronics;"), QStringLiteral("Keywords="),
             "StartupWMClass=" + QCoreApplication::applicationName() + "\n",
             "MimeType=" + recordingType + ";\n"})
        QVERIFY2(text.contains(line), qPrintable(line));
}

// With the package's data folder among the system's, a file named *.acp is a recording
// and the monitor is the program that opens it.
void TestInstall::recordingsHaveTheirFileType()
{
    const QByteArray saved = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(installed("share")));
    const QMimeType type = QMimeDatabase().mimeTypeForFile(
        QStringLiteral("2026-05-01_14-30-05_C04-7.acp"), QMimeDatabase::MatchExtension);
    qputenv("XDG_DATA_DIRS", saved);
    QCOMPARE(type.name(), recordingType);
    QVERIFY(type.inherits(QStringLiteral("text/plain")));
    QVERIFY(!type.comment().isEmpty());

    // The system's own tool reads it without a complaint.
    QTemporaryDir data;
    QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("mime/packages"))));
    QVERIFY(QFile::copy(installed("share/mime/packages/" + appId + ".xml"),
        data.filePath("mime/packages/" + appId + ".xml")));
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), data.path());
    update.setProcessEnvironment(environment);
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(QStringLiteral("update-mime-database"), {data.filePath("mime")});
    QVERIFY(update.waitForFinished(60000));
    const QByteArray said = update.readAll();
    QVERIFY2(update.exitCode() == 0 && said.trimmed().isEmpty(), said.constData());
    QVERIFY(QFileInfo(data.filePath(QStringLiteral("mime/application/x-tervox3-recording.xml")))
                .isFile());
}

void TestInstall::metadataValidates()
{
    const QString metadata = installed("share/metainfo/" + appId + ".metainfo.xml");
    const Run validate
        = run(QStringLiteral("appstreamcli"), {"validate", "--pedantic", "--no-net", metadata});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.output));
    // Not even a pedantic remark, but on the id itself: its top-level domain is the
    // reserved "example" and it is written in camel case, as the desktop entry, the
    // icons and the settings know it.
    const QStringList idRemarks {
        QStringLiteral("cid-maybe-not-rdns"), QStringLiteral("cid-contains-uppercase-letter")};
    for (const QString &line : validate.output.split(QLatin1Char('\n'))) {
        const bool remark = QRegularExpression(QStringLiteral("^[EWIP]: ")).match(line).hasMatch();
        const bool onTheId = std::any_of(idRemarks.cbegin(), idRemarks.cend(),
            [&line](const QString &tag) { return line.contains(tag); });
        const bool mild
            = line.startsWith(QLatin1String("I: ")) || line.startsWith(QLatin1String("P: "));
        QVERIFY2(!remark || (mild && onTheId), qPrintable(validate.output));
    }
    const QString text = QString::fromUtf8(contents(metadata));
    for (const QString &part : QStringList {"<id>" + appId + "</id>",
             "<launchable type=\"desktop-id\">" + appId + ".desktop</launchable>",
             QStringLiteral("<metadata_license>CC0-1.0</metadata_license>"),
             QStringLiteral("<project_license>GPL-3.0-or-later</project_license>"),
             QStringLiteral("<content_rating type=\"oars-1.1\"/>"),
             QStringLiteral("<binary>tervox3-monitor</binary>"),
             QStringLiteral("<binary>tervox3-tool</binary>"),
             "<mediatype>" + recordingType + "</mediatype>"})
        QVERIFY2(text.contains(part), qPrintable(part));
}

void TestInstall::manualPages_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("options"); // as its --help lists them
    QTest::newRow("monitor") << "tervox3-monitor" << QStringList {"\\-\\-demo", "RECORDING"};
    // Each command's own options too.
    QTest::newRow("tool") << "tervox3-tool"
                          << QStringList {"summary", ".SS \"The play command\"",
                                 "\\-\\-drop\\-after", ".SS \"The csv command\"",
                                 ".SS \"The plot command\"", "\\-\\-cells", "\\-\\-process",
                                 "\\-\\-version"};
    QTest::newRow("recorder") << "tervox3d"
                              << QStringList {"\\-\\-charger", "\\-\\-mqtt\\-password\\-file",
                                     "\\-\\-allow\\-remote\\-stop", "tervox3d.service"};
}

// Written by help2man from the program's own --help, so the page lists its options,
// with what --help does not tell in sections of their own.
void TestInstall::manualPages()
{
    QFETCH(QString, program);
    QFETCH(QStringList, options);
    const Run page = run(QStringLiteral("gzip"),
        {"-dc", installed(QStringLiteral("share/man/man1/%1.1.gz").arg(program))});
    QCOMPARE(page.exitCode, 0);
    QVERIFY2(
        page.output.contains(QStringLiteral(".TH ") + program.toUpper() + QStringLiteral(" \"1\""))
            || page.output.contains(
                QStringLiteral(".TH ") + program.toUpper() + QStringLiteral(" 1")),
        qPrintable(page.output.left(400)));
    QVERIFY(page.output.contains(QLatin1String("help2man")));
    for (const QString &option : options)
        QVERIFY2(page.output.contains(option), qPrintable(option));
    QVERIFY(page.output.contains(QLatin1String("2.10")));
    for (const char *section :
        {".SH FILES", ".SH \"EXIT STATUS\"", ".SH EXAMPLES", ".SH \"SEE ALSO\""})
        QVERIFY2(page.output.contains(QLatin1String(section)), section);

    // As lintian reads it: man renders it at 80 columns without a warning.
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    man.setProcessEnvironment(environment);
    man.start(QStringLiteral("man"),
        {"--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z",
            installed(QStringLiteral("share/man/man1/%1.1.gz").arg(program))});
    QVERIFY(man.waitForFinished(60000));
    QCOMPARE(man.exitCode(), 0);
    const QByteArray warnings = man.readAllStandardError();
    QVERIFY2(warnings.isEmpty(), warnings.constData());
}

// The Debian package as cpack makes it, checked as Debian checks packages.
// The service starts the installed recorder with the arguments of the user's file.
void TestInstall::recorderServiceUnit()
{
    QFile unit(installed(QStringLiteral("lib/systemd/user/tervox3d.service")));
    QVERIFY(unit.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(unit.readAll());
    QVERIFY(text.contains(QStringLiteral("EnvironmentFile=%E/tervox3d/tervox3d.conf")));
    const QRegularExpression exec(
        QStringLiteral("^ExecStart=(\\S+) \\$TERVOX3D_ARGS$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = exec.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    QVERIFY(match.captured(1).endsWith(QStringLiteral("/bin/tervox3d")));
    QVERIFY(text.contains(QStringLiteral("WantedBy=default.target")));
    if (!QStandardPaths::findExecutable(QStringLiteral("systemd-analyze")).isEmpty()) {
        const Run verify = run(
            QStringLiteral("systemd-analyze"), {"--user", "verify", "--man=no", unit.fileName()});
        QVERIFY2(!verify.output.contains(QLatin1String("Unknown")), qPrintable(verify.output));
    }
}

void TestInstall::packagePassesLintian()
{
#if QT_VERSION_MAJOR != 5
    QSKIP("the Debian package is made from the Qt 5 build alone");
#endif
    QTemporaryDir output;
    const Run cpack = run(QStringLiteral("cpack"),
        {"-G", "DEB", "-B", output.path(), "--config",
            QStringLiteral(TERVOX3_BINARY_DIR "/CPackConfig.cmake")});
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
    const QStringList debs = QDir(output.path()).entryList({QStringLiteral("*.deb")});
    QCOMPARE(debs.size(), 1);
    const QString deb = QDir(output.path()).filePath(debs.first());

    const Run fields = run(QStringLiteral("dpkg-deb"), {"--field", deb, "Depends"});
    QVERIFY2(fields.output.contains(QLatin1String("libqt5sql5-sqlite")), qPrintable(fields.output));
    const Run lintian = run(QStringLiteral("lintian"), {"--fail-on", "error,warning", deb});
    QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.output));
    QVERIFY2(!QRegularExpression(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption)
                  .match(lintian.output)
                  .hasMatch(),
        qPrintable(lintian.output));
}

void TestInstall::iconsHaveTheirSizes_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void TestInstall::iconsHaveTheirSizes()
{
    QFETCH(int, size);
    const QImage icon(
        installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId)));
    QCOMPARE(icon.size(), QSize(size, size));
}

// The installed monitor finds its sound module from its own folder.
void TestInstall::soundModuleIsFoundFromTheProgram()
{
    const QStringList folders = SoundModule::folders(installed("bin"));
    QVERIFY(QFileInfo::exists(
        QDir(folders.last())
            .filePath(QFileInfo(QStringLiteral(TERVOX3_SOUND_MODULE_FILE)).fileName())));
    SoundModule module(installed("bin"));
    QVERIFY(module.player());
}

// The installed monitor finds its extras module from its own folder, and the module
// offers the Recordings window and the notifier.
void TestInstall::extrasModuleIsFoundFromTheProgram()
{
    const QStringList folders = ModuleFolders::of(installed("bin"));
    QCOMPARE(
        QFileInfo(QDir(folders.last())
                      .filePath(QFileInfo(QStringLiteral(TERVOX3_EXTRAS_MODULE_FILE)).fileName()))
            .absoluteFilePath(),
        QFileInfo(installed(QStringLiteral(TERVOX3_EXTRAS_MODULE_FILE))).absoluteFilePath());
    QLibrary module(QDir(folders.last()).filePath(ExtrasModule::fileName()));
    QVERIFY2(module.load(), qPrintable(module.errorString()));
    QVERIFY(module.resolve(TERVOX3_RECORDINGS_UI_FACTORY));
    QVERIFY(module.resolve(TERVOX3_NOTIFIER_FACTORY));
}

// The installed monitor finds the mosquitto module from its own folder, and the
// module's functions are libmosquitto's.
void TestInstall::mosquittoModuleIsFoundFromTheProgram()
{
    QString error;
    const MosquittoApi *api = MosquittoLibrary::load(ModuleFolders::of(installed("bin")), &error);
    QVERIFY2(api, qPrintable(error));
    QCOMPARE(QString::fromUtf8(api->strerror(MOSQ_ERR_NO_CONN)),
        QString::fromUtf8(mosquitto_strerror(MOSQ_ERR_NO_CONN)));
}

void TestInstall::programLinksNoneOfTheExtrasLibraries_data()
{
    QTest::addColumn<QString>("library");
    const QString qt = QStringLiteral("libQt%1").arg(QT_VERSION_MAJOR);
    for (const char *module : {"Sql", "Svg", "PrintSupport", "DBus"})
        QTest::newRow(module) << qt + QLatin1String(module);
    QTest::newRow("QCustomPlot") << QStringLiteral("libqcustomplot");
    QTest::newRow("mosquitto") << QStringLiteral("libmosquitto");
}

// The monitor starts without the libraries of the Recordings window, of the
// notifications and of MQTT publishing: only the extras and mosquitto modules link them. What the
// program itself needs counts (its NEEDED entries): Qt 6's Gui library brings D-Bus along by
// itself.
void TestInstall::programLinksNoneOfTheExtrasLibraries()
{
    QFETCH(QString, library);
    const Run readelf = run(QStringLiteral("readelf"), {"-d", installed("bin/tervox3-monitor")});
    QCOMPARE(readelf.exitCode, 0);
    QVERIFY(readelf.output.contains(QStringLiteral("libQt%1Widgets").arg(QT_VERSION_MAJOR)));
    QVERIFY2(!readelf.output.contains(library, Qt::CaseInsensitive), qPrintable(readelf.output));
}

// Nothing points back into the build tree: the installed program runs alone.
void TestInstall::installedProgramRunsFromThePrefix()
{
    const Run version = run(installed("bin/tervox3-monitor"), {"--version"});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.output, QStringLiteral("tervox3-monitor 2.10\n"));
}

// The installed program's own folder holds no sounds; the data folder under the
// prefix does, and the look-up finds it through the system's data folders.
void TestInstall::soundsAreFoundInTheInstalledDataFolder()
{
    const QByteArray saved = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(installed("share")));
    const QStringList folders = SoundFile::dataFolders();
    qputenv("XDG_DATA_DIRS", saved);
    const QString binDir = installed("bin");
    for (const char *sound : {"end", "aborted", "error"}) {
        QCOMPARE(
            SoundFile::eventSoundPath(binDir, folders, QLatin1String(sound), QStringLiteral("pl")),
            installed(
                QStringLiteral("share/tervox3-monitor/sounds/%1.wav").arg(QLatin1String(sound))));
    }
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
