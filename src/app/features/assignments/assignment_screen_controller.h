#pragma once

#include "api/assignment_models.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

// The page of one assignment: its detail while the page shows it, what each
// block of the page shows, the files it opens, and the answer form. The
// blocks' texts are made when read, so a language switch reads them again.
namespace qv {

class AssignmentForm;
class QueryAdapter;
class StudentApp;
template<typename T>
class QueryOf;

class AssignmentScreenController : public QObject, public UsesApp<AssignmentScreenController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/query_adapter.h")
    Q_MOC_INCLUDE("features/assignments/assignment_form.h")

    Q_PROPERTY(QString assignmentId READ assignmentId WRITE setAssignmentId NOTIFY assignmentIdChanged)
    Q_PROPERTY(qv::QueryAdapter *detail READ detailQuery NOTIFY assignmentIdChanged)
    Q_PROPERTY(qv::AssignmentForm *form READ form CONSTANT)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)

    // The header: the state (a SubmissionState by number), the pills after
    // it (maps of "text" and "color"), the instructions and the teacher's
    // files (maps of "id", "name" and "kind": "image", "pdf", "audio" or
    // "file").
    Q_PROPERTY(QString courseTitle READ courseTitle NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString dueLine READ dueLine NOTIFY changed)
    Q_PROPERTY(int state READ state NOTIFY changed)
    Q_PROPERTY(QVariantList pills READ pills NOTIFY changed)
    Q_PROPERTY(QString instructions READ instructions NOTIFY changed)
    Q_PROPERTY(QVariantList attachments READ attachments NOTIFY changed)

    // The teacher's check of the latest hand-in.
    Q_PROPERTY(bool showCheck READ showCheck NOTIFY changed)
    Q_PROPERTY(bool redo READ redo NOTIFY changed)
    Q_PROPERTY(QString bandLine READ bandLine NOTIFY changed)
    // Maps of "code", "name", "band" and "comment".
    Q_PROPERTY(QVariantList criteria READ criteria NOTIFY changed)
    Q_PROPERTY(QString marksLine READ marksLine NOTIFY changed)
    Q_PROPERTY(QString comment READ comment NOTIFY changed)
    Q_PROPERTY(bool hasCorrection READ hasCorrection NOTIFY changed)
    Q_PROPERTY(QVariantMap correction READ correction NOTIFY changed)

    // "My work": the latest hand-in while the form is closed; its files as
    // the teacher's, with "thumbnail" (a photo's address) besides.
    Q_PROPERTY(bool showMine READ showMine NOTIFY changed)
    Q_PROPERTY(QString handedInLine READ handedInLine NOTIFY changed)
    Q_PROPERTY(QString mineText READ mineText NOTIFY changed)
    Q_PROPERTY(QString mineWords READ mineWords NOTIFY changed)
    Q_PROPERTY(bool mineWordsShort READ mineWordsShort NOTIFY changed)
    Q_PROPERTY(QVariantList mineFiles READ mineFiles NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)

    // The form, and what it holds.
    Q_PROPERTY(bool showForm READ showForm NOTIFY changed)
    Q_PROPERTY(bool handedInBefore READ handedInBefore NOTIFY changed)
    Q_PROPERTY(bool lateWarning READ lateWarning NOTIFY changed)
    Q_PROPERTY(bool speaking READ speaking NOTIFY changed)
    Q_PROPERTY(bool allowFiles READ allowFiles NOTIFY changed)
    Q_PROPERTY(bool allowText READ allowText NOTIFY changed)
    Q_PROPERTY(bool writingTask READ writingTask NOTIFY changed)
    Q_PROPERTY(bool pastDue READ pastDue NOTIFY changed)

    // The earlier hand-ins: the section's title and rows (maps of "title",
    // "subtitle" and "hasFiles").
    Q_PROPERTY(QString historyTitle READ historyTitle NOTIFY changed)
    Q_PROPERTY(QVariantList history READ history NOTIFY changed)

public:
    struct Dependencies
    {
        // The assignment's query while the page holds it.
        std::function<std::shared_ptr<QueryOf<MyAssignmentDetail>>(const QString &assignmentId)> detail;
        // Where a file the backend names at a path opens from; none off the
        // backend's own origin (`AppConfig::fileAddress`).
        std::function<std::optional<QUrl>(const QString &path)> fileAddress;
        // Opens an address outside the app; false when it did not.
        std::function<QCoro::Task<bool>(QUrl address)> openLink;
        std::function<void(const QString &text)> showMessage;
        // What the form needs besides the assignment.
        std::function<void(AssignmentForm &form)> useForm;
    };

    explicit AssignmentScreenController(QObject *parent = nullptr);
    ~AssignmentScreenController() override;

    // Everything must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString assignmentId() const { return m_assignmentId; }
    void setAssignmentId(const QString &assignmentId);
    QueryAdapter *detailQuery() const { return m_adapter; }
    AssignmentForm *form() const { return m_form; }
    bool loaded() const { return m_detail.has_value(); }

    QString courseTitle() const;
    QString title() const;
    QString dueLine() const;
    int state() const;
    QVariantList pills() const;
    QString instructions() const;
    QVariantList attachments() const;
    bool showCheck() const;
    bool redo() const;
    QString bandLine() const;
    QVariantList criteria() const;
    QString marksLine() const;
    QString comment() const;
    bool hasCorrection() const
    {
        return m_detail && m_detail->submission && m_detail->submission->correction;
    }
    QVariantMap correction() const;
    bool showMine() const;
    QString handedInLine() const;
    QString mineText() const;
    QString mineWords() const;
    bool mineWordsShort() const;
    QVariantList mineFiles() const;
    bool canSubmit() const;
    bool showForm() const;
    bool handedInBefore() const;
    bool lateWarning() const;
    bool speaking() const;
    bool allowFiles() const;
    bool allowText() const;
    bool writingTask() const;
    bool pastDue() const;
    QString historyTitle() const;
    QVariantList history() const;

    // The live word count of an IELTS writing answer, and whether it is
    // still short of the words asked.
    Q_INVOKABLE QString wordLine(const QString &text) const;
    Q_INVOKABLE bool wordsShort(const QString &text) const;

    // Opens a teacher's file, the checked copy, a file of the latest
    // hand-in, or the first file of an earlier one. A photo asks the view to
    // show the photos among its files (`photosRequested`); any other file
    // opens outside the app, only from the backend's own address.
    Q_INVOKABLE void openAttachment(int index);
    Q_INVOKABLE void openCorrection();
    Q_INVOKABLE void openMine(int index);
    Q_INVOKABLE void openHistory(int index);
    // Asks the assignment again (pull to refresh, the error view's retry).
    Q_INVOKABLE void refresh();

    // Which of `files` open as photos, and where: the addresses of the
    // images among them, and the position of `file` there (0 when absent).
    QStringList photoAddresses(const QList<AssignmentFile> &files) const;
    // The address a file opens from; none when it leads away from the
    // backend.
    std::optional<QUrl> fileAddress(const AssignmentFile &file) const;

Q_SIGNALS:
    void assignmentIdChanged();
    void changed();
    void photosRequested(const QString &photo, const QStringList &photos, int start);

private:
    void follow();
    void read();
    void open(const AssignmentFile &file, const QList<AssignmentFile> &files);
    QVariantMap fileRow(const AssignmentFile &file) const;

    Dependencies m_deps;
    QString m_assignmentId;
    std::shared_ptr<QueryOf<MyAssignmentDetail>> m_query;
    QueryAdapter *m_adapter = nullptr;
    AssignmentForm *m_form;
    std::optional<MyAssignmentDetail> m_detail;
};

} // namespace qv
