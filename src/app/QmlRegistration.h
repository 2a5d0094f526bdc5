#pragma once

// Makes the services reachable from QML as singletons of the module "BreltaCore". Each singleton
// asks the ServiceRegistry, so QML and C++ share one object per service.
void registerBreltaTypes();
