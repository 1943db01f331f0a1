#pragma once

#include <QColor>
#include <QList>
#include <QQmlEngine>
#include <QString>

namespace qv {

// One coupon's card, its texts made in the current language.
struct CouponCardRow
{
    Q_GADGET
    QML_VALUE_TYPE(couponCardRow)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    // "₹500 off", "10% off up to ₹200".
    Q_PROPERTY(QString discount MEMBER discount CONSTANT)
    // Available: drawn in its source's colour, with the hint and buttons.
    Q_PROPERTY(bool active MEMBER active CONSTANT)
    // The source's label, or "Used" / "Expired" on a past coupon.
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    // The source's colour (grey on a past coupon).
    Q_PROPERTY(QColor colour MEMBER colour CONSTANT)
    // Empty without one.
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString courses MEMBER courses CONSTANT)
    // Shown only on an active coupon for new students.
    Q_PROPERTY(bool newStudentsOnly MEMBER newStudentsOnly CONSTANT)
    Q_PROPERTY(QString expiry MEMBER expiry CONSTANT)
    // "3 uses left"; empty for a past coupon or one with one use or none.
    Q_PROPERTY(QString usesLeft MEMBER usesLeft CONSTANT)

public:
    QString code{};
    QString discount{};
    bool active = false;
    QString label{};
    QColor colour{};
    QString description{};
    QString courses{};
    bool newStudentsOnly = false;
    QString expiry{};
    QString usesLeft{};

    friend bool operator==(const CouponCardRow &, const CouponCardRow &) = default;
};

} // namespace qv
