#include "settings/AppData.h"

AppData::AppData(PreferencesStore* prefs, QObject* parent) : QObject(parent), m_prefs(prefs) {}
