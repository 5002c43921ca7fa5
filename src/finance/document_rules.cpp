// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/document_rules.h"
#include "book/settlement/settlement.h"
#include "core/messages/emess_out.h"
#include "core/rights/locked_periods.h"
#include "finance/financial_documents.h"
#include <utility>

namespace qx::finance {

TNowyDokumentFinansowy NowyDokumentFinansowy;
bool DF_DrukujPoDodaniu = false;
bool DF_DrukujPoAktualizacji = false;
bool DF_ZeZestawienia = false;

TNowyDokumentFinansowy WezNowyDokumentFinansowy()
{
    return std::exchange(NowyDokumentFinansowy, TNowyDokumentFinansowy{});
}

// The callers below this library read the flag where they can see it.
bool DF_Drukuj()
{
    return qx::book::DrukujDokumentFinansowyPoDodaniu;
}

void UstawDF_Drukuj(bool drukuj)
{
    qx::book::DrukujDokumentFinansowyPoDodaniu = drukuj;
}

QStringList TListaTypow::Podpisy() const
{
    QStringList l;
    if (Tryb == 0 || Tryb == 2)
        for (int t = PrzelewWychodzacy; t <= Kompensata; ++t)
            l << NazwaTypu(t);
    if (Tryb == 0 || Tryb == 1)
        for (int t = PrzelewPrzychodzacy; t <= KompensataPrzychodzaca; ++t)
            l << NazwaTypu(t);
    return l;
}

void TListaTypow::UstawListeTypow(int tryb)
{
    const int biezacy = Pozycja < 0 ? 0 : Tryb;
    if (Pozycja >= 0) {
        if (biezacy == 0 && tryb == 1)
            Pozycja -= 5;
        else if (biezacy == 1 && tryb == 0)
            Pozycja += 5;
    }
    Tryb = tryb;
    if (Pozycja < 0 || Pozycja >= Podpisy().size())
        Pozycja = -1;
}

int TListaTypow::PobierzTypDokumentu() const
{
    if (Pozycja < 0)
        return Tryb == 1 ? 100 : 0;
    if (Tryb == 1)
        return Pozycja + 101;
    if (Tryb == 2)
        return Pozycja + 1;
    return Pozycja <= 4 ? Pozycja + 1 : Pozycja + 96;
}

void TListaTypow::UstawTypDokumentu(int idTypu)
{
    if (Tryb == 1)
        Pozycja = idTypu - 101;
    else if (Tryb == 2)
        Pozycja = idTypu - 1;
    else
        Pozycja = idTypu > 100 ? idTypu - 96 : idTypu - 1;
    if (Pozycja < 0 || Pozycja >= Podpisy().size())
        Pozycja = -1;
}

int TListaTypow::TrybDlaTypu(int idTypu)
{
    if (idTypu >= 1 && idTypu <= 100)
        return 2;
    return idTypu > 100 ? 1 : 0;
}

namespace {

struct Pole {
    QString TCiagPodatkowy::*pole;
    int szerokosc;
};

const Pole Pola[] = {{&TCiagPodatkowy::NIP, 14},      {&TCiagPodatkowy::Typ, 1},
                     {&TCiagPodatkowy::Rok, 2},       {&TCiagPodatkowy::TypOkresu, 1},
                     {&TCiagPodatkowy::NrOkresu, 2},  {&TCiagPodatkowy::NrOkresu2, 2},
                     {&TCiagPodatkowy::Symbol, 6},    {&TCiagPodatkowy::Identyfikacja, 21}};

constexpr int DlugoscCiagu = 49;

} // namespace

QString TCiagPodatkowy::Zbuduj() const
{
    TCiagPodatkowy c = *this;
    // A NIP, REGON or PESEL goes in by its digits ("PL 123-456-32-18").
    if (c.Typ == u"N" || c.Typ == u"R" || c.Typ == u"P") {
        QString cyfry;
        for (QChar z : std::as_const(c.NIP))
            if (z.isDigit())
                cyfry += z;
        c.NIP = cyfry;
    }
    QString s;
    for (const Pole& p : Pola)
        s += (c.*p.pole).leftJustified(p.szerokosc, u' ');
    return s;
}

TCiagPodatkowy TCiagPodatkowy::Wczytaj(const QString& tekst)
{
    TCiagPodatkowy c;
    if (tekst.size() != DlugoscCiagu)
        return c;
    int od = 0;
    for (const Pole& p : Pola) {
        c.*p.pole = tekst.mid(od, p.szerokosc).trimmed();
        od += p.szerokosc;
    }
    return c;
}

TCiagPodatkowy TCiagPodatkowy::NaMiesiac(const QDate& miesiac)
{
    TCiagPodatkowy c;
    c.Rok = QString::number(miesiac.year() % 100).rightJustified(2, u'0');
    c.NrOkresu = QString::number(miesiac.month()).rightJustified(2, u'0');
    return c;
}

bool SymbolUdzialowca(const QString& symbol)
{
    return symbol == u"PIT5" || symbol == u"PIT5L" || symbol == u"ZPIT5L" || symbol == u"ZPIT5";
}

namespace {

WynikSprawdzenia sprawdz(const TDaneDoSprawdzenia& d)
{
    if (d.Kwota == Currency())
        return WynikSprawdzenia::Kwota;
    const QString nazwa = d.NazwaPlatnika.trimmed();
    if ((nazwa.isEmpty() || nazwa == u"[Wybierz]") && d.IdTypu != PlatnoscWychodzaca
        && d.IdTypu != PlatnoscPrzychodzaca && !d.ZeZestawienia)
        return WynikSprawdzenia::Odbiorca;
    if (d.Tytulem.isEmpty())
        return WynikSprawdzenia::Tytul;
    if (d.IdTypu == 0 || d.IdTypu == 100)
        return WynikSprawdzenia::Typ;
    if (d.IdRachunku == 0
        && (d.IdTypu == PrzelewWychodzacy || d.IdTypu == PrzelewPrzychodzacy || d.IdTypu == ZaplataPrzychodzaca))
        return WynikSprawdzenia::RachunekFirmy;
    const QString rachunek = d.RachunekPlatnika.trimmed();
    if ((rachunek.isEmpty() || rachunek == u"[Wybierz]")
        && (d.IdTypu == PrzelewWychodzacy || d.IdTypu == ZaplataWychodzaca))
        return WynikSprawdzenia::RachunekOdbiorcy;
    return WynikSprawdzenia::Dobrze;
}

QString komunikat(WynikSprawdzenia w)
{
    switch (w) {
    case WynikSprawdzenia::Kwota: return QStringLiteral("Musisz wpisać Kwotę !");
    case WynikSprawdzenia::Odbiorca: return QStringLiteral("Musisz wybrać Odbiorcę !");
    case WynikSprawdzenia::Tytul: return QStringLiteral("Musisz wpisać jakiś tekst w tytułem !");
    case WynikSprawdzenia::Typ: return QStringLiteral("Musisz wybrać typ operacji !");
    case WynikSprawdzenia::RachunekFirmy: return QStringLiteral("Musisz wybrać rachunek firmy !");
    case WynikSprawdzenia::RachunekOdbiorcy: return QStringLiteral("Musisz wybrać rachunek odbiorcy !");
    case WynikSprawdzenia::Blokada:
    case WynikSprawdzenia::Dobrze: break;
    }
    return {};
}

} // namespace

TWynikSprawdzenia SprawdzDokument(const TDaneDoSprawdzenia& d)
{
    try {
        SprawdzBlokadeDat(d.IdFirmy, d.StaraData, d.Data);
    } catch (const EMessOut& e) {
        return {WynikSprawdzenia::Blokada, e.message()};
    }
    const WynikSprawdzenia w = sprawdz(d);
    return {w, komunikat(w)};
}

} // namespace qx::finance
