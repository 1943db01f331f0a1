/*
 * Decides whether a failed request means that the backend is older than the document sent to it,
 * and runs the shared ways of falling back. A failure is judged by its type, its stage, its
 * wording and, if the gap asks for it, the identifiers it names. Depending on the style chosen,
 * the same attempt is run again after a flag change, a smaller one is sent, or an empty result is
 * given. Failures that do not match the gap go on to the caller.
 */
#include "api/study_api.h"

#include "api/api_logging.h"

#include <algorithm>

namespace qv {

// Static, so a switch turned off through one facade stays off for a facade created later.
bool StudyApi::s_thumbnailsOn = true;
bool StudyApi::s_recordingsOn = true;
bool StudyApi::s_downloadAllowedOn = true;

namespace {

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// True when `name` stands in `message` as a whole identifier, not as part of
// a longer one: "thumbnailUrl" is named by "field `thumbnailUrl` does not
// exist" but not by "thumbnailUrls".
bool namesIdentifier(const QString &message, const QString &name)
{
    // An empty name would be found at every position, so it is ruled out before the search.
    if (name.isEmpty())
        return false;
    // The search goes on after a partial hit: for "kind" in "kinds kind" the hit at 0 fails on the
    // "s", and the one at 6 ends the message and counts.
    for (qsizetype at = message.indexOf(name); at >= 0; at = message.indexOf(name, at + 1)) {
        const qsizetype end = at + name.size();
        const bool startsClean = at == 0 || !isIdentifierChar(message[at - 1]);
        const bool endsClean = end == message.size() || !isIdentifierChar(message[end]);
        if (startsClean && endsClean)
            return true;
    }
    return false;
}

bool carriesPhrase(const QString &message, SchemaGap::Phrases phrases)
{
    if (message.contains(QLatin1String("does not exist")))
        return true;
    // The two extra wordings count only for NotInSchema, so "Unknown type" passes unknownToServer
    // but not olderBackend. Matching is case-sensitive.
    return phrases == SchemaGap::Phrases::NotInSchema
        && (message.contains(QLatin1String("Unknown type"))
            || message.contains(QLatin1String("is not defined")));
}

} // namespace

// Public so that make_shared can reach it, yet Passkey is private to the class, which leaves
// create() as the way in for outside code.
StudyApi::StudyApi(Passkey, GraphqlClient graphql) : m_graphql(std::move(graphql)) { }

std::shared_ptr<StudyApi> StudyApi::create(GraphqlClient graphql)
{
    return std::make_shared<StudyApi>(Passkey{}, std::move(graphql));
}

bool StudyApi::lacks(const GraphqlException &error, const SchemaGap &gap)
{
    // An ended session is never an older backend, whatever its text says.
    if (dynamic_cast<const SessionExpiredException *>(&error))
        return false;
    if (error.stage() != GraphqlException::Stage::Request)
        return false;
    const QString &message = error.message();
    if (!carriesPhrase(message, gap.phrases))
        return false;
    if (gap.names.isEmpty())
        return true;
    return std::any_of(gap.names.cbegin(), gap.names.cend(),
        [&message](const QString &name) { return namesIdentifier(message, name); });
}

bool StudyApi::olderBackend(const GraphqlException &error)
{
    return lacks(error, SchemaGap{SchemaGap::Phrases::DoesNotExist, {}});
}

bool StudyApi::unknownToServer(const GraphqlException &error)
{
    return lacks(error, SchemaGap{SchemaGap::Phrases::NotInSchema, {}});
}

StudyApi::Attempt StudyApi::sending(std::function<Request()> build)
{
    // The request is built inside the lambda, so each call reads the flags afresh. The lambda
    // holds a bare `this`; whoever runs it must keep the facade alive.
    return [this, build = std::move(build)] {
        const Request request = build();
        return m_graphql.query(request.document, request.variables);
    };
}

StudyApi::Attempt StudyApi::sending(Request request)
{
    // The document is fixed here, so running this attempt again sends the same text; it does not
    // suit a retry that relies on a changed flag.
    return
        [this, request = std::move(request)] { return m_graphql.query(request.document, request.variables); };
}

QCoro::Task<QJsonObject> StudyApi::rememberedRetry(bool &flag, SchemaGap gap, Attempt attempt, bool smaller)
{
    // Judged by what this try asked for, so that two overlapping requests
    // that both meet the older backend each retry once.
    const bool askedFuller = flag != smaller;
    try {
        co_return co_await attempt();
    } catch (const GraphqlException &error) {
        // If the flag already had its smaller value at the start, there is nothing left to drop
        // and the error goes on. This also limits the retry to one.
        if (!askedFuller || !lacks(error, gap))
            throw;
    }
    // The flag must change before the second attempt, which rebuilds its document from it. The
    // retry stands after the handler because C++ does not allow co_await inside a catch block.
    flag = smaller;
    qCInfo(lcApi) << "Older backend - asking again with a smaller document";
    co_return co_await attempt();
}

QCoro::Task<QJsonObject> StudyApi::plainRetry(SchemaGap gap, Attempt fuller, Attempt smaller)
{
    try {
        co_return co_await fuller();
    } catch (const GraphqlException &error) {
        if (!lacks(error, gap))
            throw;
    }
    qCInfo(lcApi) << "Older backend - asking again with a smaller document";
    co_return co_await smaller();
}

QCoro::Task<std::optional<QJsonObject>> StudyApi::orNone(SchemaGap gap, Attempt attempt)
{
    try {
        co_return std::optional<QJsonObject>(co_await attempt());
    } catch (const GraphqlException &error) {
        if (!lacks(error, gap))
            throw;
    }
    qCInfo(lcApi) << "Older backend - answering with an empty result";
    // nullopt marks a part the backend lacks, which callers can tell apart from an answer that is
    // an empty object.
    co_return std::nullopt;
}

} // namespace qv
