#pragma once

#include <QObject>

namespace qv {

// The one signal that the interface language switched. Texts made in C++ are
// made when they are read, never kept; whatever shows such a text reads it
// again on `languageChanged` (controllers re-emit their change signal, the
// kit's `language` property notifies QML). The language is process-wide, as
// Qt's installed translators and default locale are, so this notifier is
// too. It fires after the new translation is installed.
class LanguageNotifier : public QObject
{
    Q_OBJECT

public:
    static LanguageNotifier &instance();

    // Tells everyone that the language switched (the translations do, after
    // installing the new one).
    void notify() { Q_EMIT languageChanged(); }

Q_SIGNALS:
    void languageChanged();

private:
    using QObject::QObject;
};

// Calls `react` in `receiver`'s thread whenever the language switches, for as
// long as `receiver` lives; typically the receiver's own change signal.
template<typename Receiver, typename Reaction>
void followLanguage(Receiver *receiver, Reaction react)
{
    QObject::connect(&LanguageNotifier::instance(), &LanguageNotifier::languageChanged, receiver, react);
}

} // namespace qv
