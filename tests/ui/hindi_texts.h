#pragma once

#include "print_qstring.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in assertion messages.
namespace qvtest {

// Installs the app's own Hindi translation (built into AppCore's resources)
// for the whole test binary, so Hindi texts are checked against the real
// translations file. English requests never consult it.
inline void installHindiTexts()
{
    static QTranslator *translator = [] {
        auto *hindi = new QTranslator(QCoreApplication::instance());
        EXPECT_TRUE(hindi->load(QStringLiteral(":/i18n/app_hi.qm"))) << "the Hindi translation is missing";
        QCoreApplication::installTranslator(hindi);
        return hindi;
    }();
    (void)translator;
}

} // namespace qvtest
