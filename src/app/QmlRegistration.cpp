/*
 * Registers QCoro's QML types once; later calls return at once.
 */
#include "app/QmlRegistration.h"

#include <QCoroQml>

void registerBreltaTypes() {
    static bool done = false;
    if (done)
        return;
    done = true;
    QCoro::Qml::registerTypes();
}
