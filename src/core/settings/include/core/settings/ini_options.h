// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/settings/ini_file.h"
#include <QChar>
#include <functional>

// The sections "Kolory" and "Inne" of the user's pelto.ini in program-wide
// variables: colours (Windows 0x00BBGGRR as integers), data-entry habits,
// CSV separators, the task alert and the window list. The windows read the
// variables (the grid's class-wide colours, the form header bar, the filter
// trees, ...); the main window keeps the window list's state in them before
// WriteIniOptions and applies them after ReadIniOptions.
namespace qx {

struct TOpcjeIni {
    // "Kolory"
    int Skroty = 32768;
    int AktywneTlo = 16711679;
    int BrowserLiniaNieparzysta = 13828073;
    int BrowserLiniaParzysta = 16317178;
    int BrowserLiniaNieparzysta2 = 16773864;
    int BrowserLiniaParzysta2 = 14286847;
    int BrowserTlo = 16711679;
    int BrowserAktywneZaznaczenie = 0;
    int BrowserNieaktywneZaznaczenie = 8421504;
    int BrowserZnacznik = 10;
    int BrowserSortowanie = 0;          // the descending arrow's image
    int BrowserSortowanieRosnaco = 1;   // the ascending one: the next image
    int Belka = 13164957;
    int DrzewkoTlo = 16711679;
    bool PasekNarzedziWzorek = false;
    bool DodanieKopiuje = true;
    bool DodanieKopiujeDaty = false;
    bool KorelacjaDatWZapisie = false;
    bool AdresSiedzibyNaPIT5 = false;
    int KontoFirmyWgDaty = 0;
    QChar CSVListSeparator;             // the three: none until ReadIniOptions
    QChar CSVDecimalSeparator;
    QChar CSVDateSeparator;
    bool CSVOtworz = true;
    bool NumerujRecznie = false;
    int TylkoWlasneFirmy = 0;
    int OpcjeUruchamianiaAlertu = 2;
    int Wheel = 1;

    // "Inne"
    int ListaOkienSzerokosc = 0;        // the window list's height in pixels
    bool ListaOkienWidoczna = true;
    bool ListaOkienIkonyWidoczne = true;
    bool JednoOknoWatku = true;         // the browser-reuse flag
};

extern TOpcjeIni OpcjeIni;

// The system's separators: the current decimal separator, the list
// separator that goes with it (";" beside a decimal comma, otherwise ","),
// and "-" of the ISO dates the program shows.
QChar SystemowySeparatorListy();
QChar SystemowySeparatorDziesietny();
QChar SystemowySeparatorDaty();

// A separator as stored: empty, or beginning with a blank, gives the
// system's separator, anything else its first character.
QChar SeparatorZTekstu(const QString& text, QChar systemSeparator);

// What the windows read and write themselves inside the two operations:
// the main window's toolbar layout and the print options. Unset: nothing.
struct TCzytelnicyIni {
    std::function<void(IniFile&)> CzytajUkladPaskow;
    std::function<void(IniFile&)> ZapiszUkladPaskow;
    std::function<void(IniFile&)> WczytajOpcjeDrukowania;
    std::function<void(IniFile&)> ZapiszOpcjeDrukowania;
};
extern TCzytelnicyIni CzytelnicyIni;

// Reads "Kolory" and "Inne" of UserIni into OpcjeIni (a missing key or a
// text that is not a number gives the default; the window list keeps its
// current state by default), then lets the main window and the print
// options read theirs.
void ReadIniOptions();
// Writes the same keys from OpcjeIni, and "SprawdzanieIZatwierdzanie" with
// the program-wide "WylaczSprawdzanieIZatwierdzanie".
void WriteIniOptions();

} // namespace qx
