/*
 * Offers the blocked list, blocking and comment reports to signed-in students. Blocks are passed
 * on to the chat board, which keeps them; reports raise a counter that the resolver owns.
 */
#include "areas/safety_fields.h"

#include "chat/chat_board.h"
#include "graphql/schema.h"

#include <QJsonArray>

#include <memory>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// Comment reports are only counted.
class CommentReports
{
public:
    bool report(const QString &reason)
    {
        // A reason of nothing but spaces is refused, and the count stays as it was.
        if (reason.trimmed().isEmpty())
            throw FieldError(QStringLiteral("Say what is wrong with the comment."));
        ++m_reports;
        return true;
    }

private:
    int m_reports = 0;
};

} // namespace

void addSafetyFields(Schema &schema, ChatBoard &chats)
{
    schema.addLeafType(QStringLiteral("CommentReportKind"));
    schema.addType(QStringLiteral("BlockedStudent"), QStringLiteral("studentId: String!, name: String"));

    const auto reports = std::make_shared<CommentReports>();
    // The resolvers copy this pointer, so the board must outlive the schema.
    ChatBoard *board = &chats;
    schema.addQuery(QStringLiteral("Quorvel_tutorMyBlockedStudents: [BlockedStudent!]!"), Access::SignedIn,
        [board](const FieldCall &call) -> QJsonValue { return board->blockedStudents(call.signedIn()); });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorBlockChatStudent(studentId: String!, blocked: Boolean!): Boolean!"),
        Access::SignedIn, [board](const FieldCall &call) -> QJsonValue {
            // One mutation serves both directions: true blocks, false lifts the block. A value
            // that is not a boolean reads as false.
            return board->setBlocked(call.signedIn(), call.requiredText(QStringLiteral("studentId")),
                call.arguments.value(QStringLiteral("blocked")).toBool());
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorReportComment(kind: CommentReportKind!, commentId: String!, "
                       "replyId: String, reason: String!): Boolean!"),
        Access::SignedIn, [reports](const FieldCall &call) -> QJsonValue {
            // Both results are dropped: the reason alone reaches the counter, and `kind` and
            // `replyId` are not read.
            call.signedIn();
            call.requiredText(QStringLiteral("commentId"));
            return reports->report(call.requiredText(QStringLiteral("reason")));
        });
}

} // namespace qv::sample
