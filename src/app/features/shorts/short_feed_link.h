#pragma once

#include "api/shorts_models.h"

#include <QObject>
#include <QQmlEngine>

#include <optional>

namespace qv {

// What one short's page needs of the feed that shows it. The page changes
// nothing of the feed itself: a liked, watched or commented short goes back
// through `changed`, and a tap on the video toggles the sound of every page
// (and of feeds opened later in the run) through `toggleSound`. The feed's
// controller implements it; tests hand the page a fake.
class ShortFeedLink : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // True while the feed plays without sound.
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)

public:
    using QObject::QObject;

    virtual bool muted() const = 0;
    // The short as the feed shows it now (its local change when it has one);
    // none when the feed no longer holds it.
    virtual std::optional<MyShort> shortById(const QString &shortId) const = 0;
    // Who posted the short: its own author, else the coaching's name.
    virtual QString authorOf(const MyShort &shortVideo) const = 0;
    // A short changed on its page or in its comments.
    virtual void changed(const MyShort &shortVideo) = 0;
    Q_INVOKABLE virtual void toggleSound() = 0;

Q_SIGNALS:
    void mutedChanged();
    // Some short the feed shows changed; pages read theirs again.
    void shortsChanged();
};

} // namespace qv
