#pragma once

#include "error_info.h"

#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QQmlEngine>

namespace qv {

// The common helpers as the QML singleton `Kit`: failure texts, dates,
// numbers, the confirmation dialog's fit rule and the app's one short
// message channel (`showMessage`, shown by the `SnackHost` of the root page).
// Every function that makes a text takes the language to make it in; QML
// passes `Kit.language`, so that its binding is read again when the language
// switches.
class KitHelpers : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Kit)
    QML_SINGLETON
    // "en" or "hi": the interface language now.
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    enum Failure {
        SessionEnded = int(FailureKind::SessionEnded),
        ServerMessage = int(FailureKind::ServerMessage),
        Offline = int(FailureKind::Offline),
        UnusableAnswer = int(FailureKind::UnusableAnswer),
        Other = int(FailureKind::Other),
    };
    Q_ENUM(Failure)

    explicit KitHelpers(QObject *parent = nullptr);
    static KitHelpers *instance();
    static KitHelpers *create(QQmlEngine *, QJSEngine *);

    QString language() const;

    Q_INVOKABLE QString errorText(const qv::ErrorInfo &error, const QString &language) const;
    Q_INVOKABLE qv::ErrorInfo failure(int kind, const QString &message = {}) const;
    Q_INVOKABLE QString timeAgo(const QDateTime &time, const QString &language) const;
    Q_INVOKABLE QString formatDate(const QDateTime &date, const QString &language) const;
    Q_INVOKABLE QString formatDateTime(const QDateTime &time, const QString &language) const;
    Q_INVOKABLE QString formatWeekday(const QDateTime &date, const QString &language) const;
    Q_INVOKABLE QString formatNumber(double value) const;
    Q_INVOKABLE QString formatRupees(double amount) const;
    Q_INVOKABLE double percentOf(double part, double whole) const;
    Q_INVOKABLE QString countText(int count) const;
    Q_INVOKABLE QString initials(const QString &name) const;

    // True when every label, on one line in `font`, fits the room that a
    // confirmation dialog in a window `windowWidth` wide gives one of two
    // buttons side by side.
    Q_INVOKABLE static bool buttonsFitSideBySide(
        const QStringList &labels, const QFont &font, double windowWidth);

    // The widths of a breadcrumb trail's labels in `room` (desk::crumbWidths),
    // from and to lists of numbers.
    Q_INVOKABLE static QVariantList crumbWidths(const QVariantList &natural, double room, double minimum);

    // Replaces any message showing with `message`.
    Q_INVOKABLE void showMessage(const QString &message);
    // The same, the snack bar named `key` while it shows this message.
    Q_INVOKABLE void showKeyedMessage(const QString &message, const QString &key);
    // Takes the message showing away, and any waiting to show.
    Q_INVOKABLE void hideMessage();

Q_SIGNALS:
    // `key` is "" for a message without a name.
    void messageRequested(const QString &message, const QString &key);
    void hideRequested();
    void languageChanged();
};

} // namespace qv
