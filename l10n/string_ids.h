#pragma once

// The numbers of the string table by name. A caption's number is also its message id in
// every kestrel_<code>.ts, so the numbers never change.
namespace kestrel {

enum StringId : int {
    // The About window's title.
    kStrAboutTitle = 2,

    // The main window.
    kStrFileMenu = 1000,
    kStrOpenRom = 1001,
    kStrReloadRom = 1002,
    kStrSaveRom = 1003,
    kStrExit = 1004,
    kStrHelpMenu = 1005,
    kStrReadme = 1006,
    kStrAbout = 1007,
    kStrRomInformation = 1009,
    kStrRomName = 1010,
    kStrRomCode = 1011,
    kStrRomLanguage = 1012,
    kStrYourStarters = 1013,
    kStrRivalsStarters = 1014,
    kStrMaleRival = 1015,
    kStrFemaleRival = 1016,
    kStrHeaderCorrupted = 1017,
    // The release languages, in the order J, E, I, S, F, D.
    kStrJapanese = 1018,
    kStrEnglish = 1019,
    kStrItalian = 1020,
    kStrSpanish = 1021,
    kStrFrench = 1022,
    kStrGerman = 1023,
    kStrRomNotSupported = 1024,
    kStrLevelItemFrame = 1025,
    kStrLevel = 1026,
    kStrItem = 1027,
    kStrDefault = 1028,
    kStrPokeball1 = 1029,
    kStrPokeball2 = 1030,
    kStrPokeball3 = 1031,
    kStrRivalPokemon1 = 1032,
    kStrRivalPokemon2 = 1033,
    kStrRivalPokemon3 = 1034,
    // Texts of the window and its dialogs beside the captions.
    kStrTagline = 1050,
    kStrRomFilesFilter = 1051, // the filters' names; the file patterns are appended
    kStrAllFilesFilter = 1052,
    kStrBpsPatchFilter = 1053,
    kStrIpsPatchFilter = 1054,
    kStrHeadingColon = 1055, // a heading and its colon, joined as the language writes it
    kStrOpenDialogTitle = 1100,

    // The About window.
    kStrVersion = 2000,
    kStrDescriptionCaption = 2001,
    kStrDescription = 2002,
    kStrCompatibleCaption = 2003,
    kStrCompatibleRoms = 2004,

    // Messages; %1 is the file, %2 the detail or the field.
    kStrFileMissing = 3000,
    kStrNoPermission = 3001,
    kStrTooShort = 3002,
    kStrReadFailed = 3003,
    kStrWriteFailedRestored = 3004,
    kStrRestoreFailed = 3005,
    kStrNoByteForm = 3006,
    kStrNotLoadedBuild = 3007,
    kStrNoEntry = 3008,
    kStrNoNumber = 3009,
    kStrReadmeNotFound = 3010,
    kStrRivalItemIgnored = 3011,
    kStrViewerNotStarted = 3012,
    kStrNoWritePermission = 3013, // a save refused for permission; reading is 3001
    // The fields' names in messages, in the order of kestrel::Field (3020..3033).
    kStrFirstFieldName = 3020,
    // Saving that survives crashes and other programs.
    kStrNotRegularFile = 3040,
    kStrBusy = 3041,
    kStrNotWritten = 3042,
    kStrChangedOnDisk = 3043,
    kStrJournalKept = 3044,
    kStrSaveUndone = 3045,
    kStrJournalLeftAlone = 3046,
    kStrGiftCodeChanged = 3047,
    kStrRivalPartyDiffers = 3048,
    // The journal of an interrupted save: what an open did, the question it asks, and why.
    kStrSaveFinished = 3080,
    kStrJournalRemoved = 3081,
    kStrJournalQuestion = 3082,
    kStrUndoSaveButton = 3083,
    kStrKeepFileButton = 3084,
    kStrJournalFolderProblem = 3085,
    kStrWhyMayHaveChanged = 3086,
    kStrWhyCannotTellFiles = 3087,
    kStrWhyNotOwnJournal = 3088,
    kStrWhyNotKestrels = 3089,
    kStrWhyUnreadable = 3090,
    kStrWhyFolderNotOwn = 3091,
    kStrWhyFolderUnsearchable = 3092,
    kStrWhyCannotWrite = 3093,
    kStrWhyNothingChanged = 3094,
    kStrWhyFileGone = 3095,
    kStrWhyByChoice = 3096,
    kStrNoLocks = 3097,
    // Export Patch and Save Copy As.
    kStrExportPatch = 3050,
    kStrSaveCopy = 3051,
    kStrExportDialogTitle = 3052,
    kStrSaveCopyDialogTitle = 3053,
    kStrPatchWritten = 3054,
    kStrPatchChangesNothing = 3055,
    kStrBaseFieldsChanged = 3056,
    kStrBaseModified = 3057,
    kStrExportButton = 3058,
    kStrCancelButton = 3059,
    kStrCopyIsTheRom = 3060,
    kStrPatchIsTheRom = 3061,
    kStrNewFileFailed = 3062,
    kStrNewFileNotRegular = 3063,
    kStrIpsOutOfReach = 3064,
    kStrChangedWhileRead = 3065,
    // Why a file was refused when it was opened.
    kStrNotGbaRom = 3120,
    kStrUnknownGameCode = 3121,
    kStrUnknownLanguageLetter = 3122,
    kStrUnknownTitle = 3123,
    kStrUnknownVersion = 3124,
    // Save Copy As: its warning, and its refusals (the same reasons as 3008, 3009, 3006,
    // 3007 and 3043); then Export Patch's refusals, in the same order.
    kStrCopyRivalItemIgnored = 3125,
    kStrCopyNoEntry = 3126,
    kStrCopyNoNumber = 3127,
    kStrCopyNoByteForm = 3128,
    kStrCopyNotLoadedBuild = 3129,
    kStrCopyChangedOnDisk = 3130,
    kStrPatchNoEntry = 3131,
    kStrPatchNoNumber = 3132,
    kStrPatchNoByteForm = 3133,
    kStrPatchNotLoadedBuild = 3134,
    kStrPatchChangedOnDisk = 3135,
    // The main window's hint with no ROM open, its questions before edits are lost or a
    // file is made writable, and what a save did.
    kStrRomHint = 1040,
    kStrUnsavedEdits = 1041,
    kStrSaveButton = 1042,
    kStrDiscardButton = 1043,
    kStrSavedStatus = 1044,
    kStrMakeWritable = 1045,
    kStrLevelOutOfRange = 1046,
    kStrEmptyStarter = 1047,
    // The Readme shown in a window of Kestrel's own, where no viewer opens it.
    kStrCloseButton = 1048,
    // A level outside 1..100 refused by Save Copy As and by Export Patch (1046 for Save).
    kStrCopyLevelOutOfRange = 3100,
    kStrPatchLevelOutOfRange = 3101,
    // What a screen reader calls an item field, written out where a caption is shortened.
    kStrItemName = 3070,
    // The rival's later battles: the option, what a save with it left alone, and why it
    // cannot be used in a ROM.
    kStrRivalFollows = 3140,
    kStrLaterBattlesSkipped = 3141,
    kStrNoTrainerTable = 3142,
    kStrNoEvolutionTable = 3143,
};

} // namespace kestrel
