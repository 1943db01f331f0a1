#pragma once

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

// The rows the home cards read, as QML value types so that the QML tools
// check the keys a delegate reads.
namespace qv {

// One day of the streak strip.
struct StreakDayRow
{
    Q_GADGET
    QML_VALUE_TYPE(streakDayRow)
    // The day's key.
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    // "none", "done", "frozen", "missed" or "today".
    Q_PROPERTY(QString state MEMBER state CONSTANT)
    Q_PROPERTY(bool isToday MEMBER isToday CONSTANT)
    // Noon of the day.
    Q_PROPERTY(QDateTime date MEMBER date CONSTANT)

public:
    QString day;
    QString state;
    bool isToday = false;
    QDateTime date;
};

// One streak badge of the streak sheet.
struct StreakBadgeRow
{
    Q_GADGET
    QML_VALUE_TYPE(streakBadgeRow)
    Q_PROPERTY(int days MEMBER days CONSTANT)
    Q_PROPERTY(bool earned MEMBER earned CONSTANT)
    // 0 reached, 1 to go, 2 locked.
    Q_PROPERTY(int note MEMBER note CONSTANT)
    Q_PROPERTY(int toGo MEMBER toGo CONSTANT)
    // Noon of the day it was reached.
    Q_PROPERTY(QDateTime reachedOn MEMBER reachedOn CONSTANT)

public:
    int days = 0;
    bool earned = false;
    int note = 2;
    int toGo = 0;
    QDateTime reachedOn;
};

// One banner of the home carousel.
struct HomeBannerRow
{
    Q_GADGET
    QML_VALUE_TYPE(homeBannerRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QUrl imageUrl MEMBER imageUrl CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    Q_PROPERTY(QString buttonText MEMBER buttonText CONSTANT)

public:
    QString id;
    QUrl imageUrl;
    QString title;
    QString body;
    QString buttonText;
};

// One exam of the exam countdown and the My exams sheet.
struct ExamRow
{
    Q_GADGET
    QML_VALUE_TYPE(examRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    // Noon of the exam's day.
    Q_PROPERTY(QDateTime day MEMBER day CONSTANT)
    Q_PROPERTY(int daysLeft MEMBER daysLeft CONSTANT)
    Q_PROPERTY(int daysShown MEMBER daysShown CONSTANT)
    Q_PROPERTY(bool soon MEMBER soon CONSTANT)
    Q_PROPERTY(bool personal MEMBER personal CONSTANT)
    Q_PROPERTY(QString courseTitle MEMBER courseTitle CONSTANT)
    Q_PROPERTY(QString notice MEMBER notice CONSTANT)
    Q_PROPERTY(QString link MEMBER link CONSTANT)
    Q_PROPERTY(bool linkOpens MEMBER linkOpens CONSTANT)
    Q_PROPERTY(double progress MEMBER progress CONSTANT)

public:
    QString id;
    QString name;
    QDateTime day;
    int daysLeft = 0;
    int daysShown = 0;
    bool soon = false;
    bool personal = false;
    QString courseTitle;
    QString notice;
    QString link;
    bool linkOpens = false;
    double progress = 0;
};

// One row of the desktop Today list.
struct TodoEntry
{
    Q_GADGET
    QML_VALUE_TYPE(todoEntry)
    // 0 in progress, 1 closing soon, 2 assignment, 3 test, 4 fee.
    Q_PROPERTY(int kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // Closing time, due time or the fee's due date.
    Q_PROPERTY(QDateTime when MEMBER when CONSTANT)
    Q_PROPERTY(int questions MEMBER questions CONSTANT)
    Q_PROPERTY(bool overdue MEMBER overdue CONSTANT)
    Q_PROPERTY(double amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString courseTitle MEMBER courseTitle CONSTANT)

public:
    int kind = 3;
    QString id;
    QString title;
    QDateTime when;
    int questions = 0;
    bool overdue = false;
    double amount = 0;
    QString courseTitle;

    bool operator==(const TodoEntry &) const = default;
};

} // namespace qv
