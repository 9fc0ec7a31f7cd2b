#pragma once

#include <QString>

class QSettings;

// The maintenance password is a setting kept in Velmor.ini as a salted SHA-256 hash, never in the
// clear: section "Maintenance", keys "PasswordSalt" and "PasswordHash" (both hexadecimal, the hash
// taken over the salt bytes followed by the UTF-8 password). When the keys are missing, the
// default password is stored with a fresh random salt.
inline constexpr const char* kDefaultMaintenancePassword = "kite-morrow";

// Makes sure the setting exists, storing the default password when it does not.
void EnsureMaintenancePassword(QSettings& ini);

// Stores a new password under a fresh salt.
void StoreMaintenancePassword(QSettings& ini, const QString& password);

// True when the typed text is the maintenance password exactly (case-sensitive).
bool IsMaintenancePassword(QSettings& ini, const QString& typed);
