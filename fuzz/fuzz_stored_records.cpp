// Hostile stored records (the sign-ins, the study and screen-time logs, the
// downloads' records) read, written back and read again: what is written must
// read back as the same record, or a restart would change it. A reader may
// refuse; anything else the sanitizers see, or a record that changes on the
// way, is a fault.
#include "downloads/download_record.h"
#include "session/session_store.h"
#include "session/sign_in.h"
#include "usage/screen_time_log.h"
#include "usage/study_log.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

using namespace qv;

namespace {

// A fixed moment, so that a run does not depend on the day it runs.
const QDateTime kNow(QDate(2025, 3, 1), QTime(10, 0));

QJsonDocument reread(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        std::abort();
    return document;
}

template<typename Record, typename Read>
void roundTrip(const QJsonObject &object, Read read)
{
    Record record;
    try {
        record = read(object);
    } catch (const std::runtime_error &) {
        return;
    }
    if (read(reread(record.toJsonText()).object()) != record)
        std::abort();
}

void signIns(const QJsonArray &list)
{
    QList<SignIn> read;
    for (const QJsonValue &element : list) {
        try {
            read.append(SignIn::fromJson(element.toObject()));
        } catch (const SignInFormatException &) { }
    }
    const QJsonArray written = reread(SessionStore::encode(read)).array();
    if (written.size() != read.size())
        std::abort();
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (SignIn::fromJson(written[i].toObject()) != read[i])
            std::abort();
    }
}

void records(const QJsonObject &object)
{
    roundTrip<SignIn>(object, [](const QJsonObject &json) { return SignIn::fromJson(json); });
    roundTrip<StudyLog>(object, [](const QJsonObject &json) { return StudyLog::fromJson(json, kNow); });
    roundTrip<ScreenTimeLog>(object, [](const QJsonObject &json) { return ScreenTimeLog::fromJson(json); });
    roundTrip<DownloadRecord>(object, [](const QJsonObject &json) { return DownloadRecord::fromJson(json); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (document.isArray()) {
        signIns(document.array());
        for (const QJsonValue &element : document.array())
            records(element.toObject());
    } else if (document.isObject()) {
        records(document.object());
    }
    return 0;
}
