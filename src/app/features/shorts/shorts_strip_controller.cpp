/*
 * Turns the held page of shorts into tile records and an unwatched count. The query's change
 * signal leads to rebuild, which reads the query's value afresh and replaces the tiles as a whole.
 * The first rebuild runs from use, so a feed that is already held shows without waiting for a
 * signal.
 */
#include "features/shorts/shorts_strip_controller.h"

#include "app.h"
#include "app_services.h"
#include "features/shorts/my_shorts_controller.h"
#include "routing/route_table.h"
#include "ui/record_list_model.h"

#include <algorithm>
#include <limits>

namespace qv {

ShortsStripController::ShortsStripController(QObject *parent)
    : QObject(parent), m_tiles(new RecordListModel(ShortTileRow::staticMetaObject, this))
{ }

ShortsStripController::~ShortsStripController() = default;

void ShortsStripController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    connect(&m_deps.shorts->state(), &Query::changed, this, &ShortsStripController::rebuild);
    rebuild();
}

ShortsStripController::Dependencies ShortsStripController::dependenciesFrom(StudentApp &app)
{
    return {.shorts = &app.services().myShorts()};
}

void ShortsStripController::rebuild()
{
    const std::optional<std::optional<ShortsPage>> &value = m_deps.shorts->state().value();
    QList<ShortTileRow> rows;
    qint64 unwatched = 0;
    // Either optional being empty, the query's value or the page inside it, gives no tiles and a
    // count of 0.
    if (value && *value) {
        unwatched = (*value)->unwatched;
        for (const MyShort &item : (*value)->items) {
            rows.append({
                .shortId = item.id,
                .caption = item.caption.value_or(QString()),
                .posterUrl = item.posterUrl.value_or(QString()),
                .watched = item.watched,
                .path = pathFor(QStringLiteral("/shorts/:shortId"), {{QStringLiteral("shortId"), item.id}}),
            });
        }
    }
    m_tiles->setRecords(rows);
    m_shown = !rows.isEmpty();
    // The count has 64 bits and the property is an int, so it is clamped before the cast: -1 gives
    // 0 and 3000000000 gives 2147483647.
    m_unwatched = int(std::clamp<qint64>(unwatched, 0, std::numeric_limits<int>::max()));
    Q_EMIT changed();
}

} // namespace qv
