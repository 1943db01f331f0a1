#pragma once

#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class MyShortsController;
class RecordListModel;
class StudentApp;

// One tile of the Today strip: a held short and the route that opens it.
struct ShortTileRow
{
    Q_GADGET
    QML_VALUE_TYPE(shortTileRow)
    Q_PROPERTY(QString shortId MEMBER shortId CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(QString posterUrl MEMBER posterUrl CONSTANT)
    Q_PROPERTY(bool watched MEMBER watched CONSTANT)
    Q_PROPERTY(QString path MEMBER path CONSTANT)

public:
    QString shortId;
    QString caption;
    QString posterUrl;
    bool watched = false;
    QString path;

    bool operator==(const ShortTileRow &) const = default;
};

// The Today strip of shorts: one tile per held short and the unwatched
// count; nothing to show while the feed holds no shorts.
class ShortsStripController : public QObject, public UsesApp<ShortsStripController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(int unwatched READ unwatched NOTIFY changed)
    // ShortTileRow records, in the feed's order.
    Q_PROPERTY(qv::RecordListModel *tiles READ tiles CONSTANT)

public:
    struct Dependencies
    {
        MyShortsController *shorts = nullptr;
    };

    explicit ShortsStripController(QObject *parent = nullptr);
    ~ShortsStripController() override;

    // Must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    bool shown() const { return m_shown; }
    int unwatched() const { return m_unwatched; }
    RecordListModel *tiles() const { return m_tiles; }

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    Dependencies m_deps;
    RecordListModel *m_tiles;
    bool m_shown = false;
    int m_unwatched = 0;
};

} // namespace qv
