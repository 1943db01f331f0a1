#pragma once

#include "features/student_videos/video_request_items.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class StudentApp;
class VideoUploadsController;

// The Today card of video requests: the most urgent request still to send,
// while the requests were loaded once and some request waits. A failed
// reload keeps what the last loaded list showed.
class VideoRequestHomeController : public QObject, public UsesApp<VideoRequestHomeController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(qv::VideoRequestHomeItem item READ item NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        VideoUploadsController *uploads = nullptr;
    };

    using QObject::QObject;
    ~VideoRequestHomeController() override;

    // Both must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    bool shown() const { return m_shown; }
    VideoRequestHomeItem item() const { return m_item; }

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    Dependencies m_deps;
    QString m_language = QStringLiteral("en");
    bool m_shown = false;
    VideoRequestHomeItem m_item;
};

} // namespace qv
