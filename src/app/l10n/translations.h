#pragma once

#include <QObject>
#include <QTranslator>

#include <memory>

namespace qv {

// Puts the app's texts into one language at run time: installs the Qt Linguist
// translation of that language (none for English, the source language) and
// makes it the default locale. Then `LanguageNotifier` tells everything that
// shows texts, the app's QML engine included.
class Translations : public QObject
{
    Q_OBJECT

public:
    // Translations are read from "<directory>/<prefix><language>.qm"; the app's
    // own are built into the resources under ":/i18n/app_".
    explicit Translations(QString directory = QStringLiteral(":/i18n"),
        QString prefix = QStringLiteral("app_"), QObject *parent = nullptr);
    ~Translations() override;

    // The language applied last; empty before the first `apply`.
    const QString &language() const { return m_language; }
    // Switches to `language` ("en" or "hi"); a language without a translation
    // file shows the source texts. Does nothing when it is already applied.
    void apply(const QString &language);

private:
    QString m_directory;
    QString m_prefix;
    QString m_language;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace qv
