<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="2">
        <source>About</source>
        <extracomment>Caption of the About window.</extracomment>
        <translation>Über...</translation>
    </message>
    <message id="1000">
        <source>&amp;File</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message id="1001">
        <source>Open ROM...</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>ROM Öffnen...</translation>
    </message>
    <message id="1002">
        <source>Reload ROM</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>ROM neu laden</translation>
    </message>
    <message id="1003">
        <source>Save ROM</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>ROM speichern</translation>
    </message>
    <message id="1004">
        <source>Exit</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message id="1005">
        <source>&amp;Help</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="1006">
        <source>Readme</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Liesmich</translation>
    </message>
    <message id="1007">
        <source>About</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Info</translation>
    </message>
    <message id="1009">
        <source>ROM Information</source>
        <extracomment>Caption of the ROM information frame; also opens the &quot;not supported&quot; message.</extracomment>
        <translation>ROM Information</translation>
    </message>
    <message id="1010">
        <source>Name:</source>
        <extracomment>Label of the ROM information frame; also used in the &quot;not supported&quot; message.</extracomment>
        <translation>Name:</translation>
    </message>
    <message id="1011">
        <source>Code:</source>
        <extracomment>Label of the ROM information frame; also used in the &quot;not supported&quot; message.</extracomment>
        <translation>Code:</translation>
    </message>
    <message id="1012">
        <source>Language:</source>
        <extracomment>Label of the ROM information frame.</extracomment>
        <translation>Sprache:</translation>
    </message>
    <message id="1013">
        <source>Your Starter Pokémon</source>
        <extracomment>Frame caption of the main window.</extracomment>
        <translation>Eigene Startpokémon</translation>
    </message>
    <message id="1014">
        <source>Rival&apos;s Starter Pokémon</source>
        <extracomment>Frame caption of the main window.</extracomment>
        <translation>Gegnerische Startpokémon</translation>
    </message>
    <message id="1015">
        <source>Male (Brendan)</source>
        <extracomment>Option button choosing the rival; the name is the rival&apos;s name in this language&apos;s games.</extracomment>
        <translation>Junge (Brix)</translation>
    </message>
    <message id="1016">
        <source>Female (May)</source>
        <extracomment>Option button choosing the rival; the name is the rival&apos;s name in this language&apos;s games.</extracomment>
        <translation>Mädchen (Maike)</translation>
    </message>
    <message id="1017">
        <source>ROM header seems corrupted. Save only at YOUR OWN RISK.</source>
        <extracomment>Warning after loading a species that is not in the species list.</extracomment>
        <translation>Dein ROM Header scheint zerstört zu sein. Speichern auf eigene Gefahr.</translation>
    </message>
    <message id="1018">
        <source>Japanese</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Japanisch</translation>
    </message>
    <message id="1019">
        <source>English</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Englisch</translation>
    </message>
    <message id="1020">
        <source>Italian</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Italienisch</translation>
    </message>
    <message id="1021">
        <source>Spanish</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Spanisch</translation>
    </message>
    <message id="1022">
        <source>French</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Französisc</translation>
    </message>
    <message id="1023">
        <source>German</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message id="1024">
        <source>Loaded ROM is not supported.</source>
        <extracomment>Message for a ROM build that Kestrel does not know.</extracomment>
        <translation>Das geladene ROM wird nicht unterstützt.</translation>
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
        <translation>Standard</translation>
    </message>
    <message id="1029">
        <source>1st Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Erstes Pokéball</translation>
    </message>
    <message id="1030">
        <source>2nd Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Zweites Pokéball</translation>
    </message>
    <message id="1031">
        <source>3rd Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Drittes Pokéball</translation>
    </message>
    <message id="1032">
        <source>1st Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Erstes Pokémon</translation>
    </message>
    <message id="1033">
        <source>2nd Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Zweites Pokémon</translation>
    </message>
    <message id="1034">
        <source>3rd Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Drittes Pokémon</translation>
    </message>
    <message id="1100">
        <source>Opening ROM...</source>
        <extracomment>Title of the open-file dialog.</extracomment>
        <translation>Öffne ROM...</translation>
    </message>
    <message id="2000">
        <source>Version</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Version</translation>
    </message>
    <message id="2001">
        <source>Description:</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Beschreibung:</translation>
    </message>
    <message id="2002">
        <source>With this program you can easily change starter in a Pokémon Advance ROM. </source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Mit diesem Programm kannst du ganz leicht die Starter in den Pokemon Advance ROM&apos;s ändern.</translation>
    </message>
    <message id="2003">
        <source>Compatible ROMs:</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Unterstützte ROMs:</translation>
    </message>
    <message id="2004">
        <source>Ruby, Sapphire, Emerald, Fire Red, Leaf Green (Japanese, English, Italian, Spanish, French and German)</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Rubin, Saphir, Smaragd, Feuerrot, Blattgrün (Japanisch, Englisch, Spanisch, Französisch und Deutsch)</translation>
    </message>
    <message id="3000">
        <source>The file %1 does not exist.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message id="3001">
        <source>Kestrel is not allowed to open the file %1.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Kestrel hat keine Berechtigung, die Datei %1 zu öffnen.</translation>
    </message>
    <message id="3002">
        <source>The file %1 is too short: it is not a complete ROM of this game.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Die Datei %1 ist zu kurz, um ein vollständiges ROM dieses Spiels zu sein.</translation>
    </message>
    <message id="3003">
        <source>The file %1 could not be read.
%2</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei %1 konnte nicht gelesen werden.
%2</translation>
    </message>
    <message id="3004">
        <source>The file %1 could not be saved.
%2
Every byte was put back: the file is as it was before.</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei %1 konnte nicht gespeichert werden.
%2
Alle Bytes wurden zurückgeschrieben; die Datei ist unverändert.</translation>
    </message>
    <message id="3005">
        <source>The file %1 could not be saved, and putting the old bytes back failed too.
%2
The file may be damaged: use your copy of the ROM.</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei %1 konnte nicht gespeichert werden, und auch das Zurückschreiben der alten Bytes ist fehlgeschlagen.
%2
Die Datei ist möglicherweise beschädigt. Verwende deine Kopie des ROMs.</translation>
    </message>
    <message id="3006">
        <source>The file %1 was not saved: %2 holds a value that cannot be stored.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>Die Datei %1 wurde nicht gespeichert, weil %2 einen Wert enthält, der sich nicht speichern lässt.</translation>
    </message>
    <message id="3007">
        <source>The file %1 was not saved: it is no longer the ROM that was loaded. Reload it and try again.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Die Datei %1 wurde nicht gespeichert, weil sie nicht mehr das geladene ROM enthält. Lade sie neu und versuche es noch einmal.</translation>
    </message>
    <message id="3008">
        <source>The file %1 was not saved: the text of %2 matches no entry of its list.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>Die Datei %1 wurde nicht gespeichert, weil %2 einen Text enthält, der zu keinem Eintrag der Liste passt.</translation>
    </message>
    <message id="3009">
        <source>The file %1 was not saved: %2 holds no number.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>Die Datei %1 wurde nicht gespeichert, weil %2 keine Zahl enthält.</translation>
    </message>
    <message id="3010">
        <source>Readme.txt was not found. Kestrel looked for it here:
%1</source>
        <extracomment>Message box. %1 is the list of places searched, one a line.</extracomment>
        <translation>Readme.txt wurde nicht gefunden. Kestrel hat hier danach gesucht:
%1</translation>
    </message>
    <message id="3011">
        <source>The file %1 was saved, but the game will ignore the item of %2: the trainer record of that Pokémon could not be found in this ROM, so the game cannot be told to give it an item.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3023 to 3025.</extracomment>
        <translation>Die Datei %1 wurde gespeichert, aber im Spiel wird %2 sein Item nicht tragen: Der Trainer-Datensatz dieses Pokémon wurde in diesem ROM nicht gefunden, daher kann das Spiel nicht angewiesen werden, ihm ein Item zu geben.</translation>
    </message>
    <message id="3012">
        <source>Kestrel could not start a program to show %1.</source>
        <extracomment>Message box after Help &gt; Readme when no viewer could be started. %1 is the path of Readme.txt.</extracomment>
        <translation>Kestrel konnte kein Programm starten, um %1 anzuzeigen.</translation>
    </message>
    <message id="3020">
        <source>the 1st Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>der 1. Pokéball</translation>
    </message>
    <message id="3021">
        <source>the 2nd Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>der 2. Pokéball</translation>
    </message>
    <message id="3022">
        <source>the 3rd Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>der 3. Pokéball</translation>
    </message>
    <message id="3023">
        <source>the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>das 1. Pokémon des Rivalen</translation>
    </message>
    <message id="3024">
        <source>the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>das 2. Pokémon des Rivalen</translation>
    </message>
    <message id="3025">
        <source>the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>das 3. Pokémon des Rivalen</translation>
    </message>
    <message id="3026">
        <source>the starter&apos;s level</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>das Level des Starters</translation>
    </message>
    <message id="3027">
        <source>the starter&apos;s item</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>das Item des Starters</translation>
    </message>
    <message id="3028">
        <source>the level of the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>das Level des 1. Pokémon des Rivalen</translation>
    </message>
    <message id="3029">
        <source>the level of the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>das Level des 2. Pokémon des Rivalen</translation>
    </message>
    <message id="3030">
        <source>the level of the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>das Level des 3. Pokémon des Rivalen</translation>
    </message>
    <message id="3031">
        <source>the item of the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>das Item des 1. Pokémon des Rivalen</translation>
    </message>
    <message id="3032">
        <source>the item of the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>das Item des 2. Pokémon des Rivalen</translation>
    </message>
    <message id="3033">
        <source>the item of the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>das Item des 3. Pokémon des Rivalen</translation>
    </message>
</context>
</TS>
