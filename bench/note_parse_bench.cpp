// Parsing a 1 MB note with the note parser beside QTextDocument::setHtml on
// the same text. BM_NoteParseRatio reports how many times longer
// QTextDocument takes (its counter "textdocument_over_parser").
#include "features/material/note_html.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// Headings, nested lists, quotes, links, entities and right-to-left text,
// repeated to 1 MB.
const QString &largeNote()
{
    // Built on the first call and kept, so the three benchmarks share one text. Each of them
    // fetches it ahead of its timed loop, which keeps the building out of the results.
    static const QString note = [] {
        const QString piece = QStringLiteral(
            "<h2>Equations of motion</h2><h3>Uniform acceleration</h3><p>With <i>u</i>, <i>v</i>, <b>a</b> "
            "and "
            "<u>t</u>: v = u + at &amp; s = ut + &frac12;at&#178;.</p><ol><li>first<ul><li>inner "
            "&lt;one&gt;</li>"
            "<li><s>old</s> new</li></ul></li><li>second</li></ol><blockquote><p>Name the "
            "frame.</p></blockquote>"
            "<p dir=\"rtl\">الحركة نسبية</p><p>See <a href=\"https://ncert.nic.in/\">NCERT</a><br>and "
            "<a href=\"mailto:doubts@quorvel.example\">mail</a>.</p>\n");
        QString text;
        // A QChar takes two bytes, so the size is doubled: the text stops growing at 524,288
        // UTF-16 units or up to one piece beyond, and always ends on a whole piece.
        while (text.size() * 2 < 1024 * 1024)
            text += piece;
        return text;
    }();
    return note;
}

void BM_NoteParser(benchmark::State &state)
{
    const QString &note = largeNote();
    for (auto _ : state)
        benchmark::DoNotOptimize(qv::parseNoteHtml(note));
    // Counts the UTF-16 bytes in memory, the same measure as for QTextDocument, so the two byte
    // rates can be compared.
    state.SetBytesProcessed(int64_t(state.iterations()) * note.size() * 2);
}
BENCHMARK(BM_NoteParser)->Unit(benchmark::kMillisecond);

void BM_TextDocumentSetHtml(benchmark::State &state)
{
    const QString &note = largeNote();
    for (auto _ : state) {
        // A new document for each round; making and destroying it is part of the measured time.
        QTextDocument document;
        document.setHtml(note);
        benchmark::DoNotOptimize(document.blockCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * note.size() * 2);
}
BENCHMARK(BM_TextDocumentSetHtml)->Unit(benchmark::kMillisecond);

// Runs both parsers in each round and times them apart with its own clock. The time the library
// prints for this benchmark is therefore the sum of the two.
void BM_NoteParseRatio(benchmark::State &state)
{
    const QString &note = largeNote();
    qint64 parser = 0;
    qint64 document = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(qv::parseNoteHtml(note));
        parser += clock.nsecsElapsed();
        clock.restart();
        // Made after the restart, so its construction counts towards the document's time; its
        // destruction falls after the clock is read and does not.
        QTextDocument text;
        text.setHtml(note);
        benchmark::DoNotOptimize(text.blockCount());
        document += clock.nsecsElapsed();
    }
    // The ratio of the two sums over all rounds, not a mean of ratios: 400 ms against 50 ms gives
    // 8. The check avoids a division by zero.
    state.counters["textdocument_over_parser"] = parser > 0 ? double(document) / double(parser) : 0;
}
BENCHMARK(BM_NoteParseRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication, which picks its platform plugin when constructed. A platform the
    // caller has chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
