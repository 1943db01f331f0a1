// Reading 10,000 store courses from one GraphQL answer. QJsonDocument's parse
// of the same bytes runs beside it, so the readers' own cost shows as the
// ratio of the two (items_per_second of each line).
#include "api/model_reading.h"
#include "api/store_models.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

constexpr int kCourses = 10'000;

// Every rule a course reader uses gets work: texts, amounts (one of them as
// text), counts, flags and the https check of the picture.
QByteArray storeAnswer()
{
    QJsonArray courses;
    for (int i = 0; i < kCourses; ++i) {
        QJsonObject course{{QStringLiteral("id"), QStringLiteral("course-%1").arg(i)},
            {QStringLiteral("title"), QStringLiteral("Physics for class %1, full syllabus").arg(i % 13)},
            {QStringLiteral("subject"), QStringLiteral("Physics")},
            {QStringLiteral("description"),
                QStringLiteral("Mechanics, optics and modern physics with tests")},
            {QStringLiteral("price"),
                i % 3 == 0 ? QJsonValue(QStringLiteral("499.5")) : QJsonValue(800 + i % 200)},
            {QStringLiteral("mrp"), 1000}, {QStringLiteral("accessDays"), 365},
            {QStringLiteral("free"), i % 50 == 0},
            {QStringLiteral("thumbnailUrl"), QStringLiteral(" https://cdn.example/courses/%1.jpg ").arg(i)}};
        courses.append(course);
    }
    const QJsonObject store{{QStringLiteral("code"), QStringLiteral("ACME")},
        {QStringLiteral("coachingName"), QStringLiteral("Acme Classes")}, {QStringLiteral("canPay"), true},
        {QStringLiteral("courses"), courses}};
    const QJsonObject answer{
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("Quorvel_tutorStore"), store}}}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

const QByteArray &answerBytes()
{
    static const QByteArray bytes = storeAnswer();
    return bytes;
}

void BM_ParseAnswerOnly(benchmark::State &state)
{
    const QByteArray &bytes = answerBytes();
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
    state.SetItemsProcessed(state.iterations() * kCourses);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParseAnswerOnly)->Unit(benchmark::kMillisecond);

void BM_ParseAndReadCourses(benchmark::State &state)
{
    const QByteArray &bytes = answerBytes();
    for (auto _ : state) {
        const QJsonObject data = QJsonDocument::fromJson(bytes).object().value(u"data").toObject();
        const qv::Store store = qv::Store::fromJson(qv::read::rootObject(data, u"Quorvel_tutorStore"));
        if (store.courses.size() != kCourses)
            state.SkipWithError("the readers dropped courses");
        benchmark::DoNotOptimize(store);
    }
    state.SetItemsProcessed(state.iterations() * kCourses);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParseAndReadCourses)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
