#pragma once

class QTcpServer;

namespace qv {
class DownloadsController;
}

// Gives the signed-in sample student one download in each state the
// downloads screen shows: ready and paused (fetched from the sample backend),
// running (its segments come from `stalled`, which never answers) and
// damaged (a record that cannot be read).
void seedDownloads(qv::DownloadsController &downloads, QTcpServer &stalled);
