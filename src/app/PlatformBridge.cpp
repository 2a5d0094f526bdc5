#include "app/PlatformBridge.h"

#include "platform/Origins.h"
#include "platform/UrlOpener.h"

#include <QFileInfo>
#include <QUrl>

bool PlatformBridge::openUrl(const QString& url) const { return UrlOpener::open(QUrl(url)); }
void PlatformBridge::copyText(const QString& text) const { UrlOpener::copyToClipboard(text); }
bool PlatformBridge::fileExists(const QString& path) const { return !path.isEmpty() && QFileInfo::exists(path); }
QString PlatformBridge::localFileUrl(const QString& path) const { return QUrl::fromLocalFile(path).toString(); }
QString PlatformBridge::productUrl() const { return Origins::productUrl(); }
QString PlatformBridge::siteOrigin() const { return Origins::site(); }
QString PlatformBridge::assistantUrl() const { return Origins::assistantUrl(); }
QString PlatformBridge::whatsappUrl() const { return Origins::whatsappUrl(); }
