#pragma once

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Process-wide client of the catalogue's category endpoint (static state, never notifies).
class JwApiService {
public:
    static void setLanguage(const QString& code);
    static QString language();
    static QString baseUrl();
    static QCoro::Task<QJsonObject> fetchCategory(QString key);
    static QCoro::Task<QJsonArray> fetchLatestVideos();
    static QCoro::Task<QJsonArray> fetchFeaturedVideos();
};
