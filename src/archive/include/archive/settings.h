// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The archiving settings as the settings frame and the wizard hold them
// (intervals as absolute values), their way into and out of the program-wide
// options (a switched-off interval is kept negative) and the validation
// before an archive is made.
namespace qx {

class TDataM;
struct TOpcjeProgramu;

namespace archive {

struct TUstawieniaArchiwizacji {
    bool UruchomArchiwizator = true;
    int InterwalArchiwizacji = 7;
    int InterwalArchiwizacjiN = 100;
    bool AutoArchiwum = false;
    QString KatalogArchiwum;
    int Kompresja = 7;
    int UwierzytelnianieNaSerwerze = 1;
    QString ServerLogin;
    QString CzescStalaArchiwum;
    bool NazwaBazyWArchiwum = true;
    bool DataICzasWNazwieArchiwum = true;
    bool NIPWNazwieArchiwum = true;
    QString NIPFirmy;
    QString HasloArchiwum;
    bool UsuwajArchiwa = true;
    int UsuwajArchiwaN = 30;
    int ZostawKopie = 5;
    bool AutoUsuwaj = false;
};

// The options as shown: absolute values.
TUstawieniaArchiwizacji UstawieniaZOpcji(const TOpcjeProgramu& o);
// Into the options: a reminder switched off stores both intervals negated
// and no automatic archive; deletion proposals switched off store the age
// and the keep count negated.
void ZapiszDoOpcji(const TUstawieniaArchiwizacji& u, TOpcjeProgramu& o);

// The recommended values over the current ones: 60 entries per program
// user, 2 days, reminder on, nothing automatic, the session's login,
// compression 6, every name part.
void UstawZalecane(TUstawieniaArchiwizacji& u, int liczbaUzytkownikow);
// The program's users; 0 when the count fails.
int LiczbaUzytkownikow(TDataM& dm);

// The keys the frame's save stores, in their order, from the options.
void ZapiszUstawieniaWBazie(TDataM& dm);

QString DopiszBlad(const QString& bledy, const QString& komunikat);

// The errors that keep an archive from being made, empty when none; the
// frame's values end with the frame's closing sentence, the saved ones with
// the one that says to save the configuration.
QString SprawdzParametryArchiwizacji(TDataM& dm, const TUstawieniaArchiwizacji& u, bool zRamki);

} // namespace archive
} // namespace qx
