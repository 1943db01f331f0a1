#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace qv {

// The colours of chat info and the media view, for QML as the singleton
// `ChatInfoLook`.
class ChatInfoLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The page behind the cards.
    Q_PROPERTY(QColor ground MEMBER m_ground CONSTANT)
    // Row labels and icons, and a selected tab's text.
    Q_PROPERTY(QColor ink MEMBER m_ink CONSTANT)
    // Danger rows.
    Q_PROPERTY(QColor danger MEMBER m_danger CONSTANT)
    // Grey texts: values, course titles, the admin mark, headings.
    Q_PROPERTY(QColor secondary MEMBER m_secondary CONSTANT)
    // The round actions' icons.
    Q_PROPERTY(QColor actionInk MEMBER m_actionInk CONSTANT)
    // The "only admins" pill.
    Q_PROPERTY(QColor accent MEMBER m_accent CONSTANT)
    // The media view's section labels.
    Q_PROPERTY(QColor sectionLabel MEMBER m_sectionLabel CONSTANT)
    // Card dividers, the round actions' and the selected tab's border.
    Q_PROPERTY(QColor line MEMBER m_line CONSTANT)
    // A thumbnail that did not load.
    Q_PROPERTY(QColor paleTile MEMBER m_paleTile CONSTANT)

public:
    using QObject::QObject;

private:
    QColor m_ground{0xFFF2F2F7};
    QColor m_ink{0xFF26233F};
    QColor m_danger{0xFFC4342A};
    QColor m_secondary{0xFF667781};
    QColor m_actionInk{0xFF15603E};
    QColor m_accent{0xFF6A5ACD};
    QColor m_sectionLabel{0xFF6D6A7B};
    QColor m_line{0xFFE5E3F0};
    QColor m_paleTile{0xFFE9E9EE};
};

} // namespace qv
