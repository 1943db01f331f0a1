#include "accessibility_check.h"

#include <QAccessible>
#include <QHash>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace qvtest {

namespace {

// What the walk of the tree found: every element reached, by its object.
struct Tree
{
    QHash<const QObject *, QAccessibleInterface *> reached;
    QStringList problems;
};

QString roleName(QAccessible::Role role)
{
    const char *key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(role);
}

// The QML type an item was written as ("QvButton"), or its class.
QString typeName(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    const qsizetype suffix = name.indexOf(u"_QMLTYPE_"_s);
    if (suffix >= 0)
        name.truncate(suffix);
    if (name.startsWith(u"QQuick"_s))
        name.remove(0, 6);
    return name;
}

// Where an item sits: its type and the types of the components around it
// that were written in QML, nearest first, enough to find it in the code.
QString whereIs(const QObject *object)
{
    QStringList path{typeName(object)};
    if (!object->objectName().isEmpty())
        path.first() += u" \""_s + object->objectName() + u'"';
    const auto *item = qobject_cast<const QQuickItem *>(object);
    for (const QQuickItem *up = item ? item->parentItem() : nullptr; up && path.size() < 4;
         up = up->parentItem()) {
        const bool written = QString::fromLatin1(up->metaObject()->className()).contains(u"_QMLTYPE_"_s);
        if (written || !up->objectName().isEmpty())
            path.append(up->objectName().isEmpty() ? typeName(up)
                                                   : typeName(up) + u" \""_s + up->objectName() + u'"');
    }
    return path.join(u" in "_s);
}

// The words of a text: its runs of letters, marks and digits, in lower case.
// A reader that says every word of a text has said it, whatever the
// punctuation and spacing around them.
QStringList wordsOf(const QString &text)
{
    static const QRegularExpression word(u"[\\p{L}\\p{M}\\p{N}]+"_s);
    QStringList words;
    for (auto match = word.globalMatch(text.toLower()); match.hasNext();)
        words.append(match.next().captured());
    return words;
}

bool carriesMarkup(const QString &text)
{
    static const QRegularExpression markup(
        u"<\\s*/?\\s*[A-Za-z][A-Za-z0-9]*(\\s[^<>]*)?/?\\s*>|&(#\\d+|[a-z]+);"_s);
    return markup.match(text).hasMatch();
}

// Whether any of `item` is on the window for a student to see: shown, not
// faded out, and inside the window and every clipping item around it.
bool shownOnWindow(const QQuickItem *item, const QQuickWindow &window)
{
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    qreal opacity = 1;
    for (const QQuickItem *up = item; up; up = up->parentItem())
        opacity *= up->opacity();
    if (opacity < 0.01)
        return false;
    QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    shown &= QRectF(0, 0, window.width(), window.height());
    for (const QQuickItem *up = item->parentItem(); up && !shown.isEmpty(); up = up->parentItem()) {
        if (up->clip())
            shown &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    return shown.width() >= 1 && shown.height() >= 1;
}

bool isShown(QAccessibleInterface *element, const QQuickWindow &window)
{
    const QAccessible::State state = element->state();
    if (state.invisible || state.offscreen)
        return false;
    const auto *item = qobject_cast<const QQuickItem *>(element->object());
    return !item || shownOnWindow(item, window);
}

// Something a student acts on: a stop of the Tab key, or an element that
// says it is a control. (The tree's own focusable flag is set for texts and
// scroll bars too, which the keyboard never reaches.)
bool isControl(QAccessibleInterface *element)
{
    switch (element->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        break;
    }
    const auto *item = qobject_cast<const QQuickItem *>(element->object());
    return item ? item->activeFocusOnTab() : element->state().focusable;
}

QString nameOf(QAccessibleInterface *element)
{
    return element->text(QAccessible::Name).trimmed();
}

void walk(QAccessibleInterface *element, const QQuickWindow &window, Tree &tree)
{
    if (!element || !element->isValid() || tree.reached.contains(element->object()))
        return;
    tree.reached.insert(element->object(), element);
    const bool shown = isShown(element, window);
    const QString name = nameOf(element);
    const QString description = element->text(QAccessible::Description).trimmed();
    const QString where = whereIs(element->object());
    if (shown && isControl(element) && name.isEmpty())
        tree.problems.append(u"%1 %2 can take focus and has no name"_s.arg(roleName(element->role()), where));
    if (carriesMarkup(name) || carriesMarkup(description))
        tree.problems.append(u"%1 %2 carries markup in its name \"%3\" or description \"%4\""_s.arg(
            roleName(element->role()), where, name, description));

    for (int index = 0; index < element->childCount(); ++index)
        walk(element->child(index), window, tree);
}

// The list `item` is a row of, and the row: the nearest item around it made
// by a list view or a repeater for one of its entries.
std::pair<const QQuickItem *, const QQuickItem *> listRowOf(const QQuickItem *item)
{
    for (const QQuickItem *row = item; row && row->parentItem(); row = row->parentItem()) {
        const QQuickItem *holder = row->parentItem();
        const QQuickItem *view = holder->parentItem();
        if (view && view->inherits("QQuickItemView"))
            return {view, row};
        const QList<QQuickItem *> siblings = holder->childItems();
        if (std::any_of(siblings.cbegin(), siblings.cend(),
                [](const QQuickItem *sibling) { return sibling->inherits("QQuickRepeater"); }))
            return {holder, row};
    }
    return {nullptr, nullptr};
}

// Controls in different rows of one list that a reader cannot tell apart:
// the same name and no description, or the same description too.
void findNamesakes(const QQuickWindow &window, Tree &tree)
{
    QHash<std::pair<const QQuickItem *, QString>, const QQuickItem *> rowOf;
    for (auto element = tree.reached.cbegin(); element != tree.reached.cend(); ++element) {
        const auto *item = qobject_cast<const QQuickItem *>(element.key());
        if (!item || !isControl(element.value()) || !isShown(element.value(), window))
            continue;
        const QString name = nameOf(element.value());
        const QString description = element.value()->text(QAccessible::Description).trimmed();
        const auto [list, row] = listRowOf(item);
        if (!list || name.isEmpty())
            continue;
        const auto key = std::pair(list, name + u'\n' + description);
        if (const QQuickItem *other = rowOf.value(key); other && other != row) {
            tree.problems.append(
                u"two rows of %1 hold controls both called \"%2\"%3, with nothing to tell them apart"_s.arg(
                    whereIs(list), name,
                    description.isEmpty() ? QString() : u" (\"%1\")"_s.arg(description)));
        }
        rowOf.insert(key, row);
    }
}

// The text a Text item shows, without its markup.
QString shownText(const QQuickItem *text)
{
    const QString source = text->property("text").toString();
    const int format = text->property("textFormat").toInt();
    constexpr int plainText = Qt::PlainText;
    constexpr int autoText = Qt::AutoText;
    if (format == plainText || (format == autoText && !Qt::mightBeRichText(source)))
        return source;
    return QTextDocumentFragment::fromHtml(source).toPlainText();
}

// Whether a reader says `words` through `item`'s place in the tree: the item
// itself with a name, an element around it that says those words, or a
// control around it that names what it holds (a button's children are not
// in the tree: its name stands for them).
bool saidInTree(const QQuickItem *item, const QStringList &words, const Tree &tree)
{
    if (QAccessibleInterface *own = tree.reached.value(item); own && !nameOf(own).isEmpty())
        return true;
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        QAccessibleInterface *around = tree.reached.value(up);
        if (!around)
            continue;
        const QStringList said
            = wordsOf(around->text(QAccessible::Name) + u' ' + around->text(QAccessible::Description));
        if (std::all_of(
                words.cbegin(), words.cend(), [&](const QString &word) { return said.contains(word); }))
            return true;
        if (around->childCount() == 0 && !nameOf(around).isEmpty())
            return true;
    }
    return false;
}

// A text its page has marked for readers to pass over (a watermark, a
// glyph drawn as text).
bool markedAsDecoration(const QQuickItem *item)
{
    const QObjectList attached = item->children();
    return std::any_of(attached.cbegin(), attached.cend(), [](const QObject *child) {
        return child->inherits("QQuickAccessibleAttached") && child->property("ignored").toBool();
    });
}

void findUnsaidTexts(const QQuickItem *item, const QQuickWindow &window, Tree &tree)
{
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickText") && shownOnWindow(item, window)) {
        const QString text = shownText(item).simplified();
        const QStringList words = wordsOf(text);
        // An icon's glyph or a separator dot says nothing.
        if (!words.isEmpty() && !markedAsDecoration(item) && !saidInTree(item, words, tree))
            tree.problems.append(u"the text \"%1\" (%2) is shown but not in the accessibility tree"_s.arg(
                text.left(60), whereIs(item)));
    }
    for (const QQuickItem *child : item->childItems())
        findUnsaidTexts(child, window, tree);
}

} // namespace

void activateAccessibility()
{
    // Controls fill in their roles and names when they hear the platform's
    // accessibility come on, and when they are made while it is on.
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        platform && !platform->isActive())
        platform->setActive(true);
}

QStringList accessibilityProblems(QQuickWindow &window)
{
    activateAccessibility();
    Tree tree;
    walk(QAccessible::queryAccessibleInterface(&window), window, tree);
    findNamesakes(window, tree);
    findUnsaidTexts(window.contentItem(), window, tree);
    tree.problems.removeDuplicates();
    return tree.problems;
}

} // namespace qvtest
