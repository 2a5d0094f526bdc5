#include "offline/CatalogStore.h"

#include "offline/OfflineFiles.h"
#include "offline/OfflineLimits.h"

#include "platform/SignalWait.h"

#include <QCoroFuture>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QtConcurrent>
#include <optional>

namespace {
std::optional<QJsonObject> readCatalogFile(const QString& path) {
    QFile f(path);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    f.close();
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}
} // namespace

CatalogStore::CatalogStore(std::function<QString()> folder, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)), m_writer([this] {
          CoalescingFileWriter::Job job;
          job.path = filePath();
          if (job.path.isEmpty())
              job.error = QStringLiteral("no folder for %1").arg(QLatin1String(OfflineFiles::catalog));
          const QJsonObject snapshot = m_catalog; // shared, not copied
          job.encode = [snapshot] { return QJsonDocument(snapshot).toJson(QJsonDocument::Compact); };
          return job;
      }) {
    m_writer.hold(); // until the file has been read
    m_writer.setErrorHandler([this](const QString& e) { emit writeFailed(e); });
    m_idle.setSingleShot(true);
    m_deadline.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, &CatalogStore::writeNow);
    connect(&m_deadline, &QTimer::timeout, this, &CatalogStore::writeNow);
}

CatalogStore::~CatalogStore() {
    writeOutNow();
}

bool CatalogStore::writeOutNow() {
    if (m_idle.isActive() || m_deadline.isActive()) {
        m_idle.stop();
        m_deadline.stop();
        m_entriesOnDisk = m_catalog.size();
        m_writer.noteChanged();
    }
    return m_writer.writeOutNow();
}

QString CatalogStore::filePath() const {
    const QString folder = m_folder();
    return folder.isEmpty() ? QString() : folder + u'/' + QLatin1String(OfflineFiles::catalog);
}

void CatalogStore::store(const QString& key, const QJsonObject& data) {
    m_catalog.insert(key, data);
    if (m_loadState != Loaded)
        m_storedDuringLoad.insert(key);
    if (m_loadState == NotLoaded)
        load(); // stored before anyone read the file: read it first so nothing on disk is lost
    scheduleWrite();
}

void CatalogStore::clear() {
    m_catalog = QJsonObject();
    m_storedDuringLoad.clear();
    if (m_loadState != Loaded)
        m_clearedDuringLoad = true;
}

void CatalogStore::scheduleWrite() {
    if (m_catalog.size() >= 2 * m_entriesOnDisk) {
        writeNow();
        return;
    }
    m_idle.start(OfflineLimits::current().catalogWriteIdleMs);
    if (!m_deadline.isActive())
        m_deadline.start(OfflineLimits::current().catalogWriteMaxDelayMs);
}

void CatalogStore::writeNow() {
    m_idle.stop();
    m_deadline.stop();
    m_entriesOnDisk = m_catalog.size();
    m_writer.request();
}

QCoro::Task<bool> CatalogStore::flush() {
    if (m_idle.isActive() || m_deadline.isActive())
        writeNow();
    co_return co_await m_writer.flush();
}

QCoro::Task<bool> CatalogStore::load() {
    QPointer<CatalogStore> self(this);
    if (m_loadState == Loaded)
        co_return false;
    if (m_loadState == Loading) {
        co_await signalOrTimeout(this, &CatalogStore::loadedFromDisk);
        co_return true;
    }
    m_loadState = Loading;
    const QString path = filePath();
    std::optional<QJsonObject> loaded;
    if (!path.isEmpty())
        loaded = co_await QtConcurrent::run(readCatalogFile, path);
    if (!self)
        co_return false;
    const bool used = loaded.has_value() && !m_clearedDuringLoad;
    if (used) {
        QJsonObject merged = std::move(*loaded);
        m_entriesOnDisk = merged.size();
        for (const QString& key : std::as_const(m_storedDuringLoad))
            merged.insert(key, m_catalog.value(key));
        m_catalog = std::move(merged);
    }
    m_storedDuringLoad.clear();
    m_clearedDuringLoad = false;
    m_loadState = Loaded;
    m_writer.release();
    emit loadedFromDisk();
    co_return used;
}
