#pragma once

#include "ui/kit_language.h"

#include <QString>

#include <exception>

namespace qv {

// A picked file that cannot be handed over. Callers recognise it and show
// its text (or their own).
class PickFailure : public std::exception
{
public:
    enum class Reason {
        // The photo cannot be decoded, or not brought under the caller's
        // limit even at the smallest size and quality.
        PhotoUnreadable,
        // The file is far larger than anything the app uploads; it was not
        // read.
        FileTooLarge,
    };

    explicit PickFailure(Reason reason) : m_reason(reason) { }
    Reason reason() const { return m_reason; }
    // "This photo could not be read." / "This file is too large to attach."
    const char *what() const noexcept override;
    QString text(Language language) const;

private:
    Reason m_reason;
};

// A failure of the desktop's media facilities (recorder, player, dialogs,
// reading or writing a file), with the platform's own description. It
// reaches the caller as the platform reported it.
class MediaDeviceFailure : public std::exception
{
public:
    explicit MediaDeviceFailure(QString description);
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_description;
    QByteArray m_what;
};

} // namespace qv
