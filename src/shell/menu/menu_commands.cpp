// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu/menu_commands.h"

#include "handlers.h"

#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/data/scoped.h"
#include "core/history/sql_recording.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_operations.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "reports/help.h"

#include <QHash>

namespace qx {

TUslugiMenu UslugiMenu;

namespace {

QHash<QString, FunkcjaMenu>& funkcje()
{
    static QHash<QString, FunkcjaMenu> f;
    return f;
}

TDataM& dm()
{
    if (!DataM)
        throw EMessOut(QStringLiteral("Brak połączenia z bazą danych."));
    return *DataM;
}

// The right of the item, for the current firm or owner; throws on refusal.
void sprawdzPrawo(const TPozycjaMenu& p)
{
    if (p.Prawo[0] != '\0')
        SprawdzUprawnienie(QString::fromLatin1(p.Prawo), true, 0);
}

int obrazek(const TPozycjaMenu& p)
{
    return UslugiMenu.IndeksObrazka.wywolajLub(p.Obrazek, p.NazwaQ());
}

int kontekst(const TPozycjaMenu& p)
{
    return p.Kontekst == KontekstBiezacegoUdzialowca ? AktualnyUdzialowiec.Id : p.Kontekst;
}

void otworzListe(const TPozycjaMenu& p, int typ)
{
    OpenBrowser(typ, kontekst(p), nullptr, obrazek(p));
}

// Whether the type has an edit form yet; says so when it has none, before
// its record is read.
bool formularzDostepny(int typ)
{
    const auto& r = ObjectTypeRegistry::instance();
    const auto* forma = r.editForm(typ);
    const auto* wlasna = r.editRunner(typ);
    if ((forma && *forma) || (wlasna && *wlasna))
        return true;
    PokazKomunikat(KomunikatBrakuFunkcji(typ), QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    return false;
}

// The firm's settings row (rv_dane_firmy): added through the form when the
// firm has none yet, else edited.
void ustawieniaFirmy(int typFormatki)
{
    if (!formularzDostepny(typFormatki))
        return;
    TDataM& d = dm();
    const int firma = AktualnaFirma.Id;
    bool jest = false;
    {
        Tex q(QStringLiteral("select id from rv_dane_firmy where id = ") + QString::number(firma));
        jest = !q.Eof();
    }
    if (!jest)
        AddRecord(d, typFormatki, nullptr, &d.EditCommand, false, true);
    else
        EditRecord(d, typFormatki, nullptr, &d.EditCommand, true, QString::number(firma), true);
}

} // namespace

QString KomunikatFunkcjaNiedostepna()
{
    return NiedostepnaFunkcja;
}

void ZarejestrujFunkcjeMenu(const QString& nazwa, FunkcjaMenu funkcja)
{
    if (funkcja)
        funkcje().insert(nazwa, std::move(funkcja));
    else
        funkcje().remove(nazwa);
}

bool UruchomFunkcjeMenu(const QString& nazwa, int argument)
{
    const auto it = funkcje().constFind(nazwa);
    if (it == funkcje().constEnd()) {
        PokazNiedostepnaFunkcje();
        return false;
    }
    const FunkcjaMenu f = it.value();   // the function may register others
    f(argument);
    return true;
}

void UsunFunkcjeMenu()
{
    funkcje().clear();
}

void UruchomPozycje(const TPozycjaMenu& p)
{
    if (!p.MaObsluge())
        return;
    if (p.Obsluga) {
        p.Obsluga(p);
        return;
    }
    sprawdzPrawo(p);
    otworzListe(p, p.Lista);
}

bool UruchomPozycjeMenu(const QString& nazwa)
{
    const TPozycjaMenu* p = ZnajdzPozycjeMenu(nazwa);
    if (!p)
        return false;
    UruchomPozycje(*p);
    return true;
}

bool UstawZdarzenieKsiegowania(const QString& komunikat, const std::function<int()>& zdarzenie)
{
    PokazKomunikat(komunikat, QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
    return UruchomPozycjeMenu(QStringLiteral("mParametryKsiegowania")) && zdarzenie() != 0;
}

void ZapiszDateArchiwizacji(const QDate& data)
{
    dm().EditConnection.Execute(
        QStringLiteral("update RV_USTAWIENIA_SYSTEMOWE set Wartosc = ? where NazwaOpcji = 'DataOstatniejArchiwizacji'"),
        qx::db::Params(QVariantList{data.toString(QStringLiteral("yyyyMMdd"))}));
    OpcjeProgramu.DataOstatniejArchiwizacji = data;
}

namespace menu {

void Funkcja(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    UruchomFunkcjeMenu(p.NazwaQ(), p.Argument);
}

void Deklaracja(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    UruchomFunkcjeMenu(QStringLiteral("OtworzDeklaracje"), p.Argument);
}

void UstawieniaFirmy(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    ustawieniaFirmy(p.Argument);
}

void RejestrUdzialowca(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    if (FindOpenBrowser(29, 0, -1))
        return;
    UruchomFunkcjeMenu(QStringLiteral("TFEwidencjaB"));
}

void ParametrILista(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    TListaParametrow::Dodaj(QString::fromLatin1(p.Parametr), p.Argument);
    otworzListe(p, p.Lista);
}

void Edycja(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    if (!formularzDostepny(p.Argument))
        return;
    TDataM& d = dm();
    EditRecord(d, p.Argument, nullptr, &d.EditCommand, true, QStringLiteral("1"), true);
}

void ProgramZewnetrzny(const TPozycjaMenu& p)
{
    // The maintenance side starts the sibling program when it is wired in;
    // it asks the item's right itself (counted once).
    if (funkcje().contains(p.NazwaQ())) {
        UruchomFunkcjeMenu(p.NazwaQ(), p.Argument);
        return;
    }
    sprawdzPrawo(p);
    PokazKomunikat(QStringLiteral("Program ") + QString::fromLatin1(p.Parametr)
                       + QStringLiteral(" nie jest zainstalowany na tym komputerze."),
                   QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
}

void PulpitInformacyjny(const TPozycjaMenu&)
{
    UruchomFunkcjeMenu(QStringLiteral("mPulpitInformacyjny"));
}

void WyborFirmy(const TPozycjaMenu&)
{
    UslugiMenu.WybierzFirme.wywolaj();
}

void WyborUdzialowca(const TPozycjaMenu&)
{
    UslugiMenu.WybierzUdzialowca.wywolaj();
}

void PonowneWejscie(const TPozycjaMenu&)
{
    UslugiMenu.PonowneWejscie.wywolaj();
}

void DoPrzodu(const TPozycjaMenu&)
{
    UslugiMenu.DoPrzodu.wywolaj();
}

void Wstecz(const TPozycjaMenu&)
{
    UslugiMenu.Wstecz.wywolaj();
}

void KoniecPracy(const TPozycjaMenu&)
{
    UslugiMenu.Zamknij.wywolaj();
}

void Wyjscie(const TPozycjaMenu&)
{
    UslugiMenu.ZmienKontekst.wywolaj(KontekstProgramu, -1, true);
}

void PrzesunMiesiac(const TPozycjaMenu&)
{
    UslugiMenu.PrzesunMiesiac.wywolaj();
}

void AktualnyMiesiac(const TPozycjaMenu&)
{
    UslugiMenu.PokazMenuMiesiaca.wywolaj();
}

void Zapisy(const TPozycjaMenu& p)
{
    if (AktualnaFirma.IdRodzaju == -1) {
        PokazKomunikat(QStringLiteral("Nie określono rodzaju działalności na rok ") + QString::number(AktualnyRok)
                           + QStringLiteral(". Przeglądarka nie może być uruchomiona."),
                       QStringLiteral("Błąd "), MB_ICONERROR | MB_OK);
        return;
    }
    otworzListe(p, 8);
}

void DaneFirmy(const TPozycjaMenu&)
{
    if (!formularzDostepny(3))
        return;
    TDataM& d = dm();
    const int firma = AktualnaFirma.Id;
    TListaParametrow::Dodaj(QStringLiteral("NotFromBrowser"), 1);
    if (EditRecord(d, 3, nullptr, &d.EditCommand, true, QString::number(firma), true))
        UslugiMenu.ZmienKontekst.wywolaj(KontekstFirmy, firma, false);
}

void DaneOsobowe(const TPozycjaMenu&)
{
    if (!formularzDostepny(1))
        return;
    TDataM& d = dm();
    const int udzialowiec = AktualnyUdzialowiec.Id;
    if (EditRecord(d, 1, nullptr, &d.EditCommand, true, QString::number(udzialowiec), true))
        UslugiMenu.ZmienKontekst.wywolaj(KontekstUdzialowca, udzialowiec, false);
}

void VatUE(const TPozycjaMenu& p)
{
    if (qx::AktualnyMiesiac.isValid() && qx::AktualnyMiesiac < QDate(2004, 5, 1)) {
        PokazKomunikat(p.Argument == 13 ? QStringLiteral("Deklarację VAT-UEK można utworzyć od maja 2004 roku")
                                        : QStringLiteral("Deklarację VAT-UE można utworzyć od maja 2004 roku"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    Deklaracja(p);
}

void FirmyJednoosobowe(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    TWaitCursor klepsydra;
    if (OstrzezOFirmieNadrzednej(AktualnaFirma.Id))
        UruchomFunkcjeMenu(p.NazwaQ());
}

void ZaliczkaNaPodatek(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    const bool liniowy = UslugiMenu.CzyUdzialowiecLiniowy.wywolajLubPomin(AktualnyRok, AktualnyUdzialowiec.Id);
    UruchomFunkcjeMenu(QStringLiteral("OtworzDeklaracje"), liniowy ? 9 : 1);
}

void SzczegolyDeklaracjiUdzialowca(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    switch (AktualnyUdzialowiec.SposobRozliczania) {
    case 2:
        TListaParametrow::Dodaj(QStringLiteral("TypDeklaracji"), 22);
        otworzListe(p, 91);
        break;
    case 1:
        TListaParametrow::Dodaj(QStringLiteral("TypDeklaracji"), 1);
        otworzListe(p, 89);
        break;
    default:
        break;   // an owner settled neither way has no declaration details
    }
}

void BlokowanieOkresow(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    if (KontekstJestFirma() || KontekstJestUdzialowiec())
        UruchomFunkcjeMenu(p.NazwaQ());
    else
        PokazKomunikat(QStringLiteral("Opcja dostępna wyłącznie po wyborze udziałowca lub firmy"),
                       QStringLiteral("Uwaga!"), MB_ICONWARNING | MB_OK);
}

void Edeklaracje(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    if (FindOpenBrowser(98, 0, -1))
        return;
    UruchomFunkcjeMenu(p.NazwaQ());
}

void Archiwizacja(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    // The date says an archive was looked after: only once the window ran.
    if (UruchomFunkcjeMenu(p.NazwaQ()))
        ZapiszDateArchiwizacji(QDate::currentDate());
}

void KonfiguracjaInterfejsu(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    if (UruchomFunkcjeMenu(p.NazwaQ()))
        UslugiMenu.OdswiezOknaPotomne.wywolajLubPomin();
}

void ParametryKsiegowania(const TPozycjaMenu& p)
{
    sprawdzPrawo(p);
    ustawieniaFirmy(p.Argument);
    Tex q(QStringLiteral("select Rozliczanie from rv_dane_firmy where id = ") + QString::number(AktualnaFirma.Id));
    AktualnaFirma.Rozliczanie = q.Eof() ? 0 : q.Field(0).AsInteger();
}

void NagrywanieSQL(const TPozycjaMenu& p)
{
    const QString tytul = qx::NagrywanieSQL().Przelacz();
    UslugiMenu.UstawTytul.wywolajLubPomin(p.NazwaQ(), tytul);
}

void Pomoc(const TPozycjaMenu&)
{
    ShowHelp(QStringLiteral("FMain"), 0, QString());
}

void LinkPulpitu(const TPozycjaMenu& p)
{
    UruchomFunkcjeMenu(QStringLiteral("LinkPulpitu"), p.Argument);
}

void Okna(const TPozycjaMenu& p)
{
    UslugiMenu.UlozOkna.wywolaj(p.Argument);
}

} // namespace menu

} // namespace qx
