#include "Strings.h"

#include "ProgramVersion.h"

#include <algorithm>
#include <iterator>

namespace {

struct StringEntry {
    int id;
    const char* text;
};

// Kept sorted by id. Texts are UTF-8.
constexpr StringEntry kStringTable[] = {
    {32, "Problem opening file\r\nFile Name = %1"},
    {33, "Problem writing to file"},
    {34, "Problem reading from file\r\nFile Name = %1"},
    {35, "Problem opening file\r\n%1"},
    {36, "Do  you want to write default file?"},
    {37, "The File cannot be Opened.\r\nThe File's format is invalid or not Supported"},
    {49, "The File's attribute is Read_Only.\r\nFile Name = %1"},
    {111, "It is Illegal action."},
    {120, kProgramVersion},
    {122, "default62A.vlm"},
    {123, "default62B.vlm"},
    {124, "Product Number is Mismatch\n Change Internal Product Number?"},
    {125, "The Product begins with %1"},
    {126, "62A"},
    {127, "62B"},
    {128, "Velmor for SV62A (M)\n\nVelmor for SV62A (M)\n\n\nVelmor.Document\nVelmor Document"},
    {129, "<Upload-%1>"},
    {131, "Get_Current_directory_Abnormal"},
    {132, "Set_Current_directory_Abnormal"},
    {135, "Velmor for SV62A"},
    {1006, "Velmor Ver%1"},
    {32825, "Read data from radio\nUpload"},
    {32826, "Program radio with data\nDownload"},
    {32832, "Upload\nUpload"},
    {32833, "Download\nDownload"},
    {32840, "Overview features and options on Velmor\nGet Started"},
    {32841, "Solutions to common programming problems\nCommon Problems"},
    {32842, "Information on Velmor\nAbout Velmor..."},
    {32850, "Configure Velmor"},
    {32852, "Switch to the SV62A\nSV62A"},
    {32854, "Switch to the SV62B\nSV62B"},
    {32860, "Save the settings report as a PDF file\nExport as PDF"},
    {32870, "Open a backup of a radio's settings\nOpen Backup"},
    {32871, "Compare the document's settings with those of a settings file\nCompare With"},
    {32872, "Save the channels and settings as a spreadsheet (CSV) file\nExport Channels"},
    {32873, "Take channels and settings from a spreadsheet (CSV) file\nImport Channels"},
    {32874, "Take every setting of another settings file into the document\nImport Settings From"},
    {32875,
     "Set CH Enable, TX Power, Duplex or Scan Memory of the channels selected in the list\nChange Selected Channels"},
    {57344, "Velmor"},
    {57600, "Create a new document\nNew"},
    {57601, "Open an existing document\nOpen"},
    {57603, "Save the active document\nSave"},
    {57604, "Save the active document with a new name\nSave As"},
    {57606, "Change the printer and printing options\nPrint Setup"},
    {57607, "Print the active document\nPrint"},
    {57609, "Display full pages\nPrint Preview"},
    {57616, "Open this document"},
    {57643, "Undo the last action\nUndo"},
    {57644, "Redo the previously undone action\nRedo"},
    {57664, "List Help topics\nHelp Topics"},
    {57665, "Quit the application; prompts to save documents\nExit"},
    {57667, "List Help topics\nHelp Topics"},
    {57670, "Display help for current task or command\nHelp"},
    {61440, "Save changes to %1?"},
    {61441, "Failed to open document.\n%1"},
    {61446, "F1 for Help   F10 for Menus"},
};

static_assert(std::is_sorted(std::begin(kStringTable), std::end(kStringTable),
                             [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; }),
              "the string table must stay sorted by id");

}  // namespace

QString LoadTarnString(int id)
{
    const auto* end = std::end(kStringTable);
    const auto* found = std::lower_bound(std::begin(kStringTable), end, id,
                                         [](const StringEntry& entry, int key) { return entry.id < key; });
    if (found == end || found->id != id) {
        return {};
    }
    return QString::fromUtf8(found->text);
}

QString FormatTarnString(int id, const QString& argument)
{
    QString text = LoadTarnString(id);
    return text.replace(QStringLiteral("%1"), argument);
}

QString CommandPrompt(int commandId)
{
    return LoadTarnString(commandId).section(QLatin1Char('\n'), 0, 0);
}

QString CommandTooltip(int commandId)
{
    return LoadTarnString(commandId).section(QLatin1Char('\n'), 1);
}
