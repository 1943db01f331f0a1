#include "areas/safety_fields.h"

#include "graphql/schema.h"
#include "run/world.h"

#include <QJsonArray>

#include <memory>

namespace qv::sample {

namespace {

using Access = Schema::Access;

class SafetyFields
{
public:
    explicit SafetyFields(World &world) : m_world(world) { }

    QJsonArray blocked(const Caller &caller)
    {
        QJsonArray list;
        for (const QJsonObject &entry : listOf(caller))
            list.append(entry);
        return list;
    }

    bool setBlocked(const Caller &caller, const QString &studentId, bool blocked)
    {
        if (studentId == caller.studentId)
            throw FieldError(QStringLiteral("You cannot block yourself."));
        QList<QJsonObject> &list = listOf(caller);
        list.removeIf([&](const QJsonObject &entry) {
            return entry.value(QStringLiteral("studentId")).toString() == studentId;
        });
        if (blocked)
            list.append({{QStringLiteral("studentId"), studentId},
                {QStringLiteral("name"), nameOf(caller, studentId)}});
        return true;
    }

    bool report(const QString &reason)
    {
        if (reason.trimmed().isEmpty())
            throw FieldError(QStringLiteral("Say what is wrong with the comment."));
        ++m_reports;
        return true;
    }

private:
    QList<QJsonObject> &listOf(const Caller &caller)
    {
        const QString key = caller.coachingCode + u'|' + caller.studentId;
        if (!m_blocked.contains(key)) {
            QList<QJsonObject> seeded;
            const QJsonObject byStudent
                = m_world.coaching(caller.coachingCode).value(QStringLiteral("blockedStudents")).toObject();
            for (const QJsonValue &entry : byStudent.value(caller.studentId).toArray())
                seeded.append(entry.toObject());
            m_blocked.insert(key, seeded);
        }
        return m_blocked[key];
    }

    QString nameOf(const Caller &caller, const QString &studentId) const
    {
        for (const QJsonObject &student : m_world.students(caller.coachingCode)) {
            if (student.value(QStringLiteral("id")).toString() == studentId)
                return student.value(QStringLiteral("displayName")).toString();
        }
        return {};
    }

    World &m_world;
    QHash<QString, QList<QJsonObject>> m_blocked; // by coaching code and student id
    int m_reports = 0;
};

} // namespace

void addSafetyFields(Schema &schema, World &world)
{
    schema.addLeafType(QStringLiteral("CommentReportKind"));
    schema.addType(QStringLiteral("BlockedStudent"), QStringLiteral("studentId: String!, name: String"));

    const auto fields = std::make_shared<SafetyFields>(world);
    schema.addQuery(QStringLiteral("Quorvel_tutorMyBlockedStudents: [BlockedStudent!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->blocked(call.signedIn()); });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorBlockChatStudent(studentId: String!, blocked: Boolean!): Boolean!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->setBlocked(call.signedIn(), call.requiredText(QStringLiteral("studentId")),
                call.arguments.value(QStringLiteral("blocked")).toBool());
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorReportComment(kind: CommentReportKind!, commentId: String!, "
                       "replyId: String, reason: String!): Boolean!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            call.signedIn();
            call.requiredText(QStringLiteral("commentId"));
            return fields->report(call.requiredText(QStringLiteral("reason")));
        });
}

} // namespace qv::sample
