#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace qv {

// ratingPromptProvider: at most one lesson is offered the rating prompt per
// run, whichever coaching is active.
class RatingPrompt : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE bool mayOffer(const QString &materialId) const
    {
        return !m_offered || *m_offered == materialId;
    }
    // Remembers the first material offered; gives the remembered one.
    Q_INVOKABLE QString offered(const QString &materialId)
    {
        if (!m_offered)
            m_offered = materialId;
        return *m_offered;
    }
    const std::optional<QString> &state() const { return m_offered; }

private:
    std::optional<QString> m_offered;
};

} // namespace qv
