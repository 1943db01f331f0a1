#pragma once

#include "api/profile_models.h"
#include "features/profile/profile_form_rules.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <optional>

namespace qv {

class DataProviders;
class QueryAdapter;
class StudentApp;

// The profile page: the student's profile while the page shows it, and the
// form over it. The four fields are filled once, from the first profile that
// arrives; a later reading does not overwrite what the student typed. The
// fields are checked only when the student saves; a save that fails keeps
// them and says why.
class ProfileFormController : public QObject, public UsesApp<ProfileFormController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/query_adapter.h")
    Q_PROPERTY(qv::QueryAdapter *profile READ profile NOTIFY profileChanged)
    // The fields have their first values.
    Q_PROPERTY(bool filled READ filled NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString father READ father WRITE setFather NOTIFY changed)
    // Keeps only digits, "+" and blanks of what is typed.
    Q_PROPERTY(QString fatherPhone READ fatherPhone WRITE setFatherPhone NOTIFY changed)
    // Each field's refusal from the last save ("" when none).
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString fatherError READ fatherError NOTIFY changed)
    Q_PROPERTY(QString fatherPhoneError READ fatherPhoneError NOTIFY changed)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
    // The sign-in number, "+" in front; never sent.
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    // The coaching still needs details.
    Q_PROPERTY(bool incomplete READ incomplete NOTIFY changed)
    // The pill of a waiting name change, else the line of a refused one;
    // "" when there is nothing to say.
    Q_PROPERTY(QString waitingLine READ waitingLine NOTIFY changed)
    Q_PROPERTY(QString refusalLine READ refusalLine NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(int maxNameLength READ maxNameLength CONSTANT)

public:
    struct Dependencies
    {
        // The profile (and `me`) are asked again after a save.
        DataProviders *data = nullptr;
        std::function<QCoro::Task<MyProfile>(profileForm::Update)> update;
        std::function<void(const QString &text)> showMessage;
        std::function<QString(const std::exception_ptr &)> errorText;
    };

    explicit ProfileFormController(QObject *parent = nullptr);
    ~ProfileFormController() override;

    // `data` must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QueryAdapter *profile() const { return m_profile; }
    bool filled() const { return m_first.has_value(); }
    QString name() const { return m_entry.name; }
    void setName(const QString &name);
    QString email() const { return m_entry.email; }
    void setEmail(const QString &email);
    QString father() const { return m_entry.father; }
    void setFather(const QString &father);
    QString fatherPhone() const { return m_entry.fatherPhone; }
    void setFatherPhone(const QString &phone);
    QString nameError() const;
    QString fatherError() const;
    QString fatherPhoneError() const;
    QString emailError() const;
    QString phone() const;
    bool incomplete() const;
    QString waitingLine() const;
    QString refusalLine() const;
    bool saving() const { return m_saving; }
    int maxNameLength() const { return profileForm::maxNameLength; }

    // Checks the fields; when they pass, sends them. Ignored while saving or
    // before the fields are filled.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void profileChanged();
    void changed();
    // The backend took the profile and the page is still there: it closes.
    void saved();

private:
    struct Errors
    {
        profileForm::FieldError name = profileForm::FieldError::None;
        profileForm::FieldError father = profileForm::FieldError::None;
        profileForm::FieldError fatherPhone = profileForm::FieldError::None;
        profileForm::FieldError email = profileForm::FieldError::None;
    };

    void fillOnce();
    QCoro::Task<> send(profileForm::Update update);

    Dependencies m_deps;
    QueryAdapter *m_profile = nullptr;
    // The profile the fields were filled from.
    std::optional<MyProfile> m_first;
    profileForm::Entry m_entry;
    Errors m_errors;
    bool m_saving = false;
};

} // namespace qv
