// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

// The dock's / task bar's entry of the program (com.canonical.Unity.LauncherEntry, read by Plasma's
// task manager, Dash to Dock and others): a progress bar and a count on the program's icon.
// Changes are coalesced: the first one goes out at once, later ones at most once per interval,
// always ending on the latest state. Nothing to show (count 0) clears both.
class LauncherEntry : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultIntervalMs = 250;

    // appUri: "application://<desktop file id>.desktop".
    LauncherEntry(QDBusConnection bus, QString appUri, QObject* parent = nullptr);
    // The program's own entry, from QGuiApplication::desktopFileName(), on the session bus.
    static QString appUriFor(const QString& desktopFileName);

    // progress 0..1 (cut to it), count of the jobs not yet finished; count 0 hides both.
    void setState(double progress, qint64 count);
    void clear() { setState(0.0, 0); }

    double progress() const { return m_progress; }
    qint64 count() const { return m_count; }
    QString appUri() const { return m_appUri; }
    QString objectPath() const { return m_path; }
    // Signals sent so far (for the log and tests).
    int sentCount() const { return m_sent; }
    void setIntervalForTest(int ms) { m_timer.setInterval(ms); }

private:
    void send();
    void flush();

    QDBusConnection m_bus;
    QString m_appUri;
    QString m_path;
    QTimer m_timer;
    double m_progress = 0.0;
    qint64 m_count = 0;
    bool m_dirty = false;
    // What the dock was last told; a state equal to it is not sent again.
    bool m_sentOnce = false;
    double m_sentProgress = 0.0;
    qint64 m_sentCount = 0;
    int m_sent = 0;
};
