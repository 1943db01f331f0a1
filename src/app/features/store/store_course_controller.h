#pragma once

#include "api/store_models.h"
#include "ui/error_info.h"
#include "ui/kit_language.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <optional>

namespace qv {

struct MyCourse;
class StudentApp;
template<typename T>
class QueryOf;

// The store page of one course: the course as the coaching's store lists
// it, whether the student has it, and the texts of its header and buy bar.
class StoreCourseController : public QObject, public UsesApp<StoreCourseController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(QString courseId READ courseId WRITE setCourseId NOTIFY changed)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    // The store lists the course.
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subject READ subject NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailUrl NOTIFY changed)
    Q_PROPERTY(QString accessText READ accessText NOTIFY changed)
    // "25% off"; "" without a known discount.
    Q_PROPERTY(QString percentOffText READ percentOffText NOTIFY changed)
    Q_PROPERTY(QString priceText READ priceText NOTIFY changed)
    // The list price, struck through; "" unless above the price.
    Q_PROPERTY(QString mrpText READ mrpText NOTIFY changed)
    Q_PROPERTY(QString coachingName READ coachingName NOTIFY changed)
    Q_PROPERTY(bool free READ free NOTIFY changed)
    Q_PROPERTY(bool owned READ owned NOTIFY changed)
    Q_PROPERTY(bool canPay READ canPay NOTIFY changed)

public:
    struct Dependencies
    {
        // The store of a coaching, kept for the run.
        std::function<QueryOf<Store> &(const QString &code)> store;
        // The student's courses, kept for the run.
        QueryOf<QList<MyCourse>> *myCourses = nullptr;
        // The active sign-in's coaching code.
        std::function<std::optional<QString>()> activeCoaching;
    };

    using QObject::QObject;
    ~StoreCourseController() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString code() const { return m_code; }
    void setCode(const QString &code);
    QString courseId() const { return m_courseId; }
    void setCourseId(const QString &courseId);
    QString language() const { return languageCode(m_language); }
    void setLanguage(const QString &language);

    bool loading() const;
    ErrorInfo error() const;
    bool found() const { return course().has_value(); }
    std::optional<StoreCourse> course() const;
    QString title() const;
    QString subject() const;
    QString description() const;
    QString thumbnailUrl() const;
    QString accessText() const;
    QString percentOffText() const;
    QString priceText() const;
    QString mrpText() const;
    QString coachingName() const;
    bool free() const;
    bool owned() const;
    bool canPay() const;

    // The error view's retry: asks the store again.
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void changed();

private:
    void follow();
    QueryOf<Store> *storeQuery() const;

    Dependencies m_deps;
    QString m_code;
    QString m_courseId;
    Language m_language = Language::English;
    QMetaObject::Connection m_storeConnection;
    QMetaObject::Connection m_coursesConnection;
};

} // namespace qv
