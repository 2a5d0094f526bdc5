#include "catalog/MediaListCut.h"

#include <cstring>

namespace {
// A cursor over the text: every step answers false when the text ends or is not what it should
// be there, and then the caller gives up.
struct Scan {
    const char* p;
    const char* end;

    void spaces() {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }
    bool at(char c) {
        spaces();
        return p < end && *p == c;
    }
    bool take(char c) {
        if (!at(c))
            return false;
        ++p;
        return true;
    }
    // p at an opening quote: past the closing one. Sets *from and *to around the text between,
    // *from null when it holds an escape (a key is compared as written, or not at all).
    bool string(const char** from = nullptr, const char** to = nullptr) {
        if (!at('"'))
            return false;
        const char* start = ++p;
        while (p < end) {
            const char* stop = static_cast<const char*>(std::memchr(p, '"', size_t(end - p)));
            if (!stop)
                return false;
            qsizetype slashes = 0;
            for (const char* b = stop - 1; b >= start && *b == '\\'; --b)
                ++slashes;
            p = stop + 1;
            if (slashes % 2 == 0) {
                if (from && to) {
                    const bool escaped = std::memchr(start, '\\', size_t(stop - start)) != nullptr;
                    *from = escaped ? nullptr : start;
                    *to = stop;
                }
                return true;
            }
        }
        return false;
    }
    // Past one value of any kind; nesting counted, not checked (the decoder checks it).
    bool value() {
        spaces();
        if (p >= end)
            return false;
        if (*p == '"')
            return string();
        if (*p != '{' && *p != '[') {
            const char* start = p;
            while (p < end && *p != ',' && *p != '}' && *p != ']' && *p != ' ' && *p != '\n' && *p != '\r' &&
                   *p != '\t')
                ++p;
            return p > start;
        }
        int depth = 0;
        while (p < end) {
            switch (*p) {
            case '"':
                if (!string())
                    return false;
                continue;
            case '{':
            case '[':
                ++depth;
                break;
            case '}':
            case ']':
                if (--depth == 0) {
                    ++p;
                    return true;
                }
                break;
            default:
                break;
            }
            ++p;
        }
        return false;
    }
    // At an object: calls member(key, keyLength) with p at each member's value, which must leave
    // p past the value. Keys with escapes come as null.
    template <typename Member> bool members(Member member) {
        if (!take('{'))
            return false;
        if (take('}'))
            return true;
        for (;;) {
            const char* key = nullptr;
            const char* keyEnd = nullptr;
            if (!string(&key, &keyEnd) || !take(':'))
                return false;
            if (!member(key, key ? keyEnd - key : 0))
                return false;
            if (take(','))
                continue;
            return take('}');
        }
    }
};

bool named(const char* key, qsizetype length, const char* name) {
    return key && length == qsizetype(std::strlen(name)) && std::memcmp(key, name, size_t(length)) == 0;
}
} // namespace

QByteArray cutCategoryMedia(const QByteArray& text, qsizetype maxItems) {
    if (maxItems < 0)
        return text;
    Scan s{text.constData(), text.constData() + text.size()};
    // Where the part to drop begins and ends: after the last kept item (its comma too), up to
    // the list's closing bracket.
    const char* dropFrom = nullptr;
    const char* dropTo = nullptr;
    // A key written with escapes, or a name given twice, could be the list the decoder keeps:
    // such a text is left whole.
    bool unsure = false;
    int categories = 0;
    const bool followed = s.members([&](const char* key, qsizetype length) {
        if (!key)
            unsure = true;
        if (!named(key, length, "category"))
            return s.value();
        if (++categories > 1 || !s.at('{')) {
            unsure = true;
            return s.value();
        }
        int lists = 0;
        return s.members([&](const char* inner, qsizetype innerLength) {
            if (!inner)
                unsure = true;
            if (!named(inner, innerLength, "media"))
                return s.value();
            if (++lists > 1 || !s.at('[')) {
                unsure = true;
                return s.value();
            }
            s.take('[');
            if (s.take(']'))
                return true;
            for (qsizetype n = 0;; ++n) {
                if (n == maxItems)
                    dropFrom = n == 0 ? s.p : s.p - 1; // the comma before this item goes too
                if (!s.value())
                    return false;
                if (s.take(','))
                    continue;
                if (!s.at(']'))
                    return false;
                if (dropFrom)
                    dropTo = s.p;
                s.take(']');
                return true;
            }
        });
    });
    if (!followed || unsure || !dropFrom || !dropTo)
        return text;
    s.spaces();
    if (s.p != s.end) // something after the object: not an answer to change
        return text;
    const qsizetype from = dropFrom - text.constData();
    const qsizetype to = dropTo - text.constData();
    QByteArray out;
    out.reserve(text.size() - (to - from));
    out.append(text.constData(), from);
    out.append(text.constData() + to, text.size() - to);
    return out;
}
