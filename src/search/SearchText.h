// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

// How searches compare text: words case-folded and without accents (compatibility decomposition,
// then the combining marks dropped), split at anything that is not a letter or a digit. "Canción"
// and "cancion" are the same word, "rock'n'roll" is three.
namespace SearchText {

// Calls word() with each word of text, in order. The text given to word() is reused afterwards:
// copy it to keep it.
void forEachWord(QStringView text, const std::function<void(const QString&)>& word);

QStringList words(QStringView text);

// The words joined by single spaces.
QString normalized(QStringView text);

} // namespace SearchText
