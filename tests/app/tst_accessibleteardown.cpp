// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A page popped from a stack, and a popup closed for good, leave the accessibility tree before
// they are deleted: their destruction announces nothing to a screen reader, and no item in them
// changes its visibility on the way down. Deleting a hidden page otherwise makes every item in it
// visible again as its parent goes, announced as shown while its parents are half gone.
#include "app/AccessibleTeardown.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
// The object whose items' accessibility events are counted (compared by address only: it is
// being deleted), and how many said an item of it was shown.
const QObject* watched = nullptr;
int shown = 0;
// Set once the watched object's deletion has begun (after the teardown has had its turn), and
// how many of its items changed their visibility from then on.
bool deleting = false;
int visibilityChanges = 0;

bool insideWatched(const QObject* obj) {
    for (const QObject* o = obj; o; o = o->parent()) {
        if (o == watched)
            return true;
    }
    return false;
}

void countEvent(QAccessibleEvent* event) {
    if (watched && event->type() == QAccessible::ObjectShow && insideWatched(event->object()))
        ++shown;
}

// Marks the start of the watched object's deletion. Installed before the teardown, so it sees the
// event after it (the filter installed last runs first).
class DeletionMark : public QObject {
protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() == QEvent::DeferredDelete && obj == watched)
            deleting = true;
        return false;
    }
};

// Counts the visibility changes of every item under root from the moment its deletion begins.
void watchVisibility(QObject* root, QObject* context) {
    QList<QQuickItem*> items = root->findChildren<QQuickItem*>();
    if (auto* item = qobject_cast<QQuickItem*>(root))
        items.append(item);
    for (QQuickItem* item : items) {
        QObject::connect(item, &QQuickItem::visibleChanged, context, [] {
            if (deleting)
                ++visibilityChanges;
        });
    }
}

const char* const kScene = R"(
import QtQuick
import QtQuick.Controls
StackView {
    id: stack
    width: 400; height: 400
    initialItem: Item {}
    // What the page holds is what a list page holds: controls, labels, rows of a list.
    readonly property Component page: Component {
        Page {
            Column {
                Button { text: "Uno" }
                Label { text: "Dos"; Accessible.name: text }
                Repeater { model: 6; ItemDelegate { text: "Fila " + index } }
                ListView {
                    width: 200; height: 200
                    model: 6
                    delegate: ItemDelegate { text: "Elemento " + index }
                }
            }
        }
    }
    readonly property Component sheet: Component {
        Popup {
            width: 200; height: 200
            Column {
                Button { text: "Tres" }
                Label { text: "Cuatro"; Accessible.name: text }
            }
            onClosed: destroy()
        }
    }
    function openPage() { return push(page) }
    function closePage() { pop() }
    function openSheet() { const s = sheet.createObject(stack); s.open(); return s }
}
)";
} // namespace

class TestAccessibleTeardown : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Accessibility is on (main() asks the bridge to be, as a screen reader would make it).
        // The bridge looks for the accessibility bus once it is there; the desktop starts it.
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "a session bus");
        QVERIFY(bus.interface()->startService(QStringLiteral("org.a11y.Bus")).isValid());
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(countEvent);
        QCoreApplication::instance()->installEventFilter(new DeletionMark);
        AccessibleTeardown::install(QCoreApplication::instance());
        QQmlComponent component(&m_engine);
        component.setData(kScene, QUrl(QStringLiteral("qrc:/scene.qml")));
        m_stack = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(m_stack, qPrintable(component.errorString()));
        m_stack->setParentItem(m_window.contentItem());
        m_window.resize(400, 400);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void cleanupTestCase() {
        delete m_stack;
        QAccessible::installUpdateHandler(nullptr);
    }

    void poppedPageIsDeletedSilently() {
        QVariant page;
        QVERIFY(QMetaObject::invokeMethod(m_stack, "openPage", Q_RETURN_ARG(QVariant, page)));
        QPointer<QObject> pushed = page.value<QObject*>();
        QVERIFY(pushed);
        QTRY_VERIFY(!m_stack->property("busy").toBool());
        // Every control of the page has an accessible side, as when a screen reader reads it.
        QVERIFY(QAccessible::queryAccessibleInterface(pushed));

        shown = visibilityChanges = 0;
        deleting = false;
        watched = pushed;
        watchVisibility(pushed, this);
        QVERIFY(QMetaObject::invokeMethod(m_stack, "closePage"));
        QTRY_VERIFY(!pushed);
        QVERIFY(deleting);
        watched = nullptr;
        QCOMPARE(visibilityChanges, 0);
        QCOMPARE(shown, 0);
    }

    void closedPopupIsDeletedSilently() {
        QVariant sheet;
        QVERIFY(QMetaObject::invokeMethod(m_stack, "openSheet", Q_RETURN_ARG(QVariant, sheet)));
        QPointer<QObject> popup = sheet.value<QObject*>();
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        shown = visibilityChanges = 0;
        deleting = false;
        watched = popup;
        watchVisibility(popup, this);
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        QTRY_VERIFY(!popup);
        QVERIFY(deleting);
        watched = nullptr;
        QCOMPARE(visibilityChanges, 0);
        QCOMPARE(shown, 0);
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem* m_stack = nullptr;
};

int main(int argc, char* argv[]) {
    // The desktop's accessibility bridge is on from the start, as with a screen reader running.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QGuiApplication app(argc, argv);
    TestAccessibleTeardown test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_accessibleteardown.moc"
