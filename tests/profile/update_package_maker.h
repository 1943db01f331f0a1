/*
 * Builds signed update packages in memory, so that tests need no tar, gzip or signing tool. A list
 * of TarEntry values, written by hand or taken from installTreeOf, goes through tarOf, then
 * gzipOf, and TestSigningKey signs whatever bytes it is handed. The functions keep no state; only
 * the key object does, so signature and public key must come from the same object.
 */
#pragma once

// Makes update packages for the tests: a tar written entry by entry,
// gzip-compressed, and signed with a test key.

#include <QByteArray>
#include <QList>
#include <QString>

#include <openssl/evp.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace qvtest {

// The type decides which fields matter: a file uses content, a link uses link and leaves content
// empty, and an 'L' entry carries the long name as its content.
struct TarEntry
{
    QByteArray name;
    // '0' file, '5' folder, '2' link, '1' hard link, 'L' a long name for the next.
    char type = '0';
    QByteArray content;
    QByteArray link;
    int mode = 0644;
};

// Pads to width - 1 octal digits and ends with a NUL: mode 0644 at width 8 becomes "0000644" and
// the NUL. The value must fit those digits, or the field grows and shifts the rest of the header.
inline QByteArray tarOctal(qint64 value, int width)
{
    QByteArray digits = QByteArray::number(value, 8);
    return QByteArray(width - 1 - digits.size(), '0') + digits + '\0';
}

inline QByteArray tarOf(const QList<TarEntry> &entries)
{
    QByteArray tar;
    for (const TarEntry &entry : entries) {
        QByteArray header(512, '\0');
        // Each replacement is as long as the range it replaces, which keeps the header at 512
        // bytes. Names over 100 bytes are cut here, so they need an 'L' entry before them.
        header.replace(0, qMin<qsizetype>(entry.name.size(), 100), entry.name.left(100));
        header.replace(100, 8, tarOctal(entry.mode, 8));
        header.replace(108, 8, tarOctal(0, 8));
        header.replace(116, 8, tarOctal(0, 8));
        header.replace(124, 12, tarOctal(entry.content.size(), 12));
        header.replace(136, 12, tarOctal(0, 12));
        // The checksum is defined over a header whose own checksum field holds eight spaces, so
        // these must be in place before the sum is taken.
        header.replace(148, 8, QByteArray(8, ' '));
        header[156] = entry.type;
        header.replace(157, qMin<qsizetype>(entry.link.size(), 100), entry.link.left(100));
        // The length is given because the NUL belongs to the field; a plain literal would stop
        // before it and shorten the header.
        header.replace(257, 6, QByteArray("ustar\0", 6));
        header.replace(263, 2, "00");
        qint64 sum = 0;
        for (char byte : header)
            sum += quint8(byte);
        header.replace(148, 8, tarOctal(sum, 7) + ' ');
        tar += header + entry.content;
        // Content is filled up to a whole 512-byte block: 10 bytes get 502 more, while 0 or 512
        // bytes get none thanks to the outer remainder.
        tar += QByteArray((512 - entry.content.size() % 512) % 512, '\0');
    }
    return tar + QByteArray(1024, '\0');
}

inline QByteArray gzipOf(const QByteArray &data)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY)
        != Z_OK)
        throw std::runtime_error("deflateInit2");
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    // All input goes in with one call, so the buffer must hold the whole result; anything but
    // Z_STREAM_END means it did not. The stream is released before that is checked, so the throw
    // leaks nothing.
    const int result = deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate");
    return out;
}

// An Ed25519 key pair made for one test.
class TestSigningKey
{
public:
    TestSigningKey()
    {
        EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY *key = nullptr;
        if (!context || EVP_PKEY_keygen_init(context) != 1 || EVP_PKEY_keygen(context, &key) != 1)
            throw std::runtime_error("Ed25519 key");
        EVP_PKEY_CTX_free(context);
        m_key.reset(key);
    }

    QByteArray publicKey() const
    {
        QByteArray raw(32, '\0');
        size_t length = 32;
        EVP_PKEY_get_raw_public_key(m_key.get(), reinterpret_cast<unsigned char *>(raw.data()), &length);
        return raw;
    }

    QByteArray sign(const QByteArray &data) const
    {
        QByteArray signature(64, '\0');
        size_t length = 64;
        EVP_MD_CTX *context = EVP_MD_CTX_new();
        // Ed25519 does its own hashing, so no digest is named, and the data must be signed in one
        // call rather than in pieces.
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key.get());
        EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &length,
            reinterpret_cast<const unsigned char *>(data.data()), size_t(data.size()));
        EVP_MD_CTX_free(context);
        return signature;
    }

private:
    struct Free
    {
        void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
    };
    std::unique_ptr<EVP_PKEY, Free> m_key;
};

// A small install tree of build `build`: the program (a script that writes
// "started <build>" into `startedFile`), a library and a link to it.
inline QList<TarEntry> installTreeOf(int build, const QByteArray &startedFile)
{
    // Folder bin/ comes before the program in it, and the link's target is relative to lib/. The
    // script puts startedFile in single quotes, so that path must not contain one.
    return {
        {"qv-build", '0', QByteArray::number(build) + '\n', {}, 0644},
        {"bin/", '5', {}, {}, 0755},
        {"bin/lumenpad-quorvel", '0',
            "#!/bin/bash\necho started " + QByteArray::number(build) + " >> '" + startedFile + "'\n", {},
            0755},
        {"lib/libquorvel.so.1.0", '0', "library " + QByteArray::number(build), {}, 0644},
        {"lib/libquorvel.so.1", '2', {}, "libquorvel.so.1.0", 0777},
    };
}

} // namespace qvtest
