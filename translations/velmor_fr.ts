<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>SV62A Programming Software</source>
        <translation>Logiciel de programmation SV62A</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 %1.
All rights reserved.</source>
        <translation>Copyright (C) 2026 %1.
Tous droits réservés.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>CConfigDlg</name>
    <message>
        <source>Keep &amp;backups of the radio&apos;s settings</source>
        <translation>Conserver des &amp;sauvegardes des réglages de la radio</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>Choix du port COM</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>BaudRate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>Une nouvelle langue prend effet au prochain démarrage.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Export Channels...</source>
        <translation>E&amp;xporter les canaux...</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Importer des canaux...</translation>
    </message>
    <message>
        <source>Import Se&amp;ttings From...</source>
        <translation>Importer les &amp;réglages de...</translation>
    </message>
    <message>
        <source>&amp;Change Selected Channels...</source>
        <translation>&amp;Modifier les canaux sélectionnés...</translation>
    </message>
    <message>
        <source>Set Radio &amp;Identity...</source>
        <translation>&amp;Identité de la radio...</translation>
    </message>
    <message>
        <source>Read the radio&apos;s MMSI and SAME codes, or set them</source>
        <translation>Lire le MMSI et les codes SAME de la radio, ou les définir</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>COM%1 cannot be used for the transfer:
%2

Choose the port in the Configuration dialog now?</source>
        <translation>COM%1 ne peut pas servir au transfert&#xa0;:
%2

Choisir maintenant le port dans la fenêtre Configuration&#xa0;?</translation>
    </message>
    <message>
        <source>COM%1 cannot be used for the transfer:
%2</source>
        <translation>COM%1 ne peut pas servir au transfert&#xa0;:
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is far larger than a channel sheet.</source>
        <translation>Il est bien plus volumineux qu&apos;un tableau de canaux.</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Exporter les canaux</translation>
    </message>
    <message>
        <source>Channel sheets (*.csv *.CSV)</source>
        <translation>Tableaux de canaux (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importer des canaux</translation>
    </message>
    <message>
        <source>Channel sheets (*.csv *.CSV);;All files (*)</source>
        <translation>Tableaux de canaux (*.csv *.CSV);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The channel sheet %1 cannot be read.
%2</source>
        <translation>Le tableau de canaux %1 ne peut pas être lu.
%2</translation>
    </message>
    <message>
        <source>the channel list</source>
        <translation>la liste des canaux</translation>
    </message>
    <message>
        <source>%1: the rows of %2 cannot be read.
Line %3: %4</source>
        <translation>%1&#xa0;: les lignes de %2 ne peuvent pas être lues.
Ligne %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Import Settings From</source>
        <translation>Importer les réglages de</translation>
    </message>
    <message>
        <source>The MMSI and the SAME codes stay this document&apos;s own, as does its product.</source>
        <translation>Le MMSI et les codes SAME restent ceux de ce document, de même que son modèle.</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importer les réglages</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Open &amp;Backup...</source>
        <translation>Ouvrir une sau&amp;vegarde...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Co&amp;mparer avec...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Mise en pa&amp;ge...</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configurer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Lire la radio</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>É&amp;crire dans la radio</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Lire la radio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Écrire dans la radio</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Get Started</source>
        <translation>&amp;Prise en main</translation>
    </message>
    <message>
        <source>&amp;Common Problems</source>
        <translation>Problèmes &amp;courants</translation>
    </message>
    <message>
        <source>&amp;About Velmor...</source>
        <translation>À pr&amp;opos de Velmor...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Product Type</source>
        <translation>&amp;Modèle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Download to &amp;Several Radios...</source>
        <translation>Écrire dans &amp;plusieurs radios...</translation>
    </message>
    <message>
        <source>Write the settings into several radios at once, each through its own cable</source>
        <translation>Écrire les réglages dans plusieurs radios à la fois, chacune par son propre câble</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>CPrintSetupDlg</name>
    <message>
        <source>Print and Print Preview write the report into a PDF file.</source>
        <translation>Imprimer et Aperçu écrivent le rapport dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Vers un fichier (PDF)</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>P&amp;ortrait</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>P&amp;aysage</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Format&#xa0;:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Droite&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Haut&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Bas&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CProductSelectDlg</name>
    <message>
        <source>Product Number Select</source>
        <translation>Choix du numéro de produit</translation>
    </message>
    <message>
        <source>Select Product</source>
        <translation>Choix du produit</translation>
    </message>
</context>
<context>
    <name>CTarnApp</name>
    <message>
        <source>Velmor is running already but did not answer, so it did not open
%1
Open the file there with File &gt; Open.</source>
        <translation>Velmor est déjà lancé mais n&apos;a pas répondu&#xa0;; il n&apos;a donc pas ouvert
%1
Ouvrez le fichier dans cette fenêtre avec Fichier &gt; Ouvrir.</translation>
    </message>
    <message>
        <source>Velmor runs unguarded: a copy of it started later does not find this one, so two may run at once.
%1</source>
        <translation>Velmor fonctionne sans protection&#xa0;: une autre instance lancée plus tard ne trouvera pas celle-ci, deux peuvent donc tourner en même temps.
%1</translation>
    </message>
</context>
<context>
    <name>CTarnDoc</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>Ouvrir une sauvegarde</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Velmor Files(*.VLM *.vlm)</source>
        <translation>Fichiers Velmor (*.VLM *.vlm)</translation>
    </message>
</context>
<context>
    <name>ChannelSheet</name>
    <message>
        <source>the SV62B has no weather channels</source>
        <translation>la SV62B n&apos;a pas de canaux météo</translation>
    </message>
    <message>
        <source>the channel is switched off (CH Enable OFF)</source>
        <translation>le canal est désactivé (CH Enable OFF)</translation>
    </message>
    <message>
        <source>the TX Power and Duplex of this channel are fixed</source>
        <translation>la puissance et le duplex de ce canal sont fixes</translation>
    </message>
    <message>
        <source>this channel may not be used duplex</source>
        <translation>ce canal ne peut pas être utilisé en duplex</translation>
    </message>
    <message>
        <source>a preset channel is always scanned (PST)</source>
        <translation>un canal présélectionné est toujours balayé (PST)</translation>
    </message>
    <message>
        <source>one channel of %1 stays switched on</source>
        <translation>un canal de %1 reste activé</translation>
    </message>
    <message>
        <source>of a weather channel only CH Enable and Scan Memory change</source>
        <translation>d&apos;un canal météo, seuls CH Enable et Scan Memory changent</translation>
    </message>
    <message>
        <source>the scan memory of an EXP channel is not set in Velmor</source>
        <translation>la mémoire de balayage d&apos;un canal EXP ne se règle pas dans Velmor</translation>
    </message>
    <message>
        <source>the number and frequencies of a %1 channel are fixed</source>
        <translation>le numéro et les fréquences d&apos;un canal %1 sont fixes</translation>
    </message>
    <message>
        <source>one of USA, INTL and CANADA stays switched on</source>
        <translation>l&apos;un des groupes USA, INTL et CANADA reste activé</translation>
    </message>
    <message>
        <source>the %1 group is switched off</source>
        <translation>le groupe %1 est désactivé</translation>
    </message>
    <message>
        <source>the sheet is empty; its first line names the columns</source>
        <translation>le tableau est vide&#xa0;; sa première ligne nomme les colonnes</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2: the line is cut short</source>
        <translation>%1 cellules alors que l&apos;en-tête en a %2&#xa0;: la ligne est tronquée</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2</source>
        <translation>%1 cellules alors que l&apos;en-tête en a %2</translation>
    </message>
    <message>
        <source>the first line is not the sheet&apos;s header, which names its columns: %1</source>
        <translation>la première ligne n&apos;est pas l&apos;en-tête du tableau, qui nomme ses colonnes&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot;; the columns are %2</source>
        <translation>colonne «&#xa0;%1&#xa0;» inconnue&#xa0;; les colonnes sont %2</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; stands twice</source>
        <translation>la colonne «&#xa0;%1&#xa0;» figure deux fois</translation>
    </message>
    <message>
        <source>the header has no column Group</source>
        <translation>l&apos;en-tête n&apos;a pas de colonne Group</translation>
    </message>
    <message>
        <source>a row names either a channel (Entry) or a setting (Setting)</source>
        <translation>une ligne nomme soit un canal (Entry), soit un réglage (Setting)</translation>
    </message>
    <message>
        <source>the row names no channel (Entry) and no setting (Setting)</source>
        <translation>la ligne ne nomme ni canal (Entry) ni réglage (Setting)</translation>
    </message>
    <message>
        <source>no group of channels; they are USA, INTL, CANADA, EXP and WX</source>
        <translation>aucun groupe de canaux&#xa0;; les groupes sont USA, INTL, CANADA, EXP et WX</translation>
    </message>
    <message>
        <source>%1 has the entries 1 to %2</source>
        <translation>%1 a les entrées 1 à %2</translation>
    </message>
    <message>
        <source>line %1 holds the same channel</source>
        <translation>la ligne %1 contient le même canal</translation>
    </message>
    <message>
        <source>a channel row leaves Value empty</source>
        <translation>une ligne de canal laisse Value vide</translation>
    </message>
    <message>
        <source>no such setting</source>
        <translation>réglage inexistant</translation>
    </message>
    <message>
        <source>no such setting of &quot;%1&quot;</source>
        <translation>réglage inexistant dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>line %1 holds the same setting</source>
        <translation>la ligne %1 contient le même réglage</translation>
    </message>
    <message>
        <source>a setting row holds its value in Value</source>
        <translation>une ligne de réglage porte sa valeur dans Value</translation>
    </message>
    <message>
        <source>PST marks a preset channel; the preset channels are not set in Velmor</source>
        <translation>PST marque un canal présélectionné&#xa0;; les canaux présélectionnés ne se règlent pas dans Velmor</translation>
    </message>
    <message>
        <source>the WX CH group is switched off</source>
        <translation>le groupe WX CH est désactivé</translation>
    </message>
    <message>
        <source>the preset channels are not set in Velmor</source>
        <translation>les canaux présélectionnés ne se règlent pas dans Velmor</translation>
    </message>
    <message>
        <source>a quote stands inside a cell that does not begin with one</source>
        <translation>un guillemet figure dans une cellule qui ne commence pas par un guillemet</translation>
    </message>
    <message>
        <source>the line is cut short: the text ends inside a quoted cell</source>
        <translation>la ligne est tronquée&#xa0;: le texte se termine dans une cellule entre guillemets</translation>
    </message>
    <message>
        <source>text follows the closing quote of a cell</source>
        <translation>du texte suit le guillemet fermant d&apos;une cellule</translation>
    </message>
    <message>
        <source>the text is not UTF-8; save the sheet as UTF-8 text</source>
        <translation>le texte n&apos;est pas en UTF-8&#xa0;; enregistrez le tableau en texte UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one entry of the list</source>
        <translation>«&#xa0;%1&#xa0;» désigne plus d&apos;une entrée de la liste</translation>
    </message>
    <message>
        <source>not one of %1</source>
        <translation>ne fait pas partie de %1</translation>
    </message>
    <message>
        <source>not a frequency in MHz, such as 156.050</source>
        <translation>pas une fréquence en MHz, comme 156.050</translation>
    </message>
    <message>
        <source>lowered to the 25 kHz raster</source>
        <translation>abaissée au pas de 25 kHz</translation>
    </message>
    <message>
        <source>brought into the band of %1 to %2 MHz</source>
        <translation>ramenée dans la bande de %1 à %2 MHz</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>a channel number has up to three of the characters 0-9, A, L, N, P and F</source>
        <translation>un numéro de canal comporte jusqu&apos;à trois des caractères 0-9, A, L, N, P et F</translation>
    </message>
    <message>
        <source>in capitals, as the channel view writes it</source>
        <translation>en majuscules, comme l&apos;affiche la vue des canaux</translation>
    </message>
    <message>
        <source>an ATIS code has up to ten digits</source>
        <translation>un code ATIS comporte jusqu&apos;à dix chiffres</translation>
    </message>
    <message>
        <source>filled with 0 at its end to ten digits</source>
        <translation>complété par des 0 à la fin jusqu&apos;à dix chiffres</translation>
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
        <translation>Basse</translation>
    </message>
    <message>
        <source>Power Up</source>
        <translation>Relevable</translation>
    </message>
    <message>
        <source>TX INH</source>
        <translation>TX INH</translation>
    </message>
    <message>
        <source>off</source>
        <translation>arrêt</translation>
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
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>MARCHE</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Now uploading</source>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>Switch radio OFF, then back ON to start uploading</source>
        <translation>Éteignez la radio puis rallumez-la pour lancer la lecture</translation>
    </message>
    <message>
        <source>Now,Starting Download.</source>
        <translation>Écriture en cours.</translation>
    </message>
    <message>
        <source>Port Open Error!</source>
        <translation>Erreur d&apos;ouverture du port&#xa0;!</translation>
    </message>
    <message>
        <source>Communication Error!</source>
        <translation>Erreur de communication&#xa0;!</translation>
    </message>
    <message>
        <source>TimeOut!</source>
        <translation>Délai dépassé&#xa0;!</translation>
    </message>
    <message>
        <source>Switch radio On!</source>
        <translation>Allumez la radio&#xa0;!</translation>
    </message>
    <message>
        <source>Product Number is mismatched.</source>
        <translation>Le numéro de produit ne correspond pas.</translation>
    </message>
    <message>
        <source>Product Type mismatched.</source>
        <translation>Le modèle ne correspond pas.</translation>
    </message>
    <message>
        <source>Upload Complete!</source>
        <translation>Lecture terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Download Complete!</source>
        <translation>Écriture terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Identity Written!</source>
        <translation>Identité écrite&#xa0;!</translation>
    </message>
    <message>
        <source>Download stopped: the radio&apos;s settings could not be kept, so nothing was written to the radio.</source>
        <translation>Écriture interrompue&#xa0;: les réglages de la radio n&apos;ont pas pu être sauvegardés, rien n&apos;a donc été écrit dans la radio.</translation>
    </message>
</context>
<context>
    <name>CommunicationSession</name>
    <message>
        <source>To download without a backup, switch off &quot;Keep backups&quot; in File &gt; Configure.</source>
        <translation>Pour écrire dans la radio sans sauvegarde, désactivez «&#xa0;Conserver des sauvegardes&#xa0;» dans Fichier &gt; Configurer.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>1 byte that no setting covers differs</source>
        <translation>1 octet qu&apos;aucun réglage ne couvre diffère</translation>
    </message>
    <message>
        <source>%1 bytes that no setting covers differ</source>
        <translation>%1 octets qu&apos;aucun réglage ne couvre diffèrent</translation>
    </message>
</context>
<context>
    <name>ComparisonTable</name>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>The two hold the same settings.</source>
        <translation>Les deux contiennent les mêmes réglages.</translation>
    </message>
    <message>
        <source>1 setting differs.</source>
        <translation>1 réglage diffère.</translation>
    </message>
    <message>
        <source>%1 settings differ.</source>
        <translation>%1 réglages diffèrent.</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
</context>
<context>
    <name>HATISView</name>
    <message>
        <source>Usable ATIS CH Group</source>
        <translation>Groupes ATIS utilisables</translation>
    </message>
    <message>
        <source>ATIS Code</source>
        <translation>Code ATIS</translation>
    </message>
    <message>
        <source>%1 of Usable ATIS CH Group</source>
        <translation>%1 des groupes ATIS utilisables</translation>
    </message>
</context>
<context>
    <name>HAvailableChView</name>
    <message>
        <source>EXP CH</source>
        <translation>Can. EXP</translation>
    </message>
    <message>
        <source>WX CH</source>
        <translation>Can. WX</translation>
    </message>
    <message>
        <source>TX TOT</source>
        <translation>Tempo TX</translation>
    </message>
    <message>
        <source>Priority CH</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Status Icon</source>
        <translation>Icône d&apos;état</translation>
    </message>
    <message>
        <source>%1 of Available CH Group Setup</source>
        <translation>%1 des groupes de canaux disponibles</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>HChangeChannelsDialog</name>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation>Modifier les canaux sélectionnés</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Canaux&#xa0;: %1</translation>
    </message>
    <message>
        <source>(leave as it is)</source>
        <translation>(inchangé)</translation>
    </message>
    <message>
        <source>Velmor does not set the scan memory of EXP channels.</source>
        <translation>Velmor ne règle pas la mémoire de balayage des canaux EXP.</translation>
    </message>
</context>
<context>
    <name>HChangePreviewDialog</name>
    <message>
        <source>Refused: %1</source>
        <translation>Refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Taken as %1: %2</source>
        <translation>Retenu comme %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Ce document</translation>
    </message>
    <message>
        <source>After the change</source>
        <translation>Après la modification</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Source&#xa0;: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Channel or setting</source>
        <translation>Canal ou réglage</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cellule</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Ce qui se passe</translation>
    </message>
    <message>
        <source>Nothing in this document would change.</source>
        <translation>Rien ne changerait dans ce document.</translation>
    </message>
    <message>
        <source>1 setting of this document would change as listed; Edit &gt; Undo takes the change back.</source>
        <translation>1 réglage de ce document changerait comme indiqué&#xa0;; Édition &gt; Annuler revient sur la modification.</translation>
    </message>
    <message>
        <source>%1 settings of this document would change as listed; Edit &gt; Undo takes the change back.</source>
        <translation>%1 réglages de ce document changeraient comme indiqué&#xa0;; Édition &gt; Annuler revient sur la modification.</translation>
    </message>
    <message>
        <source>1 cell below is not taken as it stands.</source>
        <translation>1 cellule ci-dessous n&apos;est pas reprise telle quelle.</translation>
    </message>
    <message>
        <source>%1 cells below are not taken as they stand.</source>
        <translation>%1 cellules ci-dessous ne sont pas reprises telles quelles.</translation>
    </message>
    <message>
        <source>Apply changes what can be taken and leaves the refused cells out.</source>
        <translation>Appliquer modifie ce qui peut être repris et laisse de côté les cellules refusées.</translation>
    </message>
    <message>
        <source>Refused and adjusted cells</source>
        <translation>Cellules refusées et ajustées</translation>
    </message>
</context>
<context>
    <name>HChannelIndividualView</name>
    <message>
        <source>CH Enable</source>
        <translation>Canal actif</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Scan Memory</source>
        <translation>Mém. balayage</translation>
    </message>
    <message>
        <source>Duplex Permission</source>
        <translation>Duplex autorisé</translation>
    </message>
    <message>
        <source>CH Display</source>
        <translation>N° affiché</translation>
    </message>
    <message>
        <source>TX Frequency(MHz)</source>
        <translation>Fréq. émission (MHz)</translation>
    </message>
    <message>
        <source>RX Frequency(MHz)</source>
        <translation>Fréq. réception (MHz)</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>TX Frequency</source>
        <translation>Fréq. émission</translation>
    </message>
    <message>
        <source>RX Frequency</source>
        <translation>Fréq. réception</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>HChannelsView</name>
    <message>
        <source>Show &amp;disabled channels</source>
        <translation>Afficher les canaux &amp;désactivés</translation>
    </message>
    <message>
        <source>Switched off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Paste Channels</source>
        <translation>Coller des canaux</translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation>Modifier les canaux sélectionnés</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>C&amp;hange Selected Channels...</source>
        <translation>&amp;Modifier les canaux sélectionnés...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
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
        <translation>N°</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Fréq.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puiss.</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Oui/Non</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mém.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
</context>
<context>
    <name>HCommonView</name>
    <message>
        <source>SCAN Resume Time</source>
        <translation>Délai reprise SCAN</translation>
    </message>
</context>
<context>
    <name>HCompareDialog</name>
    <message>
        <source>This document</source>
        <translation>Ce document</translation>
    </message>
    <message>
        <source>Other file</source>
        <translation>Autre fichier</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>&amp;Copier en texte</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>This document: %1
Other file: %2</source>
        <translation>Ce document&#xa0;: %1
Autre fichier&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HFleetDownloadDialog</name>
    <message>
        <source>Backup: %1</source>
        <translation>Sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>Download to Several Radios</source>
        <translation>Écrire dans plusieurs radios</translation>
    </message>
    <message>
        <source>Writes the open settings into the radio on every ticked port at once, as Download writes one radio: each radio keeps its own MMSI and gets its own backup, and one that fails stops none of the others. Connect each radio with its own cable and tick its port.</source>
        <translation>Écrit les réglages ouverts dans la radio de chaque port coché, toutes à la fois, comme «&#xa0;Écrire dans la radio&#xa0;» le fait pour une seule radio&#xa0;: chaque radio conserve son propre MMSI et reçoit sa propre sauvegarde, et l&apos;échec de l&apos;une n&apos;arrête aucune des autres. Reliez chaque radio par son propre câble et cochez son port.</translation>
    </message>
    <message>
        <source>&amp;Ports:</source>
        <translation>&amp;Ports&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>%1 of %2 radios written.</source>
        <translation>%1 radios écrites sur %2.</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>The fleet log %1 could not be written: %2</source>
        <translation>Le journal de flotte %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HGeneralView</name>
    <message>
        <source>Radio identity in these settings</source>
        <translation>Identité de la radio dans ces réglages</translation>
    </message>
    <message>
        <source>A download keeps the radio&apos;s own MMSI, DSC remaining count and SAME codes; Radio &gt; Set Radio Identity... sets them.</source>
        <translation>Une écriture dans la radio conserve le MMSI, le compteur DSC restant et les codes SAME de la radio&#xa0;; Radio &gt; Identité de la radio... permet de les régler.</translation>
    </message>
    <message>
        <source>MMSI:</source>
        <translation>MMSI&#xa0;:</translation>
    </message>
    <message>
        <source>DSC remaining count:</source>
        <translation>Compteur DSC restant&#xa0;:</translation>
    </message>
    <message>
        <source>SAME codes:</source>
        <translation>Codes SAME&#xa0;:</translation>
    </message>
</context>
<context>
    <name>HLeftTreeView</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Programmable Channel</source>
        <translation>Canal programmable</translation>
    </message>
    <message>
        <source>EXP Channel</source>
        <translation>Canal EXP</translation>
    </message>
    <message>
        <source>Available CH Group Setup</source>
        <translation>Groupes de canaux disponibles</translation>
    </message>
    <message>
        <source>Common Setup</source>
        <translation>Réglages communs</translation>
    </message>
    <message>
        <source>ATIS Setup</source>
        <translation>Réglages ATIS</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>[Enable]</source>
        <translation>[Actif]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>HRadioIdentityDialog</name>
    <message>
        <source>Set Radio Identity</source>
        <translation>Identité de la radio</translation>
    </message>
    <message>
        <source>The MMSI is this radio&apos;s identity in every DSC call, distress calls included. A download never changes it, nor the DSC remaining count or the SAME codes: they are set here, on purpose.</source>
        <translation>Le MMSI est l&apos;identité de cette radio dans chaque appel DSC, appels de détresse compris. Une écriture dans la radio ne le modifie jamais, pas plus que le compteur DSC restant ou les codes SAME&#xa0;: ils se règlent ici, volontairement.</translation>
    </message>
    <message>
        <source>&amp;Write to Radio</source>
        <translation>É&amp;crire dans la radio</translation>
    </message>
    <message>
        <source>The radio holds</source>
        <translation>Contenu de la radio</translation>
    </message>
    <message>
        <source>Read &amp;Radio</source>
        <translation>&amp;Lire la radio</translation>
    </message>
    <message>
        <source>MMSI:</source>
        <translation>MMSI&#xa0;:</translation>
    </message>
    <message>
        <source>DSC remaining count:</source>
        <translation>Compteur DSC restant&#xa0;:</translation>
    </message>
    <message>
        <source>SAME codes:</source>
        <translation>Codes SAME&#xa0;:</translation>
    </message>
    <message>
        <source>New identity</source>
        <translation>Nouvelle identité</translation>
    </message>
    <message>
        <source>New &amp;MMSI:</source>
        <translation>Nouveau &amp;MMSI&#xa0;:</translation>
    </message>
    <message>
        <source>Re&amp;peat MMSI:</source>
        <translation>&amp;Répéter le MMSI&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;SAME codes:</source>
        <translation>Codes &amp;SAME&#xa0;:</translation>
    </message>
    <message>
        <source>not read yet</source>
        <translation>pas encore lu</translation>
    </message>
    <message>
        <source>Read the radio first: Velmor shows what it holds before anything is changed.</source>
        <translation>Lisez d&apos;abord la radio&#xa0;: Velmor affiche son contenu avant toute modification.</translation>
    </message>
    <message>
        <source>This radio&apos;s MMSI is set. Only maintenance mode changes it: start Velmor with /m and the maintenance password. The SAME codes can be changed.</source>
        <translation>Le MMSI de cette radio est déjà programmé. Seul le mode maintenance permet de le modifier&#xa0;: lancez Velmor avec /m et le mot de passe de maintenance. Les codes SAME peuvent être modifiés.</translation>
    </message>
    <message>
        <source>Maintenance mode: a new MMSI replaces the one this radio holds.</source>
        <translation>Mode maintenance&#xa0;: un nouveau MMSI remplace celui que contient cette radio.</translation>
    </message>
    <message>
        <source>This radio has no MMSI yet. Type the one issued for your vessel or radio; a radio usually takes it once. Leave both boxes empty to keep it unset.</source>
        <translation>Cette radio n&apos;a pas encore de MMSI. Saisissez celui attribué à votre navire ou à votre radio&#xa0;; une radio ne l&apos;accepte en général qu&apos;une seule fois. Laissez les deux champs vides pour ne pas le définir.</translation>
    </message>
    <message>
        <source>The two MMSIs differ: type the same MMSI in both boxes.</source>
        <translation>Les deux MMSI diffèrent&#xa0;: saisissez le même MMSI dans les deux champs.</translation>
    </message>
    <message>
        <source>SAME code %1 must be exactly 6 digits.</source>
        <translation>Le code SAME %1 doit comporter exactement 6 chiffres.</translation>
    </message>
    <message>
        <source>The radio holds this MMSI and these SAME codes already: there is nothing to write.</source>
        <translation>La radio contient déjà ce MMSI et ces codes SAME&#xa0;: il n&apos;y a rien à écrire.</translation>
    </message>
    <message>
        <source>Write this identity into the radio?</source>
        <translation>Écrire cette identité dans la radio&#xa0;?</translation>
    </message>
    <message>
        <source>MMSI: %1 → %2 (%3)</source>
        <translation>MMSI&#xa0;: %1 → %2 (%3)</translation>
    </message>
    <message>
        <source>SAME codes: %1
→ %2</source>
        <translation>Codes SAME&#xa0;: %1
→ %2</translation>
    </message>
    <message>
        <source>Nothing else in the radio changes. Velmor reads the radio again and keeps its settings from before as a backup.</source>
        <translation>Rien d&apos;autre ne change dans la radio. Velmor relit la radio et conserve ses réglages précédents comme sauvegarde.</translation>
    </message>
    <message>
        <source>Identity Written!
MMSI: %1
SAME codes: %2</source>
        <translation>Identité écrite&#xa0;!
MMSI&#xa0;: %1
Codes SAME&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HTarnCommunicationDialog</name>
    <message>
        <source>Upload</source>
        <translation>Lire la radio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Écrire dans la radio</translation>
    </message>
    <message>
        <source>Transfer status</source>
        <translation>État du transfert</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progression du transfert</translation>
    </message>
</context>
<context>
    <name>HWXChannelView</name>
    <message>
        <source>Enable</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Channel%1</source>
        <translation>Canal%1</translation>
    </message>
    <message>
        <source>Enable of %1</source>
        <translation>Activation de %1</translation>
    </message>
    <message>
        <source>Scan of %1</source>
        <translation>Scan de %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>So&amp;mmaire</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation>Mots à rechercher</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <source>No page holds all of these words.</source>
        <translation>Aucune page ne contient tous ces mots.</translation>
    </message>
    <message>
        <source>1 page found:</source>
        <translation>1 page trouvée&#xa0;:</translation>
    </message>
    <message>
        <source>%1 pages found:</source>
        <translation>%1 pages trouvées&#xa0;:</translation>
    </message>
    <message>
        <source>Velmor Help</source>
        <translation>Aide de Velmor</translation>
    </message>
</context>
<context>
    <name>IdentityTexts</name>
    <message>
        <source>not an MMSI</source>
        <translation>pas un MMSI</translation>
    </message>
    <message>
        <source>The radio kept its own MMSI %1; the document&apos;s MMSI %2 was not written.</source>
        <translation>La radio a conservé son propre MMSI %1&#xa0;; le MMSI %2 du document n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>ship station</source>
        <translation>station de navire</translation>
    </message>
    <message>
        <source>group call</source>
        <translation>appel de groupe</translation>
    </message>
    <message>
        <source>coast station</source>
        <translation>station côtière</translation>
    </message>
    <message>
        <source>hand-held radio</source>
        <translation>VHF portable</translation>
    </message>
    <message>
        <source>SAR aircraft</source>
        <translation>aéronef SAR</translation>
    </message>
    <message>
        <source>AIS-SART</source>
        <translation>AIS-SART</translation>
    </message>
    <message>
        <source>man overboard device</source>
        <translation>balise homme à la mer</translation>
    </message>
    <message>
        <source>EPIRB-AIS</source>
        <translation>RLS-AIS</translation>
    </message>
    <message>
        <source>craft associated with a parent ship</source>
        <translation>embarcation associée à un navire mère</translation>
    </message>
    <message>
        <source>aid to navigation</source>
        <translation>aide à la navigation</translation>
    </message>
    <message>
        <source>%1, MID %2</source>
        <translation>%1, MID %2</translation>
    </message>
    <message>
        <source>An MMSI is 9 digits.</source>
        <translation>Un MMSI comporte 9 chiffres.</translation>
    </message>
    <message>
        <source>000000000 is no MMSI: it means that none is set.</source>
        <translation>000000000 n&apos;est pas un MMSI&#xa0;: il signifie qu&apos;aucun n&apos;est défini.</translation>
    </message>
    <message>
        <source>No MMSI begins as %1 does.</source>
        <translation>Aucun MMSI ne commence comme %1.</translation>
    </message>
    <message>
        <source>%1 has the form %2, but %3 is no MID: MIDs lie between 201 and 775.</source>
        <translation>%1 a la forme %2, mais %3 n&apos;est pas un MID&#xa0;: les MID sont compris entre 201 et 775.</translation>
    </message>
    <message>
        <source>%1 has the form %2: a hand-held radio does not carry such a number.</source>
        <translation>%1 a la forme %2&#xa0;: une VHF portable ne porte pas un tel numéro.</translation>
    </message>
    <message>
        <source>%1 has the form %2: it is not one radio&apos;s own number. A hand-held radio usually carries a ship station&apos;s or a hand-held radio&apos;s number.</source>
        <translation>%1 a la forme %2&#xa0;: ce n&apos;est pas le numéro propre d&apos;une radio. Une VHF portable porte en général le numéro d&apos;une station de navire ou d&apos;une VHF portable.</translation>
    </message>
    <message>
        <source>This radio&apos;s MMSI %1 is set already. Only maintenance mode changes a set MMSI: start Velmor with /m and the maintenance password.
Nothing was written.</source>
        <translation>Le MMSI %1 de cette radio est déjà programmé. Seul le mode maintenance permet de modifier un MMSI programmé&#xa0;: lancez Velmor avec /m et le mot de passe de maintenance.
Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>This radio holds the MMSI %1, the radio read before %2: is another radio on the cable? Read the radio again.
Nothing was written.</source>
        <translation>Cette radio contient le MMSI %1, la radio lue auparavant %2&#xa0;: une autre radio est-elle branchée sur le câble&#xa0;? Relisez la radio.
Rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>PortTexts</name>
    <message>
        <source>No serial port found: plug in the programming cable</source>
        <translation>Aucun port série trouvé&#xa0;: branchez le câble de programmation</translation>
    </message>
</context>
<context>
    <name>QtUiServices</name>
    <message>
        <source>%1
This file is read-only.
Choose another file name.</source>
        <translation>%1
Ce fichier est en lecture seule.
Choisissez un autre nom de fichier.</translation>
    </message>
</context>
<context>
    <name>RadioBackups</name>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>No backup could be written in %1: %2</source>
        <translation>Aucune sauvegarde n&apos;a pu être écrite dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The radio may now hold a partly written image: run Download again.</source>
        <translation>La radio contient peut-être maintenant une image partiellement écrite&#xa0;: relancez l&apos;écriture dans la radio.</translation>
    </message>
    <message>
        <source>The radio may now hold a partly written image: run Download again. Its settings from before are in %1</source>
        <translation>La radio contient peut-être maintenant une image partiellement écrite&#xa0;: relancez l&apos;écriture dans la radio. Ses réglages précédents sont dans %1</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>COM%1 names no device</source>
        <translation>COM%1 ne désigne aucun périphérique</translation>
    </message>
    <message>
        <source>%1 (PID %2)</source>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: no such device</source>
        <translation>%1&#xa0;: périphérique inexistant</translation>
    </message>
    <message>
        <source>%1: permission denied</source>
        <translation>%1&#xa0;: accès refusé</translation>
    </message>
    <message>
        <source>%1: permission denied, you are not in group %2; to join it, run</source>
        <translation>%1&#xa0;: accès refusé, vous n&apos;êtes pas membre du groupe %2&#xa0;; pour le rejoindre, exécutez</translation>
    </message>
    <message>
        <source>and log out and in again</source>
        <translation>puis fermez la session et rouvrez-la</translation>
    </message>
    <message>
        <source>%1: busy, another program holds it (often ModemManager probing a new adapter); close that program or wait a moment and try again</source>
        <translation>%1&#xa0;: occupé, un autre programme l&apos;utilise (souvent ModemManager qui sonde un nouvel adaptateur)&#xa0;; fermez ce programme ou attendez un instant et réessayez</translation>
    </message>
    <message>
        <source>%1: busy, %2 holds it; close that program and try again</source>
        <translation>%1&#xa0;: occupé, %2 l&apos;utilise&#xa0;; fermez ce programme et réessayez</translation>
    </message>
    <message>
        <source>%1: busy, %2 hold it; close those programs and try again</source>
        <translation>%1&#xa0;: occupé, %2 l&apos;utilisent&#xa0;; fermez ces programmes et réessayez</translation>
    </message>
    <message>
        <source>%1: not a serial port</source>
        <translation>%1&#xa0;: pas un port série</translation>
    </message>
    <message>
        <source>%1: the system console</source>
        <translation>%1&#xa0;: la console système</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Preset %1</source>
        <translation>Présél. %1</translation>
    </message>
    <message>
        <source>SAME Code %1</source>
        <translation>Code SAME %1</translation>
    </message>
    <message>
        <source>EXP CH</source>
        <translation>Can. EXP</translation>
    </message>
    <message>
        <source>WX CH</source>
        <translation>Can. WX</translation>
    </message>
    <message>
        <source>Available CH Group Setup</source>
        <translation>Groupes de canaux disponibles</translation>
    </message>
    <message>
        <source>Usable ATIS CH Group</source>
        <translation>Groupes ATIS utilisables</translation>
    </message>
    <message>
        <source>TX TOT</source>
        <translation>Tempo TX</translation>
    </message>
    <message>
        <source>Priority CH</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Status Icon</source>
        <translation>Icône d&apos;état</translation>
    </message>
    <message>
        <source>SCAN Resume Time</source>
        <translation>Délai reprise SCAN</translation>
    </message>
    <message>
        <source>ATIS Code</source>
        <translation>Code ATIS</translation>
    </message>
    <message>
        <source>CH Enable</source>
        <translation>Canal actif</translation>
    </message>
    <message>
        <source>CH Display</source>
        <translation>N° affiché</translation>
    </message>
    <message>
        <source>TX Frequency(MHz)</source>
        <translation>Fréq. émission (MHz)</translation>
    </message>
    <message>
        <source>RX Frequency(MHz)</source>
        <translation>Fréq. réception (MHz)</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Scan Memory</source>
        <translation>Mém. balayage</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom&#xa0;</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Actif</translation>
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
        <translation>Aucun dossier d&apos;exécution privé&#xa0;: XDG_RUNTIME_DIR, ou à défaut %1, doit être un dossier qui vous appartient et auquel personne d&apos;autre n&apos;a accès (mode 0700).</translation>
    </message>
    <message>
        <source>The runtime folder&apos;s path is too long for a local socket: %1</source>
        <translation>Le chemin du dossier d&apos;exécution est trop long pour une socket locale&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Problem opening file<byte value="xd"/>
File Name = %1</source>
        <translation>Problème à l&apos;ouverture du fichier<byte value="xd"/>
Nom du fichier = %1</translation>
    </message>
    <message>
        <source>Problem writing to file</source>
        <translation>Problème à l&apos;écriture du fichier</translation>
    </message>
    <message>
        <source>Problem reading from file<byte value="xd"/>
File Name = %1</source>
        <translation>Problème à la lecture du fichier<byte value="xd"/>
Nom du fichier = %1</translation>
    </message>
    <message>
        <source>Problem opening file<byte value="xd"/>
%1</source>
        <translation>Problème à l&apos;ouverture du fichier<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Do  you want to write default file?</source>
        <translation>Voulez-vous écrire le fichier par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>The File cannot be Opened.<byte value="xd"/>
The File&apos;s format is invalid or not Supported</source>
        <translation>Le fichier ne peut pas être ouvert.<byte value="xd"/>
Le format du fichier n&apos;est pas valide ou n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>The File&apos;s attribute is Read_Only.<byte value="xd"/>
File Name = %1</source>
        <translation>Le fichier est en lecture seule.<byte value="xd"/>
Nom du fichier = %1</translation>
    </message>
    <message>
        <source>It is Illegal action.</source>
        <translation>Cette action n&apos;est pas permise.</translation>
    </message>
    <message>
        <source>Product Number is Mismatch
 Change Internal Product Number?</source>
        <translation>Le numéro de produit ne correspond pas.
 Changer le numéro de produit interne&#xa0;?</translation>
    </message>
    <message>
        <source>The Product begins with %1</source>
        <translation>Le produit commence par %1</translation>
    </message>
    <message>
        <source>&lt;Upload-%1&gt;</source>
        <translation>&lt;Lecture-%1&gt;</translation>
    </message>
    <message>
        <source>Get_Current_directory_Abnormal</source>
        <translation>Impossible de lire le dossier courant</translation>
    </message>
    <message>
        <source>Set_Current_directory_Abnormal</source>
        <translation>Impossible de changer le dossier courant</translation>
    </message>
    <message>
        <source>Velmor for SV62A</source>
        <translation>Velmor pour SV62A</translation>
    </message>
    <message>
        <source>Velmor Ver%1</source>
        <translation>Velmor Ver%1</translation>
    </message>
    <message>
        <source>Read data from radio
Upload</source>
        <translation>Lire les données de la radio
Lire la radio</translation>
    </message>
    <message>
        <source>Program radio with data
Download</source>
        <translation>Programmer la radio avec les données
Écrire dans la radio</translation>
    </message>
    <message>
        <source>Upload
Upload</source>
        <translation>Lire la radio
Lire la radio</translation>
    </message>
    <message>
        <source>Download
Download</source>
        <translation>Écrire dans la radio
Écrire dans la radio</translation>
    </message>
    <message>
        <source>Overview features and options on Velmor
Get Started</source>
        <translation>Présentation des fonctions et options de Velmor
Prise en main</translation>
    </message>
    <message>
        <source>Solutions to common programming problems
Common Problems</source>
        <translation>Solutions aux problèmes de programmation courants
Problèmes courants</translation>
    </message>
    <message>
        <source>Information on Velmor
About Velmor...</source>
        <translation>Informations sur Velmor
À propos de Velmor...</translation>
    </message>
    <message>
        <source>Configure Velmor</source>
        <translation>Configurer Velmor</translation>
    </message>
    <message>
        <source>Switch to the SV62A
SV62A</source>
        <translation>Passer au SV62A
SV62A</translation>
    </message>
    <message>
        <source>Switch to the SV62B
SV62B</source>
        <translation>Passer au SV62B
SV62B</translation>
    </message>
    <message>
        <source>Save the settings report as a PDF file
Export as PDF</source>
        <translation>Enregistrer le rapport des réglages dans un fichier PDF
Exporter en PDF</translation>
    </message>
    <message>
        <source>Open a backup of a radio&apos;s settings
Open Backup</source>
        <translation>Ouvrir une sauvegarde des réglages d&apos;une radio
Ouvrir une sauvegarde</translation>
    </message>
    <message>
        <source>Compare the document&apos;s settings with those of a settings file
Compare With</source>
        <translation>Comparer les réglages du document avec ceux d&apos;un fichier de réglages
Comparer avec</translation>
    </message>
    <message>
        <source>Save the channels and settings as a spreadsheet (CSV) file
Export Channels</source>
        <translation>Enregistrer les canaux et les réglages dans un fichier tableur (CSV)
Exporter les canaux</translation>
    </message>
    <message>
        <source>Take channels and settings from a spreadsheet (CSV) file
Import Channels</source>
        <translation>Reprendre des canaux et des réglages d&apos;un fichier tableur (CSV)
Importer des canaux</translation>
    </message>
    <message>
        <source>Take every setting of another settings file into the document
Import Settings From</source>
        <translation>Reprendre dans le document tous les réglages d&apos;un autre fichier de réglages
Importer les réglages de</translation>
    </message>
    <message>
        <source>Set CH Enable, TX Power, Duplex or Scan Memory of the channels selected in the list
Change Selected Channels</source>
        <translation>Régler Canal actif, Puissance, Duplex ou Mém. balayage des canaux sélectionnés dans la liste
Modifier les canaux sélectionnés</translation>
    </message>
    <message>
        <source>Velmor</source>
        <translation>Velmor</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistrer le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Modifier l&apos;imprimante et les options d&apos;impression
Mise en page</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimer le document actif
Imprimer</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Afficher des pages entières
Aperçu</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annuler la dernière action
Annuler</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rétablir l&apos;action annulée
Rétablir</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Afficher les rubriques d&apos;aide
Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter l&apos;application&#xa0;; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Afficher l&apos;aide sur la tâche ou la commande en cours
Aide</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation>Impossible d&apos;ouvrir le document.
%1</translation>
    </message>
    <message>
        <source>F1 for Help   F10 for Menus</source>
        <translation>F1 pour l&apos;aide   F10 pour les menus</translation>
    </message>
</context>
</TS>
