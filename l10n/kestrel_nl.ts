<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="2">
        <source>About</source>
        <extracomment>Caption of the About window.</extracomment>
        <translation>Info</translation>
    </message>
    <message id="1000">
        <source>&amp;File</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Bestand</translation>
    </message>
    <message id="1001">
        <source>Open ROM...</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Rom Laden...</translation>
    </message>
    <message id="1002">
        <source>Reload ROM</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>ROM Herladen</translation>
    </message>
    <message id="1003">
        <source>Save ROM</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>ROM Opslaan</translation>
    </message>
    <message id="1004">
        <source>Exit</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message id="1005">
        <source>&amp;Help</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message id="1006">
        <source>Readme</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>LeesMij</translation>
    </message>
    <message id="1007">
        <source>About</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Informatie</translation>
    </message>
    <message id="1009">
        <source>ROM Information</source>
        <extracomment>Caption of the ROM information frame; also opens the &quot;not supported&quot; message.</extracomment>
        <translation>ROM Informatie</translation>
    </message>
    <message id="1010">
        <source>Name:</source>
        <extracomment>Label of the ROM information frame; also used in the &quot;not supported&quot; message.</extracomment>
        <translation>Naam:</translation>
    </message>
    <message id="1011">
        <source>Code:</source>
        <extracomment>Label of the ROM information frame; also used in the &quot;not supported&quot; message.</extracomment>
        <translation>Code:</translation>
    </message>
    <message id="1012">
        <source>Language:</source>
        <extracomment>Label of the ROM information frame.</extracomment>
        <translation>Taal:</translation>
    </message>
    <message id="1013">
        <source>Your Starter Pokémon</source>
        <extracomment>Frame caption of the main window.</extracomment>
        <translation>Jouw Starter Pokémon</translation>
    </message>
    <message id="1014">
        <source>Rival&apos;s Starter Pokémon</source>
        <extracomment>Frame caption of the main window.</extracomment>
        <translation>Rivaals Starter Pokémon</translation>
    </message>
    <message id="1015">
        <source>Male (Brendan)</source>
        <extracomment>Option button choosing the rival; the name is the rival&apos;s name in this language&apos;s games.</extracomment>
        <translation>Mannelijk (Brendan)</translation>
    </message>
    <message id="1016">
        <source>Female (May)</source>
        <extracomment>Option button choosing the rival; the name is the rival&apos;s name in this language&apos;s games.</extracomment>
        <translation>Vrouwelijk (May)</translation>
    </message>
    <message id="1017">
        <source>ROM header seems corrupted. Save only at YOUR OWN RISK.</source>
        <extracomment>Warning after loading a species that is not in the species list.</extracomment>
        <translation>De ROM header lijkt beschadigd te zijn. Opslaan OP EIGEN RISICO.</translation>
    </message>
    <message id="1018">
        <source>Japanese</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Japans</translation>
    </message>
    <message id="1019">
        <source>English</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Engels</translation>
    </message>
    <message id="1020">
        <source>Italian</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Italiaans</translation>
    </message>
    <message id="1021">
        <source>Spanish</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Spaans</translation>
    </message>
    <message id="1022">
        <source>French</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Frans</translation>
    </message>
    <message id="1023">
        <source>German</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Duits</translation>
    </message>
    <message id="1024">
        <source>Loaded ROM is not supported.</source>
        <extracomment>Message for a ROM build that Kestrel does not know.</extracomment>
        <translation>Deze ROM wordt niet ondersteund.</translation>
    </message>
    <message id="1025">
        <source>Level/Item</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Level/Item</translation>
    </message>
    <message id="1026">
        <source>Level</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Level</translation>
    </message>
    <message id="1027">
        <source>Item</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Item</translation>
    </message>
    <message id="1028">
        <source>Default</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Standaard</translation>
    </message>
    <message id="1029">
        <source>1st Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Eerste Pokéball</translation>
    </message>
    <message id="1030">
        <source>2nd Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Tweede Pokéball</translation>
    </message>
    <message id="1031">
        <source>3rd Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Derde Pokéball</translation>
    </message>
    <message id="1032">
        <source>1st Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Eerste Pokémon</translation>
    </message>
    <message id="1033">
        <source>2nd Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Tweede Pokémon</translation>
    </message>
    <message id="1034">
        <source>3rd Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Derde Pokémon</translation>
    </message>
    <message id="1100">
        <source>Opening ROM...</source>
        <extracomment>Title of the open-file dialog.</extracomment>
        <translation>ROM wordt geopent...</translation>
    </message>
    <message id="2000">
        <source>Version</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Versie</translation>
    </message>
    <message id="2001">
        <source>Description:</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Beschrijving:</translation>
    </message>
    <message id="2002">
        <source>With this program you can easily change starter in a Pokémon Advance ROM. </source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Met dit programma kan je de starters van de Pokémon Advance ROMs aanpassen.</translation>
    </message>
    <message id="2003">
        <source>Compatible ROMs:</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Ondersteunde ROMs:</translation>
    </message>
    <message id="2004">
        <source>Ruby, Sapphire, Emerald, Fire Red, Leaf Green (Japanese, English, Italian, Spanish, French and German)</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Ruby, Sapphire, Emerald, Fire Red, Leaf Green (Japans, Engels, Italiaans, Spaans, Frans en Duits)</translation>
    </message>
    <message id="3000">
        <source>The file %1 does not exist.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Het bestand %1 bestaat niet.</translation>
    </message>
    <message id="3001">
        <source>Kestrel is not allowed to open the file %1.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Kestrel heeft geen toestemming om het bestand %1 te openen.</translation>
    </message>
    <message id="3002">
        <source>The file %1 is too short: it is not a complete ROM of this game.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Het bestand %1 is te kort: het is geen volledige ROM van dit spel.</translation>
    </message>
    <message id="3003">
        <source>The file %1 could not be read.
%2</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>Het bestand %1 kon niet worden gelezen.
%2</translation>
    </message>
    <message id="3004">
        <source>The file %1 could not be saved.
%2
Every byte was put back: the file is as it was before.</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>Het bestand %1 kon niet worden opgeslagen.
%2
Elke byte is teruggezet: het bestand is weer zoals het was.</translation>
    </message>
    <message id="3005">
        <source>The file %1 could not be saved, and putting the old bytes back failed too.
%2
The file may be damaged: use your copy of the ROM.</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>Het bestand %1 kon niet worden opgeslagen, en ook het terugzetten van de oude bytes is mislukt.
%2
Het bestand is mogelijk beschadigd: gebruik je kopie van de ROM.</translation>
    </message>
    <message id="3006">
        <source>The file %1 was not saved: %2 holds a value that cannot be stored.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>Het bestand %1 is niet opgeslagen: %2 bevat een waarde die niet kan worden bewaard.</translation>
    </message>
    <message id="3007">
        <source>The file %1 was not saved: it is no longer the ROM that was loaded. Reload it and try again.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Het bestand %1 is niet opgeslagen: het is niet meer de ROM die geladen was. Laad het opnieuw en probeer het nog eens.</translation>
    </message>
    <message id="3008">
        <source>The file %1 was not saved: the text of %2 matches no entry of its list.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>Het bestand %1 is niet opgeslagen: de tekst van %2 komt met geen enkele vermelding in de lijst overeen.</translation>
    </message>
    <message id="3009">
        <source>The file %1 was not saved: %2 holds no number.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>Het bestand %1 is niet opgeslagen: %2 bevat geen getal.</translation>
    </message>
    <message id="3010">
        <source>Readme.txt was not found. Kestrel looked for it here:
%1</source>
        <extracomment>Message box. %1 is the list of places searched, one a line.</extracomment>
        <translation>Readme.txt is niet gevonden. Kestrel heeft hier gezocht:
%1</translation>
    </message>
    <message id="3011">
        <source>The file %1 was saved, but the game will ignore the item of %2: the trainer record of that Pokémon could not be found in this ROM, so the game cannot be told to give it an item.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3023 to 3025.</extracomment>
        <translation>Het bestand %1 is opgeslagen, maar het spel zal het item van %2 negeren: het trainersrecord van die Pokémon is niet in deze ROM gevonden, dus kan aan het spel niet worden doorgegeven dat deze Pokémon een item moet krijgen.</translation>
    </message>
    <message id="3012">
        <source>Kestrel could not start a program to show %1.</source>
        <extracomment>Message box after Help &gt; Readme when no viewer could be started. %1 is the path of Readme.txt.</extracomment>
        <translation>Kestrel kon geen programma starten om %1 te tonen.</translation>
    </message>
    <message id="3020">
        <source>the 1st Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>de eerste Pokéball</translation>
    </message>
    <message id="3021">
        <source>the 2nd Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>de tweede Pokéball</translation>
    </message>
    <message id="3022">
        <source>the 3rd Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>de derde Pokéball</translation>
    </message>
    <message id="3023">
        <source>the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>de eerste Pokémon van de rivaal</translation>
    </message>
    <message id="3024">
        <source>the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>de tweede Pokémon van de rivaal</translation>
    </message>
    <message id="3025">
        <source>the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>de derde Pokémon van de rivaal</translation>
    </message>
    <message id="3026">
        <source>the starter&apos;s level</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>het level van de starter</translation>
    </message>
    <message id="3027">
        <source>the starter&apos;s item</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>het item van de starter</translation>
    </message>
    <message id="3028">
        <source>the level of the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>het level van de eerste Pokémon van de rivaal</translation>
    </message>
    <message id="3029">
        <source>the level of the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>het level van de tweede Pokémon van de rivaal</translation>
    </message>
    <message id="3030">
        <source>the level of the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>het level van de derde Pokémon van de rivaal</translation>
    </message>
    <message id="3031">
        <source>the item of the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>het item van de eerste Pokémon van de rivaal</translation>
    </message>
    <message id="3032">
        <source>the item of the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>het item van de tweede Pokémon van de rivaal</translation>
    </message>
    <message id="3033">
        <source>the item of the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>het item van de derde Pokémon van de rivaal</translation>
    </message>
</context>
</TS>
