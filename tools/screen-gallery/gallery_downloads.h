#pragma once

#include <QString>

namespace qv {
class DownloadsController;
}

// Gives the signed-in sample student one download in each state the
// downloads screen shows: ready and paused (fetched from the sample backend),
// running (its segments come from a server that never answers) and damaged
// (a record that cannot be read).
void seedDownloads(qv::DownloadsController &downloads);

// The states of a lesson's download that its button shows, besides the
// finished one: none; "Downloading 40%" (the other segments never come);
// "Waiting for the internet" (their server refuses); "Paused"; "Download
// failed".
enum class LessonDownload { None, Running, Waiting, Paused, Failed };

// Puts the download of `materialId` into `state` and waits until the
// downloads show it there.
void showLessonDownload(qv::DownloadsController &downloads, const QString &materialId, LessonDownload state);
