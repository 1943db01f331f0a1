/*
 * Hands the tone chosen by SubjectTone::of() to QML, turning each packed ARGB number into a
 * QColor, alpha included.
 */
#include "subject_tone_qml.h"

#include "subject_tone.h"

namespace qv {

SubjectToneValue SubjectToneQml::of(const QString &seed, const QString &subject) const
{
    const SubjectTone tone = SubjectTone::of(seed, subject);
    return {
        QColor::fromRgba(tone.accent), QColor::fromRgba(tone.soft), QColor::fromRgba(tone.deep), tone.icon};
}

} // namespace qv
