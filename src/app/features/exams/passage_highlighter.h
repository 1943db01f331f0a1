#pragma once

#include "features/exams/attempt_rules.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QSyntaxHighlighter>

namespace qv {

// Marks the highlighted ranges of a passage in a plain-text TextEdit's
// document, so the passage itself is never read as markup.
class PassageHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    // Character ranges into the whole text.
    Q_PROPERTY(QList<qv::CharRange> ranges READ ranges WRITE setRanges NOTIFY rangesChanged)

public:
    explicit PassageHighlighter(QObject *parent = nullptr);

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    QList<CharRange> ranges() const { return m_ranges; }
    void setRanges(const QList<CharRange> &ranges);

Q_SIGNALS:
    void documentChanged();
    void rangesChanged();

protected:
    void highlightBlock(const QString &text) override;

private:
    QPointer<QQuickTextDocument> m_document;
    QList<CharRange> m_ranges;
};

} // namespace qv
