#pragma once

#include "graphql/schema.h"
#include "sample_data.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qv::sample {

// The world one run of the backend plays in: its clock, the coachings of the
// sample data and their students (those who sign up during the run
// included), and the phones its text messages go to. The areas and hubs read
// the run through it; only sign-in adds a student to it.
class World
{
public:
    using Clock = std::function<QDateTime()>;
    // Told each code sent to a phone as a text message; the backend prints it
    // on its console.
    using CodeSink = std::function<void(const QString &phone, const QString &code)>;

    struct Options
    {
        Clock clock; // the system clock when empty
        CodeSink codeSink;
    };

    World(const SampleData &data, Options options);

    QDateTime now() const;

    // The coaching's record, or a FieldError naming the unknown code.
    QJsonObject coaching(const QString &code) const;

    QJsonObject student(const Caller &caller) const;
    // The student with this id; empty when the coaching has none.
    // `coachingCode` is the code as the data writes it.
    QJsonObject studentById(const QString &coachingCode, const QString &studentId) const;
    std::optional<QJsonObject> studentByPhone(const QString &coachingCode, const QString &phone) const;
    // The coaching's students, those who signed up in this run included.
    QList<QJsonObject> students(const QString &coachingCode) const;
    // A student who signed up in this run.
    void addStudent(const QString &coachingCode, const QJsonObject &student);

    // Hands `code` to the code sink as a text message to `phone` would carry
    // it: sign-in's one-time codes and the codes other areas send (a
    // guardian's confirmation).
    void sendCode(const QString &phone, const QString &code) const;

private:
    const SampleData &m_data;
    Options m_options;
    QHash<QString, QList<QJsonObject>> m_students; // by coaching code as the data writes it
};

// The digits of a phone number, so "+91 98765-43210" and "+919876543210"
// are the same number.
QString phoneDigits(const QString &phone);

} // namespace qv::sample
