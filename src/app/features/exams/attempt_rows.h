#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace qv {

// One option of the current question.
struct OptionEntry
{
    Q_GADGET
    QML_VALUE_TYPE(optionEntry)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // "A", "B", ...
    Q_PROPERTY(QString letter MEMBER letter CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)

public:
    QString id;
    QString text;
    QString letter;
    bool selected = false;
};

// The question the attempt shows; empty without one.
struct QuestionEntry
{
    Q_GADGET
    QML_VALUE_TYPE(questionEntry)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(double marks MEMBER marks CONSTANT)
    Q_PROPERTY(bool multi MEMBER multi CONSTANT)
    Q_PROPERTY(bool numeric MEMBER numeric CONSTANT)
    Q_PROPERTY(bool fillBlank MEMBER fillBlank CONSTANT)
    Q_PROPERTY(int blankCount MEMBER blankCount CONSTANT)
    // "" without a passage.
    Q_PROPERTY(QString passage MEMBER passage CONSTANT)
    // What the passage's highlights are kept under.
    Q_PROPERTY(QString highlightKey MEMBER highlightKey CONSTANT)
    Q_PROPERTY(QList<qv::OptionEntry> options MEMBER options CONSTANT)

public:
    QString id;
    QString type;
    QString text;
    double marks = 0;
    bool multi = false;
    bool numeric = false;
    bool fillBlank = false;
    int blankCount = 0;
    QString passage;
    QString highlightKey;
    QList<OptionEntry> options;
};

// What a typed numeric answer sends, where a comma makes it unclear.
struct NumericReading
{
    Q_GADGET
    QML_VALUE_TYPE(numericReading)
    Q_PROPERTY(bool shown MEMBER shown CONSTANT)
    Q_PROPERTY(bool valid MEMBER valid CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)

public:
    bool shown = false;
    bool valid = false;
    QString value;
};

// One question as a palette tile and a step of the progress strip.
struct PaletteEntry
{
    Q_GADGET
    QML_VALUE_TYPE(paletteEntry)
    Q_PROPERTY(bool answered MEMBER answered CONSTANT)
    Q_PROPERTY(bool flagged MEMBER flagged CONSTANT)
    Q_PROPERTY(bool current MEMBER current CONSTANT)

public:
    bool answered = false;
    bool flagged = false;
    bool current = false;
};

} // namespace qv
