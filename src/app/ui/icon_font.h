#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace qv {

// Material icons by their published names. A name ending in "_rounded" is
// drawn from the round style, "_outlined" from the outlined one, any other
// from the filled one; the rest of the name is looked up in the icon font's
// own codepoint list (built into the program).
class IconFont : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MaterialIcons)
    QML_SINGLETON

public:
    using QObject::QObject;
    static IconFont *create(QQmlEngine *, QJSEngine *) { return new IconFont; }

    // The glyph's text, or an empty text for an unknown name.
    Q_INVOKABLE static QString glyph(const QString &name);
    // The font family of the name's style (its font loaded on first use).
    Q_INVOKABLE static QString family(const QString &name);
    // The base name without its style suffix.
    static QString baseName(const QString &name);
    static int codepointCount();
};

} // namespace qv
