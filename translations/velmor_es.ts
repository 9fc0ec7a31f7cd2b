<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>SV62A Programming Software</source>
        <translation>Software de programación del SV62A</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 %1.
All rights reserved.</source>
        <translation>Copyright (C) 2026 %1.
Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>CConfigDlg</name>
    <message>
        <source>Keep &amp;backups of the radio&apos;s settings</source>
        <translation>Guardar &amp;copias de seguridad</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>Elegir puerto COM</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>BaudRate</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>El nuevo idioma se aplica al volver a iniciar el programa.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Export Channels...</source>
        <translation>&amp;Exportar canales...</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>I&amp;mportar canales...</translation>
    </message>
    <message>
        <source>Import Se&amp;ttings From...</source>
        <translation>Importar a&amp;justes de...</translation>
    </message>
    <message>
        <source>&amp;Change Selected Channels...</source>
        <translation>&amp;Cambiar canales seleccionados...</translation>
    </message>
    <message>
        <source>Set Radio &amp;Identity...</source>
        <translation>&amp;Identidad de la radio...</translation>
    </message>
    <message>
        <source>Read the radio&apos;s MMSI and SAME codes, or set them</source>
        <translation>Leer el MMSI y los códigos SAME de la radio, o establecerlos</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>COM%1 cannot be used for the transfer:
%2

Choose the port in the Configuration dialog now?</source>
        <translation>No se puede usar COM%1 para la transferencia:
%2

¿Desea elegir ahora el puerto en el cuadro de diálogo Configuración?</translation>
    </message>
    <message>
        <source>COM%1 cannot be used for the transfer:
%2</source>
        <translation>No se puede usar COM%1 para la transferencia:
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is far larger than a channel sheet.</source>
        <translation>Es mucho más grande que una hoja de canales.</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Exportar canales</translation>
    </message>
    <message>
        <source>Channel sheets (*.csv *.CSV)</source>
        <translation>Hojas de canales (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importar canales</translation>
    </message>
    <message>
        <source>Channel sheets (*.csv *.CSV);;All files (*)</source>
        <translation>Hojas de canales (*.csv *.CSV);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The channel sheet %1 cannot be read.
%2</source>
        <translation>No se puede leer la hoja de canales %1.
%2</translation>
    </message>
    <message>
        <source>the channel list</source>
        <translation>la lista de canales</translation>
    </message>
    <message>
        <source>%1: the rows of %2 cannot be read.
Line %3: %4</source>
        <translation>%1: no se pueden leer las filas de %2.
Línea %3: %4</translation>
    </message>
    <message>
        <source>Import Settings From</source>
        <translation>Importar ajustes de</translation>
    </message>
    <message>
        <source>The MMSI and the SAME codes stay this document&apos;s own, as does its product.</source>
        <translation>El MMSI y los códigos SAME siguen siendo los de este documento, igual que su producto.</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importar ajustes</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Open &amp;Backup...</source>
        <translation>Abrir co&amp;pia de seguridad...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Compa&amp;rar con...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exportar a P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Leer de la radio</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Escribir en la radio</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Leer de la radio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Escribir en la radio</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;Get Started</source>
        <translation>&amp;Primeros pasos</translation>
    </message>
    <message>
        <source>&amp;Common Problems</source>
        <translation>Problemas &amp;comunes</translation>
    </message>
    <message>
        <source>&amp;About Velmor...</source>
        <translation>&amp;Acerca de Velmor...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Product Type</source>
        <translation>&amp;Tipo de producto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Download to &amp;Several Radios...</source>
        <translation>Escribir en &amp;varias radios...</translation>
    </message>
    <message>
        <source>Write the settings into several radios at once, each through its own cable</source>
        <translation>Escribir los ajustes en varias radios a la vez, cada una con su propio cable</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>CPrintSetupDlg</name>
    <message>
        <source>Print and Print Preview write the report into a PDF file.</source>
        <translation>Imprimir y Vista previa escriben el informe en un archivo PDF.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimir en archivo (PDF)</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Izquierdo:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Derecho:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Superior:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>In&amp;ferior:</translation>
    </message>
</context>
<context>
    <name>CProductSelectDlg</name>
    <message>
        <source>Product Number Select</source>
        <translation>Selección de producto</translation>
    </message>
    <message>
        <source>Select Product</source>
        <translation>Elija el producto</translation>
    </message>
</context>
<context>
    <name>CTarnApp</name>
    <message>
        <source>Velmor is running already but did not answer, so it did not open
%1
Open the file there with File &gt; Open.</source>
        <translation>Velmor ya está en ejecución, pero no ha respondido, así que no ha abierto
%1
Abra el archivo allí con Archivo &gt; Abrir.</translation>
    </message>
    <message>
        <source>Velmor runs unguarded: a copy of it started later does not find this one, so two may run at once.
%1</source>
        <translation>Velmor se ejecuta sin protección: si se inicia otra copia más tarde, no encontrará esta, así que pueden ejecutarse dos a la vez.
%1</translation>
    </message>
</context>
<context>
    <name>CTarnDoc</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>Abrir copia de seguridad</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Velmor Files(*.VLM *.vlm)</source>
        <translation>Archivos de Velmor (*.VLM *.vlm)</translation>
    </message>
</context>
<context>
    <name>ChannelSheet</name>
    <message>
        <source>the SV62B has no weather channels</source>
        <translation>el SV62B no tiene canales meteorológicos</translation>
    </message>
    <message>
        <source>the channel is switched off (CH Enable OFF)</source>
        <translation>el canal está desactivado (CH Enable OFF)</translation>
    </message>
    <message>
        <source>the TX Power and Duplex of this channel are fixed</source>
        <translation>la potencia TX y el dúplex de este canal son fijos</translation>
    </message>
    <message>
        <source>this channel may not be used duplex</source>
        <translation>este canal no se puede usar en dúplex</translation>
    </message>
    <message>
        <source>a preset channel is always scanned (PST)</source>
        <translation>un canal preseleccionado siempre está en exploración (PST)</translation>
    </message>
    <message>
        <source>one channel of %1 stays switched on</source>
        <translation>un canal de %1 sigue activado</translation>
    </message>
    <message>
        <source>of a weather channel only CH Enable and Scan Memory change</source>
        <translation>de un canal meteorológico solo cambian CH Enable y Scan Memory</translation>
    </message>
    <message>
        <source>the scan memory of an EXP channel is not set in Velmor</source>
        <translation>la exploración de un canal EXP no se ajusta en Velmor</translation>
    </message>
    <message>
        <source>the number and frequencies of a %1 channel are fixed</source>
        <translation>el número y las frecuencias de un canal %1 son fijos</translation>
    </message>
    <message>
        <source>one of USA, INTL and CANADA stays switched on</source>
        <translation>uno de USA, INTL y CANADA sigue activado</translation>
    </message>
    <message>
        <source>the %1 group is switched off</source>
        <translation>el grupo %1 está desactivado</translation>
    </message>
    <message>
        <source>the sheet is empty; its first line names the columns</source>
        <translation>la hoja está vacía; su primera línea nombra las columnas</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2: the line is cut short</source>
        <translation>%1 celdas donde el encabezado tiene %2: la línea está cortada</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2</source>
        <translation>%1 celdas donde el encabezado tiene %2</translation>
    </message>
    <message>
        <source>the first line is not the sheet&apos;s header, which names its columns: %1</source>
        <translation>la primera línea no es el encabezado de la hoja, que nombra sus columnas: %1</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot;; the columns are %2</source>
        <translation>columna desconocida «%1»; las columnas son %2</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; stands twice</source>
        <translation>la columna «%1» aparece dos veces</translation>
    </message>
    <message>
        <source>the header has no column Group</source>
        <translation>el encabezado no tiene la columna Group</translation>
    </message>
    <message>
        <source>a row names either a channel (Entry) or a setting (Setting)</source>
        <translation>una fila nombra o bien un canal (Entry) o bien un ajuste (Setting)</translation>
    </message>
    <message>
        <source>the row names no channel (Entry) and no setting (Setting)</source>
        <translation>la fila no nombra ningún canal (Entry) ni ningún ajuste (Setting)</translation>
    </message>
    <message>
        <source>no group of channels; they are USA, INTL, CANADA, EXP and WX</source>
        <translation>no es un grupo de canales; los grupos son USA, INTL, CANADA, EXP y WX</translation>
    </message>
    <message>
        <source>%1 has the entries 1 to %2</source>
        <translation>%1 tiene las entradas 1 a %2</translation>
    </message>
    <message>
        <source>line %1 holds the same channel</source>
        <translation>la línea %1 contiene el mismo canal</translation>
    </message>
    <message>
        <source>a channel row leaves Value empty</source>
        <translation>una fila de canal deja vacío Value</translation>
    </message>
    <message>
        <source>no such setting</source>
        <translation>no existe ese ajuste</translation>
    </message>
    <message>
        <source>no such setting of &quot;%1&quot;</source>
        <translation>«%1» no tiene ese ajuste</translation>
    </message>
    <message>
        <source>line %1 holds the same setting</source>
        <translation>la línea %1 contiene el mismo ajuste</translation>
    </message>
    <message>
        <source>a setting row holds its value in Value</source>
        <translation>una fila de ajuste lleva su valor en Value</translation>
    </message>
    <message>
        <source>PST marks a preset channel; the preset channels are not set in Velmor</source>
        <translation>PST marca un canal preseleccionado; los canales preseleccionados no se ajustan en Velmor</translation>
    </message>
    <message>
        <source>the WX CH group is switched off</source>
        <translation>el grupo WX CH está desactivado</translation>
    </message>
    <message>
        <source>the preset channels are not set in Velmor</source>
        <translation>los canales preseleccionados no se ajustan en Velmor</translation>
    </message>
    <message>
        <source>a quote stands inside a cell that does not begin with one</source>
        <translation>hay comillas dentro de una celda que no empieza con comillas</translation>
    </message>
    <message>
        <source>the line is cut short: the text ends inside a quoted cell</source>
        <translation>la línea está cortada: el texto termina dentro de una celda entre comillas</translation>
    </message>
    <message>
        <source>text follows the closing quote of a cell</source>
        <translation>hay texto después de las comillas de cierre de una celda</translation>
    </message>
    <message>
        <source>the text is not UTF-8; save the sheet as UTF-8 text</source>
        <translation>el texto no es UTF-8; guarde la hoja como texto UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one entry of the list</source>
        <translation>«%1» nombra más de una entrada de la lista</translation>
    </message>
    <message>
        <source>not one of %1</source>
        <translation>no es uno de %1</translation>
    </message>
    <message>
        <source>not a frequency in MHz, such as 156.050</source>
        <translation>no es una frecuencia en MHz, como 156.050</translation>
    </message>
    <message>
        <source>lowered to the 25 kHz raster</source>
        <translation>redondeado hacia abajo al paso de 25 kHz</translation>
    </message>
    <message>
        <source>brought into the band of %1 to %2 MHz</source>
        <translation>llevado a la banda de %1 a %2 MHz</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>a channel number has up to three of the characters 0-9, A, L, N, P and F</source>
        <translation>un número de canal tiene hasta tres de los caracteres 0-9, A, L, N, P y F</translation>
    </message>
    <message>
        <source>in capitals, as the channel view writes it</source>
        <translation>en mayúsculas, como lo escribe la vista de canales</translation>
    </message>
    <message>
        <source>an ATIS code has up to ten digits</source>
        <translation>un código ATIS tiene hasta diez cifras</translation>
    </message>
    <message>
        <source>filled with 0 at its end to ten digits</source>
        <translation>completado con 0 al final hasta diez cifras</translation>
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
        <translation>Baja</translation>
    </message>
    <message>
        <source>Power Up</source>
        <translation>Aumentable</translation>
    </message>
    <message>
        <source>TX INH</source>
        <translation>TX INH</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Dúplex</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>Símplex</translation>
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
        <translation>Leyendo de la radio</translation>
    </message>
    <message>
        <source>Switch radio OFF, then back ON to start uploading</source>
        <translation>Apague la radio y vuelva a encenderla para empezar a leer</translation>
    </message>
    <message>
        <source>Now,Starting Download.</source>
        <translation>Empezando a escribir en la radio.</translation>
    </message>
    <message>
        <source>Port Open Error!</source>
        <translation>¡Error al abrir el puerto!</translation>
    </message>
    <message>
        <source>Communication Error!</source>
        <translation>¡Error de comunicación!</translation>
    </message>
    <message>
        <source>TimeOut!</source>
        <translation>¡Tiempo agotado!</translation>
    </message>
    <message>
        <source>Switch radio On!</source>
        <translation>¡Encienda la radio!</translation>
    </message>
    <message>
        <source>Product Number is mismatched.</source>
        <translation>El número de producto no coincide.</translation>
    </message>
    <message>
        <source>Product Type mismatched.</source>
        <translation>El tipo de producto no coincide.</translation>
    </message>
    <message>
        <source>Upload Complete!</source>
        <translation>¡Lectura completada!</translation>
    </message>
    <message>
        <source>Download Complete!</source>
        <translation>¡Escritura completada!</translation>
    </message>
    <message>
        <source>Identity Written!</source>
        <translation>¡Identidad escrita!</translation>
    </message>
    <message>
        <source>Download stopped: the radio&apos;s settings could not be kept, so nothing was written to the radio.</source>
        <translation>Escritura detenida: no se ha podido guardar una copia de los ajustes de la radio, así que no se ha escrito nada en la radio.</translation>
    </message>
</context>
<context>
    <name>CommunicationSession</name>
    <message>
        <source>To download without a backup, switch off &quot;Keep backups&quot; in File &gt; Configure.</source>
        <translation>Para escribir en la radio sin copia de seguridad, desactive «Guardar copias de seguridad» en Archivo &gt; Configuración.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>1 byte that no setting covers differs</source>
        <translation>1 byte que ningún ajuste abarca es distinto</translation>
    </message>
    <message>
        <source>%1 bytes that no setting covers differ</source>
        <translation>%1 bytes que ningún ajuste abarca son distintos</translation>
    </message>
</context>
<context>
    <name>ComparisonTable</name>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>The two hold the same settings.</source>
        <translation>Ambos contienen los mismos ajustes.</translation>
    </message>
    <message>
        <source>1 setting differs.</source>
        <translation>1 ajuste es distinto.</translation>
    </message>
    <message>
        <source>%1 settings differ.</source>
        <translation>%1 ajustes son distintos.</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
</context>
<context>
    <name>HATISView</name>
    <message>
        <source>Usable ATIS CH Group</source>
        <translation>Grupos de canales con ATIS</translation>
    </message>
    <message>
        <source>ATIS Code</source>
        <translation>Código ATIS</translation>
    </message>
    <message>
        <source>%1 of Usable ATIS CH Group</source>
        <translation>%1 de Grupos de canales con ATIS</translation>
    </message>
</context>
<context>
    <name>HAvailableChView</name>
    <message>
        <source>EXP CH</source>
        <translation>Canales EXP</translation>
    </message>
    <message>
        <source>WX CH</source>
        <translation>Canales WX</translation>
    </message>
    <message>
        <source>TX TOT</source>
        <translation>Límite TX</translation>
    </message>
    <message>
        <source>Priority CH</source>
        <translation>Canal prioritario</translation>
    </message>
    <message>
        <source>Status Icon</source>
        <translation>Icono de estado</translation>
    </message>
    <message>
        <source>%1 of Available CH Group Setup</source>
        <translation>%1 de Grupos de canales disponibles</translation>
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
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation>Cambiar canales seleccionados</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Canales: %1</translation>
    </message>
    <message>
        <source>(leave as it is)</source>
        <translation>(dejar como está)</translation>
    </message>
    <message>
        <source>Velmor does not set the scan memory of EXP channels.</source>
        <translation>Velmor no ajusta la exploración de los canales EXP.</translation>
    </message>
</context>
<context>
    <name>HChangePreviewDialog</name>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazado: %1</translation>
    </message>
    <message>
        <source>Taken as %1: %2</source>
        <translation>Tomado como %1: %2</translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Este documento</translation>
    </message>
    <message>
        <source>After the change</source>
        <translation>Tras el cambio</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Origen: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Channel or setting</source>
        <translation>Canal o ajuste</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Celda</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Qué ocurre</translation>
    </message>
    <message>
        <source>Nothing in this document would change.</source>
        <translation>No cambiaría nada en este documento.</translation>
    </message>
    <message>
        <source>1 setting of this document would change as listed; Edit &gt; Undo takes the change back.</source>
        <translation>Cambiaría 1 ajuste de este documento como se indica; Editar &gt; Deshacer anula el cambio.</translation>
    </message>
    <message>
        <source>%1 settings of this document would change as listed; Edit &gt; Undo takes the change back.</source>
        <translation>Cambiarían %1 ajustes de este documento como se indica; Editar &gt; Deshacer anula el cambio.</translation>
    </message>
    <message>
        <source>1 cell below is not taken as it stands.</source>
        <translation>1 celda de abajo no se toma tal como está.</translation>
    </message>
    <message>
        <source>%1 cells below are not taken as they stand.</source>
        <translation>%1 celdas de abajo no se toman tal como están.</translation>
    </message>
    <message>
        <source>Apply changes what can be taken and leaves the refused cells out.</source>
        <translation>Aplicar cambia lo que se puede tomar y deja fuera las celdas rechazadas.</translation>
    </message>
    <message>
        <source>Refused and adjusted cells</source>
        <translation>Celdas rechazadas y ajustadas</translation>
    </message>
</context>
<context>
    <name>HChannelIndividualView</name>
    <message>
        <source>CH Enable</source>
        <translation>Canal activo</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Dúplex</translation>
    </message>
    <message>
        <source>Scan Memory</source>
        <translation>En exploración</translation>
    </message>
    <message>
        <source>Duplex Permission</source>
        <translation>Dúplex permitido</translation>
    </message>
    <message>
        <source>CH Display</source>
        <translation>Canal mostrado</translation>
    </message>
    <message>
        <source>TX Frequency(MHz)</source>
        <translation>Frecuencia TX (MHz)</translation>
    </message>
    <message>
        <source>RX Frequency(MHz)</source>
        <translation>Frecuencia RX (MHz)</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>Potencia TX</translation>
    </message>
    <message>
        <source>TX Frequency</source>
        <translation>Frecuencia TX</translation>
    </message>
    <message>
        <source>RX Frequency</source>
        <translation>Frecuencia RX</translation>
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
        <translation>Mostrar canales &amp;desactivados</translation>
    </message>
    <message>
        <source>Switched off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Paste Channels</source>
        <translation>Pegar canales</translation>
    </message>
    <message>
        <source>Change Selected Channels</source>
        <translation>Cambiar canales seleccionados</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>C&amp;hange Selected Channels...</source>
        <translation>Cam&amp;biar canales seleccionados...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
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
        <translation>Dúplex</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Explor.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Sí/No</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
</context>
<context>
    <name>HCommonView</name>
    <message>
        <source>SCAN Resume Time</source>
        <translation>Reanudación de SCAN</translation>
    </message>
</context>
<context>
    <name>HCompareDialog</name>
    <message>
        <source>This document</source>
        <translation>Este documento</translation>
    </message>
    <message>
        <source>Other file</source>
        <translation>Otro archivo</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>&amp;Copiar como texto</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>This document: %1
Other file: %2</source>
        <translation>Este documento: %1
Otro archivo: %2</translation>
    </message>
</context>
<context>
    <name>HFleetDownloadDialog</name>
    <message>
        <source>Backup: %1</source>
        <translation>Copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Download to Several Radios</source>
        <translation>Escribir en varias radios</translation>
    </message>
    <message>
        <source>Writes the open settings into the radio on every ticked port at once, as Download writes one radio: each radio keeps its own MMSI and gets its own backup, and one that fails stops none of the others. Connect each radio with its own cable and tick its port.</source>
        <translation>Escribe los ajustes abiertos a la vez en la radio de cada puerto marcado, igual que Escribir en la radio escribe una sola radio: cada radio conserva su propio MMSI y recibe su propia copia de seguridad, y si una falla no detiene a las demás. Conecte cada radio con su propio cable y marque su puerto.</translation>
    </message>
    <message>
        <source>&amp;Ports:</source>
        <translation>&amp;Puertos:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>%1 of %2 radios written.</source>
        <translation>%1 de %2 radios escritas.</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>The fleet log %1 could not be written: %2</source>
        <translation>No se ha podido escribir el registro de la flota %1: %2</translation>
    </message>
</context>
<context>
    <name>HGeneralView</name>
    <message>
        <source>Radio identity in these settings</source>
        <translation>Identidad de la radio en estos ajustes</translation>
    </message>
    <message>
        <source>A download keeps the radio&apos;s own MMSI, DSC remaining count and SAME codes; Radio &gt; Set Radio Identity... sets them.</source>
        <translation>Al escribir en la radio se conservan su propio MMSI, su contador DSC restante y sus códigos SAME; Radio &gt; Identidad de la radio... los establece.</translation>
    </message>
    <message>
        <source>MMSI:</source>
        <translation>MMSI:</translation>
    </message>
    <message>
        <source>DSC remaining count:</source>
        <translation>Contador DSC restante:</translation>
    </message>
    <message>
        <source>SAME codes:</source>
        <translation>Códigos SAME:</translation>
    </message>
</context>
<context>
    <name>HLeftTreeView</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Programmable Channel</source>
        <translation>Canal programable</translation>
    </message>
    <message>
        <source>EXP Channel</source>
        <translation>Canal EXP</translation>
    </message>
    <message>
        <source>Available CH Group Setup</source>
        <translation>Grupos de canales disponibles</translation>
    </message>
    <message>
        <source>Common Setup</source>
        <translation>Ajustes comunes</translation>
    </message>
    <message>
        <source>ATIS Setup</source>
        <translation>Ajustes ATIS</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteorología</translation>
    </message>
    <message>
        <source>[Enable]</source>
        <translation>[Activo]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>HRadioIdentityDialog</name>
    <message>
        <source>Set Radio Identity</source>
        <translation>Identidad de la radio</translation>
    </message>
    <message>
        <source>The MMSI is this radio&apos;s identity in every DSC call, distress calls included. A download never changes it, nor the DSC remaining count or the SAME codes: they are set here, on purpose.</source>
        <translation>El MMSI es la identidad de esta radio en toda llamada DSC, incluidas las de socorro. Al escribir en la radio nunca se cambia, como tampoco el contador DSC restante ni los códigos SAME: se establecen aquí, a propósito.</translation>
    </message>
    <message>
        <source>&amp;Write to Radio</source>
        <translation>&amp;Escribir en la radio</translation>
    </message>
    <message>
        <source>The radio holds</source>
        <translation>La radio contiene</translation>
    </message>
    <message>
        <source>Read &amp;Radio</source>
        <translation>&amp;Leer de la radio</translation>
    </message>
    <message>
        <source>MMSI:</source>
        <translation>MMSI:</translation>
    </message>
    <message>
        <source>DSC remaining count:</source>
        <translation>Contador DSC restante:</translation>
    </message>
    <message>
        <source>SAME codes:</source>
        <translation>Códigos SAME:</translation>
    </message>
    <message>
        <source>New identity</source>
        <translation>Nueva identidad</translation>
    </message>
    <message>
        <source>New &amp;MMSI:</source>
        <translation>&amp;MMSI nuevo:</translation>
    </message>
    <message>
        <source>Re&amp;peat MMSI:</source>
        <translation>&amp;Repetir MMSI:</translation>
    </message>
    <message>
        <source>&amp;SAME codes:</source>
        <translation>Códigos &amp;SAME:</translation>
    </message>
    <message>
        <source>not read yet</source>
        <translation>aún no leído</translation>
    </message>
    <message>
        <source>Read the radio first: Velmor shows what it holds before anything is changed.</source>
        <translation>Lea primero la radio: Velmor muestra lo que contiene antes de cambiar nada.</translation>
    </message>
    <message>
        <source>This radio&apos;s MMSI is set. Only maintenance mode changes it: start Velmor with /m and the maintenance password. The SAME codes can be changed.</source>
        <translation>El MMSI de esta radio ya está establecido. Solo el modo de mantenimiento lo cambia: inicie Velmor con /m y la contraseña de mantenimiento. Los códigos SAME sí se pueden cambiar.</translation>
    </message>
    <message>
        <source>Maintenance mode: a new MMSI replaces the one this radio holds.</source>
        <translation>Modo de mantenimiento: un MMSI nuevo sustituye al que tiene esta radio.</translation>
    </message>
    <message>
        <source>This radio has no MMSI yet. Type the one issued for your vessel or radio; a radio usually takes it once. Leave both boxes empty to keep it unset.</source>
        <translation>Esta radio aún no tiene MMSI. Escriba el asignado a su embarcación o a su radio; normalmente una radio solo lo acepta una vez. Deje vacías ambas casillas para no establecerlo.</translation>
    </message>
    <message>
        <source>The two MMSIs differ: type the same MMSI in both boxes.</source>
        <translation>Los dos MMSI no coinciden: escriba el mismo MMSI en ambas casillas.</translation>
    </message>
    <message>
        <source>SAME code %1 must be exactly 6 digits.</source>
        <translation>El código SAME %1 debe tener exactamente 6 cifras.</translation>
    </message>
    <message>
        <source>The radio holds this MMSI and these SAME codes already: there is nothing to write.</source>
        <translation>La radio ya tiene este MMSI y estos códigos SAME: no hay nada que escribir.</translation>
    </message>
    <message>
        <source>Write this identity into the radio?</source>
        <translation>¿Escribir esta identidad en la radio?</translation>
    </message>
    <message>
        <source>MMSI: %1 → %2 (%3)</source>
        <translation>MMSI: %1 → %2 (%3)</translation>
    </message>
    <message>
        <source>SAME codes: %1
→ %2</source>
        <translation>Códigos SAME: %1
→ %2</translation>
    </message>
    <message>
        <source>Nothing else in the radio changes. Velmor reads the radio again and keeps its settings from before as a backup.</source>
        <translation>No cambia nada más en la radio. Velmor vuelve a leer la radio y guarda sus ajustes anteriores como copia de seguridad.</translation>
    </message>
    <message>
        <source>Identity Written!
MMSI: %1
SAME codes: %2</source>
        <translation>¡Identidad escrita!
MMSI: %1
Códigos SAME: %2</translation>
    </message>
</context>
<context>
    <name>HTarnCommunicationDialog</name>
    <message>
        <source>Upload</source>
        <translation>Leer de la radio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Escribir en la radio</translation>
    </message>
    <message>
        <source>Transfer status</source>
        <translation>Estado de la transferencia</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progreso de la transferencia</translation>
    </message>
</context>
<context>
    <name>HWXChannelView</name>
    <message>
        <source>Enable</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Exploración</translation>
    </message>
    <message>
        <source>Channel%1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Enable of %1</source>
        <translation>Activación de %1</translation>
    </message>
    <message>
        <source>Scan of %1</source>
        <translation>Exploración de %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>C&amp;ontenido</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Bú&amp;squeda</translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation>Palabras que buscar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>No page holds all of these words.</source>
        <translation>Ninguna página contiene todas estas palabras.</translation>
    </message>
    <message>
        <source>1 page found:</source>
        <translation>1 página encontrada:</translation>
    </message>
    <message>
        <source>%1 pages found:</source>
        <translation>%1 páginas encontradas:</translation>
    </message>
    <message>
        <source>Velmor Help</source>
        <translation>Ayuda de Velmor</translation>
    </message>
</context>
<context>
    <name>IdentityTexts</name>
    <message>
        <source>not an MMSI</source>
        <translation>no es un MMSI</translation>
    </message>
    <message>
        <source>The radio kept its own MMSI %1; the document&apos;s MMSI %2 was not written.</source>
        <translation>La radio ha conservado su propio MMSI %1; el MMSI %2 del documento no se ha escrito.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>sin establecer</translation>
    </message>
    <message>
        <source>ship station</source>
        <translation>estación de barco</translation>
    </message>
    <message>
        <source>group call</source>
        <translation>llamada de grupo</translation>
    </message>
    <message>
        <source>coast station</source>
        <translation>estación costera</translation>
    </message>
    <message>
        <source>hand-held radio</source>
        <translation>VHF portátil</translation>
    </message>
    <message>
        <source>SAR aircraft</source>
        <translation>aeronave SAR</translation>
    </message>
    <message>
        <source>AIS-SART</source>
        <translation>AIS-SART</translation>
    </message>
    <message>
        <source>man overboard device</source>
        <translation>dispositivo de hombre al agua</translation>
    </message>
    <message>
        <source>EPIRB-AIS</source>
        <translation>EPIRB-AIS</translation>
    </message>
    <message>
        <source>craft associated with a parent ship</source>
        <translation>embarcación asociada a un buque nodriza</translation>
    </message>
    <message>
        <source>aid to navigation</source>
        <translation>ayuda a la navegación</translation>
    </message>
    <message>
        <source>%1, MID %2</source>
        <translation>%1, MID %2</translation>
    </message>
    <message>
        <source>An MMSI is 9 digits.</source>
        <translation>Un MMSI tiene 9 cifras.</translation>
    </message>
    <message>
        <source>000000000 is no MMSI: it means that none is set.</source>
        <translation>000000000 no es un MMSI: significa que no hay ninguno establecido.</translation>
    </message>
    <message>
        <source>No MMSI begins as %1 does.</source>
        <translation>Ningún MMSI empieza como %1.</translation>
    </message>
    <message>
        <source>%1 has the form %2, but %3 is no MID: MIDs lie between 201 and 775.</source>
        <translation>%1 tiene forma de %2, pero %3 no es un MID: los MID van del 201 al 775.</translation>
    </message>
    <message>
        <source>%1 has the form %2: a hand-held radio does not carry such a number.</source>
        <translation>%1 tiene forma de %2: un VHF portátil no lleva un número así.</translation>
    </message>
    <message>
        <source>%1 has the form %2: it is not one radio&apos;s own number. A hand-held radio usually carries a ship station&apos;s or a hand-held radio&apos;s number.</source>
        <translation>%1 tiene forma de %2: no es el número propio de una radio. Un VHF portátil suele llevar el número de una estación de barco o el de un VHF portátil.</translation>
    </message>
    <message>
        <source>This radio&apos;s MMSI %1 is set already. Only maintenance mode changes a set MMSI: start Velmor with /m and the maintenance password.
Nothing was written.</source>
        <translation>El MMSI %1 de esta radio ya está establecido. Solo el modo de mantenimiento cambia un MMSI establecido: inicie Velmor con /m y la contraseña de mantenimiento.
No se ha escrito nada.</translation>
    </message>
    <message>
        <source>This radio holds the MMSI %1, the radio read before %2: is another radio on the cable? Read the radio again.
Nothing was written.</source>
        <translation>Esta radio tiene el MMSI %1 y la radio leída antes tenía el %2: ¿hay otra radio conectada al cable? Vuelva a leer la radio.
No se ha escrito nada.</translation>
    </message>
</context>
<context>
    <name>PortTexts</name>
    <message>
        <source>No serial port found: plug in the programming cable</source>
        <translation>No se ha encontrado ningún puerto serie: conecte el cable de programación</translation>
    </message>
</context>
<context>
    <name>QtUiServices</name>
    <message>
        <source>%1
This file is read-only.
Choose another file name.</source>
        <translation>%1
Este archivo es de solo lectura.
Elija otro nombre de archivo.</translation>
    </message>
</context>
<context>
    <name>RadioBackups</name>
    <message>
        <source>the file could not be written</source>
        <translation>no se ha podido escribir el archivo</translation>
    </message>
    <message>
        <source>No backup could be written in %1: %2</source>
        <translation>No se ha podido escribir ninguna copia de seguridad en %1: %2</translation>
    </message>
    <message>
        <source>The radio may now hold a partly written image: run Download again.</source>
        <translation>Es posible que la radio tenga ahora una imagen escrita solo en parte: vuelva a escribir en la radio.</translation>
    </message>
    <message>
        <source>The radio may now hold a partly written image: run Download again. Its settings from before are in %1</source>
        <translation>Es posible que la radio tenga ahora una imagen escrita solo en parte: vuelva a escribir en la radio. Sus ajustes anteriores están en %1</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>COM%1 names no device</source>
        <translation>COM%1 no corresponde a ningún dispositivo</translation>
    </message>
    <message>
        <source>%1 (PID %2)</source>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: no such device</source>
        <translation>%1: no existe ese dispositivo</translation>
    </message>
    <message>
        <source>%1: permission denied</source>
        <translation>%1: permiso denegado</translation>
    </message>
    <message>
        <source>%1: permission denied, you are not in group %2; to join it, run</source>
        <translation>%1: permiso denegado, no pertenece al grupo %2; para unirse a él, ejecute</translation>
    </message>
    <message>
        <source>and log out and in again</source>
        <translation>y cierre la sesión y vuelva a iniciarla</translation>
    </message>
    <message>
        <source>%1: busy, another program holds it (often ModemManager probing a new adapter); close that program or wait a moment and try again</source>
        <translation>%1: ocupado, otro programa lo está usando (a menudo ModemManager, que sondea un adaptador nuevo); cierre ese programa o espere un momento y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>%1: busy, %2 holds it; close that program and try again</source>
        <translation>%1: ocupado, %2 lo está usando; cierre ese programa y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>%1: busy, %2 hold it; close those programs and try again</source>
        <translation>%1: ocupado, %2 lo están usando; cierre esos programas y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>%1: not a serial port</source>
        <translation>%1: no es un puerto serie</translation>
    </message>
    <message>
        <source>%1: the system console</source>
        <translation>%1: es la consola del sistema</translation>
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
        <translation>Presel. %1</translation>
    </message>
    <message>
        <source>SAME Code %1</source>
        <translation>Código SAME %1</translation>
    </message>
    <message>
        <source>EXP CH</source>
        <translation>Canales EXP</translation>
    </message>
    <message>
        <source>WX CH</source>
        <translation>Canales WX</translation>
    </message>
    <message>
        <source>Available CH Group Setup</source>
        <translation>Grupos de canales disponibles</translation>
    </message>
    <message>
        <source>Usable ATIS CH Group</source>
        <translation>Grupos de canales con ATIS</translation>
    </message>
    <message>
        <source>TX TOT</source>
        <translation>Límite TX</translation>
    </message>
    <message>
        <source>Priority CH</source>
        <translation>Canal prioritario</translation>
    </message>
    <message>
        <source>Status Icon</source>
        <translation>Icono de estado</translation>
    </message>
    <message>
        <source>SCAN Resume Time</source>
        <translation>Reanudación de SCAN</translation>
    </message>
    <message>
        <source>ATIS Code</source>
        <translation>Código ATIS</translation>
    </message>
    <message>
        <source>CH Enable</source>
        <translation>Canal activo</translation>
    </message>
    <message>
        <source>CH Display</source>
        <translation>Canal mostrado</translation>
    </message>
    <message>
        <source>TX Frequency(MHz)</source>
        <translation>Frecuencia TX (MHz)</translation>
    </message>
    <message>
        <source>RX Frequency(MHz)</source>
        <translation>Frecuencia RX (MHz)</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>Potencia TX</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Dúplex</translation>
    </message>
    <message>
        <source>Scan Memory</source>
        <translation>En exploración</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Explor.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>No private runtime folder: XDG_RUNTIME_DIR, or else %1, must be a folder of yours that no one else may enter (mode 0700).</source>
        <translation>No hay carpeta de ejecución privada: XDG_RUNTIME_DIR, o en su defecto %1, debe ser una carpeta suya en la que nadie más pueda entrar (modo 0700).</translation>
    </message>
    <message>
        <source>The runtime folder&apos;s path is too long for a local socket: %1</source>
        <translation>La ruta de la carpeta de ejecución es demasiado larga para un socket local: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Problem opening file<byte value="xd"/>
File Name = %1</source>
        <translation>Problema al abrir el archivo<byte value="xd"/>
Nombre de archivo = %1</translation>
    </message>
    <message>
        <source>Problem writing to file</source>
        <translation>Problema al escribir en el archivo</translation>
    </message>
    <message>
        <source>Problem reading from file<byte value="xd"/>
File Name = %1</source>
        <translation>Problema al leer el archivo<byte value="xd"/>
Nombre de archivo = %1</translation>
    </message>
    <message>
        <source>Problem opening file<byte value="xd"/>
%1</source>
        <translation>Problema al abrir el archivo<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Do  you want to write default file?</source>
        <translation>¿Desea escribir el archivo predeterminado?</translation>
    </message>
    <message>
        <source>The File cannot be Opened.<byte value="xd"/>
The File&apos;s format is invalid or not Supported</source>
        <translation>No se puede abrir el archivo.<byte value="xd"/>
El formato del archivo no es válido o no es compatible</translation>
    </message>
    <message>
        <source>The File&apos;s attribute is Read_Only.<byte value="xd"/>
File Name = %1</source>
        <translation>El archivo es de solo lectura.<byte value="xd"/>
Nombre de archivo = %1</translation>
    </message>
    <message>
        <source>It is Illegal action.</source>
        <translation>Acción no permitida.</translation>
    </message>
    <message>
        <source>Product Number is Mismatch
 Change Internal Product Number?</source>
        <translation>El número de producto no coincide
 ¿Cambiar el número de producto interno?</translation>
    </message>
    <message>
        <source>The Product begins with %1</source>
        <translation>El producto empieza por %1</translation>
    </message>
    <message>
        <source>&lt;Upload-%1&gt;</source>
        <translation>&lt;Lectura-%1&gt;</translation>
    </message>
    <message>
        <source>Get_Current_directory_Abnormal</source>
        <translation>No se puede obtener la carpeta actual</translation>
    </message>
    <message>
        <source>Set_Current_directory_Abnormal</source>
        <translation>No se puede cambiar la carpeta actual</translation>
    </message>
    <message>
        <source>Velmor for SV62A</source>
        <translation>Velmor para SV62A</translation>
    </message>
    <message>
        <source>Velmor Ver%1</source>
        <translation>Velmor versión %1</translation>
    </message>
    <message>
        <source>Read data from radio
Upload</source>
        <translation>Leer los datos de la radio
Leer de la radio</translation>
    </message>
    <message>
        <source>Program radio with data
Download</source>
        <translation>Programar la radio con los datos
Escribir en la radio</translation>
    </message>
    <message>
        <source>Upload
Upload</source>
        <translation>Leer de la radio
Leer de la radio</translation>
    </message>
    <message>
        <source>Download
Download</source>
        <translation>Escribir en la radio
Escribir en la radio</translation>
    </message>
    <message>
        <source>Overview features and options on Velmor
Get Started</source>
        <translation>Vista general de las funciones y opciones de Velmor
Primeros pasos</translation>
    </message>
    <message>
        <source>Solutions to common programming problems
Common Problems</source>
        <translation>Soluciones a problemas habituales de programación
Problemas comunes</translation>
    </message>
    <message>
        <source>Information on Velmor
About Velmor...</source>
        <translation>Información sobre Velmor
Acerca de Velmor...</translation>
    </message>
    <message>
        <source>Configure Velmor</source>
        <translation>Configurar Velmor</translation>
    </message>
    <message>
        <source>Switch to the SV62A
SV62A</source>
        <translation>Cambiar al SV62A
SV62A</translation>
    </message>
    <message>
        <source>Switch to the SV62B
SV62B</source>
        <translation>Cambiar al SV62B
SV62B</translation>
    </message>
    <message>
        <source>Save the settings report as a PDF file
Export as PDF</source>
        <translation>Guardar el informe de ajustes como archivo PDF
Exportar a PDF</translation>
    </message>
    <message>
        <source>Open a backup of a radio&apos;s settings
Open Backup</source>
        <translation>Abrir una copia de seguridad de los ajustes de una radio
Abrir copia de seguridad</translation>
    </message>
    <message>
        <source>Compare the document&apos;s settings with those of a settings file
Compare With</source>
        <translation>Comparar los ajustes del documento con los de un archivo de ajustes
Comparar con</translation>
    </message>
    <message>
        <source>Save the channels and settings as a spreadsheet (CSV) file
Export Channels</source>
        <translation>Guardar los canales y ajustes en un archivo de hoja de cálculo (CSV)
Exportar canales</translation>
    </message>
    <message>
        <source>Take channels and settings from a spreadsheet (CSV) file
Import Channels</source>
        <translation>Tomar canales y ajustes de un archivo de hoja de cálculo (CSV)
Importar canales</translation>
    </message>
    <message>
        <source>Take every setting of another settings file into the document
Import Settings From</source>
        <translation>Tomar en el documento todos los ajustes de otro archivo de ajustes
Importar ajustes de</translation>
    </message>
    <message>
        <source>Set CH Enable, TX Power, Duplex or Scan Memory of the channels selected in the list
Change Selected Channels</source>
        <translation>Ajustar activación, potencia TX, dúplex o exploración de los canales seleccionados en la lista
Cambiar canales seleccionados</translation>
    </message>
    <message>
        <source>Velmor</source>
        <translation>Velmor</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crear un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abrir un documento existente
Abrir</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guardar el documento activo
Guardar</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guardar el documento activo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambiar la impresora y las opciones de impresión
Configurar impresión</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimir el documento activo
Imprimir</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Mostrar páginas completas
Vista previa</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Deshacer la última acción
Deshacer</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rehacer la acción deshecha anteriormente
Rehacer</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Mostrar los temas de ayuda
Temas de ayuda</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Salir de la aplicación; pregunta si guardar los documentos
Salir</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Mostrar la ayuda de la tarea o el comando actual
Ayuda</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation>No se ha podido abrir el documento.
%1</translation>
    </message>
    <message>
        <source>F1 for Help   F10 for Menus</source>
        <translation>F1 para ayuda   F10 para menús</translation>
    </message>
</context>
</TS>
