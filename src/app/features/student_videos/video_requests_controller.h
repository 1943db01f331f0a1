#pragma once

#include "ui/query_state.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class RecordListModel;
class StudentApp;
class VideoUploadsController;

// The list of video requests: the requests newest first as tiles (with the
// uploads under way), and the state of asking for them, for `AsyncView`
// (empty when there is no request, also on a backend without requests).
class VideoRequestsController : public qv::QueryState, public UsesApp<VideoRequestsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")

    // "en" or "hi": the language of the tiles' texts.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    // VideoRequestTile rows.
    Q_PROPERTY(qv::RecordListModel *tiles READ tiles CONSTANT)
    // Asked again while a value is shown (pull to refresh).
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        VideoUploadsController *uploads = nullptr;
    };

    explicit VideoRequestsController(QObject *parent = nullptr);
    ~VideoRequestsController() override;

    // Both must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    RecordListModel *tiles() const { return m_tiles; }
    bool refreshing() const;

    bool loading() const override;
    bool hasValue() const override;
    bool empty() const override;
    ErrorInfo error() const override;
    // The error view's retry and pull to refresh: the requests again.
    void refresh() override;
    // The screen opened: the requests are asked afresh once its first frame
    // is out, while this object lives.
    Q_INVOKABLE void askAfresh();

private:
    void rebuild();

    Dependencies m_deps;
    RecordListModel *m_tiles;
    QString m_language = QStringLiteral("en");
};

} // namespace qv
