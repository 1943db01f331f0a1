/*
 * Holds the students of a run in lists of their own, copied from the sample data at construction,
 * so a sign-up changes the run and leaves the data as it was. Lookups scan a coaching's list in
 * order and return the first match. An unknown coaching code throws where the coaching's record is
 * needed, while the lookups by id or phone just find nobody. The sample data is held by reference
 * and must outlive this object.
 */
#include "run/world.h"

#include <QJsonArray>

namespace qv::sample {

QString phoneDigits(const QString &phone)
{
    QString digits;
    for (const QChar c : phone) {
        // Only ASCII digits count; QChar::isDigit would also take digits of other scripts, which
        // would not compare equal to these.
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

World::World(const SampleData &data, Options options) : m_data(data), m_options(std::move(options))
{
    for (const QJsonValue &entry : data.root().value(QStringLiteral("coachings")).toArray()) {
        const QJsonObject coaching = entry.toObject();
        // operator[] makes the entry, so a coaching without students gets an empty list.
        QList<QJsonObject> &students = m_students[coaching.value(QStringLiteral("code")).toString()];
        for (const QJsonValue &student : coaching.value(QStringLiteral("students")).toArray())
            students.append(student.toObject());
    }
}

QDateTime World::now() const
{
    return m_options.clock ? m_options.clock() : QDateTime::currentDateTimeUtc();
}

QJsonObject World::coaching(const QString &code) const
{
    const std::optional<QJsonObject> coaching = m_data.coaching(code);
    if (!coaching)
        throw FieldError(
            QStringLiteral("No coaching has the code \"%1\".").arg(code), QStringLiteral("NOT_FOUND"));
    return *coaching;
}

QJsonObject World::student(const Caller &caller) const
{
    return studentById(caller.coachingCode, caller.studentId);
}

QJsonObject World::studentById(const QString &coachingCode, const QString &studentId) const
{
    for (const QJsonObject &student : m_students.value(coachingCode)) {
        if (student.value(QStringLiteral("id")).toString() == studentId)
            return student;
    }
    return {};
}

std::optional<QJsonObject> World::studentByPhone(const QString &coachingCode, const QString &phone) const
{
    // Spacing and punctuation drop out, but a country code does not: "98765 43210" gives 10 digits
    // and does not match the 12 of "+91 98765 43210".
    const QString digits = phoneDigits(phone);
    for (const QJsonObject &student : m_students.value(coachingCode)) {
        if (phoneDigits(student.value(QStringLiteral("phone")).toString()) == digits)
            return student;
    }
    return std::nullopt;
}

QList<QJsonObject> World::students(const QString &coachingCode) const
{
    // Going through coaching() makes an unknown code throw, and looks the list up under the code
    // as the record writes it, not as the caller typed it.
    return m_students.value(coaching(coachingCode).value(QStringLiteral("code")).toString());
}

void World::addStudent(const QString &coachingCode, const QJsonObject &student)
{
    // The key is used as given, so it must be the code as the data writes it; another spelling
    // would start a separate list that students() does not reach.
    m_students[coachingCode].append(student);
}

void World::sendCode(const QString &phone, const QString &code) const
{
    // Calling an empty std::function throws, so a run without a sink drops the code here.
    if (m_options.codeSink)
        m_options.codeSink(phone, code);
}

} // namespace qv::sample
