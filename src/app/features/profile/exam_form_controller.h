#pragma once

#include "ui/error_info.h"
#include "uses_app.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace qv {

class StudentApp;

// The sheet that adds or edits one of the student's own exams: its name,
// its day (today up to the same day five years on), and Save, which sends
// the trimmed name and the day's key and keeps the input when it fails.
class ExamFormController : public QObject, public UsesApp<ExamFormController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // The exam edited; empty to add one. Set before the sheet opens.
    Q_PROPERTY(QString examId READ examId WRITE setExamId NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool hasDay READ hasDay NOTIFY changed)
    // The chosen day at local midnight; invalid while none is chosen.
    Q_PROPERTY(QDateTime day READ dayMoment NOTIFY changed)
    Q_PROPERTY(QDateTime pickerStart READ pickerStartMoment NOTIFY changed)
    Q_PROPERTY(QDateTime earliest READ earliestMoment NOTIFY changed)
    Q_PROPERTY(QDateTime latest READ latestMoment NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)

public:
    struct Dependencies
    {
        // Saves on the backend (`id` none adds); the exams state becomes the
        // answer.
        std::function<QCoro::Task<>(QString date, std::optional<QString> id, QString name)> save{};
        // Today, by the local calendar.
        std::function<QDate()> today = [] { return QDate::currentDate(); };
    };

    explicit ExamFormController(QObject *parent = nullptr);

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    // Starts from an exam (`id` empty to add one): its name and, when
    // editing, the day its key reads as.
    Q_INVOKABLE void start(const QString &id, const QString &name, const QString &dayKey);

    QString examId() const { return m_id; }
    void setExamId(const QString &id);
    QString name() const { return m_name; }
    void setName(const QString &name);
    bool editing() const { return !m_id.isEmpty(); }
    bool hasDay() const { return m_day.has_value(); }
    std::optional<QDate> day() const { return m_day; }
    QDate pickerStart() const;
    QDate earliest() const;
    QDate latest() const;
    QDateTime dayMoment() const { return m_day ? m_day->startOfDay() : QDateTime(); }
    QDateTime pickerStartMoment() const { return pickerStart().startOfDay(); }
    QDateTime earliestMoment() const { return earliest().startOfDay(); }
    QDateTime latestMoment() const { return latest().startOfDay(); }
    bool saving() const { return m_saving; }
    bool canSave() const;

    // A day the date picker gave.
    Q_INVOKABLE void pickDay(const QDateTime &day);
    void setDay(QDate day);
    // `saved` or `failed` tells the outcome.
    Q_INVOKABLE void save() { auto saving = saveNow(); }
    QCoro::Task<> saveNow();

    // Takes its dependencies from the app; without one (a gallery sheet) it
    // only shows its input.
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void saved();
    void failed(const qv::ErrorInfo &error);

private:
    Dependencies m_deps;
    QString m_id;
    QString m_name;
    std::optional<QDate> m_day;
    bool m_saving = false;
};

} // namespace qv
