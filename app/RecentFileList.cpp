#include "RecentFileList.h"

#include <QSettings>

namespace {

QString KeyOf(int position)
{
    return QStringLiteral("RecentFileList/File%1").arg(position + 1);
}

}  // namespace

RecentFileList::RecentFileList(QSettings& ini) : m_ini(ini)
{
    for (int i = 0; i < kSize; ++i) {
        const QString path = m_ini.value(KeyOf(i)).toString();
        if (!path.isEmpty() && !m_paths.contains(path)) {
            m_paths.append(path);
        }
    }
}

// The file that heads the list already changes nothing, and is not written again: the start opens
// the default file this way every time.
void RecentFileList::Add(const QString& path)
{
    if (!m_permitted || path.isEmpty() || (!m_paths.isEmpty() && m_paths.front() == path)) {
        return;
    }
    m_paths.removeAll(path);
    m_paths.prepend(path);
    while (m_paths.size() > kSize) {
        m_paths.removeLast();
    }
    Write();
}

void RecentFileList::Remove(const QString& path)
{
    if (m_paths.removeAll(path) > 0) {
        Write();
    }
}

void RecentFileList::Write()
{
    for (int i = 0; i < kSize; ++i) {
        if (i < m_paths.size()) {
            m_ini.setValue(KeyOf(i), m_paths[i]);
        } else {
            m_ini.remove(KeyOf(i));
        }
    }
    m_ini.sync();
}
