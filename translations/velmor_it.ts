<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CConfigDlg</name>
    <message>
        <source>Keep &amp;backups of the radio&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port found: plug in the programming cable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Export Channels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Se&amp;ttings From...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Selected Channels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Radio &amp;Identity...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the radio&apos;s MMSI and SAME codes, or set them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM%1 cannot be used for the transfer:
%2

Choose the port in the Configuration dialog now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM%1 cannot be used for the transfer:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is far larger than a channel sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel sheets (*.csv *.CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel sheets (*.csv *.CSV);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel sheet %1 cannot be read.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the rows of %2 cannot be read.
Line %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Settings From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MMSI and the SAME codes stay this document&apos;s own, as does its product.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintSetupDlg</name>
    <message>
        <source>Print and Print Preview write the report into a PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTarnApp</name>
    <message>
        <source>Velmor is running already but did not answer, so it did not open
%1
Open the file there with File &gt; Open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmor runs unguarded: a copy of it started later does not find this one, so two may run at once.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTarnDoc</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommunicationSession</name>
    <message>
        <source>To download without a backup, switch off &quot;Keep backups&quot; in File &gt; Configure.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HChangeChannelsDialog</name>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(leave as it is)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmor does not set the scan memory of EXP channels.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HChangePreviewDialog</name>
    <message>
        <source>Refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel or setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing in this document would change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 setting of this document would change as listed; Edit &gt; Undo takes the change back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 settings of this document would change as listed; Edit &gt; Undo takes the change back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 cell below is not taken as it stands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells below are not taken as they stand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply changes what can be taken and leaves the refused cells out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HChannelsView</name>
    <message>
        <source>Show &amp;disabled channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange Selected Channels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HGeneralView</name>
    <message>
        <source>Radio identity in these settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A download keeps the radio&apos;s own MMSI, DSC remaining count and SAME codes; Radio &gt; Set Radio Identity... sets them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMSI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSC remaining count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAME codes:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HRadioIdentityDialog</name>
    <message>
        <source>Set Radio Identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MMSI is this radio&apos;s identity in every DSC call, distress calls included. A download never changes it, nor the DSC remaining count or the SAME codes: they are set here, on purpose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write to Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read &amp;Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMSI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSC remaining count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAME codes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;MMSI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;peat MMSI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SAME codes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not read yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the radio first: Velmor shows what it holds before anything is changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This radio&apos;s MMSI is set. Only maintenance mode changes it: start Velmor with /m and the maintenance password. The SAME codes can be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance mode: a new MMSI replaces the one this radio holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This radio has no MMSI yet. Type the one issued for your vessel or radio; a radio usually takes it once. Leave both boxes empty to keep it unset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two MMSIs differ: type the same MMSI in both boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAME code %1 must be exactly 6 digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio holds this MMSI and these SAME codes already: there is nothing to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write this identity into the radio?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMSI: %1 → %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAME codes: %1
→ %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing else in the radio changes. Velmor reads the radio again and keeps its settings from before as a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identity Written!
MMSI: %1
SAME codes: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IdentityTexts</name>
    <message>
        <source>not an MMSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio kept its own MMSI %1; the document&apos;s MMSI %2 was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ship station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coast station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hand-held radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAR aircraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AIS-SART</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>man overboard device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPIRB-AIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>craft associated with a parent ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aid to navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, MID %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An MMSI is 9 digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>000000000 is no MMSI: it means that none is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MMSI begins as %1 does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has the form %2, but %3 is no MID: MIDs lie between 201 and 775.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has the form %2: a hand-held radio does not carry such a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has the form %2: it is not one radio&apos;s own number. A hand-held radio usually carries a ship station&apos;s or a hand-held radio&apos;s number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This radio&apos;s MMSI %1 is set already. Only maintenance mode changes a set MMSI: start Velmor with /m and the maintenance password.
Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This radio holds the MMSI %1, the radio read before %2: is another radio on the cable? Read the radio again.
Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>No private runtime folder: XDG_RUNTIME_DIR, or else %1, must be a folder of yours that no one else may enter (mode 0700).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The runtime folder&apos;s path is too long for a local socket: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
