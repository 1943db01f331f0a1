#pragma once

#include "features/home/home_rows.h"
#include "links/link_opener.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

namespace qv {

class DataProviders;
class Router;
class StudentApp;

// The exam countdown: the student's exams in the backend's order, each as
// {id, name, day (date), daysLeft, daysShown (never below 0), soon,
// personal, courseTitle, notice (trimmed), link, linkOpens (https),
// progress}; opening a link (https only) and the My exams screen.
class ExamCardController : public QObject, public UsesApp<ExamCardController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QList<qv::ExamRow> exams READ exams NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        LinkOpener linkOpener;
    };

    explicit ExamCardController(QObject *parent = nullptr);
    ~ExamCardController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QList<ExamRow> exams() const { return m_exams; }
    int count() const { return int(m_exams.size()); }

    // "Today", "Tomorrow", "{n} days left" in `language`.
    Q_INVOKABLE QString when(int daysLeft, const QString &language) const;
    // The same without the day count ("days left"), for a number shown apart.
    Q_INVOKABLE QString whenWords(int daysLeft, const QString &language) const;
    // Opens an https address outside the app; anything else is ignored.
    Q_INVOKABLE void openLink(const QString &link);
    QCoro::Task<> openLinkNow(QString link);
    // "/exams".
    Q_INVOKABLE void openExams();

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    Dependencies m_deps;
    QList<ExamRow> m_exams;
};

} // namespace qv
