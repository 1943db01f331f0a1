#pragma once

#include "api/streak_models.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <functional>

namespace qv {

class DataProviders;
class PullToRefresh;
class StudentApp;
template<typename T>
class QueryOf;

// The My exams page: the exams of the shared exams state (the Today
// countdown reads the same), adding within the limit of 5 of the student's
// own, and deleting one of them.
class MyExamsScreenController : public QObject, public UsesApp<MyExamsScreenController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    // No exams, or a backend without personal exams.
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // "Add exam" shows while a list is held.
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    struct Dependencies
    {
        // The exams state.
        QueryOf<std::optional<QList<MyExam>>> *exams = nullptr;
        // Deletes one of the student's own exams; the state becomes the
        // backend's answer.
        std::function<QCoro::Task<>(QString examId)> remove{};
        std::function<void(const QString &text)> showMessage{};
    };

    explicit MyExamsScreenController(QObject *parent = nullptr);
    ~MyExamsScreenController() override;

    // `exams` must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    bool hasValue() const;
    ErrorInfo error() const;
    bool empty() const;
    bool canAdd() const;
    bool refreshing() const;

    Q_INVOKABLE void retry();
    Q_INVOKABLE void refresh();
    // "Add exam": `addAllowed` below the limit, else the limit's message.
    Q_INVOKABLE void add();
    // Deletes (asked for after the student confirmed); a failure is told as
    // a message.
    Q_INVOKABLE void remove(const QString &examId) { auto removing = removeNow(examId); }
    QCoro::Task<> removeNow(QString examId);
    // "Delete “<name>”?" in the current language.
    Q_INVOKABLE QString deleteTitle(const QString &name) const;

Q_SIGNALS:
    void changed();
    void refreshingChanged();
    // Open the form to add an exam.
    void addAllowed();

private:
    Dependencies m_deps;
    PullToRefresh *m_pull;
};

} // namespace qv
