#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "AppState.h"
#include "CTarnDoc.h"
#include "DocumentHost.h"
#include "HAvailableChannelParams.h"
#include "ImageModel.h"
#include "RecentFileList.h"
#include "RecordingUiServices.h"

// Records what the document asks of its window.
class RecordingDocumentHost : public DocumentHost {
public:
    QList<int> shownItems;
    int viewUpdates = 0;
    int replacements = 0;
    QString title;

    void ShowItem(int navItemId) override { shownItems.append(navItemId); }
    void UpdateAllViews() override { ++viewUpdates; }
    void SetDocumentTitle(const QString& newTitle) override { title = newTitle; }
    void OnDocumentReplaced() override { ++replacements; }
};

// A document over a fresh image model, with a temporary program directory holding Velmor.ini.
struct DocumentFixture {
    QTemporaryDir home;
    HImageModel model;
    AppState state;
    RecordingUiServices ui;
    RecordingDocumentHost host;
    QSettings ini{home.filePath("Velmor.ini"), QSettings::IniFormat};
    RecentFileList recentFiles{ini};
    CTarnDoc document{model, state, ui, recentFiles, {home.path(), home.path()}};

    DocumentFixture() { document.SetHost(&host); }

    QString PathOf(const QString& name) const { return home.filePath(name); }

    // The built-in image of a product type with the given product number, cut or padded to size.
    static QByteArray ImageBytes(int productType, int productNumber, qsizetype size = kRadioImageSize)
    {
        HImageModel scratch;
        scratch.CopyDefaultImage(productType);
        QByteArray bytes(reinterpret_cast<const char*>(scratch.Image().data()), kRadioImageSize);
        bytes[4] = static_cast<char>(productNumber >> 8);
        bytes[5] = static_cast<char>(productNumber & 0xFF);
        bytes.resize(size, '\x5A');
        return bytes;
    }

    // The built-in SV62A image with the EXP group on too, so that every kind of tree item is there.
    static QByteArray ImageWithAllGroups()
    {
        HImageModel scratch;
        scratch.CopyDefaultImage(kProductType62A);
        scratch.DecodeAllParams();
        scratch.AvailableChannel().SetValue(HAvailableChannelParams::kExpEnable, 1);
        scratch.EncodeAllParams();
        return QByteArray(reinterpret_cast<const char*>(scratch.Image().data()), kRadioImageSize);
    }

    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(PathOf(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray ImageInMemory() const
    {
        return QByteArray(reinterpret_cast<const char*>(model.Image().data()), kRadioImageSize);
    }
};
