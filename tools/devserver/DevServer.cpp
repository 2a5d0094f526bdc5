// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "devserver/DevServer.h"

#include "devserver/HostileAnswers.h"
#include "devserver/HttpWire.h"
#include "devserver/SyntheticCatalog.h"

#include <QAbstractHttpServer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

// Serves sample catalogue, alert, token and media answers over local HTTP and spoils them on
// demand for tests. The HTTP front passes each request with its socket to handle, which sends
// control paths to the switches and logs the rest. An answer is then routed, altered by the
// switches whose patterns match its path, given headers and range handling, and its body passed to
// a BodyWriter. The switches are kept by path pattern, apart from the data, so clearing them
// leaves the catalogue, token and log as they were. Listening must come before answers that carry
// the server's own address.
Q_LOGGING_CATEGORY(lcDevServer, "brelta.devserver")

// Qt's request parsing and listening, with every request handed to DevServer together with its
// socket, so that answers can be delayed, cut short, streamed or dropped.
class DevHttpFront : public QAbstractHttpServer {
public:
    // The owner holds this object in a unique_ptr, so the plain pointer back to it stays valid for
    // the front's whole life.
    explicit DevHttpFront(DevServer* owner) : m_owner(owner) {}

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        m_owner->handle(request, socket);
        // True tells Qt that the request is taken, whatever happens to its socket later;
        // missingHandler therefore has nothing to do.
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    DevServer* m_owner;
};

namespace {
const QString kControl = QStringLiteral("/__control");
// Stands in the stored JSON wherever the server's own address belongs. It is replaced when
// answering, because the port is not known yet when the data is loaded.
const QByteArray kPlaceholder = QByteArrayLiteral("{{ORIGIN}}");
// Limits the language that alertsAnswer puts into a file name: no dot or slash can match, so
// "../x" finds no alerts.
const QRegularExpression kSafeName(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));

// Goes by the last suffix, in any case: "A.JPG" gives image/jpeg. applyHostile relies on the
// text/vtt result to recognise subtitle files.
QByteArray contentTypeFor(const QString& path) {
    const QString s = QFileInfo(path).suffix().toLower();
    if (s == QLatin1String("json"))
        return "application/json";
    if (s == QLatin1String("mp3"))
        return "audio/mpeg";
    if (s == QLatin1String("mp4"))
        return "video/mp4";
    if (s == QLatin1String("jpg") || s == QLatin1String("jpeg"))
        return "image/jpeg";
    if (s == QLatin1String("png"))
        return "image/png";
    if (s == QLatin1String("vtt"))
        return "text/vtt";
    return "application/octet-stream";
}

// One "bytes=" range of a resource of the given size. Several ranges are answered as the whole.
enum class RangeResult { None, Ok, Unsatisfiable };
// The result is half-open, begin included and end not. For 1000 bytes, "bytes=0-99" gives 0 and
// 100, "bytes=900-" gives 900 and 1000, "bytes=-200" gives 800 and 1000. None means the header is
// ignored and the whole is sent; begin and end are then left untouched.
RangeResult parseRange(const QByteArray& header, qint64 size, qint64* begin, qint64* end) {
    const QByteArray h = header.trimmed();
    if (!h.startsWith("bytes=") || h.contains(','))
        return RangeResult::None;
    const QByteArray bounds = h.mid(6).trimmed();
    const int dash = bounds.indexOf('-');
    if (dash < 0)
        return RangeResult::None;
    const QByteArray a = bounds.left(dash).trimmed();
    const QByteArray b = bounds.mid(dash + 1).trimmed();
    bool okA = true, okB = true;
    if (a.isEmpty()) { // the last b bytes
        // A well-formed count of zero is unsatisfiable, while text that is not a number makes the
        // header count as absent.
        const qint64 n = b.toLongLong(&okB);
        if (!okB || n <= 0)
            return okB ? RangeResult::Unsatisfiable : RangeResult::None;
        *begin = qMax<qint64>(0, size - n);
        *end = size;
    } else {
        const qint64 first = a.toLongLong(&okA);
        // An open end reads to the last byte; okB keeps its initial true because nothing was
        // parsed.
        const qint64 last = b.isEmpty() ? size - 1 : b.toLongLong(&okB);
        if (!okA || !okB || first < 0)
            return RangeResult::None;
        // Must come before the order check: "bytes=5000-" of 1000 bytes gets 999 as its last byte,
        // and would otherwise be ignored instead of refused.
        if (first >= size)
            return RangeResult::Unsatisfiable;
        if (last < first)
            return RangeResult::None;
        *begin = first;
        *end = qMin(last + 1, size);
    }
    // Catches an empty resource asked for its last bytes, where begin and end are both 0.
    return *begin < *end ? RangeResult::Ok : RangeResult::Unsatisfiable;
}
} // namespace

// The first header of that name wins, in any case. A missing header and an empty one both give an
// empty result; hasHeader tells them apart.
QByteArray DevServerRequest::header(const QByteArray& name) const {
    for (const auto& [k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

bool DevServerRequest::hasHeader(const QByteArray& name) const {
    return std::any_of(headers.cbegin(), headers.cend(),
                       [&](const auto& h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
}

DevServer::DevServer(QString dataDir, QObject* parent)
    : QObject(parent), m_dataDir(std::move(dataDir)), m_front(std::make_unique<DevHttpFront>(this)) {
    rotateToken();
    loadData();
}

// Legacy and current shapes live in different directories, so a change rereads the catalogue.
// Setting the value already in force does not touch the disk.
void DevServer::setLegacyShapes(bool legacy) {
    if (legacy == m_legacy)
        return;
    m_legacy = legacy;
    loadData();
}

// Replaces the token that alertsAnswer expects, so outside legacy mode a client holding the
// previous one gets 401 until it fetches the new one.
void DevServer::rotateToken() {
    // Shaped like the real one: header.payload.signature, base64url, "exp" a week ahead.
    const auto b64 = [](const QByteArray& b) {
        return b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    // Seconds, not milliseconds, as JWT times are counted. Two rotations in one second still give
    // different tokens because the serial goes into "jti".
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QByteArray header = R"({"alg":"HS256","typ":"JWT"})";
    const QByteArray payload = QJsonDocument(QJsonObject{{"iss", "brelta-devserver"},
                                                         {"iat", now},
                                                         {"exp", now + 7 * 24 * 3600},
                                                         {"jti", ++m_tokenSerial}})
                                   .toJson(QJsonDocument::Compact);
    // The signature part is a fixed text with the serial, not a computed HMAC; alertsAnswer
    // compares the whole token as a string.
    m_token = QString::fromLatin1(b64(header) + '.' + b64(payload) + '.' +
                                  b64("sample-signature-" + QByteArray::number(m_tokenSerial)));
}

// Defined here because the unique_ptr members need complete types to delete, and DevHttpFront is
// only defined in this file.
DevServer::~DevServer() = default;

// Port 0 lets the system pick a free one; m_port then holds the port really in use. A result of 0
// from the front means that listening failed.
bool DevServer::listen(quint16 port) {
    m_port = m_front->listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

QString DevServer::origin() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

// Fills four tables per language from one JSON file per category. m_answers also serves as the
// list of known languages: a language directory without a single readable category is absent from
// it and answers 404.
void DevServer::loadData() {
    m_answers.clear();
    m_categories.clear();
    m_mediaCounts.clear();
    m_keyOrder.clear();
    const QDir catalog(m_dataDir +
                       (m_legacy ? QStringLiteral("/legacy/catalog") : QStringLiteral("/catalog")));
    for (const QString& lang : catalog.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QDir dir(catalog.filePath(lang));
        for (const QFileInfo& fi : dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile f(fi.filePath());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            QJsonParseError err{};
            const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
            // A failed parse gives an empty document, so the object lookup is harmless and the
            // check below covers both bad JSON and a missing category.
            const QJsonObject cat = doc.object().value(QLatin1String("category")).toObject();
            if (err.error != QJsonParseError::NoError || cat.isEmpty()) {
                qCWarning(lcDevServer).noquote() << "Skipping unreadable category file" << fi.filePath();
                continue;
            }
            // The key inside the file counts; the file name without its suffix is only the
            // fallback.
            const QString key = cat.value(QLatin1String("key")).toString(fi.completeBaseName());
            m_answers[lang].insert(key, doc.toJson(QJsonDocument::Compact));
            m_categories[lang].insert(key, QJsonDocument(cat).toJson(QJsonDocument::Compact));
            // Counted once here so that pagedAnswer can return short categories without parsing
            // them.
            m_mediaCounts[lang].insert(key, int(cat.value(QLatin1String("media")).toArray().size()));
            // Files are read in name order, and this list keeps that order for the listings, which
            // the key tables do not promise.
            m_keyOrder[lang].append(key);
        }
    }
}

// Switches the category answers to generated ones. The loaded data stays in use for the list of
// known languages, and the real sample files supply sizes and checksums by file name.
void DevServer::setSynthetic(int mainKeys, int subcategories, int items) {
    m_synthetic = std::make_unique<SyntheticCatalog>(mainKeys, subcategories, items);
    QHash<QString, qint64> sizes;
    QHash<QString, QByteArray> md5s;
    const QDir media(m_dataDir + QStringLiteral("/files/media"));
    for (const QFileInfo& fi : media.entryInfoList(QDir::Files)) {
        sizes.insert(fi.fileName(), fi.size());
        QFile f(fi.filePath());
        QCryptographicHash hash(QCryptographicHash::Md5);
        // A file that cannot be read keeps its size entry but gets no checksum.
        if (f.open(QIODevice::ReadOnly) && hash.addData(&f)) // small sample files
            md5s.insert(fi.fileName(), hash.result().toHex());
    }
    m_synthetic->setFileSizes(std::move(sizes));
    m_synthetic->setFileChecksums(std::move(md5s));
}

// "3x4x50" gives 3, 4 and 50. "3x4", "0x4x50" and anything above 100000 are refused, and the
// outputs are written only when all three numbers are valid.
bool DevServer::parseSyntheticSize(const QString& text, int* mainKeys, int* subcategories, int* items) {
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 3)
        return false;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parts.at(i).toInt(&ok);
        if (!ok || v[i] < 1 || v[i] > 100000)
            return false;
    }
    *mainKeys = v[0];
    *subcategories = v[1];
    *items = v[2];
    return true;
}

QStringList DevServer::categoryKeys(const QString& lang) const {
    // Generated keys are the same for every language, so lang plays no part here.
    if (m_synthetic)
        return m_synthetic->keys();
    return m_keyOrder.value(lang);
}

QByteArray DevServer::withOrigin(QByteArray json) const {
    return json.replace(kPlaceholder, origin().toUtf8());
}

// ---------------------------------------------------------------------------------------------
// Faults

void DevServer::setStatus(const QString& pathPattern, int status) {
    // In all these switches -1 means not set by this pattern. It does not force the fault off: a
    // broader pattern that matches the same path can still supply one.
    faultEntry(pathPattern).status = status > 0 ? status : -1;
}
void DevServer::setDelay(const QString& pathPattern, int ms) {
    faultEntry(pathPattern).delayMs = ms > 0 ? ms : -1;
}
void DevServer::setMalformed(const QString& pathPattern, bool on) {
    faultEntry(pathPattern).malformed = on ? 1 : -1;
}
void DevServer::setTruncated(const QString& pathPattern, bool on) {
    faultEntry(pathPattern).truncated = on ? 1 : -1;
}
void DevServer::setDropConnection(const QString& pathPattern, bool on) {
    faultEntry(pathPattern).drop = on ? 1 : -1;
}
void DevServer::setThrottle(const QString& pathPattern, qint64 bytesPerSecond) {
    faultEntry(pathPattern).throttle = bytesPerSecond > 0 ? bytesPerSecond : -1;
}
// Empties every table of path switches. The token, the log, the generated catalogue, the legacy
// choice and an opened second address stay.
void DevServer::clearFaults() {
    m_faults.clear();
    m_localPaths.clear();
    m_hostile.clear();
    m_exhausting.clear();
    m_shaping.clear();
}

// Zero bytes is a real setting that cuts the answer right after its headers; only a negative
// number switches it off. A positive times limits how many answers are cut, otherwise there is no
// limit.
void DevServer::setDropAfter(const QString& pathPattern, qint64 bytes, int times) {
    Shaping& s = m_shaping[pathPattern];
    s.dropAfter = bytes < 0 ? -1 : bytes;
    s.dropTimes = times > 0 ? times : -1;
}

void DevServer::setCorruptBody(const QString& pathPattern, bool on, int times) {
    Shaping& s = m_shaping[pathPattern];
    s.corrupt = on ? 1 : -1;
    // The count is kept only while the switch is on; -1 means without limit.
    s.corruptTimes = on && times > 0 ? times : -1;
}

// Not a plain lookup: it uses up one of the counted uses, so it must be called once per answer.
DevServer::Shaping DevServer::takeShaping(const QString& path) {
    // The same precedence as faultFor: exact, then the longest prefix.
    QList<QPair<int, QString>> matching;
    for (auto it = m_shaping.cbegin(); it != m_shaping.cend(); ++it) {
        const QString& p = it.key();
        if (p.endsWith(QLatin1Char('*'))) {
            if (path.startsWith(p.chopped(1)))
                matching.append({int(p.size()) - 1, p});
        } else if (p == path) {
            // An exact pattern outranks a prefix of any length. Two different prefixes of one path
            // cannot be equally long, so the sort below has no ties to settle.
            matching.append({INT_MAX, p});
        }
    }
    std::sort(matching.begin(), matching.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    Shaping out;
    for (const auto& m : matching) {
        Shaping& s = m_shaping[m.second];
        // Only the pattern that supplies the value is charged; a broader one keeps its count. With
        // times 2, two answers are cut, then the entry turns itself off and broader patterns get
        // their turn.
        if (out.dropAfter < 0 && s.dropAfter >= 0) {
            out.dropAfter = s.dropAfter;
            if (s.dropTimes > 0 && --s.dropTimes == 0)
                s.dropAfter = -1;
        }
        if (out.corrupt < 0 && s.corrupt > 0) {
            out.corrupt = 1;
            if (s.corruptTimes > 0 && --s.corruptTimes == 0)
                s.corrupt = -1;
        }
    }
    return out;
}

// Gives the quoted ETag and the Last-Modified text for files and generated blobs. A plain body
// gets an empty pair, which send takes as having no validators.
QPair<QByteArray, QByteArray> DevServer::validatorsFor(const DevAnswer& a) {
    QDateTime modified;
    QByteArray tag;
    if (!a.filePath.isEmpty()) {
        const QFileInfo fi(a.filePath);
        modified = fi.lastModified().toUTC();
        // Size and modification time: a file replaced or rewritten gets another tag.
        tag = QByteArray::number(fi.size(), 16) + '-' +
              QByteArray::number(fi.lastModified().toMSecsSinceEpoch(), 16);
    } else if (a.blobSize >= 0) {
        modified = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC); // generated: never changes
        // The size alone identifies a blob: 4096 bytes give "blob-1000", in hexadecimal, so
        // repeated requests agree.
        tag = "blob-" + QByteArray::number(a.blobSize, 16);
    } else {
        return {};
    }
    // Uses the C locale because HTTP dates need English day and month names, whatever the system
    // language is. The blob date reads "Mon, 01 Jan 2024 00:00:00 GMT".
    return {'"' + tag + '"',
            QLocale::c().toString(modified, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1()};
}

DevServer::Fault DevServer::faultFor(const QString& path) const {
    // Exact patterns first, then prefixes from the longest.
    QList<QPair<int, QString>> matching;
    for (auto it = m_faults.cbegin(); it != m_faults.cend(); ++it) {
        const QString& p = it.key();
        if (p.endsWith(QLatin1Char('*'))) {
            const QString prefix = p.chopped(1);
            // The pattern "*" has an empty prefix and matches every path, with the lowest rank.
            if (path.startsWith(prefix))
                matching.append({int(prefix.size()), p});
        } else if (p == path) {
            matching.append({INT_MAX, p});
        }
    }
    std::sort(matching.begin(), matching.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    Fault out;
    for (const auto& m : matching) {
        const Fault& f = m_faults[m.second];
        // Filled from the strongest pattern down; a field already set is never overwritten.
        if (out.status < 0)
            out.status = f.status;
        if (out.delayMs < 0)
            out.delayMs = f.delayMs;
        if (out.malformed < 0)
            out.malformed = f.malformed;
        if (out.truncated < 0)
            out.truncated = f.truncated;
        if (out.drop < 0)
            out.drop = f.drop;
        if (out.throttle < 0)
            out.throttle = f.throttle;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Request log

int DevServer::requestCount(const QString& targetPrefix) const {
    // Matches the start of the whole target, query included; an empty prefix counts every logged
    // request.
    return int(std::count_if(m_log.cbegin(), m_log.cend(),
                             [&](const DevServerRequest& r) { return r.target.startsWith(targetPrefix); }));
}

QVariantList DevServer::requestLog() const {
    QVariantList out;
    for (const DevServerRequest& r : m_log) {
        QVariantMap headers;
        // The map holds one value per name, so of headers repeated with the same spelling the last
        // is shown.
        for (const auto& [k, v] : r.headers)
            headers.insert(QString::fromLatin1(k), QString::fromUtf8(v));
        out.append(QVariantMap{{QStringLiteral("method"), QString::fromLatin1(r.method)},
                               {QStringLiteral("path"), r.path},
                               {QStringLiteral("query"), r.query},
                               {QStringLiteral("target"), r.target},
                               {QStringLiteral("headers"), headers},
                               {QStringLiteral("bodyBytes"), m_bodyBytes.value(r.serial)}});
    }
    return out;
}

// Bodies still being sent lose their entry here; the handler in send looks for it before adding,
// so late bytes are not counted.
void DevServer::clearLog() {
    m_log.clear();
    m_bodyBytes.clear();
}

// ---------------------------------------------------------------------------------------------
// Requests

void DevServer::handle(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Turns Qt's request into the server's own copy, which the delayed answer can keep after the
    // request is gone.
    DevServerRequest req;
    switch (request.method()) {
    case QHttpServerRequest::Method::Get:
        req.method = "GET";
        break;
    case QHttpServerRequest::Method::Head:
        req.method = "HEAD";
        break;
    case QHttpServerRequest::Method::Post:
        req.method = "POST";
        break;
    case QHttpServerRequest::Method::Put:
        req.method = "PUT";
        break;
    case QHttpServerRequest::Method::Delete:
        req.method = "DELETE";
        break;
    default:
        // Any other method is still logged; route answers it with 405.
        req.method = "OTHER";
        break;
    }
    // Headers and body leave in separate writes: without this, Nagle's rule and the client's
    // delayed acknowledgement add ~40 ms to every answer.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const QUrl url = request.url();
    // Kept percent-encoded, as the log shows it. The steps that match patterns or find files
    // decode it first.
    req.path = url.path(QUrl::FullyEncoded);
    req.query = url.query(QUrl::FullyEncoded);
    req.target = req.query.isEmpty() ? req.path : req.path + QLatin1Char('?') + req.query;
    req.headers = request.headers();
    req.receivedMs = QDateTime::currentMSecsSinceEpoch();

    // Control requests are neither logged nor subject to faults, so a script can always clear a
    // fault set on every path, and its own calls do not change the counts.
    if (req.path == kControl || req.path.startsWith(kControl + QLatin1Char('/'))) {
        handleControl(req, request.body(), socket);
        return;
    }
    // The serial ties the log entry to its byte count. Both are made before any fault applies, so
    // dropped and delayed requests are counted too.
    req.serial = ++m_serial;
    m_bodyBytes.insert(req.serial, 0);
    m_log.append(req);
    emit requestReceived(req.target);

    // Faults are fixed when the request arrives: changing them during a delay does not affect this
    // answer. The shaping and hostile switches are read later, in send.
    const Fault fault = faultFor(url.path());
    // The socket may be deleted during the delay; the QPointer then becomes null.
    QPointer<QTcpSocket> guarded(socket);
    auto answer = [this, guarded, req, fault] {
        if (!guarded)
            return; // the client went away while we waited
        if (fault.drop > 0) {
            guarded->abort();
            return;
        }
        send(guarded, req, fault);
    };
    // A drop always goes through the timer, even with no delay, so the socket is not aborted while
    // handleRequest is still running. Without either fault the answer is sent at once.
    if (fault.delayMs > 0 || fault.drop > 0)
        QTimer::singleShot(qMax(0, fault.delayMs), this, answer);
    else
        answer();
}

// Picks the answer from method and path alone and sends nothing. The order matters: what no
// earlier branch claims ends up as a lookup in the sample files.
DevAnswer DevServer::route(const DevServerRequest& req) const {
    if (req.method != "GET" && req.method != "HEAD") {
        DevAnswer a = DevAnswer::json(R"({"status":405,"message":"Method Not Allowed"})", 405);
        a.extraHeaders.append(qMakePair(QByteArray("Allow"), QByteArray("GET, HEAD")));
        return a;
    }
    const QString path = QUrl::fromPercentEncoding(req.path.toUtf8());
    // Empty parts are dropped, so doubled or trailing slashes do not change the segment count.
    const QStringList seg = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    if (seg.size() >= 3 && seg[0] == QLatin1String("mediator") && seg[1] == QLatin1String("v1")) {
        if (seg[2] == QLatin1String("categories") && seg.size() == 4)
            return listingAnswer(seg[3]);
        if (seg[2] == QLatin1String("categories") && seg.size() == 5) {
            DevAnswer a = categoryAnswer(seg[3], seg[4]);
            // Only successful answers from the stored current-shape data are paged; legacy and
            // generated ones go out whole.
            if (a.status == 200 && !m_legacy && !m_synthetic)
                a.body = pagedAnswer(a.body, m_mediaCounts.value(seg[3]).value(seg[4]), req.query);
            return a;
        }
        // The language in the fourth segment is not looked at: every one gets the same list.
        if (seg[2] == QLatin1String("languages") && seg.size() == 5 && seg[4] == QLatin1String("web")) {
            QFile f(m_dataDir + QStringLiteral("/languages.json"));
            if (!f.open(QIODevice::ReadOnly))
                return DevAnswer::notFound();
            return DevAnswer::json(withOrigin(f.readAll()));
        }
        return mediatorNotFound();
    }
    if (path == QLatin1String("/apis/alerts/list"))
        return alertsAnswer(req);
    if (path == QLatin1String("/tokens/jwl-public.jwt")) {
        DevAnswer a;
        a.contentType = "text/plain";
        a.body = m_token.toLatin1();
        return a;
    }
    if (seg.size() == 3 && seg[0] == QLatin1String("synthetic") && seg[1] == QLatin1String("blob")) {
        const QString blobName = seg[2];
        // The name is the size in bytes: "/synthetic/blob/1048576.mp4" is 1 MiB sent as video/mp4,
        // and without a suffix it is plain octets. A name that is not a number gives 404.
        const int dot = blobName.indexOf(QLatin1Char('.'));
        bool ok = false;
        const qint64 size = (dot < 0 ? blobName : blobName.left(dot)).toLongLong(&ok);
        if (!ok || size < 0)
            return DevAnswer::notFound();
        DevAnswer a;
        a.contentType = dot < 0 ? QByteArray("application/octet-stream") : contentTypeFor(blobName);
        a.blobSize = size;
        // Allows Range requests, with the validators that send takes from the size.
        a.rangeable = true;
        return a;
    }
    return fileAnswer(path);
}

DevAnswer DevServer::mediatorNotFound() const {
    if (m_legacy)
        return DevAnswer::notFound();
    // The real service's answer to an unknown category or language: a list, not an object.
    return DevAnswer::json(
        R"([{"id":"6f1c0e52-9d8a-4c55-9b1e-0d3f5a7c2b10","title":"Not Found","status":404}])", 404);
}

DevAnswer DevServer::alertsAnswer(const DevServerRequest& req) const {
    // The whole header value must match, with the prefix "Bearer " and the current token. Legacy
    // mode asks for none.
    if (!m_legacy && req.header("Authorization") != "Bearer " + m_token.toLatin1())
        return DevAnswer::json(R"({"status":401,"message":"Unauthorized"})", 401);
    const QUrlQuery q(req.query);
    const QString lang = q.queryItemValue(QStringLiteral("lang"));
    QJsonArray alerts;
    if (kSafeName.match(lang).hasMatch()) {
        QFile f(m_dataDir + (m_legacy ? QStringLiteral("/legacy/alerts/") : QStringLiteral("/alerts/")) +
                lang + QStringLiteral(".json"));
        // A language without a file is not an error: the answer is 200 with an empty list.
        if (f.open(QIODevice::ReadOnly))
            alerts = QJsonDocument::fromJson(withOrigin(f.readAll()))
                         .object()
                         .value(QLatin1String("alerts"))
                         .toArray();
    }
    bool ok = false;
    const int limit = q.queryItemValue(QStringLiteral("limit")).toInt(&ok);
    // A missing, unreadable or negative limit keeps all alerts; 0 removes them all.
    while (ok && limit >= 0 && alerts.size() > limit)
        alerts.removeLast();
    return DevAnswer::json(QJsonDocument(QJsonObject{{"alerts", alerts}}).toJson(QJsonDocument::Compact));
}

// One page of an ondemand category: "offset" (default 0) and "limit" (default kPageLimit) of the
// query pick the media; "pagination" tells the whole count.
QByteArray DevServer::pagedAnswer(const QByteArray& body, int mediaCount, const QString& query) const {
    const QUrlQuery q(query);
    bool okOffset = false, okLimit = false;
    int offset = q.queryItemValue(QStringLiteral("offset")).toInt(&okOffset);
    int limit = q.queryItemValue(QStringLiteral("limit")).toInt(&okLimit);
    // A missing or unreadable offset counts as 0, as does a negative one.
    offset = okOffset ? qMax(0, offset) : 0;
    // A limit above 1000 is cut to 1000; zero, negative or unreadable values give the default.
    limit = okLimit && limit > 0 ? qMin(limit, 1000) : kPageLimit;
    // Uses the count from loadData, so the usual short category is answered without parsing its
    // JSON.
    if (offset == 0 && mediaCount <= limit) // the whole list fits: the stored answer as it is
        return body;
    QJsonObject answer = QJsonDocument::fromJson(body).object();
    QJsonObject category = answer.value(QLatin1String("category")).toObject();
    if (!category.contains(QLatin1String("media")))
        return body;
    const QJsonArray media = category.value(QLatin1String("media")).toArray();
    if (offset == 0 && media.size() <= limit)
        return body;
    QJsonArray page;
    // With 120 media, offset 100 and limit 50 give items 100 to 119. An offset past the end gives
    // an empty page that still tells the total. The sum is made in qsizetype so that a large
    // offset cannot overflow an int.
    for (qsizetype i = offset; i < media.size() && i < qsizetype(offset) + limit; ++i)
        page.append(media.at(i));
    category.insert(QLatin1String("media"), page);
    answer.insert(QLatin1String("category"), category);
    answer.insert(QLatin1String("pagination"),
                  QJsonObject{{"totalCount", media.size()}, {"offset", offset}, {"limit", limit}});
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

DevAnswer DevServer::categoryAnswer(const QString& lang, const QString& key) const {
    if (m_synthetic) {
        // Even generated categories are offered only for languages found in the data directory.
        if (!m_answers.contains(lang) || !m_synthetic->has(key))
            return mediatorNotFound();
        return DevAnswer::json(m_synthetic->answer(lang, key, origin()));
    }
    // An unknown language and an unknown key both end as an empty body, so one check covers them.
    const QByteArray body = m_answers.value(lang).value(key);
    if (body.isEmpty())
        return mediatorNotFound();
    return DevAnswer::json(withOrigin(body));
}

DevAnswer DevServer::listingAnswer(const QString& lang) const {
    if (!m_answers.contains(lang))
        return mediatorNotFound();
    if (!m_legacy) {
        // The real listing: the top-level categories only, without their contents.
        QJsonArray list;
        const QStringList keys = categoryKeys(lang);
        for (const QString& key : keys) {
            QJsonObject cat =
                QJsonDocument::fromJson(m_synthetic ? m_synthetic->categoryObject(lang, key, origin())
                                                    : withOrigin(m_categories.value(lang).value(key)))
                    .object();
            // A null or absent parent marks a top-level category; anything else is left out of the
            // list.
            const QJsonValue parent = cat.value(QLatin1String("parentCategory"));
            if (!parent.isNull() && !parent.isUndefined())
                continue;
            cat.remove(QLatin1String("subcategories"));
            cat.remove(QLatin1String("media"));
            cat.remove(QLatin1String("parentCategory"));
            list.append(cat);
        }
        // The language object is taken from the first category's stored answer; with no categories
        // it is empty.
        const QJsonObject language = QJsonDocument::fromJson(m_answers.value(lang).value(keys.value(0)))
                                         .object()
                                         .value("language")
                                         .toObject();
        return DevAnswer::json(QJsonDocument(QJsonObject{{"categories", list}, {"language", language}})
                                   .toJson(QJsonDocument::Compact));
    }
    // The legacy listing is one object with the category keys as names. It is put together as text
    // because a QJsonObject would sort the keys and lose the order of m_keyOrder.
    QByteArray out = QByteArrayLiteral("{\"categories\":{");
    const QStringList keys = categoryKeys(lang);
    for (int i = 0; i < keys.size(); ++i) {
        if (i)
            out += ',';
        // Wraps the key in an array to have it quoted and escaped, then cuts off the brackets:
        // ["abc"] becomes "abc".
        out += QJsonDocument(QJsonArray{keys.at(i)}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        out += ':';
        out += m_synthetic ? m_synthetic->categoryObject(lang, keys.at(i), origin())
                           : withOrigin(m_categories.value(lang).value(keys.at(i)));
    }
    out += "}}";
    return DevAnswer::json(out);
}

DevAnswer DevServer::fileAnswer(const QString& path) const {
    // Only files inside <data>/files, whatever the path spells.
    if (path.contains(QLatin1String("..")) || path.contains(QLatin1Char('\\')) || path.contains(QChar(0)))
        return DevAnswer::notFound();
    // The canonical path has its links resolved, which makes it comparable with the canonical path
    // of the file below. It is empty when the directory does not exist.
    const QString root = QDir(m_dataDir + QStringLiteral("/files")).canonicalPath();
    if (root.isEmpty())
        return DevAnswer::notFound();
    const QFileInfo fi(root + QDir::cleanPath(QLatin1Char('/') + path));
    const QString real = fi.canonicalFilePath();
    // The slash after the root matters: without it, a sibling directory such as "files-old" would
    // pass as being inside. A link that leads out of the root resolves to its target and is
    // refused here.
    if (real.isEmpty() || !real.startsWith(root + QLatin1Char('/')) || !fi.isFile())
        return DevAnswer::notFound();
    DevAnswer a;
    a.contentType = contentTypeFor(real);
    a.filePath = real;
    a.rangeable = true;
    return a;
}

// The steps build on each other: the routed answer is changed first, then replaced by a status or
// malformed fault, and only then are size, range and headers worked out. A body changed after the
// size is taken would no longer fit its Content-Length.
void DevServer::send(QTcpSocket* socket, const DevServerRequest& req, const Fault& fault) {
    // A true result means that the socket has been dealt with, so nothing more is written to it.
    if (sendExhausting(socket, req))
        return;
    DevAnswer a = route(req);
    withLocalPaths(QUrl::fromPercentEncoding(req.path.toUtf8()), &a);
    applyHostile(req, a);
    if (fault.status > 0) {
        a = DevAnswer::json(QStringLiteral(R"({"status":%1,"message":"%2"})")
                                .arg(fault.status)
                                .arg(QString::fromLatin1(httpReason(fault.status)))
                                .toUtf8(),
                            fault.status);
    }
    // Content-Length fits this short text, so the transfer completes and only the JSON parser
    // fails, unlike a truncated answer. A status fault on the same path keeps its code.
    if (fault.malformed > 0) // looks like the start of a category answer, but never ends
        a = DevAnswer::json(R"({"category": {"key": "broken", "name": "Broken answer", "media": [{"title": )",
                            fault.status > 0 ? fault.status : 200);

    BodyWriter::Kind kind = BodyWriter::Kind::Bytes;
    qint64 size = a.body.size();
    // A file path takes precedence over a blob size, and both over the body bytes.
    if (!a.filePath.isEmpty()) {
        kind = BodyWriter::Kind::File;
        size = QFileInfo(a.filePath).size();
    } else if (a.blobSize >= 0) {
        kind = BodyWriter::Kind::Pattern;
        size = a.blobSize;
    }

    int status = a.status;
    qint64 begin = 0, end = size;
    QList<QPair<QByteArray, QByteArray>> headers = a.extraHeaders;
    // Taken here once, before the HEAD check, so a HEAD request also uses up one of the counted
    // answers.
    const Shaping shaping = takeShaping(QUrl::fromPercentEncoding(req.path.toUtf8()));
    if (a.rangeable) {
        headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
        const auto [etag, lastModified] = validatorsFor(a);
        // The tag is empty for subtitles that applyHostile has rewritten in memory: they have
        // neither file nor blob size left.
        if (status == 200 && !etag.isEmpty()) {
            headers.append(qMakePair(QByteArray("ETag"), etag));
            headers.append(qMakePair(QByteArray("Last-Modified"), lastModified));
        }
        QByteArray range = req.header("Range");
        // A range only holds for the version the client names: any other gets the whole body.
        const QByteArray ifRange = req.header("If-Range").trimmed();
        if (!ifRange.isEmpty() && ifRange != etag && ifRange != lastModified)
            range.clear();
        if (status == 200 && !range.isEmpty()) {
            // For None nothing changes: status 200 and the full span stay.
            switch (parseRange(range, size, &begin, &end)) {
            case RangeResult::Ok:
                status = 206;
                // The header names the last byte, while end lies one past it: 0 and 100 of 1000
                // bytes give "bytes 0-99/1000".
                headers.append(qMakePair(QByteArray("Content-Range"), "bytes " + QByteArray::number(begin) +
                                                                          '-' + QByteArray::number(end - 1) +
                                                                          '/' + QByteArray::number(size)));
                break;
            case RangeResult::Unsatisfiable:
                status = 416;
                headers.append(qMakePair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(size)));
                // Switched to an empty byte body so that the writer does not open the file;
                // Content-Length becomes 0.
                kind = BodyWriter::Kind::Bytes;
                a.body.clear();
                begin = end = 0;
                break;
            case RangeResult::None:
                break;
            }
        }
    }

    const bool closeRequested = req.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
    // A drop limit only counts when it is below the length: 1000 bytes with a limit of 1000 are
    // sent whole.
    const bool truncate = fault.truncated > 0 || (shaping.dropAfter >= 0 && shaping.dropAfter < end - begin);
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + httpReason(status) + "\r\n";
    head += "Content-Type: " +
            (a.contentType.isEmpty() ? QByteArray("application/octet-stream") : a.contentType) + "\r\n";
    // Always the full length, even when the body will be cut, so that the client can tell that
    // bytes are missing.
    head += "Content-Length: " + QByteArray::number(end - begin) + "\r\n";
    for (const auto& [k, v] : headers)
        head += k + ": " + v + "\r\n";
    head += (closeRequested || truncate) ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    head += "\r\n";
    socket->write(head);

    if (req.method == "HEAD") {
        // A HEAD answer has the same headers but no body, so a promised close has to be carried
        // out here instead of by the writer.
        if (closeRequested || truncate)
            socket->disconnectFromHost();
        return;
    }
    // For the span 200 to 1000, truncation stops at 600. A drop limit of 100 brings that down to
    // 300: the earlier stop wins.
    qint64 stop = end;
    if (fault.truncated > 0)
        stop = begin + (end - begin) / 2;
    if (shaping.dropAfter >= 0)
        stop = qMin(stop, begin + shaping.dropAfter);
    auto* writer = new BodyWriter(socket, kind, a.body, a.filePath, begin, stop, closeRequested || truncate,
                                  qMax<qint64>(0, fault.throttle), shaping.corrupt > 0);
    // Connected before start so that the first bytes are counted too. The serial is copied because
    // req does not outlive this call.
    connect(writer, &BodyWriter::sent, this, [this, serial = req.serial](qint64 bytes) {
        const auto it = m_bodyBytes.find(serial);
        if (it != m_bodyBytes.end()) // not when the log was cleared meanwhile
            *it += bytes;
    });
    writer->start();
}

// ---------------------------------------------------------------------------------------------
// Control endpoint for scripts: "/__control/<switch>?path=<pattern>&..." (GET or POST).

void DevServer::handleControl(const DevServerRequest& req, const QByteArray& body, QTcpSocket* socket) {
    QUrlQuery q(req.query);
    // Parameters of the form body are added after those of the query, so for single values the
    // query comes first.
    if (req.method == "POST" && !body.isEmpty()) // a form body counts like the query
        for (const auto& item : QUrlQuery(QString::fromUtf8(body)).queryItems(QUrl::FullyDecoded))
            q.addQueryItem(item.first, item.second);
    // "/__control/delay" gives "delay". The bare control path gives an empty action, which falls
    // under the missing-path check.
    const QString action = req.path.mid(kControl.size() + 1);
    const QString pattern = q.queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded);
    // Switches default to on: only "on=0" turns one off.
    const bool on = q.queryItemValue(QStringLiteral("on")) != QLatin1String("0");
    // A missing or unreadable number is 0, which the status, delay and throttle setters take as
    // off.
    auto number = [&](const char* name) { return q.queryItemValue(QString::fromLatin1(name)).toLongLong(); };

    int status = 200;
    QByteArray out = R"({"ok":true})";
    // An unknown switch counts as needing a path, so without one it gets 400 and only with one the
    // 404 at the end.
    const bool needsPath = action != QLatin1String("clear") && action != QLatin1String("log") &&
                           action != QLatin1String("clearlog") && action != QLatin1String("count") &&
                           action != QLatin1String("rotatetoken");
    if (needsPath && pattern.isEmpty()) {
        status = 400;
        out = R"({"ok":false,"message":"missing path"})";
    } else if (exhaustingControl(action, pattern, [&](const char* name) {
                   // When this call returns true the branch is empty on purpose: the action is
                   // done and the prepared "ok" answer goes out. hostileControl works the same way
                   // below.
                   return q.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
               })) {
    } else if (action == QLatin1String("status")) {
        setStatus(pattern, int(number("code")));
    } else if (action == QLatin1String("delay")) {
        setDelay(pattern, int(number("ms")));
    } else if (action == QLatin1String("malformed")) {
        setMalformed(pattern, on);
    } else if (action == QLatin1String("truncate")) {
        setTruncated(pattern, on);
    } else if (action == QLatin1String("drop")) {
        setDropConnection(pattern, on);
    } else if (action == QLatin1String("dropafter")) {
        // Off is passed as -1, since 0 bytes would mean a cut right after the headers.
        setDropAfter(pattern, on ? number("bytes") : -1, int(number("times")));
    } else if (action == QLatin1String("corrupt")) {
        setCorruptBody(pattern, on, int(number("times")));
    } else if (action == QLatin1String("throttle")) {
        setThrottle(pattern, number("bps"));
    } else if (action == QLatin1String("localpaths")) {
        // Each parameter may be repeated to give several values; off passes empty lists.
        setLocalPaths(
            pattern, on ? q.allQueryItemValues(QStringLiteral("image"), QUrl::FullyDecoded) : QStringList(),
            on ? q.allQueryItemValues(QStringLiteral("subtitles"), QUrl::FullyDecoded) : QStringList());
    } else if (hostileControl(action, pattern, q)) {
    } else if (action == QLatin1String("clear")) {
        clearFaults();
    } else if (action == QLatin1String("rotatetoken")) {
        rotateToken();
    } else if (action == QLatin1String("clearlog")) {
        clearLog();
    } else if (action == QLatin1String("count")) {
        out =
            QByteArray(R"({"count":)") +
            QByteArray::number(requestCount(q.queryItemValue(QStringLiteral("prefix"), QUrl::FullyDecoded))) +
            '}';
    } else if (action == QLatin1String("log")) {
        out = QJsonDocument(QJsonObject{{"requests", QJsonArray::fromVariantList(requestLog())}})
                  .toJson(QJsonDocument::Compact);
    } else {
        status = 404;
        out = R"({"ok":false,"message":"unknown switch"})";
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + httpReason(status) + "\r\n";
    head +=
        "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(out.size()) + "\r\n\r\n";
    socket->write(head + out);
}

// ---------------------------------------------------------------------------------------------
// Hostile answers

void DevServer::setHtmlText(const QString& pathPattern, bool on) {
    m_hostile[pathPattern].html = on ? 1 : -1;
}

void DevServer::setLocalAddresses(const QString& pathPattern, bool on, bool asPaths) {
    // 1 and 2 are both on and differ in form: 2 makes applyHostile ask for plain paths. -1 is not
    // set.
    m_hostile[pathPattern].local = on ? (asPaths ? 2 : 1) : -1;
}

void DevServer::setOtherHostRedirect(const QString& pathPattern, bool on) {
    // The second address is opened on first use and then kept, which needs the server to be
    // listening already. Later calls find the port set and skip this.
    if (on && m_otherHostPort == 0 && m_port != 0) {
        // The same port when it is free there, so that only the host differs.
        const QHostAddress other(QStringLiteral("127.0.0.2"));
        m_otherHostPort = m_front->listen(other, m_port);
        if (m_otherHostPort == 0)
            m_otherHostPort = m_front->listen(other, 0);
        if (m_otherHostPort == 0)
            qCWarning(lcDevServer) << "Cannot listen on 127.0.0.2: the redirect switch has no target";
    }
    // Stored even when no second port could be opened; applyHostile checks the port before it
    // redirects.
    m_hostile[pathPattern].otherHost = on ? 1 : -1;
}

QString DevServer::otherHostOrigin() const {
    return m_otherHostPort == 0 ? QString() : QStringLiteral("http://127.0.0.2:%1").arg(m_otherHostPort);
}

// Both addresses feed the same front, so the Host header is what tells them apart.
bool DevServer::isOtherHost(const DevServerRequest& req) const {
    return m_otherHostPort != 0 && req.header("Host") == "127.0.0.2:" + QByteArray::number(m_otherHostPort);
}

int DevServer::otherHostRequestCount() const {
    return int(std::count_if(m_log.cbegin(), m_log.cend(),
                             [this](const DevServerRequest& r) { return isOtherHost(r); }));
}

DevServer::Hostile DevServer::hostileFor(const QString& path) const {
    Hostile out;
    // The first pattern that sets a field wins, so the order given by matchingPatterns decides the
    // precedence.
    for (const QString& p : hostile::matchingPatterns(m_hostile.keys(), path)) {
        const Hostile& h = m_hostile[p];
        if (out.html < 0)
            out.html = h.html;
        if (out.local < 0)
            out.local = h.local;
        if (out.otherHost < 0)
            out.otherHost = h.otherHost;
    }
    return out;
}

void DevServer::applyHostile(const DevServerRequest& req, DevAnswer& a) const {
    if (m_hostile.isEmpty())
        return;
    const Hostile h = hostileFor(QUrl::fromPercentEncoding(req.path.toUtf8()));
    // A request that already reached the other host gets its real answer; redirecting it again
    // would loop forever.
    if (h.otherHost > 0 && m_otherHostPort != 0 && !isOtherHost(req)) {
        a = DevAnswer::json(R"({"status":302,"message":"Found"})", 302);
        a.extraHeaders.append(qMakePair(QByteArray("Location"), (otherHostOrigin() + req.target).toUtf8()));
        return;
    }
    // Only JSON held in memory is rewritten; JSON served from a sample file goes out unchanged.
    const bool json = a.contentType.startsWith("application/json") && a.filePath.isEmpty();
    if (h.html > 0 && json)
        a.body = hostile::withHtmlText(a.body, beaconUrl());
    if (h.html > 0 && a.contentType == "text/vtt" && !a.filePath.isEmpty()) {
        QFile f(a.filePath);
        if (f.open(QIODevice::ReadOnly)) {
            a.body = hostile::withHtmlCues(f.readAll(), beaconUrl());
            // Without this, send would still pick the file and ignore the rewritten body. When the
            // file cannot be opened, the answer stays as routed.
            a.filePath.clear();
        }
    }
    if (h.local > 0 && json)
        a.body = hostile::withLocalAddresses(
            a.body, origin(), QDir(m_dataDir + QStringLiteral("/files")).canonicalPath(), h.local == 2);
}

// Tells handleControl whether the action was one of these three; false lets the chain go on to the
// remaining switches.
bool DevServer::hostileControl(const QString& action, const QString& pattern, const QUrlQuery& q) {
    const bool on = q.queryItemValue(QStringLiteral("on")) != QLatin1String("0");
    if (action == QLatin1String("htmltext"))
        setHtmlText(pattern, on);
    else if (action == QLatin1String("localaddresses"))
        setLocalAddresses(pattern, on, q.queryItemValue(QStringLiteral("form")) == QLatin1String("path"));
    else if (action == QLatin1String("otherhost"))
        setOtherHostRedirect(pattern, on);
    else
        return false;
    return true;
}
