// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/settings.h"

#include "archive/names.h"
#include "core/data/data_module.h"
#include "core/settings/program_options.h"
#include "platform/db/database.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstdlib>

namespace qx::archive {

TUstawieniaArchiwizacji UstawieniaZOpcji(const TOpcjeProgramu& o)
{
    TUstawieniaArchiwizacji u;
    u.UruchomArchiwizator = o.UruchomArchiwizator != 0;
    u.InterwalArchiwizacji = std::abs(o.InterwalArchiwizacji);
    u.InterwalArchiwizacjiN = std::abs(o.InterwalArchiwizacjiN);
    u.AutoArchiwum = o.AutoArchiwum != 0;
    u.KatalogArchiwum = o.KatalogArchiwum;
    u.Kompresja = o.Kompresja;
    u.UwierzytelnianieNaSerwerze = o.UwierzytelnianieNaSerwerze;
    u.ServerLogin = o.ServerLogin;
    u.CzescStalaArchiwum = o.CzescStalaArchiwum;
    u.NazwaBazyWArchiwum = o.NazwaBazyWArchiwum != 0;
    u.DataICzasWNazwieArchiwum = o.DataICzasWNazwieArchiwum != 0;
    u.NIPWNazwieArchiwum = o.NIPWNazwieArchiwum != 0;
    u.NIPFirmy = o.NIPFirmy;
    u.HasloArchiwum = o.HasloArchiwum;
    u.UsuwajArchiwa = o.UsuwajArchiwa != 0;
    u.UsuwajArchiwaN = std::abs(o.UsuwajArchiwaN);
    u.ZostawKopie = std::abs(o.ZostawKopie);
    u.AutoUsuwaj = o.AutoUsuwaj != 0;
    return u;
}

void ZapiszDoOpcji(const TUstawieniaArchiwizacji& u, TOpcjeProgramu& o)
{
    o.UruchomArchiwizator = u.UruchomArchiwizator ? 1 : 0;
    o.InterwalArchiwizacji = u.InterwalArchiwizacji;
    o.InterwalArchiwizacjiN = u.InterwalArchiwizacjiN;
    o.AutoArchiwum = u.AutoArchiwum ? 1 : 0;
    o.KatalogArchiwum = u.KatalogArchiwum;
    o.Kompresja = u.Kompresja;
    o.UwierzytelnianieNaSerwerze = u.UwierzytelnianieNaSerwerze;
    o.ServerLogin = u.ServerLogin;
    o.CzescStalaArchiwum = u.CzescStalaArchiwum;
    o.NazwaBazyWArchiwum = u.NazwaBazyWArchiwum ? 1 : 0;
    o.DataICzasWNazwieArchiwum = u.DataICzasWNazwieArchiwum ? 1 : 0;
    o.NIPWNazwieArchiwum = u.NIPWNazwieArchiwum ? 1 : 0;
    o.NIPFirmy = u.NIPFirmy;
    o.HasloArchiwum = u.HasloArchiwum;
    o.UsuwajArchiwa = u.UsuwajArchiwa ? 1 : 0;
    o.UsuwajArchiwaN = u.UsuwajArchiwaN;
    o.ZostawKopie = u.ZostawKopie;
    o.AutoUsuwaj = u.AutoUsuwaj ? 1 : 0;
    if (!u.UruchomArchiwizator) {
        o.InterwalArchiwizacji = -std::abs(u.InterwalArchiwizacji);
        o.InterwalArchiwizacjiN = -std::abs(u.InterwalArchiwizacjiN);
        o.AutoArchiwum = 0;
    }
    if (!u.UsuwajArchiwa) {
        o.UsuwajArchiwaN = -std::abs(u.UsuwajArchiwaN);
        o.ZostawKopie = -std::abs(u.ZostawKopie);
    }
}

void UstawZalecane(TUstawieniaArchiwizacji& u, int liczbaUzytkownikow)
{
    u.InterwalArchiwizacjiN = 60 * liczbaUzytkownikow;
    u.InterwalArchiwizacji = 2;
    u.UruchomArchiwizator = true;
    u.AutoArchiwum = false;
    u.AutoUsuwaj = false;
    u.UwierzytelnianieNaSerwerze = 1;
    u.Kompresja = 6;
    u.NIPWNazwieArchiwum = true;
    u.DataICzasWNazwieArchiwum = true;
    u.NazwaBazyWArchiwum = true;
}

int LiczbaUzytkownikow(TDataM& dm)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = dm.SessionDatabase()->route(qx::db::LogicalConnection::Browse)
                     .exec(QStringLiteral("SELECT COUNT(*) FROM RV_UZYTKOWNIK"));
        return r.eof() ? 0 : r.value(0).toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

void ZapiszUstawieniaWBazie(TDataM& dm)
{
    static const char* const klucze[] = {
        "AutoArchiwum", "AutoUsuwaj", "CzescStalaArchiwum", "DataICzasWNazwieArchiwum", "HasloArchiwum",
        "InterwalArchiwizacji", "InterwalArchiwizacjiN", "KatalogArchiwum", "Kompresja", "NazwaBazyWArchiwum",
        "NIPFirmy", "NIPWNazwieArchiwum", "ServerLogin", "UruchomArchiwizator",
        "UruchomPulpitInformacyjnyNaStarcie", "UsuwajArchiwa", "UsuwajArchiwaN", "UsuwajHistorie",
        "UwierzytelnianieNaSerwerze", "ZostawKopie"};
    qx::db::Transaction t(dm.EditConnection.Physical());
    for (const char* k : klucze)
        ZapiszOpcjeProgramu(dm, QString::fromLatin1(k));
}

QString DopiszBlad(const QString& bledy, const QString& komunikat)
{
    return bledy + komunikat;
}

QString SprawdzParametryArchiwizacji(TDataM& dm, const TUstawieniaArchiwizacji& u, bool zRamki)
{
    QString bledy;
    const QString nazwa = UtworzNazweArchiwum(dm, u.NIPFirmy, u.NIPWNazwieArchiwum, u.CzescStalaArchiwum,
                                              u.DataICzasWNazwieArchiwum, u.NazwaBazyWArchiwum);
    // The program's own folder is made when first needed; one the user
    // named must exist.
    if (!u.KatalogArchiwum.isEmpty() && u.KatalogArchiwum == DomyslnyKatalogArchiwum())
        QDir().mkpath(u.KatalogArchiwum);
    const QFileInfo katalog(u.KatalogArchiwum);
    if (u.KatalogArchiwum.isEmpty() || !katalog.isDir())
        bledy = DopiszBlad(bledy, QStringLiteral(" - wskazany katalog dla archiwum nie istnieje."));
    else if (!SprawdzPrawoZapisuWKatalogu(u.KatalogArchiwum))
        bledy = DopiszBlad(bledy, QStringLiteral(" - brak wystarczających uprawnień do katalogu ") + u.KatalogArchiwum
                                      + QStringLiteral(" wskazanego jako docelowy dla archiwum."));
    if (nazwa.isEmpty())
        bledy = DopiszBlad(
            bledy, QStringLiteral(" - nazwa pliku archiwum nie może być pusta. Zaznacz w parametrach archiwizacji "
                                  "któreś z pól opcji w panelu \"Nazwa archiwum\" lub wypełnij pole \"Część stała "
                                  "nazwy \", zapisz te ustawienia i uruchom ponownie archiwizację."));
    if (bledy.isEmpty())
        return bledy;
    return bledy
         + (zRamki ? QStringLiteral("\r\n\r\nPrzejdź do ustawień archiwizacji i skoryguj odpowiednie pola a następnie "
                                    "spróbuj ponownie.")
                   : QStringLiteral("\r\n\r\nPrzejdź do ustawień archiwizacji, skoryguj odpowiednie pola, KONIECZNIE "
                                    "zapisz konfigurację a następnie spróbuj ponownie."));
}

} // namespace qx::archive
