<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="2">
        <source>About Kestrel</source>
        <extracomment>Caption of the About window.</extracomment>
        <translation>About Kestrel</translation>
    </message>
    <message id="1000">
        <source>&amp;File</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message id="1001">
        <source>&amp;Open ROM...</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Open ROM...</translation>
    </message>
    <message id="1002">
        <source>&amp;Reload ROM</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Reload ROM</translation>
    </message>
    <message id="1003">
        <source>&amp;Save ROM</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Save ROM</translation>
    </message>
    <message id="1004">
        <source>E&amp;xit</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>E&amp;xit</translation>
    </message>
    <message id="1005">
        <source>&amp;Help</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message id="1006">
        <source>&amp;Readme</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Readme</translation>
    </message>
    <message id="1007">
        <source>&amp;About Kestrel</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;About Kestrel</translation>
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
        <translation>Language:</translation>
    </message>
    <message id="1013">
        <source>Your Starter Pokémon</source>
        <extracomment>Frame caption of the main window.</extracomment>
        <translation>Your Starter Pokémon</translation>
    </message>
    <message id="1014">
        <source>Rival&apos;s Starter Pokémon</source>
        <extracomment>Frame caption of the main window.</extracomment>
        <translation>Rival&apos;s Starter Pokémon</translation>
    </message>
    <message id="1015">
        <source>Male (Brendan)</source>
        <extracomment>Option button choosing the rival; the name is the rival&apos;s name in this language&apos;s games.</extracomment>
        <translation>Male (Brendan)</translation>
    </message>
    <message id="1016">
        <source>Female (May)</source>
        <extracomment>Option button choosing the rival; the name is the rival&apos;s name in this language&apos;s games.</extracomment>
        <translation>Female (May)</translation>
    </message>
    <message id="1017">
        <source>ROM header seems corrupted. Save only at YOUR OWN RISK.</source>
        <extracomment>Warning after loading a species that is not in the species list.</extracomment>
        <translation>ROM header seems corrupted. Save only at YOUR OWN RISK.</translation>
    </message>
    <message id="1018">
        <source>Japanese</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Japanese</translation>
    </message>
    <message id="1019">
        <source>English</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>English</translation>
    </message>
    <message id="1020">
        <source>Italian</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Italian</translation>
    </message>
    <message id="1021">
        <source>Spanish</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Spanish</translation>
    </message>
    <message id="1022">
        <source>French</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>French</translation>
    </message>
    <message id="1023">
        <source>German</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>German</translation>
    </message>
    <message id="1024">
        <source>Loaded ROM is not supported.</source>
        <extracomment>Message for a ROM build that Kestrel does not know.</extracomment>
        <translation>Loaded ROM is not supported.</translation>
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
        <translation>Default</translation>
    </message>
    <message id="1029">
        <source>1st Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>1st Pokéball</translation>
    </message>
    <message id="1030">
        <source>2nd Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>2nd Pokéball</translation>
    </message>
    <message id="1031">
        <source>3rd Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>3rd Pokéball</translation>
    </message>
    <message id="1032">
        <source>1st Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>1st Pokémon</translation>
    </message>
    <message id="1033">
        <source>2nd Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>2nd Pokémon</translation>
    </message>
    <message id="1034">
        <source>3rd Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>3rd Pokémon</translation>
    </message>
    <message id="1040">
        <source>No ROM is open: open one with Ctrl+O or drop it on this window.</source>
        <extracomment>Main window, ROM information while no ROM is open.</extracomment>
        <translation>No ROM is open: open one with Ctrl+O or drop it on this window.</translation>
    </message>
    <message id="1041">
        <source>The values shown are not saved in %1. Save them first?</source>
        <extracomment>Question before edits would be lost (Open, Reload, Quit, another rival). %1 is the file path. Buttons 1042, 1043, 3059.</extracomment>
        <translation>The values shown are not saved in %1. Save them first?</translation>
    </message>
    <message id="1042">
        <source>Save</source>
        <extracomment>Button of a question: save.</extracomment>
        <translation>Save</translation>
    </message>
    <message id="1043">
        <source>Discard</source>
        <extracomment>Button of a question: go on without saving the edits.</extracomment>
        <translation>Discard</translation>
    </message>
    <message id="1044">
        <source>Saved %1: %2 bytes changed</source>
        <extracomment>Status line after Save ROM, Save Copy As or Export Patch. %1 is the file written, %2 the number of the ROM&apos;s bytes changed.</extracomment>
        <translation>Saved %1: %2 bytes changed</translation>
    </message>
    <message id="1045">
        <source>%1 is read-only. Make it writable and save?</source>
        <extracomment>Question before a save makes the user&apos;s own read-only file writable. %1 is the file path. Buttons 1042, 3059.</extracomment>
        <translation>%1 is read-only. Make it writable and save?</translation>
    </message>
    <message id="1046">
        <source>The file %1 was not saved: %2 must be between 1 and 100.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the level names 3026, 3028 to 3030.</extracomment>
        <translation>The file %1 was not saved: %2 must be between 1 and 100.</translation>
    </message>
    <message id="1047">
        <source>In %1, %2 holds “No Pokémon”: the game would give the player an empty Pokémon. Save all the same?</source>
        <extracomment>Question before a save. %1 is the file path, %2 one of the field names 3020 to 3022; &quot;No Pokémon&quot; is the first entry of the species list, which is not translated. Buttons 1042, 3059.</extracomment>
        <translation>In %1, %2 holds “No Pokémon”: the game would give the player an empty Pokémon. Save all the same?</translation>
    </message>
    <message id="1048">
        <source>Close</source>
        <extracomment>Button of the window that shows the Readme.</extracomment>
        <translation>Close</translation>
    </message>
    <message id="1050">
        <source>Kestrel — free starter editor</source>
        <extracomment>The credit line at the foot of the main window and of the About window.</extracomment>
        <translation>Kestrel — free starter editor</translation>
    </message>
    <message id="1051">
        <source>Game Boy Advance ROMs</source>
        <extracomment>Name of the ROM file filter of the open and save dialogs; the file patterns follow it.</extracomment>
        <translation>Game Boy Advance ROMs</translation>
    </message>
    <message id="1052">
        <source>All files</source>
        <extracomment>Name of the file filter that shows every file.</extracomment>
        <translation>All files</translation>
    </message>
    <message id="1053">
        <source>BPS patch</source>
        <extracomment>Name of the BPS file filter of File &gt; Export Patch; the file pattern follows it.</extracomment>
        <translation>BPS patch</translation>
    </message>
    <message id="1054">
        <source>IPS patch</source>
        <extracomment>Name of the IPS file filter of File &gt; Export Patch; the file pattern follows it.</extracomment>
        <translation>IPS patch</translation>
    </message>
    <message id="1055">
        <source>%1:</source>
        <extracomment>A heading followed by a colon, as the &quot;not supported&quot; message writes 1009. %1 is the heading.</extracomment>
        <translation>%1:</translation>
    </message>
    <message id="1100">
        <source>Opening ROM...</source>
        <extracomment>Title of the open-file dialog.</extracomment>
        <translation>Opening ROM...</translation>
    </message>
    <message id="2000">
        <source>Version</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Version</translation>
    </message>
    <message id="2001">
        <source>Description:</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Description:</translation>
    </message>
    <message id="2002">
        <source>With this program you can easily change the starters in a Pokémon Advance ROM.</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>With this program you can easily change the starters in a Pokémon Advance ROM.</translation>
    </message>
    <message id="2003">
        <source>Compatible ROMs:</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Compatible ROMs:</translation>
    </message>
    <message id="2004">
        <source>Ruby, Sapphire, Emerald, FireRed, LeafGreen (Japanese, English, Italian, Spanish, French and German)</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Ruby, Sapphire, Emerald, FireRed, LeafGreen (Japanese, English, Italian, Spanish, French and German)</translation>
    </message>
    <message id="3000">
        <source>The file %1 does not exist.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message id="3001">
        <source>Kestrel is not allowed to open the file %1.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Kestrel is not allowed to open the file %1.</translation>
    </message>
    <message id="3002">
        <source>The file %1 is too short: it is not a complete ROM of this game.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>The file %1 is too short: it is not a complete ROM of this game.</translation>
    </message>
    <message id="3003">
        <source>The file %1 could not be read.
%2</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>The file %1 could not be read.
%2</translation>
    </message>
    <message id="3004">
        <source>The file %1 could not be saved.
%2
Every byte was put back: the file is as it was before.</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>The file %1 could not be saved.
%2
Every byte was put back: the file is as it was before.</translation>
    </message>
    <message id="3005">
        <source>The file %1 could not be saved, and putting the old bytes back failed too.
%2
The file may be damaged: use your copy of the ROM.</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>The file %1 could not be saved, and putting the old bytes back failed too.
%2
The file may be damaged: use your copy of the ROM.</translation>
    </message>
    <message id="3006">
        <source>The file %1 was not saved: %2 holds a value that cannot be stored.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>The file %1 was not saved: %2 holds a value that cannot be stored.</translation>
    </message>
    <message id="3007">
        <source>The file %1 was not saved: it is no longer the ROM that was loaded. Reload it and try again.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>The file %1 was not saved: it is no longer the ROM that was loaded. Reload it and try again.</translation>
    </message>
    <message id="3008">
        <source>The file %1 was not saved: the text of %2 matches no entry of its list.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>The file %1 was not saved: the text of %2 matches no entry of its list.</translation>
    </message>
    <message id="3009">
        <source>The file %1 was not saved: %2 holds no number.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>The file %1 was not saved: %2 holds no number.</translation>
    </message>
    <message id="3010">
        <source>Readme.txt was not found. Kestrel looked for it here:
%1</source>
        <extracomment>Message box. %1 is the list of places searched, one a line.</extracomment>
        <translation>Readme.txt was not found. Kestrel looked for it here:
%1</translation>
    </message>
    <message id="3011">
        <source>The file %1 was saved, but the game will ignore the item of %2: the trainer record of that Pokémon could not be found in this ROM, so the game cannot be told to give it an item.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3023 to 3025.</extracomment>
        <translation>The file %1 was saved, but the game will ignore the item of %2: the trainer record of that Pokémon could not be found in this ROM, so the game cannot be told to give it an item.</translation>
    </message>
    <message id="3012">
        <source>Kestrel could not start a program to show %1.</source>
        <extracomment>Message box after Help &gt; Readme when no viewer could be started. %1 is the path of Readme.txt.</extracomment>
        <translation>Kestrel could not start a program to show %1.</translation>
    </message>
    <message id="3013">
        <source>The file %1 was not saved: Kestrel is not allowed to write to it. Use Save Copy As to save your edits to another file.</source>
        <extracomment>Message box after File &gt; Save ROM when the file may not be written (opening it to read is message 3001). %1 is the file path.</extracomment>
        <translation>The file %1 was not saved: Kestrel is not allowed to write to it. Use Save Copy As to save your edits to another file.</translation>
    </message>
    <message id="3020">
        <source>the 1st Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the 1st Pokéball</translation>
    </message>
    <message id="3021">
        <source>the 2nd Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the 2nd Pokéball</translation>
    </message>
    <message id="3022">
        <source>the 3rd Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the 3rd Pokéball</translation>
    </message>
    <message id="3023">
        <source>the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the rival&apos;s 1st Pokémon</translation>
    </message>
    <message id="3024">
        <source>the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the rival&apos;s 2nd Pokémon</translation>
    </message>
    <message id="3025">
        <source>the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the rival&apos;s 3rd Pokémon</translation>
    </message>
    <message id="3026">
        <source>the starter&apos;s level</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the starter&apos;s level</translation>
    </message>
    <message id="3027">
        <source>the starter&apos;s item</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the starter&apos;s item</translation>
    </message>
    <message id="3028">
        <source>the level of the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the level of the rival&apos;s 1st Pokémon</translation>
    </message>
    <message id="3029">
        <source>the level of the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the level of the rival&apos;s 2nd Pokémon</translation>
    </message>
    <message id="3030">
        <source>the level of the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the level of the rival&apos;s 3rd Pokémon</translation>
    </message>
    <message id="3031">
        <source>the item of the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the item of the rival&apos;s 1st Pokémon</translation>
    </message>
    <message id="3032">
        <source>the item of the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the item of the rival&apos;s 2nd Pokémon</translation>
    </message>
    <message id="3033">
        <source>the item of the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>the item of the rival&apos;s 3rd Pokémon</translation>
    </message>
    <message id="3040">
        <source>The file %1 is not a regular file (it is a folder, a device or a pipe) and cannot be opened as a ROM.</source>
        <extracomment>Message box when the chosen path is a folder, a device or a pipe. %1 is the path.</extracomment>
        <translation>The file %1 is not a regular file (it is a folder, a device or a pipe) and cannot be opened as a ROM.</translation>
    </message>
    <message id="3041">
        <source>The file %1 is being saved by another program. Try again when it has finished.</source>
        <extracomment>Message box when another program holds the file&apos;s lock for a save. %1 is the path.</extracomment>
        <translation>The file %1 is being saved by another program. Try again when it has finished.</translation>
    </message>
    <message id="3042">
        <source>The file %1 could not be saved.
%2
Nothing was written: the file is unchanged.</source>
        <extracomment>Message box when a save failed before any byte changed. %1 is the path, %2 the system&apos;s reason.</extracomment>
        <translation>The file %1 could not be saved.
%2
Nothing was written: the file is unchanged.</translation>
    </message>
    <message id="3043">
        <source>The file %1 was not saved: another program changed it after it was loaded. Reload it and make your changes again.</source>
        <extracomment>Message box when Save finds values in the file other than those loaded. %1 is the path.</extracomment>
        <translation>The file %1 was not saved: another program changed it after it was loaded. Reload it and make your changes again.</translation>
    </message>
    <message id="3044">
        <source>The file %1 was not saved: it has the journal of an interrupted save that Kestrel cannot use.
%2
Check the file, then remove the journal to save again.</source>
        <extracomment>Message box when a journal that cannot be honoured blocks a save. %1 is the path, %2 the journal&apos;s path and the reason.</extracomment>
        <translation>The file %1 was not saved: it has the journal of an interrupted save that Kestrel cannot use.
%2
Check the file, then remove the journal to save again.</translation>
    </message>
    <message id="3045">
        <source>A save of %1 had been interrupted (the program ended or the computer lost power). It was undone: the file is as it was before that save.</source>
        <extracomment>Message box when opening a file found and rolled back a save that was cut short. %1 is the path.</extracomment>
        <translation>A save of %1 had been interrupted (the program ended or the computer lost power). It was undone: the file is as it was before that save.</translation>
    </message>
    <message id="3046">
        <source>The file %1 has the journal of an interrupted save that does not fit it: %2
Nothing was changed. The file cannot be saved until the journal %3 is removed.</source>
        <extracomment>Message box when opening a file found a journal it cannot honour. %1 is the path, %2 the reason (one of 3086 to 3090, 3093), %3 the journal&apos;s path.</extracomment>
        <translation>The file %1 has the journal of an interrupted save that does not fit it: %2
Nothing was changed. The file cannot be saved until the journal %3 is removed.</translation>
    </message>
    <message id="3047">
        <source>The starter&apos;s level and item cannot be edited in %1: the game code that holds them was changed by another tool. Everything else can be edited and saved.</source>
        <extracomment>Warning after loading an RSE ROM whose code at the starter&apos;s level and item is not the retail one. %1 is the path.</extracomment>
        <translation>The starter&apos;s level and item cannot be edited in %1: the game code that holds them was changed by another tool. Everything else can be edited and saved.</translation>
    </message>
    <message id="3080">
        <source>A save of %1 had been interrupted after it had written all its bytes. The file is kept as that save left it, and its journal %2 was removed.</source>
        <extracomment>Message box when opening a file found that an interrupted save had written all its bytes. %1 is the path, %2 the journal&apos;s path.</extracomment>
        <translation>A save of %1 had been interrupted after it had written all its bytes. The file is kept as that save left it, and its journal %2 was removed.</translation>
    </message>
    <message id="3081">
        <source>The journal %2 of an interrupted save of %1 was removed: %3. The file was not changed.</source>
        <extracomment>Message box when opening a file removed a journal that had nothing to undo. %1 is the path, %2 the journal&apos;s path, %3 why (one of 3094 to 3096).</extracomment>
        <translation>The journal %2 of an interrupted save of %1 was removed: %3. The file was not changed.</translation>
    </message>
    <message id="3082">
        <source>A save of %1 was interrupted, and its journal %2 cannot be applied safely: %3.
Undo the interrupted save all the same, or keep the file as it is and remove the journal? Until you choose, the file cannot be saved.</source>
        <extracomment>Question when opening a file whose interrupted save&apos;s journal may no longer fit it. %1 is the path, %2 the journal&apos;s path, %3 why (3086 or 3087). The buttons are 3083, 3084 and Cancel.</extracomment>
        <translation>A save of %1 was interrupted, and its journal %2 cannot be applied safely: %3.
Undo the interrupted save all the same, or keep the file as it is and remove the journal? Until you choose, the file cannot be saved.</translation>
    </message>
    <message id="3083">
        <source>Undo the interrupted save</source>
        <extracomment>Button of question 3082: roll the interrupted save back.</extracomment>
        <translation>Undo the interrupted save</translation>
    </message>
    <message id="3084">
        <source>Keep the file, remove the journal</source>
        <extracomment>Button of question 3082: keep the file and remove the journal.</extracomment>
        <translation>Keep the file, remove the journal</translation>
    </message>
    <message id="3085">
        <source>Kestrel cannot use its folder of journals %2: %3.
Whether a save of %1 was interrupted cannot be told. The file can be read, but it cannot be saved until that folder can be used.</source>
        <extracomment>Message box when the folder of journals cannot be used. %1 is the ROM&apos;s path, %2 the folder&apos;s path, %3 why (3091 or 3092).</extracomment>
        <translation>Kestrel cannot use its folder of journals %2: %3.
Whether a save of %1 was interrupted cannot be told. The file can be read, but it cannot be saved until that folder can be used.</translation>
    </message>
    <message id="3086">
        <source>the file was changed after the save was interrupted (its change time, size, header or bytes say so)</source>
        <extracomment>Why a journal is not applied (in 3046 and 3082): the file changed since the save was interrupted.</extracomment>
        <translation>the file was changed after the save was interrupted (its change time, size, header or bytes say so)</translation>
    </message>
    <message id="3087">
        <source>its file system keeps no creation times, so Kestrel cannot tell whether it is still the same file</source>
        <extracomment>Why a journal is not applied (in 3046 and 3082): the file system cannot tell files apart.</extracomment>
        <translation>its file system keeps no creation times, so Kestrel cannot tell whether it is still the same file</translation>
    </message>
    <message id="3088">
        <source>it is not Kestrel&apos;s own journal: it is a link, has several names, belongs to another user or others may write it</source>
        <extracomment>Why a journal is left alone (in 3046): it is not Kestrel&apos;s own file.</extracomment>
        <translation>it is not Kestrel&apos;s own journal: it is a link, has several names, belongs to another user or others may write it</translation>
    </message>
    <message id="3089">
        <source>it is damaged or not a journal of Kestrel</source>
        <extracomment>Why a journal is left alone (in 3046).</extracomment>
        <translation>it is damaged or not a journal of Kestrel</translation>
    </message>
    <message id="3090">
        <source>it cannot be read</source>
        <extracomment>Why a journal is left alone (in 3046).</extracomment>
        <translation>it cannot be read</translation>
    </message>
    <message id="3091">
        <source>it is not your own folder, it is a link, or others may write it</source>
        <extracomment>Why the folder of journals cannot be used (in 3085).</extracomment>
        <translation>it is not your own folder, it is a link, or others may write it</translation>
    </message>
    <message id="3092">
        <source>it cannot be searched</source>
        <extracomment>Why the folder of journals cannot be used (in 3085).</extracomment>
        <translation>it cannot be searched</translation>
    </message>
    <message id="3093">
        <source>the file cannot be opened for writing to act on it</source>
        <extracomment>Why a journal is left alone (in 3046).</extracomment>
        <translation>the file cannot be opened for writing to act on it</translation>
    </message>
    <message id="3094">
        <source>the interrupted save had not changed the file</source>
        <extracomment>Why a journal was removed (in 3081).</extracomment>
        <translation>the interrupted save had not changed the file</translation>
    </message>
    <message id="3095">
        <source>it belonged to a file that no longer exists</source>
        <extracomment>Why a journal was removed (in 3081).</extracomment>
        <translation>it belonged to a file that no longer exists</translation>
    </message>
    <message id="3096">
        <source>as you chose</source>
        <extracomment>Why a journal was removed (in 3081).</extracomment>
        <translation>as you chose</translation>
    </message>
    <message id="3097">
        <source>The file system of %1 has no locks: other programs cannot be kept out of the file while it is saved.</source>
        <extracomment>Warning before a save on a file system without locks. %1 is the path.</extracomment>
        <translation>The file system of %1 has no locks: other programs cannot be kept out of the file while it is saved.</translation>
    </message>
    <message id="3048">
        <source>In %1 the rival&apos;s party holds another species for %2 than the one shown (number %3). Saving writes the species shown to both places.</source>
        <extracomment>Warning after loading an FRLG ROM. %1 is the path, %2 one of the field names 3023 to 3025, %3 the species number found in the party.</extracomment>
        <translation>In %1 the rival&apos;s party holds another species for %2 than the one shown (number %3). Saving writes the species shown to both places.</translation>
    </message>
    <message id="3050">
        <source>&amp;Export Patch...</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Export Patch...</translation>
    </message>
    <message id="3051">
        <source>Save &amp;Copy As...</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Save &amp;Copy As...</translation>
    </message>
    <message id="3052">
        <source>Export Patch</source>
        <extracomment>Title of the save dialog of File &gt; Export Patch.</extracomment>
        <translation>Export Patch</translation>
    </message>
    <message id="3053">
        <source>Save Copy As</source>
        <extracomment>Title of the save dialog of File &gt; Save Copy As.</extracomment>
        <translation>Save Copy As</translation>
    </message>
    <message id="3054">
        <source>The patch was written to %1.
Bytes it changes in the ROM: %2.</source>
        <extracomment>Message box after a patch was exported. %1 is the patch&apos;s path, %2 the number of bytes.</extracomment>
        <translation>The patch was written to %1.
Bytes it changes in the ROM: %2.</translation>
    </message>
    <message id="3055">
        <source>The edited values are the ones %1 already holds: a patch would change nothing, so none was written.</source>
        <extracomment>Message box. %1 is the ROM&apos;s path.</extracomment>
        <translation>The edited values are the ones %1 already holds: a patch would change nothing, so none was written.</translation>
    </message>
    <message id="3056">
        <source>%1 is not a clean retail ROM: its starter values were already changed by a save. A patch made from it applies to this very file only, not to the original game.

Export the patch anyway?</source>
        <extracomment>Question before a patch is exported, with the buttons 3058 and 3059. %1 is the ROM&apos;s path.</extracomment>
        <translation>%1 is not a clean retail ROM: its starter values were already changed by a save. A patch made from it applies to this very file only, not to the original game.

Export the patch anyway?</translation>
    </message>
    <message id="3057">
        <source>%1 is not a clean retail ROM: it was changed beyond the values Kestrel edits. A patch made from it applies to this very file only.

Export the patch anyway?</source>
        <extracomment>Question before a patch is exported, with the buttons 3058 and 3059. %1 is the ROM&apos;s path.</extracomment>
        <translation>%1 is not a clean retail ROM: it was changed beyond the values Kestrel edits. A patch made from it applies to this very file only.

Export the patch anyway?</translation>
    </message>
    <message id="3058">
        <source>Export</source>
        <extracomment>Button of the questions 3056 and 3057.</extracomment>
        <translation>Export</translation>
    </message>
    <message id="3059">
        <source>Cancel</source>
        <extracomment>Button of the questions 3056 and 3057.</extracomment>
        <translation>Cancel</translation>
    </message>
    <message id="3060">
        <source>%1 is the ROM itself. Use Save ROM to write into it; a copy goes to another file.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the path chosen.</extracomment>
        <translation>%1 is the ROM itself. Use Save ROM to write into it; a copy goes to another file.</translation>
    </message>
    <message id="3061">
        <source>%1 is the ROM itself: a patch cannot take the place of the ROM it is made from. Nothing was written.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the path chosen.</extracomment>
        <translation>%1 is the ROM itself: a patch cannot take the place of the ROM it is made from. Nothing was written.</translation>
    </message>
    <message id="3062">
        <source>%1 could not be written.
%2
Nothing was written: a file that was there before is as it was.</source>
        <extracomment>Message box. %1 is the path of the patch or copy, %2 the system&apos;s reason.</extracomment>
        <translation>%1 could not be written.
%2
Nothing was written: a file that was there before is as it was.</translation>
    </message>
    <message id="3063">
        <source>%1 is not a regular file. It was left as it is, and nothing was written.</source>
        <extracomment>Message box. %1 is the path chosen for the patch or copy.</extracomment>
        <translation>%1 is not a regular file. It was left as it is, and nothing was written.</translation>
    </message>
    <message id="3064">
        <source>%1 was not written: an IPS patch reaches only the first 16 MiB of a ROM, and this change lies beyond them. Export a BPS patch instead.</source>
        <extracomment>Message box. %1 is the path chosen for the patch.</extracomment>
        <translation>%1 was not written: an IPS patch reaches only the first 16 MiB of a ROM, and this change lies beyond them. Export a BPS patch instead.</translation>
    </message>
    <message id="3065">
        <source>%1 changed while it was read. Nothing was written; try again.</source>
        <extracomment>Message box. %1 is the ROM&apos;s path.</extracomment>
        <translation>%1 changed while it was read. Nothing was written; try again.</translation>
    </message>
    <message id="3070">
        <source>Item</source>
        <extracomment>Accessible name of an item field, read out by screen readers: the word in full, even where the caption beside the field (1027) is shortened.</extracomment>
        <translation>Item</translation>
    </message>
    <message id="3100">
        <source>The copy of %1 was not written: %2 must be between 1 and 100.</source>
        <extracomment>Message box of Save Copy As. %1 is the ROM&apos;s path, %2 one of the level names 3026, 3028 to 3030.</extracomment>
        <translation>The copy of %1 was not written: %2 must be between 1 and 100.</translation>
    </message>
    <message id="3101">
        <source>The patch for %1 was not written: %2 must be between 1 and 100.</source>
        <extracomment>Message box of Export Patch. %1 is the ROM&apos;s path, %2 one of the level names 3026, 3028 to 3030.</extracomment>
        <translation>The patch for %1 was not written: %2 must be between 1 and 100.</translation>
    </message>
    <message id="3120">
        <source>The file %1 is not a Game Boy Advance ROM (it has no valid cartridge header). Open a ROM of Ruby, Sapphire, Emerald, FireRed or LeafGreen instead.</source>
        <extracomment>Message box for a file whose cartridge header is not a Game Boy Advance one. %1 is the file path.</extracomment>
        <translation>The file %1 is not a Game Boy Advance ROM (it has no valid cartridge header). Open a ROM of Ruby, Sapphire, Emerald, FireRed or LeafGreen instead.</translation>
    </message>
    <message id="3121">
        <source>Kestrel does not know the game code of %1.</source>
        <extracomment>Line of the &quot;not supported&quot; message (1024) telling why. %1 is the file path.</extracomment>
        <translation>Kestrel does not know the game code of %1.</translation>
    </message>
    <message id="3122">
        <source>Kestrel knows the game of %1, but not the language letter at the end of its game code.</source>
        <extracomment>Line of the &quot;not supported&quot; message (1024) telling why. %1 is the file path.</extracomment>
        <translation>Kestrel knows the game of %1, but not the language letter at the end of its game code.</translation>
    </message>
    <message id="3123">
        <source>Kestrel does not know the title of %1.</source>
        <extracomment>Line of the &quot;not supported&quot; message (1024) telling why. %1 is the file path.</extracomment>
        <translation>Kestrel does not know the title of %1.</translation>
    </message>
    <message id="3124">
        <source>Kestrel knows the game and the language of %1, but not its version byte %2: it does not know where this version keeps the starters.</source>
        <extracomment>Line of the &quot;not supported&quot; message (1024) telling why. %1 is the file path, %2 the version byte.</extracomment>
        <translation>Kestrel knows the game and the language of %1, but not its version byte %2: it does not know where this version keeps the starters.</translation>
    </message>
    <message id="3125">
        <source>The copy %1 was written, but the game will ignore the item of %2: the trainer record of that Pokémon could not be found in this ROM, so the game cannot be told to give it an item.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the path of the copy, %2 one of the field names 3023 to 3025.</extracomment>
        <translation>The copy %1 was written, but the game will ignore the item of %2: the trainer record of that Pokémon could not be found in this ROM, so the game cannot be told to give it an item.</translation>
    </message>
    <message id="3126">
        <source>The copy of %1 was not written: the text of %2 matches no entry of its list.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>The copy of %1 was not written: the text of %2 matches no entry of its list.</translation>
    </message>
    <message id="3127">
        <source>The copy of %1 was not written: %2 holds no number.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>The copy of %1 was not written: %2 holds no number.</translation>
    </message>
    <message id="3128">
        <source>The copy of %1 was not written: %2 holds a value that cannot be stored.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>The copy of %1 was not written: %2 holds a value that cannot be stored.</translation>
    </message>
    <message id="3129">
        <source>The copy of %1 was not written: the file is no longer the ROM that was loaded. Reload it and try again.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path.</extracomment>
        <translation>The copy of %1 was not written: the file is no longer the ROM that was loaded. Reload it and try again.</translation>
    </message>
    <message id="3130">
        <source>The copy of %1 was not written: another program changed the file after it was loaded. Reload it and make your changes again.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path.</extracomment>
        <translation>The copy of %1 was not written: another program changed the file after it was loaded. Reload it and make your changes again.</translation>
    </message>
    <message id="3131">
        <source>The patch for %1 was not written: the text of %2 matches no entry of its list.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>The patch for %1 was not written: the text of %2 matches no entry of its list.</translation>
    </message>
    <message id="3132">
        <source>The patch for %1 was not written: %2 holds no number.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>The patch for %1 was not written: %2 holds no number.</translation>
    </message>
    <message id="3133">
        <source>The patch for %1 was not written: %2 holds a value that cannot be stored.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>The patch for %1 was not written: %2 holds a value that cannot be stored.</translation>
    </message>
    <message id="3134">
        <source>The patch for %1 was not written: the file is no longer the ROM that was loaded. Reload it and try again.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path.</extracomment>
        <translation>The patch for %1 was not written: the file is no longer the ROM that was loaded. Reload it and try again.</translation>
    </message>
    <message id="3135">
        <source>The patch for %1 was not written: another program changed the file after it was loaded. Reload it and make your changes again.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path.</extracomment>
        <translation>The patch for %1 was not written: another program changed the file after it was loaded. Reload it and make your changes again.</translation>
    </message>
    <message id="3140">
        <source>The rival keeps these Pokémon in later battles</source>
        <extracomment>Check box in the rival&apos;s frame: on saving, the rival&apos;s later battles follow the three species shown.</extracomment>
        <translation>The rival keeps these Pokémon in later battles</translation>
    </message>
    <message id="3141">
        <source>The file %1 was saved, but these later battles of the rival were left as they are, because their teams are not as the game has them (another tool may have changed them):
%2</source>
        <extracomment>Warning after File &gt; Save ROM with 3140 checked. %1 is the path, %2 one line per battle: its place and trainer number.</extracomment>
        <translation>The file %1 was saved, but these later battles of the rival were left as they are, because their teams are not as the game has them (another tool may have changed them):
%2</translation>
    </message>
    <message id="3142">
        <source>The rival&apos;s later battles cannot be changed in this ROM: its trainer table cannot be found without guessing.</source>
        <extracomment>Tool tip of 3140 where it is disabled.</extracomment>
        <translation>The rival&apos;s later battles cannot be changed in this ROM: its trainer table cannot be found without guessing.</translation>
    </message>
    <message id="3143">
        <source>The rival&apos;s later battles cannot be changed in this ROM: its evolution table or its lists of moves learnt by level cannot be found without guessing.</source>
        <extracomment>Tool tip of 3140 where it is disabled.</extracomment>
        <translation>The rival&apos;s later battles cannot be changed in this ROM: its evolution table or its lists of moves learnt by level cannot be found without guessing.</translation>
    </message>
</context>
</TS>
