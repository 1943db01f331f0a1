/*
 * Checks the GraphQL reader by turning what parseOperation returns back into one compact line and
 * comparing it with an expected line. The print overloads do this rendering and call each other
 * for nested values and selections. Tables of cases cover documents that are read and documents
 * that are refused. Single tests cover picking an operation by name, the position an error
 * carries, and resolving values against variables.
 */
#include "graphql/graphql_document.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace qv::sample;

namespace {

// Recursive, so nested values are written in place: [1, [2]] comes out as [1,[2]]. Strings alone
// get quotes, which keeps the enum PHOTO apart from the string "PHOTO".
QString print(const GqlValue &value)
{
    switch (value.kind) {
    case GqlValue::Kind::Null:
        return QStringLiteral("null");
    case GqlValue::Kind::Variable:
        return u'$' + value.text;
    case GqlValue::Kind::String:
        return u'"' + value.text + u'"';
    case GqlValue::Kind::Boolean:
        return value.boolean ? QStringLiteral("true") : QStringLiteral("false");
    // Numbers are printed from their stored text, not from a numeric type, so -2.5e3 stays -2.5e3
    // and does not turn into -2500.
    case GqlValue::Kind::Int:
    case GqlValue::Kind::Float:
    case GqlValue::Kind::Enum:
        return value.text;
    case GqlValue::Kind::List: {
        QStringList items;
        for (const GqlValue &item : value.items)
            items.append(print(item));
        return u'[' + items.join(u',') + u']';
    }
    case GqlValue::Kind::Object: {
        QStringList fields;
        for (const auto &[key, item] : value.fields)
            fields.append(key + u':' + print(item));
        return u'{' + fields.join(u',') + u'}';
    }
    }
    // The switch has no default, so a compiler that checks enum switches can point out a kind
    // added later.
    return {};
}

QString print(const QList<GqlField> &selection)
{
    QStringList fields;
    for (const GqlField &field : selection) {
        QString text = field.alias.isEmpty() ? field.name : field.alias + u':' + field.name;
        if (!field.arguments.isEmpty()) {
            QStringList arguments;
            for (const GqlArgument &argument : field.arguments)
                arguments.append(argument.name + u':' + print(argument.value));
            text += u'(' + arguments.join(u',') + u')';
        }
        // The flag decides, not the size of the list: a field marked as having a selection but
        // holding no fields would print as {}.
        if (field.hasSelection)
            text += print(field.selection);
        fields.append(text);
    }
    return u'{' + fields.join(u' ') + u'}';
}

// One line that shows everything the reader found.
QString print(const GqlOperation &operation)
{
    // The type is printed even for the short form, so { a } and query { a } both read as query{a}.
    QString text = operationTypeName(operation.type);
    if (!operation.name.isEmpty())
        text += u' ' + operation.name;
    if (!operation.variables.isEmpty()) {
        QStringList definitions;
        for (const GqlVariableDefinition &definition : operation.variables) {
            // Shows the type as written and then the bare type inside it: [ID!]! gives
            // $ids:[ID!]!/ID, so one comparison covers both.
            QString entry = u'$' + definition.name + u':' + definition.type + u'/' + definition.namedType;
            // Without a default nothing is added, whereas a default of null would show as =null.
            if (definition.defaultValue)
                entry += u'=' + print(*definition.defaultValue);
            definitions.append(entry);
        }
        text += u'(' + definitions.join(u',') + u')';
    }
    return text + print(operation.selection);
}

struct ParseCase
{
    const char *document;
    const char *read;
};

TEST(GraphqlDocument, ReadsOperations)
{
    // Commas separate fields no more than blanks do, and comments vanish, so "a, b, # another"
    // followed by c gives a b c. The block string loses its blank first and last lines and the
    // four blanks its lines share, which leaves two before "text".
    const ParseCase cases[] = {
        {"{ a }", "query{a}"},
        {"query { a b }", "query{a b}"},
        {"mutation { Quorvel_tutorSignOut }", "mutation{Quorvel_tutorSignOut}"},
        {"query Named { a }", "query Named{a}"},
        {"query ($code: String!) {\n  Quorvel_tutorStore(coachingCode: $code) {\n    code courses { id title "
         "}\n  }\n}",
            "query($code:String!/String){Quorvel_tutorStore(coachingCode:$code){code courses{id title}}}"},
        {"mutation ($device: StudentDeviceInput, $ids: [ID!]! = [\"x\"]) { f(device: $device, ids: $ids) { a "
         "} }",
            "mutation($device:StudentDeviceInput/StudentDeviceInput,$ids:[ID!]!/ID=[\"x\"]){f(device:$device,"
            "ids:$ids){a}}"},
        {"{ first: a(n: 1) second: a(n: -2.5e3) }", "query{first:a(n:1) second:a(n:-2.5e3)}"},
        {"{ a(x: true, y: false, z: null, e: PHOTO, l: [1, [2]], o: {k: \"v\", n: {m: $v}}) }",
            "query{a(x:true,y:false,z:null,e:PHOTO,l:[1,[2]],o:{k:\"v\",n:{m:$v}})}"},
        {"# a comment\n{ a, b, # another\n c }", "query{a b c}"},
        {"{ a(s: \"tab\\tquote\\\" \\u00e9\") }", "query{a(s:\"tab\tquote\" é\")}"},
        {"{ a(s: \"\"\"\n    block\n      text\n  \"\"\") }", "query{a(s:\"block\n  text\")}"},
        {"\xEF\xBB\xBF{ a }", "query{a}"},
        {"{ __typename a { __typename } }", "query{__typename a{__typename}}"},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.document);
        EXPECT_EQ(print(parseOperation(QString::fromUtf8(c.document))), QString::fromUtf8(c.read));
    }
}

TEST(GraphqlDocument, PicksTheNamedOperation)
{
    // With two operations in the document a name is needed: leaving it out is refused just like a
    // name that matches neither.
    const QString document = QStringLiteral("query A { a } mutation B { b }");
    EXPECT_EQ(print(parseOperation(document, QStringLiteral("B"))), QStringLiteral("mutation B{b}"));
    EXPECT_THROW(parseOperation(document), GqlSyntaxError);
    EXPECT_THROW(parseOperation(document, QStringLiteral("C")), GqlSyntaxError);
}

struct ErrorCase
{
    const char *document;
    const char *message; // a part of the error's text
};

TEST(GraphqlDocument, RefusesWhatItCannotRead)
{
    // The default "= $w" is refused at the dollar sign, since a variable's default may not refer
    // to another variable.
    const ErrorCase cases[] = {
        {"", "no operation"},
        {"{ }", "Unexpected token \"}\""},
        {"{ a ", "<end of document>"},
        {"{ a(x: ) }", "Unexpected token \")\""},
        {"{ a(x: $) }", "Unexpected token \")\""},
        {"query ($v: String = $w) { a }", "Unexpected token \"$\""},
        {"{ a(x: 012) }", "unexpected digit after 0"},
        {"{ a(x: 1.) }", "expected a digit"},
        {"{ a(x: 1x) }", "unexpected character \"x\""},
        {"{ a(x: \"open) }", "Unterminated string"},
        {"{ a(x: \"\\q\") }", "Invalid escape"},
        {"{ a(x: \"\\u12\") }", "unicode escape"},
        {"{ ...F }", "Fragments are not supported"},
        {"fragment F on T { a }", "Fragments are not supported"},
        {"{ a @include(if: true) }", "Directives are not supported"},
        {"subscribe { a }", "Unexpected token \"subscribe\""},
        {"{ a } ?", "Unexpected character \"?\""},
        {"{ a(x: 1) .. }", "Unexpected character \".\""},
    };
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(c.document);
        try {
            parseOperation(QString::fromUtf8(c.document));
            // Reached only when no error was thrown. The failure is recorded without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "read without an error";
        } catch (const GqlSyntaxError &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.message))) << error.what();
        }
    }
}

TEST(GraphqlDocument, ReportsWhereReadingStopped)
{
    try {
        parseOperation(QStringLiteral("{\n  a\n  b(: 1)\n}"));
        FAIL();
    } catch (const GqlSyntaxError &error) {
        // Lines and columns count from one: "  b(: 1)" is the third line, and the colon that
        // cannot be read is its fifth character.
        EXPECT_EQ(error.line(), 3);
        EXPECT_EQ(error.column(), 5);
    }
}

TEST(GraphqlDocument, ResolvesValuesWithVariables)
{
    // The object given for $n is put in whole, the enum E becomes the string "E", and $missing,
    // which has no value, becomes null and keeps its place in the list.
    const GqlOperation operation
        = parseOperation(QStringLiteral("{ a(x: {n: $n, l: [1, 2.5, \"s\", E, $missing], t: true}) }"));
    const QJsonValue value = operation.selection.first().arguments.first().value.resolve(
        QJsonObject{{QStringLiteral("n"), QJsonObject{{QStringLiteral("deep"), 1}}}});
    const QJsonObject expected{{QStringLiteral("n"), QJsonObject{{QStringLiteral("deep"), 1}}},
        {QStringLiteral("l"), QJsonArray{1, 2.5, QStringLiteral("s"), QStringLiteral("E"), QJsonValue::Null}},
        {QStringLiteral("t"), true}};
    EXPECT_EQ(value, QJsonValue(expected));
}

} // namespace
