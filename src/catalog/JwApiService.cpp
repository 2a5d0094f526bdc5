#include "catalog/JwApiService.h"

#include "platform/Origins.h"

namespace {
QString g_language = QStringLiteral("S");
}

void JwApiService::setLanguage(const QString& code) { g_language = code; }
QString JwApiService::language() { return g_language; }
QString JwApiService::baseUrl() { return Origins::catalog() + QStringLiteral("/mediator/v1/categories/") + g_language; }
QCoro::Task<QJsonObject> JwApiService::fetchCategory(QString) { co_return QJsonObject{}; }
QCoro::Task<QJsonArray> JwApiService::fetchLatestVideos() { co_return QJsonArray{}; }
QCoro::Task<QJsonArray> JwApiService::fetchFeaturedVideos() { co_return QJsonArray{}; }
