/*
 * Keeps the maintenance password as a random salt and a SHA-256 hash in the settings, both hex
 * text. Checking a typed password first makes sure a stored pair exists, then hashes the typed
 * text under the stored salt and compares the result byte by byte.
 */
#include "MaintenancePassword.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSettings>

namespace {

constexpr const char* kSaltKey = "Maintenance/PasswordSalt";
constexpr const char* kHashKey = "Maintenance/PasswordHash";
constexpr int kSaltBytes = 16;

QByteArray HashOf(const QByteArray& salt, const QString& password)
{
    return QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256);
}

QByteArray RandomSalt()
{
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return salt;
}

// Compares every byte whatever the first difference, so the time taken tells nothing.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

}  // namespace

void StoreMaintenancePassword(QSettings& ini, const QString& password)
{
    const QByteArray salt = RandomSalt();
    // Both values are stored as hex text, so the raw bytes pass through the settings file
    // unchanged.
    ini.setValue(kSaltKey, QString::fromLatin1(salt.toHex()));
    ini.setValue(kHashKey, QString::fromLatin1(HashOf(salt, password).toHex()));
    // Written out at once rather than when the settings object is destroyed.
    ini.sync();
}

void EnsureMaintenancePassword(QSettings& ini)
{
    const QByteArray salt = QByteArray::fromHex(ini.value(kSaltKey).toString().toLatin1());
    const QByteArray hash = QByteArray::fromHex(ini.value(kHashKey).toString().toLatin1());
    // A salt that is missing or a hash that is not 32 bytes long counts as no password at all, and
    // the default is stored in its place.
    if (salt.isEmpty() || hash.size() != QCryptographicHash::hashLength(QCryptographicHash::Sha256)) {
        StoreMaintenancePassword(ini, QString::fromLatin1(kDefaultMaintenancePassword));
    }
}

bool IsMaintenancePassword(QSettings& ini, const QString& typed)
{
    // A missing setting is created first, so a typed password is then compared against the
    // default.
    EnsureMaintenancePassword(ini);
    const QByteArray salt = QByteArray::fromHex(ini.value(kSaltKey).toString().toLatin1());
    const QByteArray stored = QByteArray::fromHex(ini.value(kHashKey).toString().toLatin1());
    return SameBytes(HashOf(salt, typed), stored);
}
