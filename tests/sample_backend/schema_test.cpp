/*
 * Builds a small GraphQL schema, executes documents against it and compares the whole JSON answer
 * with the expected one. courseSchema() registers the types, queries and mutations with resolvers
 * that work on fixed records. The table test takes a new schema for each case, hides the names an
 * older backend would lack, and executes without a caller. Documents that fail validation are
 * answered with errors alone, while a resolver's failure also leaves a "data" entry. The last test
 * passes a caller to reach the field that needs one.
 */
#include "graphql/schema.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace qv::sample;

namespace {

// Text that does not parse as a JSON object gives an empty object, not a failure. A typo in an
// expected answer therefore shows up as a comparison with {}, but a typo in a case's variables
// would run the document with no variables at all.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// A small schema of its own, so the executor's rules show apart from the
// sample backend's fields.
Schema courseSchema()
{
    Schema schema;
    // Course names Teacher before that type is added, as RenameInput does with TagInput further
    // down, so a type may be mentioned ahead of its own registration.
    schema.addType(QStringLiteral("Course"),
        QStringLiteral("id: ID!, title: String, thumbnailUrl: String, teacher: Teacher, tags: [String!]"));
    schema.addType(QStringLiteral("Teacher"), QStringLiteral("name: String"));
    schema.addQuery(QStringLiteral("courses(first: Int): [Course!]!"), Schema::Access::Anyone,
        [](const FieldCall &call) -> QJsonValue {
            // The records deliberately differ from the declared type. "secret" and "phone" are not
            // declared, and c2 has no thumbnailUrl, which has to be answered as null when
            // selected.
            QJsonArray courses{
                json(R"({"id": "c1", "title": "Physics", "thumbnailUrl": "https://x/1.png", "secret": 1,
                         "teacher": {"name": "Mrs Rao", "phone": "+91"}, "tags": ["jee"]})"),
                json(R"({"id": "c2", "title": "Biology"})")};
            // Without the argument, toInt falls back to the full size and both courses stay. With
            // first: 1 the loop drops c2.
            const int first = call.arguments.value(QStringLiteral("first")).toInt(courses.size());
            while (courses.size() > first)
                courses.removeLast();
            return courses;
        });
    // The one field here with SignedIn access. Its resolver reads the caller, so the case without
    // one expects null for "me" and the code AUTH_NOT_AUTHENTICATED.
    schema.addQuery(
        QStringLiteral("me: Teacher"), Schema::Access::SignedIn, [](const FieldCall &call) -> QJsonValue {
            return QJsonObject{{QStringLiteral("name"), call.signedIn().studentId}};
        });
    // "reason" is the only required field, and "tags" nests a second input type, so the checks
    // have to descend through a list to reach a wrong name such as "label".
    schema.addInputType(
        QStringLiteral("RenameInput"), QStringLiteral("reason: String!, note: String, tags: [TagInput!]"));
    schema.addInputType(QStringLiteral("TagInput"), QStringLiteral("name: String!"));
    // The result may be null, so a failed rename leaves null in its own place and the other fields
    // keep their answers. The resolver never reads "extra"; that argument is there for the checks
    // on input values.
    schema.addMutation(QStringLiteral("rename(id: ID!, title: String!, extra: RenameInput): Course"),
        Schema::Access::Anyone, [](const FieldCall &call) -> QJsonValue {
            if (call.requiredText(QStringLiteral("id")) != QLatin1String("c1"))
                throw FieldError(QStringLiteral("No such course."), QStringLiteral("NOT_FOUND"));
            return QJsonObject{{QStringLiteral("id"), QStringLiteral("c1")},
                {QStringLiteral("title"), call.requiredText(QStringLiteral("title"))}};
        });
    // This resolver always throws, and Boolean! may not be null. The null therefore moves up and
    // replaces the whole "data", even when a rename in the same document succeeded.
    schema.addMutation(QStringLiteral("archive(id: ID!): Boolean!"), Schema::Access::Anyone,
        [](const FieldCall &) -> QJsonValue {
            throw FieldError(QStringLiteral("Course does not exist"), QStringLiteral("NOT_FOUND"));
        });
    return schema;
}

// One document with its variables and the complete expected answer. "missing" takes names in
// several forms: a bare field such as thumbnailUrl, a field of one type such as Mutation.rename or
// RenameInput.note, an argument as rename.extra, or a type's own name.
struct ExecuteCase
{
    const char *name;
    const char *document;
    const char *variables;
    QSet<QString> missing;
    const char *answer;
};

TEST(Schema, AnswersOnlyWhatIsSelectedAndReportsWhatDoesNotExist)
{
    // Some cases turn on a detail. Hiding Teacher.thumbnailUrl leaves the Course field of that
    // name working. A hidden argument or input type is refused as soon as the document mentions
    // it, even if the variable has no value or is never used. An explicit null for $t counts as
    // not provided. Error paths carry the alias, so the failed rename is reported under "a". The
    // unclosed document is 16 characters long, which puts its syntax error at 1:17, just past the
    // end.
    const ExecuteCase cases[] = {
        {"selected fields only", "{ courses { id title } }", "{}", {},
            R"({"data": {"courses": [{"id": "c1", "title": "Physics"}, {"id": "c2", "title": "Biology"}]}})"},
        {"nested records, aliases, absent values and __typename",
            "{ list: courses(first: 1) { __typename id t: teacher { name } tags } }", "{}", {},
            R"({"data": {"list": [{"__typename": "Course", "id": "c1", "t": {"name": "Mrs Rao"}, "tags": ["jee"]}]}})"},
        {"a value the record lacks is null", "{ courses { thumbnailUrl } }", "{}", {},
            R"({"data": {"courses": [{"thumbnailUrl": "https://x/1.png"}, {"thumbnailUrl": null}]}})"},
        {"variables and their defaults", "query ($n: Int = 1) { courses(first: $n) { id } }", "{}", {},
            R"({"data": {"courses": [{"id": "c1"}]}})"},
        {"unknown root field", "{ lessons { id } }", "{}", {},
            R"({"errors": [{"message": "The field `lessons` does not exist on the type `Query`.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"unknown field of a record", "{ courses { id price } }", "{}", {},
            R"({"errors": [{"message": "The field `price` does not exist on the type `Course`.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"older backend: a field", "{ courses { id thumbnailUrl } }", "{}", {QStringLiteral("thumbnailUrl")},
            R"({"errors": [{"message": "The field `thumbnailUrl` does not exist on the type `Course`.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"older backend: a field narrowed to another type", "{ courses { id thumbnailUrl } }", "{}",
            {QStringLiteral("Teacher.thumbnailUrl")},
            R"({"data": {"courses": [{"id": "c1", "thumbnailUrl": "https://x/1.png"}, {"id": "c2", "thumbnailUrl": null}]}})"},
        {"older backend: a root field", "mutation { rename(id: \"c1\", title: \"x\") { id } }", "{}",
            {QStringLiteral("Mutation.rename")},
            R"({"errors": [{"message": "The field `rename` does not exist on the type `Mutation`.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"unknown argument", "{ courses(last: 1) { id } }", "{}", {},
            R"({"errors": [{"message": "The argument `last` does not exist.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"older backend: an argument",
            "mutation ($e: RenameInput) { rename(id: \"c1\", title: \"x\", extra: $e) { id } }", "{}",
            {QStringLiteral("rename.extra")},
            R"({"errors": [{"message": "The argument `extra` does not exist.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"older backend: an input type",
            "mutation ($e: RenameInput) { rename(id: \"c1\", title: \"x\") { id } }", "{}",
            {QStringLiteral("RenameInput")},
            R"({"errors": [{"message": "Unknown type `RenameInput`.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"input values are checked field by field",
            "mutation ($e: RenameInput) { rename(id: \"c1\", title: \"x\", extra: $e) { id } }",
            R"({"e": {"reason": "r", "colour": "red"}})", {},
            R"({"errors": [{"message": "The field `colour` does not exist on the type `RenameInput`.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"nested input values and literals",
            "mutation { rename(id: \"c1\", title: \"x\", extra: {reason: \"r\", tags: [{name: \"a\"}, "
            "{label: \"b\"}]}) { id } }",
            "{}", {},
            R"({"errors": [{"message": "The field `label` does not exist on the type `TagInput`.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"older backend: an input field",
            "mutation ($e: RenameInput) { rename(id: \"c1\", title: \"x\", extra: $e) { id } }",
            R"({"e": {"reason": "r", "note": "n"}})", {QStringLiteral("RenameInput.note")},
            R"({"errors": [{"message": "The field `note` does not exist on the type `RenameInput`.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"required input field", "mutation { rename(id: \"c1\", title: \"x\", extra: {note: \"n\"}) { id } }",
            "{}", {},
            R"({"errors": [{"message": "The field `reason` of the type `RenameInput` is required.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"a good input value",
            "mutation ($e: RenameInput) { rename(id: \"c1\", title: \"x\", extra: $e) { id } }",
            R"({"e": {"reason": "r", "tags": [{"name": "a"}]}})", {},
            R"({"data": {"rename": {"id": "c1"}}})"},
        {"missing required argument", "mutation { rename(id: \"c1\") { id } }", "{}", {},
            R"({"errors": [{"message": "The argument `title` is required.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"required variable not given", "mutation ($t: String!) { rename(id: \"c1\", title: $t) { id } }",
            R"({"t": null})", {},
            R"({"errors": [{"message": "Variable `$t` of required type `String!` was not provided.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"undeclared variable", "{ courses(first: $n) { id } }", "{}", {},
            R"({"errors": [{"message": "The variable `$n` is not declared by the operation.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"record without a selection", "{ courses }", "{}", {},
            R"({"errors": [{"message": "The field `courses` on the type `Query` returns the object type `Course` and must have a selection of subfields.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"leaf with a selection", "{ courses { id { x } } }", "{}", {},
            R"({"errors": [{"message": "The field `id` on the type `Course` returns the leaf type `ID` and must have no selection.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
        {"a field's own failure keeps the others",
            "mutation ($t: String!) { a: rename(id: \"c9\", title: $t) { id } b: rename(id: \"c1\", title: "
            "$t) { title } }",
            R"({"t": "New"})", {},
            R"({"data": {"a": null, "b": {"title": "New"}},
                "errors": [{"message": "No such course.", "path": ["a"], "extensions": {"code": "NOT_FOUND"}}]})"},
        {"a failed field that may not be null takes the data along",
            "mutation { a: rename(id: \"c1\", title: \"x\") { id } archive(id: \"c1\") }", "{}", {},
            R"({"data": null, "errors": [{"message": "Course does not exist", "path": ["archive"],
                                          "extensions": {"code": "NOT_FOUND"}}]})"},
        {"sign-in needed", "{ me { name } }", "{}", {},
            R"({"data": {"me": null}, "errors": [{"message": "You must sign in first.", "path": ["me"],
                                                   "extensions": {"code": "AUTH_NOT_AUTHENTICATED"}}]})"},
        {"syntax error", "{ courses { id }", "{}", {},
            R"({"errors": [{"message": "Syntax error at 1:17: Unexpected token <end of document>",
                            "extensions": {"code": "GRAPHQL_PARSE_FAILED"}}]})"},
        {"no subscriptions", "subscription { courses { id } }", "{}", {},
            R"({"errors": [{"message": "Subscriptions are not served over HTTP by this backend.",
                            "extensions": {"code": "GRAPHQL_VALIDATION_FAILED"}}]})"},
    };
    for (const ExecuteCase &c : cases) {
        // Adds the case's name to a failure message, since the expectation below is shared by the
        // whole table.
        SCOPED_TRACE(c.name);
        // setMissing changes the schema, so a new one for each case keeps hidden names from
        // reaching the next.
        Schema schema = courseSchema();
        schema.setMissing(c.missing);
        // std::nullopt stands for a request without a signed-in caller, which the "sign-in needed"
        // case relies on.
        const QJsonObject answer
            = schema.execute(QString::fromUtf8(c.document), json(c.variables), QString(), std::nullopt);
        // QJsonObject compares keys without regard to their order, so the order of selected fields
        // is not checked here. Arrays do compare by position, so the order of courses and errors
        // counts.
        EXPECT_EQ(answer, json(c.answer))
            << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString();
    }
}

TEST(Schema, RunsSignedInFieldsForACaller)
{
    const Schema schema = courseSchema();
    // The second value of Caller comes back as the name: the resolver of "me" copies studentId,
    // here stu-1, into the record, and the selection then picks "name" from it.
    const QJsonObject answer = schema.execute(QStringLiteral("{ me { name } }"), {}, QString(),
        Caller{QStringLiteral("s"), QStringLiteral("stu-1"), QStringLiteral("DEMO")});
    EXPECT_EQ(answer, json(R"({"data": {"me": {"name": "stu-1"}}})"));
}

} // namespace
