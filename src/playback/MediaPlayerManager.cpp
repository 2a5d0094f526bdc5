#include "playback/MediaPlayerManager.h"

MediaPlayerManager::MediaPlayerManager(QObject* parent) : QObject(parent) {}
