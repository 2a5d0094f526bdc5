// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CategoryArtwork.h"

#include "app/ServiceRegistry.h"
#include "catalog/Artwork.h"
#include "offline/OfflineManager.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>

// The browsing pages' console lines (CategoryFetch.log in QML).
Q_LOGGING_CATEGORY(lcCategoryArtwork, "brelta.browse", QtDebugMsg)

CategoryArtwork::CategoryArtwork(QObject* parent) : QObject(parent) {}

// Nothing changes when the key is the same, so binding it again costs no new look-up. Otherwise
// the change is announced before lookUp() clears the old picture.
void CategoryArtwork::setCategoryKey(const QString& key) {
    if (m_key == key)
        return;
    m_key = key;
    emit categoryKeyChanged();
    lookUp();
}

void CategoryArtwork::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    lookUp();
}

void CategoryArtwork::setStoredFirst(bool storedFirst) {
    if (m_storedFirst == storedFirst)
        return;
    m_storedFirst = storedFirst;
    emit storedFirstChanged();
    lookUp();
}

// The new limit starts no look-up. lookUpStoredFirst() passes the value by copy to its fetch, so
// it counts from the next look-up on.
void CategoryArtwork::setLimitMs(int limitMs) {
    if (m_limitMs == limitMs)
        return;
    m_limitMs = limitMs;
    emit limitMsChanged();
}

namespace {

// The picture of a category response: its first subcategory's, else its first item's, else its
// own. From the stored copy a part without a picture is passed over and nullopt means "ask the
// network"; from a fetched one the first part present answers.
std::optional<QString> responseArtwork(const QJsonObject& response, bool storedPass) {
    const QJsonValue category = response.value(QStringLiteral("category"));
    if (!category.isObject())
        return storedPass ? std::nullopt : std::optional<QString>(QString());
    const QJsonObject c = category.toObject();
    const QJsonArray subs = c.value(QStringLiteral("subcategories")).toArray();
    const QJsonArray media = c.value(QStringLiteral("media")).toArray();
    // A fetched response is final, so the first part present decides even when its picture is "".
    // With a first subcategory that has no picture and a first item that has one, this pass gives
    // "" while the stored pass below gives the item's picture.
    if (!storedPass) {
        if (!subs.isEmpty())
            return Artwork::getImageUrl(subs.first());
        if (!media.isEmpty())
            return Artwork::getImageUrl(media.first());
        return Artwork::getImageUrl(c);
    }
    for (const QJsonArray& part : {subs, media}) {
        if (part.isEmpty())
            continue;
        const QString url = Artwork::getImageUrl(part.first());
        if (!url.isEmpty())
            return url;
    }
    const QString own = Artwork::getImageUrl(c);
    return own.isEmpty() ? std::nullopt : std::optional<QString>(own);
}

} // namespace

void CategoryArtwork::componentComplete() {
    m_complete = true;
    lookUp();
}

// Both fields are set before either signal, so a handler of urlChanged already reads answered as
// true. An empty url is an answer too: m_url does not change then, and answeredChanged alone tells
// that the look-up ended.
void CategoryArtwork::answer(const QString& url) {
    const bool urlChanges = m_url != url;
    const bool firstAnswer = !m_answered;
    m_url = url;
    m_answered = true;
    if (urlChanges)
        emit urlChanged();
    if (firstAnswer)
        emit answeredChanged();
}

void CategoryArtwork::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void CategoryArtwork::lookUp() {
    // Made from QML: the look-up waits until every initial property is set.
    if (!m_complete)
        return;
    // The number marks the newest look-up and rises even when the checks below stop it, so
    // disabling the element also drops a running one. If look-up 4 is still waiting when the key
    // changes, m_request becomes 5, and 4 returns later without touching the url or the spinner.
    const quint64 request = ++m_request;
    const bool hadAnswer = m_answered || !m_url.isEmpty();
    m_answered = false;
    m_url.clear();
    if (hadAnswer) {
        emit urlChanged();
        emit answeredChanged();
    }
    // A look-up overtaken by this one returns without clearing its spinner, so it is cleared here.
    setLoading(false);
    if (!m_enabled || m_key.isEmpty())
        return;
    if (m_storedFirst) {
        lookUpStoredFirst(request);
        return;
    }
    // A picture found earlier answers within this call, so loading never turns true for it.
    if (const auto cached = Artwork::cachedSubcategoryImage(m_key)) {
        answer(*cached);
        return;
    }
    // Read before this element makes its own request, so that a pending look-up here is one that
    // another started.
    setLoading(!Artwork::isSubcategoryImagePending(m_key));
    // The lambda captures nothing: the closure is gone after this statement while the coroutine
    // may still be waiting, whereas parameters are copied into the coroutine's own frame. The
    // QPointer turns null if the element is deleted meanwhile.
    [](QPointer<CategoryArtwork> self, QString key, quint64 request) -> QCoro::Task<> {
        QString url;
        try {
            url = co_await Artwork::getSubcategoryImage(key);
        } catch (...) {
            url.clear();
        }
        // The null check has to come first, since m_request belongs to an element that may be gone
        // after the wait.
        if (!self || request != self->m_request)
            co_return;
        if (url.isEmpty())
            qCDebug(lcCategoryArtwork).noquote()
                << QStringLiteral("Error cargando imagen para ") + key + QStringLiteral(": sin respuesta");
        // The answer goes out before loading drops, so a handler of loadingChanged finds answered
        // already true.
        self->answer(url);
        self->setLoading(false);
    }(this, m_key, request);
}

// Answers at once with "" when there is no offline manager, or with the stored picture when there
// is one. A stored copy without any picture counts as no copy and goes on to the fetch.
void CategoryArtwork::lookUpStoredFirst(quint64 request) {
    OfflineManager* offline = ServiceRegistry::instance().offlineManager();
    if (!offline) {
        answer(QString());
        return;
    }
    if (const auto stored = offline->cachedCategory(m_key)) {
        if (const auto url = responseArtwork(*stored, true)) {
            answer(*url);
            return;
        }
    }
    setLoading(true);
    [](QPointer<CategoryArtwork> self, QPointer<OfflineManager> offline, QString key, int limitMs,
       quint64 request) -> QCoro::Task<> {
        QString url;
        try {
            // The offline store keeps to the limit itself: past it the answer is {} (or the
            // stored copy, should the fetch have stored one meanwhile).
            if (offline)
                url = responseArtwork(co_await offline->fetchDataUnifiedAsync(key, limitMs), false)
                          .value_or(QString());
        } catch (...) {
            // A failed fetch ends as an empty answer, so answered still turns true and the spinner
            // stops.
            url.clear();
        }
        if (!self || request != self->m_request)
            co_return;
        self->answer(url);
        self->setLoading(false);
    }(this, offline, m_key, m_limitMs, request);
}
