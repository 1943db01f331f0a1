#pragma once

// The Learn rows (built without QML) named as QML value types, and the
// library's shelf groups, so the QML tools check the keys a delegate reads.

#include "features/learn/learn_rules.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace qv {

struct LearnMaterialForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LearnMaterial)
    QML_VALUE_TYPE(learnMaterial)
};

struct LiveRowForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LiveRow)
    QML_VALUE_TYPE(liveRow)
};

// One course's shelf of the library.
struct LibraryGroup
{
    Q_GADGET
    QML_VALUE_TYPE(libraryGroup)
    Q_PROPERTY(QString courseId MEMBER courseId CONSTANT)
    Q_PROPERTY(QString courseTitle MEMBER courseTitle CONSTANT)
    Q_PROPERTY(QList<qv::LearnMaterial> materials MEMBER materials CONSTANT)

public:
    QString courseId;
    QString courseTitle;
    QList<LearnMaterial> materials;
};

} // namespace qv
