<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="2">
        <source>About</source>
        <extracomment>Caption of the About window.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message id="1000">
        <source>&amp;File</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message id="1001">
        <source>Open ROM...</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Abrir ROM...</translation>
    </message>
    <message id="1002">
        <source>Reload ROM</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Actualizar ROM</translation>
    </message>
    <message id="1003">
        <source>Save ROM</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Guardar ROM</translation>
    </message>
    <message id="1004">
        <source>Exit</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Salir</translation>
    </message>
    <message id="1005">
        <source>&amp;Help</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message id="1006">
        <source>Readme</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Leeme</translation>
    </message>
    <message id="1007">
        <source>About</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Sobre Kestrel</translation>
    </message>
    <message id="1009">
        <source>ROM Information</source>
        <extracomment>Caption of the ROM information frame; also opens the &quot;not supported&quot; message.</extracomment>
        <translation>Información de la ROM</translation>
    </message>
    <message id="1010">
        <source>Name:</source>
        <extracomment>Label of the ROM information frame; also used in the &quot;not supported&quot; message.</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message id="1011">
        <source>Code:</source>
        <extracomment>Label of the ROM information frame; also used in the &quot;not supported&quot; message.</extracomment>
        <translation>Código:</translation>
    </message>
    <message id="1012">
        <source>Language:</source>
        <extracomment>Label of the ROM information frame.</extracomment>
        <translation>Idioma:</translation>
    </message>
    <message id="1013">
        <source>Your Starter Pokémon</source>
        <extracomment>Frame caption of the main window.</extracomment>
        <translation>Tu Pokémon inicial</translation>
    </message>
    <message id="1014">
        <source>Rival&apos;s Starter Pokémon</source>
        <extracomment>Frame caption of the main window.</extracomment>
        <translation>Inicial del rival</translation>
    </message>
    <message id="1015">
        <source>Male (Brendan)</source>
        <extracomment>Option button choosing the rival; the name is the rival&apos;s name in this language&apos;s games.</extracomment>
        <translation>Chico (Bruno)</translation>
    </message>
    <message id="1016">
        <source>Female (May)</source>
        <extracomment>Option button choosing the rival; the name is the rival&apos;s name in this language&apos;s games.</extracomment>
        <translation>Chica (Aura)</translation>
    </message>
    <message id="1017">
        <source>ROM header seems corrupted. Save only at YOUR OWN RISK.</source>
        <extracomment>Warning after loading a species that is not in the species list.</extracomment>
        <translation>La cabecera de el ROM parece dañada. Guardar podría dañarlo.</translation>
    </message>
    <message id="1018">
        <source>Japanese</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Japonés</translation>
    </message>
    <message id="1019">
        <source>English</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Ingles</translation>
    </message>
    <message id="1020">
        <source>Italian</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Italiano</translation>
    </message>
    <message id="1021">
        <source>Spanish</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Español</translation>
    </message>
    <message id="1022">
        <source>French</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Francés</translation>
    </message>
    <message id="1023">
        <source>German</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Alemán</translation>
    </message>
    <message id="1024">
        <source>Loaded ROM is not supported.</source>
        <extracomment>Message for a ROM build that Kestrel does not know.</extracomment>
        <translation>La ROM cargada no es aceptable.</translation>
    </message>
    <message id="1025">
        <source>Level/Item</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Nivel/Objeto</translation>
    </message>
    <message id="1026">
        <source>Level</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message id="1027">
        <source>Item</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Objeto</translation>
    </message>
    <message id="1028">
        <source>Default</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Restablecer</translation>
    </message>
    <message id="1029">
        <source>1st Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Primera Pokéball</translation>
    </message>
    <message id="1030">
        <source>2nd Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Segunda Pokéball</translation>
    </message>
    <message id="1031">
        <source>3rd Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Tercera Pokéball</translation>
    </message>
    <message id="1032">
        <source>1st Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Primer Pokémon</translation>
    </message>
    <message id="1033">
        <source>2nd Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Segundo Pokémon</translation>
    </message>
    <message id="1034">
        <source>3rd Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Tercer Pokémon</translation>
    </message>
    <message id="1100">
        <source>Opening ROM...</source>
        <extracomment>Title of the open-file dialog.</extracomment>
        <translation>Abriendo ROM...</translation>
    </message>
    <message id="2000">
        <source>Version</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Versión</translation>
    </message>
    <message id="2001">
        <source>Description:</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Descripcion:</translation>
    </message>
    <message id="2002">
        <source>With this program you can easily change starter in a Pokémon Advance ROM. </source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Con Kestrel cambiarás fácilmente los iniciales en una ROM de GBA.</translation>
    </message>
    <message id="2003">
        <source>Compatible ROMs:</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>ROMs Compatibles:</translation>
    </message>
    <message id="2004">
        <source>Ruby, Sapphire, Emerald, Fire Red, Leaf Green (Japanese, English, Italian, Spanish, French and German)</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Rubi, Zafiro, Esmeralda, Rojo Fuego, Verde Hoja (Japonés, Inglés, Italiano, Español, Francés y Alemán)</translation>
    </message>
    <message id="3000">
        <source>The file %1 does not exist.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message id="3001">
        <source>Kestrel is not allowed to open the file %1.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Kestrel no tiene permiso para abrir el archivo %1.</translation>
    </message>
    <message id="3002">
        <source>The file %1 is too short: it is not a complete ROM of this game.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>El archivo %1 es demasiado corto: no es una ROM completa de este juego.</translation>
    </message>
    <message id="3003">
        <source>The file %1 could not be read.
%2</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>No se ha podido leer el archivo %1.
%2</translation>
    </message>
    <message id="3004">
        <source>The file %1 could not be saved.
%2
Every byte was put back: the file is as it was before.</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>No se ha podido guardar el archivo %1.
%2
Se han restaurado todos los bytes: el archivo está como estaba antes.</translation>
    </message>
    <message id="3005">
        <source>The file %1 could not be saved, and putting the old bytes back failed too.
%2
The file may be damaged: use your copy of the ROM.</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>No se ha podido guardar el archivo %1, y tampoco se han podido restaurar los bytes anteriores.
%2
Es posible que el archivo esté dañado: usa tu copia de la ROM.</translation>
    </message>
    <message id="3006">
        <source>The file %1 was not saved: %2 holds a value that cannot be stored.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>El archivo %1 no se ha guardado: %2 contiene un valor que no se puede almacenar.</translation>
    </message>
    <message id="3007">
        <source>The file %1 was not saved: it is no longer the ROM that was loaded. Reload it and try again.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>El archivo %1 no se ha guardado: ya no es la ROM que se cargó. Vuelve a cargarla e inténtalo de nuevo.</translation>
    </message>
    <message id="3008">
        <source>The file %1 was not saved: the text of %2 matches no entry of its list.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>El archivo %1 no se ha guardado: %2 contiene un texto que no coincide con ninguna entrada de su lista.</translation>
    </message>
    <message id="3009">
        <source>The file %1 was not saved: %2 holds no number.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>El archivo %1 no se ha guardado: %2 no contiene ningún número.</translation>
    </message>
    <message id="3010">
        <source>Readme.txt was not found. Kestrel looked for it here:
%1</source>
        <extracomment>Message box. %1 is the list of places searched, one a line.</extracomment>
        <translation>No se ha encontrado Readme.txt. Kestrel lo ha buscado aquí:
%1</translation>
    </message>
    <message id="3011">
        <source>The file %1 was saved, but the game will ignore the item of %2: the trainer record of that Pokémon could not be found in this ROM, so the game cannot be told to give it an item.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3023 to 3025.</extracomment>
        <translation>El archivo %1 se ha guardado, pero en el juego %2 no llevará su objeto: no se ha encontrado en esta ROM el registro de entrenador de ese Pokémon, así que no se le puede indicar al juego que le dé un objeto.</translation>
    </message>
    <message id="3012">
        <source>Kestrel could not start a program to show %1.</source>
        <extracomment>Message box after Help &gt; Readme when no viewer could be started. %1 is the path of Readme.txt.</extracomment>
        <translation>Kestrel no pudo iniciar ningún programa para mostrar %1.</translation>
    </message>
    <message id="3020">
        <source>the 1st Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>la primera Pokéball</translation>
    </message>
    <message id="3021">
        <source>the 2nd Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>la segunda Pokéball</translation>
    </message>
    <message id="3022">
        <source>the 3rd Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>la tercera Pokéball</translation>
    </message>
    <message id="3023">
        <source>the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>el primer Pokémon del rival</translation>
    </message>
    <message id="3024">
        <source>the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>el segundo Pokémon del rival</translation>
    </message>
    <message id="3025">
        <source>the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>el tercer Pokémon del rival</translation>
    </message>
    <message id="3026">
        <source>the starter&apos;s level</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>el nivel del Pokémon inicial</translation>
    </message>
    <message id="3027">
        <source>the starter&apos;s item</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>el objeto del Pokémon inicial</translation>
    </message>
    <message id="3028">
        <source>the level of the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>el nivel del primer Pokémon del rival</translation>
    </message>
    <message id="3029">
        <source>the level of the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>el nivel del segundo Pokémon del rival</translation>
    </message>
    <message id="3030">
        <source>the level of the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>el nivel del tercer Pokémon del rival</translation>
    </message>
    <message id="3031">
        <source>the item of the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>el objeto del primer Pokémon del rival</translation>
    </message>
    <message id="3032">
        <source>the item of the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>el objeto del segundo Pokémon del rival</translation>
    </message>
    <message id="3033">
        <source>the item of the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>el objeto del tercer Pokémon del rival</translation>
    </message>
</context>
</TS>
