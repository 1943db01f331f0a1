#pragma once

#include "uses_app.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>

namespace qv {

class LiveTestController;

// What the live test's question panel, waiting view and result view draw,
// read from the controller's state in the language the view passes
// (`Kit.language`). The views make one each and bind to it; every rule
// behind it is in live_test_panel_rules.h.
class LiveTestViewModel : public QObject, public UsesApp<LiveTestViewModel>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("live_test/live_test_controller.h")
    Q_PROPERTY(qv::LiveTestController *controller READ controller WRITE setController NOTIFY changed)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    // Change only with the question, so the views keep their option tiles
    // (and what is typed) for the whole of one question.
    Q_PROPERTY(QString questionId READ questionId NOTIFY questionChanged)
    Q_PROPERTY(QVariantList options READ options NOTIFY questionChanged)
    Q_PROPERTY(QString sentNumber READ sentNumber NOTIFY questionChanged)

    Q_PROPERTY(bool canAnswer READ canAnswer NOTIFY changed)
    Q_PROPERTY(bool revealShown READ revealShown NOTIFY changed)
    // The look of each option, in the question's order: "idle", "picked",
    // "dim", "correct" or "wrong".
    Q_PROPERTY(QStringList looks READ looks NOTIFY changed)
    // "", "timeUp", "lockedIn", "correct", "wrong" or "noAnswer".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString scoreLine READ scoreLine NOTIFY changed)
    Q_PROPERTY(QString questionOf READ questionOf NOTIFY changed)
    Q_PROPERTY(double fullTimeMs READ fullTimeMs NOTIFY changed)
    Q_PROPERTY(QUrl pictureUrl READ pictureUrl NOTIFY changed)
    // "" when there is none to show.
    Q_PROPERTY(QString rightAnswer READ rightAnswer NOTIFY changed)
    Q_PROPERTY(QString yourAnswer READ yourAnswer NOTIFY changed)
    Q_PROPERTY(bool yourAnswerRight READ yourAnswerRight NOTIFY changed)
    // "" when the test's size is not known.
    Q_PROPERTY(QString facts READ facts NOTIFY changed)
    Q_PROPERTY(QString badgeName READ badgeName NOTIFY changed)
    Q_PROPERTY(QColor badgeFirst READ badgeFirst NOTIFY changed)
    Q_PROPERTY(QColor badgeSecond READ badgeSecond NOTIFY changed)
    Q_PROPERTY(QString rankLine READ rankLine NOTIFY changed)
    Q_PROPERTY(QString pointsLine READ pointsLine NOTIFY changed)
    Q_PROPERTY(QString countsLine READ countsLine NOTIFY changed)

public:
    struct Dependencies
    {
        // An address from the backend made whole.
        std::function<QUrl(const QString &)> resolve;
    };

    using QObject::QObject;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    LiveTestController *controller() const { return m_controller; }
    void setController(LiveTestController *controller);
    QString language() const { return m_language; }
    void setLanguage(const QString &language);

    QString questionId() const { return m_questionId; }
    QVariantList options() const;
    QString sentNumber() const;
    bool canAnswer() const;
    bool revealShown() const;
    QStringList looks() const;
    QString status() const;
    QString statusText() const;
    QString scoreLine() const;
    QString questionOf() const;
    double fullTimeMs() const;
    QUrl pictureUrl() const;
    QString rightAnswer() const;
    QString yourAnswer() const;
    bool yourAnswerRight() const;
    QString facts() const;
    QString badgeName() const;
    QColor badgeFirst() const;
    QColor badgeSecond() const;
    QString rankLine() const;
    QString pointsLine() const;
    QString countsLine() const;

    // The countdown's label (in `language`, QML passes `Kit.language`) and
    // colour name ("teal", "amber", "coral") at `fraction` of the question's
    // whole time.
    Q_INVOKABLE QString timerLabel(double fraction, const QString &language) const;
    Q_INVOKABLE QString timerTone(double fraction) const;
    // The number a typed answer sends, undefined when it sends nothing.
    Q_INVOKABLE QVariant numberToSend(const QString &typed) const;
    // What the typed text will send, where its comma reads two ways; "".
    Q_INVOKABLE QString numberReading(const QString &typed, const QString &language) const;

Q_SIGNALS:
    void changed();
    void questionChanged();

private:
    void follow();

    Dependencies m_deps;
    QPointer<LiveTestController> m_controller;
    QMetaObject::Connection m_followed;
    QString m_language;
    QString m_questionId;
};

} // namespace qv
