#pragma once

#include "HPgCommonCommunication.h"
#include "ModelSettings.h"

// The upload and download flows. An upload reads the radio's whole image and, when it belongs to
// a supported product, hands it to the observer, which puts it in place of the document's image.
// A download reads the radio's image too, checks that the radio matches the document, hands the
// radio's image to the observer (which may stop it there, when it could not keep the image), lays
// every parameter field of the document over it and writes it back block by block. Each flow sets the request's message
// and gives 0 for success or 1 for failure; the port is closed on every path that opened it.
class HTarnCommunication : public HPgCommonCommunication {
public:
    // The document's product type and the settings that the settings transfer consults; a copy
    // is kept, so the transfer never reads the document's model.
    HTarnCommunication(HCommObserver& observer, const HModelSettings& settings);

    int OnUploadEvent(HCommRequest& request);
    int OnDownloadEvent(HCommRequest& request);
    // The third entry of the dispatch: does nothing and succeeds.
    int OnSpareEvent(HCommRequest& request);
    // Writes the request's identity change into the radio's own image, on the download's road: it
    // reads the radio, checks it and the change, hands the radio's image to the observer, changes
    // only the identity's fields and writes the image back.
    int OnIdentityEvent(HCommRequest& request);
    // Runs the flow of the request's event (upload, download or identity); 1 for any other event.
    int RunEvent(HCommRequest& request);

    // Whether the radio's image (the work image) may be taken or written: a supported product
    // number, for a download the document's product and selection flag, for an identity change
    // the radio's consent (CheckIdentityChange). Sets the message when it fails.
    bool CheckProduct(HCommRequest& request);
    void MergeForDownload(HCommRequest& request);

private:
    enum class Direction { Upload, Download };
    bool Connect(HCommRequest& request, Direction direction);
    bool ReadAllBlocks(HCommRequest& request);
    bool WriteAllBlocks(HCommRequest& request);
    bool AcceptIdentityChange(HCommRequest& request);
    // What the written image takes over the radio's: the document's settings, or the identity change.
    void ChangeRadioImage(HCommRequest& request);
    int CloseAndFail();

    const HModelSettings m_settings;
};

// Fills a request for one transfer as the frame does: event, port number and the device map,
// the port type remembered for that port's device, baud rate, both images and the four command
// bytes; everything else keeps its defaults.
void PrepareCommRequest(HCommRequest& request, int event, std::uint32_t portNumber, const HPortMap& portMap,
                        std::uint32_t baudRate, RadioImage& workImage, RadioImage& documentImage);
