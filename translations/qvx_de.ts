<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AntennaMatching</name>
    <message>
        <source>Power</source>
        <extracomment>Column of the antenna grid: the power class (Low, Medium).</extracomment>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Baureihe</translation>
    </message>
    <message>
        <source>Price, US$</source>
        <translation>Preis, US$</translation>
    </message>
    <message>
        <source>Reduced Rear Price</source>
        <extracomment>Column of the antenna grid: the price with a reduced-rear pattern.</extracomment>
        <translation>Preis mit reduzierter Rückstrahlung</translation>
    </message>
    <message>
        <source>Standard Beam Tilt</source>
        <translation>Standard-Strahlneigung</translation>
    </message>
    <message>
        <source>Analog Peak Power, kW at 10% Aural</source>
        <translation>Analoge Spitzenleistung, kW bei 10% Ton</translation>
    </message>
    <message>
        <source>Average Power, kW</source>
        <translation>Mittelleistung, kW</translation>
    </message>
    <message>
        <source>Total Antennas: %1</source>
        <translation>Antennen gesamt: %1</translation>
    </message>
    <message>
        <source>Combined peak power: %1 kW</source>
        <translation>Kombinierte Spitzenleistung: %1 kW</translation>
    </message>
    <message>
        <source>Rated %1 kW peak; %2 kW needed</source>
        <translation>Nennleistung %1 kW Spitze; %2 kW benötigt</translation>
    </message>
    <message>
        <source>There are no matching antennas. Please go back and ....</source>
        <translation>Es gibt keine passenden Antennen. Bitte gehen Sie zurück und ....</translation>
    </message>
</context>
<context>
    <name>ChannelSelection</name>
    <message>
        <source>No range has been 
selected.</source>
        <translation>Es wurde kein Bereich 
ausgewählt.</translation>
    </message>
    <message>
        <source>No range has been selected</source>
        <extracomment>Shown after the market changed; no full stop, as ever.</extracomment>
        <translation>Es wurde kein Bereich ausgewählt</translation>
    </message>
    <message>
        <source>No range has been selected.</source>
        <translation>Es wurde kein Bereich ausgewählt.</translation>
    </message>
    <message>
        <source>Your current selections are within the valid range.

You may continue.</source>
        <translation>Ihre aktuelle Auswahl liegt im gültigen Bereich.

Sie können fortfahren.</translation>
    </message>
    <message>
        <source>You have exceeded the valid range.

Please select a valid range to continue.</source>
        <translation>Sie haben den gültigen Bereich überschritten.

Bitte wählen Sie einen gültigen Bereich, um fortzufahren.</translation>
    </message>
    <message>
        <source>You have exceeded the valid.

Please select a valid range to continue.</source>
        <extracomment>&quot;range&quot; is missing after &quot;valid&quot;, as it always was; a translation may say it in full.</extracomment>
        <translation>Sie haben den gültigen Bereich überschritten.

Bitte wählen Sie einen gültigen Bereich, um fortzufahren.</translation>
    </message>
    <message>
        <source>&quot;Beginning Frequency&quot; cannot be greater or equal to &quot;Ending Frequency&quot;.</source>
        <translation>&quot;Anfangsfrequenz&quot; darf nicht größer als oder gleich &quot;Endfrequenz&quot; sein.</translation>
    </message>
</context>
<context>
    <name>ConfigurationFile</name>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>muss ein Text sein</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation>muss eine Zahl sein</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2</source>
        <translation>muss eine ganze Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>muss einer dieser Werte sein: %1</translation>
    </message>
    <message>
        <source>must be a list</source>
        <translation>muss eine Liste sein</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>muss ein Objekt sein</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; must be an object</source>
        <translation>das Feld &quot;%1&quot; muss ein Objekt sein</translation>
    </message>
    <message>
        <source>the field &quot;%1[%2]&quot; must be a text</source>
        <translation>das Feld &quot;%1[%2]&quot; muss ein Text sein</translation>
    </message>
    <message>
        <source>Cannot open the configuration %1: %2</source>
        <translation>Die Konfiguration %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; %2</source>
        <translation>das Feld &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>Cannot open the configuration %1: the field &quot;%2&quot; must be a number</source>
        <translation>Die Konfiguration %1 kann nicht geöffnet werden: das Feld &quot;%2&quot; muss eine Zahl sein</translation>
    </message>
    <message>
        <source>it is not a configuration file (%1 at character %2)</source>
        <translation>es handelt sich nicht um eine Konfigurationsdatei (%1 bei Zeichen %2)</translation>
    </message>
    <message>
        <source>it is not a configuration file (no JSON object)</source>
        <translation>es handelt sich nicht um eine Konfigurationsdatei (kein JSON-Objekt)</translation>
    </message>
    <message>
        <source>it is not a configuration file (no format version)</source>
        <translation>es handelt sich nicht um eine Konfigurationsdatei (keine Formatversion)</translation>
    </message>
    <message>
        <source>it has format version %1; this program reads versions 1 to %2</source>
        <translation>die Datei hat die Formatversion %1; dieses Programm liest die Versionen 1 bis %2</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than a configuration can be (%2 bytes at the most)</source>
        <translation>die Datei ist %1 Bytes groß, mehr als eine Konfiguration sein kann (höchstens %2 Bytes)</translation>
    </message>
    <message>
        <source>it is longer than a configuration can be (%1 bytes at the most)</source>
        <translation>die Datei ist größer, als eine Konfiguration sein kann (höchstens %1 Bytes)</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Invalid variant type conversion</source>
        <translation>Ungültige Variant-Typumwandlung</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist kein gültiger Gleitkommawert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist kein gültiger ganzzahliger Wert</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es handelt sich um eine benannte Pipe (FIFO), nicht um eine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es handelt sich um ein Gerät, nicht um eine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es handelt sich um einen Socket, nicht um eine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es handelt sich nicht um eine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es handelt sich nicht um eine Datei</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 is read-only or not writable by this user</source>
        <translation>der Ordner %1 ist schreibgeschützt oder für diesen Benutzer nicht beschreibbar</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written, the disk may be full</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden, der Datenträger ist möglicherweise voll</translation>
    </message>
    <message>
        <source>%1 Another program may have the file open: close it there and try again.</source>
        <translation>%1 Möglicherweise hat ein anderes Programm die Datei geöffnet: Schließen Sie sie dort, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error loading &quot;%1&quot; with error message, &quot;%2&quot;.</source>
        <translation>Fehler beim Laden von &quot;%1&quot;, Fehlermeldung: &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>The pattern name &quot;%1&quot; does not name a picture in the images folder %2</source>
        <translation>Die Diagrammbezeichnung &quot;%1&quot; bezeichnet kein Bild im Bildordner %2</translation>
    </message>
    <message>
        <source>No. of Patterns Available: %1</source>
        <translation>Verfügbare Diagramme: %1</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: it is %2 bytes long, more than a picture of a pattern can be</source>
        <translation>Das Bild %1 kann nicht gelesen werden: es ist %2 Bytes groß, mehr als ein Diagrammbild sein kann</translation>
    </message>
    <message>
        <source>its picture data ends after %1 of %2 lines</source>
        <translation>seine Bilddaten enden nach %1 von %2 Zeilen</translation>
    </message>
    <message>
        <source>the file ends before its picture is complete</source>
        <translation>die Datei endet, bevor das Bild vollständig ist</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>PriceImport</name>
    <message>
        <source>Prices were not imported: &quot;%1&quot; holds a NUL byte, and rewriting it would lose everything after it.</source>
        <translation>Die Preise wurden nicht importiert: &quot;%1&quot; enthält ein NUL-Byte, und beim Neuschreiben ginge alles danach verloren.</translation>
    </message>
</context>
<context>
    <name>SpecificationSheet</name>
    <message>
        <source>QVX-Series Antenna Specification</source>
        <translation>QVX-Series Antennen-Datenblatt</translation>
    </message>
    <message>
        <source>PART NUMBER</source>
        <translation>ARTIKELNUMMER</translation>
    </message>
    <message>
        <source>Model Code</source>
        <translation>Modellcode</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Specifications</source>
        <translation>Technische Daten</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Baureihe</translation>
    </message>
    <message>
        <source>Power Handling</source>
        <translation>Belastbarkeit</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Beam Tilt (degrees)</source>
        <translation>Strahlneigung (Grad)</translation>
    </message>
    <message>
        <source>Azimuth Pattern</source>
        <translation>Azimutdiagramm</translation>
    </message>
    <message>
        <source>Directivity</source>
        <translation>Richtfaktor</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Sendemarkt</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Peak Visual Power (W)</source>
        <translation>Bildträger-Spitzenleistung (W)</translation>
    </message>
    <message>
        <source>Aural (%)</source>
        <translation>Ton (%)</translation>
    </message>
    <message>
        <source>Digital Average Power (W)</source>
        <translation>Digitale Mittelleistung (W)</translation>
    </message>
    <message>
        <source>... and %1 more channels</source>
        <translation>... und %1 weitere Kanäle</translation>
    </message>
    <message>
        <source>QVX-Series Antenna Specification %1</source>
        <translation>QVX-Series Antennen-Datenblatt %1</translation>
    </message>
    <message>
        <source>The specification sheet could not be printed on &quot;%1&quot;</source>
        <translation>Das Datenblatt konnte nicht auf &quot;%1&quot; gedruckt werden</translation>
    </message>
    <message>
        <source>The specification sheet could not be finished on &quot;%1&quot;</source>
        <translation>Das Datenblatt konnte auf &quot;%1&quot; nicht fertiggestellt werden</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source> List Price</source>
        <extracomment>The caption of the price on the summary and the sheet; keep the leading blank.</extracomment>
        <translation> Listenpreis</translation>
    </message>
    <message>
        <source> Reduced Rear Price</source>
        <extracomment>The caption of the price with a reduced-rear pattern; keep the leading blank.</extracomment>
        <translation> Preis mit reduzierter Rückstrahlung</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>List prices as delivered</source>
        <translation>Listenpreise im Auslieferungszustand</translation>
    </message>
    <message>
        <source>Prices imported at start-up from %1 (%2)</source>
        <translation>Preise beim Programmstart aus %1 importiert (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The copied summary&apos;s price line: the price label, then the price.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A Beam Tilt default value of 0 cannot be modified.</source>
        <translation>Eine Standard-Strahlneigung von 0 kann nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>TAntennaPage</name>
    <message>
        <source>Available antennas</source>
        <translation>Verfügbare Antennen</translation>
    </message>
    <message>
        <source>Show antennas that cannot carry it</source>
        <translation>Antennen anzeigen, die sie nicht tragen</translation>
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
        <translation>F4 oder Alt+Nach-unten im Feld</translation>
    </message>
</context>
<context>
    <name>TChannelPage</name>
    <message>
        <source>Next is unavailable: the range is wider than 30 MHz</source>
        <translation>Weiter ist nicht verfügbar: Der Bereich ist breiter als 30 MHz</translation>
    </message>
    <message>
        <source>Next is unavailable: no range has been selected</source>
        <translation>Weiter ist nicht verfügbar: Es wurde kein Bereich ausgewählt</translation>
    </message>
    <message>
        <source> Select Broadcast Market </source>
        <translation> Sendemarkt auswählen </translation>
    </message>
    <message>
        <source>US (6 MHz ea.)</source>
        <translation>USA (je 6 MHz)</translation>
    </message>
    <message>
        <source>Europe (8 MHz ea.)</source>
        <translation>Europa (je 8 MHz)</translation>
    </message>
    <message>
        <source>Australia (7 MHz ea.)</source>
        <translation>Australien (je 7 MHz)</translation>
    </message>
    <message>
        <source> Channel Selection Type </source>
        <translation> Art der Kanalauswahl </translation>
    </message>
    <message>
        <source>Choose by Channel(s)</source>
        <translation>Nach Kanälen</translation>
    </message>
    <message>
        <source>Choose by Frequency</source>
        <translation>Nach Frequenz</translation>
    </message>
    <message>
        <source> Select Channels </source>
        <translation> Kanäle auswählen </translation>
    </message>
    <message>
        <source>Select Channels</source>
        <translation>Kanäle auswählen</translation>
    </message>
    <message>
        <source> Select Frequencys </source>
        <translation> Frequenzen auswählen </translation>
    </message>
    <message>
        <source>Beginning Frequency</source>
        <translation>Anfangsfrequenz</translation>
    </message>
    <message>
        <source>Ending Frequency</source>
        <translation>Endfrequenz</translation>
    </message>
    <message>
        <source> Max Range = 30 MHz</source>
        <translation> Max. Bereich = 30 MHz</translation>
    </message>
</context>
<context>
    <name>TEditGrid</name>
    <message>
        <source>Locked, no input needed</source>
        <translation>Gesperrt, keine Eingabe nötig</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>TImpGrid</name>
    <message>
        <source>Unavailable</source>
        <extracomment>What assistive technology reads of a grid row that cannot be chosen.</extracomment>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Nicht verfügbar: %1</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Error</source>
        <extracomment>The title of the box of a data file that cannot be loaded.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>TNavigation</name>
    <message>
        <source>Select Channels</source>
        <translation>Kanäle auswählen</translation>
    </message>
    <message>
        <source>Calculate Total Peak Power</source>
        <translation>Gesamte Spitzenleistung berechnen</translation>
    </message>
    <message>
        <source>Select Antenna</source>
        <translation>Antenne auswählen</translation>
    </message>
    <message>
        <source>Select Azimuth Pattern</source>
        <translation>Azimutdiagramm auswählen</translation>
    </message>
    <message>
        <source>QVX Part Number</source>
        <extracomment>The caption of the last page; &quot;QVX&quot; is the product&apos;s name.</extracomment>
        <translation>QVX-Artikelnummer</translation>
    </message>
</context>
<context>
    <name>TPatternPage</name>
    <message>
        <source>directivity %1</source>
        <translation>Richtfaktor %1</translation>
    </message>
    <message>
        <source>Azimuth Patterns</source>
        <translation>Azimutdiagramme</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>Diagrammbezeichnung</translation>
    </message>
    <message>
        <source>Directivity</source>
        <translation>Richtfaktor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Azimuth Pattern</source>
        <translation>Azimutdiagramm</translation>
    </message>
    <message>
        <source>Picture of the pattern %1</source>
        <translation>Bild des Diagramms %1</translation>
    </message>
</context>
<context>
    <name>TPowerPage</name>
    <message>
        <source>Channel powers</source>
        <translation>Kanalleistungen</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Analog</source>
        <extracomment>A channel&apos;s format</extracomment>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Digital</source>
        <extracomment>A channel&apos;s format</extracomment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Peak Visual Power(w)</source>
        <translation>Bildträger-Spitzenleistung(w)</translation>
    </message>
    <message>
        <source>%Aural</source>
        <translation>%Ton</translation>
    </message>
    <message>
        <source>Digital Average Power(w)</source>
        <translation>Digitale Mittelleistung(w)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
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
        <translation>QVX-Artikelnummer</translation>
    </message>
    <message>
        <source>Specifications</source>
        <translation>Technische Daten</translation>
    </message>
    <message>
        <source>Beam &amp;Tilt</source>
        <translation>&amp;Strahlneigung</translation>
    </message>
    <message>
        <source>Beam Tilt</source>
        <translation>Strahlneigung</translation>
    </message>
    <message>
        <source>Change Beam Tilt</source>
        <translation>Strahlneigung ändern</translation>
    </message>
    <message>
        <source>See the beam tilt note below</source>
        <translation>Siehe Hinweis zur Strahlneigung unten</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Baureihe</translation>
    </message>
    <message>
        <source>Power Handling </source>
        <translation>Belastbarkeit </translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Azimuth Pattern</source>
        <translation>Azimutdiagramm</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>Diagrammbezeichnung</translation>
    </message>
    <message>
        <source>Directivity</source>
        <translation>Richtfaktor</translation>
    </message>
    <message>
        <source>Beam tilt note</source>
        <translation>Hinweis zur Strahlneigung</translation>
    </message>
</context>
<context>
    <name>TWizardSession</name>
    <message>
        <source>Format</source>
        <extracomment>A column of the power grid, named in a message.</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Peak Visual Power</source>
        <translation>Bildträger-Spitzenleistung</translation>
    </message>
    <message>
        <source>%Aural</source>
        <translation>%Ton</translation>
    </message>
    <message>
        <source>Digital Average Power</source>
        <translation>Digitale Mittelleistung</translation>
    </message>
    <message>
        <source>channel %1, %2</source>
        <extracomment>A cell of the power grid: the channel, then the column.</extracomment>
        <translation>Kanal %1, %2</translation>
    </message>
    <message>
        <source>frequencies</source>
        <extracomment>A stop names what it concerns, then why: &quot;frequencies: are not chosen&quot;.</extracomment>
        <translation>Frequenzen</translation>
    </message>
    <message>
        <source>are not chosen</source>
        <translation>sind nicht ausgewählt</translation>
    </message>
    <message>
        <source>are not a range within %1 MHz</source>
        <translation>bilden keinen Bereich innerhalb von %1 MHz</translation>
    </message>
    <message>
        <source>channels</source>
        <extracomment>A stop names what it concerns, then why: &quot;channels: none are chosen&quot;.</extracomment>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>none are chosen</source>
        <translation>keine ausgewählt</translation>
    </message>
    <message>
        <source>are not within %1 MHz</source>
        <translation>liegen nicht innerhalb von %1 MHz</translation>
    </message>
    <message>
        <source>is not chosen</source>
        <translation>ist nicht ausgewählt</translation>
    </message>
    <message>
        <source>is not one the page offers (&quot;Analog&quot; or &quot;Digital&quot;)</source>
        <translation>ist keiner der Werte, die die Seite anbietet (&quot;Analog&quot; oder &quot;Digital&quot;)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <source>antenna</source>
        <translation>Antenne</translation>
    </message>
    <message>
        <source>none carries the combined peak power of %1 kW</source>
        <translation>keine trägt die kombinierte Spitzenleistung von %1 kW</translation>
    </message>
    <message>
        <source>pattern</source>
        <translation>Azimutdiagramm</translation>
    </message>
    <message>
        <source>none is chosen</source>
        <translation>keines ausgewählt</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>is no longer in %1</source>
        <translation>ist nicht mehr in %1 enthalten</translation>
    </message>
    <message>
        <source>are no longer within %1 MHz</source>
        <translation>liegen nicht mehr innerhalb von %1 MHz</translation>
    </message>
    <message>
        <source>Beginning Frequency</source>
        <translation>Anfangsfrequenz</translation>
    </message>
    <message>
        <source>Ending Frequency</source>
        <translation>Endfrequenz</translation>
    </message>
    <message>
        <source>is not given</source>
        <translation>ist nicht angegeben</translation>
    </message>
    <message>
        <source>is not below the Ending Frequency of %1 MHz</source>
        <translation>liegt nicht unter der Endfrequenz von %1 MHz</translation>
    </message>
    <message>
        <source>are what the choice gives now; the configuration has %1</source>
        <translation>ergeben sich jetzt aus der Auswahl; die Konfiguration enthält %1</translation>
    </message>
    <message>
        <source>can no longer carry the channels (%1)</source>
        <translation>kann die Kanäle nicht mehr tragen (%1)</translation>
    </message>
    <message>
        <source>is no longer offered for the antenna %1</source>
        <translation>wird für die Antenne %1 nicht mehr angeboten</translation>
    </message>
    <message>
        <source>Beam Tilt</source>
        <translation>Strahlneigung</translation>
    </message>
    <message>
        <source>cannot be kept: %1</source>
        <translation>kann nicht beibehalten werden: %1</translation>
    </message>
    <message>
        <source>is not one the beam tilt dialog offers</source>
        <translation>ist keiner der Werte, die der Dialog für die Strahlneigung anbietet</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Price kind</source>
        <translation>Preisart</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
</context>
<context>
    <name>TfrmBeamTilt</name>
    <message>
        <source>Change Beam Tilt</source>
        <translation>Strahlneigung ändern</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Default Beam Tilt</source>
        <translation>Standard-Strahlneigung</translation>
    </message>
    <message>
        <source>Select New Beam Tilt</source>
        <translation>Neue Strahlneigung auswählen</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>QVX configurations (%1)</source>
        <extracomment>The file type of the file dialogs; %1 is the file name pattern.</extracomment>
        <translation>QVX-Konfigurationen (%1)</translation>
    </message>
    <message>
        <source>&amp;Open Configuration...</source>
        <translation>Konfiguration ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Configuration...</source>
        <translation>Konfiguration &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Recent Configurations</source>
        <translation>&amp;Zuletzt geöffnete Konfigurationen</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Open Configuration</source>
        <translation>Konfiguration öffnen</translation>
    </message>
    <message>
        <source>Only one configuration is opened at a time: the first one given, %1. These were not opened:

%2</source>
        <translation>Es wird jeweils nur eine Konfiguration geöffnet: die zuerst angegebene, %1. Diese Dateien wurden nicht geöffnet:

%2</translation>
    </message>
    <message>
        <source>%1

Remove it from the recent configurations?</source>
        <translation>%1

Aus den zuletzt geöffneten Konfigurationen entfernen?</translation>
    </message>
    <message>
        <source>%1 could be opened only up to this page, &quot;%2&quot;: %3</source>
        <translation>%1 konnte nur bis zur Seite &quot;%2&quot; geöffnet werden: %3</translation>
    </message>
    <message>
        <source>%1: saved &quot;%2&quot;, now &quot;%3&quot;</source>
        <translation>%1: gespeichert &quot;%2&quot;, jetzt &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: saved %2, now %3</source>
        <translation>%1: gespeichert %2, jetzt %3</translation>
    </message>
    <message>
        <source>The data tables have changed since %1 was saved:

%2</source>
        <translation>Die Datentabellen haben sich geändert, seit %1 gespeichert wurde:

%2</translation>
    </message>
    <message>
        <source>QVX-Series Antenna Part Number Builder</source>
        <extracomment>The window&apos;s title; &quot;QVX-Series&quot; is the product&apos;s name</extracomment>
        <translation>QVX-Series Antennen-Artikelnummern-Generator</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The About menu, and its one entry that shows the About box</extracomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>F&amp;inish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message>
        <source>%1

The order file for the quoting program was not written. Retry, or close without it?</source>
        <extracomment>%1 is the error, as the other error boxes tell it</extracomment>
        <translation>%1

Die Bestelldatei für das Angebotsprogramm wurde nicht geschrieben. Wiederholen oder ohne sie schließen?</translation>
    </message>
    <message>
        <source>&amp;Export Specification as PDF...</source>
        <translation>Datenblatt als PDF &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print Specification...</source>
        <translation>Datenblatt &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Copy Part &amp;Number</source>
        <translation>&amp;Artikelnummer kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Summary</source>
        <translation>&amp;Zusammenfassung kopieren</translation>
    </message>
    <message>
        <source>Export Specification as PDF</source>
        <translation>Datenblatt als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF documents (%1)</source>
        <translation>PDF-Dokumente (%1)</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Info über %1</translation>
    </message>
    <message>
        <source>%1 is starting</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 wird gestartet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
</context>
</TS>
