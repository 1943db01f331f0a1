#pragma once

class QHttpServer;

// The desktop app's update feed, GET "/updates/linux.json": {"build", "url"}.
// It names the app's own build, so the app finds itself up to date; with
// `newerBuild` it names the next build at an https address on a host that
// does not exist, so the offer shows and the download fails.
void addUpdateFeed(QHttpServer &server, bool newerBuild);
