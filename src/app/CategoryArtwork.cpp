#include "app/CategoryArtwork.h"

#include "catalog/Artwork.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <QPointer>

// The browsing pages' console lines (CategoryFetch.log in QML).
Q_LOGGING_CATEGORY(lcCategoryArtwork, "brelta.browse", QtDebugMsg)

CategoryArtwork::CategoryArtwork(QObject* parent) : QObject(parent) {}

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

void CategoryArtwork::componentComplete() {
    m_complete = true;
    lookUp();
}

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
    const quint64 request = ++m_request;
    const bool hadAnswer = m_answered || !m_url.isEmpty();
    m_answered = false;
    m_url.clear();
    if (hadAnswer) {
        emit urlChanged();
        emit answeredChanged();
    }
    setLoading(false);
    if (!m_enabled || m_key.isEmpty())
        return;
    if (const auto cached = Artwork::cachedSubcategoryImage(m_key)) {
        answer(*cached);
        return;
    }
    setLoading(!Artwork::isSubcategoryImagePending(m_key));
    [](QPointer<CategoryArtwork> self, QString key, quint64 request) -> QCoro::Task<> {
        QString url;
        try {
            url = co_await Artwork::getSubcategoryImage(key);
        } catch (...) {
            url.clear();
        }
        if (!self || request != self->m_request)
            co_return;
        if (url.isEmpty())
            qCDebug(lcCategoryArtwork).noquote()
                << QStringLiteral("Error cargando imagen para ") + key + QStringLiteral(": sin respuesta");
        self->answer(url);
        self->setLoading(false);
    }(this, m_key, request);
}
