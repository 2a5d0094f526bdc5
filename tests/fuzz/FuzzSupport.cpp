// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>

namespace fuzz {

namespace {
// Qt's warnings about bad input would slow the fuzzer and bury its own output. A fatal message
// still ends the process after this handler returns.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// Sorts lengths into 0, 1, 2 to 15, 16 to 255 and 256 or more. Each class is a branch of its own,
// which shows a coverage-guided fuzzer that a new size has been reached.
int sizeClass(qsizetype n) {
    return n == 0 ? 0 : n == 1 ? 1 : n < 16 ? 2 : n < 256 ? 3 : 4;
}

// The returned sum only keeps the walk from being optimised away; the branches are what counts.
int walk(const QJsonValue& v, int depth) {
    // The depth is capped at 8 in the sum alone; the recursion goes on as deep as the document
    // does.
    int seen = depth < 8 ? depth : 8;
    switch (v.type()) {
    case QJsonValue::Null:
        return seen + 1;
    case QJsonValue::Bool:
        return seen + (v.toBool() ? 2 : 3);
    case QJsonValue::Double: {
        const double d = v.toDouble();
        const double a = std::fabs(d);
        seen += d < 0 ? 4 : 5;
        seen += d == std::trunc(d) ? 6 : 7;
        // The bounds are 2^31, 2^53 and 2^63: the range of int, the limit up to which a double
        // holds every whole number, and the range of a 64-bit integer. For -3.5 the branches add
        // 4, 7 and 8.
        if (a < 2147483648.0)
            seen += 8;
        else if (a < 9007199254740992.0)
            seen += 9;
        else if (a < 9223372036854775808.0)
            seen += 10;
        else
            seen += 11;
        return seen;
    }
    case QJsonValue::String: {
        const QString s = v.toString();
        seen += 12 + sizeClass(s.size());
        // Stops at the first character outside ASCII, so one such character is enough to take the
        // branch. A surrogate, half of a character above U+FFFF, counts apart from the others.
        for (const QChar c : s) {
            if (c.unicode() >= 0x80) {
                seen += c.isSurrogate() ? 20 : 21;
                break;
            }
        }
        return seen;
    }
    case QJsonValue::Array: {
        const QJsonArray a = v.toArray();
        seen += 30 + sizeClass(a.size());
        // For the text [1] the array gives 30 + 1, and the element at depth 1 gives 1 + 5 + 6 + 8
        // = 20, so the walk returns 51.
        for (const QJsonValue& e : a)
            seen += walk(e, depth + 1);
        return seen;
    }
    case QJsonValue::Object: {
        const QJsonObject o = v.toObject();
        seen += 40 + sizeClass(o.size());
        for (auto it = o.begin(); it != o.end(); ++it)
            seen += walk(it.value(), depth + 1) + sizeClass(it.key().size());
        return seen;
    }
    case QJsonValue::Undefined:
        break;
    }
    return seen;
}
} // namespace

// Text that does not parse is dropped at once; the rest is walked value by value, so that inputs
// of different shape take different branches.
void exploreJson(const QByteArray& text) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError)
        return;
    // Writing to a volatile is a visible effect, so the compiler has to keep the walk.
    volatile int sink = doc.isObject() ? walk(doc.object(), 0) : walk(doc.array(), 0);
    (void)sink;
}

// May be called more than once: the application is made the first time, or not at all if one
// exists, and the message handler is set again on each call.
void setUp() {
    if (!QCoreApplication::instance()) {
        // Its own arguments: the application keeps a reference to them for its whole life. It is
        // never destroyed; libFuzzer ends the process with exit(), amid other static destructors.
        static int argc = 1;
        static char name[] = "brelta-fuzz";
        static char* argv[] = {name, nullptr};
        static QCoreApplication* app = new QCoreApplication(argc, argv);
        Q_UNUSED(app);
    }
    quietMessages();
}

// Returns the handler that was in place, so a caller can put it back.
QtMessageHandler quietMessages() {
    return qInstallMessageHandler(dropMessage);
}

// The folder is the same on each call and lives as long as the process. A call deletes what
// earlier ones left, so paths below it do not outlast the next call.
QString emptyScratchFolder() {
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    QDir d(dir.path());
    // NoDotAndDotDot is vital: Dirs would otherwise list "..", and the loop would delete the
    // parent folder.
    for (const QString& name : d.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString path = d.filePath(name);
        // remove() fails on a folder, which is how folders reach the recursive removal.
        if (!QFile::remove(path))
            QDir(path).removeRecursively();
    }
    return dir.path();
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    // The file is opened inside the check, so the macro has to evaluate its argument in every
    // build.
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(f.write(data) == data.size());
}

void runPostedEvents() {
    // Ordinary events go first because their handlers may call deleteLater(). Without a running
    // event loop those deletions are not carried out unless they are asked for by type, which the
    // second call does.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace fuzz
