// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

// Numbers distinct texts in the order they first come: the index builder asks it once for each of
// the hundreds of thousands of words it reads. An open-addressing table with a cheap hash, much
// faster here than QHash<QString>, which hashes and compares through its general machinery.
class StringTable {
public:
    // The number of text, and whether it was new (it is added then).
    std::pair<quint32, bool> intern(QStringView text) {
        if ((m_strings.size() + 1) * 2 > m_slots.size())
            grow();
        const quint64 hash = hashOf(text);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
            const quint32 slot = m_slots[i];
            if (slot == 0) {
                const auto n = quint32(m_strings.size());
                m_strings.emplace_back(text.data(), text.size());
                m_hashes.push_back(hash);
                m_slots[i] = n + 1;
                return {n, true};
            }
            if (m_hashes[slot - 1] == hash && QStringView(m_strings[slot - 1]) == text)
                return {slot - 1, false};
        }
    }

    qsizetype size() const { return qsizetype(m_strings.size()); }
    const QString& at(quint32 n) const { return m_strings[n]; }
    // The texts, by number; the table is empty afterwards.
    std::vector<QString> take() {
        std::vector<QString> out = std::move(m_strings);
        *this = StringTable();
        return out;
    }

private:
    // FNV-1a over the UTF-16 code units: words are short, so a simple hash wins.
    static quint64 hashOf(QStringView text) {
        quint64 h = 0xcbf29ce484222325ull;
        for (const QChar c : text)
            h = (h ^ c.unicode()) * 0x100000001b3ull;
        return h ^ (h >> 29);
    }

    void grow() {
        std::vector<quint32> table(m_slots.empty() ? 1024 : m_slots.size() * 2, 0);
        const size_t mask = table.size() - 1;
        for (size_t n = 0; n < m_strings.size(); ++n) {
            size_t i = size_t(m_hashes[n]) & mask;
            while (table[i] != 0)
                i = (i + 1) & mask;
            table[i] = quint32(n + 1);
        }
        m_slots = std::move(table);
    }

    std::vector<QString> m_strings;
    std::vector<quint64> m_hashes; // of each text, so growing and comparing need not hash again
    std::vector<quint32> m_slots;  // number + 1, 0 for an empty slot; a power of two in size
};
