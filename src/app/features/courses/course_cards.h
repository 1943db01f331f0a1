#pragma once

#include <QObject>
#include <QQmlEngine>

namespace qv {

// The routes and counts the course views ask for, as the QML singleton
// `CourseCards`. Ids are encoded one path segment (or query value) each.
class CourseCards : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CourseCards(QObject *parent = nullptr);

    // "/course/<id>".
    Q_INVOKABLE static QString route(const QString &courseId);
    // "/subject/<id>?course=<course id>".
    Q_INVOKABLE static QString subjectRoute(const QString &subjectId, const QString &courseId);
    // "<percent>% complete" in `language` ("en", "hi").
    Q_INVOKABLE static QString percentComplete(double percent, const QString &language);
};

} // namespace qv
