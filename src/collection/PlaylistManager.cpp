#include "collection/PlaylistManager.h"

PlaylistManager::PlaylistManager(PreferencesStore* prefs, QObject* parent) : QObject(parent), m_prefs(prefs) {}
