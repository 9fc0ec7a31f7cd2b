#pragma once

#include "ShownText.h"

// The texts that a transfer shows: status lines while it runs, and its result message. The
// desktop program translates them; the radio refusals name the MMSI and stay English
// (the identity dialog says them in its own words).
namespace CommText {
inline constexpr const char* kNowUploading = VELMOR_TEXT("Communication", "Now uploading");
inline constexpr const char* kSwitchRadioOffOn = VELMOR_TEXT("Communication",
                                                             "Switch radio OFF, then back ON to start uploading");
inline constexpr const char* kStartingDownload = VELMOR_TEXT("Communication", "Now,Starting Download.");

inline constexpr const char* kPortOpenError = VELMOR_TEXT("Communication", "Port Open Error!");
inline constexpr const char* kCommunicationError = VELMOR_TEXT("Communication", "Communication Error!");
inline constexpr const char* kTimeOut = VELMOR_TEXT("Communication", "TimeOut!");
inline constexpr const char* kSwitchRadioOn = VELMOR_TEXT("Communication", "Switch radio On!");
inline constexpr const char* kProductNumberMismatch = VELMOR_TEXT("Communication", "Product Number is mismatched.");
inline constexpr const char* kProductTypeMismatch = VELMOR_TEXT("Communication", "Product Type mismatched.");
inline constexpr const char* kUploadComplete = VELMOR_TEXT("Communication", "Upload Complete!");
inline constexpr const char* kDownloadComplete = VELMOR_TEXT("Communication", "Download Complete!");
inline constexpr const char* kIdentityWritten = VELMOR_TEXT("Communication", "Identity Written!");
// An identity change that the radio refuses; %s is the radio's MMSI.
inline constexpr const char* kMmsiAlreadySet = "The radio's MMSI %s is set already: nothing was written.";
inline constexpr const char* kOtherRadio = "This radio's MMSI %s is not the one read before: nothing was written.";
inline constexpr const char* kDownloadStopped = VELMOR_TEXT(
    "Communication", "Download stopped: the radio's settings could not be kept, so nothing was written to the radio.");

// One of the texts above as the result message of a transfer.
inline ShownText Message(const char* text)
{
    return {"Communication", text};
}
}  // namespace CommText
