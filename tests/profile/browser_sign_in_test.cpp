/*
 * Runs BrowserGoogleSignIn from request to code with a scripted browser. The signer passes its
 * consent address to ScriptedBrowser's opener, which records it, makes answers from its query and
 * visits the redirect address on loopback, so the code reaches the signer as a real browser would
 * bring it. initialize has to come before authenticate, which otherwise throws and opens nothing.
 * The first test follows one granted request; the second covers refusals and an answer with a
 * foreign state.
 */
#include "features/profile/browser_google_sign_in.h"
#include "print_qstring.h"

#include "await_task.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The student's browser: it is given the consent page's address and, a
// moment later, comes back to the redirect address with each query that
// `answer` makes of the request's, in turn.
class ScriptedBrowser
{
public:
    using Answer = std::function<QList<QUrlQuery>(const QUrlQuery &request)>;

    // The returned opener points back to this object, so the browser must outlive the signer; the
    // tests declare it first. With no answer set, the address is only recorded and nothing comes
    // back.
    LinkOpener opener()
    {
        return [this](QUrl address) -> QCoro::Task<bool> {
            opened.append(address);
            if (!answer)
                co_return true;
            const QUrlQuery request(address);
            // The redirect address is percent-encoded inside the query and has to be decoded in
            // full before it can be used as an address of its own.
            const QUrl redirect(request.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded));
            QList<QUrl> visits;
            for (const QUrlQuery &query : answer(request)) {
                QUrl back = redirect;
                back.setQuery(query);
                visits.append(back);
            }
            // Later, as a browser would, one after the other.
            QTimer::singleShot(0, &network, [this, visits] { visit(visits); });
            co_return true;
        };
    }

    // Visits one address at a time: takeFirst shortens this call's own copy, and the finished
    // handler calls visit with the rest. Two addresses thus give calls with two, one and no
    // entries, and the empty list ends the chain. finished also comes after an error, so a failed
    // visit does not hold up the next.
    void visit(QList<QUrl> visits)
    {
        if (visits.isEmpty())
            return;
        QNetworkReply *reply = network.get(QNetworkRequest(visits.takeFirst()));
        QObject::connect(reply, &QNetworkReply::finished, &network, [this, reply, visits] {
            reply->deleteLater();
            visit(visits);
        });
    }

    QNetworkAccessManager network;
    Answer answer;
    QList<QUrl> opened;
};

// The state goes back unchanged, because the signer takes a code only with the state of its own
// request.
QUrlQuery browserAnswerWith(const QUrlQuery &request, const QString &key, const QString &value)
{
    QUrlQuery back;
    back.addQueryItem(u"state"_s, request.queryItemValue(u"state"_s));
    back.addQueryItem(key, value);
    return back;
}

} // namespace

TEST(BrowserGoogleSignIn, TakesTheCodeOfTheAnswerToItsOwnRequest)
{
    // A proxy named in the environment could draw the loopback visit away from the signer, so it
    // is removed for this process.
    qunsetenv("http_proxy");
    ScriptedBrowser browser;
    BrowserGoogleSignIn signIn(browser.opener(), QUrl(u"https://accounts.example.test/auth"_s), 20s);
    const QString scope = kYoutubeScope.toString();

    // Not started: nothing opens.
    EXPECT_THROW(qvtest::awaitTask(signIn.authenticate(scope)), GoogleSignInException);
    EXPECT_TRUE(browser.opened.isEmpty());
    qvtest::awaitTask(signIn.initialize(u"server-client.apps"_s));

    browser.answer = [](const QUrlQuery &request) {
        QUrlQuery back = browserAnswerWith(request, u"code"_s, u"4/0Ab-code"_s);
        // The answer names the asked scope as granted, which sets up the authorizeServer step at
        // the end of the test.
        back.addQueryItem(u"scope"_s, request.queryItemValue(u"scope"_s, QUrl::FullyDecoded));
        return QList<QUrlQuery>{back};
    };
    const GoogleAccount account = qvtest::awaitTask(signIn.authenticate(scope));
    ASSERT_EQ(browser.opened.size(), 1);
    const QUrl asked = browser.opened.first();
    EXPECT_EQ(asked.scheme(), u"https"_s);
    EXPECT_EQ(asked.host(), u"accounts.example.test"_s);
    const QUrlQuery query(asked);
    EXPECT_EQ(query.queryItemValue(u"response_type"_s), u"code"_s);
    EXPECT_EQ(query.queryItemValue(u"client_id"_s), u"server-client.apps"_s);
    EXPECT_EQ(query.queryItemValue(u"scope"_s, QUrl::FullyDecoded), scope);
    EXPECT_EQ(query.queryItemValue(u"access_type"_s), u"offline"_s);
    const QUrl redirect(query.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded));
    EXPECT_EQ(redirect.host(), u"127.0.0.1"_s);
    EXPECT_GE(query.queryItemValue(u"state"_s).size(), 32);
    EXPECT_EQ(account.serverAuthCode, std::optional(u"4/0Ab-code"_s));

    // The grant already covers the scope: authorising asks nothing more.
    EXPECT_EQ(qvtest::awaitTask(signIn.authorizeServer(account, {scope})), std::optional(u"4/0Ab-code"_s));
    EXPECT_EQ(browser.opened.size(), 1);
}

TEST(BrowserGoogleSignIn, ADeniedRequestIsACancelAndAStrangersAnswerIsNotTaken)
{
    qunsetenv("http_proxy");
    ScriptedBrowser browser;
    BrowserGoogleSignIn signIn(browser.opener(), QUrl(u"https://accounts.example.test/auth"_s), 20s);
    qvtest::awaitTask(signIn.initialize(u"client"_s));
    // Gives the failure's code as text, or a text that matches no expected code when authenticate
    // succeeds, so a missing exception fails the comparison. The same signer serves each call,
    // which also shows that a failed sign-in leaves it usable.
    const auto failureOf = [&] {
        try {
            qvtest::awaitTask(signIn.authenticate(kYoutubeScope.toString()));
        } catch (const GoogleSignInException &failure) {
            return failure.code();
        }
        return u"no failure"_s;
    };

    browser.answer = [](const QUrlQuery &request) {
        return QList<QUrlQuery>{browserAnswerWith(request, u"error"_s, u"access_denied"_s)};
    };
    // access_denied is turned into the signer's own code for a cancel; another error, such as
    // invalid_scope below, keeps its name.
    EXPECT_EQ(failureOf(), u"canceled"_s);
    browser.answer = [](const QUrlQuery &request) {
        return QList<QUrlQuery>{browserAnswerWith(request, u"error"_s, u"invalid_scope"_s)};
    };
    EXPECT_EQ(failureOf(), u"invalid_scope"_s);

    // A code under another state is not ours: the next answer is.
    browser.answer = [](const QUrlQuery &request) {
        QUrlQuery stranger;
        stranger.addQueryItem(u"state"_s, u"someone-elses"_s);
        stranger.addQueryItem(u"code"_s, u"4/planted"_s);
        // The foreign answer is visited first, so the signer has to go on listening after turning
        // it down, or the second visit would reach nobody.
        return QList<QUrlQuery>{stranger, browserAnswerWith(request, u"code"_s, u"4/ours"_s)};
    };
    const GoogleAccount account = qvtest::awaitTask(signIn.authenticate(kYoutubeScope.toString()));
    EXPECT_EQ(account.serverAuthCode, std::optional(u"4/ours"_s));
}
