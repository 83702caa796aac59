<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AntennaMatching</name>
    <message>
        <source>Power</source>
        <extracomment>Column of the antenna grid: the power class (Low, Medium).</extracomment>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarización</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Price, US$</source>
        <translation>Precio, US$</translation>
    </message>
    <message>
        <source>Reduced Rear Price</source>
        <extracomment>Column of the antenna grid: the price with a reduced-rear pattern.</extracomment>
        <translation>Precio rad. trasera red.</translation>
    </message>
    <message>
        <source>Standard Beam Tilt</source>
        <translation>Inclin. haz estándar</translation>
    </message>
    <message>
        <source>Analog Peak Power, kW at 10% Aural</source>
        <translation>Pot. pico analógica, kW con 10% audio</translation>
    </message>
    <message>
        <source>Average Power, kW</source>
        <translation>Pot. media, kW</translation>
    </message>
    <message>
        <source>Total Antennas: %1</source>
        <translation>Total de antenas: %1</translation>
    </message>
    <message>
        <source>Combined peak power: %1 kW</source>
        <translation>Potencia pico combinada: %1 kW</translation>
    </message>
    <message>
        <source>Rated %1 kW peak; %2 kW needed</source>
        <translation>Potencia nominal %1 kW pico; se necesitan %2 kW</translation>
    </message>
    <message>
        <source>There are no matching antennas. Please go back and ....</source>
        <translation>No hay antenas adecuadas. Vuelva atrás y ....</translation>
    </message>
</context>
<context>
    <name>ChannelSelection</name>
    <message>
        <source>No range has been 
selected.</source>
        <translation>No se ha seleccionado 
ningún rango.</translation>
    </message>
    <message>
        <source>No range has been selected</source>
        <extracomment>Shown after the market changed; no full stop, as ever.</extracomment>
        <translation>No se ha seleccionado ningún rango</translation>
    </message>
    <message>
        <source>No range has been selected.</source>
        <translation>No se ha seleccionado ningún rango.</translation>
    </message>
    <message>
        <source>Your current selections are within the valid range.

You may continue.</source>
        <translation>Su selección actual está dentro del rango válido.

Puede continuar.</translation>
    </message>
    <message>
        <source>You have exceeded the valid range.

Please select a valid range to continue.</source>
        <translation>Ha excedido el rango válido.

Seleccione un rango válido para continuar.</translation>
    </message>
    <message>
        <source>You have exceeded the valid.

Please select a valid range to continue.</source>
        <extracomment>&quot;range&quot; is missing after &quot;valid&quot;, as it always was; a translation may say it in full.</extracomment>
        <translation>Ha excedido el rango válido.

Seleccione un rango válido para continuar.</translation>
    </message>
    <message>
        <source>&quot;Beginning Frequency&quot; cannot be greater or equal to &quot;Ending Frequency&quot;.</source>
        <translation>&quot;Frecuencia inicial&quot; no puede ser mayor o igual que &quot;Frecuencia final&quot;.</translation>
    </message>
</context>
<context>
    <name>ConfigurationFile</name>
    <message>
        <source>is missing</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>debe ser un texto</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation>debe ser un número</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2</source>
        <translation>debe ser un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>debe ser uno de %1</translation>
    </message>
    <message>
        <source>must be a list</source>
        <translation>debe ser una lista</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>debe ser un objeto</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; must be an object</source>
        <translation>el campo &quot;%1&quot; debe ser un objeto</translation>
    </message>
    <message>
        <source>the field &quot;%1[%2]&quot; must be a text</source>
        <translation>el campo &quot;%1[%2]&quot; debe ser un texto</translation>
    </message>
    <message>
        <source>Cannot open the configuration %1: %2</source>
        <translation>No se puede abrir la configuración %1: %2</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; %2</source>
        <translation>el campo &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>Cannot open the configuration %1: the field &quot;%2&quot; must be a number</source>
        <translation>No se puede abrir la configuración %1: el campo &quot;%2&quot; debe ser un número</translation>
    </message>
    <message>
        <source>it is not a configuration file (%1 at character %2)</source>
        <translation>no es un archivo de configuración (%1 en el carácter %2)</translation>
    </message>
    <message>
        <source>it is not a configuration file (no JSON object)</source>
        <translation>no es un archivo de configuración (no hay ningún objeto JSON)</translation>
    </message>
    <message>
        <source>it is not a configuration file (no format version)</source>
        <translation>no es un archivo de configuración (no hay versión de formato)</translation>
    </message>
    <message>
        <source>it has format version %1; this program reads versions 1 to %2</source>
        <translation>tiene la versión de formato %1; este programa lee las versiones 1 a %2</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than a configuration can be (%2 bytes at the most)</source>
        <translation>tiene %1 bytes, más de lo que puede tener una configuración (%2 bytes como máximo)</translation>
    </message>
    <message>
        <source>it is longer than a configuration can be (%1 bytes at the most)</source>
        <translation>es más largo de lo que puede ser una configuración (%1 bytes como máximo)</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de límites (%1)</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Invalid variant type conversion</source>
        <translation>Conversión de tipo variant no válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; no es un valor de coma flotante válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es una tubería con nombre (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 is read-only or not writable by this user</source>
        <translation>la carpeta %1 es de solo lectura o este usuario no puede escribir en ella</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written, the disk may be full</source>
        <translation>solo se pudieron escribir %1 de %2 bytes, puede que el disco esté lleno</translation>
    </message>
    <message>
        <source>%1 Another program may have the file open: close it there and try again.</source>
        <translation>%1 Puede que otro programa tenga el archivo abierto: ciérrelo allí y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Error loading &quot;%1&quot; with error message, &quot;%2&quot;.</source>
        <translation>Error al cargar &quot;%1&quot; con el mensaje de error, &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>The pattern name &quot;%1&quot; does not name a picture in the images folder %2</source>
        <translation>El nombre de diagrama &quot;%1&quot; no corresponde a ninguna imagen de la carpeta de imágenes %2</translation>
    </message>
    <message>
        <source>No. of Patterns Available: %1</source>
        <translation>N.º de diagramas disponibles: %1</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: it is %2 bytes long, more than a picture of a pattern can be</source>
        <translation>No se puede leer la imagen %1: tiene %2 bytes, más de lo que puede tener la imagen de un diagrama</translation>
    </message>
    <message>
        <source>its picture data ends after %1 of %2 lines</source>
        <translation>sus datos de imagen terminan tras %1 de %2 líneas</translation>
    </message>
    <message>
        <source>the file ends before its picture is complete</source>
        <translation>el archivo termina antes de que la imagen esté completa</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>No se puede leer la imagen %1: %2</translation>
    </message>
</context>
<context>
    <name>PriceImport</name>
    <message>
        <source>Prices were not imported: &quot;%1&quot; holds a NUL byte, and rewriting it would lose everything after it.</source>
        <translation>No se importaron los precios: &quot;%1&quot; contiene un byte NUL, y al reescribirlo se perdería todo lo que hay después.</translation>
    </message>
</context>
<context>
    <name>SpecificationSheet</name>
    <message>
        <source>QVX-Series Antenna Specification</source>
        <translation>Especificaciones de la antena QVX-Series</translation>
    </message>
    <message>
        <source>PART NUMBER</source>
        <translation>NÚMERO DE PIEZA</translation>
    </message>
    <message>
        <source>Model Code</source>
        <translation>Código de modelo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Specifications</source>
        <translation>Especificaciones</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Power Handling</source>
        <translation>Potencia admisible</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarización</translation>
    </message>
    <message>
        <source>Beam Tilt (degrees)</source>
        <translation>Inclinación del haz (grados)</translation>
    </message>
    <message>
        <source>Azimuth Pattern</source>
        <translation>Diagrama de azimut</translation>
    </message>
    <message>
        <source>Directivity</source>
        <translation>Directividad</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Mercado</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Peak Visual Power (W)</source>
        <translation>Potencia pico de vídeo (W)</translation>
    </message>
    <message>
        <source>Aural (%)</source>
        <translation>Audio (%)</translation>
    </message>
    <message>
        <source>Digital Average Power (W)</source>
        <translation>Potencia media digital (W)</translation>
    </message>
    <message>
        <source>... and %1 more channels</source>
        <translation>... y %1 canales más</translation>
    </message>
    <message>
        <source>QVX-Series Antenna Specification %1</source>
        <translation>Especificaciones de la antena QVX-Series %1</translation>
    </message>
    <message>
        <source>The specification sheet could not be printed on &quot;%1&quot;</source>
        <translation>No se pudo imprimir la hoja de especificaciones en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The specification sheet could not be finished on &quot;%1&quot;</source>
        <translation>No se pudo terminar la hoja de especificaciones en &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source> List Price</source>
        <extracomment>The caption of the price on the summary and the sheet; keep the leading blank.</extracomment>
        <translation> Precio de lista</translation>
    </message>
    <message>
        <source> Reduced Rear Price</source>
        <extracomment>The caption of the price with a reduced-rear pattern; keep the leading blank.</extracomment>
        <translation> Precio rad. trasera red.</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>List prices as delivered</source>
        <translation>Precios de lista tal como se suministraron</translation>
    </message>
    <message>
        <source>Prices imported at start-up from %1 (%2)</source>
        <translation>Precios importados al iniciar desde %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The copied summary&apos;s price line: the price label, then the price.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A Beam Tilt default value of 0 cannot be modified.</source>
        <translation>Una inclinación del haz predeterminada de 0 no se puede modificar.</translation>
    </message>
</context>
<context>
    <name>TAntennaPage</name>
    <message>
        <source>Available antennas</source>
        <translation>Antenas disponibles</translation>
    </message>
    <message>
        <source>Show antennas that cannot carry it</source>
        <translation>Mostrar antenas que no la soportan</translation>
    </message>
</context>
<context>
    <name>TButtonEdit</name>
    <message>
        <source>...</source>
        <extracomment>What a screen reader says of the button with the ellipsis.</extracomment>
        <translation>...</translation>
    </message>
    <message>
        <source>F4 or Alt+Down in the field</source>
        <translation>F4 o Alt+Abajo en el campo</translation>
    </message>
</context>
<context>
    <name>TChannelPage</name>
    <message>
        <source>Next is unavailable: the range is wider than 30 MHz</source>
        <translation>Siguiente no está disponible: el rango supera los 30 MHz</translation>
    </message>
    <message>
        <source>Next is unavailable: no range has been selected</source>
        <translation>Siguiente no está disponible: no se ha seleccionado ningún rango</translation>
    </message>
    <message>
        <source> Select Broadcast Market </source>
        <translation> Mercado de radiodifusión </translation>
    </message>
    <message>
        <source>US (6 MHz ea.)</source>
        <translation>EE. UU. (6 MHz c/u)</translation>
    </message>
    <message>
        <source>Europe (8 MHz ea.)</source>
        <translation>Europa (8 MHz c/u)</translation>
    </message>
    <message>
        <source>Australia (7 MHz ea.)</source>
        <translation>Australia (7 MHz c/u)</translation>
    </message>
    <message>
        <source> Channel Selection Type </source>
        <translation> Tipo de selección de canales </translation>
    </message>
    <message>
        <source>Choose by Channel(s)</source>
        <translation>Elegir por canal(es)</translation>
    </message>
    <message>
        <source>Choose by Frequency</source>
        <translation>Elegir por frecuencia</translation>
    </message>
    <message>
        <source> Select Channels </source>
        <translation> Seleccione los canales </translation>
    </message>
    <message>
        <source>Select Channels</source>
        <translation>Seleccione los canales</translation>
    </message>
    <message>
        <source> Select Frequencys </source>
        <translation> Seleccione las frecuencias </translation>
    </message>
    <message>
        <source>Beginning Frequency</source>
        <translation>Frecuencia inicial</translation>
    </message>
    <message>
        <source>Ending Frequency</source>
        <translation>Frecuencia final</translation>
    </message>
    <message>
        <source> Max Range = 30 MHz</source>
        <translation> Rango máx. = 30 MHz</translation>
    </message>
</context>
<context>
    <name>TEditGrid</name>
    <message>
        <source>Locked, no input needed</source>
        <translation>Bloqueada, no requiere datos</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>TImpGrid</name>
    <message>
        <source>Unavailable</source>
        <extracomment>What assistive technology reads of a grid row that cannot be chosen.</extracomment>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>No disponible: %1</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Error</source>
        <extracomment>The title of the box of a data file that cannot be loaded.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>TNavigation</name>
    <message>
        <source>Select Channels</source>
        <translation>Seleccione los canales</translation>
    </message>
    <message>
        <source>Calculate Total Peak Power</source>
        <translation>Calcule la potencia pico total</translation>
    </message>
    <message>
        <source>Select Antenna</source>
        <translation>Seleccione la antena</translation>
    </message>
    <message>
        <source>Select Azimuth Pattern</source>
        <translation>Seleccione el diagrama de azimut</translation>
    </message>
    <message>
        <source>QVX Part Number</source>
        <extracomment>The caption of the last page; &quot;QVX&quot; is the product&apos;s name.</extracomment>
        <translation>N.º de pieza QVX</translation>
    </message>
</context>
<context>
    <name>TPatternPage</name>
    <message>
        <source>directivity %1</source>
        <translation>directividad %1</translation>
    </message>
    <message>
        <source>Azimuth Patterns</source>
        <translation>Diagramas de azimut</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Directivity</source>
        <translation>Directividad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Azimuth Pattern</source>
        <translation>Diagrama de azimut</translation>
    </message>
    <message>
        <source>Picture of the pattern %1</source>
        <translation>Imagen del diagrama %1</translation>
    </message>
</context>
<context>
    <name>TPowerPage</name>
    <message>
        <source>Channel powers</source>
        <translation>Potencias de los canales</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Analog</source>
        <extracomment>A channel&apos;s format</extracomment>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>Digital</source>
        <extracomment>A channel&apos;s format</extracomment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Peak Visual Power(w)</source>
        <translation>Pot. pico de vídeo (w)</translation>
    </message>
    <message>
        <source>%Aural</source>
        <translation>%Audio</translation>
    </message>
    <message>
        <source>Digital Average Power(w)</source>
        <translation>Pot. media digital (w)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
</context>
<context>
    <name>TStop</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A stop: the field, then why it stops.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; %3</source>
        <extracomment>A stop: the field, the value given, then why it stops.</extracomment>
        <translation>%1: &apos;%2&apos; %3</translation>
    </message>
</context>
<context>
    <name>TSummaryPage</name>
    <message>
        <source>QVX Part Number</source>
        <translation>N.º de pieza QVX</translation>
    </message>
    <message>
        <source>Specifications</source>
        <translation>Especificaciones</translation>
    </message>
    <message>
        <source>Beam &amp;Tilt</source>
        <translation>&amp;Inclinación del haz</translation>
    </message>
    <message>
        <source>Beam Tilt</source>
        <translation>Inclinación del haz</translation>
    </message>
    <message>
        <source>Change Beam Tilt</source>
        <translation>Cambiar inclinación del haz</translation>
    </message>
    <message>
        <source>See the beam tilt note below</source>
        <translation>Vea la nota sobre la inclinación del haz más abajo</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Power Handling </source>
        <translation>Potencia admisible </translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarización</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Azimuth Pattern</source>
        <translation>Diagrama de azimut</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Directivity</source>
        <translation>Directividad</translation>
    </message>
    <message>
        <source>Beam tilt note</source>
        <translation>Nota sobre la inclinación del haz</translation>
    </message>
</context>
<context>
    <name>TWizardSession</name>
    <message>
        <source>Format</source>
        <extracomment>A column of the power grid, named in a message.</extracomment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Peak Visual Power</source>
        <translation>Potencia pico de vídeo</translation>
    </message>
    <message>
        <source>%Aural</source>
        <translation>%Audio</translation>
    </message>
    <message>
        <source>Digital Average Power</source>
        <translation>Potencia media digital</translation>
    </message>
    <message>
        <source>channel %1, %2</source>
        <extracomment>A cell of the power grid: the channel, then the column.</extracomment>
        <translation>canal %1, %2</translation>
    </message>
    <message>
        <source>frequencies</source>
        <extracomment>A stop names what it concerns, then why: &quot;frequencies: are not chosen&quot;.</extracomment>
        <translation>frecuencias</translation>
    </message>
    <message>
        <source>are not chosen</source>
        <translation>no se han elegido</translation>
    </message>
    <message>
        <source>are not a range within %1 MHz</source>
        <translation>no forman un rango dentro de %1 MHz</translation>
    </message>
    <message>
        <source>channels</source>
        <extracomment>A stop names what it concerns, then why: &quot;channels: none are chosen&quot;.</extracomment>
        <translation>canales</translation>
    </message>
    <message>
        <source>none are chosen</source>
        <translation>no se ha elegido ninguno</translation>
    </message>
    <message>
        <source>are not within %1 MHz</source>
        <translation>no están dentro de %1 MHz</translation>
    </message>
    <message>
        <source>is not chosen</source>
        <translation>no se ha elegido</translation>
    </message>
    <message>
        <source>is not one the page offers (&quot;Analog&quot; or &quot;Digital&quot;)</source>
        <translation>no es uno de los que ofrece la página (&quot;Analógico&quot; o &quot;Digital&quot;)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>antenna</source>
        <translation>antena</translation>
    </message>
    <message>
        <source>none carries the combined peak power of %1 kW</source>
        <translation>ninguna soporta la potencia pico combinada de %1 kW</translation>
    </message>
    <message>
        <source>pattern</source>
        <translation>diagrama</translation>
    </message>
    <message>
        <source>none is chosen</source>
        <translation>no se ha elegido ninguno</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>is no longer in %1</source>
        <translation>ya no está en %1</translation>
    </message>
    <message>
        <source>are no longer within %1 MHz</source>
        <translation>ya no están dentro de %1 MHz</translation>
    </message>
    <message>
        <source>Beginning Frequency</source>
        <translation>Frecuencia inicial</translation>
    </message>
    <message>
        <source>Ending Frequency</source>
        <translation>Frecuencia final</translation>
    </message>
    <message>
        <source>is not given</source>
        <translation>no se ha indicado</translation>
    </message>
    <message>
        <source>is not below the Ending Frequency of %1 MHz</source>
        <translation>no es inferior a la frecuencia final de %1 MHz</translation>
    </message>
    <message>
        <source>are what the choice gives now; the configuration has %1</source>
        <translation>son los que da ahora la selección; la configuración tiene %1</translation>
    </message>
    <message>
        <source>can no longer carry the channels (%1)</source>
        <translation>ya no puede soportar los canales (%1)</translation>
    </message>
    <message>
        <source>is no longer offered for the antenna %1</source>
        <translation>ya no se ofrece para la antena %1</translation>
    </message>
    <message>
        <source>Beam Tilt</source>
        <translation>Inclinación del haz</translation>
    </message>
    <message>
        <source>cannot be kept: %1</source>
        <translation>no se puede mantener: %1</translation>
    </message>
    <message>
        <source>is not one the beam tilt dialog offers</source>
        <translation>no es uno de los valores que ofrece el diálogo de inclinación del haz</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Número de pieza</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Price kind</source>
        <translation>Tipo de precio</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
</context>
<context>
    <name>TfrmBeamTilt</name>
    <message>
        <source>Change Beam Tilt</source>
        <translation>Cambiar inclinación del haz</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Default Beam Tilt</source>
        <translation>Inclinación del haz predeterminada</translation>
    </message>
    <message>
        <source>Select New Beam Tilt</source>
        <translation>Seleccione la nueva inclinación del haz</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>QVX configurations (%1)</source>
        <extracomment>The file type of the file dialogs; %1 is the file name pattern.</extracomment>
        <translation>Configuraciones QVX (%1)</translation>
    </message>
    <message>
        <source>&amp;Open Configuration...</source>
        <translation>&amp;Abrir configuración...</translation>
    </message>
    <message>
        <source>&amp;Save Configuration...</source>
        <translation>&amp;Guardar configuración...</translation>
    </message>
    <message>
        <source>&amp;Recent Configurations</source>
        <translation>Configuraciones &amp;recientes</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Open Configuration</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Only one configuration is opened at a time: the first one given, %1. These were not opened:

%2</source>
        <translation>Solo se abre una configuración a la vez: la primera indicada, %1. Estas no se abrieron:

%2</translation>
    </message>
    <message>
        <source>%1

Remove it from the recent configurations?</source>
        <translation>%1

¿Desea quitarla de las configuraciones recientes?</translation>
    </message>
    <message>
        <source>%1 could be opened only up to this page, &quot;%2&quot;: %3</source>
        <translation>%1 solo se pudo abrir hasta esta página, &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>%1: saved &quot;%2&quot;, now &quot;%3&quot;</source>
        <translation>%1: guardado &quot;%2&quot;, ahora &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: saved %2, now %3</source>
        <translation>%1: guardado %2, ahora %3</translation>
    </message>
    <message>
        <source>The data tables have changed since %1 was saved:

%2</source>
        <translation>Las tablas de datos han cambiado desde que se guardó %1:

%2</translation>
    </message>
    <message>
        <source>QVX-Series Antenna Part Number Builder</source>
        <extracomment>The window&apos;s title; &quot;QVX-Series&quot; is the product&apos;s name</extracomment>
        <translation>Generador de números de pieza de antenas QVX-Series</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The About menu, and its one entry that shows the About box</extracomment>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>F&amp;inish</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>%1

The order file for the quoting program was not written. Retry, or close without it?</source>
        <extracomment>%1 is the error, as the other error boxes tell it</extracomment>
        <translation>%1

No se escribió el archivo de pedido para el programa de presupuestos. ¿Desea reintentar o cerrar sin él?</translation>
    </message>
    <message>
        <source>&amp;Export Specification as PDF...</source>
        <translation>&amp;Exportar especificaciones como PDF...</translation>
    </message>
    <message>
        <source>&amp;Print Specification...</source>
        <translation>&amp;Imprimir especificaciones...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Copy Part &amp;Number</source>
        <translation>Copiar &amp;número de pieza</translation>
    </message>
    <message>
        <source>Copy &amp;Summary</source>
        <translation>Copiar &amp;resumen</translation>
    </message>
    <message>
        <source>Export Specification as PDF</source>
        <translation>Exportar especificaciones como PDF</translation>
    </message>
    <message>
        <source>PDF documents (%1)</source>
        <translation>Documentos PDF (%1)</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1 is starting</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 se está iniciando</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
</context>
</TS>
