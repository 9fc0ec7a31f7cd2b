<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>SV62A Programming Software</source>
        <translation>SV62A-Programmiersoftware</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 %1.
All rights reserved.</source>
        <translation>Copyright (C) 2026 %1.
Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>CConfigDlg</name>
    <message>
        <source>Keep &amp;backups of the radio&apos;s settings</source>
        <translation>Sicherungen der Funkgeräteeinstellungen &amp;behalten</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>COM-Port wählen</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>BaudRate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemvorgabe</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Export Channels...</source>
        <translation>Kanäle e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>Kanäle &amp;importieren...</translation>
    </message>
    <message>
        <source>Import Se&amp;ttings From...</source>
        <translation>Einstellungen übernehmen &amp;aus...</translation>
    </message>
    <message>
        <source>&amp;Change Selected Channels...</source>
        <translation>Ausgewählte Kanäle ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Set Radio &amp;Identity...</source>
        <translation>&amp;Identität festlegen...</translation>
    </message>
    <message>
        <source>Read the radio&apos;s MMSI and SAME codes, or set them</source>
        <translation>MMSI und SAME-Codes des Funkgeräts lesen oder festlegen</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>COM%1 cannot be used for the transfer:
%2

Choose the port in the Configuration dialog now?</source>
        <translation>COM%1 kann für die Übertragung nicht verwendet werden:
%2

Jetzt den Port im Dialog „Konfiguration“ wählen?</translation>
    </message>
    <message>
        <source>COM%1 cannot be used for the transfer:
%2</source>
        <translation>COM%1 kann für die Übertragung nicht verwendet werden:
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Das ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>It is far larger than a channel sheet.</source>
        <translation>Die Datei ist viel größer als eine Kanaltabelle.</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Kanäle exportieren</translation>
    </message>
    <message>
        <source>Channel sheets (*.csv *.CSV)</source>
        <translation>Kanaltabellen (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Kanäle importieren</translation>
    </message>
    <message>
        <source>Channel sheets (*.csv *.CSV);;All files (*)</source>
        <translation>Kanaltabellen (*.csv *.CSV);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The channel sheet %1 cannot be read.
%2</source>
        <translation>Die Kanaltabelle %1 kann nicht gelesen werden.
%2</translation>
    </message>
    <message>
        <source>the channel list</source>
        <translation>die Kanalliste</translation>
    </message>
    <message>
        <source>%1: the rows of %2 cannot be read.
Line %3: %4</source>
        <translation>%1: Die Zeilen von %2 können nicht gelesen werden.
Zeile %3: %4</translation>
    </message>
    <message>
        <source>Import Settings From</source>
        <translation>Einstellungen übernehmen aus</translation>
    </message>
    <message>
        <source>The MMSI and the SAME codes stay this document&apos;s own, as does its product.</source>
        <translation>MMSI, SAME-Codes und Produkt dieses Dokuments bleiben unverändert.</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Open &amp;Backup...</source>
        <translation>Si&amp;cherung öffnen...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Ver&amp;gleichen mit...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druck&amp;einrichtung...</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Konfigurieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>Vom Funkgerät &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>Ins Funkgerät &amp;schreiben</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;Get Started</source>
        <translation>&amp;Erste Schritte</translation>
    </message>
    <message>
        <source>&amp;Common Problems</source>
        <translation>Häufige &amp;Probleme</translation>
    </message>
    <message>
        <source>&amp;About Velmor...</source>
        <translation>Ü&amp;ber Velmor...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Letzte Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Funkgerät</translation>
    </message>
    <message>
        <source>&amp;Product Type</source>
        <translation>&amp;Produkttyp</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Download to &amp;Several Radios...</source>
        <translation>In &amp;mehrere Funkgeräte schreiben...</translation>
    </message>
    <message>
        <source>Write the settings into several radios at once, each through its own cable</source>
        <translation>Die Einstellungen gleichzeitig in mehrere Funkgeräte schreiben, jedes über sein eigenes Kabel</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
</context>
<context>
    <name>CPrintSetupDlg</name>
    <message>
        <source>Print and Print Preview write the report into a PDF file.</source>
        <translation>Drucken und Druckvorschau schreiben den Bericht in eine PDF-Datei.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>In Datei drucken (PDF)</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Rechts:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Oben:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Unten:</translation>
    </message>
</context>
<context>
    <name>CProductSelectDlg</name>
    <message>
        <source>Product Number Select</source>
        <translation>Produktnummer wählen</translation>
    </message>
    <message>
        <source>Select Product</source>
        <translation>Produkt wählen</translation>
    </message>
</context>
<context>
    <name>CTarnApp</name>
    <message>
        <source>Velmor is running already but did not answer, so it did not open
%1
Open the file there with File &gt; Open.</source>
        <translation>Velmor läuft bereits, hat aber nicht geantwortet und daher nicht geöffnet:
%1
Öffnen Sie die Datei dort mit Datei &gt; Öffnen.</translation>
    </message>
    <message>
        <source>Velmor runs unguarded: a copy of it started later does not find this one, so two may run at once.
%1</source>
        <translation>Velmor läuft ungeschützt: Ein später gestartetes Velmor findet dieses nicht, daher können zwei gleichzeitig laufen.
%1</translation>
    </message>
</context>
<context>
    <name>CTarnDoc</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>Sicherung öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Velmor Files(*.VLM *.vlm)</source>
        <translation>Velmor-Dateien(*.VLM *.vlm)</translation>
    </message>
</context>
<context>
    <name>ChannelSheet</name>
    <message>
        <source>the SV62B has no weather channels</source>
        <translation>das SV62B hat keine Wetterkanäle</translation>
    </message>
    <message>
        <source>the channel is switched off (CH Enable OFF)</source>
        <translation>der Kanal ist ausgeschaltet (CH Enable OFF)</translation>
    </message>
    <message>
        <source>the TX Power and Duplex of this channel are fixed</source>
        <translation>Sendeleistung und Duplex dieses Kanals sind fest vorgegeben</translation>
    </message>
    <message>
        <source>this channel may not be used duplex</source>
        <translation>dieser Kanal darf nicht im Duplexbetrieb genutzt werden</translation>
    </message>
    <message>
        <source>a preset channel is always scanned (PST)</source>
        <translation>ein Favoritenkanal wird immer abgesucht (PST)</translation>
    </message>
    <message>
        <source>one channel of %1 stays switched on</source>
        <translation>ein Kanal von %1 bleibt eingeschaltet</translation>
    </message>
    <message>
        <source>of a weather channel only CH Enable and Scan Memory change</source>
        <translation>bei einem Wetterkanal ändern sich nur CH Enable und Scan Memory</translation>
    </message>
    <message>
        <source>the scan memory of an EXP channel is not set in Velmor</source>
        <translation>der Suchlaufspeicher eines EXP-Kanals wird in Velmor nicht gesetzt</translation>
    </message>
    <message>
        <source>the number and frequencies of a %1 channel are fixed</source>
        <translation>Nummer und Frequenzen eines %1-Kanals sind fest vorgegeben</translation>
    </message>
    <message>
        <source>one of USA, INTL and CANADA stays switched on</source>
        <translation>eine der Gruppen USA, INTL und CANADA bleibt eingeschaltet</translation>
    </message>
    <message>
        <source>the %1 group is switched off</source>
        <translation>die Gruppe %1 ist ausgeschaltet</translation>
    </message>
    <message>
        <source>the sheet is empty; its first line names the columns</source>
        <translation>die Tabelle ist leer; ihre erste Zeile benennt die Spalten</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2: the line is cut short</source>
        <translation>%1 Zellen, wo die Kopfzeile %2 hat: Die Zeile ist abgeschnitten</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2</source>
        <translation>%1 Zellen, wo die Kopfzeile %2 hat</translation>
    </message>
    <message>
        <source>the first line is not the sheet&apos;s header, which names its columns: %1</source>
        <translation>die erste Zeile ist nicht die Kopfzeile der Tabelle, die ihre Spalten benennt: %1</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot;; the columns are %2</source>
        <translation>unbekannte Spalte „%1“; die Spalten sind %2</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; stands twice</source>
        <translation>die Spalte „%1“ steht doppelt</translation>
    </message>
    <message>
        <source>the header has no column Group</source>
        <translation>die Kopfzeile hat keine Spalte Group</translation>
    </message>
    <message>
        <source>a row names either a channel (Entry) or a setting (Setting)</source>
        <translation>eine Zeile benennt entweder einen Kanal (Entry) oder eine Einstellung (Setting)</translation>
    </message>
    <message>
        <source>the row names no channel (Entry) and no setting (Setting)</source>
        <translation>die Zeile benennt weder einen Kanal (Entry) noch eine Einstellung (Setting)</translation>
    </message>
    <message>
        <source>no group of channels; they are USA, INTL, CANADA, EXP and WX</source>
        <translation>keine Kanalgruppe; die Gruppen sind USA, INTL, CANADA, EXP und WX</translation>
    </message>
    <message>
        <source>%1 has the entries 1 to %2</source>
        <translation>%1 hat die Einträge 1 bis %2</translation>
    </message>
    <message>
        <source>line %1 holds the same channel</source>
        <translation>Zeile %1 enthält denselben Kanal</translation>
    </message>
    <message>
        <source>a channel row leaves Value empty</source>
        <translation>eine Kanalzeile lässt Value leer</translation>
    </message>
    <message>
        <source>no such setting</source>
        <translation>keine solche Einstellung</translation>
    </message>
    <message>
        <source>no such setting of &quot;%1&quot;</source>
        <translation>keine solche Einstellung von „%1“</translation>
    </message>
    <message>
        <source>line %1 holds the same setting</source>
        <translation>Zeile %1 enthält dieselbe Einstellung</translation>
    </message>
    <message>
        <source>a setting row holds its value in Value</source>
        <translation>eine Einstellungszeile enthält ihren Wert in Value</translation>
    </message>
    <message>
        <source>PST marks a preset channel; the preset channels are not set in Velmor</source>
        <translation>PST kennzeichnet einen Favoritenkanal; die Favoritenkanäle werden in Velmor nicht gesetzt</translation>
    </message>
    <message>
        <source>the WX CH group is switched off</source>
        <translation>die Gruppe WX CH ist ausgeschaltet</translation>
    </message>
    <message>
        <source>the preset channels are not set in Velmor</source>
        <translation>die Favoritenkanäle werden in Velmor nicht gesetzt</translation>
    </message>
    <message>
        <source>a quote stands inside a cell that does not begin with one</source>
        <translation>ein Anführungszeichen steht in einer Zelle, die nicht mit einem beginnt</translation>
    </message>
    <message>
        <source>the line is cut short: the text ends inside a quoted cell</source>
        <translation>die Zeile ist abgeschnitten: Der Text endet in einer Zelle in Anführungszeichen</translation>
    </message>
    <message>
        <source>text follows the closing quote of a cell</source>
        <translation>nach dem schließenden Anführungszeichen einer Zelle folgt Text</translation>
    </message>
    <message>
        <source>the text is not UTF-8; save the sheet as UTF-8 text</source>
        <translation>der Text ist nicht UTF-8; speichern Sie die Tabelle als UTF-8-Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one entry of the list</source>
        <translation>„%1“ benennt mehr als einen Eintrag der Liste</translation>
    </message>
    <message>
        <source>not one of %1</source>
        <translation>keiner der Werte %1</translation>
    </message>
    <message>
        <source>not a frequency in MHz, such as 156.050</source>
        <translation>keine Frequenz in MHz wie 156.050</translation>
    </message>
    <message>
        <source>lowered to the 25 kHz raster</source>
        <translation>auf das 25-kHz-Raster abgerundet</translation>
    </message>
    <message>
        <source>brought into the band of %1 to %2 MHz</source>
        <translation>in das Band von %1 bis %2 MHz gebracht</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>a channel number has up to three of the characters 0-9, A, L, N, P and F</source>
        <translation>eine Kanalnummer hat bis zu drei der Zeichen 0-9, A, L, N, P und F</translation>
    </message>
    <message>
        <source>in capitals, as the channel view writes it</source>
        <translation>in Großbuchstaben, wie die Kanalansicht sie schreibt</translation>
    </message>
    <message>
        <source>an ATIS code has up to ten digits</source>
        <translation>ein ATIS-Code hat bis zu zehn Ziffern</translation>
    </message>
    <message>
        <source>filled with 0 at its end to ten digits</source>
        <translation>am Ende mit 0 auf zehn Ziffern aufgefüllt</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Power Up</source>
        <translation>Erhöhbar</translation>
    </message>
    <message>
        <source>TX INH</source>
        <translation>TX INH</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>Simplex</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Now uploading</source>
        <translation>Funkgerät wird gelesen</translation>
    </message>
    <message>
        <source>Switch radio OFF, then back ON to start uploading</source>
        <translation>Zum Lesen das Funkgerät AUS- und wieder EINschalten</translation>
    </message>
    <message>
        <source>Now,Starting Download.</source>
        <translation>Das Schreiben ins Funkgerät beginnt.</translation>
    </message>
    <message>
        <source>Port Open Error!</source>
        <translation>Fehler beim Öffnen des Ports!</translation>
    </message>
    <message>
        <source>Communication Error!</source>
        <translation>Übertragungsfehler!</translation>
    </message>
    <message>
        <source>TimeOut!</source>
        <translation>Zeitüberschreitung!</translation>
    </message>
    <message>
        <source>Switch radio On!</source>
        <translation>Schalten Sie das Funkgerät ein!</translation>
    </message>
    <message>
        <source>Product Number is mismatched.</source>
        <translation>Die Produktnummer stimmt nicht überein.</translation>
    </message>
    <message>
        <source>Product Type mismatched.</source>
        <translation>Der Produkttyp stimmt nicht überein.</translation>
    </message>
    <message>
        <source>Upload Complete!</source>
        <translation>Lesen abgeschlossen!</translation>
    </message>
    <message>
        <source>Download Complete!</source>
        <translation>Schreiben abgeschlossen!</translation>
    </message>
    <message>
        <source>Identity Written!</source>
        <translation>Identität geschrieben!</translation>
    </message>
    <message>
        <source>Download stopped: the radio&apos;s settings could not be kept, so nothing was written to the radio.</source>
        <translation>Schreiben abgebrochen: Die Einstellungen des Funkgeräts konnten nicht gesichert werden, daher wurde nichts ins Funkgerät geschrieben.</translation>
    </message>
</context>
<context>
    <name>CommunicationSession</name>
    <message>
        <source>To download without a backup, switch off &quot;Keep backups&quot; in File &gt; Configure.</source>
        <translation>Um ohne Sicherung ins Funkgerät zu schreiben, schalten Sie „Sicherungen der Funkgeräteeinstellungen behalten“ unter Datei &gt; Konfigurieren aus.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>1 byte that no setting covers differs</source>
        <translation>1 Byte, das zu keiner Einstellung gehört, ist verschieden</translation>
    </message>
    <message>
        <source>%1 bytes that no setting covers differ</source>
        <translation>%1 Bytes, die zu keiner Einstellung gehören, sind verschieden</translation>
    </message>
</context>
<context>
    <name>ComparisonTable</name>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>The two hold the same settings.</source>
        <translation>Beide enthalten dieselben Einstellungen.</translation>
    </message>
    <message>
        <source>1 setting differs.</source>
        <translation>1 Einstellung ist verschieden.</translation>
    </message>
    <message>
        <source>%1 settings differ.</source>
        <translation>%1 Einstellungen sind verschieden.</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
</context>
<context>
    <name>HATISView</name>
    <message>
        <source>Usable ATIS CH Group</source>
        <translation>Nutzbare ATIS-Kanalgruppe</translation>
    </message>
    <message>
        <source>ATIS Code</source>
        <translation>ATIS-Code</translation>
    </message>
    <message>
        <source>%1 of Usable ATIS CH Group</source>
        <translation>%1 der nutzbaren ATIS-Kanalgruppe</translation>
    </message>
</context>
<context>
    <name>HAvailableChView</name>
    <message>
        <source>EXP CH</source>
        <translation>EXP-Kanal</translation>
    </message>
    <message>
        <source>WX CH</source>
        <translation>WX-Kanal</translation>
    </message>
    <message>
        <source>TX TOT</source>
        <translation>Max. Sendezeit</translation>
    </message>
    <message>
        <source>Priority CH</source>
        <translation>Vorrangkanal</translation>
    </message>
    <message>
        <source>Status Icon</source>
        <translation>Statussymbol</translation>
    </message>
    <message>
        <source>%1 of Available CH Group Setup</source>
        <translation>%1 der Kanalgruppen-Einrichtung</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>HChangeChannelsDialog</name>
    <message>
        <source>&amp;Change</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation>Ausgewählte Kanäle ändern</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Kanäle: %1</translation>
    </message>
    <message>
        <source>(leave as it is)</source>
        <translation>(unverändert lassen)</translation>
    </message>
    <message>
        <source>Velmor does not set the scan memory of EXP channels.</source>
        <translation>Velmor setzt den Suchlaufspeicher der EXP-Kanäle nicht.</translation>
    </message>
</context>
<context>
    <name>HChangePreviewDialog</name>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>Taken as %1: %2</source>
        <translation>Übernommen als %1: %2</translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Dieses Dokument</translation>
    </message>
    <message>
        <source>After the change</source>
        <translation>Nach der Änderung</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Über&amp;nehmen</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Aus: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Channel or setting</source>
        <translation>Kanal oder Einstellung</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Was geschieht</translation>
    </message>
    <message>
        <source>Nothing in this document would change.</source>
        <translation>An diesem Dokument würde sich nichts ändern.</translation>
    </message>
    <message>
        <source>1 setting of this document would change as listed; Edit &gt; Undo takes the change back.</source>
        <translation>1 Einstellung dieses Dokuments würde sich wie aufgeführt ändern; Bearbeiten &gt; Rückgängig nimmt die Änderung zurück.</translation>
    </message>
    <message>
        <source>%1 settings of this document would change as listed; Edit &gt; Undo takes the change back.</source>
        <translation>%1 Einstellungen dieses Dokuments würden sich wie aufgeführt ändern; Bearbeiten &gt; Rückgängig nimmt die Änderung zurück.</translation>
    </message>
    <message>
        <source>1 cell below is not taken as it stands.</source>
        <translation>1 Zelle unten wird nicht so übernommen, wie sie steht.</translation>
    </message>
    <message>
        <source>%1 cells below are not taken as they stand.</source>
        <translation>%1 Zellen unten werden nicht so übernommen, wie sie stehen.</translation>
    </message>
    <message>
        <source>Apply changes what can be taken and leaves the refused cells out.</source>
        <translation>„Übernehmen“ ändert, was übernommen werden kann, und lässt die abgelehnten Zellen aus.</translation>
    </message>
    <message>
        <source>Refused and adjusted cells</source>
        <translation>Abgelehnte und angepasste Zellen</translation>
    </message>
</context>
<context>
    <name>HChannelIndividualView</name>
    <message>
        <source>CH Enable</source>
        <translation>Kanal aktiv</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Scan Memory</source>
        <translation>Suchlaufspeicher</translation>
    </message>
    <message>
        <source>Duplex Permission</source>
        <translation>Duplex erlaubt</translation>
    </message>
    <message>
        <source>CH Display</source>
        <translation>Kanalanzeige</translation>
    </message>
    <message>
        <source>TX Frequency(MHz)</source>
        <translation>Sendefrequenz(MHz)</translation>
    </message>
    <message>
        <source>RX Frequency(MHz)</source>
        <translation>Empfangsfrequenz(MHz)</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>Sendeleistung</translation>
    </message>
    <message>
        <source>TX Frequency</source>
        <translation>Sendefrequenz</translation>
    </message>
    <message>
        <source>RX Frequency</source>
        <translation>Empfangsfrequenz</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>HChannelsView</name>
    <message>
        <source>Show &amp;disabled channels</source>
        <translation>Aus&amp;geschaltete Kanäle zeigen</translation>
    </message>
    <message>
        <source>Switched off</source>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <source>Paste Channels</source>
        <translation>Kanäle einfügen</translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation>Ausgewählte Kanäle ändern</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>C&amp;hange Selected Channels...</source>
        <translation>Ausgewählte Kanäle ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchlauf</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
</context>
<context>
    <name>HCommonView</name>
    <message>
        <source>SCAN Resume Time</source>
        <translation>Suchlauf-Wartezeit</translation>
    </message>
</context>
<context>
    <name>HCompareDialog</name>
    <message>
        <source>This document</source>
        <translation>Dieses Dokument</translation>
    </message>
    <message>
        <source>Other file</source>
        <translation>Andere Datei</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>Als Text &amp;kopieren</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>This document: %1
Other file: %2</source>
        <translation>Dieses Dokument: %1
Andere Datei: %2</translation>
    </message>
</context>
<context>
    <name>HFleetDownloadDialog</name>
    <message>
        <source>Backup: %1</source>
        <translation>Sicherung: %1</translation>
    </message>
    <message>
        <source>Download to Several Radios</source>
        <translation>In mehrere Funkgeräte schreiben</translation>
    </message>
    <message>
        <source>Writes the open settings into the radio on every ticked port at once, as Download writes one radio: each radio keeps its own MMSI and gets its own backup, and one that fails stops none of the others. Connect each radio with its own cable and tick its port.</source>
        <translation>Schreibt die geöffneten Einstellungen gleichzeitig in das Funkgerät an jedem angehakten Port, so wie „Ins Funkgerät schreiben“ ein Funkgerät beschreibt: Jedes Funkgerät behält seine eigene MMSI und erhält seine eigene Sicherung, und ein fehlschlagendes hält keines der anderen auf. Schließen Sie jedes Funkgerät mit seinem eigenen Kabel an und haken Sie seinen Port an.</translation>
    </message>
    <message>
        <source>&amp;Ports:</source>
        <translation>&amp;Ports:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>%1 of %2 radios written.</source>
        <translation>%1 von %2 Funkgeräten geschrieben.</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Protokoll: %1</translation>
    </message>
    <message>
        <source>The fleet log %1 could not be written: %2</source>
        <translation>Das Flottenprotokoll %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>HGeneralView</name>
    <message>
        <source>Radio identity in these settings</source>
        <translation>Funkgeräte-Identität in diesen Einstellungen</translation>
    </message>
    <message>
        <source>A download keeps the radio&apos;s own MMSI, DSC remaining count and SAME codes; Radio &gt; Set Radio Identity... sets them.</source>
        <translation>Beim Schreiben ins Funkgerät bleiben dessen MMSI, DSC-Restanzahl und SAME-Codes erhalten; Funkgerät &gt; Identität festlegen... legt sie fest.</translation>
    </message>
    <message>
        <source>MMSI:</source>
        <translation>MMSI:</translation>
    </message>
    <message>
        <source>DSC remaining count:</source>
        <translation>DSC-Restanzahl:</translation>
    </message>
    <message>
        <source>SAME codes:</source>
        <translation>SAME-Codes:</translation>
    </message>
</context>
<context>
    <name>HLeftTreeView</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Programmable Channel</source>
        <translation>Programmierbare Kanäle</translation>
    </message>
    <message>
        <source>EXP Channel</source>
        <translation>EXP-Kanäle</translation>
    </message>
    <message>
        <source>Available CH Group Setup</source>
        <translation>Kanalgruppen-Einrichtung</translation>
    </message>
    <message>
        <source>Common Setup</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>ATIS Setup</source>
        <translation>ATIS-Einrichtung</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>[Enable]</source>
        <translation>[Aktiv]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>HRadioIdentityDialog</name>
    <message>
        <source>Set Radio Identity</source>
        <translation>Funkgeräte-Identität festlegen</translation>
    </message>
    <message>
        <source>The MMSI is this radio&apos;s identity in every DSC call, distress calls included. A download never changes it, nor the DSC remaining count or the SAME codes: they are set here, on purpose.</source>
        <translation>Die MMSI ist die Kennung dieses Funkgeräts bei jedem DSC-Anruf, auch bei Notrufen. Das Schreiben ins Funkgerät ändert sie nie, ebenso wenig die DSC-Restanzahl oder die SAME-Codes: Diese werden hier gezielt festgelegt.</translation>
    </message>
    <message>
        <source>&amp;Write to Radio</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>The radio holds</source>
        <translation>Im Funkgerät</translation>
    </message>
    <message>
        <source>Read &amp;Radio</source>
        <translation>Aus&amp;lesen</translation>
    </message>
    <message>
        <source>MMSI:</source>
        <translation>MMSI:</translation>
    </message>
    <message>
        <source>DSC remaining count:</source>
        <translation>DSC-Restanzahl:</translation>
    </message>
    <message>
        <source>SAME codes:</source>
        <translation>SAME-Codes:</translation>
    </message>
    <message>
        <source>New identity</source>
        <translation>Neue Identität</translation>
    </message>
    <message>
        <source>New &amp;MMSI:</source>
        <translation>Neue &amp;MMSI:</translation>
    </message>
    <message>
        <source>Re&amp;peat MMSI:</source>
        <translation>MMSI &amp;wiederholen:</translation>
    </message>
    <message>
        <source>&amp;SAME codes:</source>
        <translation>S&amp;AME-Codes:</translation>
    </message>
    <message>
        <source>not read yet</source>
        <translation>noch nicht gelesen</translation>
    </message>
    <message>
        <source>Read the radio first: Velmor shows what it holds before anything is changed.</source>
        <translation>Lesen Sie zuerst das Funkgerät aus: Velmor zeigt, was es enthält, bevor etwas geändert wird.</translation>
    </message>
    <message>
        <source>This radio&apos;s MMSI is set. Only maintenance mode changes it: start Velmor with /m and the maintenance password. The SAME codes can be changed.</source>
        <translation>Die MMSI dieses Funkgeräts ist gesetzt. Nur im Wartungsmodus lässt sie sich ändern: Starten Sie Velmor mit /m und dem Wartungskennwort. Die SAME-Codes können geändert werden.</translation>
    </message>
    <message>
        <source>Maintenance mode: a new MMSI replaces the one this radio holds.</source>
        <translation>Wartungsmodus: Eine neue MMSI ersetzt die im Funkgerät gespeicherte.</translation>
    </message>
    <message>
        <source>This radio has no MMSI yet. Type the one issued for your vessel or radio; a radio usually takes it once. Leave both boxes empty to keep it unset.</source>
        <translation>Dieses Funkgerät hat noch keine MMSI. Geben Sie die für Ihr Fahrzeug oder Funkgerät zugeteilte ein; ein Funkgerät nimmt sie meist nur einmal an. Lassen Sie beide Felder leer, um sie nicht zu setzen.</translation>
    </message>
    <message>
        <source>The two MMSIs differ: type the same MMSI in both boxes.</source>
        <translation>Die beiden MMSIs unterscheiden sich: Geben Sie in beide Felder dieselbe MMSI ein.</translation>
    </message>
    <message>
        <source>SAME code %1 must be exactly 6 digits.</source>
        <translation>SAME-Code %1 muss genau 6 Ziffern haben.</translation>
    </message>
    <message>
        <source>The radio holds this MMSI and these SAME codes already: there is nothing to write.</source>
        <translation>Das Funkgerät enthält diese MMSI und diese SAME-Codes bereits: Es gibt nichts zu schreiben.</translation>
    </message>
    <message>
        <source>Write this identity into the radio?</source>
        <translation>Diese Identität ins Funkgerät schreiben?</translation>
    </message>
    <message>
        <source>MMSI: %1 → %2 (%3)</source>
        <translation>MMSI: %1 → %2 (%3)</translation>
    </message>
    <message>
        <source>SAME codes: %1
→ %2</source>
        <translation>SAME-Codes: %1
→ %2</translation>
    </message>
    <message>
        <source>Nothing else in the radio changes. Velmor reads the radio again and keeps its settings from before as a backup.</source>
        <translation>Sonst ändert sich nichts im Funkgerät. Velmor liest das Funkgerät erneut aus und behält die vorherigen Einstellungen als Sicherung.</translation>
    </message>
    <message>
        <source>Identity Written!
MMSI: %1
SAME codes: %2</source>
        <translation>Identität geschrieben!
MMSI: %1
SAME-Codes: %2</translation>
    </message>
</context>
<context>
    <name>HTarnCommunicationDialog</name>
    <message>
        <source>Upload</source>
        <translation>Vom Funkgerät lesen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ins Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Transfer status</source>
        <translation>Übertragungsstatus</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Übertragungsfortschritt</translation>
    </message>
</context>
<context>
    <name>HWXChannelView</name>
    <message>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchlauf</translation>
    </message>
    <message>
        <source>Channel%1</source>
        <translation>Kanal%1</translation>
    </message>
    <message>
        <source>Enable of %1</source>
        <translation>Aktiv von %1</translation>
    </message>
    <message>
        <source>Scan of %1</source>
        <translation>Suchlauf von %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>I&amp;nhalt</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation>Gesuchte Wörter</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Finden</translation>
    </message>
    <message>
        <source>No page holds all of these words.</source>
        <translation>Keine Seite enthält alle diese Wörter.</translation>
    </message>
    <message>
        <source>1 page found:</source>
        <translation>1 Seite gefunden:</translation>
    </message>
    <message>
        <source>%1 pages found:</source>
        <translation>%1 Seiten gefunden:</translation>
    </message>
    <message>
        <source>Velmor Help</source>
        <translation>Velmor-Hilfe</translation>
    </message>
</context>
<context>
    <name>IdentityTexts</name>
    <message>
        <source>not an MMSI</source>
        <translation>keine MMSI</translation>
    </message>
    <message>
        <source>The radio kept its own MMSI %1; the document&apos;s MMSI %2 was not written.</source>
        <translation>Das Funkgerät hat seine eigene MMSI %1 behalten; die MMSI %2 des Dokuments wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>ship station</source>
        <translation>Seefunkstelle</translation>
    </message>
    <message>
        <source>group call</source>
        <translation>Gruppenrufnummer</translation>
    </message>
    <message>
        <source>coast station</source>
        <translation>Küstenfunkstelle</translation>
    </message>
    <message>
        <source>hand-held radio</source>
        <translation>Handfunkgerät</translation>
    </message>
    <message>
        <source>SAR aircraft</source>
        <translation>SAR-Luftfahrzeug</translation>
    </message>
    <message>
        <source>AIS-SART</source>
        <translation>AIS-SART</translation>
    </message>
    <message>
        <source>man overboard device</source>
        <translation>Mann-über-Bord-Gerät</translation>
    </message>
    <message>
        <source>EPIRB-AIS</source>
        <translation>EPIRB-AIS</translation>
    </message>
    <message>
        <source>craft associated with a parent ship</source>
        <translation>Beiboot eines Mutterschiffs</translation>
    </message>
    <message>
        <source>aid to navigation</source>
        <translation>Schifffahrtszeichen</translation>
    </message>
    <message>
        <source>%1, MID %2</source>
        <translation>%1, MID %2</translation>
    </message>
    <message>
        <source>An MMSI is 9 digits.</source>
        <translation>Eine MMSI hat 9 Ziffern.</translation>
    </message>
    <message>
        <source>000000000 is no MMSI: it means that none is set.</source>
        <translation>000000000 ist keine MMSI: Es bedeutet, dass keine gesetzt ist.</translation>
    </message>
    <message>
        <source>No MMSI begins as %1 does.</source>
        <translation>Keine MMSI beginnt wie %1.</translation>
    </message>
    <message>
        <source>%1 has the form %2, but %3 is no MID: MIDs lie between 201 and 775.</source>
        <translation>%1 hat die Form %2, aber %3 ist keine MID: MIDs liegen zwischen 201 und 775.</translation>
    </message>
    <message>
        <source>%1 has the form %2: a hand-held radio does not carry such a number.</source>
        <translation>%1 hat die Form %2: Ein Handfunkgerät führt keine solche Nummer.</translation>
    </message>
    <message>
        <source>%1 has the form %2: it is not one radio&apos;s own number. A hand-held radio usually carries a ship station&apos;s or a hand-held radio&apos;s number.</source>
        <translation>%1 hat die Form %2: Es ist nicht die eigene Nummer eines einzelnen Funkgeräts. Ein Handfunkgerät führt meist die Nummer einer Seefunkstelle oder eines Handfunkgeräts.</translation>
    </message>
    <message>
        <source>This radio&apos;s MMSI %1 is set already. Only maintenance mode changes a set MMSI: start Velmor with /m and the maintenance password.
Nothing was written.</source>
        <translation>Die MMSI %1 dieses Funkgeräts ist bereits gesetzt. Nur im Wartungsmodus lässt sich eine gesetzte MMSI ändern: Starten Sie Velmor mit /m und dem Wartungskennwort.
Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>This radio holds the MMSI %1, the radio read before %2: is another radio on the cable? Read the radio again.
Nothing was written.</source>
        <translation>Dieses Funkgerät enthält die MMSI %1, das zuvor gelesene %2: Hängt ein anderes Funkgerät am Kabel? Lesen Sie das Funkgerät erneut aus.
Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>PortTexts</name>
    <message>
        <source>No serial port found: plug in the programming cable</source>
        <translation>Kein serieller Port gefunden: Schließen Sie das Programmierkabel an</translation>
    </message>
</context>
<context>
    <name>QtUiServices</name>
    <message>
        <source>%1
This file is read-only.
Choose another file name.</source>
        <translation>%1
Diese Datei ist schreibgeschützt.
Wählen Sie einen anderen Dateinamen.</translation>
    </message>
</context>
<context>
    <name>RadioBackups</name>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>No backup could be written in %1: %2</source>
        <translation>In %1 konnte keine Sicherung geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The radio may now hold a partly written image: run Download again.</source>
        <translation>Das Funkgerät enthält jetzt möglicherweise ein teilweise geschriebenes Abbild: Schreiben Sie erneut ins Funkgerät.</translation>
    </message>
    <message>
        <source>The radio may now hold a partly written image: run Download again. Its settings from before are in %1</source>
        <translation>Das Funkgerät enthält jetzt möglicherweise ein teilweise geschriebenes Abbild: Schreiben Sie erneut ins Funkgerät. Seine vorherigen Einstellungen befinden sich in %1</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>COM%1 names no device</source>
        <translation>COM%1 bezeichnet kein Gerät</translation>
    </message>
    <message>
        <source>%1 (PID %2)</source>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: no such device</source>
        <translation>%1: Gerät nicht vorhanden</translation>
    </message>
    <message>
        <source>%1: permission denied</source>
        <translation>%1: Zugriff verweigert</translation>
    </message>
    <message>
        <source>%1: permission denied, you are not in group %2; to join it, run</source>
        <translation>%1: Zugriff verweigert, Sie sind nicht in der Gruppe %2; um ihr beizutreten, führen Sie</translation>
    </message>
    <message>
        <source>and log out and in again</source>
        <translation>aus und melden Sie sich ab und wieder an</translation>
    </message>
    <message>
        <source>%1: busy, another program holds it (often ModemManager probing a new adapter); close that program or wait a moment and try again</source>
        <translation>%1: belegt, ein anderes Programm hält ihn (oft ModemManager, der einen neuen Adapter prüft); schließen Sie dieses Programm oder warten Sie einen Moment und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1: busy, %2 holds it; close that program and try again</source>
        <translation>%1: belegt, %2 hält ihn; schließen Sie dieses Programm und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1: busy, %2 hold it; close those programs and try again</source>
        <translation>%1: belegt, %2 halten ihn; schließen Sie diese Programme und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1: not a serial port</source>
        <translation>%1: kein serieller Port</translation>
    </message>
    <message>
        <source>%1: the system console</source>
        <translation>%1: die Systemkonsole</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Preset %1</source>
        <translation>Favorit %1</translation>
    </message>
    <message>
        <source>SAME Code %1</source>
        <translation>SAME-Code %1</translation>
    </message>
    <message>
        <source>EXP CH</source>
        <translation>EXP-Kanal</translation>
    </message>
    <message>
        <source>WX CH</source>
        <translation>WX-Kanal</translation>
    </message>
    <message>
        <source>Available CH Group Setup</source>
        <translation>Kanalgruppen-Einrichtung</translation>
    </message>
    <message>
        <source>Usable ATIS CH Group</source>
        <translation>Nutzbare ATIS-Kanalgruppe</translation>
    </message>
    <message>
        <source>TX TOT</source>
        <translation>Max. Sendezeit</translation>
    </message>
    <message>
        <source>Priority CH</source>
        <translation>Vorrangkanal</translation>
    </message>
    <message>
        <source>Status Icon</source>
        <translation>Statussymbol</translation>
    </message>
    <message>
        <source>SCAN Resume Time</source>
        <translation>Suchlauf-Wartezeit</translation>
    </message>
    <message>
        <source>ATIS Code</source>
        <translation>ATIS-Code</translation>
    </message>
    <message>
        <source>CH Enable</source>
        <translation>Kanal aktiv</translation>
    </message>
    <message>
        <source>CH Display</source>
        <translation>Kanalanzeige</translation>
    </message>
    <message>
        <source>TX Frequency(MHz)</source>
        <translation>Sendefrequenz (MHz)</translation>
    </message>
    <message>
        <source>RX Frequency(MHz)</source>
        <translation>Empfangsfrequenz (MHz)</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>Sendeleistung</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Scan Memory</source>
        <translation>Suchlaufspeicher</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchlauf</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>No private runtime folder: XDG_RUNTIME_DIR, or else %1, must be a folder of yours that no one else may enter (mode 0700).</source>
        <translation>Kein privater Laufzeitordner: XDG_RUNTIME_DIR oder sonst %1 muss ein eigener Ordner sein, den niemand sonst betreten darf (Modus 0700).</translation>
    </message>
    <message>
        <source>The runtime folder&apos;s path is too long for a local socket: %1</source>
        <translation>Der Pfad des Laufzeitordners ist zu lang für einen lokalen Socket: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Problem opening file<byte value="xd"/>
File Name = %1</source>
        <translation>Problem beim Öffnen der Datei<byte value="xd"/>
Dateiname = %1</translation>
    </message>
    <message>
        <source>Problem writing to file</source>
        <translation>Problem beim Schreiben in die Datei</translation>
    </message>
    <message>
        <source>Problem reading from file<byte value="xd"/>
File Name = %1</source>
        <translation>Problem beim Lesen aus der Datei<byte value="xd"/>
Dateiname = %1</translation>
    </message>
    <message>
        <source>Problem opening file<byte value="xd"/>
%1</source>
        <translation>Problem beim Öffnen der Datei<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Do  you want to write default file?</source>
        <translation>Möchten Sie die Standarddatei schreiben?</translation>
    </message>
    <message>
        <source>The File cannot be Opened.<byte value="xd"/>
The File&apos;s format is invalid or not Supported</source>
        <translation>Die Datei kann nicht geöffnet werden.<byte value="xd"/>
Das Dateiformat ist ungültig oder wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The File&apos;s attribute is Read_Only.<byte value="xd"/>
File Name = %1</source>
        <translation>Die Datei ist schreibgeschützt.<byte value="xd"/>
Dateiname = %1</translation>
    </message>
    <message>
        <source>It is Illegal action.</source>
        <translation>Diese Aktion ist nicht zulässig.</translation>
    </message>
    <message>
        <source>Product Number is Mismatch
 Change Internal Product Number?</source>
        <translation>Die Produktnummer stimmt nicht überein
 Interne Produktnummer ändern?</translation>
    </message>
    <message>
        <source>The Product begins with %1</source>
        <translation>Das Produkt beginnt mit %1</translation>
    </message>
    <message>
        <source>&lt;Upload-%1&gt;</source>
        <translation>&lt;Ausgelesen-%1&gt;</translation>
    </message>
    <message>
        <source>Get_Current_directory_Abnormal</source>
        <translation>Aktuelles Verzeichnis nicht ermittelbar</translation>
    </message>
    <message>
        <source>Set_Current_directory_Abnormal</source>
        <translation>Aktuelles Verzeichnis nicht setzbar</translation>
    </message>
    <message>
        <source>Velmor for SV62A</source>
        <translation>Velmor für SV62A</translation>
    </message>
    <message>
        <source>Velmor Ver%1</source>
        <translation>Velmor Ver%1</translation>
    </message>
    <message>
        <source>Read data from radio
Upload</source>
        <translation>Daten aus dem Funkgerät lesen
Vom Funkgerät lesen</translation>
    </message>
    <message>
        <source>Program radio with data
Download</source>
        <translation>Funkgerät mit den Daten programmieren
Ins Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Upload
Upload</source>
        <translation>Vom Funkgerät lesen
Vom Funkgerät lesen</translation>
    </message>
    <message>
        <source>Download
Download</source>
        <translation>Ins Funkgerät schreiben
Ins Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Overview features and options on Velmor
Get Started</source>
        <translation>Überblick über Funktionen und Optionen von Velmor
Erste Schritte</translation>
    </message>
    <message>
        <source>Solutions to common programming problems
Common Problems</source>
        <translation>Lösungen für häufige Programmierprobleme
Häufige Probleme</translation>
    </message>
    <message>
        <source>Information on Velmor
About Velmor...</source>
        <translation>Informationen zu Velmor
Über Velmor...</translation>
    </message>
    <message>
        <source>Configure Velmor</source>
        <translation>Velmor konfigurieren</translation>
    </message>
    <message>
        <source>Switch to the SV62A
SV62A</source>
        <translation>Zum SV62A wechseln
SV62A</translation>
    </message>
    <message>
        <source>Switch to the SV62B
SV62B</source>
        <translation>Zum SV62B wechseln
SV62B</translation>
    </message>
    <message>
        <source>Save the settings report as a PDF file
Export as PDF</source>
        <translation>Den Einstellungsbericht als PDF-Datei speichern
Als PDF exportieren</translation>
    </message>
    <message>
        <source>Open a backup of a radio&apos;s settings
Open Backup</source>
        <translation>Eine Sicherung der Einstellungen eines Funkgeräts öffnen
Sicherung öffnen</translation>
    </message>
    <message>
        <source>Compare the document&apos;s settings with those of a settings file
Compare With</source>
        <translation>Die Einstellungen des Dokuments mit denen einer Einstellungsdatei vergleichen
Vergleichen mit</translation>
    </message>
    <message>
        <source>Save the channels and settings as a spreadsheet (CSV) file
Export Channels</source>
        <translation>Kanäle und Einstellungen als Tabellendatei (CSV) speichern
Kanäle exportieren</translation>
    </message>
    <message>
        <source>Take channels and settings from a spreadsheet (CSV) file
Import Channels</source>
        <translation>Kanäle und Einstellungen aus einer Tabellendatei (CSV) übernehmen
Kanäle importieren</translation>
    </message>
    <message>
        <source>Take every setting of another settings file into the document
Import Settings From</source>
        <translation>Alle Einstellungen einer anderen Einstellungsdatei in das Dokument übernehmen
Einstellungen übernehmen aus</translation>
    </message>
    <message>
        <source>Set CH Enable, TX Power, Duplex or Scan Memory of the channels selected in the list
Change Selected Channels</source>
        <translation>Kanal aktiv, Sendeleistung, Duplex oder Suchlaufspeicher der in der Liste ausgewählten Kanäle setzen
Ausgewählte Kanäle ändern</translation>
    </message>
    <message>
        <source>Velmor</source>
        <translation>Velmor</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Ein neues Dokument erstellen
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ein vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Das aktive Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Drucker und Druckoptionen ändern
Druckeinrichtung</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Das aktive Dokument drucken
Drucken</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Ganze Seiten anzeigen
Druckvorschau</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Die letzte Aktion rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederherstellen
Wiederherstellen</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Hilfethemen auflisten
Hilfethemen</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Hilfe zur aktuellen Aufgabe oder zum Befehl anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation>Dokument konnte nicht geöffnet werden.
%1</translation>
    </message>
    <message>
        <source>F1 for Help   F10 for Menus</source>
        <translation>F1 für Hilfe   F10 für Menüs</translation>
    </message>
</context>
</TS>
