#include "api/safe_file_name.h"

namespace qv {

namespace {

constexpr qsizetype kMaxLength = 200;

bool isControl(QChar c)
{
    const auto category = c.category();
    return category == QChar::Other_Control || category == QChar::Other_Format
        || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

} // namespace

QString safeFileName(QStringView name, const QString &fallback)
{
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    const QStringView base = name.mid(slash + 1);

    QString clean;
    clean.reserve(base.size());
    for (const QChar c : base) {
        if (!isControl(c))
            clean.append(c);
    }
    clean = clean.trimmed();

    if (clean.size() > kMaxLength) {
        const qsizetype dot = clean.lastIndexOf(u'.');
        const qsizetype endingLength = dot > 0 ? clean.size() - dot : 0;
        const bool keepEnding = endingLength > 0 && endingLength < 20;
        QString head = clean.left(kMaxLength - (keepEnding ? endingLength : 0));
        // Never leave half of a surrogate pair behind.
        if (head.back().isHighSurrogate())
            head.chop(1);
        clean = keepEnding ? head + clean.mid(dot) : head;
    }

    if (clean.isEmpty() || clean == QLatin1String(".") || clean == QLatin1String(".."))
        return fallback;
    return clean;
}

} // namespace qv
