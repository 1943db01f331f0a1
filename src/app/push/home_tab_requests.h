#pragma once

#include <QObject>

namespace qv {

// homeTabProvider: requests to the home screen to show a tab. Each request
// has a new `seq`, so two requests for the same tab are two changes.
class HomeTabRequests : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int seq READ seq NOTIFY requested)
    Q_PROPERTY(int tab READ tab NOTIFY requested)

public:
    using QObject::QObject;

    // 0 while nothing was asked.
    int seq() const { return m_seq; }
    int tab() const { return m_tab; }
    // 0 Today, 1 Courses, 2 Tests, 3 Learn, 4 Me.
    Q_INVOKABLE void show(int tab)
    {
        ++m_seq;
        m_tab = tab;
        Q_EMIT requested(m_seq, m_tab);
    }

Q_SIGNALS:
    void requested(int seq, int tab);

private:
    int m_seq = 0;
    int m_tab = 0;
};

} // namespace qv
