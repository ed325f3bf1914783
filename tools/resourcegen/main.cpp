/*
 * Generates resource files from the command line: each of the four options names a directory, and
 * each option given makes the matching generator write its files there. The options run in a fixed
 * order (recordings, images, theme icons, sounds). Each one first gets its directory from
 * ensureDir, and the first failure ends the run with exit code 1 after a message on standard
 * error. Pictures go through writeImage, which reads each one back; raw bytes such as the
 * recordings, sounds, pixel dump and SVG go through writeFile.
 */
#include "demorecordinggenerator.h"
#include "resourceimages.h"
#include "soundgenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTextStream>

namespace {

// One stream on stderr shared by every error message; the function-local static is created on
// first use.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A short write counts as failure just like a failed open, so a file is reported as written
    // only when the byte count matches content.size().
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        err() << "cannot write " << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    return true;
}

bool writeRecordings(const QDir &dir)
{
    for (const QString &name : DemoRecordingGenerator::names()) {
        // Stops at the first file that cannot be written; files written before it are left as they
        // are.
        if (!writeFile(dir.filePath(name + QStringLiteral(".acp")),
                DemoRecordingGenerator::fileContent(name)))
            return false;
    }
    return true;
}

// Writes one picture and reads it back, so a missing image plugin (the icon needs
// the ico plugin) shows here and not as an empty icon in the program.
bool writeImage(const QString &path, const QImage &image)
{
    // The writer takes its format from the file suffix, so ic_launcher.ico goes through the ico
    // writer and the other names through PNG.
    QImageWriter writer(path);
    // Best PNG compression; the ico writer ignores it.
    writer.setQuality(0);
    if (!writer.write(image)) {
        err() << "cannot write " << path << ": " << writer.errorString() << Qt::endl;
        return false;
    }
    QImageReader reader(path);
    const QImage back = reader.read();
    // Only the size is compared: a failed read returns a null image of size 0 x 0, which differs
    // from any non-empty picture.
    if (back.size() != image.size()) {
        err() << "cannot read back " << path << ": " << reader.errorString() << Qt::endl;
        return false;
    }
    return true;
}

bool writeImages(const QDir &dir)
{
    for (const ResourceImages::Entry &entry : ResourceImages::all()) {
        if (!writeImage(dir.filePath(entry.fileName), entry.image))
            return false;
    }
    // The raw pixel dump has no image format, so it goes through writeFile, and only after all
    // pictures succeeded.
    return writeFile(
        dir.filePath(QStringLiteral("launcher-64.rgba")), ResourceImages::windowIconRgba());
}

bool writeSounds(const QDir &dir)
{
    for (const SoundGenerator::Entry &entry : SoundGenerator::all()) {
        if (!writeFile(dir.filePath(entry.fileName), entry.wav))
            return false;
    }
    return true;
}

// The launcher icon in the layout of the desktop's hicolor theme, named by the
// application id: SIZExSIZE/apps/ID.png and scalable/apps/ID.svg.
bool writeThemeIcons(const QDir &dir)
{
    const QString id = QStringLiteral(TERVOX3_APP_ID);
    for (int size : ResourceImages::themeSizes()) {
        // For size 48 this gives 48x48/apps, which mkpath creates below dir together with any
        // missing parents.
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!dir.mkpath(folder)
            || !writeImage(dir.filePath(folder + QLatin1Char('/') + id + QStringLiteral(".png")),
                ResourceImages::launcher(size)))
            return false;
    }
    return dir.mkpath(QStringLiteral("scalable/apps"))
        && writeFile(dir.filePath(QStringLiteral("scalable/apps/") + id + QStringLiteral(".svg")),
            ResourceImages::launcherSvg());
}

bool ensureDir(const QString &path, QDir *dir)
{
    *dir = QDir(path);
    // mkpath(".") creates the directory with its missing parents and also succeeds when it already
    // exists, so a rerun into the same directory works.
    if (dir->mkpath(QStringLiteral(".")))
        return true;
    err() << "cannot create " << path << Qt::endl;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tervox3-resourcegen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main",
        "Writes the demo recordings, the pictures of the embedded resources, the "
        "launcher icon of the desktop theme and the default sounds."));
    parser.addHelpOption();
    const QCommandLineOption recordings(QStringLiteral("recordings"),
        QCoreApplication::translate("main", "Write the five demo recordings (*.acp) into <dir>."),
        QStringLiteral("dir"));
    const QCommandLineOption images(QStringLiteral("images"),
        QCoreApplication::translate(
            "main", "Write the nine pictures and the window icon's pixels into <dir>."),
        QStringLiteral("dir"));
    const QCommandLineOption themeIcons(QStringLiteral("theme-icons"),
        QCoreApplication::translate(
            "main", "Write the launcher icon of the hicolor icon theme into <dir>."),
        QStringLiteral("dir"));
    const QCommandLineOption sounds(QStringLiteral("sounds"),
        QCoreApplication::translate("main", "Write the three default sounds (*.wav) into <dir>."),
        QStringLiteral("dir"));
    parser.addOption(recordings);
    parser.addOption(images);
    parser.addOption(themeIcons);
    parser.addOption(sounds);
    // process() handles --help and exits on unknown options; showHelp(1) below also exits, with
    // code 1, when no output option was given.
    parser.process(app);
    if (!parser.isSet(recordings) && !parser.isSet(images) && !parser.isSet(themeIcons)
        && !parser.isSet(sounds))
        parser.showHelp(1);

    // One QDir shared by every step; ensureDir replaces it with the directory of the option being
    // handled.
    QDir dir;
    if (parser.isSet(recordings)
        && !(ensureDir(parser.value(recordings), &dir) && writeRecordings(dir)))
        return 1;
    if (parser.isSet(images) && !(ensureDir(parser.value(images), &dir) && writeImages(dir)))
        return 1;
    if (parser.isSet(themeIcons)
        && !(ensureDir(parser.value(themeIcons), &dir) && writeThemeIcons(dir)))
        return 1;
    if (parser.isSet(sounds) && !(ensureDir(parser.value(sounds), &dir) && writeSounds(dir)))
        return 1;
    return 0;
}
