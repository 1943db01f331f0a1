#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrlQuery>

#include <optional>

namespace qv {

// How a page sits in the window.
enum class PageWrapper {
    None, // fills the window
    Wide, // centred, at most 1100 wide on wide windows
    WideFull, // the whole width on wide windows
    WideFullOnDesk, // the whole width on wide windows of the desktop build
};

struct RouteSpec
{
    QString pattern; // "/course/:courseId"
    QString page; // the page type that shows it ("CourseScreen")
    PageWrapper wrapper = PageWrapper::Wide;
};

// One location matched against the route table.
struct RouteMatch
{
    RouteSpec route;
    QString path; // the matched path as routePath gives it
    QHash<QString, QString> params; // path parameters, percent-decoded
    QUrlQuery query; // a "+" in the location's query already stands for a blank

    QString param(const QString &name) const { return params.value(name); }
    std::optional<QString> queryValue(const QString &name) const;
    // A whole-number query value; none when absent or not a number.
    std::optional<int> queryNumber(const QString &name) const;
};

// Every route of the app, in the order they are tried. The chat routes pick
// their page and wrapper by the desktop flag at the time of the call.
QList<RouteSpec> routeTable();

// The path of an app location as routes are matched on it, without query
// or fragment, and with percent-encoding normalised ("/%73tore" is
// "/store"); none when `location` is not an app path. The redirect rules
// must judge this same path, or an encoded location could pass them and
// still match.
std::optional<QString> routePath(const QString &location);

// The first route whose pattern matches the location's path; none for an
// unknown location. Query values are read as queryComponent writes them: a
// "+" is a blank, "%2B" a plus.
std::optional<RouteMatch> matchRoute(const QString &location);

// A path from a pattern and its parameters, each parameter percent-encoded as
// exactly one path segment, so an id from outside cannot reach another route.
QString pathFor(const QString &pattern, const QHash<QString, QString> &params);

} // namespace qv
