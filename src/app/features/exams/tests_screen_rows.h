#pragma once

#include "features/exams/test_rows.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

namespace qv {

// The Tests tab's performance header and its chart (no chart with fewer
// than two scores).
struct ScoreSnapshot
{
    Q_GADGET
    QML_VALUE_TYPE(scoreSnapshot)
    // In percent.
    Q_PROPERTY(double average MEMBER average CONSTANT)
    Q_PROPERTY(double best MEMBER best CONSTANT)
    Q_PROPERTY(int taken MEMBER taken CONSTANT)
    Q_PROPERTY(int resultsOut MEMBER resultsOut CONSTANT)
    Q_PROPERTY(QString lead MEMBER lead CONSTANT)
    // "" without a trend.
    Q_PROPERTY(QString trend MEMBER trend CONSTANT)
    Q_PROPERTY(bool rising MEMBER rising CONSTANT)
    // The last scores, oldest first, and their labels ("T1", ...).
    Q_PROPERTY(QList<double> chartValues MEMBER chartValues CONSTANT)
    Q_PROPERTY(QStringList chartLabels MEMBER chartLabels CONSTANT)
    Q_PROPERTY(QString chartHeading MEMBER chartHeading CONSTANT)

public:
    double average = 0;
    double best = 0;
    int taken = 0;
    int resultsOut = 0;
    QString lead;
    QString trend;
    bool rising = true;
    QList<double> chartValues;
    QStringList chartLabels;
    QString chartHeading;
};

// The figures of the desktop Tests page.
struct DeskScoreFigures
{
    Q_GADGET
    QML_VALUE_TYPE(deskScoreFigures)
    // The average as 0..1 and as a text ("72%").
    Q_PROPERTY(double averageShare MEMBER averageShare CONSTANT)
    Q_PROPERTY(QString average MEMBER average CONSTANT)
    Q_PROPERTY(QString trend MEMBER trend CONSTANT)
    Q_PROPERTY(bool rising MEMBER rising CONSTANT)
    Q_PROPERTY(int taken MEMBER taken CONSTANT)
    // All tests.
    Q_PROPERTY(int tests MEMBER tests CONSTANT)
    Q_PROPERTY(QString best MEMBER best CONSTANT)
    // The last 8 scores as heights 0.08..1, oldest first.
    Q_PROPERTY(QList<double> bars MEMBER bars CONSTANT)

public:
    double averageShare = 0;
    QString average;
    QString trend;
    bool rising = true;
    int taken = 0;
    int tests = 0;
    QString best;
    QList<double> bars;
};

// One type chip of the course tests page.
struct SeriesChip
{
    Q_GADGET
    QML_VALUE_TYPE(seriesChip)
    // "ALL" or a series type.
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)

public:
    QString code;
    QString label;
};

// One test series of the course tests page, with its tests.
struct SeriesEntry
{
    Q_GADGET
    QML_VALUE_TYPE(seriesEntry)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString typeLabel MEMBER typeLabel CONSTANT)
    Q_PROPERTY(QString tone MEMBER tone CONSTANT)
    // The attempted part, 0..1.
    Q_PROPERTY(double share MEMBER share CONSTANT)
    Q_PROPERTY(QString attemptedText MEMBER attemptedText CONSTANT)
    Q_PROPERTY(bool expanded MEMBER expanded CONSTANT)
    Q_PROPERTY(QList<qv::TestEntry> tests MEMBER tests CONSTANT)

public:
    QString id;
    QString title;
    QString description;
    QString typeLabel;
    QString tone;
    double share = 0;
    QString attemptedText;
    bool expanded = false;
    QList<TestEntry> tests;
};

} // namespace qv
