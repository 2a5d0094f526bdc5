#pragma once

#include <QObject>

class PreferencesStore;

class PlaylistManager : public QObject {
    Q_OBJECT
public:
    explicit PlaylistManager(PreferencesStore* prefs, QObject* parent = nullptr);

private:
    PreferencesStore* m_prefs;
};
