#include "features/lesson/lesson_items.h"

#include <cmath>

namespace qv {

NoteItem NoteItem::of(const Note &note)
{
    NoteItem item;
    item.id = note.id;
    // Tests whether the optional is set, not its value, so a note at second 0 keeps 0 and is not
    // taken for one of the whole topic.
    item.atSeconds = note.atSeconds ? int(*note.atSeconds) : -1;
    item.title = note.title;
    item.body = note.body.value_or(QString());
    return item;
}

SubTopicItem SubTopicItem::of(const MySubTopic &subTopic, const QString &currentId)
{
    const MyMaterial &material = subTopic.material;
    SubTopicItem item;
    item.materialId = material.id;
    item.number = subTopic.number;
    item.title = material.title;
    item.kind = material.kind;
    item.done = subTopic.done;
    item.current = material.id == currentId;
    item.watchedPercent = int(material.watchedPercent.value_or(0));
    // Rounds to the nearest second: 89.6 becomes 90, where a plain cast would give 89.
    item.durationSeconds = material.durationSeconds ? int(std::lround(*material.durationSeconds)) : -1;
    item.pageCount = int(material.pageCount);
    return item;
}

ReplyItem ReplyItem::of(const CommentReply &reply, const QString &threadAuthor)
{
    ReplyItem item;
    item.id = reply.id;
    item.staff = reply.byTutor();
    // Only a student's nameless reply borrows the thread author's name; a tutor's stays empty.
    item.name = !item.staff && reply.authorName.isEmpty() ? threadAuthor : reply.authorName;
    item.body = reply.body;
    item.at = reply.at;
    item.edited = reply.editedAt.has_value();
    item.mine = reply.mine;
    return item;
}

CommentItem CommentItem::of(const LessonComment &comment)
{
    CommentItem item;
    item.id = comment.id;
    item.studentId = comment.studentId;
    item.studentName = comment.studentName;
    item.atSeconds = comment.atSeconds ? int(*comment.atSeconds) : -1;
    item.body = comment.body;
    item.at = comment.at;
    item.edited = comment.editedAt.has_value();
    item.hidden = comment.hidden;
    item.unread = comment.unread;
    item.mine = comment.mine;
    item.youtube = comment.youtube.value_or(QString());
    for (const CommentReply &reply : comment.replies)
        item.replies.append(ReplyItem::of(reply, comment.studentName));
    return item;
}

} // namespace qv
