#pragma once

#include <QObject>

class OfflineManager : public QObject {
    Q_OBJECT
public:
    explicit OfflineManager(QObject* parent = nullptr);
};
