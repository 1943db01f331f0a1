/*
 * Gives media failures their messages: fixed, translatable ones for a refused pick, the given
 * description for a device failure.
 */
#include "media_errors.h"

#include <QtGlobal>

namespace qv {

namespace {

constexpr const char *kUnreadable = QT_TRANSLATE_NOOP("qv::Media", "This photo could not be read.");
constexpr const char *kTooLarge = QT_TRANSLATE_NOOP("qv::Media", "This file is too large to attach.");

} // namespace

const char *PickFailure::what() const noexcept
{
    return m_reason == Reason::PhotoUnreadable ? kUnreadable : kTooLarge;
}

QString PickFailure::text(Language language) const
{
    return textIn(language, "qv::Media", what());
}

// m_what keeps the UTF-8 bytes alive for what(); it is built from m_description, which must stay
// declared before it.
MediaDeviceFailure::MediaDeviceFailure(QString description)
    : m_description(std::move(description)), m_what(m_description.toUtf8())
{ }

} // namespace qv
