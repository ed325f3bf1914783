// Time and peak memory of the recording tool on a recording far longer than any
// charge: one charge of N lines (default 3 million, some 480 MB; the first argument
// sets N), 2 s apart, its voltage rising and its current falling with a ripple.
// Runs `tervox3-tool summary`, `check` and `plot` on it, each as a process of its
// own, and prints the wall time and the peak resident memory of each.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

constexpr qint64 DefaultLines = 3000000;

bool writeRecording(const QString &path, qint64 lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    char line[256];
    for (qint64 i = 0; i < lines; ++i) {
        const bool last = i == lines - 1;
        const int cell = int(3300 + 350 * i / lines + (i % 97 == 0 ? 15 : 0));
        const int current = int(2000 - 1800 * i / lines + (i % 13) * 3);
        const int n = std::snprintf(line, sizeof line,
            "#04C07__%c%cB2,%05lld,%05d,%05d,%03d,%05lld,00050,%04d,0,%04d,0,%04d,0,%04d,0,"
            "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0"
            "\r\n",
            last ? 'E' : '_', last ? 'E' : '_', 2 * i, 4 * cell, current, 250 + int(i % 200) / 4,
            i / 1000 % 100000, cell, cell + 1, cell, cell + 2);
        chunk.append(line, n);
        if (chunk.size() > (1 << 20)) {
            if (file.write(chunk) != chunk.size())
                return false;
            chunk.clear();
        }
    }
    return file.write(chunk) == chunk.size();
}

struct Measure
{
    int exitCode = -1;
    double seconds = 0;
    long peakKiB = 0;
};

// The peak memory of one child, from wait4: QProcess does not give it.
Measure run(const QString &program, const QStringList &arguments)
{
    std::vector<QByteArray> encoded {QFile::encodeName(program)};
    for (const QString &argument : arguments)
        encoded.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    Measure measure;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ) != 0)
        return measure;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    struct rusage usage;
    if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status))
        measure.exitCode = WEXITSTATUS(status);
    measure.seconds = clock.elapsed() / 1000.0;
    measure.peakKiB = usage.ru_maxrss;
    return measure;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    bool ok = true;
    const qint64 lines
        = app.arguments().size() > 1 ? app.arguments().at(1).toLongLong(&ok) : DefaultLines;
    if (!ok || lines < 1) {
        out << "usage: bench_longrecording [LINES]\n";
        return 2;
    }
    const QString tool = app.applicationDirPath() + QStringLiteral("/../tools/tervox3-tool");
    QTemporaryDir dir;
    const QString recording = dir.filePath(QStringLiteral("long.acp"));
    if (!writeRecording(recording, lines)) {
        out << "cannot write " << recording << '\n';
        return 1;
    }
    out << "recording: " << lines << " lines, " << QFile(recording).size() / (1024 * 1024)
        << " MiB\n";
    const QString picture = dir.filePath(QStringLiteral("long.png"));
    const QList<QStringList> commands {{"summary", recording}, {"check", recording},
        {"plot", recording, "-o", picture}, {"plot", recording, "-o", picture, "--cells"}};
    for (const QStringList &command : commands) {
        const Measure measure = run(tool, command);
        out << qSetFieldWidth(14) << Qt::left
            << command.first() + (command.contains("--cells") ? " --cells" : "")
            << qSetFieldWidth(0) << "exit " << measure.exitCode << ", "
            << QString::number(measure.seconds, 'f', 1) << " s, peak RSS " << measure.peakKiB / 1024
            << " MiB\n";
        out.flush();
    }
    return 0;
}
