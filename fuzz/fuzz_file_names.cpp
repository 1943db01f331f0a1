// Hostile file names (from the server, a teacher, another student) through
// the reduction to a safe base name and the certificate's name, read both as
// UTF-8 and as UTF-16 (which may hold halves of surrogate pairs). The names
// are created in folders of ours: one that could address another folder or
// that Linux would refuse is a fault.
#include "api/certificate_models.h"
#include "api/safe_file_name.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace qv;

namespace {

void checkSafe(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0))
        || name.toUtf8().size() > 255 || !name.isValidUtf16())
        std::abort();
}

void reduce(const QString &name)
{
    checkSafe(safeFileName(name));
    checkSafe(safeFileName(name, QStringLiteral("certificate.pdf")));
    const QString certificate = MyCertificate::certificateFileName(name);
    checkSafe(certificate);
    if (!certificate.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    reduce(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size_t(utf16.size()) * sizeof(QChar));
    reduce(utf16);
    return 0;
}
