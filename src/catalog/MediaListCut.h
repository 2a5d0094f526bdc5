// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// A category answer's text with the "media" list of its "category" cut to the first maxItems
// items, found without decoding the text: a list far longer than the program keeps is then never
// decoded whole. Whitespace and every other member are kept as they are. A text that is not an
// object, has no such list, holds no more than maxItems in it or cannot be followed comes back
// unchanged: the decoder has the last word on it, and cuts what this let through.
QByteArray cutCategoryMedia(const QByteArray& text, qsizetype maxItems);
