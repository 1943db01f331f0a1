// Starts a program and watches the screen's centre pixel, for the start-up
// and idle benchmarks (bench/startup.sh, bench/idle_cpu.sh):
//   qv-window-probe [options] -- program [arguments]
//     --colour RRGGBB     the first frame with content shows this colour at the
//                         screen's centre (default: any colour but black)
//     --content-line TEXT the content is there once the program writes a line
//                         holding TEXT to its standard error (a debug line),
//                         instead of a colour on screen
//     --memory-after S    read the program's resident memory S seconds after
//                         that frame (default 5)
//     --cpu-after S       measure the program's CPU share from S seconds after
//     --cpu-for S         that frame, for S seconds (default: not measured)
//     --cpu-once-gone DX,DY  ... counting the S seconds from when that colour
//                         has left the point DX,DY away from the centre and
//                         the point has settled (a splash that is over), not
//                         from the first frame
// Prints one line of key=value pairs: first_content_ms (from the start of the
// program), content_cpu_ms (the processor time the program used until then,
// all threads; steadier than the wall-clock time on a busy machine), rss_kb,
// anon_kb, file_kb and, when asked, content_gone_ms and cpu_percent (of one
// core, all threads). Runs under X (xcb); the program must put its window
// over the screen's centre. Ends the program afterwards.

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Fields of /proc/<pid>/status in kB, by name ("VmRSS", "RssAnon", ...).
qint64 statusField(qint64 pid, const QByteArray &name)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// User plus system time of the whole process (every thread), in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    // The command name may hold blanks; the fields after it are plain.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the whole line, 12 and 13 here.
    return fields.size() > 13 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("colour"), QStringLiteral("Content colour."), QStringLiteral("RRGGBB")});
    parser.addOption({QStringLiteral("memory-after"), QStringLiteral("Seconds."), QStringLiteral("S"),
        QStringLiteral("5")});
    parser.addOption({QStringLiteral("content-line"), QStringLiteral("Content line on standard error."),
        QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("cpu-after"), QStringLiteral("Seconds."), QStringLiteral("S")});
    parser.addOption({QStringLiteral("cpu-for"), QStringLiteral("Seconds."), QStringLiteral("S")});
    parser.addOption({QStringLiteral("cpu-once-gone"), QStringLiteral("Wait for the content colour to go."),
        QStringLiteral("DX,DY")});
    parser.addPositionalArgument(QStringLiteral("program"), QStringLiteral("The program and its arguments."));
    parser.process(app);
    const QStringList command = parser.positionalArguments();
    if (command.isEmpty())
        parser.showHelp(2);

    QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint centre = screen->geometry().center();
    const bool anyColour = !parser.isSet(QStringLiteral("colour"));
    const QByteArray contentLine = parser.value(QStringLiteral("content-line")).toUtf8();
    const QRgb wanted = 0xFF000000 | parser.value(QStringLiteral("colour")).toUInt(nullptr, 16);
    const int memoryAfter = qRound(parser.value(QStringLiteral("memory-after")).toDouble() * 1000);
    const bool measureCpu = parser.isSet(QStringLiteral("cpu-for"));
    const int cpuAfter = qRound(parser.value(QStringLiteral("cpu-after")).toDouble() * 1000);
    const int cpuFor = qRound(parser.value(QStringLiteral("cpu-for")).toDouble() * 1000);
    const bool cpuOnceGone = parser.isSet(QStringLiteral("cpu-once-gone"));
    const QStringList goneOffset = parser.value(QStringLiteral("cpu-once-gone")).split(u',');
    const QPoint gonePoint = centre + QPoint(goneOffset.value(0).toInt(), goneOffset.value(1).toInt());

    QProcess program;
    program.setProcessChannelMode(
        contentLine.isEmpty() ? QProcess::ForwardedErrorChannel : QProcess::SeparateChannels);
    program.setStandardOutputFile(QProcess::nullDevice());
    QTextStream out(stdout);
    QStringList results;
    int pending = 1 + (measureCpu ? 1 : 0);
    const auto finish = [&] {
        if (--pending > 0)
            return;
        out << results.join(u' ') << Qt::endl;
        program.terminate();
        if (!program.waitForFinished(3000))
            program.kill();
        app.quit();
    };

    // Whether the centre pixel shows the content colour.
    const auto shows = [&](QRgb pixel) {
        return anyColour ? qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) != qRgb(0, 0, 0)
                         : (pixel | 0xFF000000) == wanted;
    };

    QElapsedTimer clock;
    QTimer poll;
    poll.setInterval(1);
    bool contentSeen = false;
    // Runs once the content is there.
    std::function<void()> onContent;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (program.state() == QProcess::NotRunning) {
            QTextStream(stderr) << "window-probe: the program ended before showing its content\n";
            app.exit(1);
            return;
        }
        if (!contentSeen && !contentLine.isEmpty()) {
            if (clock.elapsed() > 30000) {
                QTextStream(stderr) << "window-probe: no content line after 30 s\n";
                app.exit(1);
            }
            return;
        }
        if (!shows(screen->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage().pixel(0, 0))) {
            if (clock.elapsed() > 30000) {
                QTextStream(stderr) << "window-probe: no content after 30 s\n";
                app.exit(1);
            }
            return;
        }
        onContent();
    });
    QByteArray errors;
    QObject::connect(&program, &QProcess::readyReadStandardError, &app, [&] {
        errors += program.readAllStandardError();
        for (qsizetype end = errors.indexOf('\n'); end >= 0; end = errors.indexOf('\n')) {
            const QByteArray line = errors.left(end + 1);
            errors.remove(0, end + 1);
            QTextStream(stderr) << line;
            if (!contentSeen && line.contains(contentLine))
                onContent();
        }
    });
    onContent = [&] {
        contentSeen = true;
        poll.stop();
        const qint64 pid = program.processId();
        results << QStringLiteral("first_content_ms=%1").arg(clock.elapsed())
                << QStringLiteral("content_cpu_ms=%1").arg(cpuTicks(pid) * 1000 / sysconf(_SC_CLK_TCK));
        QTimer::singleShot(memoryAfter, &app, [&, pid] {
            results << QStringLiteral("rss_kb=%1").arg(statusField(pid, "VmRSS"))
                    << QStringLiteral("anon_kb=%1").arg(statusField(pid, "RssAnon"))
                    << QStringLiteral("file_kb=%1").arg(statusField(pid, "RssFile"));
            finish();
        });
        if (!measureCpu)
            return;
        const auto measure = [&, pid] {
            QTimer::singleShot(cpuAfter, &app, [&, pid] {
                const qint64 before = cpuTicks(pid);
                QElapsedTimer span;
                span.start();
                QTimer::singleShot(cpuFor, &app, [&, pid, before, span] {
                    const double seconds = double(cpuTicks(pid) - before) / double(sysconf(_SC_CLK_TCK));
                    results << QStringLiteral("cpu_percent=%1")
                                   .arg(100.0 * seconds / (double(span.elapsed()) / 1000), 0, 'f', 1);
                    finish();
                });
            });
        };
        if (!cpuOnceGone) {
            measure();
            return;
        }
        // Every quarter second: gone once the point no longer shows the
        // colour and has stopped changing (by more than a few levels) from
        // one look to the next, so that a fade is over.
        auto *gone = new QTimer(&app);
        gone->setInterval(250);
        auto last = std::make_shared<std::optional<QRgb>>();
        QObject::connect(gone, &QTimer::timeout, &app, [&, gone, measure, last] {
            const QRgb pixel
                = screen->grabWindow(0, gonePoint.x(), gonePoint.y(), 1, 1).toImage().pixel(0, 0);
            const bool still = *last && std::abs(qRed(pixel) - qRed(**last)) <= 4
                && std::abs(qGreen(pixel) - qGreen(**last)) <= 4
                && std::abs(qBlue(pixel) - qBlue(**last)) <= 4;
            *last = pixel;
            if (shows(pixel) || !still) {
                if (clock.elapsed() > 60000) {
                    QTextStream(stderr) << "window-probe: the content did not go within 60 s\n";
                    app.exit(1);
                }
                return;
            }
            gone->stop();
            results << QStringLiteral("content_gone_ms=%1").arg(clock.elapsed());
            measure();
        });
        gone->start();
    };

    clock.start();
    program.start(command.first(), command.mid(1));
    poll.start();
    return app.exec();
}
