/*
 * Fixed integer ids, each distinct, that the menus, toolbar and accelerators carry. Most of the
 * file commands sit in the 57600 range and the program's own commands in the 32800s.
 */
#pragma once

// Command ids of the menus, the toolbar and the accelerators. They also name the command prompts
// in the string table.
namespace CommandId {
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintPreview = 57609;
inline constexpr int FileExportPdf = 32860;
inline constexpr int FileConfigure = 32850;
inline constexpr int FileOpenBackup = 32870;
inline constexpr int FileCompareWith = 32871;
inline constexpr int FileExportChannels = 32872;
inline constexpr int FileImportChannels = 32873;
inline constexpr int FileImportSettings = 32874;
inline constexpr int EditChangeChannels = 32875;
inline constexpr int FileMruFirst = 57616;
inline constexpr int EditUndo = 57643;
inline constexpr int EditRedo = 57644;
inline constexpr int AppExit = 57665;
inline constexpr int RadioUpload = 32825;
inline constexpr int RadioDownload = 32826;
inline constexpr int RadioSetIdentity = 32827;
inline constexpr int RadioDownloadFleet = 32828;
inline constexpr int ToolbarUpload = 32832;
inline constexpr int ToolbarDownload = 32833;
// CTarnDoc::ProductTypeOfCommand takes a command's offset from this id and caps it at 1. 62A gives
// kProductType62A, and 62B, two above it, gives offset 2, capped to kProductType62A + 1. So 62B
// must stay above 62A.
inline constexpr int ProductType62A = 32852;
inline constexpr int ProductType62B = 32854;
inline constexpr int HelpTopics = 57667;
inline constexpr int ToolbarHelpTopics = 57664;
inline constexpr int HelpGetStarted = 32840;
inline constexpr int HelpCommonProblems = 32841;
inline constexpr int AppAbout = 32842;
}  // namespace CommandId
