/*
 * Holds the program's fixed texts in a table sorted by numeric id and finds them by binary search,
 * passing each through Qt translation under the "Strings" context. FormatTarnString fills a %1
 * placeholder. CommandPrompt and CommandTooltip split a command text at its first newline into a
 * prompt and a tooltip.
 */
#include "Strings.h"

#include "ProgramVersion.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// One table row: the id callers ask for and a pointer to a static UTF-8 text.
struct StringEntry {
    int id;
    const char* text;
};

// Kept sorted by id. Texts are UTF-8, in English: LoadTarnString translates them.
constexpr StringEntry kStringTable[] = {
    {32, QT_TRANSLATE_NOOP("Strings", "Problem opening file\r\nFile Name = %1")},
    {33, QT_TRANSLATE_NOOP("Strings", "Problem writing to file")},
    {34, QT_TRANSLATE_NOOP("Strings", "Problem reading from file\r\nFile Name = %1")},
    {35, QT_TRANSLATE_NOOP("Strings", "Problem opening file\r\n%1")},
    {36, QT_TRANSLATE_NOOP("Strings", "Do  you want to write default file?")},
    {37, QT_TRANSLATE_NOOP("Strings", "The File cannot be Opened.\r\nThe File's format is invalid or not Supported")},
    {49, QT_TRANSLATE_NOOP("Strings", "The File's attribute is Read_Only.\r\nFile Name = %1")},
    {111, QT_TRANSLATE_NOOP("Strings", "It is Illegal action.")},
    {120, kProgramVersion},
    {122, "default62A.vlm"},
    {123, "default62B.vlm"},
    {124, QT_TRANSLATE_NOOP("Strings", "Product Number is Mismatch\n Change Internal Product Number?")},
    {125, QT_TRANSLATE_NOOP("Strings", "The Product begins with %1")},
    {126, "62A"},
    {127, "62B"},
    {128, "Velmor for SV62A (M)\n\nVelmor for SV62A (M)\n\n\nVelmor.Document\nVelmor Document"},
    {129, QT_TRANSLATE_NOOP("Strings", "<Upload-%1>")},
    {131, QT_TRANSLATE_NOOP("Strings", "Get_Current_directory_Abnormal")},
    {132, QT_TRANSLATE_NOOP("Strings", "Set_Current_directory_Abnormal")},
    {135, QT_TRANSLATE_NOOP("Strings", "Velmor for SV62A")},
    {1006, QT_TRANSLATE_NOOP("Strings", "Velmor Ver%1")},
    {32825, QT_TRANSLATE_NOOP("Strings", "Read data from radio\nUpload")},
    {32826, QT_TRANSLATE_NOOP("Strings", "Program radio with data\nDownload")},
    {32832, QT_TRANSLATE_NOOP("Strings", "Upload\nUpload")},
    {32833, QT_TRANSLATE_NOOP("Strings", "Download\nDownload")},
    {32840, QT_TRANSLATE_NOOP("Strings", "Overview features and options on Velmor\nGet Started")},
    {32841, QT_TRANSLATE_NOOP("Strings", "Solutions to common programming problems\nCommon Problems")},
    {32842, QT_TRANSLATE_NOOP("Strings", "Information on Velmor\nAbout Velmor...")},
    {32850, QT_TRANSLATE_NOOP("Strings", "Configure Velmor")},
    {32852, QT_TRANSLATE_NOOP("Strings", "Switch to the SV62A\nSV62A")},
    {32854, QT_TRANSLATE_NOOP("Strings", "Switch to the SV62B\nSV62B")},
    {32860, QT_TRANSLATE_NOOP("Strings", "Save the settings report as a PDF file\nExport as PDF")},
    {32870, QT_TRANSLATE_NOOP("Strings", "Open a backup of a radio's settings\nOpen Backup")},
    {32871,
     QT_TRANSLATE_NOOP("Strings", "Compare the document's settings with those of a settings file\nCompare With")},
    {32872,
     QT_TRANSLATE_NOOP("Strings", "Save the channels and settings as a spreadsheet (CSV) file\nExport Channels")},
    {32873, QT_TRANSLATE_NOOP("Strings", "Take channels and settings from a spreadsheet (CSV) file\nImport Channels")},
    {32874,
     QT_TRANSLATE_NOOP("Strings",
                       "Take every setting of another settings file into the document\nImport Settings From")},
    {32875,
     QT_TRANSLATE_NOOP("Strings",
                       "Set CH Enable, TX Power, Duplex or Scan Memory of the channels selected in the list\nChange "
                       "Selected Channels")},
    {57344, QT_TRANSLATE_NOOP("Strings", "Velmor")},
    {57600, QT_TRANSLATE_NOOP("Strings", "Create a new document\nNew")},
    {57601, QT_TRANSLATE_NOOP("Strings", "Open an existing document\nOpen")},
    {57603, QT_TRANSLATE_NOOP("Strings", "Save the active document\nSave")},
    {57604, QT_TRANSLATE_NOOP("Strings", "Save the active document with a new name\nSave As")},
    {57606, QT_TRANSLATE_NOOP("Strings", "Change the printer and printing options\nPrint Setup")},
    {57607, QT_TRANSLATE_NOOP("Strings", "Print the active document\nPrint")},
    {57609, QT_TRANSLATE_NOOP("Strings", "Display full pages\nPrint Preview")},
    {57616, QT_TRANSLATE_NOOP("Strings", "Open this document")},
    {57643, QT_TRANSLATE_NOOP("Strings", "Undo the last action\nUndo")},
    {57644, QT_TRANSLATE_NOOP("Strings", "Redo the previously undone action\nRedo")},
    {57664, QT_TRANSLATE_NOOP("Strings", "List Help topics\nHelp Topics")},
    {57665, QT_TRANSLATE_NOOP("Strings", "Quit the application; prompts to save documents\nExit")},
    {57667, QT_TRANSLATE_NOOP("Strings", "List Help topics\nHelp Topics")},
    {57670, QT_TRANSLATE_NOOP("Strings", "Display help for current task or command\nHelp")},
    {61440, QT_TRANSLATE_NOOP("Strings", "Save changes to %1?")},
    {61441, QT_TRANSLATE_NOOP("Strings", "Failed to open document.\n%1")},
    {61446, QT_TRANSLATE_NOOP("Strings", "F1 for Help   F10 for Menus")},
};

// LoadTarnString's lower_bound needs this order, so an entry placed out of order stops the build
// instead of going unfound at run time; equal ids pass the check, and lookup would then return the
// first of them.
static_assert(std::is_sorted(std::begin(kStringTable), std::end(kStringTable),
                             [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; }),
              "the string table must stay sorted by id");

}  // namespace

QString LoadTarnString(int id)
{
    const auto* end = std::end(kStringTable);
    // Finds the first row whose id is not below the one asked for; for example, id 121 stops at
    // the row for 122.
    const auto* found = std::lower_bound(std::begin(kStringTable), end, id,
                                         [](const StringEntry& entry, int key) { return entry.id < key; });
    // When no row has that exact id, the caller gets an empty string, as for 121 or any id above
    // 61446.
    if (found == end || found->id != id) {
        return {};
    }
    // The context must match the QT_TRANSLATE_NOOP one; rows without that mark, such as "62A", the
    // default file names and the version, are not marked for translation and normally come back
    // unchanged.
    return QCoreApplication::translate("Strings", found->text);
}

QString FormatTarnString(int id, const QString& argument)
{
    QString text = LoadTarnString(id);
    // Every "%1" is replaced, not just the first, and an unknown id gives an empty result;
    // FormatTarnString(129, "62A") gives "<Upload-62A>" in English.
    return text.replace(QStringLiteral("%1"), argument);
}

QString CommandPrompt(int commandId)
{
    // The part before the first newline: 57601 "Open an existing document\nOpen" gives "Open an
    // existing document"; a text without a newline is returned whole.
    return LoadTarnString(commandId).section(QLatin1Char('\n'), 0, 0);
}

QString CommandTooltip(int commandId)
{
    // Everything after the first newline, so 57601 gives "Open"; a text without one, such as
    // 32850, gives an empty tooltip.
    return LoadTarnString(commandId).section(QLatin1Char('\n'), 1);
}
