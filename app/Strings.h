#pragma once

#include <QString>

// The program's string table: every user-facing text by its id, quoted exactly. Command ids
// double as string ids for the command prompts ("prompt\ntooltip").
namespace StringId {
inline constexpr int ProblemOpeningFile = 32;  // "Problem opening file\r\nFile Name = %1"
inline constexpr int ProblemWritingFile = 33;
inline constexpr int ProblemReadingFile = 34;   // "... File Name = %1"
inline constexpr int ProblemCreatingFile = 35;  // "Problem opening file\r\n%1"
inline constexpr int AskWriteDefaultFile = 36;
inline constexpr int InvalidFileFormat = 37;
inline constexpr int ReadOnlyFile = 49;  // "... File Name = %1"
inline constexpr int IllegalAction = 111;
inline constexpr int VersionNumber = 120;
inline constexpr int DefaultFileName62A = 122;  // default file name id = product type + 118
inline constexpr int DefaultFileName62B = 123;
inline constexpr int ProductNumberMismatch = 124;
inline constexpr int ProductBeginsWith = 125;  // "The Product begins with %1"
inline constexpr int ProductPrefix62A = 126;   // prefix id = product type + 122
inline constexpr int ProductPrefix62B = 127;
inline constexpr int DocumentTemplate = 128;
inline constexpr int UploadPseudoName = 129;  // "<Upload-%1>"
inline constexpr int GetCurrentDirectoryFailed = 131;
inline constexpr int SetCurrentDirectoryFailed = 132;
inline constexpr int NormalTitle = 135;
inline constexpr int AboutVersionLine = 1006;  // "Velmor Ver%1"
inline constexpr int ApplicationTitle = 57344;
inline constexpr int AskSaveChanges = 61440;        // the save-changes question, "%1" = file name
inline constexpr int FailedToOpenDocument = 61441;  // "%1" = file name
inline constexpr int IdlePrompt = 61446;            // message pane text while nothing is highlighted
}  // namespace StringId

// The text of a string id; empty for an id the table does not hold.
QString LoadTarnString(int id);

// The text of a string id with its "%1" replaced by the argument.
QString FormatTarnString(int id, const QString& argument);

// The first line of a command's prompt (what the status bar shows) and the part after the
// newline (the tooltip); both empty for a command without a prompt.
QString CommandPrompt(int commandId);
QString CommandTooltip(int commandId);
