#pragma once

#include <QUrl>

#include <QCoroTask>

#include <functional>

namespace qv {

// Opens an address outside the app and tells whether it was opened.
using LinkOpener = std::function<QCoro::Task<bool>(QUrl address)>;

// Only https pages, mail and phone links leave the app; anything else (file,
// javascript, custom schemes, plain http) is refused.
bool isOpenableLink(const QUrl &address);

} // namespace qv
