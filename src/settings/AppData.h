// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

class PreferencesStore;
class QTimer;

// The user state kept in the preferences store: language, disclaimer acceptance, playback
// positions and lengths, watched items and the old favourites list. Loads right after
// construction (deferred) and notifies after every change. Also owns the process-wide list of
// content languages.
class AppData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant legacyFavorites READ legacyFavoritesValue NOTIFY legacyFavoritesChanged)
    Q_PROPERTY(QVariantMap watched READ watched NOTIFY watchedChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageCodeChanged)
    Q_PROPERTY(QVariantMap videoProgress READ videoProgress NOTIFY videoProgressChanged)
    Q_PROPERTY(QVariantMap videoDurations READ videoDurations NOTIFY videoDurationsChanged)
    Q_PROPERTY(bool legalAccepted READ legalAccepted NOTIFY legalAcceptedChanged)
    Q_PROPERTY(QVariantList allLanguages READ allLanguagesForQml NOTIFY allLanguagesChanged)
    Q_PROPERTY(bool languagesLoaded READ languagesLoaded NOTIFY languagesLoadedChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    // Playback choices, read when the object is made: "auto", "720p", "480p", "360p" or "240p".
    Q_PROPERTY(QString videoQuality READ videoQuality WRITE setVideoQuality NOTIFY videoQualityChanged)
    // The choices videoQuality takes, in the order the settings page lists them.
    Q_PROPERTY(QStringList videoQualities READ videoQualityChoices CONSTANT)
    // Download choices (the number of jobs at once is the queue's own): the shared limit in bytes/s
    // (0 = none; one of downloadBandwidths), and whether jobs start on a metered connection.
    Q_PROPERTY(double downloadBandwidth READ downloadBandwidthValue WRITE setDownloadBandwidthValue NOTIFY
                   downloadBandwidthChanged)
    Q_PROPERTY(QVariantList downloadBandwidths READ downloadBandwidthChoices CONSTANT)
    Q_PROPERTY(bool downloadOnMetered READ downloadOnMetered WRITE setDownloadOnMetered NOTIFY
                   downloadOnMeteredChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)
    Q_PROPERTY(
        bool subtitlesEnabled READ subtitlesEnabled WRITE setSubtitlesEnabled NOTIFY subtitlesEnabledChanged)

public:
    explicit AppData(PreferencesStore* prefs, QObject* parent = nullptr);
    ~AppData() override;

    QJsonArray legacyFavorites() const { return m_legacyFavorites; }
    // The same for QML, whose type checker knows no QJsonArray (the value still holds one).
    QVariant legacyFavoritesValue() const { return QVariant::fromValue(m_legacyFavorites); }
    QVariantMap watched() const;
    QString languageCode() const { return m_languageCode; }
    QVariantMap videoProgress() const;
    QVariantMap videoDurations() const;
    bool legalAccepted() const { return m_legalAccepted; }
    // The deferred load has run.
    bool isLoaded() const { return m_loaded; }

    static const QStringList& videoQualities();
    QStringList videoQualityChoices() const { return videoQualities(); }
    QString videoQuality() const { return m_videoQuality; }
    // An unknown value is refused (kept as it was).
    void setVideoQuality(const QString& quality);
    double volume() const { return m_volume; }
    // Clamped to 0..1; the store is written once the value has rested for a moment.
    void setVolume(double volume);
    bool muted() const { return m_muted; }
    void setMuted(bool muted);
    bool subtitlesEnabled() const { return m_subtitlesEnabled; }
    void setSubtitlesEnabled(bool enabled);

    // Operations that wait for the store.
    QCoro::Task<void> setLanguageAsync(QString code);
    QCoro::Task<void> acceptLegalAsync();
    QCoro::Task<void> clearHistoryAsync();
    Q_INVOKABLE QCoro::QmlTask setLanguage(const QString& code) { return setLanguageAsync(code); }
    Q_INVOKABLE QCoro::QmlTask acceptLegal() { return acceptLegalAsync(); }
    Q_INVOKABLE QCoro::QmlTask clearHistory() { return clearHistoryAsync(); }

    Q_INVOKABLE int getVideoProgress(const QString& id) const;
    Q_INVOKABLE double getProgressPercentage(const QString& id, int lengthSeconds) const;
    Q_INVOKABLE bool isWatched(const QString& id) const;

    // Recording for the video page: the position and length of one item replace its stored
    // entry ("id:pos:len"); other entries, readable or not, are kept as they are.
    Q_INVOKABLE void recordVideoProgress(const QString& id, int positionSeconds, int lengthSeconds);
    Q_INVOKABLE void markWatched(const QString& id);

    // Content languages (process-wide). Filled once per process, from the service or the
    // built-in list when the service fails.
    static QCoro::Task<void> loadLanguagesFromApiAsync();
    static QList<QJsonObject> allLanguages();
    static bool languagesLoaded();
    Q_INVOKABLE static QString getLanguageName(const QString& code);
    static QList<QJsonObject> builtInLanguages();
    // The records of a languages answer, sorted by their own names; nullopt and the reason when
    // the answer or any record does not fit.
    static std::optional<QList<QJsonObject>> parseLanguages(const QByteArray& body, QString* error);
    // The content language for this start, before any request goes out: the stored one, or on a
    // first start the system's (then stored). Sets the catalogue client's language.
    static QString applyStartLanguage(PreferencesStore* prefs);
    // The catalogue code of a system language ("en", "zh" ...) found in a languages list, else "S".
    static QString languageCodeForLocale(const QString& systemLanguage, const QList<QJsonObject>& languages);
    static void resetLanguagesForTest();
    QVariantList allLanguagesForQml() const;
    // QML: loads the list if needed, then notifies this object's subscribers.
    Q_INVOKABLE QCoro::QmlTask loadLanguagesFromApi();

    // Tests: the operating system's preferred locale as detection sees it ("de_DE", "pt-BR"...).
    // An empty optional restores the real system locale.
    static inline const QString downloadBandwidthKey = QStringLiteral("download_bandwidth");
    static inline const QString downloadOnMeteredKey = QStringLiteral("download_on_metered");
    // The limits offered, in bytes/s: none, 0.5, 1, 2, 5 and 10 MB/s.
    static const QList<qint64>& downloadBandwidths();
    QVariantList downloadBandwidthChoices() const;
    qint64 downloadBandwidth() const { return m_downloadBandwidth; }
    void setDownloadBandwidth(qint64 bytesPerSecond);
    // QML's numbers are doubles.
    double downloadBandwidthValue() const { return double(m_downloadBandwidth); }
    void setDownloadBandwidthValue(double bytesPerSecond) { setDownloadBandwidth(qint64(bytesPerSecond)); }
    bool downloadOnMetered() const { return m_downloadOnMetered; }
    void setDownloadOnMetered(bool allowed);
    static void setSystemLocaleForTest(std::optional<QString> localeName);

signals:
    void legacyFavoritesChanged();
    void watchedChanged();
    void languageCodeChanged();
    void videoProgressChanged();
    void videoDurationsChanged();
    void legalAcceptedChanged();
    void allLanguagesChanged();
    void languagesLoadedChanged();
    void loadedChanged();
    void videoQualityChanged();
    void downloadBandwidthChanged();
    void downloadOnMeteredChanged();
    void volumeChanged();
    void mutedChanged();
    void subtitlesEnabledChanged();
    // Watched mark, position or length of one video changed.
    void videoStateChanged(const QString& id);
    // Those of any video may have changed (load, history cleared).
    void videoStatesReloaded();
    // Any of the above.
    void changed();

private:
    void load();
    void loadFavorites();
    void loadWatched();
    void loadProgress();
    void loadLegalAcceptance();
    void loadLanguage();
    static QString detectSystemLanguage();
    QCoro::Task<void> loadLanguagesAndNotify();
    void announceVideoStates();
    void loadPlaybackChoices();
    void loadDownloadChoices();

    PreferencesStore* m_prefs;
    QJsonArray m_legacyFavorites;
    QHash<QString, bool> m_watched;
    QString m_languageCode = QStringLiteral("S");
    QHash<QString, int> m_videoProgress;
    QHash<QString, int> m_videoDurations;
    bool m_legalAccepted = false;
    bool m_loaded = false;
    QString m_videoQuality = QStringLiteral("auto");
    qint64 m_downloadBandwidth = 0;
    bool m_downloadOnMetered = false;
    double m_volume = 1.0;
    bool m_muted = false;
    bool m_subtitlesEnabled = false;
    QTimer* m_volumeWrite = nullptr;
};
