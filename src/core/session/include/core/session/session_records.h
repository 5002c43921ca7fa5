// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// Where the user works: the current firm and owner, the logged-in user, the
// database connection, the working month and the program's constants. Plain
// globals, created empty before the first window and overwritten field by
// field by the login, the context switch and the month change. Dates that the
// program keeps as "0" until they are set are null QDates here.
namespace qx {

struct TAktualnaFirma {
    int Id = 0;
    QString Nazwa;
    QString NazwaPelna;
    QString AdresPelny;
    QString Miejscowosc;
    QString AdresUlica;
    QString KodPocztowy;
    QString NazwaBanku;
    QString NumerRachunku;
    QString EMail;
    bool PlatnikVAT = false;
    int IdRodzaju = 0;
    int IdRachunku = 0;
    QString NIP;
    int RCA = 0;
    int MalyPodatnik = 0;
    int KwartalnyVAT = 0;
    int KwartalnyVATUE = 0;   // EU summary returns quarterly in the working month
    int Rozliczanie = 0;
    int OsobaFizyczna = 0;
    QString KatalogDokumentow;
    int Ksiega2007 = 0;
    QDate DataZakonczeniaDzialalnosci;
    int SposobKsiegowaniaMarzy = 0;
    int VATDrukujMiesiecznie = 0;
    std::array<int, 3> Odpowiedzialni{};   // zakres 6, 1 and 2
    QDate Miesiac24d;
    int Auto24D = 0;
};

struct TAktualnyUdzialowiec {
    int Id = 0;
    QString Nazwisko;
    QString Imie1;
    QString Imie2;
    QString NIP;
    QString KatalogDokumentow;
    int SposobRozliczania = 0;
    QString EMail;
};

struct TAktualnyUzytkownik {
    int Id = 0;
    QString Login;
    QString Imie;
    QString Nazwisko;
    QString Telefon;
    QString Stanowisko;
    QString HasloS;
    bool Administrator = false;
    bool ZwyklyUzytkownik = false;
    bool OperacjeBezposrednie = false;
};

struct TAktualnePolaczenie {
    QString ProcesHosta;
    QString NazwaSerwera;
    QString NazwaHosta;
};

extern TAktualnaFirma AktualnaFirma;
extern TAktualnyUdzialowiec AktualnyUdzialowiec;
extern TAktualnyUzytkownik AktualnyUzytkownik;
extern TAktualnePolaczenie AktualnePolaczenie;

// The working month; both dates null until a firm or owner becomes current.
extern QDate AktualnyMiesiac;
extern std::uint16_t AktualnyMiesiacNr;
extern std::uint16_t AktualnyRok;
extern QDate AktualnyKoniecMiesiaca;

// The context the next window takes over.
extern int KontekstOkna;
extern QString KontekstOknaTekst;

// Captions used by position: VAT-7 variants 0..5, VAT types 0..10.
extern const QStringList NazwyWariantowVAT7;
extern const QStringList NazwyTypowVAT;

// The name servers and sibling programs see (a session's application name).
extern const QString ProgramTitle;
// The program's name in what a user reads and in the files it writes.
extern const QString NazwaProgramu;
extern const QString ProgramVersion;
extern const QString KodProgramu;
extern const QString NazwaPlikuUstawien;
extern const QString NazwaPlikuSiatek;
extern const QString ProceduraNowegoId;

} // namespace qx
