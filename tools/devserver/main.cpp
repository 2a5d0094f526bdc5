#include "devserver/DevServer.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    DevServer server(QStringLiteral(BRELTA_DEVSERVER_DEFAULT_DATA));
    if (!server.listen(8080))
        return 1;
    QTextStream(stdout) << server.origin() << Qt::endl;
    return app.exec();
}
