# Precompiled headers: the Qt, QCoro and standard headers that nearly every
# file of a target includes are compiled once per target instead of once per
# file, which is most of what a clean build costs.
set(QV_QT_HEADERS
    <QObject> <QString> <QStringList> <QList> <QHash> <QMap> <QSet> <QVariant>
    <QJsonObject> <QJsonArray> <QJsonDocument> <QJsonValue>
    <QDateTime> <QUrl> <QTimer> <QPointer> <QRegularExpression>
    <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest>
    <chrono> <functional> <memory> <optional> <stdexcept> <utility>)
set(QV_CORE_HEADERS ${QV_QT_HEADERS} <QCoroTask> <QCoroSignal>)

# A target that uses Qt Core and Network without QCoro (the sample backend).
function(qv_precompile_qt_headers target)
    target_precompile_headers(${target} PRIVATE ${QV_QT_HEADERS})
endfunction()

# A library or program of the core (no QML).
function(qv_precompile_core_headers target)
    target_precompile_headers(${target} PRIVATE ${QV_CORE_HEADERS})
endfunction()

# The QML app: the core's headers and Qt Quick's.
function(qv_precompile_app_headers target)
    target_precompile_headers(${target} PRIVATE ${QV_CORE_HEADERS}
        <QQmlEngine> <QQmlParserStatus> <QQuickItem> <QQuickPaintedItem> <QQuickWindow> <QColor> <QFont>)
endfunction()

# A test program: the core's headers and GoogleTest's.
function(qv_precompile_test_headers target)
    target_precompile_headers(${target} PRIVATE ${QV_CORE_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
endfunction()
