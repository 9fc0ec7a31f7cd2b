<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>SV62A Programming Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) 2026 %1.
All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BaudRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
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
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Get Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Common Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Velmor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Product Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Password</source>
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
    <name>CProductSelectDlg</name>
    <message>
        <source>Product Number Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Product</source>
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
    <message>
        <source>Velmor Files(*.VLM *.vlm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelSheet</name>
    <message>
        <source>the SV62B has no weather channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel is switched off (CH Enable OFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the TX Power and Duplex of this channel are fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this channel may not be used duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a preset channel is always scanned (PST)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one channel of %1 stays switched on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of a weather channel only CH Enable and Scan Memory change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scan memory of an EXP channel is not set in Velmor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number and frequencies of a %1 channel are fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of USA, INTL and CANADA stays switched on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 group is switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sheet is empty; its first line names the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells where the header has %2: the line is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells where the header has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first line is not the sheet&apos;s header, which names its columns: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot;; the columns are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; stands twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header has no column Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a row names either a channel (Entry) or a setting (Setting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row names no channel (Entry) and no setting (Setting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no group of channels; they are USA, INTL, CANADA, EXP and WX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has the entries 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 holds the same channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a channel row leaves Value empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such setting of &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 holds the same setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a setting row holds its value in Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PST marks a preset channel; the preset channels are not set in Velmor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the WX CH group is switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preset channels are not set in Velmor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quote stands inside a cell that does not begin with one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line is cut short: the text ends inside a quoted cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text follows the closing quote of a cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text is not UTF-8; save the sheet as UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one entry of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not one of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a frequency in MHz, such as 156.050</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lowered to the 25 kHz raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brought into the band of %1 to %2 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a channel number has up to three of the characters 0-9, A, L, N, P and F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in capitals, as the channel view writes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an ATIS code has up to ten digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filled with 0 at its end to ten digits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX INH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Now uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch radio OFF, then back ON to start uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now,Starting Download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Open Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeOut!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch radio On!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Number is mismatched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Type mismatched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identity Written!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download stopped: the radio&apos;s settings could not be kept, so nothing was written to the radio.</source>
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
    <name>Comparison</name>
    <message>
        <source>1 byte that no setting covers differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes that no setting covers differ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComparisonTable</name>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two hold the same settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 setting differs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 settings differ.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HATISView</name>
    <message>
        <source>Usable ATIS CH Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATIS Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of Usable ATIS CH Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HAvailableChView</name>
    <message>
        <source>EXP CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WX CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX TOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of Available CH Group Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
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
    <name>HChannelIndividualView</name>
    <message>
        <source>CH Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Frequency(MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX Frequency(MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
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
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HCommonView</name>
    <message>
        <source>SCAN Resume Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HCompareDialog</name>
    <message>
        <source>This document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document: %1
Other file: %2</source>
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
    <name>HLeftTreeView</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmable Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXP Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available CH Group Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATIS Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Enable]</source>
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
    <name>HTarnCommunicationDialog</name>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HWXChannelView</name>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page holds all of these words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 page found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmor Help</source>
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
    <name>QtUiServices</name>
    <message>
        <source>%1
This file is read-only.
Choose another file name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadioBackups</name>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup could be written in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio may now hold a partly written image: run Download again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio may now hold a partly written image: run Download again. Its settings from before are in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>COM%1 names no device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (PID %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: permission denied, you are not in group %2; to join it, run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and log out and in again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: busy, another program holds it (often ModemManager probing a new adapter); close that program or wait a moment and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: busy, %2 holds it; close that program and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: busy, %2 hold it; close those programs and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the system console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Preset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAME Code %1</source>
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
<context>
    <name>Strings</name>
    <message>
        <source>Problem opening file<byte value="xd"/>
File Name = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem writing to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem reading from file<byte value="xd"/>
File Name = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem opening file<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do  you want to write default file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File cannot be Opened.<byte value="xd"/>
The File&apos;s format is invalid or not Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File&apos;s attribute is Read_Only.<byte value="xd"/>
File Name = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is Illegal action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Number is Mismatch
 Change Internal Product Number?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Product begins with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Upload-%1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get_Current_directory_Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set_Current_directory_Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmor for SV62A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmor Ver%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read data from radio
Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program radio with data
Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload
Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download
Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview features and options on Velmor
Get Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions to common programming problems
Common Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information on Velmor
About Velmor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Velmor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the SV62A
SV62A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the SV62B
SV62B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the settings report as a PDF file
Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a backup of a radio&apos;s settings
Open Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the document&apos;s settings with those of a settings file
Compare With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the channels and settings as a spreadsheet (CSV) file
Export Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take channels and settings from a spreadsheet (CSV) file
Import Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take every setting of another settings file into the document
Import Settings From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set CH Enable, TX Power, Duplex or Scan Memory of the channels selected in the list
Change Selected Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1 for Help   F10 for Menus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
