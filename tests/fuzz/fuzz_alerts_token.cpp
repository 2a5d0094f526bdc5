// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The alerts service's token answer: its shape, then the expiry read from its payload. The input
// is tried as the whole answer and as the payload of a token of the right shape, so that changes
// to the JSON inside reach the expiry reader.
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include "notifications/NotificationService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace {
void readToken(const QByteArray& answer) {
    const QByteArray token = answer.trimmed();
    if (!NotificationService::looksLikeToken(token))
        return;
    FUZZ_CHECK(token.count('.') == 2);
    (void)NotificationService::tokenExpiry(token);
}
} // namespace

namespace fuzz::alerts_token {
int fuzzOne(const uint8_t* data, size_t size) {
    const QByteArray input = bytes(data, size);
    exploreJson(input);
    readToken(input);
    const auto part = [](const QByteArray& b) {
        return b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QByteArray token =
        part(R"({"alg":"HS256","typ":"JWT"})") + '.' + part(input) + '.' + part("signature");
    readToken(token);
    // A numeric "exp" is taken in whole seconds, and one beyond the 64-bit range as its end.
    const QJsonValue exp = QJsonDocument::fromJson(input).object().value(QStringLiteral("exp"));
    if (exp.isDouble()) {
        const double seconds = std::trunc(exp.toDouble());
        const qint64 expected = seconds >= 9223372036854775807.0    ? std::numeric_limits<qint64>::max()
                                : seconds <= -9223372036854775808.0 ? std::numeric_limits<qint64>::min()
                                                                    : qint64(seconds);
        FUZZ_CHECK(NotificationService::tokenExpiry(token) == expected);
    }
    return 0;
}
} // namespace fuzz::alerts_token
