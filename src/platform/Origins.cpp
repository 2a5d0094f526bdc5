// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Origins.h"

#include <QtGlobal>

namespace {
// Supplies the addresses of the outside services, most of them from an environment variable with a
// built-in default. The environment is read on every call, and a variable set to nothing counts as
// unset. The product URL and the probe host are passed on exactly as given, while the origins go
// through origin() first.
QString fromEnv(const char* name, const char* fallback) {
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? QString::fromLatin1(fallback) : v;
}

// Paths are appended to origins, so an origin never ends with "/".
QString origin(const char* name, const char* fallback) {
    QString v = fromEnv(name, fallback);
    // A loop, since an override may end in several slashes: "host//" becomes "host".
    while (v.endsWith(u'/'))
        v.chop(1);
    return v;
}
} // namespace

QString Origins::catalog() {
    return origin("BRELTA_CATALOG_ORIGIN", "https://data.jw-api.org");
}
QString Origins::alerts() {
    return origin("BRELTA_ALERTS_ORIGIN", "https://app.jw-cdn.org");
}
QString Origins::site() {
    return origin("BRELTA_SITE_ORIGIN", "https://www.jw.org");
}
QString Origins::artwork() {
    return origin("BRELTA_ARTWORK_ORIGIN", "https://assetsnffrgf-a.akamaihd.net");
}
QString Origins::productUrl() {
    return fromEnv("BRELTA_PRODUCT_URL", "https://brelta.app/");
}
QString Origins::probeHost() {
    return fromEnv("BRELTA_PROBE_HOST", "data.jw-api.org");
}
// Fixed, with no variable to move it.
QString Origins::assistantUrl() {
    return QStringLiteral("https://brelta.app/assistant");
}
QString Origins::whatsappUrl() {
    return QStringLiteral("https://whatsapp.com/channel/brelta");
}
