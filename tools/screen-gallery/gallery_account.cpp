#include "gallery_account.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

// The exams page shown last (the walk keeps the pages it passed).
QQuickItem *accountExamsPage(QQuickItem *content)
{
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    const QList<QQuickItem *> pages = top->findChildren<QQuickItem *>(u"myExamsScreen"_s);
    for (auto it = pages.crbegin(); it != pages.crend(); ++it) {
        if ((*it)->isVisible())
            return *it;
    }
    qWarning("No exams page to open the form on");
    return nullptr;
}

QObject *accountExamForm(QQuickItem *content)
{
    QQuickItem *page = accountExamsPage(content);
    return page ? QQmlProperty::read(page, u"form"_s).value<QObject *>() : nullptr;
}

// The form to add an exam, its name typed in and a day chosen.
void accountOpenExamForm(QQuickItem *content)
{
    QObject *form = accountExamForm(content);
    if (!form)
        return;
    QMetaObject::invokeMethod(
        form, "openFor", Q_ARG(QVariant, QString()), Q_ARG(QVariant, QString()), Q_ARG(QVariant, QString()));
    const QString name = u"School pre-board: Maths"_s;
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    for (QQuickItem *field : top->findChildren<QQuickItem *>(u"exam-name"_s))
        field->setProperty("text", name);
    QObject *controller = QQmlProperty::read(form, u"controller"_s).value<QObject *>();
    if (controller) {
        QQmlProperty::write(controller, u"name"_s, name);
        const QDateTime start = QQmlProperty::read(controller, u"pickerStart"_s).toDateTime();
        QMetaObject::invokeMethod(controller, "pickDay", Q_ARG(QDateTime, start.addDays(20)));
    }
}

// The date picker over the form.
void accountOpenDatePicker(QQuickItem *content)
{
    accountOpenExamForm(content);
    QObject *form = accountExamForm(content);
    QObject *picker = form ? QQmlProperty::read(form, u"picker"_s).value<QObject *>() : nullptr;
    if (picker)
        QMetaObject::invokeMethod(picker, "open");
}

} // namespace

QList<ScreenShot> accountShots()
{
    return {
        // Six unread updates (one a live class, one with a picture address
        // that is not https), the read ones, and the tutors' replies.
        {u"/notifications"_s, {}, true, true},
        // Rohan's devices: this computer and his Android phone.
        {u"/devices"_s, {}, true, true, {}, false, {}, u"98123 45678"_s},
        // Three coaching exams and two of Asha's own, with their menus.
        {u"/exams"_s, {}, true, true},
        {u"/exams"_s, u"exams-form"_s, true, true, accountOpenExamForm},
        {u"/exams"_s, u"exams-date-picker"_s, true, true, accountOpenDatePicker},
    };
}
