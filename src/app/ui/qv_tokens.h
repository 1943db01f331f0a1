#pragma once

#include "palette.h"
#include "type_scale.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <limits>

namespace qv {

// The design tokens as the QML singleton `Qv`: palette, radii, the control
// sizes of the theme, the type scale and the card shadow. Values that differ
// between the desktop layout and the regular one follow `desktopBuild()`; the
// static functions give either set, for tests and the kit gallery.
class QvTokens : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Qv)
    QML_SINGLETON

    Q_PROPERTY(QColor violet MEMBER m_violet CONSTANT)
    Q_PROPERTY(QColor teal MEMBER m_teal CONSTANT)
    Q_PROPERTY(QColor coral MEMBER m_coral CONSTANT)
    Q_PROPERTY(QColor amber MEMBER m_amber CONSTANT)
    Q_PROPERTY(QColor mint MEMBER m_mint CONSTANT)
    Q_PROPERTY(QColor navy MEMBER m_navy CONSTANT)
    Q_PROPERTY(QColor deepViolet MEMBER m_deepViolet CONSTANT)
    Q_PROPERTY(QColor ink MEMBER m_ink CONSTANT)
    Q_PROPERTY(QColor muted MEMBER m_muted CONSTANT)
    Q_PROPERTY(QColor faint MEMBER m_faint CONSTANT)
    Q_PROPERTY(QColor line MEMBER m_line CONSTANT)
    Q_PROPERTY(QColor deskLine MEMBER m_deskLine CONSTANT)
    Q_PROPERTY(QColor canvas MEMBER m_canvas CONSTANT)
    Q_PROPERTY(QColor violetSoft MEMBER m_violetSoft CONSTANT)
    Q_PROPERTY(QColor success MEMBER m_success CONSTANT)
    Q_PROPERTY(QColor danger MEMBER m_danger CONSTANT)
    // Rows, chips and sheets; palette.h names the role of each colour.
    Q_PROPERTY(QColor pressedFill MEMBER m_pressedFill CONSTANT)
    Q_PROPERTY(QColor replyFill MEMBER m_replyFill CONSTANT)
    Q_PROPERTY(QColor sheetHandle MEMBER m_sheetHandle CONSTANT)
    // States.
    Q_PROPERTY(QColor positive MEMBER m_positive CONSTANT)
    Q_PROPERTY(QColor positiveSoft MEMBER m_positiveSoft CONSTANT)
    Q_PROPERTY(QColor negative MEMBER m_negative CONSTANT)
    Q_PROPERTY(QColor negativeSoft MEMBER m_negativeSoft CONSTANT)
    Q_PROPERTY(QColor warning MEMBER m_warning CONSTANT)
    Q_PROPERTY(QColor warningSoft MEMBER m_warningSoft CONSTANT)
    Q_PROPERTY(QColor dangerSoft MEMBER m_dangerSoft CONSTANT)
    Q_PROPERTY(QColor errorFill MEMBER m_errorFill CONSTANT)
    Q_PROPERTY(QColor hintFill MEMBER m_hintFill CONSTANT)
    // Accents of single places.
    Q_PROPERTY(QColor doubtAccent MEMBER m_doubtAccent CONSTANT)
    Q_PROPERTY(QColor warmEnd MEMBER m_warmEnd CONSTANT)
    Q_PROPERTY(QColor whatsApp MEMBER m_whatsApp CONSTANT)
    // Live classes and tests.
    Q_PROPERTY(QColor live MEMBER m_live CONSTANT)
    Q_PROPERTY(QColor liveDeep MEMBER m_liveDeep CONSTANT)
    Q_PROPERTY(QColor liveSoft MEMBER m_liveSoft CONSTANT)
    Q_PROPERTY(QColor liveTest MEMBER m_liveTest CONSTANT)
    // The streak's days.
    Q_PROPERTY(QColor frozen MEMBER m_frozen CONSTANT)
    Q_PROPERTY(QColor frozenSoft MEMBER m_frozenSoft CONSTANT)
    Q_PROPERTY(QColor streakIdle MEMBER m_streakIdle CONSTANT)
    // Behind pictures and pages.
    Q_PROPERTY(QColor videoGround MEMBER m_videoGround CONSTANT)
    Q_PROPERTY(QColor videoGlass MEMBER m_videoGlass CONSTANT)
    Q_PROPERTY(QColor posterGround MEMBER m_posterGround CONSTANT)
    Q_PROPERTY(QColor readerGround MEMBER m_readerGround CONSTANT)

    Q_PROPERTY(bool desktop READ desktop CONSTANT)
    Q_PROPERTY(double cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(double tileRadius READ tileRadius CONSTANT)
    Q_PROPERTY(double controlRadius READ controlRadius CONSTANT)
    Q_PROPERTY(double dialogRadius READ dialogRadius CONSTANT)
    // Filled and outlined buttons.
    Q_PROPERTY(double buttonHeight READ buttonHeight CONSTANT)
    // The shared control border: outlined buttons and inputs.
    Q_PROPERTY(double controlBorderWidth READ controlBorderWidth CONSTANT)
    Q_PROPERTY(QColor controlBorderColor READ controlBorderColor CONSTANT)
    Q_PROPERTY(double focusedBorderWidth READ focusedBorderWidth CONSTANT)
    Q_PROPERTY(double inputPaddingX READ inputPaddingX CONSTANT)
    Q_PROPERTY(double inputPaddingY READ inputPaddingY CONSTANT)
    // Bottom sheets: at most this wide, 0 for no limit.
    Q_PROPERTY(double sheetMaxWidth READ sheetMaxWidth CONSTANT)
    // Snack bars: this wide, 0 for the window's width less margins.
    Q_PROPERTY(double snackWidth READ snackWidth CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    // The desktop asks for reduced motion (ReducedMotion).
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY reducedMotionChanged)

public:
    enum Style {
        DisplaySmall = int(TextStyle::DisplaySmall),
        HeadlineMedium = int(TextStyle::HeadlineMedium),
        HeadlineSmall = int(TextStyle::HeadlineSmall),
        TitleLarge = int(TextStyle::TitleLarge),
        TitleMedium = int(TextStyle::TitleMedium),
        TitleSmall = int(TextStyle::TitleSmall),
        BodyLarge = int(TextStyle::BodyLarge),
        BodyMedium = int(TextStyle::BodyMedium),
        BodySmall = int(TextStyle::BodySmall),
        LabelLarge = int(TextStyle::LabelLarge),
        LabelMedium = int(TextStyle::LabelMedium),
        LabelSmall = int(TextStyle::LabelSmall),
    };
    Q_ENUM(Style)

    explicit QvTokens(bool desktop, QObject *parent = nullptr);
    static QvTokens *create(QQmlEngine *, QJSEngine *);

    bool desktop() const { return m_desktop; }
    double cardRadius() const { return cardRadius(m_desktop); }
    double tileRadius() const { return tileRadius(m_desktop); }
    double controlRadius() const { return controlRadius(m_desktop); }
    double dialogRadius() const { return dialogRadius(m_desktop); }
    double buttonHeight() const { return m_desktop ? 38 : 54; }
    double controlBorderWidth() const { return m_desktop ? 1 : 1.5; }
    QColor controlBorderColor() const { return m_desktop ? m_deskLine : m_line; }
    double focusedBorderWidth() const { return m_desktop ? 1.5 : 2; }
    double inputPaddingX() const { return m_desktop ? 14 : 18; }
    double inputPaddingY() const { return m_desktop ? 13 : 18; }
    double sheetMaxWidth() const { return m_desktop ? 640 : 0; }
    double snackWidth() const { return m_desktop ? 420 : 0; }
    QString fontFamily() const;
    bool reducedMotion() const;

    static double cardRadius(bool desktop) { return desktop ? 10 : 24; }
    static double tileRadius(bool desktop) { return desktop ? 8 : 18; }
    static double controlRadius(bool desktop) { return desktop ? 8 : 16; }
    static double dialogRadius(bool desktop) { return desktop ? 12 : 28; }
    static QFont font(TextStyle style, bool desktop);

    // The text style's font (Public Sans at the style's size, weight and
    // letter spacing) and its line height as a multiple of the size (1 when
    // the style sets none).
    Q_INVOKABLE QFont font(int style) const;
    Q_INVOKABLE double lineHeight(int style) const;
    // The style's font at another pixel size, weight and/or letter spacing
    // (0, 0 and NaN keep the style's own).
    Q_INVOKABLE QFont fontWith(int style, double size, int weight = 0,
        double letterSpacing = std::numeric_limits<double>::quiet_NaN()) const;

    // Two box shadows for a card on a light background, each a map of
    // color, x, y, blur and spread. `strength` scales the regular layout's
    // opacity; the desktop layout's outline and faint drop ignore it.
    Q_INVOKABLE QVariantList shadow(double strength = 1.0) const;
    static QVariantList shadow(double strength, bool desktop);

Q_SIGNALS:
    void reducedMotionChanged();

private:
    bool m_desktop;
    QColor m_violet{palette::violet};
    QColor m_teal{palette::teal};
    QColor m_coral{palette::coral};
    QColor m_amber{palette::amber};
    QColor m_mint{palette::mint};
    QColor m_navy{palette::navy};
    QColor m_deepViolet{palette::deepViolet};
    QColor m_ink{palette::ink};
    QColor m_muted{palette::muted};
    QColor m_faint{palette::faint};
    QColor m_line{palette::line};
    QColor m_deskLine{palette::deskLine};
    QColor m_canvas{palette::canvas};
    QColor m_violetSoft{palette::violetSoft};
    QColor m_success{palette::success};
    QColor m_danger{palette::danger};
    QColor m_pressedFill{palette::pressedFill};
    QColor m_replyFill{palette::replyFill};
    QColor m_sheetHandle{palette::sheetHandle};
    QColor m_positive{palette::positive};
    QColor m_positiveSoft{palette::positiveSoft};
    QColor m_negative{palette::negative};
    QColor m_negativeSoft{palette::negativeSoft};
    QColor m_warning{palette::warning};
    QColor m_warningSoft{palette::warningSoft};
    QColor m_dangerSoft{palette::dangerSoft};
    QColor m_errorFill{palette::errorFill};
    QColor m_hintFill{palette::hintFill};
    QColor m_doubtAccent{palette::doubtAccent};
    QColor m_warmEnd{palette::warmEnd};
    QColor m_whatsApp{palette::whatsApp};
    QColor m_live{palette::live};
    QColor m_liveDeep{palette::liveDeep};
    QColor m_liveSoft{palette::liveSoft};
    QColor m_liveTest{palette::liveTest};
    QColor m_frozen{palette::frozen};
    QColor m_frozenSoft{palette::frozenSoft};
    QColor m_streakIdle{palette::streakIdle};
    QColor m_videoGround{palette::videoGround};
    QColor m_videoGlass{QColor::fromRgba(palette::videoGlass)};
    QColor m_posterGround{palette::posterGround};
    QColor m_readerGround{palette::readerGround};
};

} // namespace qv
