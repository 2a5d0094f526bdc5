#include "notifications/NotificationService.h"

QCoro::Task<void> NotificationService::initialize() { co_return; }
