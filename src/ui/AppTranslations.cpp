#include "ui/AppTranslations.h"

QString AppTranslations::get(const QString& key, const QString&) { return key; }
