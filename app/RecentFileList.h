#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The list of recently used settings files, newest first, kept in Velmor.ini (section
// "RecentFileList", keys File1 .. File4). A path joins the list only while the document permits
// it: the document clears the permission while it loads and sets it once the load is done.
class RecentFileList {
public:
    static constexpr int kSize = 4;

    explicit RecentFileList(QSettings& ini);

    void SetPermission(bool permitted) { m_permitted = permitted; }

    // Moves the path to the head of the list (only while permitted) and writes the list.
    void Add(const QString& path);
    void Remove(const QString& path);

    const QStringList& Paths() const { return m_paths; }

private:
    void Write();

    QSettings& m_ini;
    QStringList m_paths;
    bool m_permitted = false;
};
