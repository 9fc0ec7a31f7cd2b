#pragma once

#include "RadioImage.h"

#include <algorithm>
#include <string>

// The window message number by which the frame learns an uploaded product type.
inline constexpr int UM_UPLOADED_PRODUCT = 0x500;

// What a transfer tells whoever runs it: the communication dialog shows it in its status line and
// progress bar, the command-line tool on the terminal, the tests record it. Called on the thread
// that runs the transfer.
class HCommObserver {
public:
    virtual ~HCommObserver() = default;

    virtual void ShowStatus(const std::string& text) = 0;
    virtual void SetProgressRange(int low, int high) = 0;
    virtual void SetProgressPos(int position) = 0;
    // After a successful upload: the radio's image and its product type (4 SV62A, 5 SV62B). The
    // receiver puts the image in place of the document's, on the thread that owns the document,
    // and switches to the product type.
    virtual void Uploaded(const RadioImage& image, int productType) = 0;
    // During a download, once the radio's image has been read and accepted and before anything is
    // written to the radio: that image, as the radio holds it, and its product type. The receiver
    // may keep a copy (a backup); the flow waits for it to return. False when a copy that had to be
    // kept could not be: the download then stops without writing anything.
    virtual bool RadioImageRead(const RadioImage& image, int productType) = 0;
};

// How far a transfer has come, 0 to 100, once it reported the position within its range: the
// position counts the step done, so the last one of the range makes 100.
inline int ProgressPercent(int low, int high, int position)
{
    if (high <= low)
        return 0;
    const int done = std::clamp(position - low + 1, 0, high - low);
    return done * 100 / (high - low);
}
