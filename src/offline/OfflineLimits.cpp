/*
 * Keeps one shared set of limits that tests can reset.
 */
#include "offline/OfflineLimits.h"

OfflineLimits& OfflineLimits::current() {
    static OfflineLimits limits;
    return limits;
}

void OfflineLimits::resetForTest() {
    current() = OfflineLimits{};
}
