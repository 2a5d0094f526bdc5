#pragma once

#include <QObject>

class PreferencesStore;

class AppData : public QObject {
    Q_OBJECT
public:
    explicit AppData(PreferencesStore* prefs, QObject* parent = nullptr);

private:
    PreferencesStore* m_prefs;
};
