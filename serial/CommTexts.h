#pragma once

// The texts that a transfer shows: status lines while it runs, and its result message.
namespace CommText {
inline constexpr const char* kNowUploading = "Now uploading";
inline constexpr const char* kSwitchRadioOffOn = "Switch radio OFF, then back ON to start uploading";
inline constexpr const char* kStartingDownload = "Now,Starting Download.";

inline constexpr const char* kPortOpenError = "Port Open Error!";
inline constexpr const char* kCommunicationError = "Communication Error!";
inline constexpr const char* kTimeOut = "TimeOut!";
inline constexpr const char* kSwitchRadioOn = "Switch radio On!";
inline constexpr const char* kProductNumberMismatch = "Product Number is mismatched.";
inline constexpr const char* kProductTypeMismatch = "Product Type mismatched.";
inline constexpr const char* kUploadComplete = "Upload Complete!";
inline constexpr const char* kDownloadComplete = "Download Complete!";
inline constexpr const char* kIdentityWritten = "Identity Written!";
// An identity change that the radio refuses; %s is the radio's MMSI.
inline constexpr const char* kMmsiAlreadySet = "The radio's MMSI %s is set already: nothing was written.";
inline constexpr const char* kOtherRadio = "This radio's MMSI %s is not the one read before: nothing was written.";
inline constexpr const char* kDownloadStopped =
    "Download stopped: the radio's settings could not be kept, so nothing was written to the radio.";
}  // namespace CommText
