// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "localization/Unit_Language.h"

#include <QLocale>
#include <QRegularExpression>
#include <array>
#include <span>

#include "persistence/VarUnit.h"

// Every entry starts as an empty QString and holds text only after ApplyLanguage has run. Each
// entry below is filled by exactly one row of one of the five tables further down, which reach it
// by its address.
QString MsgConfirmQuit;
QString MsgConfirmAbort;
QString MsgAlreadyRunning;
QString HintNewGame;
QString HintAbortGame;
QString HintHelp;
QString HintInfo;
QString HintHighscore;
QString HintSettings;
QString HintExit;
QString MsgResultNotSaved;
QString MsgNoPlayerData;
QString MsgPlayTimeInvalid;
QString TxtCongratulation;
QString TxtPuzzleSolved;
QString LblYourPlayTime;
QString TxtPlace;
QString CapNewGame;
QString TxtEnterName;
QString LblName;
QString CapStartGame;
QString CapCancel;
QString MsgNoName;
QString CapHighscore;
QString ColRank;
QString ColName;
QString ColDate;
QString ColPlayTime;
QString CapClearHighscore;
QString HintClearHighscore;
QString CapClose;
QString MsgConfirmClearHighscore;
QString MsgClearHighscoreFailed;
QString CapSettings;
QString LblLanguage;
QString LangNameGerman;
QString LangNameEnglish;
QString LangNameSpanish;
QString CapSoundOn;
QString CapMusicOn;
QString LblVolume;
QString CapHelp;
QString CapInfo;
QString TxtDisclaimer;
QString TxtPhotoNotice;
// AccessibleTable fills these three, so they change with the language like the rest.
QString AccTileFaceDown;
QString AccTileFaceUp;
QString AccPlayTime;
// StorageTable fills this entry.
QString MsgResultKept;
// PauseTable fills these two.
QString CapPause;
QString TxtGoOnAfterPause;
// PhotoTable fills this entry and the 22 after it.
QString LblPhotos;
QString TxtBuiltInPhotos;
QString TxtFolderPhotos;
QString CapChooseFolder;
QString CapPhotoFolder;
QString TxtNoFolderChosen;
QString TxtOnePhoto;
QString TxtPhotoCount;
QString TxtPhotosCompleted;
QString TxtNoPhotosInFolder;
QString TxtSearchingPhotos;
QString TxtOneFileSkipped;
QString TxtFilesSkipped;
QString TxtFolderMissing;
QString TxtSkipUnreadable;
QString TxtSkipEmpty;
QString TxtSkipNotAnImage;
QString TxtSkipBroken;
QString TxtSkipTooLarge;
QString TxtSkipVanished;
QString TxtPreparingPhotos;
QString ColPhotos;
QString TxtOwnPhotos;

namespace {

// One row per entry: Texts is indexed by language code, so 0, 1 and 2 must stay in the order
// LangGerman, LangEnglish, LangSpanish. The literals are read as UTF-8 by ApplyTable, so the
// source must be saved as UTF-8 for the accented letters to survive. The count in each table's
// array type must equal its rows. More rows than the count fail to compile. Fewer rows leave
// zeroed rows whose Entry is null, and ApplyTable writes through Entry without a check.
struct TEntryTexts {
  QString* Entry;
  const char* Texts[3];  // German, English, Spanish
};

// clang-format off
const std::array<TEntryTexts, 45> Table{{
  {&MsgConfirmQuit,
   {"Möchten Sie das Tessaryn Puzzle wirklich beenden?",
    "Do you really want to finish Tessaryn Puzzle?",
    "¿Está seguro que quiere terminar Tessaryn Puzzle?"}},
  {&MsgConfirmAbort,
   {"Möchten Sie das Spiel wirklich beenden?",
    "Do you really want to finish the play?",
    "¿Está seguro que quiere terminar el juego?"}},
  {&MsgAlreadyRunning,
   {"Das Tessaryn Puzzle wurde bereits gestartet!",
    "Tessaryn Puzzle has already begun!",
    "¡Ya se ha iniciado el Tessaryn Puzzle!"}},
  {&HintNewGame,
   {"Neues Spiel starten (F5)",
    "New play (F5)",
    "Iniciar juego nuevo (F5)"}},
  {&HintAbortGame,
   {"Spiel abbrechen (ESC)",
    "Abort play (ESC)",
    "Cancelar juego (ESC)"}},
  {&HintHelp,
   {"Hilfe (F1)",
    "Help (F1)",
    "Ayuda (F1)"}},
  {&HintInfo,
   {"Information (F2)",
    "Information (F2)",
    "Información (F2)"}},
  {&HintHighscore,
   {"Highscoreliste (F3)",
    "Highscore list (F3)",
    "Lista de la puntuación maxima (F3)"}},
  {&HintSettings,
   {"Einstellungen (F4)",
    "Settings (F4)",
    "Configuración (F4)"}},
  {&HintExit,
   {"Beenden (Strg+X)",
    "Exit (Strg+X)",
    "Terminar (Strg+X)"}},
  {&MsgResultNotSaved,
   {"Die Spielerdaten konnten nicht gespeichert werden!",
    "Data could not be stored!",
    "¡No se pudieron  guardar los datos de los jugadores!"}},
  {&MsgNoPlayerData,
   {"Zugriff auf die Spielerdaten nicht möglich!",
    "Access to the player's data not possibly!",
    "¡No es posible el acceso a los datos de los jugadores!"}},
  {&MsgPlayTimeInvalid,
   {"Die Spielzeit konnte nicht übernommen werden!",
    "Play time could not be taken over!",
    "¡No se pudo  guardar la duración del juego!"}},
  {&TxtCongratulation,
   {"Glückwunsch!",
    "Congratulation!",
    "¡Enhorabuena!"}},
  {&TxtPuzzleSolved,
   {"Das Puzzle wurde gelöst.",
    "The puzzle was solved.",
    "Se ha solucionado el puzzle"}},
  {&LblYourPlayTime,
   {"Ihre Spielzeit:",
    "Your playing time:",
    "La duración de su juego:"}},
  {&TxtPlace,
   {"Platz",
    "Place",
    "Sitio"}},
  {&CapNewGame,
   {"Neues Spiel",
    "New play",
    "Juego nuevo"}},
  {&TxtEnterName,
   {"Bitte geben Sie Ihren Namen an oder wählen Sie einen Spielernamen aus der Liste.",
    "Request you give your name or you choose Player's names from the list.",
    "Por favor escriba su nombre o elija un nombre de jugador de la lista."}},
  {&LblName,
   {"Name:",
    "Name:",
    "Nombre"}},
  {&CapStartGame,
   {"Spiel starten",
    "Start play",
    "Iniciar juego"}},
  {&CapCancel,
   {"Abbrechen",
    "Cessation",
    "Cancelar"}},
  {&MsgNoName,
   {"Es wurde kein Name angegeben!",
    "No name was given!",
    "No se indicó nungún nombre!"}},
  {&CapHighscore,
   {"Highscore",
    "High score",
    "Puntuación máxima"}},
  {&ColRank,
   {"Rang",
    "Rank",
    "Rango"}},
  {&ColName,
   {"Name",
    "Name",
    "Nombre"}},
  {&ColDate,
   {"Datum",
    "Date",
    "Fecha"}},
  {&ColPlayTime,
   {"Spielzeit",
    "Time",
    "Juego"}},
  {&CapClearHighscore,
   {"Highscore löschen",
    "Clear high score",
    "Eliminar puntuación máxima"}},
  {&HintClearHighscore,
   {"Alle Einträge aus der Highscoreliste entfernen",
    "Remove all entries from the high score list",
    "Eliminar todas las entradas de la lista de la puntuación máxima"}},
  {&CapClose,
   {"Schließen",
    "Closing",
    "Cerrar"}},
  {&MsgConfirmClearHighscore,
   {"Sollen alle Highscore-Einträge gelöscht werden?",
    "Clear all high score entries?",
    "¿Quiere eliminar todas las entradas de la puntuación máxima?"}},
  {&MsgClearHighscoreFailed,
   {"Die Highscoreliste konnte nicht gelöscht werden!",
    "The high score list could not be extinguished!",
    "¡No se pudo  eliminar la lista de la puntuación máxima!"}},
  {&CapSettings,
   {"Einstellungen",
    "Settings",
    "Configuración"}},
  {&LblLanguage,
   {"Sprache:",
    "Language:",
    "Idioma"}},
  {&LangNameGerman,
   {"Deutsch",
    "German",
    "Alemán"}},
  {&LangNameEnglish,
   {"Englisch",
    "English",
    "Inglés"}},
  {&LangNameSpanish,
   {"Spanisch",
    "Spanish",
    "Español"}},
  {&CapSoundOn,
   {"Töne einschalten",
    "Sound on",
    "Activar sonidos"}},
  {&CapMusicOn,
   {"Hintergrundmusik abspielen",
    "Play background music",
    "Reproducir música de fondo"}},
  {&LblVolume,
   {"Lautstärke:",
    "Volume:",
    "Volumen"}},
  {&CapHelp,
   {"Hilfe",
    "Help",
    "Ayuda"}},
  {&CapInfo,
   {"Information",
    "Information",
    "Información"}},
  {&TxtDisclaimer,
   {"Es wird keine Haftung für Schäden übernommen, die sich aus der Nutzung dieses Produktes ergeben. Dies gilt auch für Daten- sowie Gewinnverluste jeglicher Art und deren Folgeschäden.",
    "It no liability for damages is assumed, to itself from the use of this product prove. This is also valid for overruns as well as profit losses of every kind and their secondary damages.",
    "No se asume ninguna responsabilidad por daños que resulten del uso de este producto. Esto también será aplicable para la pérdida de datos como de pérdida de beneficios de todo tipo y de sus daños posteriores."}},
  {&TxtPhotoNotice,
   {"Die Fotos, Bilder, Klänge und Schriften dieses Spiels stammen aus freien Quellen und werden unter ihren eigenen freien Lizenzen verwendet. Sie sind auf der Informationsseite der Hilfe und in den Credits aufgeführt.",
    "The photos, pictures, sounds and fonts of this game come from free sources and are used under their own free licences. They are listed on the information page of the help and in the credits.",
    "Las fotos, imágenes, sonidos y tipos de letra de este juego proceden de fuentes libres y se usan bajo sus propias licencias libres. Se indican en la página de información de la ayuda y en los créditos."}},
}};

// The placeholders keep the same numbers in every language, row as %1 and column as %2, so a
// single pair of arg() calls fills each translation correctly.
const std::array<TEntryTexts, 3> AccessibleTable{{
  {&AccTileFaceDown,
   {"Foto, Reihe %1, Spalte %2, verdeckt",
    "Photo, row %1, column %2, face down",
    "Foto, fila %1, columna %2, boca abajo"}},
  {&AccTileFaceUp,
   {"Foto, Reihe %1, Spalte %2, aufgedeckt",
    "Photo, row %1, column %2, face up",
    "Foto, fila %1, columna %2, boca arriba"}},
  {&AccPlayTime,
   {"Spielzeit %1",
    "Play time %1",
    "Tiempo de juego %1"}},
}};

// A single row, kept in its own table like the other groups. ApplyLanguage must apply every table,
// or this entry stays empty or in the previous language.
const std::array<TEntryTexts, 1> StorageTable{{
  {&MsgResultKept,
   {"Das Ergebnis ist vorgemerkt und wird gespeichert, sobald die Datenbank es annimmt: mit dem nächsten Ergebnis, beim Öffnen der Highscoreliste oder beim nächsten Start.",
    "The result is kept and will be stored as soon as the database takes it: with the next result, when the high score list opens, or at the next start.",
    "El resultado queda reservado y se guardará en cuanto la base de datos lo acepte: con el próximo resultado, al abrir la lista de la puntuación máxima o en el próximo inicio."}},
}};

// The go-on line names the keys P, Space and Return, and "P" is the same letter in all three
// languages.
const std::array<TEntryTexts, 2> PauseTable{{
  {&CapPause,
   {"Pause",
    "Paused",
    "Pausa"}},
  {&TxtGoOnAfterPause,
   {"Weiter mit P, Leertaste, Eingabe oder einem Klick auf das Spielfeld",
    "P, Space, Return or a click on the board goes on",
    "Siga con P, Espacio, Intro o un clic en el tablero"}},
}};

// TxtOnePhoto is a separate text because one photo is written without a number placeholder, while
// TxtPhotoCount takes the count as %1. TxtPreparingPhotos writes the total as a fixed 25, the
// number of tiles on the board.
const std::array<TEntryTexts, 23> PhotoTable{{
  {&LblPhotos,
   {"Fotos:",
    "Photos:",
    "Fotos:"}},
  {&TxtBuiltInPhotos,
   {"Eingebaute Fotos",
    "Built-in photos",
    "Fotos incluidas"}},
  {&TxtFolderPhotos,
   {"Fotos aus einem Ordner",
    "Photos from a folder",
    "Fotos de una carpeta"}},
  {&CapChooseFolder,
   {"Ordner …",
    "Folder …",
    "Carpeta …"}},
  {&CapPhotoFolder,
   {"Fotoordner wählen",
    "Choose a photo folder",
    "Elegir una carpeta de fotos"}},
  {&TxtNoFolderChosen,
   {"Kein Ordner gewählt",
    "No folder chosen",
    "Ninguna carpeta elegida"}},
  {&TxtOnePhoto,
   {"1 Foto",
    "1 photo",
    "1 foto"}},
  {&TxtPhotoCount,
   {"%1 Fotos",
    "%1 photos",
    "%1 fotos"}},
  {&TxtPhotosCompleted,
   {"%1: %2 eingebaute Fotos ergänzen das Spielfeld",
    "%1: %2 built-in photos complete the board",
    "%1: %2 fotos incluidas completan el tablero"}},
  {&TxtNoPhotosInFolder,
   {"keine Fotos in diesem Ordner",
    "no photos in this folder",
    "ninguna foto en esta carpeta"}},
  {&TxtSearchingPhotos,
   {"%1 bisher …",
    "%1 so far …",
    "%1 hasta ahora …"}},
  {&TxtOneFileSkipped,
   {"1 Datei übersprungen",
    "1 file skipped",
    "1 archivo omitido"}},
  {&TxtFilesSkipped,
   {"%1 Dateien übersprungen",
    "%1 files skipped",
    "%1 archivos omitidos"}},
  {&TxtFolderMissing,
   {"der Ordner ist nicht da: die eingebauten Fotos werden verwendet",
    "the folder is not there: built-in photos are used",
    "la carpeta no está: se usan las fotos incluidas"}},
  {&TxtSkipUnreadable,
   {"nicht lesbar",
    "cannot be read",
    "no se puede leer"}},
  {&TxtSkipEmpty,
   {"leere Datei",
    "empty file",
    "archivo vacío"}},
  {&TxtSkipNotAnImage,
   {"kein Bild",
    "not an image",
    "no es una imagen"}},
  {&TxtSkipBroken,
   {"beschädigt",
    "damaged",
    "dañado"}},
  {&TxtSkipTooLarge,
   {"zu groß",
    "too large",
    "demasiado grande"}},
  {&TxtSkipVanished,
   {"verschwunden",
    "gone",
    "desaparecido"}},
  {&TxtPreparingPhotos,
   {"Fotos werden vorbereitet %1/25",
    "Preparing photos %1/25",
    "Preparando fotos %1/25"}},
  {&ColPhotos,
   {"Fotos",
    "Photos",
    "Fotos"}},
  {&TxtOwnPhotos,
   {"Eigene Fotos",
    "Own photos",
    "Fotos propias"}},
}};
// clang-format on

void ApplyTable(std::span<const TEntryTexts> rows, int code) {
  // Texts[code] is indexed without a bounds check, so code must already be 0 … 2. Both
  // ApplyLanguage overloads guarantee this through LanguageOrGerman. Each call overwrites every
  // entry of the rows, so applying a second language replaces the first completely.
  for (const TEntryTexts& row : rows) *row.Entry = QString::fromUtf8(row.Texts[code]);
}

}  // namespace

// Only 0, 1 and 2 pass unchanged. For example, −1 and 7 both become 0 (German), while 2 stays
// Spanish.
int LanguageOrGerman(int code) {
  return code >= LangGerman && code <= LangSpanish ? code : LangGerman;
}

// Only the first, most wanted language counts. On an empty list, value(0) gives an empty string,
// which ends as English.
int LanguageOfDesktop(const QStringList& uiLanguages) {
  const QString first = uiLanguages.value(0).toLower();
  // The language part ends at the first "-", "_", "." or "@". If none is found, indexOf gives −1
  // and left(−1) keeps the whole string. For example, "de-AT" gives "de", "es_ES.UTF-8" gives
  // "es", and "c" stays "c". The toLower above makes "DE-de" count as German too.
  const QString language = first.left(first.indexOf(QRegularExpression(QStringLiteral("[-_.@]"))));
  if (language == QLatin1String("de")) return LangGerman;
  if (language == QLatin1String("es")) return LangSpanish;
  // Every other code lands here, including "en", "c", "posix" and the empty string.
  return LangEnglish;
}

// QLocale::system().uiLanguages() lists the desktop's languages most wanted first, the order
// LanguageOfDesktop expects.
int DesktopLanguage() { return LanguageOfDesktop(QLocale::system().uiLanguages()); }

void ApplyLanguage(int code) {
  // The code is clamped first, so ApplyTable never indexes past the three texts of a row.
  code = LanguageOrGerman(code);
  // Each entry lives in exactly one table, so the order of these five calls does not matter.
  // Leaving one out would leave that table's entries unchanged.
  ApplyTable(Table, code);
  ApplyTable(AccessibleTable, code);
  ApplyTable(StorageTable, code);
  ApplyTable(PauseTable, code);
  ApplyTable(PhotoTable, code);
}

// Without SetupData this does nothing: the entries keep their present texts, or stay empty if no
// language has been applied yet.
void ApplyLanguage() {
  if (SetupData) ApplyLanguage(SetupData->Lang);
}

QString TileAccessibleName(int row, int column, bool faceUp) {
  // arg() replaces the lowest-numbered placeholder first, so row goes into %1 and column into %2.
  // For example, row 2, column 3, face up in English gives "Photo, row 2, column 3, face up".
  return (faceUp ? AccTileFaceUp : AccTileFaceDown).arg(row).arg(column);
}

// In English, "00:12:34" gives "Play time 00:12:34".
QString PlayTimeAccessibleName(const QString& playTime) { return AccPlayTime.arg(playTime); }

QString HintWithoutKey(const QString& hint) {
  // Matches one bracket group with no brackets inside it at the very end of the text, together
  // with the white space around it. It is static, so it is built once. Only the last group goes:
  // "a (b) (c)" gives "a (b)". A hint with no brackets at its end comes back unchanged. For
  // example, "Beenden (Strg+X)" gives "Beenden".
  static const QRegularExpression key(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  return QString(hint).remove(key);
}
