#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>

namespace qv::sample {

// A value written in a document: a literal or a `$variable`.
struct GqlValue
{
    enum class Kind { Null, Variable, Int, Float, String, Boolean, Enum, List, Object };

    Kind kind = Kind::Null;
    // The variable's or enum's name, the string's decoded text, or a number
    // as written.
    QString text;
    bool boolean = false;
    QList<GqlValue> items;
    QList<std::pair<QString, GqlValue>> fields;

    // The value as JSON, with every variable replaced from `variables` (a
    // variable without a value there is null).
    QJsonValue resolve(const QJsonObject &variables) const;
    // Names of the variables this value uses, in order of appearance.
    void collectVariables(QStringList &names) const;
};

struct GqlArgument
{
    QString name;
    GqlValue value;
};

struct GqlField
{
    QString alias;
    QString name;
    QList<GqlArgument> arguments;
    // Written with braces; an empty pair of braces is a syntax error.
    bool hasSelection = false;
    QList<GqlField> selection;

    // The key under which the answer carries this field.
    QString responseKey() const { return alias.isEmpty() ? name : alias; }
};

struct GqlVariableDefinition
{
    QString name;
    // As written, e.g. "[String!]!".
    QString type;
    // The type's name without list brackets and "!".
    QString namedType;
    std::optional<GqlValue> defaultValue;
};

struct GqlOperation
{
    enum class Type { Query, Mutation, Subscription };

    Type type = Type::Query;
    QString name;
    QList<GqlVariableDefinition> variables;
    QList<GqlField> selection;
};

// The document is not GraphQL this reader understands. `what()` carries the
// message with the line and column where reading stopped.
class GqlSyntaxError : public std::runtime_error
{
public:
    GqlSyntaxError(const QString &message, int line, int column);
    QString message() const { return QString::fromUtf8(what()); }
    int line() const { return m_line; }
    int column() const { return m_column; }

private:
    int m_line;
    int m_column;
};

// Reads one executable GraphQL document and returns the operation to run:
// the one named `operationName`, or the only one when no name is given.
// Fragments and directives are not understood and are reported as errors.
// Throws GqlSyntaxError.
GqlOperation parseOperation(const QString &document, const QString &operationName = {});

// "query", "mutation" or "subscription".
QString operationTypeName(GqlOperation::Type type);

} // namespace qv::sample
