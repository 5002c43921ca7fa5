// SPDX-License-Identifier: GPL-3.0-or-later
// The working context switch and the menu items of each context.
#include "shell/context/context_switch.h"
#include "shell/context/context_services.h"
#include "shell/context/working_period.h"

#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <exception>

namespace qx {

bool ZnacznikWeryfikacjiHistorii = false;

TUslugiKontekstu UslugiKontekstu;
TPoprawkiJednorazowe PoprawkiJednorazowe;
namespace {
// The windows' title; the product's name for servers stays core's ProgramTitle.
const QString TytulOkien = QStringLiteral("QX-PeLtO");
} // namespace
// One title for the whole program (a reference: no order of initialisation).
const QString& TytulProgramu = TytulOkien;

namespace {

// Everything a switch may change before the new context is entered.
struct StanKontekstu {
    int rodzaj;
    TAktualnaFirma firma;
    TAktualnyUdzialowiec udzialowiec;
    bool operacjeBezposrednie;
    TOkresRoboczy okres;
    std::array<double, 6> stawki;
    bool weryfikujFirme;
    bool weryfikujUdzialowca;
};

// Runs a step after the new context is loaded; the first exception waits
// until the switch has finished.
template <class F>
void krok(std::exception_ptr& blad, F&& f)
{
    try {
        f();
    } catch (...) {
        if (!blad)
            blad = std::current_exception();
    }
}

} // namespace

TKontekstPracy::TKontekstPracy(TWidokKontekstu& widok) : widok_(widok) {}

QString TKontekstPracy::OpisMiesiaca(const QDate& data)
{
    if (!data.isValid())
        return {};
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    return pl.standaloneMonthName(data.month(), QLocale::LongFormat) + u' ' + QString::number(data.year());
}

QString TKontekstPracy::FolderDeweloperski()
{
    return QDir::homePath() + QStringLiteral("/.qxpelto/HN");
}

bool TKontekstPracy::ZmienKontekst(int rodzaj, int id, bool zHistoria)
{
    // Nested switches (the history check's edit) keep the outer flag.
    struct Flaga {
        TKontekstPracy& kontekst;
        bool poprzednia;
        explicit Flaga(TKontekstPracy& kk) : kontekst(kk), poprzednia(kk.trwa_) { kontekst.trwa_ = true; }
        ~Flaga()
        {
            kontekst.trwa_ = poprzednia;
            if (poprzednia)
                return;
            kontekst.widok_.OdswiezTlo();
            try {
                UslugiKontekstu.PoKrokachKontekstu.wywolajLubPomin();
            } catch (...) {
                // What it starts reports its own failures.
            }
        }
    } flaga(*this);

    // Load first: a refused or failed load must leave the previous context
    // as it was. The kind is set before, the loaders' rights checks read it.
    const StanKontekstu stan{rodzaj_, AktualnaFirma, AktualnyUdzialowiec,
                             AktualnyUzytkownik.OperacjeBezposrednie, OkresRoboczy, StawkiRyczaltu,
                             WeryfikujHistorieFirmy, WeryfikujHistorieUdzialowca};
    const auto przywroc = [&] {
        rodzaj_ = stan.rodzaj;
        AktualnaFirma = stan.firma;
        AktualnyUdzialowiec = stan.udzialowiec;
        AktualnyUzytkownik.OperacjeBezposrednie = stan.operacjeBezposrednie;
        UstawOkresRoboczy(stan.okres.Data);
        StawkiRyczaltu = stan.stawki;
        WeryfikujHistorieFirmy = stan.weryfikujFirme;
        WeryfikujHistorieUdzialowca = stan.weryfikujUdzialowca;
        if (OkresRoboczy.Data.isValid())
            widok_.ZaznaczMiesiacIRok(OkresRoboczy.Miesiac, OkresRoboczy.Rok);
    };
    if (rodzaj == KontekstUdzialowca || rodzaj == KontekstFirmy) {
        rodzaj_ = rodzaj;
        bool wczytano = false;
        try {
            wczytano = rodzaj == KontekstFirmy ? WczytajAktualnaFirme(id, *this, widok_)
                                               : WczytajAktualnegoUdzialowca(id, *this, widok_);
        } catch (...) {
            przywroc();
            throw;
        }
        if (!wczytano) {
            przywroc();
            PokazKomunikat(rodzaj == KontekstFirmy
                               ? QStringLiteral("Ta działalność nie posiada atrybutów potrzebnych do działania\n"
                                                " w programie ")
                                     + TytulProgramu + QStringLiteral(". Wejdź do formatki i dokonaj edycji")
                               : QStringLiteral("Ten udziałowiec nie posiada atrybutów potrzebnych do działania\n"
                                                "w programie ")
                                     + TytulProgramu + QStringLiteral(". Wejdź do formatki i dokonaj edycji"),
                           QStringLiteral("Uwaga !!!"), MB_ICONWARNING);
            return false;
        }
    }

    std::exception_ptr blad;
    widok_.ZamknijOknaPodrzedne();
    rodzaj_ = rodzaj;
    QString nazwa;
    QString rodzajTekst;
    switch (rodzaj) {
    case KontekstProgramu:
        widok_.UstawDomyslna(QStringLiteral("mQXPelto"));
        UstawMenuKontekstu(true, false, false);
        if (zHistoria)
            WyczyscHistorie();
        for (const char* m : {"mRenumeracja", "mHarmonogramy", "mBlokowanieOkresow"})
            widok_.UstawWidocznosc(QString::fromLatin1(m), false);
        break;
    case KontekstUdzialowca: {
        const TAktualnyUdzialowiec& u = AktualnyUdzialowiec;
        widok_.UstawWidocznosc(QStringLiteral("mHarmonogramy"), true);
        widok_.UstawWidocznosc(QStringLiteral("mBlokowanieOkresow"), true);
        widok_.UstawDomyslna(QStringLiteral("mOsoba"));
        nazwa = u.Nazwisko + u' ' + u.Imie1;
        widok_.UstawOpis(QStringLiteral("mOsoba"), nazwa + QStringLiteral(" [") + QString::number(id) + u']');
        UstawMenuKontekstu(false, false, true);
        rodzajTekst = QStringLiteral("OSOBA ");
        widok_.ZbudujMenuInnychDzialalnosci();
        if (zHistoria)
            DodajDoHistorii(KontekstUdzialowca, id, nazwa);
        widok_.UstawWidocznosc(QStringLiteral("mRenumeracja"), false);
        if (OpcjeProgramu.InformujOKontekscie != 0)
            PokazKomunikat(QStringLiteral("Wybrano udziałowca : ") + nazwa, QStringLiteral("Informacja"),
                           MB_ICONINFORMATION);
        break;
    }
    case KontekstFirmy:
        KrokiFirmy(id, nazwa, rodzajTekst, zHistoria);
        break;
    default:
        break;
    }

    // The status bar and the tail of the context.
    UstawPaneleStatusu(rodzaj, nazwa, rodzajTekst);
    if (rodzaj == KontekstProgramu) {
        widok_.UstawMenuPaskaStatusu(false);
        widok_.UstawZnacznikPaska(QStringLiteral("ToolPerson"), false);
        widok_.UstawZnacznikPaska(QStringLiteral("ToolCompany"), false);
    } else if (rodzaj == KontekstUdzialowca) {
        widok_.UstawMenuPaskaStatusu(true);
        widok_.UstawZnacznikPaska(QStringLiteral("ToolPerson"), true);
        widok_.UstawZnacznikPaska(QStringLiteral("ToolCompany"), false);
        if (WeryfikujHistorieUdzialowca)
            krok(blad, [&] {
                ZnacznikWeryfikacjiHistorii = true;
                if (widok_.EdytujRekord(1, AktualnyUdzialowiec.Id))
                    ZmienKontekst(KontekstUdzialowca, AktualnyUdzialowiec.Id, false);
            });
    } else if (rodzaj == KontekstFirmy) {
        const TAktualnaFirma& f = AktualnaFirma;
        widok_.UstawMenuPaskaStatusu(true);
        krok(blad, [&] { UslugiKontekstu.OpisOkresuVATUE.wywolajLubPomin(widok_, OkresRoboczy.Data); });
        UstawPanelVAT();
        widok_.UstawWidocznosc(QStringLiteral("mZdefiniowaneRejestryVAT"), f.PlatnikVAT);
        widok_.UstawWidocznosc(QStringLiteral("mKonfiguracjaRejestrowVAT"), f.PlatnikVAT);
        widok_.UstawWidocznoscPrzycisku(QStringLiteral("BRejestry"));
        widok_.UstawWidocznosc(QStringLiteral("mPit8A"), OkresRoboczy.Rok < 2004);
        if (f.IdRodzaju >= 1 && f.IdRodzaju <= 3) {
            widok_.UstawWidocznosc(QStringLiteral("mZdarzeniaGospodarcze"), f.IdRodzaju != 3);
            for (const char* m : {"mSamochody", "mRozliczenieJazd", "mStawkiZaKilometr", "mKsiegowanieDetalu",
                                  "mSkladnikiZestawienSprzedazy"})
                widok_.UstawWidocznosc(QString::fromLatin1(m), f.IdRodzaju != 2);
        }
        widok_.UstawWidocznoscPrzycisku(QStringLiteral("BZdarzenia"));
        widok_.UstawWidocznoscPrzycisku(QStringLiteral("BSamochody"));
        widok_.UstawZnacznikPaska(QStringLiteral("ToolPerson"), false);
        widok_.UstawZnacznikPaska(QStringLiteral("ToolCompany"), true);
        widok_.UstawWidocznoscPrzyciskowFirmy();
        if (WeryfikujHistorieFirmy)
            krok(blad, [&] {
                if (widok_.EdytujRekord(3, AktualnaFirma.Id))
                    ZmienKontekst(KontekstFirmy, AktualnaFirma.Id, false);
            });
    }

    // The common tail: toolbars, declaration captions, the ribbon mirror
    // (the menu side), the desktop, the notices, the task plan.
    krok(blad, [&] { widok_.PoZmianieKontekstu(); });
    for (const THak<void()>* hak : {&UslugiKontekstu.PokazPulpitPoZmianieKontekstu,
                                    &UslugiKontekstu.PokazKomunikatyStartowe, &UslugiKontekstu.SprawdzPlanZadan})
        krok(blad, [hak] { hak->wywolajLubPomin(); });
    if (blad)
        std::rethrow_exception(blad);
    return true;
}

void TKontekstPracy::KrokiFirmy(int id, QString& nazwa, QString& rodzajTekst, bool zHistoria)
{
    const TAktualnaFirma& f = AktualnaFirma;
    if (OkresRoboczy.Rok == 2007)
        UslugiKontekstu.SprawdzWzorKsiegi2007.wywolajLubPomin();
    widok_.UstawDomyslna(QStringLiteral("mFirma"));
    widok_.UstawWidocznosc(QStringLiteral("mHarmonogramy"), true);
    widok_.UstawOpis(QStringLiteral("mFirma"), f.Nazwa + QStringLiteral(" [") + QString::number(id) + u']');
    UstawMenuKontekstu(false, true, false);
    nazwa = f.Nazwa;
    widok_.UstawWidocznosc(QStringLiteral("mBlokowanieOkresow"), true);
    QString opisZapisow;
    int obrazek = -1;
    switch (f.IdRodzaju) {
    case 1:
        rodzajTekst = QStringLiteral("KSIĘGA PiR ");
        opisZapisow = QStringLiteral("Księga przychodów i rozchodów");
        obrazek = 3;
        UslugiKontekstu.UstawMiesiac24dPDOF.wywolajLubPomin();
        UslugiKontekstu.SprawdzAuto24dPDOF.wywolajLubPomin(f.Auto24D);
        break;
    case 2:
        rodzajTekst = QStringLiteral("NAJEM ");
        opisZapisow = QStringLiteral("Ewidencja przychodów i rozchodów");
        obrazek = 20;
        break;
    case 3:
        rodzajTekst = QStringLiteral("RYCZAŁT ");
        opisZapisow = QStringLiteral("Ewidencja przychodów");
        obrazek = 2;
        break;
    default:
        break;
    }
    if (obrazek >= 0) {
        widok_.UstawOpis(QStringLiteral("mZapisy"), opisZapisow);
        widok_.UstawIndeksObrazka(QStringLiteral("mZapisy"), obrazek);
        widok_.UstawPodpowiedz(QStringLiteral("mZapisy"), opisZapisow);
        widok_.UstawDostepnosc(QStringLiteral("mParametryKsiegowania"), true);
    }
    widok_.UstawWidocznoscPrzycisku(QStringLiteral("BKsiega"));
    widok_.ZbudujMenuUdzialowcowFirmy();
    if (zHistoria)
        DodajDoHistorii(KontekstFirmy, id, f.Nazwa);
    widok_.UstawWidocznosc(QStringLiteral("mRenumeracja"), true);
    if (UslugiKontekstu.SprawdzRemanentPoczatkowy.wywolajLubPomin(OkresRoboczy.Rok, id)) {
        QDate start;
        if (DataM) {
            auto r = DataM->EditConnection.Execute(
                QStringLiteral("SELECT RV_DATA_ROZP_DZIAL FROM FIRMA WHERE ID_FIRMY = ?"),
                qx::db::Params(QVariantList{id}));
            if (!r.eof())
                start = r.value(0).toDate();
        }
        widok_.DodajRemanentPoczatkowy(start.isValid() && start > OkresRoboczy.PoczatekRoku
                                           ? start
                                           : OkresRoboczy.PoczatekRoku);
    }
    if (OpcjeProgramu.InformujOKontekscie != 0)
        PokazKomunikat(QStringLiteral("Wybrano firmę : ") + f.Nazwa + QStringLiteral(".\nRodzaj działalności: ")
                           + rodzajTekst,
                       QStringLiteral("Informacja"), MB_ICONINFORMATION);
    if (UslugiKontekstu.CzySaZapisyDoWyksiegowania.wywolajLubPomin(id, OkresRoboczy.KoniecMiesiaca))
        UslugiKontekstu.PokazPrzypomnienie24dPDOF.wywolajLubPomin();
    if (DataM)
        UslugiKontekstu.KontroleFirmy(*DataM);
}

void TKontekstPracy::UstawPaneleStatusu(int rodzaj, const QString& nazwa, const QString& rodzajTekst)
{
    widok_.UstawPanel(0, QStringLiteral("Aktualny miesiąc "));
    const bool zOkresem = rodzaj == KontekstUdzialowca || rodzaj == KontekstFirmy;
    widok_.UstawPanel(1, zOkresem ? OpisMiesiaca(OkresRoboczy.Data) : QString());
    if (rodzaj != KontekstFirmy) {
        widok_.UstawPanel(2, QString());
        widok_.UstawSzerokoscPanelu(2, 0);
    }
    widok_.UstawPanel(3, rodzajTekst);
    widok_.UstawPanel(4, nazwa);
    widok_.UstawPanel(5, DataM ? DataM->DatabaseName : QString());
    widok_.UstawPanel(6, DataM ? DataM->ServerName : QString());
}

void TKontekstPracy::UstawPanelVAT()
{
    const bool vat = AktualnaFirma.PlatnikVAT;
    widok_.UstawPanel(2, vat ? UslugiKontekstu.OpisOkresuVAT.wywolajLubPomin(widok_, OkresRoboczy.Data) : QString());
    widok_.UstawSzerokoscPanelu(2, vat ? 140 : 0);
}

void TKontekstPracy::UstawMenuKontekstu(bool p, bool f, bool o)
{
    widok_.UstawWidocznosc(QStringLiteral("mHN"), QFileInfo(FolderDeweloperski()).isDir());
    if (OpcjeProgramu.UzywajEDeklaracji != 0)
        UslugiKontekstu.PrzygotujWzorceEDeklaracji.wywolajLubPomin();
    widok_.UstawDostepnosc(QStringLiteral("mEdeklaracje"), OpcjeProgramu.UzywajEDeklaracji != 0);
    // A greyed command says what switches it on.
    widok_.UstawPodpowiedz(QStringLiteral("mEdeklaracje"), OpcjeProgramu.UzywajEDeklaracji != 0
                                                               ? QString()
                                                               : WskazowkaEDeklaracji());
    for (const char* m : {"mEdeklaracje", "mBiuroRachunkowe", "mHistoriaZapisow", "mKonfiguracjeDeklaracji",
                          "mDokumentyPowiazane"})
        widok_.UstawWidocznosc(QString::fromLatin1(m), true);
    widok_.UstawOpis(QStringLiteral("mZnajdzBiuroRachunkowe"), QStringLiteral("&Serwis dla biur rachunkowych"));
    for (const char* m : {"mInneDzialalnosci", "mOsoba"})
        widok_.UstawWidocznosc(QString::fromLatin1(m), o);
    for (const char* m : {"mKonfiguracja", "mKartoteki", "mZdefiniowaneRejestryVAT", "mUdzialowcyFirmy", "mFirma",
                          "mListyPlac", "mUmowy", "N24", "mZaliczkaNaPodatekOdDokonanychWyplat", "mPit8A"})
        widok_.UstawWidocznosc(QString::fromLatin1(m), f);
    widok_.UstawDostepnosc(QStringLiteral("mNarzedziaZmianGrupowych"), f || o);
    widok_.UstawWidocznosc(QStringLiteral("mPlace"),
                           f && (AktualnaFirma.IdRodzaju == 1 || AktualnaFirma.IdRodzaju == 3));
    widok_.UstawWidocznosc(QStringLiteral("mFirmyJednoosobowe"), f && AktualnaFirma.OsobaFizyczna == 1);
    widok_.UstawWidocznosc(QStringLiteral("mQXPelto"), p);
    for (const char* m : {"mImportZapisow", "mImport2", "mImportZapisowZXMLa", "mZaksiegowanieZapisowZXMLa"})
        widok_.UstawDostepnosc(QString::fromLatin1(m), f);
    const QString dir = TDataM::ProgramDir();
    const bool morvel = QFileInfo::exists(dir + QStringLiteral("/Morvel.exe"))
        || QFileInfo::exists(dir + QStringLiteral("/Morvel"));
    widok_.UstawDostepnosc(QStringLiteral("mKojarzenieZapisow"), f && morvel);
    widok_.UstawDostepnosc(QStringLiteral("mUzytkownicy"), AktualnyUzytkownik.Administrator);
}

void TKontekstPracy::WyczyscHistorie()
{
    historia_.Wyczysc();
    // The controls follow at the next refresh; until then back and forward
    // are simply not possible.
    widok_.OdswiezHistorie();
}

void TKontekstPracy::DodajDoHistorii(int rodzaj, int id, const QString& nazwa)
{
    historia_.Dodaj(rodzaj, id, nazwa, AktualnaFirma.IdRodzaju == 2);
    widok_.OdswiezHistorie();
}

void TKontekstPracy::PrzejdzWHistorii(int n)
{
    int rodzaj = 0;
    int id = 0;
    if (!historia_.Cel(n, rodzaj, id))
        return;
    // A refused or failed switch still moves the position.
    try {
        ZmienKontekst(rodzaj, id, false);
    } catch (...) {
        historia_.Przesun(n);
        widok_.OdswiezHistorie();
        throw;
    }
    historia_.Przesun(n);
    widok_.OdswiezHistorie();
}

} // namespace qx
