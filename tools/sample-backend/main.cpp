/*
 * Starts the sample backend from the command line and runs it until the event loop ends. Options
 * are parsed and checked first, then the sample data is loaded, the backend built from both, and
 * listening begun; a failure at any stage prints one line and leaves with a non-zero code. Lines
 * about the running backend come only after listening has succeeded, so the ports in them are the
 * real ones.
 */
#include "sample_backend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>

#include <cstdio>
#include <memory>

using namespace qv::sample;

namespace {

// Console lines are what a developer (and the test harness) reads, so each
// one goes out whole and at once.
void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    // Output to a pipe is normally buffered in blocks, so without the flush a harness waiting for
    // the listening line might not see it.
    std::fflush(stdout);
}

} // namespace

// Leaves with 2 when an argument or the sample data is unusable and with 1 when the address or
// port cannot be listened on.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qv-sample-backend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The local backend with sample data for development and tests."));
    parser.addHelpOption();
    const QCommandLineOption addressOption(QStringLiteral("address"),
        QStringLiteral("Address to listen on (default 127.0.0.1; only loopback unless you say otherwise)."),
        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(QStringLiteral("port"),
        QStringLiteral("Port to listen on (default 8787; 0 takes a free one)."), QStringLiteral("port"),
        QStringLiteral("8787"));
    const QCommandLineOption hubPortOption(QStringLiteral("hub-port"),
        QStringLiteral("Port of the hubs (default 0: a free one; clients reach them through negotiate on the "
                       "main port)."),
        QStringLiteral("port"), QStringLiteral("0"));
    // QV_SAMPLE_BACKEND_DATA must be defined by the build as a quoted string, since QStringLiteral
    // needs a literal.
    const QCommandLineOption dataOption(QStringLiteral("data"),
        QStringLiteral("Sample data file (default: the data/sample.json next to the sources)."),
        QStringLiteral("file"), QStringLiteral(QV_SAMPLE_BACKEND_DATA));
    const QCommandLineOption olderOption(QStringLiteral("older-backend"),
        QStringLiteral("Behave as an older backend without these fields, arguments or input types "
                       "(comma-separated; \"Owner.name\" narrows a name to one type or field)."),
        QStringLiteral("names"));
    const QCommandLineOption closedOption(QStringLiteral("brain-break-closed"),
        QStringLiteral("Put brain break in a blackout (class hours) from now on for two hours."));
    const QCommandLineOption updateOption(QStringLiteral("update-available"),
        QStringLiteral("Offer a newer build of the app in the update feed (its download leads nowhere)."));
    parser.addOptions(
        {addressOption, portOption, hubPortOption, dataOption, olderOption, closedOption, updateOption});
    // Ends the process itself on --help or an unknown option, so the code below sees only options
    // declared above.
    parser.process(application);

    // QHostAddress parses numeric addresses and looks up no names, so "localhost" is translated by
    // hand; any other host name ends as null and is refused.
    const QString addressText = parser.value(addressOption);
    const QHostAddress address(
        addressText == QLatin1String("localhost") ? QStringLiteral("127.0.0.1") : addressText);
    if (address.isNull()) {
        say(QStringLiteral("Not an IP address: %1").arg(parser.value(addressOption)));
        return 2;
    }
    bool portOk = false;
    // Text such as "abc" or "-1" fails to parse, but 70000 does parse. The range check has to
    // catch it, as the later cast to quint16 would turn it into 4464.
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        say(QStringLiteral("Not a port number: %1").arg(parser.value(portOption)));
        return 2;
    }
    const uint hubPort = parser.value(hubPortOption).toUInt(&portOk);
    if (!portOk || hubPort > 65535) {
        say(QStringLiteral("Not a port number: %1").arg(parser.value(hubPortOption)));
        return 2;
    }

    // Declared outside the try block so that it is still there when the backend is built.
    SampleData data;
    try {
        data = SampleData::load(parser.value(dataOption));
    } catch (const std::exception &error) {
        say(QStringLiteral("Cannot load the sample data: %1").arg(QString::fromUtf8(error.what())));
        return 2;
    }

    SampleBackend::Options options;
    options.hubPort = quint16(hubPort);
    options.brainBreakClosed = parser.isSet(closedOption);
    options.updateAvailable = parser.isSet(updateOption);
    // "a, b,,c" gives the three names a, b and c: empty parts are skipped and surrounding spaces
    // trimmed.
    for (const QString &name : parser.value(olderOption).split(u',', Qt::SkipEmptyParts))
        options.olderBackend.insert(name.trimmed());
    // Printing the code is what this backend is for: a developer reads it here
    // instead of on a phone.
    options.world.codeSink = [](const QString &phone, const QString &code) {
        say(QStringLiteral("one-time code for %1: %2").arg(phone, code));
    };

    // A pointer lets the construction sit inside the try block while the backend lives on after
    // it. Being declared after `application`, it is also destroyed before it.
    std::unique_ptr<SampleBackend> started;
    try {
        // Both arguments are moved from here and must not be read again; the messages below ask
        // the parser instead.
        started = std::make_unique<SampleBackend>(std::move(data), std::move(options));
    } catch (const std::exception &error) {
        say(QStringLiteral("Cannot start with the sample data: %1").arg(QString::fromUtf8(error.what())));
        return 2;
    }
    SampleBackend &backend = *started;
    // 0 signals failure, even when port 0 was requested to get a free one.
    if (backend.listen(address, quint16(port)) == 0) {
        say(QStringLiteral("Cannot listen on %1 port %2").arg(address.toString()).arg(port));
        return 1;
    }
    if (!address.isLoopback())
        say(QStringLiteral("Warning: listening on %1, which is not loopback").arg(address.toString()));
    if (parser.isSet(closedOption))
        say(QStringLiteral("Brain break is closed for class hours"));
    if (!parser.value(olderOption).isEmpty())
        say(QStringLiteral("Behaving as an older backend without: %1").arg(parser.value(olderOption)));
    // Asks the hubs for their port, because the default of 0 lets a free one be chosen.
    say(QStringLiteral("Hubs /hubs/study/chat and /hubs/study/livetest on port %1")
            .arg(backend.hubs()->port()));
    say(QStringLiteral("Sample backend listening on %1").arg(backend.baseUrl()));
    return application.exec();
}
