#include "offline/OfflineManager.h"

OfflineManager::OfflineManager(QObject* parent) : QObject(parent) {}
