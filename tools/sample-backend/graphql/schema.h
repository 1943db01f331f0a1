#pragma once

#include "graphql/graphql_document.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

namespace qv::sample {

// The failure of one root field, answered as a GraphQL error with
// "extensions": {"code": code, …}.
class FieldError : public std::runtime_error
{
public:
    explicit FieldError(const QString &message, const QString &code = QStringLiteral("BAD_REQUEST"),
        QJsonObject extensions = {});
    QString message() const { return QString::fromUtf8(what()); }
    const QJsonObject &extensions() const { return m_extensions; }

private:
    QJsonObject m_extensions;
};

// Who sent the request, when it carried an accepted token.
struct Caller
{
    QString sessionId;
    QString studentId;
    QString coachingCode;
};

// One root field as the resolver sees it: the arguments written in the
// document (variables already put in) and the caller.
struct FieldCall
{
    QJsonObject arguments;
    std::optional<Caller> caller;

    // The text argument `name`; none when it is absent or null. Throws
    // FieldError when it holds something other than a text.
    std::optional<QString> text(const QString &name) const;
    // As `text`, but a missing value is a FieldError.
    QString requiredText(const QString &name) const;
    // The whole-number argument `name`, as `text` does for texts.
    std::optional<qint64> integer(const QString &name) const;
    // The number argument `name` (Float), as `text` does for texts.
    std::optional<double> number(const QString &name) const;
    // The true/false argument `name`, as `text` does for texts.
    std::optional<bool> flag(const QString &name) const;
    // The input-object argument `name`; a missing value or another kind is a
    // FieldError.
    QJsonObject requiredObject(const QString &name) const;
    // The signed-in caller; fields that need one are never run without it.
    const Caller &signedIn() const;
};

using Resolver = std::function<QJsonValue(const FieldCall &)>;

// The backend's types and root fields, and the executor that answers one
// GraphQL request against them. Types and fields are written in a small
// subset of the schema language:
//   addType(u"Store", u"code: String!, coachingName: String, courses: [StoreCourse!]!")
//   addQuery(u"Quorvel_tutorStore(coachingCode: String!): Store!", Access::Anyone, resolver)
// Resolvers return whole records; the executor answers only the fields the
// document selects.
class Schema
{
public:
    enum class Access { Anyone, SignedIn };

    void addType(const QString &name, const QString &fields);
    // A scalar or enum type that variables may be declared with.
    void addLeafType(const QString &name);
    // An input type whose values are checked field by field, as
    // addType writes them. An input type that is only named by an argument
    // takes any value.
    void addInputType(const QString &name, const QString &fields);
    void addQuery(const QString &signature, Access access, Resolver resolver);
    void addMutation(const QString &signature, Access access, Resolver resolver);

    // Makes the backend behave as an older one that lacks these names: a
    // root field, a field of any type or input type, an argument of any
    // field, or an input type. "Owner.name" names only the field or argument `name` of `Owner`.
    void setMissing(QSet<QString> names) { m_missing = std::move(names); }
    bool isMissing(const QString &owner, const QString &name) const;

    // Answers one request. A document that fails to parse or validate (the
    // way an older backend meets a field it lacks) gets {"errors": […]}
    // without "data"; a field that fails while running gets an error with its
    // "path" beside the data, which is null when that field may not be.
    QJsonObject execute(const QString &document, const QJsonObject &variables, const QString &operationName,
        const std::optional<Caller> &caller) const;

private:
    struct Argument
    {
        QString name;
        QString type;
    };
    struct RootField
    {
        QString name;
        QList<Argument> arguments;
        QString type;
        Access access = Access::SignedIn;
        Resolver resolver;
    };

    void addRoot(
        QHash<QString, RootField> &roots, const QString &signature, Access access, Resolver resolver);
    bool isObjectType(const QString &namedType) const { return m_types.contains(namedType); }
    bool isKnownInputType(const QString &namedType) const;

    void validate(const GqlOperation &operation, const QJsonObject &variables) const;
    void validateSelection(const GqlField &field, const QString &owner, const QString &type) const;
    void validateInput(const QJsonValue &value, const QString &type) const;
    QJsonValue shape(const QJsonValue &value, const QString &type, const QList<GqlField> &selection) const;

    QHash<QString, QHash<QString, QString>> m_types;
    QHash<QString, QHash<QString, QString>> m_inputTypes;
    QSet<QString> m_leafTypes;
    QHash<QString, RootField> m_queries;
    QHash<QString, RootField> m_mutations;
    QSet<QString> m_missing;
};

// A GraphQL error entry: {"message", "extensions"} plus "path" when given.
QJsonObject graphqlError(const QString &message, const QJsonObject &extensions, const QString &path = {});

} // namespace qv::sample
