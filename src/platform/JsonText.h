// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// JSON text from QJsonDocument::toJson made safe to read back: Qt's reader drops a U+FEFF that
// opens a text (as if it were a byte order mark) while its writer emits it raw, so such a text
// would lose it at every save and load. Written escaped it stays. A quote followed by the raw mark
// is rewritten as the quote and its escape, which means the same wherever the quote stands.
inline QByteArray keepingByteOrderMarks(QByteArray json) {
    static const QByteArray raw("\"\xEF\xBB\xBF");
    if (json.contains(raw))
        json.replace(raw, QByteArrayLiteral("\"\\ufeff"));
    return json;
}
