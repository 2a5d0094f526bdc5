#pragma once

#include <QObject>

class MediaPlayerManager : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayerManager(QObject* parent = nullptr);
};
