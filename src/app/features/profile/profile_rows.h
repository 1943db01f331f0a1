#pragma once

#include <QColor>
#include <QList>
#include <QQmlEngine>
#include <QString>

namespace qv {

// One entry of the profile menu, its texts in the current language.
struct ProfileMenuRow
{
    Q_GADGET
    QML_VALUE_TYPE(profileMenuRow)
    // A Material icon name.
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QColor tint MEMBER tint CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    // What a tap does: a route, or a name the tab acts on itself.
    Q_PROPERTY(QString action MEMBER action CONSTANT)
    // The view key ("menu-exams"); empty where the entry has none.
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    // The count bubble's count; 0 for none.
    Q_PROPERTY(int badge MEMBER badge CONSTANT)

public:
    QString icon{};
    QColor tint{};
    QString label{};
    QString detail{};
    QString action{};
    QString key{};
    int badge = 0;

    friend bool operator==(const ProfileMenuRow &, const ProfileMenuRow &) = default;
};

// One titled group of the menu.
struct ProfileMenuGroupRow
{
    Q_GADGET
    QML_VALUE_TYPE(profileMenuGroupRow)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QList<qv::ProfileMenuRow> entries MEMBER entries CONSTANT)
    // Its place in the staggered entrance.
    Q_PROPERTY(int position MEMBER position CONSTANT)

public:
    QString key{};
    QString title{};
    QList<ProfileMenuRow> entries{};
    int position = 2;

    friend bool operator==(const ProfileMenuGroupRow &, const ProfileMenuGroupRow &) = default;
};

// One of the coaching's social links as its button draws it.
struct SocialLinkRow
{
    Q_GADGET
    QML_VALUE_TYPE(socialLinkRow)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QColor colour MEMBER colour CONSTANT)
    // The glyph as text, in the brands font or else the solid one.
    Q_PROPERTY(QString glyph MEMBER glyph CONSTANT)
    Q_PROPERTY(bool brands MEMBER brands CONSTANT)
    // A custom link's own picture; empty for none.
    Q_PROPERTY(QString picture MEMBER picture CONSTANT)

public:
    QString name{};
    QColor colour{};
    QString glyph{};
    bool brands = false;
    QString picture{};

    friend bool operator==(const SocialLinkRow &, const SocialLinkRow &) = default;
};

// A row of the language sheet.
struct LanguageRow
{
    Q_GADGET
    QML_VALUE_TYPE(languageRow)
    // "", "en" or "hi".
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool current MEMBER current CONSTANT)

public:
    QString code{};
    QString name{};
    bool current = false;

    friend bool operator==(const LanguageRow &, const LanguageRow &) = default;
};

} // namespace qv
