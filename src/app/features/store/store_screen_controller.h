#pragma once

#include "features/store/store_rows.h"
#include "features/store/store_rules.h"
#include "session/sign_in.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <functional>

namespace qv {

class DataProviders;
class Query;
class Router;
class SessionController;
class StoreCatalog;
class StudentApp;
template<typename T>
class QueryOf;
struct Store;

// The store list of one coaching: search, the ownership filter and a card
// per course. The code is the page's, else the active coaching's; ownership
// counts only in the active coaching's store.
class StoreScreenController : public QObject, public UsesApp<StoreScreenController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // The route's coaching code; empty for the active coaching's store.
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(QString coachingName READ coachingName NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    // The store sells nothing at all.
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // Some course is the student's: the chips show.
    Q_PROPERTY(bool ownsSome READ ownsSome NOTIFY changed)
    // 0 all, 1 not bought, 2 bought: the chip in force.
    Q_PROPERTY(int filter READ filter NOTIFY changed)
    Q_PROPERTY(QList<qv::StoreCardRow> cards READ cards NOTIFY changed)
    // Some sign-in of this device belongs to the store's coaching.
    Q_PROPERTY(bool signedHere READ signedHere NOTIFY changed)

public:
    struct Dependencies
    {
        StoreCatalog *stores = nullptr;
        DataProviders *data = nullptr;
        SessionController *sessions = nullptr;
        Router *router = nullptr;
    };

    explicit StoreScreenController(QObject *parent = nullptr);

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString code() const { return m_code; }
    void setCode(const QString &code);
    // The coaching whose store shows.
    QString storeCode() const;
    QString coachingName() const;
    bool loading() const;
    bool hasValue() const;
    ErrorInfo error() const;
    bool empty() const;
    bool ownsSome() const { return m_ownsSome; }
    int filter() const { return static_cast<int>(filterInForce()); }
    QList<StoreCardRow> cards() const { return m_cards; }
    bool signedHere() const;

    // Each change of the search field.
    Q_INVOKABLE void search(const QString &typed);
    Q_INVOKABLE void choose(int filter);
    // The error view's retry and the pull: the store is asked again.
    Q_INVOKABLE void refresh();
    // A card's tap: the course itself when it is the student's, else its
    // store page.
    Q_INVOKABLE void open(const QString &courseId);
    // "Already a student? Sign in": the sign-in page over the store, this
    // coaching's code filled in.
    Q_INVOKABLE void signIn();

Q_SIGNALS:
    void changed();

private:
    StoreFilter filterInForce() const;
    QueryOf<Store> *storeQuery() const;
    void follow();
    void rebuild();

    Dependencies m_deps;
    QString m_code;
    QString m_query;
    StoreFilter m_filter = StoreFilter::All;
    QSet<QString> m_owned;
    bool m_ownsSome = false;
    QList<StoreCardRow> m_cards;
    QMetaObject::Connection m_following;
};

} // namespace qv
