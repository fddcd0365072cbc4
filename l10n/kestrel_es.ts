<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="2">
        <source>About Kestrel</source>
        <extracomment>Caption of the About window.</extracomment>
        <translation>Acerca de Kestrel</translation>
    </message>
    <message id="1000">
        <source>&amp;File</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message id="1001">
        <source>&amp;Open ROM...</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Abrir ROM...</translation>
    </message>
    <message id="1002">
        <source>&amp;Reload ROM</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Recargar ROM</translation>
    </message>
    <message id="1003">
        <source>&amp;Save ROM</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Guardar ROM</translation>
    </message>
    <message id="1004">
        <source>E&amp;xit</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message id="1005">
        <source>&amp;Help</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message id="1006">
        <source>&amp;Readme</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Léeme</translation>
    </message>
    <message id="1007">
        <source>&amp;About Kestrel</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Acerca de Kestrel</translation>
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
        <translation>La cabecera de la ROM parece dañada. Guardar podría dañarla.</translation>
    </message>
    <message id="1018">
        <source>Japanese</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Japonés</translation>
    </message>
    <message id="1019">
        <source>English</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Inglés</translation>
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
        <translation>La ROM cargada no es compatible.</translation>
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
    <message id="1040">
        <source>No ROM is open: open one with Ctrl+O or drop it on this window.</source>
        <extracomment>Main window, ROM information while no ROM is open.</extracomment>
        <translation>No hay ninguna ROM abierta: abre una con Ctrl+O o suéltala en esta ventana.</translation>
    </message>
    <message id="1041">
        <source>The values shown are not saved in %1. Save them first?</source>
        <extracomment>Question before edits would be lost (Open, Reload, Quit, another rival). %1 is the file path. Buttons 1042, 1043, 3059.</extracomment>
        <translation>Los valores mostrados no están guardados en %1. ¿Guardarlos primero?</translation>
    </message>
    <message id="1042">
        <source>Save</source>
        <extracomment>Button of a question: save.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message id="1043">
        <source>Discard</source>
        <extracomment>Button of a question: go on without saving the edits.</extracomment>
        <translation>No guardar</translation>
    </message>
    <message id="1044">
        <source>Saved %1: %2 bytes changed</source>
        <extracomment>Status line after Save ROM, Save Copy As or Export Patch. %1 is the file written, %2 the number of the ROM&apos;s bytes changed.</extracomment>
        <translation>%1 guardado: %2 bytes modificados</translation>
    </message>
    <message id="1045">
        <source>%1 is read-only. Make it writable and save?</source>
        <extracomment>Question before a save makes the user&apos;s own read-only file writable. %1 is the file path. Buttons 1042, 3059.</extracomment>
        <translation>%1 es de solo lectura. ¿Permitir la escritura y guardar?</translation>
    </message>
    <message id="1046">
        <source>The file %1 was not saved: %2 must be between 1 and 100.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the level names 3026, 3028 to 3030.</extracomment>
        <translation>El archivo %1 no se ha guardado: %2 debe estar entre 1 y 100.</translation>
    </message>
    <message id="1047">
        <source>In %1, %2 holds “No Pokémon”: the game would give the player an empty Pokémon. Save all the same?</source>
        <extracomment>Question before a save. %1 is the file path, %2 one of the field names 3020 to 3022; &quot;No Pokémon&quot; is the first entry of the species list, which is not translated. Buttons 1042, 3059.</extracomment>
        <translation>En %1, %2 contiene «No Pokémon»: el juego daría al jugador un Pokémon vacío. ¿Guardar de todos modos?</translation>
    </message>
    <message id="1048">
        <source>Close</source>
        <extracomment>Button of the window that shows the Readme.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message id="1050">
        <source>Kestrel — free starter editor</source>
        <extracomment>The credit line at the foot of the main window and of the About window.</extracomment>
        <translation>Kestrel — editor gratuito de iniciales</translation>
    </message>
    <message id="1051">
        <source>Game Boy Advance ROMs</source>
        <extracomment>Name of the ROM file filter of the open and save dialogs; the file patterns follow it.</extracomment>
        <translation>ROM de Game Boy Advance</translation>
    </message>
    <message id="1052">
        <source>All files</source>
        <extracomment>Name of the file filter that shows every file.</extracomment>
        <translation>Todos los archivos</translation>
    </message>
    <message id="1053">
        <source>BPS patch</source>
        <extracomment>Name of the BPS file filter of File &gt; Export Patch; the file pattern follows it.</extracomment>
        <translation>Parche BPS</translation>
    </message>
    <message id="1054">
        <source>IPS patch</source>
        <extracomment>Name of the IPS file filter of File &gt; Export Patch; the file pattern follows it.</extracomment>
        <translation>Parche IPS</translation>
    </message>
    <message id="1055">
        <source>%1:</source>
        <extracomment>A heading followed by a colon, as the &quot;not supported&quot; message writes 1009. %1 is the heading.</extracomment>
        <translation>%1:</translation>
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
        <translation>Descripción:</translation>
    </message>
    <message id="2002">
        <source>With this program you can easily change the starters in a Pokémon Advance ROM.</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Con Kestrel cambiarás fácilmente los iniciales en una ROM de GBA.</translation>
    </message>
    <message id="2003">
        <source>Compatible ROMs:</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>ROM compatibles:</translation>
    </message>
    <message id="2004">
        <source>Ruby, Sapphire, Emerald, FireRed, LeafGreen (Japanese, English, Italian, Spanish, French and German)</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Rubí, Zafiro, Esmeralda, Rojo Fuego, Verde Hoja (japonés, inglés, italiano, español, francés y alemán)</translation>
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
    <message id="3013">
        <source>The file %1 was not saved: Kestrel is not allowed to write to it. Use Save Copy As to save your edits to another file.</source>
        <extracomment>Message box after File &gt; Save ROM when the file may not be written (opening it to read is message 3001). %1 is the file path.</extracomment>
        <translation>El archivo %1 no se ha guardado: Kestrel no tiene permiso para escribir en él. Usa Guardar copia como para guardar tus cambios en otro archivo.</translation>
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
    <message id="3040">
        <source>The file %1 is not a regular file (it is a folder, a device or a pipe) and cannot be opened as a ROM.</source>
        <extracomment>Message box when the chosen path is a folder, a device or a pipe. %1 is the path.</extracomment>
        <translation>El archivo %1 no es un archivo normal (es una carpeta, un dispositivo o una tubería) y no se puede abrir como ROM.</translation>
    </message>
    <message id="3041">
        <source>The file %1 is being saved by another program. Try again when it has finished.</source>
        <extracomment>Message box when another program holds the file&apos;s lock for a save. %1 is the path.</extracomment>
        <translation>Otro programa está guardando el archivo %1. Inténtalo de nuevo cuando haya terminado.</translation>
    </message>
    <message id="3042">
        <source>The file %1 could not be saved.
%2
Nothing was written: the file is unchanged.</source>
        <extracomment>Message box when a save failed before any byte changed. %1 is the path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo guardar el archivo %1.
%2
No se escribió nada: el archivo no ha cambiado.</translation>
    </message>
    <message id="3043">
        <source>The file %1 was not saved: another program changed it after it was loaded. Reload it and make your changes again.</source>
        <extracomment>Message box when Save finds values in the file other than those loaded. %1 is the path.</extracomment>
        <translation>El archivo %1 no se guardó: otro programa lo cambió después de cargarlo. Vuelve a cargarlo y repite tus cambios.</translation>
    </message>
    <message id="3044">
        <source>The file %1 was not saved: it has the journal of an interrupted save that Kestrel cannot use.
%2
Check the file, then remove the journal to save again.</source>
        <extracomment>Message box when a journal that cannot be honoured blocks a save. %1 is the path, %2 the journal&apos;s path and the reason.</extracomment>
        <translation>El archivo %1 no se guardó: tiene el registro de un guardado interrumpido que Kestrel no puede usar.
%2
Revisa el archivo y después elimina el registro para poder guardar de nuevo.</translation>
    </message>
    <message id="3045">
        <source>A save of %1 had been interrupted (the program ended or the computer lost power). It was undone: the file is as it was before that save.</source>
        <extracomment>Message box when opening a file found and rolled back a save that was cut short. %1 is the path.</extracomment>
        <translation>Un guardado de %1 se había interrumpido (el programa terminó o el ordenador perdió la corriente). Se ha deshecho: el archivo está como antes de ese guardado.</translation>
    </message>
    <message id="3046">
        <source>The file %1 has the journal of an interrupted save that does not fit it: %2
Nothing was changed. The file cannot be saved until the journal %3 is removed.</source>
        <extracomment>Message box when opening a file found a journal it cannot honour. %1 is the path, %2 the reason (one of 3086 to 3090, 3093), %3 the journal&apos;s path.</extracomment>
        <translation>El archivo %1 tiene el registro de un guardado interrumpido que no le corresponde: %2
No se cambió nada. El archivo no se puede guardar hasta que se elimine el registro %3.</translation>
    </message>
    <message id="3047">
        <source>The starter&apos;s level and item cannot be edited in %1: the game code that holds them was changed by another tool. Everything else can be edited and saved.</source>
        <extracomment>Warning after loading an RSE ROM whose code at the starter&apos;s level and item is not the retail one. %1 is the path.</extracomment>
        <translation>El nivel y el objeto del inicial no se pueden editar en %1: otra herramienta cambió el código del juego que los contiene. Todo lo demás se puede editar y guardar.</translation>
    </message>
    <message id="3080">
        <source>A save of %1 had been interrupted after it had written all its bytes. The file is kept as that save left it, and its journal %2 was removed.</source>
        <extracomment>Message box when opening a file found that an interrupted save had written all its bytes. %1 is the path, %2 the journal&apos;s path.</extracomment>
        <translation>Un guardado de %1 se había interrumpido después de escribir todos sus bytes. El archivo se queda como lo dejó ese guardado, y su registro %2 se ha eliminado.</translation>
    </message>
    <message id="3081">
        <source>The journal %2 of an interrupted save of %1 was removed: %3. The file was not changed.</source>
        <extracomment>Message box when opening a file removed a journal that had nothing to undo. %1 is the path, %2 the journal&apos;s path, %3 why (one of 3094 to 3096).</extracomment>
        <translation>Se ha eliminado el registro %2 de un guardado interrumpido de %1: %3. El archivo no se ha cambiado.</translation>
    </message>
    <message id="3082">
        <source>A save of %1 was interrupted, and its journal %2 cannot be applied safely: %3.
Undo the interrupted save all the same, or keep the file as it is and remove the journal? Until you choose, the file cannot be saved.</source>
        <extracomment>Question when opening a file whose interrupted save&apos;s journal may no longer fit it. %1 is the path, %2 the journal&apos;s path, %3 why (3086 or 3087). The buttons are 3083, 3084 and Cancel.</extracomment>
        <translation>Un guardado de %1 se interrumpió, y su registro %2 no se puede aplicar con seguridad: %3.
¿Deshacer de todos modos el guardado interrumpido, o dejar el archivo como está y eliminar el registro? Hasta que elijas, el archivo no se puede guardar.</translation>
    </message>
    <message id="3083">
        <source>Undo the interrupted save</source>
        <extracomment>Button of question 3082: roll the interrupted save back.</extracomment>
        <translation>Deshacer el guardado interrumpido</translation>
    </message>
    <message id="3084">
        <source>Keep the file, remove the journal</source>
        <extracomment>Button of question 3082: keep the file and remove the journal.</extracomment>
        <translation>Conservar el archivo, eliminar el registro</translation>
    </message>
    <message id="3085">
        <source>Kestrel cannot use its folder of journals %2: %3.
Whether a save of %1 was interrupted cannot be told. The file can be read, but it cannot be saved until that folder can be used.</source>
        <extracomment>Message box when the folder of journals cannot be used. %1 is the ROM&apos;s path, %2 the folder&apos;s path, %3 why (3091 or 3092).</extracomment>
        <translation>Kestrel no puede usar su carpeta de registros %2: %3.
No se puede saber si un guardado de %1 se interrumpió. El archivo se puede leer, pero no guardar hasta que se pueda usar esa carpeta.</translation>
    </message>
    <message id="3086">
        <source>the file was changed after the save was interrupted (its change time, size, header or bytes say so)</source>
        <extracomment>Why a journal is not applied (in 3046 and 3082): the file changed since the save was interrupted.</extracomment>
        <translation>el archivo se cambió después de interrumpirse el guardado (lo indican su hora de cambio, su tamaño, su cabecera o sus bytes)</translation>
    </message>
    <message id="3087">
        <source>its file system keeps no creation times, so Kestrel cannot tell whether it is still the same file</source>
        <extracomment>Why a journal is not applied (in 3046 and 3082): the file system cannot tell files apart.</extracomment>
        <translation>su sistema de archivos no guarda fechas de creación, así que Kestrel no puede saber si sigue siendo el mismo archivo</translation>
    </message>
    <message id="3088">
        <source>it is not Kestrel&apos;s own journal: it is a link, has several names, belongs to another user or others may write it</source>
        <extracomment>Why a journal is left alone (in 3046): it is not Kestrel&apos;s own file.</extracomment>
        <translation>no es un registro propio de Kestrel: es un enlace, tiene varios nombres, pertenece a otro usuario u otros pueden escribir en él</translation>
    </message>
    <message id="3089">
        <source>it is damaged or not a journal of Kestrel</source>
        <extracomment>Why a journal is left alone (in 3046).</extracomment>
        <translation>está dañado o no es un registro de Kestrel</translation>
    </message>
    <message id="3090">
        <source>it cannot be read</source>
        <extracomment>Why a journal is left alone (in 3046).</extracomment>
        <translation>no se puede leer</translation>
    </message>
    <message id="3091">
        <source>it is not your own folder, it is a link, or others may write it</source>
        <extracomment>Why the folder of journals cannot be used (in 3085).</extracomment>
        <translation>no es tu propia carpeta, es un enlace, u otros pueden escribir en ella</translation>
    </message>
    <message id="3092">
        <source>it cannot be searched</source>
        <extracomment>Why the folder of journals cannot be used (in 3085).</extracomment>
        <translation>no se puede examinar</translation>
    </message>
    <message id="3093">
        <source>the file cannot be opened for writing to act on it</source>
        <extracomment>Why a journal is left alone (in 3046).</extracomment>
        <translation>el archivo no se puede abrir para escribir y aplicarlo</translation>
    </message>
    <message id="3094">
        <source>the interrupted save had not changed the file</source>
        <extracomment>Why a journal was removed (in 3081).</extracomment>
        <translation>el guardado interrumpido no había cambiado el archivo</translation>
    </message>
    <message id="3095">
        <source>it belonged to a file that no longer exists</source>
        <extracomment>Why a journal was removed (in 3081).</extracomment>
        <translation>pertenecía a un archivo que ya no existe</translation>
    </message>
    <message id="3096">
        <source>as you chose</source>
        <extracomment>Why a journal was removed (in 3081).</extracomment>
        <translation>como elegiste</translation>
    </message>
    <message id="3097">
        <source>The file system of %1 has no locks: other programs cannot be kept out of the file while it is saved.</source>
        <extracomment>Warning before a save on a file system without locks. %1 is the path.</extracomment>
        <translation>El sistema de archivos de %1 no tiene bloqueos: no se puede impedir que otros programas usen el archivo mientras se guarda.</translation>
    </message>
    <message id="3048">
        <source>In %1 the rival&apos;s party holds another species for %2 than the one shown (number %3). Saving writes the species shown to both places.</source>
        <extracomment>Warning after loading an FRLG ROM. %1 is the path, %2 one of the field names 3023 to 3025, %3 the species number found in the party.</extracomment>
        <translation>En %1 el equipo del rival tiene para %2 otra especie distinta de la mostrada (número %3). Al guardar se escribe la especie mostrada en ambos sitios.</translation>
    </message>
    <message id="3050">
        <source>&amp;Export Patch...</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Exportar parche...</translation>
    </message>
    <message id="3051">
        <source>Save &amp;Copy As...</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Guardar &amp;copia como...</translation>
    </message>
    <message id="3052">
        <source>Export Patch</source>
        <extracomment>Title of the save dialog of File &gt; Export Patch.</extracomment>
        <translation>Exportar parche</translation>
    </message>
    <message id="3053">
        <source>Save Copy As</source>
        <extracomment>Title of the save dialog of File &gt; Save Copy As.</extracomment>
        <translation>Guardar copia como</translation>
    </message>
    <message id="3054">
        <source>The patch was written to %1.
Bytes it changes in the ROM: %2.</source>
        <extracomment>Message box after a patch was exported. %1 is the patch&apos;s path, %2 the number of bytes.</extracomment>
        <translation>El parche se ha escrito en %1.
Bytes que cambia en la ROM: %2.</translation>
    </message>
    <message id="3055">
        <source>The edited values are the ones %1 already holds: a patch would change nothing, so none was written.</source>
        <extracomment>Message box. %1 is the ROM&apos;s path.</extracomment>
        <translation>Los valores editados son los que %1 ya contiene: un parche no cambiaría nada, así que no se ha escrito ninguno.</translation>
    </message>
    <message id="3056">
        <source>%1 is not a clean retail ROM: its starter values were already changed by a save. A patch made from it applies to this very file only, not to the original game.

Export the patch anyway?</source>
        <extracomment>Question before a patch is exported, with the buttons 3058 and 3059. %1 is the ROM&apos;s path.</extracomment>
        <translation>%1 no es una ROM original intacta: sus valores de iniciales ya se cambiaron al guardar. Un parche hecho a partir de ella solo se aplica a este mismo archivo, no al juego original.

¿Exportar el parche de todos modos?</translation>
    </message>
    <message id="3057">
        <source>%1 is not a clean retail ROM: it was changed beyond the values Kestrel edits. A patch made from it applies to this very file only.

Export the patch anyway?</source>
        <extracomment>Question before a patch is exported, with the buttons 3058 and 3059. %1 is the ROM&apos;s path.</extracomment>
        <translation>%1 no es una ROM original intacta: se ha cambiado más allá de los valores que edita Kestrel. Un parche hecho a partir de ella solo se aplica a este mismo archivo.

¿Exportar el parche de todos modos?</translation>
    </message>
    <message id="3058">
        <source>Export</source>
        <extracomment>Button of the questions 3056 and 3057.</extracomment>
        <translation>Exportar</translation>
    </message>
    <message id="3059">
        <source>Cancel</source>
        <extracomment>Button of the questions 3056 and 3057.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message id="3060">
        <source>%1 is the ROM itself. Use Save ROM to write into it; a copy goes to another file.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the path chosen.</extracomment>
        <translation>%1 es la propia ROM. Usa Guardar ROM para escribir en ella; una copia va a otro archivo.</translation>
    </message>
    <message id="3061">
        <source>%1 is the ROM itself: a patch cannot take the place of the ROM it is made from. Nothing was written.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the path chosen.</extracomment>
        <translation>%1 es la propia ROM: un parche no puede ocupar el lugar de la ROM de la que se hace. No se ha escrito nada.</translation>
    </message>
    <message id="3062">
        <source>%1 could not be written.
%2
Nothing was written: a file that was there before is as it was.</source>
        <extracomment>Message box. %1 is the path of the patch or copy, %2 the system&apos;s reason.</extracomment>
        <translation>No se ha podido escribir %1.
%2
No se ha escrito nada: un archivo que ya estaba ahí sigue como estaba.</translation>
    </message>
    <message id="3063">
        <source>%1 is not a regular file. It was left as it is, and nothing was written.</source>
        <extracomment>Message box. %1 is the path chosen for the patch or copy.</extracomment>
        <translation>%1 no es un archivo normal. Se ha dejado como estaba y no se ha escrito nada.</translation>
    </message>
    <message id="3064">
        <source>%1 was not written: an IPS patch reaches only the first 16 MiB of a ROM, and this change lies beyond them. Export a BPS patch instead.</source>
        <extracomment>Message box. %1 is the path chosen for the patch.</extracomment>
        <translation>%1 no se ha escrito: un parche IPS solo llega a los primeros 16 MiB de una ROM, y este cambio está más allá. Exporta un parche BPS en su lugar.</translation>
    </message>
    <message id="3065">
        <source>%1 changed while it was read. Nothing was written; try again.</source>
        <extracomment>Message box. %1 is the ROM&apos;s path.</extracomment>
        <translation>%1 ha cambiado mientras se leía. No se ha escrito nada; inténtalo de nuevo.</translation>
    </message>
    <message id="3070">
        <source>Item</source>
        <extracomment>Accessible name of an item field, read out by screen readers: the word in full, even where the caption beside the field (1027) is shortened.</extracomment>
        <translation>Objeto</translation>
    </message>
    <message id="3100">
        <source>The copy of %1 was not written: %2 must be between 1 and 100.</source>
        <extracomment>Message box of Save Copy As. %1 is the ROM&apos;s path, %2 one of the level names 3026, 3028 to 3030.</extracomment>
        <translation>La copia de %1 no se ha escrito: %2 debe estar entre 1 y 100.</translation>
    </message>
    <message id="3101">
        <source>The patch for %1 was not written: %2 must be between 1 and 100.</source>
        <extracomment>Message box of Export Patch. %1 is the ROM&apos;s path, %2 one of the level names 3026, 3028 to 3030.</extracomment>
        <translation>El parche de %1 no se ha escrito: %2 debe estar entre 1 y 100.</translation>
    </message>
    <message id="3120">
        <source>The file %1 is not a Game Boy Advance ROM (it has no valid cartridge header). Open a ROM of Ruby, Sapphire, Emerald, FireRed or LeafGreen instead.</source>
        <extracomment>Message box for a file whose cartridge header is not a Game Boy Advance one. %1 is the file path.</extracomment>
        <translation>El archivo %1 no es una ROM de Game Boy Advance (no tiene una cabecera de cartucho válida). Abre en su lugar una ROM de Rubí, Zafiro, Esmeralda, Rojo Fuego o Verde Hoja.</translation>
    </message>
    <message id="3121">
        <source>Kestrel does not know the game code of %1.</source>
        <extracomment>Line of the &quot;not supported&quot; message (1024) telling why. %1 is the file path.</extracomment>
        <translation>Kestrel no conoce el código de juego de %1.</translation>
    </message>
    <message id="3122">
        <source>Kestrel knows the game of %1, but not the language letter at the end of its game code.</source>
        <extracomment>Line of the &quot;not supported&quot; message (1024) telling why. %1 is the file path.</extracomment>
        <translation>Kestrel conoce el juego de %1, pero no la letra de idioma al final de su código de juego.</translation>
    </message>
    <message id="3123">
        <source>Kestrel does not know the title of %1.</source>
        <extracomment>Line of the &quot;not supported&quot; message (1024) telling why. %1 is the file path.</extracomment>
        <translation>Kestrel no conoce el título de %1.</translation>
    </message>
    <message id="3124">
        <source>Kestrel knows the game and the language of %1, but not its version byte %2: it does not know where this version keeps the starters.</source>
        <extracomment>Line of the &quot;not supported&quot; message (1024) telling why. %1 is the file path, %2 the version byte.</extracomment>
        <translation>Kestrel conoce el juego y el idioma de %1, pero no su byte de versión %2: no sabe dónde guarda esta versión los iniciales.</translation>
    </message>
    <message id="3125">
        <source>The copy %1 was written, but the game will ignore the item of %2: the trainer record of that Pokémon could not be found in this ROM, so the game cannot be told to give it an item.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the path of the copy, %2 one of the field names 3023 to 3025.</extracomment>
        <translation>La copia %1 se ha escrito, pero en el juego %2 no llevará su objeto: no se ha encontrado en esta ROM el registro de entrenador de ese Pokémon, así que no se le puede indicar al juego que le dé un objeto.</translation>
    </message>
    <message id="3126">
        <source>The copy of %1 was not written: the text of %2 matches no entry of its list.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>La copia de %1 no se ha escrito: %2 contiene un texto que no coincide con ninguna entrada de su lista.</translation>
    </message>
    <message id="3127">
        <source>The copy of %1 was not written: %2 holds no number.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>La copia de %1 no se ha escrito: %2 no contiene ningún número.</translation>
    </message>
    <message id="3128">
        <source>The copy of %1 was not written: %2 holds a value that cannot be stored.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>La copia de %1 no se ha escrito: %2 contiene un valor que no se puede almacenar.</translation>
    </message>
    <message id="3129">
        <source>The copy of %1 was not written: the file is no longer the ROM that was loaded. Reload it and try again.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path.</extracomment>
        <translation>La copia de %1 no se ha escrito: el archivo ya no es la ROM que se cargó. Vuelve a cargarlo e inténtalo de nuevo.</translation>
    </message>
    <message id="3130">
        <source>The copy of %1 was not written: another program changed the file after it was loaded. Reload it and make your changes again.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path.</extracomment>
        <translation>La copia de %1 no se ha escrito: otro programa cambió el archivo después de cargarlo. Vuelve a cargarlo y repite tus cambios.</translation>
    </message>
    <message id="3131">
        <source>The patch for %1 was not written: the text of %2 matches no entry of its list.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>El parche de %1 no se ha escrito: %2 contiene un texto que no coincide con ninguna entrada de su lista.</translation>
    </message>
    <message id="3132">
        <source>The patch for %1 was not written: %2 holds no number.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>El parche de %1 no se ha escrito: %2 no contiene ningún número.</translation>
    </message>
    <message id="3133">
        <source>The patch for %1 was not written: %2 holds a value that cannot be stored.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>El parche de %1 no se ha escrito: %2 contiene un valor que no se puede almacenar.</translation>
    </message>
    <message id="3134">
        <source>The patch for %1 was not written: the file is no longer the ROM that was loaded. Reload it and try again.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path.</extracomment>
        <translation>El parche de %1 no se ha escrito: el archivo ya no es la ROM que se cargó. Vuelve a cargarlo e inténtalo de nuevo.</translation>
    </message>
    <message id="3135">
        <source>The patch for %1 was not written: another program changed the file after it was loaded. Reload it and make your changes again.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path.</extracomment>
        <translation>El parche de %1 no se ha escrito: otro programa cambió el archivo después de cargarlo. Vuelve a cargarlo y repite tus cambios.</translation>
    </message>
    <message id="3140">
        <source>The rival keeps these Pokémon in later battles</source>
        <extracomment>Check box in the rival&apos;s frame: on saving, the rival&apos;s later battles follow the three species shown.</extracomment>
        <translation>El rival conserva estos Pokémon en los combates posteriores</translation>
    </message>
    <message id="3141">
        <source>The file %1 was saved, but these later battles of the rival were left as they are, because their teams are not as the game has them (another tool may have changed them):
%2</source>
        <extracomment>Warning after File &gt; Save ROM with 3140 checked. %1 is the path, %2 one line per battle: its place and trainer number.</extracomment>
        <translation>El archivo %1 se ha guardado, pero estos combates posteriores del rival se han dejado como estaban, porque sus equipos no son los del juego (quizá otra herramienta los cambió):
%2</translation>
    </message>
    <message id="3142">
        <source>The rival&apos;s later battles cannot be changed in this ROM: its trainer table cannot be found without guessing.</source>
        <extracomment>Tool tip of 3140 where it is disabled.</extracomment>
        <translation>Los combates posteriores del rival no se pueden cambiar en esta ROM: su tabla de entrenadores no se encuentra sin adivinar.</translation>
    </message>
    <message id="3143">
        <source>The rival&apos;s later battles cannot be changed in this ROM: its evolution table or its lists of moves learnt by level cannot be found without guessing.</source>
        <extracomment>Tool tip of 3140 where it is disabled.</extracomment>
        <translation>Los combates posteriores del rival no se pueden cambiar en esta ROM: su tabla de evoluciones o sus listas de movimientos aprendidos por nivel no se encuentran sin adivinar.</translation>
    </message>
</context>
</TS>
