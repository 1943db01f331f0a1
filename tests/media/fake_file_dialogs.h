#pragma once

#include "media/file_dialogs.h"

#include <QCoroTask>

// File dialogs that answer what the test set, and remember what they were
// asked. Answers are returned as copies: QCoro 0.8 moves from an lvalue
// that is `co_return`ed.
class FakeFileDialogs : public qv::FileDialogs
{
public:
    std::optional<QUrl> answer;
    QString suggestedName;
    QStringList nameFilters;
    int asked = 0;

    QCoro::Task<std::optional<QUrl>> askSaveLocation(QString suggested, QStringList filters) override
    {
        ++asked;
        suggestedName = suggested;
        nameFilters = filters;
        co_return std::optional<QUrl>(answer);
    }
    QCoro::Task<std::optional<QUrl>> askFileToOpen(QStringList filters) override
    {
        ++asked;
        nameFilters = filters;
        co_return std::optional<QUrl>(answer);
    }
};
