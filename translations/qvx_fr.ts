<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AntennaMatching</name>
    <message>
        <source>Power</source>
        <extracomment>Column of the antenna grid: the power class (Low, Medium).</extracomment>
        <translation>Puiss.</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Price, US$</source>
        <translation>Prix, US$</translation>
    </message>
    <message>
        <source>Reduced Rear Price</source>
        <extracomment>Column of the antenna grid: the price with a reduced-rear pattern.</extracomment>
        <translation>Prix ray. arrière réduit</translation>
    </message>
    <message>
        <source>Standard Beam Tilt</source>
        <translation>Tilt élec. standard</translation>
    </message>
    <message>
        <source>Analog Peak Power, kW at 10% Aural</source>
        <translation>Crête analog., kW à 10 %Son</translation>
    </message>
    <message>
        <source>Average Power, kW</source>
        <translation>Puiss. moy., kW</translation>
    </message>
    <message>
        <source>Total Antennas: %1</source>
        <translation>Total des antennes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Combined peak power: %1 kW</source>
        <translation>Puiss. crête combinée&#xa0;: %1 kW</translation>
    </message>
    <message>
        <source>Rated %1 kW peak; %2 kW needed</source>
        <translation>Puissance nominale %1 kW crête&#xa0;; %2 kW nécessaires</translation>
    </message>
    <message>
        <source>There are no matching antennas. Please go back and ....</source>
        <translation>Aucune antenne ne correspond. Veuillez revenir en arrière et ....</translation>
    </message>
</context>
<context>
    <name>ChannelSelection</name>
    <message>
        <source>No range has been 
selected.</source>
        <translation>Aucune plage n&apos;a été 
sélectionnée.</translation>
    </message>
    <message>
        <source>No range has been selected</source>
        <extracomment>Shown after the market changed; no full stop, as ever.</extracomment>
        <translation>Aucune plage n&apos;a été sélectionnée</translation>
    </message>
    <message>
        <source>No range has been selected.</source>
        <translation>Aucune plage n&apos;a été sélectionnée.</translation>
    </message>
    <message>
        <source>Your current selections are within the valid range.

You may continue.</source>
        <translation>Vos sélections actuelles sont dans la plage valide.

Vous pouvez continuer.</translation>
    </message>
    <message>
        <source>You have exceeded the valid range.

Please select a valid range to continue.</source>
        <translation>Vous avez dépassé la plage valide.

Veuillez sélectionner une plage valide pour continuer.</translation>
    </message>
    <message>
        <source>You have exceeded the valid.

Please select a valid range to continue.</source>
        <extracomment>&quot;range&quot; is missing after &quot;valid&quot;, as it always was; a translation may say it in full.</extracomment>
        <translation>Vous avez dépassé la plage valide.

Veuillez sélectionner une plage valide pour continuer.</translation>
    </message>
    <message>
        <source>&quot;Beginning Frequency&quot; cannot be greater or equal to &quot;Ending Frequency&quot;.</source>
        <translation>La &quot;Fréquence de début&quot; ne peut pas être supérieure ou égale à la &quot;Fréquence de fin&quot;.</translation>
    </message>
</context>
<context>
    <name>ConfigurationFile</name>
    <message>
        <source>is missing</source>
        <translation>est absent</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>doit être un texte</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation>doit être un nombre</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2</source>
        <translation>doit être un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>doit être l&apos;une des valeurs %1</translation>
    </message>
    <message>
        <source>must be a list</source>
        <translation>doit être une liste</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>doit être un objet</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; must be an object</source>
        <translation>le champ &quot;%1&quot; doit être un objet</translation>
    </message>
    <message>
        <source>the field &quot;%1[%2]&quot; must be a text</source>
        <translation>le champ &quot;%1[%2]&quot; doit être un texte</translation>
    </message>
    <message>
        <source>Cannot open the configuration %1: %2</source>
        <translation>Impossible d&apos;ouvrir la configuration %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; %2</source>
        <translation>le champ &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>Cannot open the configuration %1: the field &quot;%2&quot; must be a number</source>
        <translation>Impossible d&apos;ouvrir la configuration %1&#xa0;: le champ &quot;%2&quot; doit être un nombre</translation>
    </message>
    <message>
        <source>it is not a configuration file (%1 at character %2)</source>
        <translation>ce n&apos;est pas un fichier de configuration (%1 au caractère %2)</translation>
    </message>
    <message>
        <source>it is not a configuration file (no JSON object)</source>
        <translation>ce n&apos;est pas un fichier de configuration (aucun objet JSON)</translation>
    </message>
    <message>
        <source>it is not a configuration file (no format version)</source>
        <translation>ce n&apos;est pas un fichier de configuration (aucune version de format)</translation>
    </message>
    <message>
        <source>it has format version %1; this program reads versions 1 to %2</source>
        <translation>sa version de format est %1&#xa0;; ce programme lit les versions 1 à %2</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than a configuration can be (%2 bytes at the most)</source>
        <translation>il fait %1 octets, plus qu&apos;une configuration ne peut en faire (%2 octets au maximum)</translation>
    </message>
    <message>
        <source>it is longer than a configuration can be (%1 bytes at the most)</source>
        <translation>il est plus long qu&apos;une configuration ne peut l&apos;être (%1 octets au maximum)</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Index de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Invalid variant type conversion</source>
        <translation>Conversion de type variant non valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur à virgule flottante valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur entière valide</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Impossible de lire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>c&apos;est un tube nommé (FIFO), pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder %1 is read-only or not writable by this user</source>
        <translation>le dossier %1 est en lecture seule ou cet utilisateur ne peut pas y écrire</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written, the disk may be full</source>
        <translation>seuls %1 octets sur %2 ont pu être écrits, le disque est peut-être plein</translation>
    </message>
    <message>
        <source>%1 Another program may have the file open: close it there and try again.</source>
        <translation>%1 Un autre programme a peut-être ouvert le fichier&#xa0;: fermez-le dans ce programme et réessayez.</translation>
    </message>
    <message>
        <source>Error loading &quot;%1&quot; with error message, &quot;%2&quot;.</source>
        <translation>Erreur au chargement de &quot;%1&quot;, avec le message d&apos;erreur &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>The pattern name &quot;%1&quot; does not name a picture in the images folder %2</source>
        <translation>Le nom de diagramme &quot;%1&quot; ne désigne aucune image du dossier d&apos;images %2</translation>
    </message>
    <message>
        <source>No. of Patterns Available: %1</source>
        <translation>Diagrammes disponibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: it is %2 bytes long, more than a picture of a pattern can be</source>
        <translation>Impossible de lire l&apos;image %1&#xa0;: elle fait %2 octets, plus qu&apos;une image de diagramme ne peut en faire</translation>
    </message>
    <message>
        <source>its picture data ends after %1 of %2 lines</source>
        <translation>ses données d&apos;image s&apos;arrêtent après %1 lignes sur %2</translation>
    </message>
    <message>
        <source>the file ends before its picture is complete</source>
        <translation>le fichier se termine avant que son image soit complète</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>Impossible de lire l&apos;image %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PriceImport</name>
    <message>
        <source>Prices were not imported: &quot;%1&quot; holds a NUL byte, and rewriting it would lose everything after it.</source>
        <translation>Les prix n&apos;ont pas été importés&#xa0;: &quot;%1&quot; contient un octet NUL, et le réécrire ferait perdre tout ce qui le suit.</translation>
    </message>
</context>
<context>
    <name>SpecificationSheet</name>
    <message>
        <source>QVX-Series Antenna Specification</source>
        <translation>Fiche technique d&apos;antenne QVX-Series</translation>
    </message>
    <message>
        <source>PART NUMBER</source>
        <translation>RÉFÉRENCE</translation>
    </message>
    <message>
        <source>Model Code</source>
        <translation>Code modèle</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Specifications</source>
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Power Handling</source>
        <translation>Tenue en puissance</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Beam Tilt (degrees)</source>
        <translation>Tilt électrique (degrés)</translation>
    </message>
    <message>
        <source>Azimuth Pattern</source>
        <translation>Diagramme azimutal</translation>
    </message>
    <message>
        <source>Directivity</source>
        <translation>Directivité</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Marché</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Peak Visual Power (W)</source>
        <translation>Puissance crête image (W)</translation>
    </message>
    <message>
        <source>Aural (%)</source>
        <translation>Son (%)</translation>
    </message>
    <message>
        <source>Digital Average Power (W)</source>
        <translation>Puissance moyenne numérique (W)</translation>
    </message>
    <message>
        <source>... and %1 more channels</source>
        <translation>... et %1 canaux de plus</translation>
    </message>
    <message>
        <source>QVX-Series Antenna Specification %1</source>
        <translation>Fiche technique d&apos;antenne QVX-Series %1</translation>
    </message>
    <message>
        <source>The specification sheet could not be printed on &quot;%1&quot;</source>
        <translation>La fiche technique n&apos;a pas pu être imprimée sur &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The specification sheet could not be finished on &quot;%1&quot;</source>
        <translation>L&apos;impression de la fiche technique n&apos;a pas pu être achevée sur &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source> List Price</source>
        <extracomment>The caption of the price on the summary and the sheet; keep the leading blank.</extracomment>
        <translation> Prix catalogue</translation>
    </message>
    <message>
        <source> Reduced Rear Price</source>
        <extracomment>The caption of the price with a reduced-rear pattern; keep the leading blank.</extracomment>
        <translation> Prix ray. arrière réduit</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>List prices as delivered</source>
        <translation>Prix catalogue tels que livrés</translation>
    </message>
    <message>
        <source>Prices imported at start-up from %1 (%2)</source>
        <translation>Prix importés au démarrage depuis %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The copied summary&apos;s price line: the price label, then the price.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>A Beam Tilt default value of 0 cannot be modified.</source>
        <translation>Un tilt électrique par défaut de 0 ne peut pas être modifié.</translation>
    </message>
</context>
<context>
    <name>TAntennaPage</name>
    <message>
        <source>Available antennas</source>
        <translation>Antennes disponibles</translation>
    </message>
    <message>
        <source>Show antennas that cannot carry it</source>
        <translation>Afficher les antennes ne la supportant pas</translation>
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
        <translation>F4 ou Alt+Flèche bas dans le champ</translation>
    </message>
</context>
<context>
    <name>TChannelPage</name>
    <message>
        <source>Next is unavailable: the range is wider than 30 MHz</source>
        <translation>Suivant indisponible&#xa0;: la plage dépasse 30 MHz</translation>
    </message>
    <message>
        <source>Next is unavailable: no range has been selected</source>
        <translation>Suivant indisponible&#xa0;: aucune plage n&apos;a été sélectionnée</translation>
    </message>
    <message>
        <source> Select Broadcast Market </source>
        <translation> Marché de diffusion </translation>
    </message>
    <message>
        <source>US (6 MHz ea.)</source>
        <translation>États-Unis (6 MHz chacun)</translation>
    </message>
    <message>
        <source>Europe (8 MHz ea.)</source>
        <translation>Europe (8 MHz chacun)</translation>
    </message>
    <message>
        <source>Australia (7 MHz ea.)</source>
        <translation>Australie (7 MHz chacun)</translation>
    </message>
    <message>
        <source> Channel Selection Type </source>
        <translation> Mode de sélection des canaux </translation>
    </message>
    <message>
        <source>Choose by Channel(s)</source>
        <translation>Choisir par canal(aux)</translation>
    </message>
    <message>
        <source>Choose by Frequency</source>
        <translation>Choisir par fréquence</translation>
    </message>
    <message>
        <source> Select Channels </source>
        <translation> Sélection des canaux </translation>
    </message>
    <message>
        <source>Select Channels</source>
        <translation>Sélection des canaux</translation>
    </message>
    <message>
        <source> Select Frequencys </source>
        <translation> Sélection des fréquences </translation>
    </message>
    <message>
        <source>Beginning Frequency</source>
        <translation>Fréquence de début</translation>
    </message>
    <message>
        <source>Ending Frequency</source>
        <translation>Fréquence de fin</translation>
    </message>
    <message>
        <source> Max Range = 30 MHz</source>
        <translation> Plage max. = 30 MHz</translation>
    </message>
</context>
<context>
    <name>TEditGrid</name>
    <message>
        <source>Locked, no input needed</source>
        <translation>Verrouillé, aucune saisie requise</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TImpGrid</name>
    <message>
        <source>Unavailable</source>
        <extracomment>What assistive technology reads of a grid row that cannot be chosen.</extracomment>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Indisponible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Error</source>
        <extracomment>The title of the box of a data file that cannot be loaded.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>TNavigation</name>
    <message>
        <source>Select Channels</source>
        <translation>Sélection des canaux</translation>
    </message>
    <message>
        <source>Calculate Total Peak Power</source>
        <translation>Calcul de la puissance crête totale</translation>
    </message>
    <message>
        <source>Select Antenna</source>
        <translation>Sélection de l&apos;antenne</translation>
    </message>
    <message>
        <source>Select Azimuth Pattern</source>
        <translation>Sélection du diagramme azimutal</translation>
    </message>
    <message>
        <source>QVX Part Number</source>
        <extracomment>The caption of the last page; &quot;QVX&quot; is the product&apos;s name.</extracomment>
        <translation>Référence QVX</translation>
    </message>
</context>
<context>
    <name>TPatternPage</name>
    <message>
        <source>directivity %1</source>
        <translation>directivité %1</translation>
    </message>
    <message>
        <source>Azimuth Patterns</source>
        <translation>Diagrammes azimutaux</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Directivity</source>
        <translation>Directivité</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Azimuth Pattern</source>
        <translation>Diagramme azimutal</translation>
    </message>
    <message>
        <source>Picture of the pattern %1</source>
        <translation>Image du diagramme %1</translation>
    </message>
</context>
<context>
    <name>TPowerPage</name>
    <message>
        <source>Channel powers</source>
        <translation>Puissances des canaux</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Analog</source>
        <extracomment>A channel&apos;s format</extracomment>
        <translation>Analogique</translation>
    </message>
    <message>
        <source>Digital</source>
        <extracomment>A channel&apos;s format</extracomment>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Peak Visual Power(w)</source>
        <translation>Puiss. crête image(w)</translation>
    </message>
    <message>
        <source>%Aural</source>
        <translation>%Son</translation>
    </message>
    <message>
        <source>Digital Average Power(w)</source>
        <translation>Puiss. moy. numérique(w)</translation>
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
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; %3</source>
        <extracomment>A stop: the field, the value given, then why it stops.</extracomment>
        <translation>%1&#xa0;: &apos;%2&apos; %3</translation>
    </message>
</context>
<context>
    <name>TSummaryPage</name>
    <message>
        <source>QVX Part Number</source>
        <translation>Référence QVX</translation>
    </message>
    <message>
        <source>Specifications</source>
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>Beam &amp;Tilt</source>
        <translation>Ti&amp;lt électrique</translation>
    </message>
    <message>
        <source>Beam Tilt</source>
        <translation>Tilt électrique</translation>
    </message>
    <message>
        <source>Change Beam Tilt</source>
        <translation>Modifier le tilt électrique</translation>
    </message>
    <message>
        <source>See the beam tilt note below</source>
        <translation>Voir la note sur le tilt électrique ci-dessous</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Power Handling </source>
        <translation>Tenue en puissance </translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Azimuth Pattern</source>
        <translation>Diagramme azimutal</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Directivity</source>
        <translation>Directivité</translation>
    </message>
    <message>
        <source>Beam tilt note</source>
        <translation>Note sur le tilt électrique</translation>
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
        <translation>Puissance crête image</translation>
    </message>
    <message>
        <source>%Aural</source>
        <translation>%Son</translation>
    </message>
    <message>
        <source>Digital Average Power</source>
        <translation>Puissance moyenne numérique</translation>
    </message>
    <message>
        <source>channel %1, %2</source>
        <extracomment>A cell of the power grid: the channel, then the column.</extracomment>
        <translation>canal %1, %2</translation>
    </message>
    <message>
        <source>frequencies</source>
        <extracomment>A stop names what it concerns, then why: &quot;frequencies: are not chosen&quot;.</extracomment>
        <translation>fréquences</translation>
    </message>
    <message>
        <source>are not chosen</source>
        <translation>ne sont pas choisies</translation>
    </message>
    <message>
        <source>are not a range within %1 MHz</source>
        <translation>ne forment pas une plage d&apos;au plus %1 MHz</translation>
    </message>
    <message>
        <source>channels</source>
        <extracomment>A stop names what it concerns, then why: &quot;channels: none are chosen&quot;.</extracomment>
        <translation>canaux</translation>
    </message>
    <message>
        <source>none are chosen</source>
        <translation>aucun n&apos;est choisi</translation>
    </message>
    <message>
        <source>are not within %1 MHz</source>
        <translation>ne tiennent pas dans %1 MHz</translation>
    </message>
    <message>
        <source>is not chosen</source>
        <translation>n&apos;est pas choisi</translation>
    </message>
    <message>
        <source>is not one the page offers (&quot;Analog&quot; or &quot;Digital&quot;)</source>
        <translation>n&apos;est pas une valeur proposée par la page (&quot;Analogique&quot; ou &quot;Numérique&quot;)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>antenna</source>
        <translation>antenne</translation>
    </message>
    <message>
        <source>none carries the combined peak power of %1 kW</source>
        <translation>aucune ne supporte la puissance crête combinée de %1 kW</translation>
    </message>
    <message>
        <source>pattern</source>
        <translation>diagramme</translation>
    </message>
    <message>
        <source>none is chosen</source>
        <translation>aucun n&apos;est choisi</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>is no longer in %1</source>
        <translation>ne figure plus dans %1</translation>
    </message>
    <message>
        <source>are no longer within %1 MHz</source>
        <translation>ne tiennent plus dans %1 MHz</translation>
    </message>
    <message>
        <source>Beginning Frequency</source>
        <translation>Fréquence de début</translation>
    </message>
    <message>
        <source>Ending Frequency</source>
        <translation>Fréquence de fin</translation>
    </message>
    <message>
        <source>is not given</source>
        <translation>n&apos;est pas indiquée</translation>
    </message>
    <message>
        <source>is not below the Ending Frequency of %1 MHz</source>
        <translation>n&apos;est pas inférieure à la fréquence de fin de %1 MHz</translation>
    </message>
    <message>
        <source>are what the choice gives now; the configuration has %1</source>
        <translation>sont ceux que donne maintenant la sélection&#xa0;; la configuration contient %1</translation>
    </message>
    <message>
        <source>can no longer carry the channels (%1)</source>
        <translation>ne peut plus supporter les canaux (%1)</translation>
    </message>
    <message>
        <source>is no longer offered for the antenna %1</source>
        <translation>n&apos;est plus proposé pour l&apos;antenne %1</translation>
    </message>
    <message>
        <source>Beam Tilt</source>
        <translation>Tilt électrique</translation>
    </message>
    <message>
        <source>cannot be kept: %1</source>
        <translation>ne peut pas être conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>is not one the beam tilt dialog offers</source>
        <translation>n&apos;est pas une valeur proposée par la boîte de dialogue du tilt électrique</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Price kind</source>
        <translation>Type de prix</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
</context>
<context>
    <name>TfrmBeamTilt</name>
    <message>
        <source>Change Beam Tilt</source>
        <translation>Modifier le tilt électrique</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Default Beam Tilt</source>
        <translation>Tilt électrique par défaut</translation>
    </message>
    <message>
        <source>Select New Beam Tilt</source>
        <translation>Choisir le nouveau tilt électrique</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>QVX configurations (%1)</source>
        <extracomment>The file type of the file dialogs; %1 is the file name pattern.</extracomment>
        <translation>Configurations QVX (%1)</translation>
    </message>
    <message>
        <source>&amp;Open Configuration...</source>
        <translation>&amp;Ouvrir une configuration...</translation>
    </message>
    <message>
        <source>&amp;Save Configuration...</source>
        <translation>&amp;Enregistrer la configuration...</translation>
    </message>
    <message>
        <source>&amp;Recent Configurations</source>
        <translation>Configurations &amp;récentes</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Open Configuration</source>
        <translation>Ouvrir une configuration</translation>
    </message>
    <message>
        <source>Only one configuration is opened at a time: the first one given, %1. These were not opened:

%2</source>
        <translation>Une seule configuration est ouverte à la fois&#xa0;: la première indiquée, %1. Celles-ci n&apos;ont pas été ouvertes&#xa0;:

%2</translation>
    </message>
    <message>
        <source>%1

Remove it from the recent configurations?</source>
        <translation>%1

La retirer des configurations récentes&#xa0;?</translation>
    </message>
    <message>
        <source>%1 could be opened only up to this page, &quot;%2&quot;: %3</source>
        <translation>%1 n&apos;a pu être ouverte que jusqu&apos;à cette page, &quot;%2&quot;&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: saved &quot;%2&quot;, now &quot;%3&quot;</source>
        <translation>%1&#xa0;: &quot;%2&quot; à l&apos;enregistrement, &quot;%3&quot; maintenant</translation>
    </message>
    <message>
        <source>%1: saved %2, now %3</source>
        <translation>%1&#xa0;: %2 à l&apos;enregistrement, %3 maintenant</translation>
    </message>
    <message>
        <source>The data tables have changed since %1 was saved:

%2</source>
        <translation>Les tables de données ont changé depuis l&apos;enregistrement de %1&#xa0;:

%2</translation>
    </message>
    <message>
        <source>QVX-Series Antenna Part Number Builder</source>
        <extracomment>The window&apos;s title; &quot;QVX-Series&quot; is the product&apos;s name</extracomment>
        <translation>Générateur de références d&apos;antennes QVX-Series</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The About menu, and its one entry that shows the About box</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; Pré&amp;cédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>F&amp;inish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>%1

The order file for the quoting program was not written. Retry, or close without it?</source>
        <extracomment>%1 is the error, as the other error boxes tell it</extracomment>
        <translation>%1

Le fichier de commande pour le logiciel de devis n&apos;a pas été écrit. Réessayer, ou fermer sans l&apos;écrire&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Export Specification as PDF...</source>
        <translation>E&amp;xporter la fiche technique en PDF...</translation>
    </message>
    <message>
        <source>&amp;Print Specification...</source>
        <translation>&amp;Imprimer la fiche technique...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Copy Part &amp;Number</source>
        <translation>Copier la &amp;référence</translation>
    </message>
    <message>
        <source>Copy &amp;Summary</source>
        <translation>Copier le ré&amp;capitulatif</translation>
    </message>
    <message>
        <source>Export Specification as PDF</source>
        <translation>Exporter la fiche technique en PDF</translation>
    </message>
    <message>
        <source>PDF documents (%1)</source>
        <translation>Documents PDF (%1)</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1 is starting</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Démarrage de %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
</context>
</TS>
