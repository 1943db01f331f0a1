#pragma once

#include "features/profile/profile_rows.h"
#include "links/link_opener.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <functional>

namespace qv {

class DataProviders;
class StudentApp;

// The coaching's social links as one row of buttons: nothing at all while
// they load, after a failure or when there are none; each button opens its
// link outside the app.
class SocialLinksController : public QObject, public UsesApp<SocialLinksController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QList<qv::SocialLinkRow> links READ links NOTIFY changed)
    // Font Awesome Free's brands and solid families ("" when missing).
    Q_PROPERTY(QString brandsFamily READ brandsFamily CONSTANT)
    Q_PROPERTY(QString solidFamily READ solidFamily CONSTANT)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        LinkOpener openLink;
        std::function<void(const QString &)> showMessage;
    };

    explicit SocialLinksController(QObject *parent = nullptr);
    ~SocialLinksController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QList<SocialLinkRow> links() const;
    QString brandsFamily() const;
    QString solidFamily() const;

    // Opens the link at `index`; "Could not open the link." when nothing
    // opened it while this row still exists.
    Q_INVOKABLE void open(int index);
    QCoro::Task<> openNow(int index);

Q_SIGNALS:
    void changed();

private:
    QList<SocialLink> held() const;

    Dependencies m_deps;
};

} // namespace qv
