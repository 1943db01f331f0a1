#pragma once

#include "session/key_value_store.h"

#include <QLocale>
#include <QObject>

namespace qv {

// The student's choice of language ("qv.student.locale"): a language code, or
// none to follow the system. It belongs to the installation, not to a
// coaching.
class LocaleController : public QObject
{
    Q_OBJECT
    // The language the app shows now: "en" or "hi".
    Q_PROPERTY(QString localeName READ localeName NOTIFY changed)

public:
    // `store` keeps the choice and must outlive the controller; without one
    // every `set` fails after switching. `systemLanguages` are the system's
    // preferred languages, most preferred first.
    LocaleController(std::optional<QString> initialChoice, KeyValueStore *store,
        QStringList systemLanguages = QLocale::system().uiLanguages(), QObject *parent = nullptr);

    // The stored choice, read once at start (whatever text is stored is its
    // language code). An unreadable store counts as no choice.
    static QCoro::Task<std::optional<QString>> load(KeyValueStore &store);

    const std::optional<QString> &choice() const { return m_choice; }
    QString localeName() const;

    // Switches at once (`changed` fires), then stores just the language code
    // of `locale` ("hi_IN" keeps "hi"), or deletes the key for none. A failed
    // write fails the task; the switch stays.
    QCoro::Task<> set(std::optional<QString> locale);

Q_SIGNALS:
    void changed();

private:
    std::optional<QString> m_choice;
    KeyValueStore *m_store;
    QStringList m_systemLanguages;
};

} // namespace qv
