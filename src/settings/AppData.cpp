// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AppData.h"
#include "settings/SettingsLog.h"

#include "catalog/JwApiService.h"
#include "platform/HttpClient.h"
#include "platform/Origins.h"
#include "settings/PreferencesStore.h"

#include <QCoroFuture>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>
#include <algorithm>
#include <cmath>

// Holds the user's settings and viewing history in memory, backed by PreferencesStore, together
// with one process-wide list of languages. The constructor reads the playback and download choices
// at once; load() runs from the event loop afterwards, fills the rest and announces it with
// signals. The setters for those early choices ignore a value equal to the current one and update
// the member before they emit; only the volume reaches the store with a delay. Progress and
// watched marks are stored as lists of texts and held as hashes by item id. The language list
// lives in file-level variables, filled from the network or from a built-in fallback, and also
// serves to pick the first language.
Q_LOGGING_CATEGORY(lcSettings, "brelta.settings")

namespace {
const QString kLanguageKey = QStringLiteral("app_language");
const QString kLegalKey = QStringLiteral("legal_accept_v1");
// A list of texts, "id:position" or "id:position:length", both numbers in seconds.
const QString kProgressKey = QStringLiteral("video_progress");
const QString kWatchedKey = QStringLiteral("watched");
// A list of texts, each holding one JSON object in encoded form.
const QString kFavoritesKey = QStringLiteral("favorites_v3");
const QString kVideoQualityKey = QStringLiteral("video_quality");
const QString kVolumeKey = QStringLiteral("player_volume");
const QString kMutedKey = QStringLiteral("player_muted");
const QString kSubtitlesKey = QStringLiteral("subtitles_enabled");

// Shared by every AppData and by the functions that use no instance. The flag is also true when
// the list is the built-in one, so it does not tell where the entries came from.
QList<QJsonObject> g_allLanguages;
bool g_languagesLoaded = false;
// When set, replaces the system's own languages in detectSystemLanguage().
std::optional<QString> g_systemLocaleForTest;

void skipLine(const QString& what, const QString& entry) {
    qCDebug(lcSettings).noquote() << QStringLiteral("Skipping stored ") + what +
                                         QStringLiteral(" that does not decode: ") + entry;
}

// A text is shown as it is. QJsonDocument only takes an array or an object, so any other value is
// wrapped in an array and the brackets are cut off again: 42 becomes "[42]", then "42".
QString entryText(const QJsonValue& v) {
    if (v.isString())
        return v.toString();
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// The id an entry of "video_progress" belongs to (the text before its first ':').
QString progressEntryId(const QString& entry) {
    return entry.section(u':', 0, 0);
}

// The vernacular is a QString because it may hold any script; the other texts pass through
// QLatin1String and must stay within Latin-1.
QJsonObject language(const char* code, const char* name, const QString& vernacular, const char* locale) {
    return QJsonObject{{QStringLiteral("code"), QLatin1String(code)},
                       {QStringLiteral("name"), QLatin1String(name)},
                       {QStringLiteral("vernacular"), vernacular},
                       {QStringLiteral("locale"), QLatin1String(locale)},
                       {QStringLiteral("isSignLanguage"), false}};
}

// One record of the languages answer, or the reason it does not fit.
std::optional<QJsonObject> languageRecord(const QJsonValue& value, QString* error) {
    if (!value.isObject()) {
        *error = QStringLiteral("a language is not an object");
        return std::nullopt;
    }
    const QJsonObject in = value.toObject();
    // Built afresh instead of copying the input, so members of the answer that are not named here
    // take no memory.
    QJsonObject out;
    // All four must be texts, but an empty one passes; getLanguageName() and
    // languageCodeForLocale() deal with empty values.
    for (const char* member : {"code", "name", "vernacular", "locale"}) {
        const QJsonValue v = in.value(QLatin1String(member));
        if (!v.isString()) {
            *error = QStringLiteral("\"%1\" is missing or not a text").arg(QLatin1String(member));
            return std::nullopt;
        }
        out.insert(QLatin1String(member), v);
    }
    const QJsonValue sign = in.value(QStringLiteral("isSignLanguage"));
    if (!sign.isBool()) {
        *error = QStringLiteral("\"isSignLanguage\" is not a bool");
        return std::nullopt;
    }
    out.insert(QStringLiteral("isSignLanguage"), sign);
    // Other spellings the search also finds (optional; a few short texts are kept).
    const QJsonValue alt = in.value(QStringLiteral("altSpellings"));
    // A missing or malformed list is no error here, unlike the members above: the record is just
    // kept without it.
    if (alt.isArray()) {
        QJsonArray kept;
        for (const QJsonValue& a : alt.toArray()) {
            // Counts the spellings kept, not those looked at, so overlong or non-text ones do not
            // use up the eight places.
            if (kept.size() >= 8)
                break;
            if (a.isString() && a.toString().size() <= 100)
                kept << a;
        }
        out.insert(QStringLiteral("altSpellings"), kept);
    }
    return out;
}

} // namespace

// All or nothing: one record that does not fit rejects the whole list, and *error is set whenever
// nothing is returned. It touches no shared state, which lets loadLanguagesFromApiAsync() run it
// on a worker thread.
std::optional<QList<QJsonObject>> AppData::parseLanguages(const QByteArray& body, QString* error) {
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = QStringLiteral("FormatException: ") + parse.errorString();
        return std::nullopt;
    }
    const QJsonValue list = doc.object().value(QStringLiteral("languages"));
    // For a document that is not an object, doc.object() is empty and the lookup above gives an
    // undefined value, so reading it before this check does no harm.
    if (!doc.isObject() || !list.isArray()) {
        *error = QStringLiteral("\"languages\" is not a list");
        return std::nullopt;
    }
    QList<QJsonObject> out;
    for (const QJsonValue& v : list.toArray()) {
        auto record = languageRecord(v, error);
        if (!record)
            return std::nullopt;
        out << *record;
    }
    // Without toLower() capitals would come first, "Zulu" before "español". The comparison goes by
    // code unit and not by the rules of a language, so "čeština" lands after "zulu". Equal names
    // keep the order of the answer.
    std::stable_sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(QStringLiteral("vernacular")).toString().toLower() <
               b.value(QStringLiteral("vernacular")).toString().toLower();
    });
    return out;
}

// The store is used up to and including the destructor, so it must outlive this object.
AppData::AppData(PreferencesStore* prefs, QObject* parent) : QObject(parent), m_prefs(prefs) {
    // The players need these before their first sound: read from the store's memory now.
    loadPlaybackChoices();
    loadDownloadChoices();
    // setVolume() restarts this timer at each change, so dragging a slider leads to one write, 400
    // ms after the last movement, instead of one per step.
    m_volumeWrite = new QTimer(this);
    m_volumeWrite->setSingleShot(true);
    m_volumeWrite->setInterval(400);
    connect(m_volumeWrite, &QTimer::timeout, this,
            [this] { m_prefs->setValueNow(kVolumeKey, QString::number(m_volume, 'g', 4)); });
    // After the current work on the interface thread, not inside the constructor.
    QTimer::singleShot(0, this, &AppData::load);
}

// The timer is a child, deleted only later by QObject's destructor, so it can still be asked here.
// Active means that the last volume has not been written yet.
AppData::~AppData() {
    // A volume still waiting for its write is not lost on quit.
    if (m_volumeWrite && m_volumeWrite->isActive())
        m_prefs->setValueNow(kVolumeKey, QString::number(m_volume, 'g', 4));
}

// The allowed values for both the setter and the stored text; one that is not in this list is
// ignored in either place.
const QStringList& AppData::videoQualities() {
    static const QStringList all{QStringLiteral("auto"), QStringLiteral("720p"), QStringLiteral("480p"),
                                 QStringLiteral("360p"), QStringLiteral("240p")};
    return all;
}

// A missing or unreadable quality or volume leaves the member's default in place.
void AppData::loadPlaybackChoices() {
    const QString quality = m_prefs->getString(kVideoQualityKey);
    if (videoQualities().contains(quality))
        m_videoQuality = quality;
    bool ok = false;
    const double volume = m_prefs->getString(kVolumeKey).toDouble(&ok);
    if (ok && std::isfinite(volume))
        m_volume = std::clamp(volume, 0.0, 1.0);
    m_muted = m_prefs->getBool(kMutedKey, false);
    m_subtitlesEnabled = m_prefs->getBool(kSubtitlesKey, false);
}

// In bytes per second. setDownloadBandwidth() and loadDownloadChoices() accept exactly these
// values.
const QList<qint64>& AppData::downloadBandwidths() {
    static const QList<qint64> all{0, 500'000, 1'000'000, 2'000'000, 5'000'000, 10'000'000};
    return all;
}

// Given as doubles, the number type of QML; values of this size are represented exactly.
QVariantList AppData::downloadBandwidthChoices() const {
    QVariantList list;
    for (qint64 value : downloadBandwidths())
        list << double(value);
    return list;
}

void AppData::loadDownloadChoices() {
    // A stored value out of range (an edited file) leaves the default.
    const QJsonValue limit = m_prefs->value(downloadBandwidthKey);
    // The fraction is cut off before the lookup, so a stored 500000.7 counts as 500000, while
    // 600000 is not in the list and is dropped.
    if (limit.isDouble() && downloadBandwidths().contains(qint64(limit.toDouble())))
        m_downloadBandwidth = qint64(limit.toDouble());
    m_downloadOnMetered = m_prefs->getBool(downloadOnMeteredKey, false);
}

void AppData::setDownloadBandwidth(qint64 bytesPerSecond) {
    if (bytesPerSecond == m_downloadBandwidth || !downloadBandwidths().contains(bytesPerSecond))
        return;
    // Member and store are changed before the signal, so a slot that reads the value back gets the
    // new one.
    m_downloadBandwidth = bytesPerSecond;
    m_prefs->setValueNow(downloadBandwidthKey, double(bytesPerSecond));
    emit downloadBandwidthChanged();
}

void AppData::setDownloadOnMetered(bool allowed) {
    if (allowed == m_downloadOnMetered)
        return;
    m_downloadOnMetered = allowed;
    m_prefs->setValueNow(downloadOnMeteredKey, allowed);
    emit downloadOnMeteredChanged();
}

void AppData::setVideoQuality(const QString& quality) {
    if (quality == m_videoQuality || !videoQualities().contains(quality))
        return;
    m_videoQuality = quality;
    m_prefs->setValueNow(kVideoQualityKey, quality);
    emit videoQualityChanged();
}

void AppData::setVolume(double volume) {
    if (!std::isfinite(volume))
        return;
    volume = std::clamp(volume, 0.0, 1.0);
    // qFuzzyCompare() is relative and practically useless next to zero, so both sides are moved up
    // by 1. A change from 0 to 1e-13 then counts as none, where the plain values would differ.
    if (qFuzzyCompare(volume + 1.0, m_volume + 1.0))
        return;
    m_volume = volume;
    // Starting a running timer begins its interval again; the write takes m_volume as it is when
    // the timer fires.
    m_volumeWrite->start();
    emit volumeChanged();
}

void AppData::setMuted(bool muted) {
    if (muted == m_muted)
        return;
    m_muted = muted;
    m_prefs->setValueNow(kMutedKey, muted);
    emit mutedChanged();
}

void AppData::setSubtitlesEnabled(bool enabled) {
    if (enabled == m_subtitlesEnabled)
        return;
    m_subtitlesEnabled = enabled;
    m_prefs->setValueNow(kSubtitlesKey, enabled);
    emit subtitlesEnabledChanged();
}

// Builds a new map on each call, so a caller in a loop does better to fetch it once.
QVariantMap AppData::watched() const {
    QVariantMap out;
    for (auto it = m_watched.cbegin(); it != m_watched.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

QVariantMap AppData::videoProgress() const {
    QVariantMap out;
    for (auto it = m_videoProgress.cbegin(); it != m_videoProgress.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// Holds only ids whose length is known; an id may have a progress and no entry here.
QVariantMap AppData::videoDurations() const {
    QVariantMap out;
    for (auto it = m_videoDurations.cbegin(); it != m_videoDurations.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

void AppData::load() {
    // Each step reads its own key and skips only the entries it cannot decode, so one broken
    // entry never keeps the others (or the later steps) from loading.
    loadFavorites();
    loadWatched();
    loadProgress();
    loadLegalAcceptance();
    loadLanguage();
    // Set before the signals below, so their slots find the finished state. loadFavorites() has
    // already emitted its own signals by then.
    m_loaded = true;
    emit languageCodeChanged();
    emit legalAcceptedChanged();
    emit loadedChanged();
    announceVideoStates(); // emits changed()
}

// For changes that may touch any id, as after loading or clearing. A change to one item is
// announced with videoStateChanged(id) instead.
void AppData::announceVideoStates() {
    emit watchedChanged();
    emit videoProgressChanged();
    emit videoDurationsChanged();
    emit videoStatesReloaded();
    emit changed();
}

void AppData::loadFavorites() {
    // Without a stored list the function returns early: the favourites stay as they were and no
    // signal goes out.
    const QJsonValue stored = m_prefs->value(kFavoritesKey);
    if (!stored.isArray())
        return;
    QJsonArray favorites;
    for (const QJsonValue& entry : stored.toArray()) {
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(entry.toString().toUtf8(), &err);
        // An entry that is not a text gives an empty string above, which does not parse, so it
        // ends up here too.
        if (!entry.isString() || !doc.isObject()) {
            skipLine(QStringLiteral("favourite"), entryText(entry));
            continue;
        }
        favorites.append(doc.object());
    }
    m_legacyFavorites = favorites;
    emit legacyFavoritesChanged();
    emit changed();
}

void AppData::loadWatched() {
    QHash<QString, bool> watched;
    // A missing key gives an empty array, so the result is an empty hash. Repeated ids fall
    // together.
    for (const QJsonValue& entry : m_prefs->value(kWatchedKey).toArray()) {
        if (!entry.isString()) {
            skipLine(QStringLiteral("watched item"), entryText(entry));
            continue;
        }
        watched.insert(entry.toString(), true);
    }
    m_watched = watched;
}

void AppData::loadProgress() {
    QHash<QString, int> progress;
    QHash<QString, int> durations;
    for (const QJsonValue& entry : m_prefs->value(kProgressKey).toArray()) {
        if (!entry.isString()) {
            skipLine(QStringLiteral("video progress"), entryText(entry));
            continue;
        }
        // "abc:90:600" gives position 90 and length 600; "abc:90" gives only the position. Parts
        // after the third are ignored.
        const QStringList parts = entry.toString().split(u':');
        if (parts.size() < 2)
            continue;
        bool posOk = false;
        // Starts as true so that an entry without a length is not taken for a broken one.
        bool lenOk = true;
        const int position = parts[1].trimmed().toInt(&posOk, 10);
        const int length = parts.size() >= 3 ? parts[2].trimmed().toInt(&lenOk, 10) : 0;
        if (!posOk || !lenOk) {
            skipLine(QStringLiteral("video progress"), entry.toString());
            continue;
        }
        // For a repeated id the later entry's position wins; recordVideoProgress() puts the newest
        // last.
        progress.insert(parts[0], position);
        if (parts.size() >= 3)
            durations.insert(parts[0], length);
    }
    m_videoProgress = progress;
    m_videoDurations = durations;
}

void AppData::loadLegalAcceptance() {
    m_legalAccepted = m_prefs->getBool(kLegalKey, false);
}

void AppData::loadLanguage() {
    m_languageCode = applyStartLanguage(m_prefs);
}

// Works on the store alone and uses no member. A detected language is written back, so detection
// happens once: later changes to the system's language do not alter the choice.
QString AppData::applyStartLanguage(PreferencesStore* prefs) {
    QString code;
    const QJsonValue stored = prefs->value(kLanguageKey);
    if (stored.isString() && !stored.toString().isEmpty()) {
        code = stored.toString();
    } else {
        // An undefined value is not logged, as there is nothing stored to complain about. An empty
        // text or another type is logged and then replaced.
        if (!stored.isUndefined())
            skipLine(QStringLiteral("language"), entryText(stored));
        code = detectSystemLanguage();
        prefs->setValueNow(kLanguageKey, code);
    }
    JwApiService::setLanguage(code);
    return code;
}

QString AppData::detectSystemLanguage() {
    QLocale locale;
    if (g_systemLocaleForTest) {
        locale = QLocale(*g_systemLocaleForTest);
    } else {
        // The first entry is the language the user prefers for interfaces, which can differ from
        // the locale used for dates and numbers.
        const QStringList preferred = QLocale::system().uiLanguages();
        locale = preferred.isEmpty() ? QLocale::system() : QLocale(preferred.first());
    }
    // Only the language part is passed on, so "pt-PT" and "pt-BR" both arrive as "pt". Until a
    // list has been loaded the built-in one is searched.
    return languageCodeForLocale(QLocale::languageToCode(locale.language()),
                                 g_languagesLoaded ? g_allLanguages : builtInLanguages());
}

// With the built-in list, "zh" matches the locale "cmn_hans" through its first part "cmn" and
// gives "CHS"; "nl" matches nothing and gives "S".
QString AppData::languageCodeForLocale(const QString& systemLanguage, const QList<QJsonObject>& languages) {
    // The catalogue's own code for the system's language: an entry of the languages list whose
    // "locale" is in that language. Where several are (Portuguese of Brazil and of Portugal,
    // Chinese scripts), the one most speakers of it read is taken.
    static const QHash<QString, QString> preferred{
        {QStringLiteral("es"), QStringLiteral("S")},   {QStringLiteral("en"), QStringLiteral("E")},
        {QStringLiteral("pt"), QStringLiteral("T")},   {QStringLiteral("fr"), QStringLiteral("F")},
        {QStringLiteral("it"), QStringLiteral("I")},   {QStringLiteral("de"), QStringLiteral("X")},
        {QStringLiteral("ko"), QStringLiteral("KO")},  {QStringLiteral("ja"), QStringLiteral("J")},
        {QStringLiteral("zh"), QStringLiteral("CHS")},
    };
    const QString want = systemLanguage.toLower();
    if (want.isEmpty())
        return QStringLiteral("S");
    static const QRegularExpression subtagSeparator(QStringLiteral("[-_]"));
    QStringList matches;
    for (const QJsonObject& entry : languages) {
        // A sign language can share its locale's first part with a spoken one and must not be
        // picked as the interface's language.
        if (entry.value(QStringLiteral("isSignLanguage")).toBool())
            continue;
        const QString locale = entry.value(QStringLiteral("locale")).toString().toLower();
        const QString primary = locale.section(subtagSeparator, 0, 0);
        // Mandarin is listed under its own tag; a Chinese system means it.
        if (primary == want || (want == QLatin1String("zh") && primary == QLatin1String("cmn")))
            matches << entry.value(QStringLiteral("code")).toString();
    }
    // Entries without a code come out as null strings; an empty string compares equal to a null
    // one, so both go.
    matches.removeAll(QString());
    const QString best = preferred.value(want);
    // The preferred code is used only if the list really has it; otherwise the first match in list
    // order is taken.
    if (!best.isEmpty() && matches.contains(best))
        return best;
    return matches.isEmpty() ? QStringLiteral("S") : matches.first();
}

void AppData::setSystemLocaleForTest(std::optional<QString> localeName) {
    g_systemLocaleForTest = std::move(localeName);
}

// The code is taken by value because the coroutine goes on after the caller's own string may be
// gone. The member changes at once, but JwApiService and the signals follow only when the store's
// write has finished. The code is not checked against the language list.
QCoro::Task<void> AppData::setLanguageAsync(QString code) {
    m_languageCode = code;
    co_await m_prefs->setString(kLanguageKey, code);
    JwApiService::setLanguage(code);
    emit languageCodeChanged();
    emit changed();
}

QCoro::Task<void> AppData::acceptLegalAsync() {
    // The member is already true while the write is pending; listeners hear of it afterwards.
    m_legalAccepted = true;
    co_await m_prefs->setBool(kLegalKey, true);
    emit legalAcceptedChanged();
    emit changed();
}

// Memory is emptied before the first wait, so readers see no history from then on. The signals
// come once, after both lists are written.
QCoro::Task<void> AppData::clearHistoryAsync() {
    m_watched.clear();
    m_videoProgress.clear();
    m_videoDurations.clear();
    co_await m_prefs->setStringList(kWatchedKey, {});
    co_await m_prefs->setStringList(kProgressKey, {});
    announceVideoStates();
}

int AppData::getVideoProgress(const QString& id) const {
    return m_videoProgress.value(id, 0);
}

// Returns a fraction, not a percentage: position 90 of length 600 gives 0.15. The recorded length
// has priority and lengthSeconds only stands in when there is none. The result is not limited to
// 1.
double AppData::getProgressPercentage(const QString& id, int lengthSeconds) const {
    const int length = m_videoDurations.value(id, lengthSeconds);
    if (length <= 0)
        return 0.0;
    return double(m_videoProgress.value(id, 0)) / double(length);
}

bool AppData::isWatched(const QString& id) const {
    return m_watched.value(id, false);
}

void AppData::recordVideoProgress(const QString& id, int positionSeconds, int lengthSeconds) {
    // An id holding ':' could not be read back from the "id:pos:len" form.
    if (id.isEmpty() || id.contains(u':')) {
        qCDebug(lcSettings).noquote()
            << QStringLiteral("Progress not recorded for an item id holding ':': ") + id;
        return;
    }
    // A negative position is stored as 0, so item "abc" at -3 of 600 seconds becomes "abc:0:600".
    const int position = std::max(0, positionSeconds);
    QString entry = id + u':' + QString::number(position);
    if (lengthSeconds > 0)
        entry += u':' + QString::number(lengthSeconds);

    QJsonArray kept;
    for (const QJsonValue& e : m_prefs->value(kProgressKey).toArray()) {
        // Drops earlier entries of this id, so the list holds one per item. The whole id is
        // compared: "ab" does not remove "abc:90". Entries that are not texts or have no ':' are
        // carried over untouched.
        if (!(e.isString() && e.toString().contains(u':') && progressEntryId(e.toString()) == id))
            kept.append(e);
    }
    kept.append(entry);
    m_prefs->setValueNow(kProgressKey, kept);

    m_videoProgress.insert(id, position);
    // Without a length the old one is removed too, so memory agrees with what loadProgress() would
    // read back from "id:position".
    if (lengthSeconds > 0)
        m_videoDurations.insert(id, lengthSeconds);
    else
        m_videoDurations.remove(id);
    emit videoProgressChanged();
    emit videoDurationsChanged();
    emit videoStateChanged(id);
    emit changed();
}

// Marking an item twice neither writes nor signals, so the stored list gets no duplicates from
// here.
void AppData::markWatched(const QString& id) {
    if (id.isEmpty() || m_watched.value(id, false))
        return;
    // Extends the stored list instead of rebuilding it from the hash, which would lose its order
    // and the entries that loadWatched() skipped.
    QJsonArray stored = m_prefs->value(kWatchedKey).toArray();
    stored.append(id);
    m_prefs->setValueNow(kWatchedKey, stored);
    m_watched.insert(id, true);
    emit watchedChanged();
    emit videoStateChanged(id);
    emit changed();
}

// Ends in one of three ways: the list is loaded, the built-in list takes its place, or, for a
// status other than 200, nothing changes.
QCoro::Task<void> AppData::loadLanguagesFromApiAsync() {
    if (g_languagesLoaded && !g_allLanguages.isEmpty())
        co_return;
    const QUrl url(Origins::catalog() + QStringLiteral("/mediator/v1/languages/E/web"));
    const HttpResponse response =
        co_await HttpClient::get(url, JwApiService::timeoutMs(), BodyCap::kLanguages);
    QString error = response.error;
    if (response.transportOk()) {
        if (response.status != 200)
            co_return; // the next call tries again
        // Decoded on a worker: the list of every language is a few hundred kilobytes.
        const auto parse = [body = response.body, &error] { return parseLanguages(body, &error); };
        auto languages = co_await QtConcurrent::run(parse);
        if (languages) {
            g_allLanguages = *languages;
            g_languagesLoaded = true;
            qCDebug(lcSettings).noquote()
                << QStringLiteral("Cargados %1 idiomas desde la API").arg(g_allLanguages.size());
            co_return;
        }
    }
    if (!response.overCap) // an answer over its cap has had its console line
        qCDebug(lcSettings).noquote() << QStringLiteral("Error cargando idiomas: ") + error;
    // Reached when the transfer failed or the answer did not parse. As the flag is then set and
    // the list is not empty, later calls return at the top and the built-in list stays in use.
    g_allLanguages = builtInLanguages();
    g_languagesLoaded = true;
}

// The signals go out whatever the outcome, even if nothing was fetched, so a listener has to read
// languagesLoaded() and the list itself.
QCoro::Task<void> AppData::loadLanguagesAndNotify() {
    co_await loadLanguagesFromApiAsync();
    emit allLanguagesChanged();
    emit languagesLoadedChanged();
    emit changed();
}

// Wraps the coroutine in a type that QML can wait for.
QCoro::QmlTask AppData::loadLanguagesFromApi() {
    return loadLanguagesAndNotify();
}

QList<QJsonObject> AppData::allLanguages() {
    return g_allLanguages;
}

bool AppData::languagesLoaded() {
    return g_languagesLoaded;
}

QVariantList AppData::allLanguagesForQml() const {
    QVariantList out;
    for (const QJsonObject& l : g_allLanguages)
        out << l.toVariantMap();
    return out;
}

// Falls back from the vernacular to the name and then to the code itself, which is also the answer
// while no list is loaded.
QString AppData::getLanguageName(const QString& code) {
    for (const QJsonObject& l : g_allLanguages) {
        if (l.value(QStringLiteral("code")).toString() != code)
            continue;
        const QString vernacular = l.value(QStringLiteral("vernacular")).toString();
        if (!vernacular.isEmpty())
            return vernacular;
        const QString name = l.value(QStringLiteral("name")).toString();
        return name.isEmpty() ? code : name;
    }
    return code;
}

// Contains each code that languageCodeForLocale() prefers, and "S", its last resort, so detection
// works without a network.
QList<QJsonObject> AppData::builtInLanguages() {
    return {
        language("S", "Spanish", QStringLiteral("español"), "es"),
        language("E", "English", QStringLiteral("English"), "en"),
        language("T", "Portuguese (Brazil)", QStringLiteral("Português (Brasil)"), "pt"),
        language("F", "French", QStringLiteral("Français"), "fr"),
        language("I", "Italian", QStringLiteral("Italiano"), "it"),
        language("X", "German", QStringLiteral("Deutsch"), "de"),
        language("KO", "Korean", QStringLiteral("한국어"), "ko"),
        language("J", "Japanese", QStringLiteral("日本語"), "ja"),
        language("CHS", "Chinese Mandarin (Simplified)", QStringLiteral("中文简体（普通话）"), "cmn_hans"),
    };
}

// Clears both together: the next load asks the network again. The locale set by
// setSystemLocaleForTest() stays.
void AppData::resetLanguagesForTest() {
    g_allLanguages.clear();
    g_languagesLoaded = false;
}
