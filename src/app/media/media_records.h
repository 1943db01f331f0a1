#pragma once

#include <QByteArray>
#include <QString>

namespace qv {

// A file the student picked: its whole content and its name.
struct PickedFile
{
    QByteArray bytes;
    QString name;

    bool isPdf() const { return name.toLower().endsWith(QLatin1String(".pdf")); }
    bool operator==(const PickedFile &) const = default;
};

// A finished voice recording, AAC in an MPEG-4 container.
struct RecordedClip
{
    QByteArray bytes;
    QString name = QStringLiteral("answer.m4a");

    bool operator==(const RecordedClip &) const = default;
};

} // namespace qv
