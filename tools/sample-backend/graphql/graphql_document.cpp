/*
 * Turns the text of a GraphQL request into GqlOperation values and resolves the argument values in
 * them to JSON. parseOperation builds a Parser for the document; the Parser pulls tokens one at a
 * time from its Lexer, assembles operations, fields and values, and parseOperation then picks the
 * operation to run. Fragments and directives are refused by name. Syntax refusals are thrown as
 * GqlSyntaxError with a line and column, so no half-read operation is returned. GqlValue::resolve
 * works on the stored values once the request's variables are at hand.
 */
#include "graphql/graphql_document.h"

#include <QJsonArray>

namespace qv::sample {

namespace {

// One unit of the document and the place where it starts. A default token is the End token, which
// Lexer::next returns once the text is used up.
struct Token
{
    enum class Kind { End, Punctuator, Name, Int, Float, String };
    Kind kind = Kind::End;
    // The punctuator or name as written, or the string's decoded text.
    QString text;
    int line = 1;
    int column = 1;
};

// Tests ASCII ranges because GraphQL names allow no other letters; QChar::isLetter would let
// through letters such as é.
bool isNameStart(QChar c)
{
    return c == u'_' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isNameContinue(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Splits a document into tokens; commas, white space and comments are
// ignored as the language says.
class Lexer
{
public:
    explicit Lexer(const QString &source) : m_source(source) { }

    // Returns the next token and leaves m_pos just behind it; the first character decides how the
    // rest is read. At the end of the text it returns End, and does so again on each further call.
    Token next()
    {
        // Skipping comes first so that line and column name the token's own first character, not
        // the blank or comment before it.
        skipIgnored();
        Token token;
        token.line = m_line;
        token.column = column();
        if (atEnd())
            return token;
        const QChar c = peek();
        // A dot may only begin the three-dot punctuator. Numbers need a digit in front of theirs,
        // so ".5" fails here.
        if (c == u'.') {
            if (m_source.mid(m_pos, 3) != QLatin1String("..."))
                fail(QStringLiteral("Unexpected character \".\""));
            m_pos += 3;
            token.kind = Token::Kind::Punctuator;
            token.text = QStringLiteral("...");
            return token;
        }
        if (QStringLiteral("!$&():=@[]{}|").contains(c)) {
            ++m_pos;
            token.kind = Token::Kind::Punctuator;
            token.text = c;
            return token;
        }
        if (isNameStart(c)) {
            const int start = m_pos;
            while (!atEnd() && isNameContinue(peek()))
                ++m_pos;
            token.kind = Token::Kind::Name;
            token.text = m_source.mid(start, m_pos - start);
            return token;
        }
        if (c == u'-' || isDigit(c))
            return number(token);
        if (c == u'"')
            return string(token);
        fail(QStringLiteral("Unexpected character \"%1\"").arg(c));
    }

    // Reports the position the lexer has reached, which can lie inside a token; Parser::unexpected
    // reports the start of the token instead.
    [[noreturn]] void fail(const QString &message) const { throw GqlSyntaxError(message, m_line, column()); }

private:
    bool atEnd() const { return m_pos >= m_source.size(); }
    // Past the end this gives a null QChar, which equals none of the characters tested for, so
    // callers can look without checking atEnd first.
    QChar peek(int ahead = 0) const
    {
        return m_pos + ahead < m_source.size() ? m_source.at(m_pos + ahead) : QChar();
    }
    // Counts from 1 in UTF-16 units: with m_lineStart at 10 and m_pos at 14 the column is 5.
    int column() const { return m_pos - m_lineStart + 1; }

    // Call it only after m_pos has moved past the line break, because the new line is taken to
    // start at m_pos.
    void newLine()
    {
        ++m_line;
        m_lineStart = m_pos;
    }

    void skipIgnored()
    {
        while (!atEnd()) {
            const QChar c = peek();
            if (c == u'\n') {
                ++m_pos;
                newLine();
            } else if (c == u'\r') {
                ++m_pos;
                // A carriage return with a line feed behind it is one line break; counting both
                // would shift the line number of later errors.
                if (peek() == u'\n')
                    ++m_pos;
                newLine();
            } else if (c == u' ' || c == u'\t' || c == u',' || c == QChar(0xFEFF)) {
                ++m_pos;
            } else if (c == u'#') {
                // Stops in front of the line break, so that the next round of the outer loop
                // counts the line.
                while (!atEnd() && peek() != u'\n' && peek() != u'\r')
                    ++m_pos;
            } else {
                return;
            }
        }
    }

    // Checks the number's form but keeps its text as written; GqlValue::resolve converts it. A
    // fraction or an exponent makes it a Float: "-1.5e3" is one, "-15" stays an Int.
    Token number(Token token)
    {
        const int start = m_pos;
        if (peek() == u'-')
            ++m_pos;
        // A leading zero must be the whole integer part: "0" and "0.5" pass, "05" is refused.
        if (peek() == u'0') {
            ++m_pos;
            if (isDigit(peek()))
                fail(QStringLiteral("Invalid number, unexpected digit after 0"));
        } else {
            digits();
        }
        bool isFloat = false;
        if (peek() == u'.') {
            isFloat = true;
            ++m_pos;
            digits();
        }
        if (peek() == u'e' || peek() == u'E') {
            isFloat = true;
            ++m_pos;
            if (peek() == u'+' || peek() == u'-')
                ++m_pos;
            digits();
        }
        // Without this test "12px" would read as the number 12 followed by the name px.
        if (peek() == u'.' || isNameStart(peek()))
            fail(QStringLiteral("Invalid number, unexpected character \"%1\"").arg(peek()));
        token.kind = isFloat ? Token::Kind::Float : Token::Kind::Int;
        token.text = m_source.mid(start, m_pos - start);
        return token;
    }

    // Requires at least one digit, which refuses a lone "-", "1." and "1e".
    void digits()
    {
        if (!isDigit(peek()))
            fail(QStringLiteral("Invalid number, expected a digit"));
        while (isDigit(peek()))
            ++m_pos;
    }

    Token string(Token token)
    {
        token.kind = Token::Kind::String;
        // Tested first, because the opening of a block string would otherwise read as an empty
        // string followed by another quote.
        if (m_source.mid(m_pos, 3) == QLatin1String("\"\"\"")) {
            token.text = blockString();
            return token;
        }
        ++m_pos;
        QString text;
        while (true) {
            // An ordinary string has to close on the line it starts on. The test runs before each
            // character, so it also ends the loop when the text runs out.
            if (atEnd() || peek() == u'\n' || peek() == u'\r')
                fail(QStringLiteral("Unterminated string"));
            const QChar c = peek();
            ++m_pos;
            if (c == u'"')
                break;
            if (c != u'\\') {
                text += c;
                continue;
            }
            // If the backslash was the last character, this is the null QChar, which reaches the
            // default case and is refused.
            const QChar escaped = peek();
            ++m_pos;
            switch (escaped.unicode()) {
            case u'"':
            case u'\\':
            case u'/':
                text += escaped;
                break;
            case u'b':
                text += u'\b';
                break;
            case u'f':
                text += u'\f';
                break;
            case u'n':
                text += u'\n';
                break;
            case u'r':
                text += u'\r';
                break;
            case u't':
                text += u'\t';
                break;
            case u'u': {
                bool ok = false;
                const uint code = m_source.mid(m_pos, 4).toUInt(&ok, 16);
                if (!ok || m_source.mid(m_pos, 4).size() != 4)
                    fail(QStringLiteral("Invalid unicode escape in string"));
                m_pos += 4;
                text += QChar(char16_t(code));
                break;
            }
            default:
                fail(QStringLiteral("Invalid escape sequence in string"));
            }
        }
        token.text = text;
        return token;
    }

    // Block strings keep their text as written, without the common
    // indentation and the blank first and last lines.
    QString blockString()
    {
        m_pos += 3;
        QString raw;
        while (true) {
            if (atEnd())
                fail(QStringLiteral("Unterminated block string"));
            if (m_source.mid(m_pos, 3) == QLatin1String("\"\"\"")) {
                m_pos += 3;
                break;
            }
            // The escaped triple quote is consumed as one step of four characters. Taking the
            // backslash alone would leave the three quotes to end the string in the next round.
            if (m_source.mid(m_pos, 4) == QLatin1String("\\\"\"\"")) {
                raw += QLatin1String("\"\"\"");
                m_pos += 4;
                continue;
            }
            const QChar c = peek();
            ++m_pos;
            raw += c;
            if (c == u'\n')
                newLine();
        }
        QStringList lines = raw.split(u'\n');
        // Finds the smallest indentation, with -1 for none found yet. The first line is left out,
        // since its text follows the opening quotes, and blank lines do not count. With text lines
        // indented by 4 and 6 and a blank last line of 2, the result is 4, and the text lines keep
        // 0 and 2 blanks.
        qsizetype indent = -1;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QString &line = lines[i];
            qsizetype n = 0;
            while (n < line.size() && (line[n] == u' ' || line[n] == u'\t'))
                ++n;
            if (n < line.size() && (indent < 0 || n < indent))
                indent = n;
        }
        if (indent > 0) {
            for (qsizetype i = 1; i < lines.size(); ++i)
                lines[i] = lines[i].mid(indent);
        }
        // Blank lines go from the two ends only; those between lines of text stay. A string of
        // nothing but blank lines ends up empty.
        while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
            lines.removeFirst();
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        return lines.join(u'\n');
    }

    // Held by reference, so the source must outlive the Lexer and the Parser that owns it.
    const QString &m_source;
    int m_pos = 0;
    int m_line = 1;
    int m_lineStart = 0;
};

// Recursive descent over the executable subset of the grammar.
class Parser
{
public:
    // Reads the first token at once, because the parsing methods expect m_token to hold the next
    // unread token and leave it so when they return. An invalid first character therefore throws
    // from the constructor.
    explicit Parser(const QString &source) : m_lexer(source) { advance(); }

    // Reads the document to its end, so an error in one operation refuses them all. The returned
    // list holds at least one operation, which parseOperation relies on when it calls first().
    QList<GqlOperation> document()
    {
        QList<GqlOperation> operations;
        while (m_token.kind != Token::Kind::End)
            operations.append(definition());
        if (operations.isEmpty())
            m_lexer.fail(QStringLiteral("The document contains no operation"));
        return operations;
    }

private:
    void advance() { m_token = m_lexer.next(); }

    bool isPunctuator(const char16_t *text) const
    {
        return m_token.kind == Token::Kind::Punctuator && m_token.text == QStringView(text);
    }

    [[noreturn]] void unexpected() const
    {
        // The End token has no text of its own, so the message shows a placeholder for it.
        const QString found = m_token.kind == Token::Kind::End ? QStringLiteral("<end of document>")
                                                               : QLatin1Char('"') + m_token.text + u'"';
        throw GqlSyntaxError(QStringLiteral("Unexpected token %1").arg(found), m_token.line, m_token.column);
    }

    void expect(const char16_t *punctuator)
    {
        if (!isPunctuator(punctuator))
            unexpected();
        advance();
    }

    QString name()
    {
        if (m_token.kind != Token::Kind::Name)
            unexpected();
        // Copied before advance, which replaces m_token.
        QString text = m_token.text;
        advance();
        return text;
    }

    GqlOperation definition()
    {
        GqlOperation operation;
        // A bare selection set is the short form of a query. It has no name or variables, and type
        // keeps the value a new GqlOperation starts with.
        if (isPunctuator(u"{")) {
            operation.selection = selectionSet();
            return operation;
        }
        if (m_token.kind != Token::Kind::Name)
            unexpected();
        if (m_token.text == QLatin1String("fragment"))
            notSupported(QStringLiteral("Fragments"));
        if (m_token.text == QLatin1String("query"))
            operation.type = GqlOperation::Type::Query;
        else if (m_token.text == QLatin1String("mutation"))
            operation.type = GqlOperation::Type::Mutation;
        else if (m_token.text == QLatin1String("subscription"))
            operation.type = GqlOperation::Type::Subscription;
        else
            unexpected();
        advance();
        // The name is optional. An operation without one can be run only when it is alone in the
        // document, as parseOperation has no other way to pick it.
        if (m_token.kind == Token::Kind::Name)
            operation.name = name();
        if (isPunctuator(u"("))
            operation.variables = variableDefinitions();
        noDirectives();
        operation.selection = selectionSet();
        return operation;
    }

    QList<GqlVariableDefinition> variableDefinitions()
    {
        QList<GqlVariableDefinition> definitions;
        expect(u"(");
        // The closing bracket is looked for only after a definition has been read, so an empty
        // "()" is refused. Arguments and selection sets are read the same way.
        do {
            GqlVariableDefinition definition;
            expect(u"$");
            definition.name = name();
            expect(u":");
            definition.type = type(definition.namedType);
            if (isPunctuator(u"=")) {
                advance();
                // A default value must be a constant, so a variable anywhere inside it is refused.
                definition.defaultValue = value(true);
            }
            noDirectives();
            definitions.append(definition);
        } while (!isPunctuator(u")"));
        advance();
        return definitions;
    }

    // Returns the type as written, without blanks, and puts the innermost name in namedType. For
    // "[ID!]!" the inner call sets namedType to "ID" and returns "ID!"; the outer one adds the
    // brackets and the last "!".
    QString type(QString &namedType)
    {
        QString written;
        if (isPunctuator(u"[")) {
            advance();
            written = u'[' + type(namedType);
            expect(u"]");
            written += u']';
        } else {
            namedType = name();
            written = namedType;
        }
        if (isPunctuator(u"!")) {
            advance();
            written += u'!';
        }
        return written;
    }

    QList<GqlField> selectionSet()
    {
        QList<GqlField> fields;
        expect(u"{");
        do {
            if (isPunctuator(u"..."))
                notSupported(QStringLiteral("Fragments"));
            fields.append(field());
        } while (!isPunctuator(u"}"));
        advance();
        return fields;
    }

    GqlField field()
    {
        GqlField field;
        field.name = name();
        // Only the colon shows that the name just read was an alias: in "total: count" the first
        // name moves to alias and "count" becomes the field's name.
        if (isPunctuator(u":")) {
            advance();
            field.alias = field.name;
            field.name = name();
        }
        if (isPunctuator(u"(")) {
            advance();
            do {
                GqlArgument argument;
                argument.name = name();
                expect(u":");
                argument.value = value(false);
                field.arguments.append(argument);
            } while (!isPunctuator(u")"));
            advance();
        }
        noDirectives();
        // As selectionSet refuses an empty "{}", hasSelection goes with at least one selected
        // field.
        if (isPunctuator(u"{")) {
            field.hasSelection = true;
            field.selection = selectionSet();
        }
        return field;
    }

    // Reads one value, calling itself for the contents of lists and objects. The constant flag is
    // passed down, so "[$a]" is refused as a default just as "$a" is.
    GqlValue value(bool constant)
    {
        GqlValue result;
        switch (m_token.kind) {
        case Token::Kind::Int:
            result.kind = GqlValue::Kind::Int;
            result.text = m_token.text;
            advance();
            return result;
        case Token::Kind::Float:
            result.kind = GqlValue::Kind::Float;
            result.text = m_token.text;
            advance();
            return result;
        case Token::Kind::String:
            result.kind = GqlValue::Kind::String;
            result.text = m_token.text;
            advance();
            return result;
        case Token::Kind::Name:
            if (m_token.text == QLatin1String("true") || m_token.text == QLatin1String("false")) {
                result.kind = GqlValue::Kind::Boolean;
                result.boolean = m_token.text == QLatin1String("true");
            } else if (m_token.text == QLatin1String("null")) {
                result.kind = GqlValue::Kind::Null;
            } else {
                result.kind = GqlValue::Kind::Enum;
                result.text = m_token.text;
            }
            advance();
            return result;
        // Several punctuators can begin a value, so they are told apart below the switch; any
        // other is an unexpected token.
        case Token::Kind::Punctuator:
            break;
        case Token::Kind::End:
            unexpected();
        }
        if (isPunctuator(u"$")) {
            if (constant)
                unexpected();
            advance();
            result.kind = GqlValue::Kind::Variable;
            result.text = name();
            return result;
        }
        if (isPunctuator(u"[")) {
            advance();
            result.kind = GqlValue::Kind::List;
            // Empty lists and objects are allowed, unlike empty argument lists. An unclosed one
            // does not loop forever, as value and name throw on the End token.
            while (!isPunctuator(u"]"))
                result.items.append(value(constant));
            advance();
            return result;
        }
        if (isPunctuator(u"{")) {
            advance();
            result.kind = GqlValue::Kind::Object;
            while (!isPunctuator(u"}")) {
                QString key = name();
                expect(u":");
                result.fields.append({key, value(constant)});
            }
            advance();
            return result;
        }
        unexpected();
    }

    // Called where a directive could stand, so that the caller reads that directives are not
    // supported instead of a bare unexpected token.
    void noDirectives()
    {
        if (isPunctuator(u"@"))
            notSupported(QStringLiteral("Directives"));
    }

    [[noreturn]] void notSupported(const QString &what) const
    {
        throw GqlSyntaxError(
            QStringLiteral("%1 are not supported by this backend").arg(what), m_token.line, m_token.column);
    }

    Lexer m_lexer;
    Token m_token;
};

} // namespace

// Builds the JSON value, filling in variables at any depth. Enum values become plain strings, so
// JSON no longer tells them from quoted ones.
QJsonValue GqlValue::resolve(const QJsonObject &variables) const
{
    switch (kind) {
    case Kind::Null:
        return QJsonValue::Null;
    case Kind::Variable:
        // A variable that was not supplied resolves to null here; its declared default is not
        // known at this point.
        return variables.contains(text) ? variables.value(text) : QJsonValue(QJsonValue::Null);
    case Kind::Int: {
        bool ok = false;
        // An integer too large for 64 bits falls back to a double: 9223372036854775807 stays
        // exact, while one more no longer fits.
        const qint64 number = text.toLongLong(&ok);
        return ok ? QJsonValue(number) : QJsonValue(text.toDouble());
    }
    case Kind::Float:
        return text.toDouble();
    case Kind::String:
    case Kind::Enum:
        return text;
    case Kind::Boolean:
        return boolean;
    case Kind::List: {
        QJsonArray array;
        for (const GqlValue &item : items)
            array.append(item.resolve(variables));
        return array;
    }
    case Kind::Object: {
        QJsonObject object;
        for (const auto &[key, value] : fields)
            object.insert(key, value.resolve(variables));
        return object;
    }
    }
    return QJsonValue::Null;
}

// Appends the names without the "$", in the order they occur and once for each use, so a repeated
// variable appears repeatedly. The list is added to, not cleared.
void GqlValue::collectVariables(QStringList &names) const
{
    if (kind == Kind::Variable)
        names.append(text);
    for (const GqlValue &item : items)
        item.collectVariables(names);
    for (const auto &entry : fields)
        entry.second.collectVariables(names);
}

// The position goes into the what() text, as in "Syntax error at 2:7: …", and is also kept as
// numbers.
GqlSyntaxError::GqlSyntaxError(const QString &message, int line, int column)
    : std::runtime_error(
        QStringLiteral("Syntax error at %1:%2: %3").arg(line).arg(column).arg(message).toStdString()),
      m_line(line), m_column(column)
{ }

// An empty operationName means the only operation of the document, and is refused if there are
// several. Otherwise the first operation with that name is returned. These refusals concern the
// whole document, so they give 1:1 as their position.
GqlOperation parseOperation(const QString &document, const QString &operationName)
{
    const QList<GqlOperation> operations = Parser(document).document();
    if (operationName.isEmpty()) {
        if (operations.size() > 1)
            throw GqlSyntaxError(
                QStringLiteral("The document holds several operations; name the one to run"), 1, 1);
        return operations.first();
    }
    for (const GqlOperation &operation : operations) {
        if (operation.name == operationName)
            return operation;
    }
    throw GqlSyntaxError(QStringLiteral("The document holds no operation named %1").arg(operationName), 1, 1);
}

QString operationTypeName(GqlOperation::Type type)
{
    switch (type) {
    case GqlOperation::Type::Query:
        return QStringLiteral("query");
    case GqlOperation::Type::Mutation:
        return QStringLiteral("mutation");
    case GqlOperation::Type::Subscription:
        return QStringLiteral("subscription");
    }
    // Reached only for a value outside the enum, since each listed type returns above.
    return {};
}

} // namespace qv::sample
