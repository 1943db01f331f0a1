#pragma once

#include <QMetaType>
#include <QString>

namespace qv {

// One course card of the store list, its texts made in the current language.
struct StoreCardRow
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subject MEMBER subject CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString thumbnailUrl MEMBER thumbnailUrl CONSTANT)
    Q_PROPERTY(bool owned MEMBER owned CONSTANT)
    Q_PROPERTY(QString pill MEMBER pill CONSTANT)
    Q_PROPERTY(QString pillText MEMBER pillText CONSTANT)
    Q_PROPERTY(QString price MEMBER price CONSTANT)
    Q_PROPERTY(QString listPrice MEMBER listPrice CONSTANT)
    Q_PROPERTY(QString access MEMBER access CONSTANT)

public:
    QString id;
    QString title;
    QString subject;
    QString description;
    QString thumbnailUrl;
    bool owned = false;
    // The band's right pill: "owned", "off" (the discount), "free" or "".
    QString pill;
    QString pillText;
    QString price;
    // The price before discount, struck through; "" when none is lower.
    QString listPrice;
    QString access;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::StoreCardRow)
