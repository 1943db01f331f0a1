/*
 * Turns the address that a save dialog answered with into a file name and a readable folder.
 * savedFileAt() decodes the path and chooses between two readings: what follows "/document/" goes
 * to documentProviderFile(), which keeps the whole directory, while other paths go through split()
 * and keep only their last folder. It is all work on text; the disk is not consulted.
 */
#include "saved_file.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace qv {

namespace {

struct Split
{
    std::optional<QString> directory;
    QString name;
};

QString withoutLeading(QString text, QChar character)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == character)
        ++start;
    return text.mid(start);
}

// A path that ends in "/" names a folder: the whole of it is the directory
// and the name is the fall-back.
Split split(QString path, const QString &fallbackName)
{
    const bool folderOnly = path.endsWith(u'/');
    while (path.endsWith(u'/'))
        path.chop(1);
    if (folderOnly) {
        // "/sdcard/Music/" gives the directory "sdcard/Music" and the fall-back name; "/" alone
        // leaves no directory.
        const QString directory = withoutLeading(path, u'/');
        return {directory.isEmpty() ? std::nullopt : std::optional(directory), fallbackName};
    }
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {std::nullopt, path.isEmpty() ? fallbackName : path};
    const QString directory = withoutLeading(path.left(slash), u'/');
    const QString name = path.mid(slash + 1);
    return {
        directory.isEmpty() ? std::nullopt : std::optional(directory), name.isEmpty() ? fallbackName : name};
}

// The path with its percent-escapes decoded; the path as it came when they
// do not decode to UTF-8 text.
QString decodedPath(const QUrl &location)
{
    // "my%20file.pdf" becomes "my file.pdf", while "%FF.pdf" is not UTF-8 and stays as it is.
    const QString encoded = location.path(QUrl::FullyEncoded);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(QByteArray::fromPercentEncoding(encoded.toUtf8()));
    return utf8.hasError() ? encoded : decoded;
}

SavedFile documentProviderFile(const QString &id, const QString &fallbackName)
{
    // Only the first colon separates the kind; later ones stay in the path. "primary:Work/a.pdf"
    // gives "a.pdf" in "Work".
    const qsizetype colon = id.indexOf(u':');
    const QString kind = colon < 0 ? QString() : id.left(colon);
    const QString rest = colon < 0 ? id : id.mid(colon + 1);
    Split parts;
    if (kind == u"raw") {
        static const QRegularExpression storage(QStringLiteral("^/storage/emulated/\\d+/"));
        // "/storage/emulated/0/Download/a.pdf" is cut to "Download/a.pdf", so the folder reads
        // "Download".
        parts = split(QString(rest).remove(storage), fallbackName);
    } else if (kind == u"home") {
        parts = split(QStringLiteral("Documents/") + rest, fallbackName);
    } else if ((kind == u"msf" || kind.isEmpty()) && !rest.isEmpty()
        && std::all_of(rest.cbegin(), rest.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        // A bare number such as "msf:1234" holds no name to show. The test for an empty rest is
        // needed because std::all_of is true for an empty range.
        return {fallbackName, QStringLiteral("Download")};
    } else {
        parts = split(rest, fallbackName);
    }
    return {parts.name, parts.directory};
}

} // namespace

SavedFile savedFileAt(const QUrl &location, const QString &fallbackName)
{
    const QString path = decodedPath(location);
    static const QString documentPrefix = QStringLiteral("/document/");
    SavedFile saved;
    if (path.startsWith(documentPrefix)) {
        saved = documentProviderFile(path.mid(documentPrefix.size()), fallbackName);
    } else if (path.isEmpty()) {
        saved = {fallbackName, std::nullopt};
    } else {
        const Split parts = split(path, fallbackName);
        saved.name = parts.name;
        if (parts.directory) {
            const QString last = parts.directory->section(u'/', -1);
            if (last != u"File Provider Storage")
                saved.folder = last;
        }
    }
    // A doubled slash gets here: "/a//b.pdf" has the directory "a/", whose last section is empty.
    if (saved.folder && saved.folder->isEmpty())
        saved.folder.reset();
    return saved;
}

} // namespace qv
