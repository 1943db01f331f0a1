/*
 * Feeds the assignment page from one query and owns the answer form shown on it. An id and the
 * dependencies together start a query; its value is copied into `m_detail` and passed to the form,
 * and the getters compute their rows and texts from that copy whenever `changed` makes the
 * bindings read again. The form's own changes and language switches are passed on through the same
 * signal. After a hand-in the query is refreshed, which brings the new state back along the same
 * path. Opening a file either asks for the photo viewer or hands an address to the link opener.
 */
#include "features/assignments/assignment_screen_controller.h"

#include "api/model_reading.h"
#include "api/study_api.h"
#include "api/study_files.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/query.h"
#include "features/assignments/assignment_form.h"
#include "features/assignments/assignment_form_rules.h"
#include "features/assignments/assignment_page_texts.h"
#include "features/exams/attempt_clock.h"
#include "l10n/language_notifier.h"
#include "links/desktop_link_opener.h"
#include "media/media_picker.h"
#include "providers.h"
#include "ui/kit_format.h"
#include "ui/kit_helpers.h"
#include "ui/palette.h"
#include "ui/query_adapter.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The first flag that is set wins, so a file marked both image and PDF counts as an image, the
// same order in which `open` treats it.
QString assignmentFileKind(const AssignmentFile &file)
{
    if (file.isImage)
        return u"image"_s;
    if (file.isPdf)
        return u"pdf"_s;
    if (file.isAudio)
        return u"audio"_s;
    return u"file"_s;
}

QVariantMap assignmentPill(const QString &text, QRgb color)
{
    return {{u"text"_s, text}, {u"color"_s, QColor::fromRgba(color)}};
}

// A free coroutine and not a coroutine lambda: parameters taken by value live in the coroutine's
// frame until it ends, while a lambda's captures go away with the lambda. `files` and the moved
// arguments thus last through the whole upload.
QCoro::Task<AssignmentUpload> uploadAnswerFileWith(
    StudyFiles files, QString assignmentId, QByteArray bytes, QString name)
{
    co_return co_await files.uploadAssignmentFile(std::move(assignmentId), std::move(bytes), std::move(name));
}

// The shared pointer is held by value in the coroutine's frame, so the API object lives until the
// request is done, whatever happens to the caller's copy.
QCoro::Task<> handInWith(
    std::shared_ptr<StudyApi> api, QString assignmentId, QStringList fileIds, std::optional<QString> text)
{
    co_await api->submitMyAssignment(std::move(assignmentId), std::move(fileIds), std::move(text));
}

} // namespace

AssignmentScreenController::AssignmentScreenController(QObject *parent)
    : QObject(parent), m_form(new AssignmentForm(this))
{
    // `showForm` and `showMine` depend on the form's `again`, so a change in the form has to make
    // the page's bindings read again as well.
    connect(m_form, &AssignmentForm::changed, this, &AssignmentScreenController::changed);
    // After a hand-in the page reads its assignment again.
    connect(m_form, &AssignmentForm::handedIn, this, &AssignmentScreenController::refresh);
    // The texts are made in the current language at the moment they are read, so a language switch
    // needs no new data, only a new reading of the bindings.
    followLanguage(this, [this] { Q_EMIT changed(); });
}

AssignmentScreenController::~AssignmentScreenController() = default;

void AssignmentScreenController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // The form gets its dependencies before `follow`, because a query that already holds a value
    // passes its detail to the form within that call.
    if (m_deps.useForm)
        m_deps.useForm(*m_form);
    follow();
}

// The lambdas capture plain pointers into `app`, so `app` must outlive the controller and its
// form. The file service, the API and the recorder are fetched from the scope when they are
// needed, not when this struct is built.
AssignmentScreenController::Dependencies AssignmentScreenController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    DataProviders *data = &app.services().data();
    return {
        .detail = [data](const QString &assignmentId) { return data->myAssignment(assignmentId); },
        .fileAddress = [scope](const QString &path) { return scope->config().fileAddress(path); },
        .openLink = backendFileOpener(scope->linkOpener()),
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
        .useForm =
            [scope, data](AssignmentForm &form) {
                form.use({
                    .upload =
                        [scope](QString assignmentId, QByteArray bytes, QString name) {
                            return uploadAnswerFileWith(scope->studyFiles(), std::move(assignmentId),
                                std::move(bytes), std::move(name));
                        },
                    .submit =
                        [scope](QString assignmentId, QStringList fileIds, std::optional<QString> text) {
                            return handInWith(scope->studyApi(), std::move(assignmentId), std::move(fileIds),
                                std::move(text));
                        },
                    .picker = &scope->mediaPicker(),
                    .recorder = [scope] { return scope->voiceRecorder(); },
                    .clock = &BackendClock::shared(),
                    .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
                    // The page reads its own assignment again; the list and
                    // the Today card follow.
                    .handedIn = [data](const QString &) { data->myAssignments().refresh(); },
                });
            },
    };
}

// Setting the same id again does nothing, which spares a second subscription. An id set before
// `use` is only stored; `use` then calls `follow` itself, so the two may come in either order.
void AssignmentScreenController::setAssignmentId(const QString &assignmentId)
{
    if (assignmentId == m_assignmentId)
        return;
    m_assignmentId = assignmentId;
    follow();
}

void AssignmentScreenController::follow()
{
    if (!m_deps.detail || m_assignmentId.isEmpty())
        return;
    // `deleteLater` keeps the old adapter alive until control is back in the event loop, so code
    // still running in it is not cut off.
    if (m_adapter)
        m_adapter->deleteLater();
    // This must come before `m_query` is replaced, since the old pointer is needed to disconnect.
    // Someone else may keep the old query alive, and its changes would otherwise go on calling
    // `read`.
    if (m_query)
        disconnect(m_query.get(), nullptr, this, nullptr);
    m_query = m_deps.detail(m_assignmentId);
    m_adapter = new QueryAdapter(m_query, this);
    connect(m_query.get(), &Query::changed, this, &AssignmentScreenController::read);
    // The connection reports only later changes, so a value the query already holds has to be read
    // here by hand.
    read();
    Q_EMIT assignmentIdChanged();
}

// While the query has no value, the last detail stays in place and only `changed` goes out. The
// getters work on the copy in `m_detail`, never on the query itself, and the form receives the
// same copy.
void AssignmentScreenController::read()
{
    if (m_query && m_query->value()) {
        m_detail = *m_query->value();
        m_form->setDetail(*m_detail);
    }
    Q_EMIT changed();
}

void AssignmentScreenController::refresh()
{
    if (m_query)
        m_query->refresh();
}

// The header.

QString AssignmentScreenController::courseTitle() const
{
    return m_detail ? m_detail->courseTitle : QString();
}

QString AssignmentScreenController::title() const
{
    return m_detail ? m_detail->title : QString();
}

QString AssignmentScreenController::dueLine() const
{
    return m_detail ? assignmentTexts::dueLine(m_detail->dueAt, currentLanguage()) : QString();
}

// Without a detail the number is 0, which is Pending, so the page has a valid state to look up
// before the first reading.
int AssignmentScreenController::state() const
{
    return m_detail ? int(m_detail->state) : 0;
}

QVariantList AssignmentScreenController::pills() const
{
    if (!m_detail)
        return {};
    const Language language = currentLanguage();
    QVariantList pills;
    if (m_detail->late)
        pills.append(
            assignmentPill(textIn(language, "qv::Assignments", QT_TRANSLATE_NOOP("qv::Assignments", "Late")),
                palette::amber));
    // Tests whether a maximum was given, not its size: a maximum of 0 still gets a pill.
    if (m_detail->maxMarks)
        pills.append(assignmentPill(assignmentTexts::outOf(*m_detail->maxMarks, language), palette::teal));
    if (m_detail->allowLate)
        pills.append(assignmentPill(
            textIn(language, "qv::Assignments", QT_TRANSLATE_NOOP("qv::Assignments", "Late hand-in allowed")),
            palette::faint));
    if (m_detail->ielts) {
        const IeltsTaskInfo &task = *m_detail->ielts;
        pills.append(
            assignmentPill(task.speaking ? assignmentTexts::ieltsSpeakingPill(task.part(), language)
                                         : assignmentTexts::ieltsWritingPill(task.isTask1(), language),
                palette::violet));
    }
    return pills;
}

// Instructions made only of spaces or line breaks count as none; others are returned untrimmed,
// with their own spacing.
QString AssignmentScreenController::instructions() const
{
    if (!m_detail || !m_detail->instructions || m_detail->instructions->trimmed().isEmpty())
        return {};
    return *m_detail->instructions;
}

// Only an image gets a thumbnail, and only if its address can be made; otherwise the text is
// empty, while the key is still there for the bindings.
QVariantMap AssignmentScreenController::fileRow(const AssignmentFile &file) const
{
    QString thumbnail;
    if (file.isImage) {
        if (const std::optional<QUrl> address = fileAddress(file))
            thumbnail = address->toString();
    }
    return {{u"id"_s, file.id}, {u"name"_s, file.fileName}, {u"kind"_s, assignmentFileKind(file)},
        {u"thumbnail"_s, thumbnail}};
}

QVariantList AssignmentScreenController::attachments() const
{
    QVariantList rows;
    if (m_detail) {
        for (const AssignmentFile &file : m_detail->attachments)
            rows.append(fileRow(file));
    }
    return rows;
}

// The check.

bool AssignmentScreenController::showCheck() const
{
    return m_detail && m_detail->submission
        && (m_detail->state == SubmissionState::Checked || m_detail->state == SubmissionState::Redo);
}

bool AssignmentScreenController::redo() const
{
    return m_detail && m_detail->state == SubmissionState::Redo;
}

QString AssignmentScreenController::bandLine() const
{
    if (!m_detail || !m_detail->submission || !m_detail->submission->overallBand)
        return {};
    return assignmentTexts::bandLine(*m_detail->submission->overallBand, currentLanguage());
}

// The overall band is the sign that there is a band check: without it no criterion rows are given,
// even if `bands` has entries. A criterion without a comment gets an empty text, so the four keys
// are there in each row.
QVariantList AssignmentScreenController::criteria() const
{
    QVariantList rows;
    if (!m_detail || !m_detail->submission || !m_detail->submission->overallBand)
        return rows;
    for (const CriterionBand &band : m_detail->submission->bands) {
        rows.append(QVariantMap{{u"code"_s, band.code}, {u"name"_s, band.name},
            {u"band"_s, bandLabel(band.band)}, {u"comment"_s, band.comment.value_or(QString()).trimmed()}});
    }
    return rows;
}

// The marks come from the submission but the maximum from the assignment; when `marksLabel` has
// nothing to say, the line is empty.
QString AssignmentScreenController::marksLine() const
{
    if (!m_detail || !m_detail->submission)
        return {};
    return marksLabel(m_detail->submission->marks, m_detail->maxMarks).value_or(QString());
}

QString AssignmentScreenController::comment() const
{
    if (!m_detail || !m_detail->submission)
        return {};
    return m_detail->submission->comment.value_or(QString()).trimmed();
}

QVariantMap AssignmentScreenController::correction() const
{
    // An empty file's row while there is none, so the tile's bindings hold.
    if (!hasCorrection())
        return fileRow(AssignmentFile{});
    // The pointers are followed unchecked here and rest on the `hasCorrection` test above.
    return fileRow(*m_detail->submission->correction);
}

// My work.

bool AssignmentScreenController::showMine() const
{
    return m_detail && m_detail->submission && !showForm();
}

QString AssignmentScreenController::handedInLine() const
{
    if (!m_detail || !m_detail->submission)
        return {};
    return assignmentTexts::handedInLine(m_detail->submission->submittedAt, currentLanguage());
}

QString AssignmentScreenController::mineText() const
{
    if (!m_detail || !m_detail->submission)
        return {};
    return m_detail->submission->text.value_or(QString()).trimmed();
}

// Uses the count stored with the submission and does not count the text again, unlike `wordLine`,
// which counts what is being typed.
QString AssignmentScreenController::mineWords() const
{
    if (!m_detail || !m_detail->submission || !m_detail->submission->wordCount || !m_detail->ielts)
        return {};
    return assignmentTexts::wordCountLine(
        *m_detail->submission->wordCount, m_detail->ielts->minWords, currentLanguage());
}

// Strictly fewer: with 250 asked, 249 words are short and 250 are not. A missing count or a task
// without IELTS data is not short.
bool AssignmentScreenController::mineWordsShort() const
{
    return m_detail && m_detail->submission && m_detail->submission->wordCount && m_detail->ielts
        && *m_detail->submission->wordCount < m_detail->ielts->minWords;
}

QVariantList AssignmentScreenController::mineFiles() const
{
    QVariantList rows;
    if (m_detail && m_detail->submission) {
        for (const AssignmentFile &file : m_detail->submission->files)
            rows.append(fileRow(file));
    }
    return rows;
}

bool AssignmentScreenController::canSubmit() const
{
    return m_detail && m_detail->canSubmit;
}

// The form.

bool AssignmentScreenController::showForm() const
{
    return m_detail && assignmentForm::formShown(*m_detail, m_form->again());
}

bool AssignmentScreenController::handedInBefore() const
{
    return m_detail && m_detail->submission;
}

bool AssignmentScreenController::lateWarning() const
{
    return m_detail && m_detail->state == SubmissionState::Missing && m_detail->allowLate;
}

bool AssignmentScreenController::speaking() const
{
    return m_detail && assignmentForm::isSpeaking(*m_detail);
}

bool AssignmentScreenController::allowFiles() const
{
    return m_detail && m_detail->allowFiles;
}

bool AssignmentScreenController::allowText() const
{
    return m_detail && m_detail->allowText;
}

// Not the opposite of `speaking`: an assignment without IELTS data makes both false.
bool AssignmentScreenController::writingTask() const
{
    return m_detail && m_detail->ielts && !m_detail->ielts->speaking;
}

// No date is compared here; the answer follows from `canSubmit` being false with nothing handed
// in.
bool AssignmentScreenController::pastDue() const
{
    return m_detail && !m_detail->canSubmit && !m_detail->submission;
}

// Without IELTS data the minimum is given as 0, whereas `wordsShort` answers false in that case.
QString AssignmentScreenController::wordLine(const QString &text) const
{
    return assignmentTexts::wordCountLine(
        countWords(text), m_detail && m_detail->ielts ? m_detail->ielts->minWords : 0, currentLanguage());
}

bool AssignmentScreenController::wordsShort(const QString &text) const
{
    return m_detail && m_detail->ielts && countWords(text) < m_detail->ielts->minWords;
}

// Earlier hand-ins.

QString AssignmentScreenController::historyTitle() const
{
    if (!m_detail || !m_detail->submission)
        return {};
    return assignmentTexts::earlierHandIns(m_detail->submission->history.size(), currentLanguage());
}

QVariantList AssignmentScreenController::history() const
{
    QVariantList rows;
    if (!m_detail || !m_detail->submission)
        return rows;
    const Language language = currentLanguage();
    // This literal has no marking macro of its own; the same text in the same context is marked
    // for translation in `pills`, and the two must stay equal.
    const QString late = textIn(language, "qv::Assignments", "Late");
    const QString redoText = textIn(language, "qv::Assignments",
        QT_TRANSLATE_NOOP("qv::Assignments", "Your teacher asked you to do it again"));
    // The title starts with the number and the subtitle ends with the page count, so neither is
    // empty; parts without a value are left out before joining, which avoids stray separators. A
    // late second version with 3 files and nothing else known reads "#2 · Late" above "3 pages".
    for (const SubmissionVersion &version : m_detail->submission->history) {
        QStringList title{u"#"_s + QString::number(version.number)};
        if (isGivenMoment(version.submittedAt))
            title.append(formatDateTime(version.submittedAt, language));
        if (version.late)
            title.append(late);
        QStringList subtitle;
        if (version.redo)
            subtitle.append(redoText);
        // Measured against the assignment's present maximum, since the marks alone are read from
        // the version.
        if (const std::optional<QString> marks = marksLabel(version.marks, m_detail->maxMarks))
            subtitle.append(*marks);
        if (version.overallBand)
            subtitle.append(assignmentTexts::bandLine(*version.overallBand, language));
        if (version.comment && !version.comment->trimmed().isEmpty())
            subtitle.append(u"“"_s + version.comment->trimmed() + u"”"_s);
        subtitle.append(assignmentTexts::pageCount(version.files.size(), language));
        rows.append(QVariantMap{{u"title"_s, title.join(u" · "_s)}, {u"subtitle"_s, subtitle.join(u" · "_s)},
            {u"hasFiles"_s, !version.files.isEmpty()}});
    }
    return rows;
}

// Opening files.

std::optional<QUrl> AssignmentScreenController::fileAddress(const AssignmentFile &file) const
{
    if (!m_deps.fileAddress || file.url.isEmpty())
        return std::nullopt;
    return m_deps.fileAddress(file.url);
}

QStringList AssignmentScreenController::photoAddresses(const QList<AssignmentFile> &files) const
{
    QStringList addresses;
    for (const AssignmentFile &file : files) {
        if (!file.isImage)
            continue;
        if (const std::optional<QUrl> address = fileAddress(file))
            addresses.append(address->toString());
    }
    return addresses;
}

// A file without an address is ignored. A photo opens together with the other photos of `files`,
// the rest goes to the link opener. With a PDF, photo A and photo B in the list, opening B sends
// the addresses of A and B and the start index 1.
void AssignmentScreenController::open(const AssignmentFile &file, const QList<AssignmentFile> &files)
{
    const std::optional<QUrl> address = fileAddress(file);
    if (!address)
        return;
    if (file.isImage) {
        QList<AssignmentFile> images;
        for (const AssignmentFile &each : files) {
            // The same two conditions as in `photoAddresses`; they must stay alike, because
            // `start` is counted in this list but used as an index into the addresses.
            if (each.isImage && fileAddress(each))
                images.append(each);
        }
        // Stays 0 when no id matches, so the viewer begins with the first photo.
        int start = 0;
        for (int i = 0; i < images.size(); ++i) {
            if (images.at(i).id == file.id) {
                start = i;
                break;
            }
        }
        Q_EMIT photosRequested(address->toString(), photoAddresses(images), start);
        return;
    }
    if (m_deps.openLink)
        m_deps.openLink(*address);
}

void AssignmentScreenController::openAttachment(int index)
{
    if (m_detail && index >= 0 && index < m_detail->attachments.size())
        open(m_detail->attachments.at(index), m_detail->attachments);
}

void AssignmentScreenController::openCorrection()
{
    // The correction is passed as a list of one, so a photo opens alone and not among the
    // student's own pages.
    if (m_detail && m_detail->submission && m_detail->submission->correction)
        open(*m_detail->submission->correction, {*m_detail->submission->correction});
}

void AssignmentScreenController::openMine(int index)
{
    if (m_detail && m_detail->submission && index >= 0 && index < m_detail->submission->files.size())
        open(m_detail->submission->files.at(index), m_detail->submission->files);
}

// An earlier hand-in opens at its first file. If that is a photo, the version's other photos come
// along; if not, only that one file is opened. A version without files does nothing, which matches
// `hasFiles` in its row.
void AssignmentScreenController::openHistory(int index)
{
    if (!m_detail || !m_detail->submission || index < 0 || index >= m_detail->submission->history.size())
        return;
    const SubmissionVersion &version = m_detail->submission->history.at(index);
    if (!version.files.isEmpty())
        open(version.files.first(), version.files);
}

} // namespace qv
