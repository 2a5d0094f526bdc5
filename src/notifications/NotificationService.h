#pragma once

#include <QCoroTask>

// Checks the service's news alerts and shows new ones as desktop notifications (static state).
class NotificationService {
public:
    static QCoro::Task<void> initialize();
};
