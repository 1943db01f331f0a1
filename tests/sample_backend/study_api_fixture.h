#pragma once

#include "api/study_api.h"
#include "backend_fixture.h"

#include <gtest/gtest.h>

#include <memory>

// The app's own backend facade against the sample backend in-process: the
// documents the app really sends, read by the app's own record readers.
namespace sampletest {

class StudyApiFixture : public BackendFixture
{
protected:
    std::shared_ptr<StudyApi> api(const QString &token) { return StudyApi::create(client(token)); }

    // A facade signed in as the student with this phone.
    std::shared_ptr<StudyApi> signedIn(const QString &phone = kPhone, const QString &coaching = kCoaching)
    {
        return api(signIn(QStringLiteral("device-") + phone.right(4), phone, coaching));
    }

    template<typename T>
    static T run(QCoro::Task<T> &&task)
    {
        return qvtest::awaitTask(std::move(task));
    }

    // The business refusal of a write: a field error with the backend's text.
    template<typename T>
    static QString refusal(QCoro::Task<T> &&task)
    {
        try {
            qvtest::awaitTask(std::move(task));
        } catch (const SessionExpiredException &) {
            ADD_FAILURE() << "refused as an ended session";
            return {};
        } catch (const GraphqlException &error) {
            EXPECT_EQ(error.stage(), GraphqlException::Stage::Field) << error.message().toStdString();
            return error.message();
        }
        ADD_FAILURE() << "accepted";
        return {};
    }

    // Every operation was answered in full: no document shrank for an
    // older backend and no read fell back to an empty result.
    static void expectFullDocuments(const StudyApi &api)
    {
        EXPECT_TRUE(api.analysisOn());
        EXPECT_TRUE(api.bandOn());
        EXPECT_TRUE(api.bandScaleOn());
        EXPECT_TRUE(api.listeningOn());
        EXPECT_TRUE(api.gamesOn());
        EXPECT_TRUE(api.nextStepOn());
        EXPECT_TRUE(api.chatExtrasOn());
        EXPECT_TRUE(api.chatAvailabilityOn());
        EXPECT_FALSE(api.consentsWithoutKind());
        EXPECT_TRUE(StudyApi::thumbnailsOn());
        EXPECT_TRUE(StudyApi::recordingsOn());
        EXPECT_TRUE(StudyApi::downloadAllowedOn());
    }
};

} // namespace sampletest
