#pragma once

#include <QList>
#include <QString>

#include <functional>

class QQuickItem;

// The routes the screen gallery walks, in order. Every screen that is built
// adds its routes here, so that its pictures are made and the walk test
// fails when it breaks.
struct ScreenShot
{
    // Where the router goes.
    QString route;
    // The pictures' file name (the route with its slashes as dashes when
    // empty).
    QString name;
    // Shown to a signed-in student (else with nobody signed in).
    bool signedIn = true;
    // The screen has a narrow layout, pictured at 360 wide too.
    bool narrow = false;
    // Brings the page into the state pictured (a question, an open sheet)
    // once it has loaded; given the window's content. Shots that share a
    // route share its page, in the table's order.
    std::function<void(QQuickItem *content)> prepare = {};
    // The screen has layouts of its own outside the desktop layout: it is
    // pictured with the desktop flag off too, narrow (360) and wide (1100).
    bool regular = false;
    // Why the page goes on drawing when left alone (a video plays in it),
    // which leaves it out of the walk's frame count; empty for a page that
    // draws nothing once it has settled.
    QString drawsWhileAlone = {};
    // The signed-in student's local phone number: Asha's when empty, Rohan's
    // ("98123 45678") for what only a student with an incomplete profile or
    // a pending consent sees. Each student's shots are walked by an app of
    // their own.
    QString studentPhone = {};
};

// A part of the walk, walked by an app of its own (so its shots share
// nothing with another area's): CTest runs each area as a case of its own
// (ScreenGallery.Walks<name>), and the cases run side by side. The shots of
// one page stay in one area.
struct WalkArea
{
    QString name;
    QList<ScreenShot> shots;
};

QList<WalkArea> screenWalk();

// The file name of a shot: its name, or its route made into one.
QString shotName(const ScreenShot &shot);
