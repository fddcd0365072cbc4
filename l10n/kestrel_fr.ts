<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="2">
        <source>About Kestrel</source>
        <extracomment>Caption of the About window.</extracomment>
        <translation>À propos de Kestrel</translation>
    </message>
    <message id="1000">
        <source>&amp;File</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message id="1001">
        <source>&amp;Open ROM...</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Ouvrir une ROM...</translation>
    </message>
    <message id="1002">
        <source>&amp;Reload ROM</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Recharger la ROM</translation>
    </message>
    <message id="1003">
        <source>&amp;Save ROM</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Enregistrer la ROM</translation>
    </message>
    <message id="1004">
        <source>E&amp;xit</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message id="1005">
        <source>&amp;Help</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message id="1006">
        <source>&amp;Readme</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Lisez-moi</translation>
    </message>
    <message id="1007">
        <source>&amp;About Kestrel</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>À &amp;propos de Kestrel</translation>
    </message>
    <message id="1009">
        <source>ROM Information</source>
        <extracomment>Caption of the ROM information frame; also opens the &quot;not supported&quot; message.</extracomment>
        <translation>Informations ROM</translation>
    </message>
    <message id="1010">
        <source>Name:</source>
        <extracomment>Label of the ROM information frame; also used in the &quot;not supported&quot; message.</extracomment>
        <translation>Nom :</translation>
    </message>
    <message id="1011">
        <source>Code:</source>
        <extracomment>Label of the ROM information frame; also used in the &quot;not supported&quot; message.</extracomment>
        <translation>Code :</translation>
    </message>
    <message id="1012">
        <source>Language:</source>
        <extracomment>Label of the ROM information frame.</extracomment>
        <translation>Langue :</translation>
    </message>
    <message id="1013">
        <source>Your Starter Pokémon</source>
        <extracomment>Frame caption of the main window.</extracomment>
        <translation>Vos Pokémon de départ</translation>
    </message>
    <message id="1014">
        <source>Rival&apos;s Starter Pokémon</source>
        <extracomment>Frame caption of the main window.</extracomment>
        <translation>Pokémon de départ du rival</translation>
    </message>
    <message id="1015">
        <source>Male (Brendan)</source>
        <extracomment>Option button choosing the rival; the name is the rival&apos;s name in this language&apos;s games.</extracomment>
        <translation>Garçon (Brice)</translation>
    </message>
    <message id="1016">
        <source>Female (May)</source>
        <extracomment>Option button choosing the rival; the name is the rival&apos;s name in this language&apos;s games.</extracomment>
        <translation>Fille (Flora)</translation>
    </message>
    <message id="1017">
        <source>ROM header seems corrupted. Save only at YOUR OWN RISK.</source>
        <extracomment>Warning after loading a species that is not in the species list.</extracomment>
        <translation>L&apos;en-tête de la ROM semble corrompu. Enregistrer seulement à VOS RISQUES ET PÉRILS.</translation>
    </message>
    <message id="1018">
        <source>Japanese</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Japonais</translation>
    </message>
    <message id="1019">
        <source>English</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Anglais</translation>
    </message>
    <message id="1020">
        <source>Italian</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Italien</translation>
    </message>
    <message id="1021">
        <source>Spanish</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Espagnol</translation>
    </message>
    <message id="1022">
        <source>French</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Français</translation>
    </message>
    <message id="1023">
        <source>German</source>
        <extracomment>Language of the loaded ROM, shown in the ROM information frame.</extracomment>
        <translation>Allemand</translation>
    </message>
    <message id="1024">
        <source>Loaded ROM is not supported.</source>
        <extracomment>Message for a ROM build that Kestrel does not know.</extracomment>
        <translation>La ROM chargée n&apos;est pas prise en charge.</translation>
    </message>
    <message id="1025">
        <source>Level/Item</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Niveau/Objet</translation>
    </message>
    <message id="1026">
        <source>Level</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message id="1027">
        <source>Item</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Objet</translation>
    </message>
    <message id="1028">
        <source>Default</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>Par défaut</translation>
    </message>
    <message id="1029">
        <source>1st Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>1re Pokéball</translation>
    </message>
    <message id="1030">
        <source>2nd Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>2e Pokéball</translation>
    </message>
    <message id="1031">
        <source>3rd Pokéball</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>3e Pokéball</translation>
    </message>
    <message id="1032">
        <source>1st Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>1er Pokémon</translation>
    </message>
    <message id="1033">
        <source>2nd Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>2e Pokémon</translation>
    </message>
    <message id="1034">
        <source>3rd Pokémon</source>
        <extracomment>Caption of a frame, label or button of the main window.</extracomment>
        <translation>3e Pokémon</translation>
    </message>
    <message id="1040">
        <source>No ROM is open: open one with Ctrl+O or drop it on this window.</source>
        <extracomment>Main window, ROM information while no ROM is open.</extracomment>
        <translation>Aucune ROM n&apos;est ouverte : ouvrez-en une avec Ctrl+O ou déposez-la sur cette fenêtre.</translation>
    </message>
    <message id="1041">
        <source>The values shown are not saved in %1. Save them first?</source>
        <extracomment>Question before edits would be lost (Open, Reload, Quit, another rival). %1 is the file path. Buttons 1042, 1043, 3059.</extracomment>
        <translation>Les valeurs affichées ne sont pas enregistrées dans %1. Les enregistrer d&apos;abord ?</translation>
    </message>
    <message id="1042">
        <source>Save</source>
        <extracomment>Button of a question: save.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message id="1043">
        <source>Discard</source>
        <extracomment>Button of a question: go on without saving the edits.</extracomment>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message id="1044">
        <source>Saved %1: %2 bytes changed</source>
        <extracomment>Status line after Save ROM, Save Copy As or Export Patch. %1 is the file written, %2 the number of the ROM&apos;s bytes changed.</extracomment>
        <translation>%1 enregistré : %2 octets modifiés</translation>
    </message>
    <message id="1045">
        <source>%1 is read-only. Make it writable and save?</source>
        <extracomment>Question before a save makes the user&apos;s own read-only file writable. %1 is the file path. Buttons 1042, 3059.</extracomment>
        <translation>%1 est en lecture seule. Le rendre modifiable et enregistrer ?</translation>
    </message>
    <message id="1046">
        <source>The file %1 was not saved: %2 must be between 1 and 100.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the level names 3026, 3028 to 3030.</extracomment>
        <translation>Le fichier %1 n&apos;a pas été enregistré : %2 doit être compris entre 1 et 100.</translation>
    </message>
    <message id="1047">
        <source>In %1, %2 holds “No Pokémon”: the game would give the player an empty Pokémon. Save all the same?</source>
        <extracomment>Question before a save. %1 is the file path, %2 one of the field names 3020 to 3022; &quot;No Pokémon&quot; is the first entry of the species list, which is not translated. Buttons 1042, 3059.</extracomment>
        <translation>Dans %1, %2 contient « No Pokémon » : le jeu donnerait au joueur un Pokémon vide. Enregistrer quand même ?</translation>
    </message>
    <message id="1048">
        <source>Close</source>
        <extracomment>Button of the window that shows the Readme.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message id="1050">
        <source>Kestrel — free starter editor</source>
        <extracomment>The credit line at the foot of the main window and of the About window.</extracomment>
        <translation>Kestrel — éditeur gratuit de Pokémon de départ</translation>
    </message>
    <message id="1051">
        <source>Game Boy Advance ROMs</source>
        <extracomment>Name of the ROM file filter of the open and save dialogs; the file patterns follow it.</extracomment>
        <translation>ROM Game Boy Advance</translation>
    </message>
    <message id="1052">
        <source>All files</source>
        <extracomment>Name of the file filter that shows every file.</extracomment>
        <translation>Tous les fichiers</translation>
    </message>
    <message id="1053">
        <source>BPS patch</source>
        <extracomment>Name of the BPS file filter of File &gt; Export Patch; the file pattern follows it.</extracomment>
        <translation>Patch BPS</translation>
    </message>
    <message id="1054">
        <source>IPS patch</source>
        <extracomment>Name of the IPS file filter of File &gt; Export Patch; the file pattern follows it.</extracomment>
        <translation>Patch IPS</translation>
    </message>
    <message id="1055">
        <source>%1:</source>
        <extracomment>A heading followed by a colon, as the &quot;not supported&quot; message writes 1009. %1 is the heading.</extracomment>
        <translation>%1 :</translation>
    </message>
    <message id="1100">
        <source>Opening ROM...</source>
        <extracomment>Title of the open-file dialog.</extracomment>
        <translation>Ouverture de la ROM...</translation>
    </message>
    <message id="2000">
        <source>Version</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Version</translation>
    </message>
    <message id="2001">
        <source>Description:</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Description :</translation>
    </message>
    <message id="2002">
        <source>With this program you can easily change the starters in a Pokémon Advance ROM.</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Avec ce programme, vous pouvez facilement changer les starters d&apos;une ROM Pokémon Advance.</translation>
    </message>
    <message id="2003">
        <source>Compatible ROMs:</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>ROM compatibles :</translation>
    </message>
    <message id="2004">
        <source>Ruby, Sapphire, Emerald, FireRed, LeafGreen (Japanese, English, Italian, Spanish, French and German)</source>
        <extracomment>Label of the About window.</extracomment>
        <translation>Rubis, Saphir, Émeraude, Rouge Feu, Vert Feuille (japonais, anglais, italien, espagnol, français et allemand)</translation>
    </message>
    <message id="3000">
        <source>The file %1 does not exist.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message id="3001">
        <source>Kestrel is not allowed to open the file %1.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Kestrel n&apos;a pas l&apos;autorisation d&apos;ouvrir le fichier %1.</translation>
    </message>
    <message id="3002">
        <source>The file %1 is too short: it is not a complete ROM of this game.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Le fichier %1 est trop court : ce n&apos;est pas une ROM complète de ce jeu.</translation>
    </message>
    <message id="3003">
        <source>The file %1 could not be read.
%2</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier %1 n&apos;a pas pu être lu.
%2</translation>
    </message>
    <message id="3004">
        <source>The file %1 could not be saved.
%2
Every byte was put back: the file is as it was before.</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré.
%2
Tous les octets ont été remis en place : le fichier est tel qu&apos;il était avant.</translation>
    </message>
    <message id="3005">
        <source>The file %1 could not be saved, and putting the old bytes back failed too.
%2
The file may be damaged: use your copy of the ROM.</source>
        <extracomment>Message box. %1 is the file path, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré, et la remise en place des anciens octets a également échoué.
%2
Le fichier est peut-être endommagé : utilisez votre copie de la ROM.</translation>
    </message>
    <message id="3006">
        <source>The file %1 was not saved: %2 holds a value that cannot be stored.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>Le fichier %1 n&apos;a pas été enregistré : %2 contient une valeur qui ne peut pas être stockée.</translation>
    </message>
    <message id="3007">
        <source>The file %1 was not saved: it is no longer the ROM that was loaded. Reload it and try again.</source>
        <extracomment>Message box. %1 is the file path.</extracomment>
        <translation>Le fichier %1 n&apos;a pas été enregistré : ce n&apos;est plus la ROM qui a été chargée. Rechargez-la et réessayez.</translation>
    </message>
    <message id="3008">
        <source>The file %1 was not saved: the text of %2 matches no entry of its list.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>Le fichier %1 n&apos;a pas été enregistré : %2 contient un texte qui ne correspond à aucune entrée de sa liste.</translation>
    </message>
    <message id="3009">
        <source>The file %1 was not saved: %2 holds no number.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>Le fichier %1 n&apos;a pas été enregistré : %2 ne contient aucun nombre.</translation>
    </message>
    <message id="3010">
        <source>Readme.txt was not found. Kestrel looked for it here:
%1</source>
        <extracomment>Message box. %1 is the list of places searched, one a line.</extracomment>
        <translation>Readme.txt est introuvable. Kestrel l&apos;a cherché ici :
%1</translation>
    </message>
    <message id="3011">
        <source>The file %1 was saved, but the game will ignore the item of %2: the trainer record of that Pokémon could not be found in this ROM, so the game cannot be told to give it an item.</source>
        <extracomment>Message box. %1 is the file path, %2 one of the field names 3023 to 3025.</extracomment>
        <translation>Le fichier %1 a été enregistré, mais dans le jeu, %2 ne portera pas son objet : les données de dresseur de ce Pokémon sont introuvables dans cette ROM, il est donc impossible d&apos;indiquer au jeu de lui donner un objet.</translation>
    </message>
    <message id="3012">
        <source>Kestrel could not start a program to show %1.</source>
        <extracomment>Message box after Help &gt; Readme when no viewer could be started. %1 is the path of Readme.txt.</extracomment>
        <translation>Kestrel n&apos;a pu lancer aucun programme pour afficher %1.</translation>
    </message>
    <message id="3013">
        <source>The file %1 was not saved: Kestrel is not allowed to write to it. Use Save Copy As to save your edits to another file.</source>
        <extracomment>Message box after File &gt; Save ROM when the file may not be written (opening it to read is message 3001). %1 is the file path.</extracomment>
        <translation>Le fichier %1 n&apos;a pas été enregistré : Kestrel n&apos;a pas l&apos;autorisation d&apos;y écrire. Utilisez « Enregistrer une copie sous » pour enregistrer vos modifications dans un autre fichier.</translation>
    </message>
    <message id="3020">
        <source>the 1st Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>la 1re Pokéball</translation>
    </message>
    <message id="3021">
        <source>the 2nd Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>la 2e Pokéball</translation>
    </message>
    <message id="3022">
        <source>the 3rd Pokéball</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>la 3e Pokéball</translation>
    </message>
    <message id="3023">
        <source>the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>le 1er Pokémon du rival</translation>
    </message>
    <message id="3024">
        <source>the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>le 2e Pokémon du rival</translation>
    </message>
    <message id="3025">
        <source>the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>le 3e Pokémon du rival</translation>
    </message>
    <message id="3026">
        <source>the starter&apos;s level</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>le niveau du starter</translation>
    </message>
    <message id="3027">
        <source>the starter&apos;s item</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>l&apos;objet du starter</translation>
    </message>
    <message id="3028">
        <source>the level of the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>le niveau du 1er Pokémon du rival</translation>
    </message>
    <message id="3029">
        <source>the level of the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>le niveau du 2e Pokémon du rival</translation>
    </message>
    <message id="3030">
        <source>the level of the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>le niveau du 3e Pokémon du rival</translation>
    </message>
    <message id="3031">
        <source>the item of the rival&apos;s 1st Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>l&apos;objet du 1er Pokémon du rival</translation>
    </message>
    <message id="3032">
        <source>the item of the rival&apos;s 2nd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>l&apos;objet du 2e Pokémon du rival</translation>
    </message>
    <message id="3033">
        <source>the item of the rival&apos;s 3rd Pokémon</source>
        <extracomment>Field name, put in for %2 in messages 3006, 3008, 3009 and 3011: write it so that it reads well there.</extracomment>
        <translation>l&apos;objet du 3e Pokémon du rival</translation>
    </message>
    <message id="3040">
        <source>The file %1 is not a regular file (it is a folder, a device or a pipe) and cannot be opened as a ROM.</source>
        <extracomment>Message box when the chosen path is a folder, a device or a pipe. %1 is the path.</extracomment>
        <translation>Le fichier %1 n&apos;est pas un fichier ordinaire (c&apos;est un dossier, un périphérique ou un tube) et ne peut pas être ouvert comme ROM.</translation>
    </message>
    <message id="3041">
        <source>The file %1 is being saved by another program. Try again when it has finished.</source>
        <extracomment>Message box when another program holds the file&apos;s lock for a save. %1 is the path.</extracomment>
        <translation>Le fichier %1 est en cours d&apos;enregistrement par un autre programme. Réessayez quand il aura terminé.</translation>
    </message>
    <message id="3042">
        <source>The file %1 could not be saved.
%2
Nothing was written: the file is unchanged.</source>
        <extracomment>Message box when a save failed before any byte changed. %1 is the path, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré.
%2
Rien n&apos;a été écrit : le fichier est inchangé.</translation>
    </message>
    <message id="3043">
        <source>The file %1 was not saved: another program changed it after it was loaded. Reload it and make your changes again.</source>
        <extracomment>Message box when Save finds values in the file other than those loaded. %1 is the path.</extracomment>
        <translation>Le fichier %1 n&apos;a pas été enregistré : un autre programme l&apos;a modifié après son chargement. Rechargez-le et refaites vos modifications.</translation>
    </message>
    <message id="3044">
        <source>The file %1 was not saved: it has the journal of an interrupted save that Kestrel cannot use.
%2
Check the file, then remove the journal to save again.</source>
        <extracomment>Message box when a journal that cannot be honoured blocks a save. %1 is the path, %2 the journal&apos;s path and the reason.</extracomment>
        <translation>Le fichier %1 n&apos;a pas été enregistré : il a le journal d&apos;un enregistrement interrompu que Kestrel ne peut pas utiliser.
%2
Vérifiez le fichier, puis supprimez le journal pour pouvoir enregistrer à nouveau.</translation>
    </message>
    <message id="3045">
        <source>A save of %1 had been interrupted (the program ended or the computer lost power). It was undone: the file is as it was before that save.</source>
        <extracomment>Message box when opening a file found and rolled back a save that was cut short. %1 is the path.</extracomment>
        <translation>Un enregistrement de %1 avait été interrompu (le programme s&apos;est arrêté ou l&apos;ordinateur a perdu le courant). Il a été annulé : le fichier est tel qu&apos;il était avant cet enregistrement.</translation>
    </message>
    <message id="3046">
        <source>The file %1 has the journal of an interrupted save that does not fit it: %2
Nothing was changed. The file cannot be saved until the journal %3 is removed.</source>
        <extracomment>Message box when opening a file found a journal it cannot honour. %1 is the path, %2 the reason (one of 3086 to 3090, 3093), %3 the journal&apos;s path.</extracomment>
        <translation>Le fichier %1 a le journal d&apos;un enregistrement interrompu qui ne lui correspond pas : %2
Rien n&apos;a été modifié. Le fichier ne peut pas être enregistré tant que le journal %3 n&apos;est pas supprimé.</translation>
    </message>
    <message id="3047">
        <source>The starter&apos;s level and item cannot be edited in %1: the game code that holds them was changed by another tool. Everything else can be edited and saved.</source>
        <extracomment>Warning after loading an RSE ROM whose code at the starter&apos;s level and item is not the retail one. %1 is the path.</extracomment>
        <translation>Le niveau et l&apos;objet du starter ne peuvent pas être modifiés dans %1 : le code du jeu qui les contient a été changé par un autre outil. Tout le reste peut être modifié et enregistré.</translation>
    </message>
    <message id="3080">
        <source>A save of %1 had been interrupted after it had written all its bytes. The file is kept as that save left it, and its journal %2 was removed.</source>
        <extracomment>Message box when opening a file found that an interrupted save had written all its bytes. %1 is the path, %2 the journal&apos;s path.</extracomment>
        <translation>Un enregistrement de %1 avait été interrompu après avoir écrit tous ses octets. Le fichier est conservé tel que cet enregistrement l&apos;a laissé, et son journal %2 a été supprimé.</translation>
    </message>
    <message id="3081">
        <source>The journal %2 of an interrupted save of %1 was removed: %3. The file was not changed.</source>
        <extracomment>Message box when opening a file removed a journal that had nothing to undo. %1 is the path, %2 the journal&apos;s path, %3 why (one of 3094 to 3096).</extracomment>
        <translation>Le journal %2 d&apos;un enregistrement interrompu de %1 a été supprimé : %3. Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message id="3082">
        <source>A save of %1 was interrupted, and its journal %2 cannot be applied safely: %3.
Undo the interrupted save all the same, or keep the file as it is and remove the journal? Until you choose, the file cannot be saved.</source>
        <extracomment>Question when opening a file whose interrupted save&apos;s journal may no longer fit it. %1 is the path, %2 the journal&apos;s path, %3 why (3086 or 3087). The buttons are 3083, 3084 and Cancel.</extracomment>
        <translation>Un enregistrement de %1 a été interrompu, et son journal %2 ne peut pas être appliqué sans risque : %3.
Annuler quand même l&apos;enregistrement interrompu, ou garder le fichier tel quel et supprimer le journal ? Tant que vous n&apos;avez pas choisi, le fichier ne peut pas être enregistré.</translation>
    </message>
    <message id="3083">
        <source>Undo the interrupted save</source>
        <extracomment>Button of question 3082: roll the interrupted save back.</extracomment>
        <translation>Annuler l&apos;enregistrement interrompu</translation>
    </message>
    <message id="3084">
        <source>Keep the file, remove the journal</source>
        <extracomment>Button of question 3082: keep the file and remove the journal.</extracomment>
        <translation>Garder le fichier, supprimer le journal</translation>
    </message>
    <message id="3085">
        <source>Kestrel cannot use its folder of journals %2: %3.
Whether a save of %1 was interrupted cannot be told. The file can be read, but it cannot be saved until that folder can be used.</source>
        <extracomment>Message box when the folder of journals cannot be used. %1 is the ROM&apos;s path, %2 the folder&apos;s path, %3 why (3091 or 3092).</extracomment>
        <translation>Kestrel ne peut pas utiliser son dossier de journaux %2 : %3.
Impossible de savoir si un enregistrement de %1 a été interrompu. Le fichier peut être lu, mais pas enregistré tant que ce dossier ne peut pas être utilisé.</translation>
    </message>
    <message id="3086">
        <source>the file was changed after the save was interrupted (its change time, size, header or bytes say so)</source>
        <extracomment>Why a journal is not applied (in 3046 and 3082): the file changed since the save was interrupted.</extracomment>
        <translation>le fichier a été modifié après l&apos;interruption de l&apos;enregistrement (son heure de modification, sa taille, son en-tête ou ses octets l&apos;indiquent)</translation>
    </message>
    <message id="3087">
        <source>its file system keeps no creation times, so Kestrel cannot tell whether it is still the same file</source>
        <extracomment>Why a journal is not applied (in 3046 and 3082): the file system cannot tell files apart.</extracomment>
        <translation>son système de fichiers ne garde pas les dates de création, Kestrel ne peut donc pas savoir s&apos;il s&apos;agit toujours du même fichier</translation>
    </message>
    <message id="3088">
        <source>it is not Kestrel&apos;s own journal: it is a link, has several names, belongs to another user or others may write it</source>
        <extracomment>Why a journal is left alone (in 3046): it is not Kestrel&apos;s own file.</extracomment>
        <translation>ce n&apos;est pas un journal propre à Kestrel : c&apos;est un lien, il a plusieurs noms, il appartient à un autre utilisateur ou d&apos;autres peuvent y écrire</translation>
    </message>
    <message id="3089">
        <source>it is damaged or not a journal of Kestrel</source>
        <extracomment>Why a journal is left alone (in 3046).</extracomment>
        <translation>il est endommagé ou n&apos;est pas un journal de Kestrel</translation>
    </message>
    <message id="3090">
        <source>it cannot be read</source>
        <extracomment>Why a journal is left alone (in 3046).</extracomment>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message id="3091">
        <source>it is not your own folder, it is a link, or others may write it</source>
        <extracomment>Why the folder of journals cannot be used (in 3085).</extracomment>
        <translation>ce n&apos;est pas votre propre dossier, c&apos;est un lien, ou d&apos;autres peuvent y écrire</translation>
    </message>
    <message id="3092">
        <source>it cannot be searched</source>
        <extracomment>Why the folder of journals cannot be used (in 3085).</extracomment>
        <translation>il ne peut pas être parcouru</translation>
    </message>
    <message id="3093">
        <source>the file cannot be opened for writing to act on it</source>
        <extracomment>Why a journal is left alone (in 3046).</extracomment>
        <translation>le fichier ne peut pas être ouvert en écriture pour l&apos;appliquer</translation>
    </message>
    <message id="3094">
        <source>the interrupted save had not changed the file</source>
        <extracomment>Why a journal was removed (in 3081).</extracomment>
        <translation>l&apos;enregistrement interrompu n&apos;avait pas modifié le fichier</translation>
    </message>
    <message id="3095">
        <source>it belonged to a file that no longer exists</source>
        <extracomment>Why a journal was removed (in 3081).</extracomment>
        <translation>il appartenait à un fichier qui n&apos;existe plus</translation>
    </message>
    <message id="3096">
        <source>as you chose</source>
        <extracomment>Why a journal was removed (in 3081).</extracomment>
        <translation>comme vous l&apos;avez choisi</translation>
    </message>
    <message id="3097">
        <source>The file system of %1 has no locks: other programs cannot be kept out of the file while it is saved.</source>
        <extracomment>Warning before a save on a file system without locks. %1 is the path.</extracomment>
        <translation>Le système de fichiers de %1 n&apos;a pas de verrous : les autres programmes ne peuvent pas être tenus à l&apos;écart du fichier pendant son enregistrement.</translation>
    </message>
    <message id="3048">
        <source>In %1 the rival&apos;s party holds another species for %2 than the one shown (number %3). Saving writes the species shown to both places.</source>
        <extracomment>Warning after loading an FRLG ROM. %1 is the path, %2 one of the field names 3023 to 3025, %3 the species number found in the party.</extracomment>
        <translation>Dans %1, l&apos;équipe du rival contient pour %2 une autre espèce que celle affichée (numéro %3). L&apos;enregistrement écrit l&apos;espèce affichée aux deux endroits.</translation>
    </message>
    <message id="3050">
        <source>&amp;Export Patch...</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>E&amp;xporter un patch...</translation>
    </message>
    <message id="3051">
        <source>Save &amp;Copy As...</source>
        <extracomment>Menu entry; &amp; marks the Alt key letter.</extracomment>
        <translation>Enregistrer une &amp;copie sous...</translation>
    </message>
    <message id="3052">
        <source>Export Patch</source>
        <extracomment>Title of the save dialog of File &gt; Export Patch.</extracomment>
        <translation>Exporter un patch</translation>
    </message>
    <message id="3053">
        <source>Save Copy As</source>
        <extracomment>Title of the save dialog of File &gt; Save Copy As.</extracomment>
        <translation>Enregistrer une copie sous</translation>
    </message>
    <message id="3054">
        <source>The patch was written to %1.
Bytes it changes in the ROM: %2.</source>
        <extracomment>Message box after a patch was exported. %1 is the patch&apos;s path, %2 the number of bytes.</extracomment>
        <translation>Le patch a été écrit dans %1.
Octets qu&apos;il modifie dans la ROM : %2.</translation>
    </message>
    <message id="3055">
        <source>The edited values are the ones %1 already holds: a patch would change nothing, so none was written.</source>
        <extracomment>Message box. %1 is the ROM&apos;s path.</extracomment>
        <translation>Les valeurs modifiées sont celles que %1 contient déjà : un patch ne changerait rien, aucun n&apos;a donc été écrit.</translation>
    </message>
    <message id="3056">
        <source>%1 is not a clean retail ROM: its starter values were already changed by a save. A patch made from it applies to this very file only, not to the original game.

Export the patch anyway?</source>
        <extracomment>Question before a patch is exported, with the buttons 3058 and 3059. %1 is the ROM&apos;s path.</extracomment>
        <translation>%1 n&apos;est pas une ROM d&apos;origine intacte : ses valeurs de starters ont déjà été modifiées par un enregistrement. Un patch fait à partir d&apos;elle ne s&apos;applique qu&apos;à ce fichier précis, pas au jeu d&apos;origine.

Exporter le patch quand même ?</translation>
    </message>
    <message id="3057">
        <source>%1 is not a clean retail ROM: it was changed beyond the values Kestrel edits. A patch made from it applies to this very file only.

Export the patch anyway?</source>
        <extracomment>Question before a patch is exported, with the buttons 3058 and 3059. %1 is the ROM&apos;s path.</extracomment>
        <translation>%1 n&apos;est pas une ROM d&apos;origine intacte : elle a été modifiée au-delà des valeurs que Kestrel édite. Un patch fait à partir d&apos;elle ne s&apos;applique qu&apos;à ce fichier précis.

Exporter le patch quand même ?</translation>
    </message>
    <message id="3058">
        <source>Export</source>
        <extracomment>Button of the questions 3056 and 3057.</extracomment>
        <translation>Exporter</translation>
    </message>
    <message id="3059">
        <source>Cancel</source>
        <extracomment>Button of the questions 3056 and 3057.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message id="3060">
        <source>%1 is the ROM itself. Use Save ROM to write into it; a copy goes to another file.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the path chosen.</extracomment>
        <translation>%1 est la ROM elle-même. Utilisez « Enregistrer la ROM » pour y écrire ; une copie va dans un autre fichier.</translation>
    </message>
    <message id="3061">
        <source>%1 is the ROM itself: a patch cannot take the place of the ROM it is made from. Nothing was written.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the path chosen.</extracomment>
        <translation>%1 est la ROM elle-même : un patch ne peut pas remplacer la ROM dont il est fait. Rien n&apos;a été écrit.</translation>
    </message>
    <message id="3062">
        <source>%1 could not be written.
%2
Nothing was written: a file that was there before is as it was.</source>
        <extracomment>Message box. %1 is the path of the patch or copy, %2 the system&apos;s reason.</extracomment>
        <translation>%1 n&apos;a pas pu être écrit.
%2
Rien n&apos;a été écrit : un fichier qui s&apos;y trouvait déjà est resté tel quel.</translation>
    </message>
    <message id="3063">
        <source>%1 is not a regular file. It was left as it is, and nothing was written.</source>
        <extracomment>Message box. %1 is the path chosen for the patch or copy.</extracomment>
        <translation>%1 n&apos;est pas un fichier ordinaire. Il a été laissé tel quel et rien n&apos;a été écrit.</translation>
    </message>
    <message id="3064">
        <source>%1 was not written: an IPS patch reaches only the first 16 MiB of a ROM, and this change lies beyond them. Export a BPS patch instead.</source>
        <extracomment>Message box. %1 is the path chosen for the patch.</extracomment>
        <translation>%1 n&apos;a pas été écrit : un patch IPS n&apos;atteint que les 16 premiers Mio d&apos;une ROM, et cette modification se trouve au-delà. Exportez plutôt un patch BPS.</translation>
    </message>
    <message id="3065">
        <source>%1 changed while it was read. Nothing was written; try again.</source>
        <extracomment>Message box. %1 is the ROM&apos;s path.</extracomment>
        <translation>%1 a changé pendant sa lecture. Rien n&apos;a été écrit ; réessayez.</translation>
    </message>
    <message id="3070">
        <source>Item</source>
        <extracomment>Accessible name of an item field, read out by screen readers: the word in full, even where the caption beside the field (1027) is shortened.</extracomment>
        <translation>Objet</translation>
    </message>
    <message id="3100">
        <source>The copy of %1 was not written: %2 must be between 1 and 100.</source>
        <extracomment>Message box of Save Copy As. %1 is the ROM&apos;s path, %2 one of the level names 3026, 3028 to 3030.</extracomment>
        <translation>La copie de %1 n&apos;a pas été écrite : %2 doit être compris entre 1 et 100.</translation>
    </message>
    <message id="3101">
        <source>The patch for %1 was not written: %2 must be between 1 and 100.</source>
        <extracomment>Message box of Export Patch. %1 is the ROM&apos;s path, %2 one of the level names 3026, 3028 to 3030.</extracomment>
        <translation>Le patch de %1 n&apos;a pas été écrit : %2 doit être compris entre 1 et 100.</translation>
    </message>
    <message id="3120">
        <source>The file %1 is not a Game Boy Advance ROM (it has no valid cartridge header). Open a ROM of Ruby, Sapphire, Emerald, FireRed or LeafGreen instead.</source>
        <extracomment>Message box for a file whose cartridge header is not a Game Boy Advance one. %1 is the file path.</extracomment>
        <translation>Le fichier %1 n&apos;est pas une ROM Game Boy Advance (il n&apos;a pas d&apos;en-tête de cartouche valide). Ouvrez plutôt une ROM de Rubis, Saphir, Émeraude, Rouge Feu ou Vert Feuille.</translation>
    </message>
    <message id="3121">
        <source>Kestrel does not know the game code of %1.</source>
        <extracomment>Line of the &quot;not supported&quot; message (1024) telling why. %1 is the file path.</extracomment>
        <translation>Kestrel ne connaît pas le code de jeu de %1.</translation>
    </message>
    <message id="3122">
        <source>Kestrel knows the game of %1, but not the language letter at the end of its game code.</source>
        <extracomment>Line of the &quot;not supported&quot; message (1024) telling why. %1 is the file path.</extracomment>
        <translation>Kestrel connaît le jeu de %1, mais pas la lettre de langue à la fin de son code de jeu.</translation>
    </message>
    <message id="3123">
        <source>Kestrel does not know the title of %1.</source>
        <extracomment>Line of the &quot;not supported&quot; message (1024) telling why. %1 is the file path.</extracomment>
        <translation>Kestrel ne connaît pas le titre de %1.</translation>
    </message>
    <message id="3124">
        <source>Kestrel knows the game and the language of %1, but not its version byte %2: it does not know where this version keeps the starters.</source>
        <extracomment>Line of the &quot;not supported&quot; message (1024) telling why. %1 is the file path, %2 the version byte.</extracomment>
        <translation>Kestrel connaît le jeu et la langue de %1, mais pas son octet de version %2 : il ne sait pas où cette version garde les Pokémon de départ.</translation>
    </message>
    <message id="3125">
        <source>The copy %1 was written, but the game will ignore the item of %2: the trainer record of that Pokémon could not be found in this ROM, so the game cannot be told to give it an item.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the path of the copy, %2 one of the field names 3023 to 3025.</extracomment>
        <translation>La copie %1 a été écrite, mais dans le jeu, %2 ne portera pas son objet : les données de dresseur de ce Pokémon sont introuvables dans cette ROM, il est donc impossible d&apos;indiquer au jeu de lui donner un objet.</translation>
    </message>
    <message id="3126">
        <source>The copy of %1 was not written: the text of %2 matches no entry of its list.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>La copie de %1 n&apos;a pas été écrite : %2 contient un texte qui ne correspond à aucune entrée de sa liste.</translation>
    </message>
    <message id="3127">
        <source>The copy of %1 was not written: %2 holds no number.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>La copie de %1 n&apos;a pas été écrite : %2 ne contient aucun nombre.</translation>
    </message>
    <message id="3128">
        <source>The copy of %1 was not written: %2 holds a value that cannot be stored.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>La copie de %1 n&apos;a pas été écrite : %2 contient une valeur qui ne peut pas être stockée.</translation>
    </message>
    <message id="3129">
        <source>The copy of %1 was not written: the file is no longer the ROM that was loaded. Reload it and try again.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path.</extracomment>
        <translation>La copie de %1 n&apos;a pas été écrite : le fichier n&apos;est plus la ROM qui a été chargée. Rechargez-le et réessayez.</translation>
    </message>
    <message id="3130">
        <source>The copy of %1 was not written: another program changed the file after it was loaded. Reload it and make your changes again.</source>
        <extracomment>Message box after File &gt; Save Copy As. %1 is the ROM&apos;s path.</extracomment>
        <translation>La copie de %1 n&apos;a pas été écrite : un autre programme a modifié le fichier après son chargement. Rechargez-le et refaites vos modifications.</translation>
    </message>
    <message id="3131">
        <source>The patch for %1 was not written: the text of %2 matches no entry of its list.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>Le patch de %1 n&apos;a pas été écrit : %2 contient un texte qui ne correspond à aucune entrée de sa liste.</translation>
    </message>
    <message id="3132">
        <source>The patch for %1 was not written: %2 holds no number.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>Le patch de %1 n&apos;a pas été écrit : %2 ne contient aucun nombre.</translation>
    </message>
    <message id="3133">
        <source>The patch for %1 was not written: %2 holds a value that cannot be stored.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path, %2 one of the field names 3020 to 3033.</extracomment>
        <translation>Le patch de %1 n&apos;a pas été écrit : %2 contient une valeur qui ne peut pas être stockée.</translation>
    </message>
    <message id="3134">
        <source>The patch for %1 was not written: the file is no longer the ROM that was loaded. Reload it and try again.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path.</extracomment>
        <translation>Le patch de %1 n&apos;a pas été écrit : le fichier n&apos;est plus la ROM qui a été chargée. Rechargez-le et réessayez.</translation>
    </message>
    <message id="3135">
        <source>The patch for %1 was not written: another program changed the file after it was loaded. Reload it and make your changes again.</source>
        <extracomment>Message box after File &gt; Export Patch. %1 is the ROM&apos;s path.</extracomment>
        <translation>Le patch de %1 n&apos;a pas été écrit : un autre programme a modifié le fichier après son chargement. Rechargez-le et refaites vos modifications.</translation>
    </message>
    <message id="3140">
        <source>The rival keeps these Pokémon in later battles</source>
        <extracomment>Check box in the rival&apos;s frame: on saving, the rival&apos;s later battles follow the three species shown.</extracomment>
        <translation>Le rival garde ces Pokémon dans les combats suivants</translation>
    </message>
    <message id="3141">
        <source>The file %1 was saved, but these later battles of the rival were left as they are, because their teams are not as the game has them (another tool may have changed them):
%2</source>
        <extracomment>Warning after File &gt; Save ROM with 3140 checked. %1 is the path, %2 one line per battle: its place and trainer number.</extracomment>
        <translation>Le fichier %1 a été enregistré, mais ces combats suivants du rival sont restés tels quels, car leurs équipes ne sont pas celles du jeu (un autre outil les a peut-être modifiées) :
%2</translation>
    </message>
    <message id="3142">
        <source>The rival&apos;s later battles cannot be changed in this ROM: its trainer table cannot be found without guessing.</source>
        <extracomment>Tool tip of 3140 where it is disabled.</extracomment>
        <translation>Les combats suivants du rival ne peuvent pas être modifiés dans cette ROM : sa table des dresseurs est introuvable sans deviner.</translation>
    </message>
    <message id="3143">
        <source>The rival&apos;s later battles cannot be changed in this ROM: its evolution table or its lists of moves learnt by level cannot be found without guessing.</source>
        <extracomment>Tool tip of 3140 where it is disabled.</extracomment>
        <translation>Les combats suivants du rival ne peuvent pas être modifiés dans cette ROM : sa table des évolutions ou ses listes des capacités apprises par niveau sont introuvables sans deviner.</translation>
    </message>
</context>
</TS>
