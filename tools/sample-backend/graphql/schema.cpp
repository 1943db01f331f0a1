/*
 * Keeps a GraphQL schema as tables of type strings and runs requests against it. The add methods
 * fill the tables and must run before the requests that rely on them. A request enters through
 * execute, which parses the document, fills in variable defaults, validates the operation, then
 * calls one resolver per root field and cuts each result down to the selected fields. Type strings
 * such as "[User!]!" are taken apart by small text helpers wherever a decision depends on them.
 * Failures inside a request travel as FieldError and end up as entries in the answer's "errors",
 * while a malformed schema declaration throws std::logic_error.
 */
#include "graphql/schema.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>

namespace qv::sample {

namespace {

const QString kValidationFailed = QStringLiteral("GRAPHQL_VALIDATION_FAILED");

// Strips one trailing "!" only, so "[U!]!" becomes "[U!]" and the mark on the items survives.
QString withoutNonNull(QString type)
{
    if (type.endsWith(u'!'))
        type.chop(1);
    return type;
}

// The outer "!" has to go first only for symmetry with itemTypeOf; the test looks at the first
// character, so "[U]!" is a list and "U!" is not.
bool isListType(const QString &type)
{
    return withoutNonNull(type).startsWith(u'[');
}

// Peels exactly one list level and requires a list type: "[String!]!" becomes "[String!]" and then
// "String!". Nested lists are handled by calling it again on the result.
QString itemTypeOf(const QString &type)
{
    const QString list = withoutNonNull(type);
    return list.mid(1, list.size() - 2);
}

// Drops the marks at every depth, so "[[Int!]]!" gives "Int". This is the form used as a key into
// the type tables.
QString namedTypeOf(QString type)
{
    type.remove(u'[').remove(u']').remove(u'!');
    return type;
}

// "a: T, b: [U!]!" → [(a, T), (b, [U!]!)]
QList<std::pair<QString, QString>> parseFieldList(const QString &text)
{
    // Empty text gives an empty list, which addRoot relies on for a root field without arguments.
    // Entries are split at each comma and then at their first colon.
    QList<std::pair<QString, QString>> result;
    for (const QString &entry : text.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype colon = entry.indexOf(u':');
        if (colon < 0)
            throw std::logic_error("schema field without a type: " + entry.toStdString());
        result.append({entry.left(colon).trimmed(), entry.mid(colon + 1).trimmed()});
    }
    return result;
}

// Being noreturn, this lets callers go on to use an iterator right after a failed check without an
// else branch.
[[noreturn]] void invalid(const QString &message)
{
    throw FieldError(message, kValidationFailed);
}

} // namespace

// The code is inserted last, so it replaces any "code" already present in the given extensions.
FieldError::FieldError(const QString &message, const QString &code, QJsonObject extensions)
    : std::runtime_error(message.toStdString()), m_extensions(std::move(extensions))
{
    m_extensions.insert(QStringLiteral("code"), code);
}

// An absent argument and an explicit null both give nullopt; a value of another JSON type is an
// error and is not converted.
std::optional<QString> FieldCall::text(const QString &name) const
{
    const QJsonValue value = arguments.value(name);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        throw FieldError(QStringLiteral("The argument `%1` must be a text.").arg(name));
    return value.toString();
}

// An empty string passes, because only an absent or null argument counts as not given.
QString FieldCall::requiredText(const QString &name) const
{
    const std::optional<QString> value = text(name);
    if (!value)
        throw FieldError(QStringLiteral("The argument `%1` is required.").arg(name));
    return *value;
}

std::optional<qint64> FieldCall::integer(const QString &name) const
{
    const std::optional<double> value = number(name);
    // Up to 9e15, which lies below 2^53, a double holds every whole number exactly and the cast to
    // qint64 fits. So 3.0 gives 3, while 3.5 and 1e16 are refused.
    if (value && (*value != std::trunc(*value) || std::abs(*value) > 9e15))
        throw FieldError(QStringLiteral("The argument `%1` must be a whole number.").arg(name));
    return value ? std::optional<qint64>(qint64(*value)) : std::nullopt;
}

std::optional<double> FieldCall::number(const QString &name) const
{
    const QJsonValue value = arguments.value(name);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isDouble())
        throw FieldError(QStringLiteral("The argument `%1` must be a number.").arg(name));
    return value.toDouble();
}

std::optional<bool> FieldCall::flag(const QString &name) const
{
    const QJsonValue value = arguments.value(name);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isBool())
        throw FieldError(QStringLiteral("The argument `%1` must be true or false.").arg(name));
    return value.toBool();
}

QJsonObject FieldCall::requiredObject(const QString &name) const
{
    const QJsonValue value = arguments.value(name);
    // An absent argument reads as undefined, which is not an object, so this one test covers
    // absent, null and wrongly typed values.
    if (!value.isObject())
        throw FieldError(QStringLiteral("The argument `%1` must be an object.").arg(name));
    return value.toObject();
}

// The reference points into this FieldCall and must not outlive it.
const Caller &FieldCall::signedIn() const
{
    if (!caller)
        throw FieldError(QStringLiteral("You must sign in first."), QStringLiteral("AUTH_NOT_AUTHENTICATED"));
    return *caller;
}

void Schema::addType(const QString &name, const QString &fields)
{
    // The entry is created on first use, so calling this again for the same name adds fields, and
    // a repeated field takes the newer type.
    QHash<QString, QString> &type = m_types[name];
    for (const auto &[field, fieldType] : parseFieldList(fields))
        type.insert(field, fieldType);
}

void Schema::addInputType(const QString &name, const QString &fields)
{
    QHash<QString, QString> &type = m_inputTypes[name];
    for (const auto &[field, fieldType] : parseFieldList(fields))
        type.insert(field, fieldType);
}

// Registered names become acceptable as variable types in isKnownInputType.
void Schema::addLeafType(const QString &name)
{
    m_leafTypes.insert(name);
}

void Schema::addQuery(const QString &signature, Access access, Resolver resolver)
{
    addRoot(m_queries, signature, access, std::move(resolver));
}

void Schema::addMutation(const QString &signature, Access access, Resolver resolver)
{
    addRoot(m_mutations, signature, access, std::move(resolver));
}

void Schema::addRoot(
    QHash<QString, RootField> &roots, const QString &signature, Access access, Resolver resolver)
{
    // Captures the name, the optional argument list and the return type: "user(id: ID!, full:
    // Boolean): User!" gives "user", "id: ID!, full: Boolean" and "User!". The return type may
    // hold no spaces, and the argument list must stay on one line.
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*(\w+)\s*(?:\((.*)\))?\s*:\s*(\S+)\s*$)"));
    const QRegularExpressionMatch match = pattern.match(signature);
    if (!match.hasMatch())
        throw std::logic_error("bad root field signature: " + signature.toStdString());
    RootField root;
    root.name = match.captured(1);
    for (const auto &[name, type] : parseFieldList(match.captured(2)))
        root.arguments.append({name, type});
    root.type = match.captured(3);
    root.access = access;
    root.resolver = std::move(resolver);
    // The name is the key, so declaring the same root field twice keeps the later one.
    roots.insert(root.name, std::move(root));
}

// An entry can be a bare name, hiding it under every owner, or "owner.name", hiding it in one
// place. The owner is a type name for fields but the root field's name for arguments, as in
// "Query.user" against "user.id".
bool Schema::isMissing(const QString &owner, const QString &name) const
{
    return m_missing.contains(name) || m_missing.contains(owner + u'.' + name);
}

bool Schema::isKnownInputType(const QString &namedType) const
{
    static const QSet<QString> builtIn{QStringLiteral("String"), QStringLiteral("Int"),
        QStringLiteral("Float"), QStringLiteral("Boolean"), QStringLiteral("ID")};
    // Checked first so that a type marked missing is unknown even if it is built in, registered or
    // used by an argument.
    if (m_missing.contains(namedType))
        return false;
    if (builtIn.contains(namedType) || m_leafTypes.contains(namedType) || m_inputTypes.contains(namedType))
        return true;
    // Input types are known through the arguments that take them.
    for (const auto *roots : {&m_queries, &m_mutations}) {
        for (const RootField &root : *roots) {
            for (const Argument &argument : root.arguments) {
                // An argument declared as "states: [State!]" is enough to make "State" known.
                if (namedTypeOf(argument.type) == namedType)
                    return true;
            }
        }
    }
    return false;
}

// Throws FieldError at the first problem found. The variables must already include the defaults,
// as execute arranges.
void Schema::validate(const GqlOperation &operation, const QJsonObject &variables) const
{
    if (operation.type == GqlOperation::Type::Subscription)
        invalid(QStringLiteral("Subscriptions are not served over HTTP by this backend."));
    const bool mutation = operation.type == GqlOperation::Type::Mutation;
    const auto &roots = mutation ? m_mutations : m_queries;
    const QString rootType = mutation ? QStringLiteral("Mutation") : QStringLiteral("Query");

    QSet<QString> declared;
    for (const GqlVariableDefinition &definition : operation.variables) {
        if (!isKnownInputType(definition.namedType))
            invalid(QStringLiteral("Unknown type `%1`.").arg(definition.namedType));
        const QJsonValue given = variables.value(definition.name);
        // With no value given, "$id: ID!" fails here while "$id: ID" passes and later resolves to
        // null.
        if (definition.type.endsWith(u'!') && !definition.defaultValue
            && (given.isUndefined() || given.isNull())) {
            invalid(QStringLiteral("Variable `$%1` of required type `%2` was not provided.")
                        .arg(definition.name, definition.type));
        }
        declared.insert(definition.name);
    }

    for (const GqlField &field : operation.selection) {
        if (field.name == QLatin1String("__typename"))
            continue;
        const auto root = roots.constFind(field.name);
        // A field marked missing gets the same message as one that was never declared, so a client
        // cannot tell them apart.
        if (root == roots.constEnd() || isMissing(rootType, field.name))
            invalid(
                QStringLiteral("The field `%1` does not exist on the type `%2`.").arg(field.name, rootType));
        QSet<QString> written;
        for (const GqlArgument &argument : field.arguments) {
            const bool known = std::any_of(root->arguments.cbegin(), root->arguments.cend(),
                [&](const Argument &a) { return a.name == argument.name; });
            if (!known || isMissing(field.name, argument.name))
                invalid(QStringLiteral("The argument `%1` does not exist.").arg(argument.name));
            // This must come before the value is resolved: an undeclared variable would resolve to
            // null, which validateInput accepts. Variables nested in lists and objects are
            // collected too.
            QStringList used;
            argument.value.collectVariables(used);
            for (const QString &variable : used) {
                if (!declared.contains(variable))
                    invalid(
                        QStringLiteral("The variable `$%1` is not declared by the operation.").arg(variable));
            }
            written.insert(argument.name);
            // The search always succeeds, since an unknown argument has already left through
            // invalid.
            const auto spec = std::find_if(root->arguments.cbegin(), root->arguments.cend(),
                [&](const Argument &a) { return a.name == argument.name; });
            validateInput(argument.value.resolve(variables), spec->type);
        }
        // The loop above sees only what was written, so omitted required arguments need this
        // second pass. One marked missing is not demanded, because writing it would be rejected.
        for (const Argument &argument : root->arguments) {
            if (argument.type.endsWith(u'!') && !written.contains(argument.name)
                && !isMissing(field.name, argument.name)) {
                invalid(QStringLiteral("The argument `%1` is required.").arg(argument.name));
            }
        }
        validateSelection(field, rootType, root->type);
    }
}

// Here owner is the type that holds the field and type is the field's declared type. List marks do
// not matter: a selection on "[User!]!" is checked once against User and applies to each item.
void Schema::validateSelection(const GqlField &field, const QString &owner, const QString &type) const
{
    const QString named = namedTypeOf(type);
    if (!isObjectType(named)) {
        if (field.hasSelection) {
            invalid(
                QStringLiteral("The field `%1` on the type `%2` returns the leaf type `%3` and must have no "
                               "selection.")
                    .arg(field.name, owner, named));
        }
        return;
    }
    if (!field.hasSelection) {
        invalid(QStringLiteral("The field `%1` on the type `%2` returns the object type `%3` and must have a "
                               "selection of subfields.")
                    .arg(field.name, owner, named));
    }
    // In a const method operator[] returns an implicitly shared copy; binding it to this reference
    // keeps it alive for the iterators used below.
    const QHash<QString, QString> &fields = m_types[named];
    for (const GqlField &sub : field.selection) {
        if (sub.name == QLatin1String("__typename")) {
            // Treating it as a String makes the leaf check reject braces written after it.
            validateSelection(sub, named, QStringLiteral("String"));
            continue;
        }
        const auto fieldType = fields.constFind(sub.name);
        if (fieldType == fields.constEnd() || isMissing(named, sub.name))
            invalid(QStringLiteral("The field `%1` does not exist on the type `%2`.").arg(sub.name, named));
        // Types added through addType declare no arguments for their fields, so any argument below
        // the root is unknown.
        if (!sub.arguments.isEmpty())
            invalid(QStringLiteral("The argument `%1` does not exist.").arg(sub.arguments.first().name));
        validateSelection(sub, named, *fieldType);
    }
}

void Schema::validateInput(const QJsonValue &value, const QString &type) const
{
    // Null is accepted at this level; whether an input object's field may be null is decided by
    // its parent in the last loop below.
    if (value.isNull() || value.isUndefined())
        return;
    if (isListType(type)) {
        const QString itemType = itemTypeOf(type);
        if (!value.isArray()) {
            // The recursion peels one level at a time, so 5 given for "[[Int]]" is checked as
            // "[Int]" and then as "Int".
            validateInput(value, itemType); // a single value stands for a list of one
            return;
        }
        for (const QJsonValue &item : value.toArray())
            validateInput(item, itemType);
        return;
    }
    const QString named = namedTypeOf(type);
    const auto input = m_inputTypes.constFind(named);
    // Scalars and enums are not checked here; a resolver finds a wrong scalar when it reads it
    // through FieldCall's typed accessors.
    if (input == m_inputTypes.constEnd())
        return;
    if (!value.isObject())
        invalid(QStringLiteral("A value of the type `%1` must be an object.").arg(named));
    const QJsonObject object = value.toObject();
    for (auto field = object.constBegin(); field != object.constEnd(); ++field) {
        const auto fieldType = input->constFind(field.key());
        if (fieldType == input->constEnd() || isMissing(named, field.key()))
            invalid(
                QStringLiteral("The field `%1` does not exist on the type `%2`.").arg(field.key(), named));
        validateInput(field.value(), *fieldType);
    }
    // The first loop rejects unknown fields, this one finds absent ones. For "name: String!, age:
    // Int" the object {"age": 3} passes the first and fails here on "name".
    for (auto field = input->constBegin(); field != input->constEnd(); ++field) {
        const QJsonValue given = object.value(field.key());
        if (field.value().endsWith(u'!') && !isMissing(named, field.key())
            && (given.isNull() || given.isUndefined()))
            invalid(QStringLiteral("The field `%1` of the type `%2` is required.").arg(field.key(), named));
    }
}

// Builds the answer from the selection rather than from the record: {"id": "7", "name": "Ann",
// "note": "x"} with the selection "id label: name" gives {"id": "7", "label": "Ann"}. Record keys
// nobody asked for stay out, and a selected key the record lacks becomes null.
QJsonValue Schema::shape(const QJsonValue &value, const QString &type, const QList<GqlField> &selection) const
{
    if (value.isNull() || value.isUndefined())
        return QJsonValue::Null;
    if (isListType(type)) {
        // A record that does not match the declared type yields null instead of an error.
        if (!value.isArray())
            return QJsonValue::Null;
        QJsonArray items;
        const QString itemType = itemTypeOf(type);
        // Every item is shaped with the same selection; null items stay in place, so positions and
        // length are kept.
        for (const QJsonValue &item : value.toArray())
            items.append(shape(item, itemType, selection));
        return items;
    }
    const QString named = namedTypeOf(type);
    if (!isObjectType(named))
        return value;
    if (!value.isObject())
        return QJsonValue::Null;
    const QJsonObject record = value.toObject();
    const QHash<QString, QString> &fields = m_types[named];
    QJsonObject answer;
    for (const GqlField &sub : selection) {
        if (sub.name == QLatin1String("__typename"))
            answer.insert(sub.responseKey(), named);
        else
            answer.insert(
                sub.responseKey(), shape(record.value(sub.name), fields.value(sub.name), sub.selection));
    }
    return answer;
}

QJsonObject Schema::execute(const QString &document, const QJsonObject &variables,
    const QString &operationName, const std::optional<Caller> &caller) const
{
    GqlOperation operation;
    try {
        operation = parseOperation(document, operationName);
    } catch (const GqlSyntaxError &error) {
        // An answer to a parse or validation failure has no "data" key at all, unlike one where a
        // resolver failed.
        return {{QStringLiteral("errors"),
            QJsonArray{graphqlError(
                error.message(), {{QStringLiteral("code"), QStringLiteral("GRAPHQL_PARSE_FAILED")}})}}};
    }
    QJsonObject values = variables;
    for (const GqlVariableDefinition &definition : operation.variables) {
        // A default applies only when the key is absent. With "$n: Int = 10", omitting n gives 10,
        // but {"n": null} keeps the null.
        if (!values.contains(definition.name) && definition.defaultValue)
            values.insert(definition.name, definition.defaultValue->resolve({}));
    }
    try {
        // The whole operation is validated before the first resolver runs, so an invalid mutation
        // has no partial effect.
        validate(operation, values);
    } catch (const FieldError &error) {
        return {{QStringLiteral("errors"), QJsonArray{graphqlError(error.message(), error.extensions())}}};
    }

    const bool mutation = operation.type == GqlOperation::Type::Mutation;
    const auto &roots = mutation ? m_mutations : m_queries;
    QJsonObject data;
    QJsonArray errors;
    // A failed field that may not be null takes the whole answer's data with
    // it, as GraphQL's null propagation asks: {"data": null, "errors": […]}.
    bool dataLost = false;
    // Root fields run one after another in written order, and a failure does not stop the ones
    // after it.
    for (const GqlField &field : operation.selection) {
        const QString key = field.responseKey();
        if (field.name == QLatin1String("__typename")) {
            data.insert(key, mutation ? QStringLiteral("Mutation") : QStringLiteral("Query"));
            continue;
        }
        // Dereferenced without a check because validate has already rejected names that are not in
        // this table.
        const RootField &root = *roots.constFind(field.name);
        FieldCall call;
        call.caller = caller;
        // Arguments the document leaves out are not inserted, so the optional accessors report
        // them as nullopt.
        for (const GqlArgument &argument : field.arguments)
            call.arguments.insert(argument.name, argument.value.resolve(values));
        try {
            // Called only for its exception. Inside the try block, a missing sign-in fails this
            // field alone and is reported with its path.
            if (root.access == Access::SignedIn)
                call.signedIn();
            data.insert(key, shape(root.resolver(call), root.type, field.selection));
        } catch (const FieldError &error) {
            data.insert(key, QJsonValue::Null);
            errors.append(graphqlError(error.message(), error.extensions(), key));
            // A failed "me: User" gives {"data": {"me": null}}, while a failed "me: User!" turns
            // the whole data into null. Once set, the flag stays set.
            dataLost = dataLost || root.type.endsWith(u'!');
        }
    }
    QJsonObject answer{{QStringLiteral("data"), dataLost ? QJsonValue(QJsonValue::Null) : QJsonValue(data)}};
    if (!errors.isEmpty())
        answer.insert(QStringLiteral("errors"), errors);
    return answer;
}

// An empty path or empty extensions leave their key out. The path has a single element because
// errors are reported per root field, under its response key.
QJsonObject graphqlError(const QString &message, const QJsonObject &extensions, const QString &path)
{
    QJsonObject error{{QStringLiteral("message"), message}};
    if (!path.isEmpty())
        error.insert(QStringLiteral("path"), QJsonArray{path});
    if (!extensions.isEmpty())
        error.insert(QStringLiteral("extensions"), extensions);
    return error;
}

} // namespace qv::sample
