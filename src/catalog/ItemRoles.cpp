#include "catalog/ItemRoles.h"

#include "catalog/Artwork.h"
#include "catalog/CatalogJson.h"

#include <QJsonArray>
#include <cmath>

static_assert(ItemRoles::Item == Qt::UserRole + 1);

namespace ItemRoles {

QHash<int, QByteArray> names() {
    return {{Item, "item"},         {Group, "group"},     {ModelData, "modelData"},
            {ItemId, "itemId"},     {Title, "title"},     {DetailText, "detailText"},
            {ImageUrl, "imageUrl"}, {IsVideo, "isVideo"}, {Current, "current"}};
}

QVariant value(int role, const QJsonObject& item, const QString& group, const QString& caption) {
    switch (role) {
    case ItemId:
        return itemId(item);
    case Title:
        return safeString(item.value(QLatin1String("title")));
    case DetailText: {
        const QString duration = durationText(item);
        return caption.isEmpty() ? duration : duration + QStringLiteral(" · ") + caption;
    }
    case ImageUrl:
        return Artwork::getImageUrl(item);
    case IsVideo:
        return isVideo(item, group);
    default:
        return {};
    }
}

QString durationText(const QJsonObject& item) {
    const QJsonValue formatted = item.value(QLatin1String("durationFormatted"));
    if (!formatted.isUndefined() && !formatted.isNull())
        return safeString(formatted);
    const QJsonValue duration = item.value(QLatin1String("duration"));
    double seconds = qQNaN();
    if (duration.isDouble()) {
        seconds = duration.toDouble();
    } else if (duration.isBool()) {
        seconds = duration.toBool() ? 1 : 0;
    } else if (duration.isString() && !duration.toString().isEmpty()) {
        // As a script reads a number from a text: blanks alone are 0.
        const QString text = duration.toString().trimmed();
        bool ok = false;
        const double n = text.toDouble(&ok);
        if (text.isEmpty())
            seconds = 0;
        else if (ok)
            seconds = n;
    }
    if (!std::isfinite(seconds) || seconds < 0)
        return {};
    // Far beyond any real length, but still a whole number of seconds.
    const qint64 total = qint64(std::floor(std::min(seconds, 1e15)));
    const qint64 h = total / 3600;
    const qint64 m = (total % 3600) / 60;
    const QString ss = QStringLiteral("%1").arg(total % 60, 2, 10, QLatin1Char('0'));
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(ss);
    return QStringLiteral("%1:%2").arg(m).arg(ss);
}

bool isVideo(const QJsonObject& item, const QString& group) {
    if (group == QLatin1String("video"))
        return true;
    if (group == QLatin1String("audio"))
        return false;
    const QJsonArray files = item.value(QLatin1String("files")).toArray();
    if (files.isEmpty())
        return false;
    const QString mime = files.first().toObject().value(QLatin1String("mimetype")).toString();
    return mime.startsWith(QLatin1String("video/"));
}

QJsonObject objectOf(const QVariant& item) {
    if (item.metaType() == QMetaType::fromType<QJsonObject>())
        return item.toJsonObject();
    return QJsonObject::fromVariantMap(item.toMap());
}

} // namespace ItemRoles
