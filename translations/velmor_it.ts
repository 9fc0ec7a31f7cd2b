<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>SV62A Programming Software</source>
        <translation>Software di programmazione SV62A</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 %1.
All rights reserved.</source>
        <translation>Copyright (C) 2026 %1.
Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>CConfigDlg</name>
    <message>
        <source>Keep &amp;backups of the radio&apos;s settings</source>
        <translation>Conserva &amp;backup delle impostazioni della radio</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>Selezione porta COM</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>BaudRate</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>La nuova lingua sarà attiva al prossimo avvio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Lingua di sistema</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Export Channels...</source>
        <translation>&amp;Esporta canali...</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Importa canali...</translation>
    </message>
    <message>
        <source>Import Se&amp;ttings From...</source>
        <translation>Importa imp&amp;ostazioni da...</translation>
    </message>
    <message>
        <source>&amp;Change Selected Channels...</source>
        <translation>&amp;Modifica canali selezionati...</translation>
    </message>
    <message>
        <source>Set Radio &amp;Identity...</source>
        <translation>Imposta &amp;identità radio...</translation>
    </message>
    <message>
        <source>Read the radio&apos;s MMSI and SAME codes, or set them</source>
        <translation>Legge l&apos;MMSI e i codici SAME della radio, oppure li imposta</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Confronta con</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Esporta come PDF</translation>
    </message>
    <message>
        <source>COM%1 cannot be used for the transfer:
%2

Choose the port in the Configuration dialog now?</source>
        <translation>COM%1 non può essere usata per il trasferimento:
%2

Scegliere ora la porta nella finestra Configurazione?</translation>
    </message>
    <message>
        <source>COM%1 cannot be used for the transfer:
%2</source>
        <translation>COM%1 non può essere usata per il trasferimento:
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>It is far larger than a channel sheet.</source>
        <translation>È molto più grande di un foglio canali.</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Esporta canali</translation>
    </message>
    <message>
        <source>Channel sheets (*.csv *.CSV)</source>
        <translation>Fogli canali (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importa canali</translation>
    </message>
    <message>
        <source>Channel sheets (*.csv *.CSV);;All files (*)</source>
        <translation>Fogli canali (*.csv *.CSV);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The channel sheet %1 cannot be read.
%2</source>
        <translation>Impossibile leggere il foglio canali %1.
%2</translation>
    </message>
    <message>
        <source>the channel list</source>
        <translation>elenco dei canali</translation>
    </message>
    <message>
        <source>%1: the rows of %2 cannot be read.
Line %3: %4</source>
        <translation>%1: righe non leggibili (%2).
Riga %3: %4</translation>
    </message>
    <message>
        <source>Import Settings From</source>
        <translation>Importa impostazioni da</translation>
    </message>
    <message>
        <source>The MMSI and the SAME codes stay this document&apos;s own, as does its product.</source>
        <translation>L&apos;MMSI e i codici SAME restano quelli di questo documento, come pure il suo prodotto.</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importa impostazioni</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con no&amp;me...</translation>
    </message>
    <message>
        <source>Open &amp;Backup...</source>
        <translation>Apri &amp;backup...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Con&amp;fronta con...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Antep&amp;rima di stampa</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Esporta come P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Imposta stam&amp;pante...</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>Confi&amp;gura</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Leggi dalla radio</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Scrivi nella radio</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Leggi dalla radio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scrivi nella radio</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Argomenti Guida</translation>
    </message>
    <message>
        <source>&amp;Get Started</source>
        <translation>&amp;Primi passi</translation>
    </message>
    <message>
        <source>&amp;Common Problems</source>
        <translation>Problemi &amp;comuni</translation>
    </message>
    <message>
        <source>&amp;About Velmor...</source>
        <translation>&amp;Informazioni su Velmor...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Argomenti Guida</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>File recente</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Product Type</source>
        <translation>&amp;Tipo prodotto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti %1</translation>
    </message>
    <message>
        <source>Download to &amp;Several Radios...</source>
        <translation>Scrivi in &amp;più radio...</translation>
    </message>
    <message>
        <source>Write the settings into several radios at once, each through its own cable</source>
        <translation>Scrive le impostazioni in più radio contemporaneamente, ciascuna tramite il proprio cavo</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>CPrintSetupDlg</name>
    <message>
        <source>Print and Print Preview write the report into a PDF file.</source>
        <translation>Stampa e Anteprima di stampa scrivono il report in un file PDF.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Imposta stampante</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Stampa su file (PDF)</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Verticale</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Orizzontale</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Sinistro:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Destro:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>Su&amp;periore:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Inferiore:</translation>
    </message>
</context>
<context>
    <name>CProductSelectDlg</name>
    <message>
        <source>Product Number Select</source>
        <translation>Selezione numero prodotto</translation>
    </message>
    <message>
        <source>Select Product</source>
        <translation>Selezionare il prodotto</translation>
    </message>
</context>
<context>
    <name>CTarnApp</name>
    <message>
        <source>Velmor is running already but did not answer, so it did not open
%1
Open the file there with File &gt; Open.</source>
        <translation>Velmor è già in esecuzione ma non ha risposto, quindi non ha aperto
%1
Aprire il file lì con File &gt; Apri.</translation>
    </message>
    <message>
        <source>Velmor runs unguarded: a copy of it started later does not find this one, so two may run at once.
%1</source>
        <translation>Velmor è in esecuzione senza protezione: una copia avviata in seguito non la troverà, quindi potrebbero essere in esecuzione due copie contemporaneamente.
%1</translation>
    </message>
</context>
<context>
    <name>CTarnDoc</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>Apri backup</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Velmor Files(*.VLM *.vlm)</source>
        <translation>File Velmor(*.VLM *.vlm)</translation>
    </message>
</context>
<context>
    <name>ChannelSheet</name>
    <message>
        <source>the SV62B has no weather channels</source>
        <translation>l&apos;SV62B non ha canali meteo</translation>
    </message>
    <message>
        <source>the channel is switched off (CH Enable OFF)</source>
        <translation>il canale è disattivato (CH Enable OFF)</translation>
    </message>
    <message>
        <source>the TX Power and Duplex of this channel are fixed</source>
        <translation>TX Power e Duplex di questo canale sono fissi</translation>
    </message>
    <message>
        <source>this channel may not be used duplex</source>
        <translation>questo canale non può essere usato in duplex</translation>
    </message>
    <message>
        <source>a preset channel is always scanned (PST)</source>
        <translation>un canale preimpostato è sempre incluso nella scansione (PST)</translation>
    </message>
    <message>
        <source>one channel of %1 stays switched on</source>
        <translation>un canale di %1 resta attivo</translation>
    </message>
    <message>
        <source>of a weather channel only CH Enable and Scan Memory change</source>
        <translation>di un canale meteo cambiano solo CH Enable e Scan Memory</translation>
    </message>
    <message>
        <source>the scan memory of an EXP channel is not set in Velmor</source>
        <translation>la memoria di scansione di un canale EXP non si imposta in Velmor</translation>
    </message>
    <message>
        <source>the number and frequencies of a %1 channel are fixed</source>
        <translation>il numero e le frequenze di un canale %1 sono fissi</translation>
    </message>
    <message>
        <source>one of USA, INTL and CANADA stays switched on</source>
        <translation>uno tra USA, INTL e CANADA resta attivo</translation>
    </message>
    <message>
        <source>the %1 group is switched off</source>
        <translation>il gruppo %1 è disattivato</translation>
    </message>
    <message>
        <source>the sheet is empty; its first line names the columns</source>
        <translation>il foglio è vuoto; la sua prima riga indica le colonne</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2: the line is cut short</source>
        <translation>%1 celle dove l&apos;intestazione ne ha %2: la riga è troncata</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2</source>
        <translation>%1 celle dove l&apos;intestazione ne ha %2</translation>
    </message>
    <message>
        <source>the first line is not the sheet&apos;s header, which names its columns: %1</source>
        <translation>la prima riga non è l&apos;intestazione del foglio, che indica le colonne: %1</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot;; the columns are %2</source>
        <translation>colonna sconosciuta «%1»; le colonne sono %2</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; stands twice</source>
        <translation>la colonna «%1» compare due volte</translation>
    </message>
    <message>
        <source>the header has no column Group</source>
        <translation>l&apos;intestazione non ha la colonna Group</translation>
    </message>
    <message>
        <source>a row names either a channel (Entry) or a setting (Setting)</source>
        <translation>una riga indica o un canale (Entry) o un&apos;impostazione (Setting)</translation>
    </message>
    <message>
        <source>the row names no channel (Entry) and no setting (Setting)</source>
        <translation>la riga non indica né un canale (Entry) né un&apos;impostazione (Setting)</translation>
    </message>
    <message>
        <source>no group of channels; they are USA, INTL, CANADA, EXP and WX</source>
        <translation>nessun gruppo di canali; i gruppi sono USA, INTL, CANADA, EXP e WX</translation>
    </message>
    <message>
        <source>%1 has the entries 1 to %2</source>
        <translation>%1 ha le voci da 1 a %2</translation>
    </message>
    <message>
        <source>line %1 holds the same channel</source>
        <translation>la riga %1 contiene lo stesso canale</translation>
    </message>
    <message>
        <source>a channel row leaves Value empty</source>
        <translation>una riga di canale lascia vuoto Value</translation>
    </message>
    <message>
        <source>no such setting</source>
        <translation>impostazione inesistente</translation>
    </message>
    <message>
        <source>no such setting of &quot;%1&quot;</source>
        <translation>impostazione inesistente di «%1»</translation>
    </message>
    <message>
        <source>line %1 holds the same setting</source>
        <translation>la riga %1 contiene la stessa impostazione</translation>
    </message>
    <message>
        <source>a setting row holds its value in Value</source>
        <translation>una riga di impostazione riporta il valore in Value</translation>
    </message>
    <message>
        <source>PST marks a preset channel; the preset channels are not set in Velmor</source>
        <translation>PST indica un canale preimpostato; i canali preimpostati non si impostano in Velmor</translation>
    </message>
    <message>
        <source>the WX CH group is switched off</source>
        <translation>il gruppo CH WX è disattivato</translation>
    </message>
    <message>
        <source>the preset channels are not set in Velmor</source>
        <translation>i canali preimpostati non si impostano in Velmor</translation>
    </message>
    <message>
        <source>a quote stands inside a cell that does not begin with one</source>
        <translation>una virgoletta si trova in una cella che non inizia con una virgoletta</translation>
    </message>
    <message>
        <source>the line is cut short: the text ends inside a quoted cell</source>
        <translation>la riga è troncata: il testo finisce all&apos;interno di una cella tra virgolette</translation>
    </message>
    <message>
        <source>text follows the closing quote of a cell</source>
        <translation>del testo segue la virgoletta di chiusura di una cella</translation>
    </message>
    <message>
        <source>the text is not UTF-8; save the sheet as UTF-8 text</source>
        <translation>il testo non è UTF-8; salvare il foglio come testo UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one entry of the list</source>
        <translation>«%1» indica più di una voce dell&apos;elenco</translation>
    </message>
    <message>
        <source>not one of %1</source>
        <translation>non è tra %1</translation>
    </message>
    <message>
        <source>not a frequency in MHz, such as 156.050</source>
        <translation>non è una frequenza in MHz, come 156.050</translation>
    </message>
    <message>
        <source>lowered to the 25 kHz raster</source>
        <translation>abbassata al passo di 25 kHz</translation>
    </message>
    <message>
        <source>brought into the band of %1 to %2 MHz</source>
        <translation>riportata nella banda da %1 a %2 MHz</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>a channel number has up to three of the characters 0-9, A, L, N, P and F</source>
        <translation>un numero di canale ha fino a tre dei caratteri 0-9, A, L, N, P e F</translation>
    </message>
    <message>
        <source>in capitals, as the channel view writes it</source>
        <translation>in maiuscolo, come lo scrive la vista canali</translation>
    </message>
    <message>
        <source>an ATIS code has up to ten digits</source>
        <translation>un codice ATIS ha al massimo dieci cifre</translation>
    </message>
    <message>
        <source>filled with 0 at its end to ten digits</source>
        <translation>completato con 0 in coda fino a dieci cifre</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Power Up</source>
        <translation>Elevabile</translation>
    </message>
    <message>
        <source>TX INH</source>
        <translation>TX INH</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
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
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Now uploading</source>
        <translation>Lettura dalla radio in corso</translation>
    </message>
    <message>
        <source>Switch radio OFF, then back ON to start uploading</source>
        <translation>Spegnere la radio e riaccenderla per avviare la lettura</translation>
    </message>
    <message>
        <source>Now,Starting Download.</source>
        <translation>Avvio della scrittura nella radio.</translation>
    </message>
    <message>
        <source>Port Open Error!</source>
        <translation>Errore di apertura della porta!</translation>
    </message>
    <message>
        <source>Communication Error!</source>
        <translation>Errore di comunicazione!</translation>
    </message>
    <message>
        <source>TimeOut!</source>
        <translation>Tempo scaduto!</translation>
    </message>
    <message>
        <source>Switch radio On!</source>
        <translation>Accendere la radio!</translation>
    </message>
    <message>
        <source>Product Number is mismatched.</source>
        <translation>Il numero di prodotto non corrisponde.</translation>
    </message>
    <message>
        <source>Product Type mismatched.</source>
        <translation>Il tipo di prodotto non corrisponde.</translation>
    </message>
    <message>
        <source>Upload Complete!</source>
        <translation>Lettura completata!</translation>
    </message>
    <message>
        <source>Download Complete!</source>
        <translation>Scrittura completata!</translation>
    </message>
    <message>
        <source>Identity Written!</source>
        <translation>Identità scritta!</translation>
    </message>
    <message>
        <source>Download stopped: the radio&apos;s settings could not be kept, so nothing was written to the radio.</source>
        <translation>Scrittura interrotta: non è stato possibile conservare le impostazioni della radio, quindi nella radio non è stato scritto nulla.</translation>
    </message>
</context>
<context>
    <name>CommunicationSession</name>
    <message>
        <source>To download without a backup, switch off &quot;Keep backups&quot; in File &gt; Configure.</source>
        <translation>Per scrivere nella radio senza backup, disattivare «Conserva backup» in File &gt; Configura.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>1 byte that no setting covers differs</source>
        <translation>1 byte non coperto da alcuna impostazione è diverso</translation>
    </message>
    <message>
        <source>%1 bytes that no setting covers differ</source>
        <translation>%1 byte non coperti da alcuna impostazione sono diversi</translation>
    </message>
</context>
<context>
    <name>ComparisonTable</name>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>The two hold the same settings.</source>
        <translation>I due file contengono le stesse impostazioni.</translation>
    </message>
    <message>
        <source>1 setting differs.</source>
        <translation>1 impostazione è diversa.</translation>
    </message>
    <message>
        <source>%1 settings differ.</source>
        <translation>%1 impostazioni sono diverse.</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differenze</translation>
    </message>
</context>
<context>
    <name>HATISView</name>
    <message>
        <source>Usable ATIS CH Group</source>
        <translation>Gruppo CH ATIS utilizzabile</translation>
    </message>
    <message>
        <source>ATIS Code</source>
        <translation>Codice ATIS</translation>
    </message>
    <message>
        <source>%1 of Usable ATIS CH Group</source>
        <translation>%1 di Gruppo CH ATIS utilizzabile</translation>
    </message>
</context>
<context>
    <name>HAvailableChView</name>
    <message>
        <source>EXP CH</source>
        <translation>CH EXP</translation>
    </message>
    <message>
        <source>WX CH</source>
        <translation>CH WX</translation>
    </message>
    <message>
        <source>TX TOT</source>
        <translation>TX TOT</translation>
    </message>
    <message>
        <source>Priority CH</source>
        <translation>CH prioritario</translation>
    </message>
    <message>
        <source>Status Icon</source>
        <translation>Icona di stato</translation>
    </message>
    <message>
        <source>%1 of Available CH Group Setup</source>
        <translation>%1 di Gruppi CH disponibili</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>HChangeChannelsDialog</name>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation>Modifica canali selezionati</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Canali: %1</translation>
    </message>
    <message>
        <source>(leave as it is)</source>
        <translation>(lascia invariato)</translation>
    </message>
    <message>
        <source>Velmor does not set the scan memory of EXP channels.</source>
        <translation>Velmor non imposta la memoria di scansione dei canali EXP.</translation>
    </message>
</context>
<context>
    <name>HChangePreviewDialog</name>
    <message>
        <source>Refused: %1</source>
        <translation>Rifiutata: %1</translation>
    </message>
    <message>
        <source>Taken as %1: %2</source>
        <translation>Accettata come %1: %2</translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Questo documento</translation>
    </message>
    <message>
        <source>After the change</source>
        <translation>Dopo la modifica</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Da: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Channel or setting</source>
        <translation>Canale o impostazione</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cella</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Nothing in this document would change.</source>
        <translation>In questo documento non cambierebbe nulla.</translation>
    </message>
    <message>
        <source>1 setting of this document would change as listed; Edit &gt; Undo takes the change back.</source>
        <translation>1 impostazione di questo documento cambierebbe come elencato; Modifica &gt; Annulla annulla la modifica.</translation>
    </message>
    <message>
        <source>%1 settings of this document would change as listed; Edit &gt; Undo takes the change back.</source>
        <translation>%1 impostazioni di questo documento cambierebbero come elencato; Modifica &gt; Annulla annulla la modifica.</translation>
    </message>
    <message>
        <source>1 cell below is not taken as it stands.</source>
        <translation>1 cella qui sotto non viene accettata così com&apos;è.</translation>
    </message>
    <message>
        <source>%1 cells below are not taken as they stand.</source>
        <translation>%1 celle qui sotto non vengono accettate così come sono.</translation>
    </message>
    <message>
        <source>Apply changes what can be taken and leaves the refused cells out.</source>
        <translation>«Applica» modifica ciò che può essere accettato e tralascia le celle rifiutate.</translation>
    </message>
    <message>
        <source>Refused and adjusted cells</source>
        <translation>Celle rifiutate e corrette</translation>
    </message>
</context>
<context>
    <name>HChannelIndividualView</name>
    <message>
        <source>CH Enable</source>
        <translation>CH attivo</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Scan Memory</source>
        <translation>Memoria scansione</translation>
    </message>
    <message>
        <source>Duplex Permission</source>
        <translation>Duplex consentito</translation>
    </message>
    <message>
        <source>CH Display</source>
        <translation>CH visualizzato</translation>
    </message>
    <message>
        <source>TX Frequency(MHz)</source>
        <translation>Freq. TX (MHz)</translation>
    </message>
    <message>
        <source>RX Frequency(MHz)</source>
        <translation>Freq. RX (MHz)</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>Potenza TX</translation>
    </message>
    <message>
        <source>TX Frequency</source>
        <translation>Frequenza TX</translation>
    </message>
    <message>
        <source>RX Frequency</source>
        <translation>Frequenza RX</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>HChannelsView</name>
    <message>
        <source>Show &amp;disabled channels</source>
        <translation>Mostra canali &amp;disattivati</translation>
    </message>
    <message>
        <source>Switched off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Paste Channels</source>
        <translation>Incolla canali</translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation>Modifica canali selezionati</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>C&amp;hange Selected Channels...</source>
        <translation>&amp;Modifica canali selezionati...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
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
        <translation>Scan</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
</context>
<context>
    <name>HCommonView</name>
    <message>
        <source>SCAN Resume Time</source>
        <translation>Tempo ripresa SCAN</translation>
    </message>
</context>
<context>
    <name>HCompareDialog</name>
    <message>
        <source>This document</source>
        <translation>Questo documento</translation>
    </message>
    <message>
        <source>Other file</source>
        <translation>Altro file</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>&amp;Copia come testo</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Confronta con</translation>
    </message>
    <message>
        <source>This document: %1
Other file: %2</source>
        <translation>Questo documento: %1
Altro file: %2</translation>
    </message>
</context>
<context>
    <name>HFleetDownloadDialog</name>
    <message>
        <source>Backup: %1</source>
        <translation>Backup: %1</translation>
    </message>
    <message>
        <source>Download to Several Radios</source>
        <translation>Scrittura in più radio</translation>
    </message>
    <message>
        <source>Writes the open settings into the radio on every ticked port at once, as Download writes one radio: each radio keeps its own MMSI and gets its own backup, and one that fails stops none of the others. Connect each radio with its own cable and tick its port.</source>
        <translation>Scrive le impostazioni aperte contemporaneamente nella radio di ogni porta selezionata, come «Scrivi nella radio» fa per una sola radio: ogni radio mantiene il proprio MMSI e riceve un proprio backup, e una radio che non riesce non interrompe le altre. Collegare ogni radio con il proprio cavo e selezionarne la porta.</translation>
    </message>
    <message>
        <source>&amp;Ports:</source>
        <translation>&amp;Porte:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>%1 of %2 radios written.</source>
        <translation>%1 di %2 radio scritte.</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>The fleet log %1 could not be written: %2</source>
        <translation>Impossibile scrivere il registro di scrittura multipla %1: %2</translation>
    </message>
</context>
<context>
    <name>HGeneralView</name>
    <message>
        <source>Radio identity in these settings</source>
        <translation>Identità radio in queste impostazioni</translation>
    </message>
    <message>
        <source>A download keeps the radio&apos;s own MMSI, DSC remaining count and SAME codes; Radio &gt; Set Radio Identity... sets them.</source>
        <translation>La scrittura nella radio mantiene l&apos;MMSI, il conteggio DSC residuo e i codici SAME della radio stessa; Radio &gt; Imposta identità radio... li imposta.</translation>
    </message>
    <message>
        <source>MMSI:</source>
        <translation>MMSI:</translation>
    </message>
    <message>
        <source>DSC remaining count:</source>
        <translation>Conteggio DSC residuo:</translation>
    </message>
    <message>
        <source>SAME codes:</source>
        <translation>Codici SAME:</translation>
    </message>
</context>
<context>
    <name>HLeftTreeView</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Programmable Channel</source>
        <translation>Canale programmabile</translation>
    </message>
    <message>
        <source>EXP Channel</source>
        <translation>Canale EXP</translation>
    </message>
    <message>
        <source>Available CH Group Setup</source>
        <translation>Gruppi CH disponibili</translation>
    </message>
    <message>
        <source>Common Setup</source>
        <translation>Opzioni comuni</translation>
    </message>
    <message>
        <source>ATIS Setup</source>
        <translation>Opzioni ATIS</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>[Enable]</source>
        <translation>[Attivo]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>HRadioIdentityDialog</name>
    <message>
        <source>Set Radio Identity</source>
        <translation>Imposta identità radio</translation>
    </message>
    <message>
        <source>The MMSI is this radio&apos;s identity in every DSC call, distress calls included. A download never changes it, nor the DSC remaining count or the SAME codes: they are set here, on purpose.</source>
        <translation>L&apos;MMSI è l&apos;identità di questa radio in ogni chiamata DSC, comprese le chiamate di soccorso. La scrittura nella radio non lo cambia mai, né cambia il conteggio DSC residuo o i codici SAME: si impostano qui, di proposito.</translation>
    </message>
    <message>
        <source>&amp;Write to Radio</source>
        <translation>&amp;Scrivi nella radio</translation>
    </message>
    <message>
        <source>The radio holds</source>
        <translation>La radio contiene</translation>
    </message>
    <message>
        <source>Read &amp;Radio</source>
        <translation>&amp;Leggi radio</translation>
    </message>
    <message>
        <source>MMSI:</source>
        <translation>MMSI:</translation>
    </message>
    <message>
        <source>DSC remaining count:</source>
        <translation>Conteggio DSC residuo:</translation>
    </message>
    <message>
        <source>SAME codes:</source>
        <translation>Codici SAME:</translation>
    </message>
    <message>
        <source>New identity</source>
        <translation>Nuova identità</translation>
    </message>
    <message>
        <source>New &amp;MMSI:</source>
        <translation>Nuovo &amp;MMSI:</translation>
    </message>
    <message>
        <source>Re&amp;peat MMSI:</source>
        <translation>&amp;Ripeti MMSI:</translation>
    </message>
    <message>
        <source>&amp;SAME codes:</source>
        <translation>Codici S&amp;AME:</translation>
    </message>
    <message>
        <source>not read yet</source>
        <translation>non ancora letto</translation>
    </message>
    <message>
        <source>Read the radio first: Velmor shows what it holds before anything is changed.</source>
        <translation>Leggere prima la radio: Velmor mostra ciò che contiene prima di cambiare qualsiasi cosa.</translation>
    </message>
    <message>
        <source>This radio&apos;s MMSI is set. Only maintenance mode changes it: start Velmor with /m and the maintenance password. The SAME codes can be changed.</source>
        <translation>L&apos;MMSI di questa radio è impostato. Solo la modalità di manutenzione lo cambia: avviare Velmor con /m e la password di manutenzione. I codici SAME si possono cambiare.</translation>
    </message>
    <message>
        <source>Maintenance mode: a new MMSI replaces the one this radio holds.</source>
        <translation>Modalità di manutenzione: un nuovo MMSI sostituisce quello contenuto nella radio.</translation>
    </message>
    <message>
        <source>This radio has no MMSI yet. Type the one issued for your vessel or radio; a radio usually takes it once. Leave both boxes empty to keep it unset.</source>
        <translation>Questa radio non ha ancora un MMSI. Digitare quello assegnato alla propria unità o radio; di solito una radio lo accetta una sola volta. Lasciare vuote entrambe le caselle per non impostarlo.</translation>
    </message>
    <message>
        <source>The two MMSIs differ: type the same MMSI in both boxes.</source>
        <translation>I due MMSI sono diversi: digitare lo stesso MMSI in entrambe le caselle.</translation>
    </message>
    <message>
        <source>SAME code %1 must be exactly 6 digits.</source>
        <translation>Il codice SAME %1 deve avere esattamente 6 cifre.</translation>
    </message>
    <message>
        <source>The radio holds this MMSI and these SAME codes already: there is nothing to write.</source>
        <translation>La radio contiene già questo MMSI e questi codici SAME: non c&apos;è nulla da scrivere.</translation>
    </message>
    <message>
        <source>Write this identity into the radio?</source>
        <translation>Scrivere questa identità nella radio?</translation>
    </message>
    <message>
        <source>MMSI: %1 → %2 (%3)</source>
        <translation>MMSI: %1 → %2 (%3)</translation>
    </message>
    <message>
        <source>SAME codes: %1
→ %2</source>
        <translation>Codici SAME: %1
→ %2</translation>
    </message>
    <message>
        <source>Nothing else in the radio changes. Velmor reads the radio again and keeps its settings from before as a backup.</source>
        <translation>Nient&apos;altro cambia nella radio. Velmor rilegge la radio e conserva come backup le impostazioni precedenti.</translation>
    </message>
    <message>
        <source>Identity Written!
MMSI: %1
SAME codes: %2</source>
        <translation>Identità scritta!
MMSI: %1
Codici SAME: %2</translation>
    </message>
</context>
<context>
    <name>HTarnCommunicationDialog</name>
    <message>
        <source>Upload</source>
        <translation>Lettura dalla radio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scrittura nella radio</translation>
    </message>
    <message>
        <source>Transfer status</source>
        <translation>Stato del trasferimento</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Avanzamento del trasferimento</translation>
    </message>
</context>
<context>
    <name>HWXChannelView</name>
    <message>
        <source>Enable</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansione</translation>
    </message>
    <message>
        <source>Channel%1</source>
        <translation>Canale%1</translation>
    </message>
    <message>
        <source>Enable of %1</source>
        <translation>Attivazione di %1</translation>
    </message>
    <message>
        <source>Scan of %1</source>
        <translation>Scansione di %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>So&amp;mmario</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation>Parole da cercare</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Trova</translation>
    </message>
    <message>
        <source>No page holds all of these words.</source>
        <translation>Nessuna pagina contiene tutte queste parole.</translation>
    </message>
    <message>
        <source>1 page found:</source>
        <translation>1 pagina trovata:</translation>
    </message>
    <message>
        <source>%1 pages found:</source>
        <translation>%1 pagine trovate:</translation>
    </message>
    <message>
        <source>Velmor Help</source>
        <translation>Guida di Velmor</translation>
    </message>
</context>
<context>
    <name>IdentityTexts</name>
    <message>
        <source>not an MMSI</source>
        <translation>non è un MMSI</translation>
    </message>
    <message>
        <source>The radio kept its own MMSI %1; the document&apos;s MMSI %2 was not written.</source>
        <translation>La radio ha mantenuto il proprio MMSI %1; l&apos;MMSI %2 del documento non è stato scritto.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>ship station</source>
        <translation>stazione di nave</translation>
    </message>
    <message>
        <source>group call</source>
        <translation>chiamata di gruppo</translation>
    </message>
    <message>
        <source>coast station</source>
        <translation>stazione costiera</translation>
    </message>
    <message>
        <source>hand-held radio</source>
        <translation>VHF portatile</translation>
    </message>
    <message>
        <source>SAR aircraft</source>
        <translation>aeromobile SAR</translation>
    </message>
    <message>
        <source>AIS-SART</source>
        <translation>AIS-SART</translation>
    </message>
    <message>
        <source>man overboard device</source>
        <translation>dispositivo uomo a mare</translation>
    </message>
    <message>
        <source>EPIRB-AIS</source>
        <translation>EPIRB-AIS</translation>
    </message>
    <message>
        <source>craft associated with a parent ship</source>
        <translation>unità associata a una nave madre</translation>
    </message>
    <message>
        <source>aid to navigation</source>
        <translation>aiuto alla navigazione</translation>
    </message>
    <message>
        <source>%1, MID %2</source>
        <translation>%1, MID %2</translation>
    </message>
    <message>
        <source>An MMSI is 9 digits.</source>
        <translation>Un MMSI è composto da 9 cifre.</translation>
    </message>
    <message>
        <source>000000000 is no MMSI: it means that none is set.</source>
        <translation>000000000 non è un MMSI: significa che non ne è impostato nessuno.</translation>
    </message>
    <message>
        <source>No MMSI begins as %1 does.</source>
        <translation>Nessun MMSI inizia come %1.</translation>
    </message>
    <message>
        <source>%1 has the form %2, but %3 is no MID: MIDs lie between 201 and 775.</source>
        <translation>%1 ha il formato «%2», ma %3 non è un MID: i MID sono compresi tra 201 e 775.</translation>
    </message>
    <message>
        <source>%1 has the form %2: a hand-held radio does not carry such a number.</source>
        <translation>%1 ha il formato «%2»: un VHF portatile non ha un numero di questo tipo.</translation>
    </message>
    <message>
        <source>%1 has the form %2: it is not one radio&apos;s own number. A hand-held radio usually carries a ship station&apos;s or a hand-held radio&apos;s number.</source>
        <translation>%1 ha il formato «%2»: non è il numero proprio di una singola radio. Un VHF portatile ha di solito il numero di una stazione di nave o quello di un VHF portatile.</translation>
    </message>
    <message>
        <source>This radio&apos;s MMSI %1 is set already. Only maintenance mode changes a set MMSI: start Velmor with /m and the maintenance password.
Nothing was written.</source>
        <translation>L&apos;MMSI %1 di questa radio è già impostato. Solo la modalità di manutenzione cambia un MMSI impostato: avviare Velmor con /m e la password di manutenzione.
Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>This radio holds the MMSI %1, the radio read before %2: is another radio on the cable? Read the radio again.
Nothing was written.</source>
        <translation>Questa radio contiene l&apos;MMSI %1, la radio letta prima %2: c&apos;è un&apos;altra radio sul cavo? Rileggere la radio.
Non è stato scritto nulla.</translation>
    </message>
</context>
<context>
    <name>PortTexts</name>
    <message>
        <source>No serial port found: plug in the programming cable</source>
        <translation>Nessuna porta seriale trovata: collegare il cavo di programmazione</translation>
    </message>
</context>
<context>
    <name>QtUiServices</name>
    <message>
        <source>%1
This file is read-only.
Choose another file name.</source>
        <translation>%1
Il file è di sola lettura.
Scegliere un altro nome di file.</translation>
    </message>
</context>
<context>
    <name>RadioBackups</name>
    <message>
        <source>the file could not be written</source>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <source>No backup could be written in %1: %2</source>
        <translation>Impossibile scrivere un backup in %1: %2</translation>
    </message>
    <message>
        <source>The radio may now hold a partly written image: run Download again.</source>
        <translation>La radio potrebbe ora contenere un&apos;immagine scritta solo in parte: eseguire di nuovo «Scrivi nella radio».</translation>
    </message>
    <message>
        <source>The radio may now hold a partly written image: run Download again. Its settings from before are in %1</source>
        <translation>La radio potrebbe ora contenere un&apos;immagine scritta solo in parte: eseguire di nuovo «Scrivi nella radio». Le sue impostazioni precedenti si trovano in %1</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>COM%1 names no device</source>
        <translation>COM%1 non corrisponde ad alcun dispositivo</translation>
    </message>
    <message>
        <source>%1 (PID %2)</source>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: no such device</source>
        <translation>%1: dispositivo inesistente</translation>
    </message>
    <message>
        <source>%1: permission denied</source>
        <translation>%1: permesso negato</translation>
    </message>
    <message>
        <source>%1: permission denied, you are not in group %2; to join it, run</source>
        <translation>%1: permesso negato, l&apos;utente non fa parte del gruppo %2; per aggiungersi, eseguire</translation>
    </message>
    <message>
        <source>and log out and in again</source>
        <translation>e poi chiudere la sessione e accedere di nuovo</translation>
    </message>
    <message>
        <source>%1: busy, another program holds it (often ModemManager probing a new adapter); close that program or wait a moment and try again</source>
        <translation>%1: occupata, un altro programma la sta usando (spesso ModemManager che sonda un nuovo adattatore); chiudere quel programma o attendere un momento e riprovare</translation>
    </message>
    <message>
        <source>%1: busy, %2 holds it; close that program and try again</source>
        <translation>%1: occupata, la sta usando %2; chiudere quel programma e riprovare</translation>
    </message>
    <message>
        <source>%1: busy, %2 hold it; close those programs and try again</source>
        <translation>%1: occupata, la stanno usando %2; chiudere quei programmi e riprovare</translation>
    </message>
    <message>
        <source>%1: not a serial port</source>
        <translation>%1: non è una porta seriale</translation>
    </message>
    <message>
        <source>%1: the system console</source>
        <translation>%1: è la console di sistema</translation>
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
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>SAME Code %1</source>
        <translation>Codice SAME %1</translation>
    </message>
    <message>
        <source>EXP CH</source>
        <translation>CH EXP</translation>
    </message>
    <message>
        <source>WX CH</source>
        <translation>CH WX</translation>
    </message>
    <message>
        <source>Available CH Group Setup</source>
        <translation>Gruppi CH disponibili</translation>
    </message>
    <message>
        <source>Usable ATIS CH Group</source>
        <translation>Gruppo CH ATIS utilizzabile</translation>
    </message>
    <message>
        <source>TX TOT</source>
        <translation>TX TOT</translation>
    </message>
    <message>
        <source>Priority CH</source>
        <translation>CH prioritario</translation>
    </message>
    <message>
        <source>Status Icon</source>
        <translation>Icona di stato</translation>
    </message>
    <message>
        <source>SCAN Resume Time</source>
        <translation>Tempo ripresa SCAN</translation>
    </message>
    <message>
        <source>ATIS Code</source>
        <translation>Codice ATIS</translation>
    </message>
    <message>
        <source>CH Enable</source>
        <translation>CH attivo</translation>
    </message>
    <message>
        <source>CH Display</source>
        <translation>CH visualizzato</translation>
    </message>
    <message>
        <source>TX Frequency(MHz)</source>
        <translation>Freq. TX (MHz)</translation>
    </message>
    <message>
        <source>RX Frequency(MHz)</source>
        <translation>Freq. RX (MHz)</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>Potenza TX</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Scan Memory</source>
        <translation>Memoria scansione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>No private runtime folder: XDG_RUNTIME_DIR, or else %1, must be a folder of yours that no one else may enter (mode 0700).</source>
        <translation>Nessuna cartella di runtime privata: XDG_RUNTIME_DIR, oppure %1, deve essere una cartella propria in cui nessun altro può entrare (modo 0700).</translation>
    </message>
    <message>
        <source>The runtime folder&apos;s path is too long for a local socket: %1</source>
        <translation>Il percorso della cartella di runtime è troppo lungo per un socket locale: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Problem opening file<byte value="xd"/>
File Name = %1</source>
        <translation>Problema nell&apos;apertura del file<byte value="xd"/>
Nome file = %1</translation>
    </message>
    <message>
        <source>Problem writing to file</source>
        <translation>Problema nella scrittura del file</translation>
    </message>
    <message>
        <source>Problem reading from file<byte value="xd"/>
File Name = %1</source>
        <translation>Problema nella lettura del file<byte value="xd"/>
Nome file = %1</translation>
    </message>
    <message>
        <source>Problem opening file<byte value="xd"/>
%1</source>
        <translation>Problema nell&apos;apertura del file<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Do  you want to write default file?</source>
        <translation>Scrivere il file predefinito?</translation>
    </message>
    <message>
        <source>The File cannot be Opened.<byte value="xd"/>
The File&apos;s format is invalid or not Supported</source>
        <translation>Impossibile aprire il file.<byte value="xd"/>
Il formato del file non è valido o non è supportato</translation>
    </message>
    <message>
        <source>The File&apos;s attribute is Read_Only.<byte value="xd"/>
File Name = %1</source>
        <translation>Il file è di sola lettura.<byte value="xd"/>
Nome file = %1</translation>
    </message>
    <message>
        <source>It is Illegal action.</source>
        <translation>Operazione non consentita.</translation>
    </message>
    <message>
        <source>Product Number is Mismatch
 Change Internal Product Number?</source>
        <translation>Il numero di prodotto non corrisponde.
 Cambiare il numero di prodotto interno?</translation>
    </message>
    <message>
        <source>The Product begins with %1</source>
        <translation>Il prodotto inizia con %1</translation>
    </message>
    <message>
        <source>&lt;Upload-%1&gt;</source>
        <translation>&lt;Lettura-%1&gt;</translation>
    </message>
    <message>
        <source>Get_Current_directory_Abnormal</source>
        <translation>Impossibile leggere la cartella corrente</translation>
    </message>
    <message>
        <source>Set_Current_directory_Abnormal</source>
        <translation>Impossibile impostare la cartella corrente</translation>
    </message>
    <message>
        <source>Velmor for SV62A</source>
        <translation>Velmor per SV62A</translation>
    </message>
    <message>
        <source>Velmor Ver%1</source>
        <translation>Velmor Ver%1</translation>
    </message>
    <message>
        <source>Read data from radio
Upload</source>
        <translation>Legge i dati dalla radio
Leggi dalla radio</translation>
    </message>
    <message>
        <source>Program radio with data
Download</source>
        <translation>Programma la radio con i dati
Scrivi nella radio</translation>
    </message>
    <message>
        <source>Upload
Upload</source>
        <translation>Leggi dalla radio
Leggi dalla radio</translation>
    </message>
    <message>
        <source>Download
Download</source>
        <translation>Scrivi nella radio
Scrivi nella radio</translation>
    </message>
    <message>
        <source>Overview features and options on Velmor
Get Started</source>
        <translation>Panoramica delle funzioni e delle opzioni di Velmor
Primi passi</translation>
    </message>
    <message>
        <source>Solutions to common programming problems
Common Problems</source>
        <translation>Soluzioni ai problemi di programmazione più comuni
Problemi comuni</translation>
    </message>
    <message>
        <source>Information on Velmor
About Velmor...</source>
        <translation>Informazioni su Velmor
Informazioni su Velmor...</translation>
    </message>
    <message>
        <source>Configure Velmor</source>
        <translation>Configura Velmor</translation>
    </message>
    <message>
        <source>Switch to the SV62A
SV62A</source>
        <translation>Passa a SV62A
SV62A</translation>
    </message>
    <message>
        <source>Switch to the SV62B
SV62B</source>
        <translation>Passa a SV62B
SV62B</translation>
    </message>
    <message>
        <source>Save the settings report as a PDF file
Export as PDF</source>
        <translation>Salva il report delle impostazioni come file PDF
Esporta come PDF</translation>
    </message>
    <message>
        <source>Open a backup of a radio&apos;s settings
Open Backup</source>
        <translation>Apre un backup delle impostazioni di una radio
Apri backup</translation>
    </message>
    <message>
        <source>Compare the document&apos;s settings with those of a settings file
Compare With</source>
        <translation>Confronta le impostazioni del documento con quelle di un file di impostazioni
Confronta con</translation>
    </message>
    <message>
        <source>Save the channels and settings as a spreadsheet (CSV) file
Export Channels</source>
        <translation>Salva i canali e le impostazioni in un file di foglio di calcolo (CSV)
Esporta canali</translation>
    </message>
    <message>
        <source>Take channels and settings from a spreadsheet (CSV) file
Import Channels</source>
        <translation>Prende canali e impostazioni da un file di foglio di calcolo (CSV)
Importa canali</translation>
    </message>
    <message>
        <source>Take every setting of another settings file into the document
Import Settings From</source>
        <translation>Riprende nel documento tutte le impostazioni di un altro file di impostazioni
Importa impostazioni da</translation>
    </message>
    <message>
        <source>Set CH Enable, TX Power, Duplex or Scan Memory of the channels selected in the list
Change Selected Channels</source>
        <translation>Imposta CH attivo, Potenza TX, Duplex o Memoria scansione dei canali selezionati nell&apos;elenco
Modifica canali selezionati</translation>
    </message>
    <message>
        <source>Velmor</source>
        <translation>Velmor</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un nuovo documento
Nuovo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Apre un documento esistente
Apri</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salva il documento attivo
Salva</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salva il documento attivo con un nuovo nome
Salva con nome</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambia la stampante e le opzioni di stampa
Imposta stampante</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Stampa il documento attivo
Stampa</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Visualizza le pagine intere
Anteprima di stampa</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Apre questo documento</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annulla l&apos;ultima azione
Annulla</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Ripete l&apos;azione annullata in precedenza
Ripeti</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Elenca gli argomenti della Guida
Argomenti Guida</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Chiude l&apos;applicazione; chiede di salvare i documenti
Esci</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Visualizza la guida per l&apos;attività o il comando corrente
Aiuto</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation>Impossibile aprire il documento.
%1</translation>
    </message>
    <message>
        <source>F1 for Help   F10 for Menus</source>
        <translation>F1 per l&apos;aiuto   F10 per i menu</translation>
    </message>
</context>
</TS>
