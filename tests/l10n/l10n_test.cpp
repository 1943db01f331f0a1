/*
 * Checks how the shown language is picked, kept and applied. Plain functions reduce language tags
 * and settle on Hindi or English. A LocaleController starts from the choice read out of a
 * key-value store, and its set() changes the language and writes the choice back. Translations
 * then swaps the texts of the running application, which reach live QML bindings only through the
 * language notifier.
 */
#include "await_task.h"
#include "l10n/l10n.h"
#include "l10n/language_notifier.h"
#include "l10n/locale_controller.h"
#include "l10n/translations.h"
#include "session/memory_key_value_store.h"
#include "session/store_keys.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using qvtest::awaitTask;

namespace {

const QString en = QStringLiteral("en");
const QString hi = QStringLiteral("hi");

// A choice outranks the system list, and an unsupported choice does not fall through to it: "fr"
// with a hi-IN system gives English. Without a choice the first supported system entry wins, so
// de-DE, en-IN, hi gives en because en-IN stands before hi.
TEST(Language, ShownLanguageFollowsChoiceThenSystemThenEnglish)
{
    struct Case
    {
        std::optional<QString> choice;
        QStringList system;
        QString shown;
    } cases[] = {
        {hi, {QStringLiteral("en-US")}, hi},
        {QStringLiteral("hi_IN"), {}, hi},
        {en, {QStringLiteral("hi-IN")}, en},
        {QStringLiteral("fr"), {QStringLiteral("hi-IN")}, en},
        {std::nullopt, {QStringLiteral("hi-IN"), QStringLiteral("en-GB")}, hi},
        {std::nullopt, {QStringLiteral("de-DE"), QStringLiteral("hi"), QStringLiteral("en")}, hi},
        {std::nullopt, {QStringLiteral("de-DE"), QStringLiteral("en-IN"), QStringLiteral("hi")}, en},
        {std::nullopt, {QStringLiteral("fr-FR"), QStringLiteral("de")}, en},
        {std::nullopt, {}, en},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shownLanguage(c.choice, c.system), c.shown)
            << c.choice.value_or(QStringLiteral("none")).toStdString() << " / "
            << c.system.join(QLatin1Char(',')).toStdString();
}

TEST(Language, CanonicalCodesAndLookup)
{
    EXPECT_EQ(canonicalLanguage(QStringLiteral("HI-in")), hi);
    // "iw" and "in" are the withdrawn codes for Hebrew and Indonesian, which become "he" and "id".
    EXPECT_EQ(canonicalLanguage(QStringLiteral("iw")), QStringLiteral("he"));
    EXPECT_EQ(canonicalLanguage(QStringLiteral("in_ID")), QStringLiteral("id"));
    EXPECT_EQ(canonicalLanguage(QStringLiteral("en_US.UTF-8")), en);
    EXPECT_TRUE(L10n::lookup(QStringLiteral("hi_IN")).isHindi());
    EXPECT_EQ(L10n::lookup(en).localeName, en);
    EXPECT_THROW(L10n::lookup(QStringLiteral("fr")), std::invalid_argument);
}

TEST(LocaleControllerTest, StoredHindiWinsOverTheSystem)
{
    MemoryKeyValueStore store({{StoreKeys::locale(), hi}});
    const std::optional<QString> choice = awaitTask(LocaleController::load(store));
    EXPECT_EQ(choice, hi);
    LocaleController controller(choice, &store, {QStringLiteral("en-US")});
    EXPECT_EQ(controller.localeName(), hi);

    MemoryKeyValueStore empty;
    // The controller is given the store's address, so the store is declared first and outlives it.
    LocaleController following(awaitTask(LocaleController::load(empty)), &empty, {QStringLiteral("hi-IN")});
    EXPECT_EQ(following.choice(), std::nullopt);
    EXPECT_EQ(following.localeName(), hi);
}

TEST(LocaleControllerTest, SetStoresTheLanguageCodeOrDeletesIt)
{
    MemoryKeyValueStore store;
    LocaleController controller(std::nullopt, &store, {QStringLiteral("fr-FR")});
    QSignalSpy changed(&controller, &LocaleController::changed);
    EXPECT_EQ(controller.localeName(), en);

    // The region is dropped before storing: "hi_IN" is kept as "hi".
    awaitTask(controller.set(QStringLiteral("hi_IN")));
    EXPECT_EQ(controller.localeName(), hi);
    EXPECT_EQ(store.values().value(StoreKeys::locale()), hi);

    // No choice removes the key instead of storing an empty value, and the fr-FR system then leads
    // back to English.
    awaitTask(controller.set(std::nullopt));
    EXPECT_FALSE(store.values().contains(StoreKeys::locale()));
    EXPECT_EQ(controller.localeName(), en);
    EXPECT_EQ(changed.size(), 2);

    // Without a store, set() still switches the language and only then reports the failure through
    // the awaited task.
    LocaleController unstored(std::nullopt, nullptr, {});
    EXPECT_THROW(awaitTask(unstored.set(hi)), std::logic_error);
    EXPECT_EQ(unstored.localeName(), hi);
}

TEST(TranslationsTest, TheHindiTranslationIsBuiltIn)
{
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/app_hi.qm")));
    Translations translations;
    translations.apply(hi);
    EXPECT_EQ(translations.language(), hi);
}

TEST(TranslationsTest, SwitchesTextsAndQmlBindingsAtRunTime)
{
    QQmlEngine engine;
    Translations translations(QStringLiteral(":/probe"), QStringLiteral("probe_"));
    // retranslate() evaluates the qsTr() bindings again. Without this connection the label would
    // keep its old text while translate() already returned the new one.
    QObject::connect(&qv::LanguageNotifier::instance(), &qv::LanguageNotifier::languageChanged, &engine,
        &QQmlEngine::retranslate);

    QQmlComponent component(&engine);
    // The URL's base name gives qsTr() its context, "Probe", the same one that translate() is
    // asked for below.
    component.setData("import QtQuick\nQtObject { property string label: qsTr(\"Sign in\") }",
        QUrl(QStringLiteral("qrc:/Probe.qml")));
    std::unique_ptr<QObject> probe(component.create());
    ASSERT_TRUE(probe) << component.errorString().toStdString();
    const auto label = [&] { return probe->property("label").toString(); };
    const auto translated = [] { return QCoreApplication::translate("Probe", "Sign in"); };

    translations.apply(en);
    EXPECT_EQ(label(), QStringLiteral("Sign in"));
    translations.apply(hi);
    EXPECT_EQ(translated(), QStringLiteral("साइन इन करें"));
    EXPECT_EQ(label(), QStringLiteral("साइन इन करें"));
    // The default QLocale follows the language too, not just the texts.
    EXPECT_EQ(QLocale().language(), QLocale::Hindi);
    translations.apply(en);
    EXPECT_EQ(translated(), QStringLiteral("Sign in"));
    EXPECT_EQ(label(), QStringLiteral("Sign in"));
}

} // namespace
