// Hostile note markup through the note parser, and each run's link through
// the rule that decides what a note link may open.
#include "features/material/note_html.h"
#include "links/link_rules.h"

#include <QUrl>

#include <cstddef>
#include <cstdint>

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const NoteBlock &block : parseNoteHtml(html)) {
        for (const NoteRun &run : block.runs) {
            if (run.href)
                (void)openableNoteLink(QUrl(*run.href));
        }
    }
    return 0;
}
