#pragma once

#include "api/analysis_models.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class DataProviders;
class StudentApp;
class StudyApi;

// The IELTS target sheet: a target band (none, or 4.0 to 9.0 in half bands)
// and an exam date, saved on the backend. It starts from the student's
// IELTS progress (`progress` once it is known) and keeps the choices when a
// save fails.
class IeltsTargetController : public QObject, public UsesApp<IeltsTargetController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The chosen band as it reads ("6.5"); "" for no target.
    Q_PROPERTY(QString band READ band NOTIFY changed)
    // "4.0" … "9.0".
    Q_PROPERTY(QStringList bandChoices READ bandChoices CONSTANT)
    // The chosen exam date as 2026-03-07; "" when none.
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    // Where the date picker opens, and the dates it offers.
    Q_PROPERTY(QDateTime pickerStart READ pickerStartMoment NOTIFY changed)
    Q_PROPERTY(QDateTime earliest READ earliestMoment CONSTANT)
    Q_PROPERTY(QDateTime latest READ latestMoment CONSTANT)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)

public:
    struct Dependencies
    {
        std::function<std::shared_ptr<StudyApi>()> api;
        // The progress is asked again after a save; may be null.
        DataProviders *data = nullptr;
        // Today, by the local calendar.
        std::function<QDate()> today = [] { return QDate::currentDate(); };
    };

    static const QList<double> &bands();

    explicit IeltsTargetController(QObject *parent = nullptr);

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);
    // The progress the sheet starts from (only the first one given counts).
    void start(const IeltsProgress &progress);

    QString band() const;
    std::optional<double> bandValue() const { return m_band; }
    QStringList bandChoices() const;
    QString dateText() const;
    QDate date() const { return m_date.value_or(QDate()); }
    QDate pickerStart() const;
    QDate earliest() const;
    QDate latest() const;
    // The same days as local midnights, for QML's dates.
    QDateTime pickerStartMoment() const { return pickerStart().startOfDay(); }
    QDateTime earliestMoment() const { return earliest().startOfDay(); }
    QDateTime latestMoment() const { return latest().startOfDay(); }
    bool saving() const { return m_saving; }

    // "" chooses no target.
    Q_INVOKABLE void chooseBand(const QString &band);
    void setDate(QDate date);
    // A day the date picker gave.
    Q_INVOKABLE void pickDate(const QDateTime &day) { setDate(day.date()); }
    Q_INVOKABLE void clearDate();
    // Saves; `saved` or `failed` tells the outcome.
    Q_INVOKABLE void save() { saveNow(); }
    QCoro::Task<> saveNow();

    // Takes its dependencies from the app and starts from the student's
    // progress once it is known; without an app (a gallery sheet) it only
    // shows its choices.
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void saved();
    void failed(const qv::ErrorInfo &error);

private:
    Dependencies m_deps;
    bool m_started = false;
    std::optional<double> m_band;
    std::optional<QDate> m_date;
    bool m_saving = false;
};

} // namespace qv
