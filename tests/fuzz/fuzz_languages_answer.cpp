// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages answer of the catalogue service, as AppData loads it and picks the system's.
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include "settings/AppData.h"

namespace fuzz::languages_answer {
int fuzzOne(const uint8_t* data, size_t size) {
    exploreJson(bytes(data, size));
    QString error;
    const auto languages = AppData::parseLanguages(bytes(data, size), &error);
    // A list without an error, or an error without a list; both or neither fails.
    FUZZ_CHECK(languages.has_value() == error.isEmpty());
    if (!languages)
        return 0;
    for (const QJsonObject& l : *languages) {
        // Entries that come through parsing have these members with the right types, whatever the
        // answer held.
        for (const char* member : {"code", "name", "vernacular", "locale"})
            FUZZ_CHECK(l.value(QLatin1String(member)).isString());
        FUZZ_CHECK(l.value(QStringLiteral("isSignLanguage")).isBool());
    }
    for (const QString& system :
         {QStringLiteral("en"), QStringLiteral("zh"), QStringLiteral("pt"), QString()}) {
        // A code must come back even when the list is empty or the system's locale is unknown.
        const QString code = AppData::languageCodeForLocale(system, *languages);
        FUZZ_CHECK(!code.isEmpty());
    }
    return 0;
}
} // namespace fuzz::languages_answer
