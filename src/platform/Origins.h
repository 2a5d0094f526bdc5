// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the outside services live. The real public hosts are the defaults; each can be moved by an
// environment variable so that the demo and the tests talk to the sample catalogue server instead.
class Origins {
public:
    static QString catalog();    // BRELTA_CATALOG_ORIGIN
    static QString alerts();     // BRELTA_ALERTS_ORIGIN
    static QString site();       // BRELTA_SITE_ORIGIN
    static QString artwork();    // BRELTA_ARTWORK_ORIGIN
    static QString productUrl(); // BRELTA_PRODUCT_URL
    static QString probeHost();  // BRELTA_PROBE_HOST
    static QString assistantUrl();
    static QString whatsappUrl();
};
