/*
 * Flattens the parsed blocks of a markup text into value objects that QML can read. Each piece of
 * text goes through the inline rules twice, once for the rich text and once for the text without
 * marks.
 */
#include "features/assignments/markup_view.h"

#include "features/assignments/markup_rules.h"

#include <variant>

namespace qv {

namespace {

QString markupPlainOf(const QString &text)
{
    QString plain;
    for (const MarkupRun &run : spans(text))
        plain += run.text;
    return plain;
}

} // namespace

QList<MarkupBlockView> MarkupView::blocks(const QString &text)
{
    QList<MarkupBlockView> views;
    for (const MarkupBlock &block : parseMarkup(text)) {
        MarkupBlockView view;
        if (const auto *heading = std::get_if<MarkupHeading>(&block)) {
            view.heading = true;
            view.level = heading->level;
            view.richText = markupRichText(heading->text);
            view.plainText = markupPlainOf(heading->text);
        } else if (const auto *paragraph = std::get_if<MarkupParagraph>(&block)) {
            view.richText = markupRichText(paragraph->text);
            view.plainText = markupPlainOf(paragraph->text);
        } else {
            // MarkupList is the only alternative left here, so std::get cannot throw; a new block
            // type needs its own branch above.
            const auto &list = std::get<MarkupList>(block);
            view.list = true;
            // The index counts from 0 and the marker adds 1, so item 0 of a numbered list shows
            // "1.".
            for (qsizetype i = 0; i < list.items.size(); ++i) {
                view.items.append({markupListMarker(list.ordered, int(i)), markupRichText(list.items.at(i)),
                    markupPlainOf(list.items.at(i))});
            }
        }
        views.append(view);
    }
    return views;
}

} // namespace qv
