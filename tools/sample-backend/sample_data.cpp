/*
 * Builds one root object in memory out of the main JSON file and the area files, then derives a
 * run's copy from it. Reading goes through readObject, so a file that fails to open or parse ends
 * the load with an exception before any SampleData exists. startedAt leaves its source untouched
 * and returns a new object, so one loaded set can start several runs.
 */
#include "sample_data.h"

#include "run/run_times.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

namespace qv::sample {

namespace {

QJsonObject readObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            "cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(path.toStdString() + " at offset " + std::to_string(error.offset) + ": "
            + error.errorString().toStdString());
    if (!document.isObject())
        throw std::runtime_error(path.toStdString() + " does not hold a JSON object");
    return document.object();
}

} // namespace

SampleData SampleData::load(const QString &path)
{
    QJsonObject root = readObject(path);
    QJsonArray coachings = root.value(QStringLiteral("coachings")).toArray();
    const QDir areas(QFileInfo(path).dir().filePath(QStringLiteral("areas")));
    // Sorting by name makes the merge order the same on every machine; a folder that does not
    // exist lists nothing, which leaves the main file's data as it is.
    for (const QString &name : areas.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const QString areaPath = areas.filePath(name);
        const QJsonObject byCode = readObject(areaPath).value(QStringLiteral("coachings")).toObject();
        for (qsizetype i = 0; i < coachings.size(); ++i) {
            QJsonObject coaching = coachings.at(i).toObject();
            // The code must match exactly here, case included, unlike the lookup in coaching(). An
            // area entry whose code no coaching has is passed over without an error.
            const QJsonObject extra
                = byCode.value(coaching.value(QStringLiteral("code")).toString()).toObject();
            for (auto it = extra.begin(); it != extra.end(); ++it) {
                // Keys merged from earlier areas are already in this object, so the check covers
                // them as well as the main file's own: an area file giving DEMO a "store" fails if
                // the main file has one.
                if (coaching.contains(it.key()))
                    throw std::runtime_error(areaPath.toStdString() + " gives "
                        + coaching.value(QStringLiteral("code")).toString().toStdString() + " the key "
                        + it.key().toStdString() + " a second time");
                coaching.insert(it.key(), it.value());
            }
            // at() handed out a copy, so the merged coaching must be written back or its new keys
            // would be lost.
            coachings[i] = coaching;
        }
    }
    root.insert(QStringLiteral("coachings"), coachings);
    return SampleData(root);
}

SampleData SampleData::startedAt(const QDateTime &start) const
{
    SampleData started(withRunTimes(m_root, start).toObject());
    started.m_start = start;
    return started;
}

std::optional<QJsonObject> SampleData::coaching(const QString &code) const
{
    for (const QJsonValue &entry : m_root.value(QStringLiteral("coachings")).toArray()) {
        const QJsonObject coaching = entry.toObject();
        if (coaching.value(QStringLiteral("code")).toString().compare(code, Qt::CaseInsensitive) == 0)
            return coaching;
    }
    return std::nullopt;
}

} // namespace qv::sample
