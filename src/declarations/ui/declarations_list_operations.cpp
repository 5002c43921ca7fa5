// SPDX-License-Identifier: GPL-3.0-or-later
// The declarations list's new declaration, tax transfer and workflow menus.
#include "book/settlement/settlement.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "declarations/declaration_services.h"
#include "declarations/declaration_transfer.h"
#include "declarations/declarations_list.h"
#include "declarations/edocuments.h"
#include "declarations/edeclaration_receipts.h"
#include "declarations/edeclaration_sending.h"
#include "declarations/edeclaration_signing.h"
#include "declarations/edeclaration_statuses.h"
#include "declarations/predicates.h"
#include "declarations_ui/date_question.h"
#include "declarations_ui/declaration_open.h"
#include "declarations_ui/gateway_check.h"
#include "declarations_ui/declarations_list_window.h"
#include "finance/document_rules.h"
#include "finance/financial_documents.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/dialogs/information.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/grid/db_grid.h"
#include "framework/progress/progress.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/edeklaracje/gateway.h"
#include "reports/wybierz_wydruk.h"
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace qx::declarations_ui {

using namespace qx::declarations;

namespace {

void odswiezListyDeklaracji()
{
    TZbiorTypow typy;
    for (int t : {30, 98, 99})
        typy.Dodaj(t);
    RefreshBrowsers(typy, true);
}

// The chooser of the entries; 0 when nothing was chosen.
int wybierzTyp(QWidget* okno, const QList<TWartoscFiltru>& wpisy)
{
    TFWybierzWydruk wybor(okno);
    wybor.setWindowTitle(QStringLiteral("Wybierz deklarację lub formularz"));
    wybor.WezlyZRekordem = true;
    wybor.PokazObraz(false);
    wybor.PokazNazwy(false);
    for (const TWartoscFiltru& w : wpisy)
        wybor.DodajWydrukZDanymi(w.Podpis, w.Kod, nullptr);
    if (wybor.exec() != QDialog::Accepted)
        return 0;
    return wybor.Tag.toInt();
}

void drukujDokument(int id)
{
    if (id > 0 && finance::DF_Drukuj() && book::DrukujDokumentFinansowy)
        book::DrukujDokumentFinansowy(id);
}

} // namespace

void TFDeklaracjaB::BInsertClick()
{
    auto& c = polaczenieListy();
    const bool pracownicy = Firma() && TrybPracownikow;
    const TKontekstWyboru k = KontekstWyboruDeklaracji(c, pracownicy);
    if (pracownicy) {
        const int pracownik = SelectFromBrowser(45, QStringLiteral("0"), nullptr, false, 0, nullptr).toInt();
        if (pracownik == 0)
            return;
        const int typ = wybierzTyp(this, WpisyWyboruDeklaracji(k));
        if (typ == 0)
            return;
        const int wynik = OtworzDeklaracje(typ, -1, -1, pracownik, false);
        if (wynik != -1) {
            DBGrid->RefreshOnID(std::abs(wynik));
            DBGridChangeSelection();
        }
        return;
    }
    const int typ = wybierzTyp(this, WpisyWyboruDeklaracji(k));
    if (typ == 0)
        return;
    SprawdzUprawnienie(PobierzUprawnienieObliczania(c, typ));
    OtworzDeklaracje(typ, -1, -1, 0, false);
}

void TFDeklaracjaB::BPrzelewClick()
{
    SprawdzUprawnienie(Firma() ? QStringLiteral("RV.Fm.Op.PrzeglDekl.TworzPrzel") : QStringLiteral("RV.Ud.Op.PrzeglDekl.Przel"));
    DBGrid->SynchronizeDataSet();
    const auto biezacy = DBGrid->CurrentId();
    if (!biezacy)
        return;
    auto& c = polaczenieListy();
    TPrzelewDeklaracji d;
    d.IdDeklaracji = int(*biezacy);
    d.Okres = DBGrid->FieldValue(QStringLiteral("MIESIAC_ROK")).toDate();
    d.IdWzorca = DBGrid->FieldValue(QStringLiteral("ID_WZORCA")).toInt();
    d.Typ = DBGrid->FieldValue(QStringLiteral("TYP")).toInt();
    d.Kwartalna = DBGrid->FieldValue(QStringLiteral("DATA_DO")).toDate().isValid();
    d.PolePrzelewu = DBGrid->FieldValue(QStringLiteral("POLEPRZELEWU")).toString();
    d.NIP = Firma() ? AktualnaFirma.NIP : AktualnyUdzialowiec.NIP;
    d.Nazwisko = AktualnyUdzialowiec.Nazwisko;
    d.Imie = AktualnyUdzialowiec.Imie1;
    const int l3 = PowiazanyDokumentFinansowy(c, d.IdDeklaracji, false);
    const bool mozliwyIV = CzyPITKwartalny(c, d.Okres) != 0 && d.Okres.month() == 7;
    const int l4 = mozliwyIV ? PowiazanyDokumentFinansowy(c, d.IdDeklaracji, true) : 0;
    finance::NowyDokumentFinansowy = {};

    if (UstawieniaPrzelewuTypu(d.Typ).TestKontaUdzialowca) {
        const int konto = KontoPITUdzialowca(c, AktualnyUdzialowiec.Id);
        if (konto == 0) {
            PokazKomunikat(d.Typ == 1 ? QStringLiteral("Nie wybrano numeru rachunku firmy dla przelewów do deklaracji PIT-5.\n"
                                                       "Ustawienia tego rachunku dokonuje się w edycji danych udziałowca.\n"
                                                       "Wskazanie tego rachunku jest niezbędne nawet w przypadku tworzenia "
                                                       "dokumentów innych niż przelew bankowy")
                                      : QStringLiteral("Nie wybrano numeru rachunku firmy dla przelewów podatku dochodowego.\n"
                                                       "Ustawienia tego rachunku dokonuje się w edycji danych udziałowca.\n"
                                                       "Wskazanie tego rachunku jest niezbędne nawet w przypadku tworzenia "
                                                       "dokumentów innych niż przelew bankowy"),
                           QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
            return;
        }
        if (konto > 0 && !CzyRachunekPITAktualny(c, AktualnyUdzialowiec.Id, AktualnyKoniecMiesiaca)) {
            PokazKomunikat(QStringLiteral("Wskazany w danych udziałowca rachunek bankowy jest nieaktualny. \n\nPrzed "
                                          "sporządzeniem przelewu proszę ponownie wskazać rachunek bankowy na zakładce "
                                          "Ustawienia danych udziałowca, w przeciwnym razie przelew zawierać będzie "
                                          "nieaktualne dane. \n\nWskazanie tego rachunku jest niezbędne nawet w przypadku "
                                          "tworzenia dokumentów innych niż przelew bankowy."),
                           QStringLiteral("Uwaga!"), MB_ICONWARNING | MB_OK);
            return;
        }
    }
    if (d.IdWzorca > 48 && DBGrid->FieldValue(QStringLiteral("WLASCIWA")).toInt() == 0
        && !ZadajPytanie(QStringLiteral("Przygotowywany przelew dotyczy deklaracji, która nie została zaznaczona jako "
                                        "deklaracja do wysłania do Urzędu Skarbowego. Czy kontynuować przygotowanie "
                                        "przelewu?")))
        return;
    bool czwarty = false;
    int powiazany = l3;
    if (mozliwyIV && (d.Typ == 1 || d.Typ == 9)
        && PokazInformacje(QStringLiteral("Decyzja"), QString(), QStringLiteral("Za który kwartał ma być sporządzony przelew?"),
                           QString(), QStringLiteral("Za III kwartał "), QStringLiteral("Za IV kwartał"), QString(),
                           QString(), 0)
               == IDOK) {
        czwarty = true;
        powiazany = l4;
    }
    if (powiazany != 0) {
        const int odp = PokazKomunikat(QStringLiteral("Dla tej deklaracji został już utworzony przelew.\r\n Czy chcesz "
                                                      "załadować nową wartość deklaracji ?"),
                                       QStringLiteral("Uwaga!"), MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING);
        if (odp == IDCANCEL)
            return;
        finance::NowyDokumentFinansowy.Kwota = KwotaDeklaracjiDoPrzelewu(c, d);
        const bool zapisano = EditRecord(*DataM, finance::TypDokumentuFinansowego, nullptr, &DataM->EditCommand, true,
                                         QString::number(powiazany), odp == IDYES);
        finance::NowyDokumentFinansowy = {};
        if (zapisano)
            drukujDokument(powiazany);
        return;
    }
    // The add, the link and the declaration's lock are one unit: a cancel
    // leaves nothing and a second session is refused at once.
    int nowy = 0;
    {
        qx::db::Transaction t(c);
        ZablokujDeklaracje(c, d.IdDeklaracji);
        // Checked again under the lock: another session may have linked one.
        if (PowiazanyDokumentFinansowy(c, d.IdDeklaracji, czwarty) != 0) {
            t.rollback();
            PokazKomunikat(QStringLiteral("Dla tej deklaracji został już utworzony przelew."), QStringLiteral("Uwaga!"),
                           MB_ICONWARNING | MB_OK);
            return;
        }
        finance::NowyDokumentFinansowy = NowyPrzelewDeklaracji(c, d, czwarty);
        nowy = AddRecordSimple(*DataM, finance::TypDokumentuFinansowego, nullptr, &DataM->EditCommand, true, 0, false)
                   .toInt();
        if (nowy > 0)
            PowiazDokumentFinansowy(c, d.IdDeklaracji, nowy, czwarty);
        else
            t.rollback();
    }
    finance::NowyDokumentFinansowy = {};
    if (nowy > 0) {
        DBGrid->RefreshOnID(d.IdDeklaracji);
        drukujDokument(nowy);
    }
}

void TFDeklaracjaB::SprawdzPrawoOperacji(const QString& przyrostek)
{
    if (CzySaWyslaneWsrodZaznaczonych(polaczenieListy(), Zaznaczone()))
        SprawdzUprawnienie(QStringLiteral("RV.Admin.Edekl.OpDeklWysl"));
    SprawdzUprawnienie(Prawo(QStringLiteral(".Edekl.") + przyrostek));
}

void TFDeklaracjaB::zbudujMenu()
{
    const auto pozycja = [this](QMenu* m, const QString& tekst, const char* nazwa, std::function<void()> f) {
        QAction* a = m->addAction(tekst);
        a->setObjectName(QString::fromLatin1(nazwa));
        connect(a, &QAction::triggered, this, [f] { WykonajZKomunikatem(f); });
        return a;
    };
    const auto operacja = [this](const QString& prawo, std::function<void(qx::db::Connection&, const QList<int>&)> f) {
        return [this, prawo, f] {
            SprawdzPrawoOperacji(prawo);
            // The ticked rows only: with none, the operation says so.
            f(polaczenieListy(), Zaznaczone(true));
            DBGrid->RefreshIt();
        };
    };
    struct Papierowa {
        const char* nazwa;
        const char* tekst;
        QList<int> z;
        int na;
    };
    const QList<Papierowa> papierowe{
        {"mZmienStatusNaNieDotyczy", "Zmień status zaznaczonych na  \"nie dotyczy\"", {800, 801, 803}, 0},
        {"mZmienStatusNaRobocze", "Zmień status zaznaczonych na  \"robocze\"", {0}, 800},
        {"mZmienRoboczeNaGotowe",
         "Zmień status zaznaczonych z \"robocze\" na  \"gotowe do zatwierdzenia\" (tylko dla deklaracji właściwych)",
         {800},
         801},
        {"mZmienGotoweNaZatwierdzone", "Zmień status zaznaczonych z \"gotowe do zatwierdzenia\" na \"zatwierdzone\"",
         {801},
         803},
        {"mZmienZatwierdzoneNaWyslane", "Zmień status zaznaczonych z \"zatwierdzone\" na \"wysłane\"", {803}, 899}};
    const auto dodajPapierowe = [&](QMenu* m, std::initializer_list<int> kolejnosc) {
        for (int i : kolejnosc) {
            const Papierowa p = papierowe[i];
            pozycja(m, QString::fromUtf8(p.tekst), p.nazwa, [this, p] {
                ZmienStatusZaznaczonychDeklaracji(polaczenieListy(), Zaznaczone(true), p.z, p.na);
                DBGrid->RefreshIt();
            });
        }
    };

    OperacjeMenu = new QMenu(this);
    OperacjeMenu->setObjectName(QStringLiteral("OperacjeMenu"));
    pozycja(OperacjeMenu, QStringLiteral("Sprawdź dostępność usług serwera e-deklaracji"), "mSprawdzSerwerED",
            [] { PokazSprawdzenieSerweraMF(nullptr); });
    pozycja(OperacjeMenu,
            QStringLiteral("Przypisz osobę upoważnioną do podpisu e-deklaracji i zatwierdzania deklaracji tradycyjnych"),
            "mPrzypiszOdpowiedzialna", [this] { PrzypiszOdpowiedzialna(); });
    OperacjeMenu->addSeparator();
    pozycja(OperacjeMenu, QStringLiteral("Zmień status zaz&naczonych e-deklaracji na \"gotowe do podpisania\" "),
            "Sporzdzonenagotowe1", operacja(QStringLiteral("ZmienStatusNaGotowe"), UstawGotoweDoPodpisania));
    pozycja(OperacjeMenu, QStringLiteral("Wyklucz zaznaczone deklaracje z grupy deklaracji składanych elektronicznie"),
            "Zmiestatuszaznaczonychedeklaracjinagotowedopodpisania1",
            operacja(QStringLiteral("ZmienStatusNaGotowe"), WykluczZEDeklaracji));
    OperacjeMenu->addSeparator();
    pozycja(OperacjeMenu, QStringLiteral("Ustaw planowaną datę wysłania zaznaczonych e-deklaracji"),
            "Ustawplanowandatwysaniadeklaracji1", [this] { UstawDatePlanowana(false); });
    pozycja(OperacjeMenu, QStringLiteral("Usuń planowaną datę wysłania zaznaczonych e-deklaracji"),
            "Usuplanowandatwysaniadeklaracji1", [this] { UstawDatePlanowana(true); });
    OperacjeMenu->addSeparator();
    pozycja(OperacjeMenu, QStringLiteral("Zmień serwer, na który trafić mają zaznaczone e-deklaracje, na testowy"),
            "Zmiestatus1", operacja(QStringLiteral("ZmienSerwerEDTest"), [](qx::db::Connection& c, const QList<int>& ids) {
                ZmienSerwerDocelowy(c, ids, u'T');
            }));
    pozycja(OperacjeMenu,
            QStringLiteral("Zmień serwer, na który trafić mają zaznaczone e-deklaracje, na serwer Ministerstwa "
                           "Finansów (d. \"produkcyjny\")"),
            "Zmieserwernaktrytrafimajedeklaracjenaprodukcyjny1",
            operacja(QStringLiteral("ZmienSerwerEDProd"),
                     [](qx::db::Connection& c, const QList<int>& ids) { ZmienSerwerDocelowy(c, ids, u'P'); }));
    OperacjeMenu->addSeparator();
    pozycja(OperacjeMenu, QStringLiteral("&Podpisz widoczne e-deklaracje "), "mPodpiszDeklaracje", [this] {
        SprawdzPrawoOperacji(QStringLiteral("PodpiszDekl"));
        PodpiszEDeklaracje(polaczenieListy(), ZapytanieListy());
        DBGrid->RefreshIt();
        DBGrid->SynchronizeDataSet();
        DBGridChangeSelection();
    });
    pozycja(OperacjeMenu, QStringLiteral("&Wyślij widoczne e-deklaracje"), "mWyslijDeklaracje", [this] {
        SprawdzPrawoOperacji(QStringLiteral("WyslijDekl"));
        WyslijEDeklaracje(polaczenieListy(), ZapytanieListy(), false);
        DBGrid->RefreshIt();
    });
    OperacjeMenu->addSeparator();
    QMenu* papier = OperacjeMenu->addMenu(QStringLiteral("Operacje na deklaracjach tradycyjnych (\"papierowych\")"));
    dodajPapierowe(papier, {0, 1, 2, 3, 4});
    OperacjeMenu->addSeparator();
    pozycja(OperacjeMenu,
            QStringLiteral("Po&bierz Urzędowe Poświadczenia Odbioru dla wszystkich deklaracji tego podatnika/płatnika"),
            "mPobierzUPO", [this] {
                PobierzUPO(polaczenieListy(), false);
                DBGrid->RefreshIt();
            });
    pozycja(OperacjeMenu, QStringLiteral("Udostępnij zaznaczone deklaracje w Portalu Klienta"),
            "mUdostepnijWPortaluKlienta", [this] { UdostepnijWPortaluKlienta(); });

    OperacjeTradycyjne = new QMenu(this);
    OperacjeTradycyjne->setObjectName(QStringLiteral("OperacjeTradycyjne"));
    dodajPapierowe(OperacjeTradycyjne, {0, 2, 3, 4, 1});
}

void TFDeklaracjaB::BEDeklaracjeClick()
{
    // There is no .NET here: both menus always open.
    if (!qx::edeklaracje::CzyJestNetFramework20())
        return;
    SprawdzUprawnienie(Prawo(QStringLiteral(".Edekl")));
    QMenu* m = OpcjeProgramu.UzywajEDeklaracji != 0 ? OperacjeMenu : OperacjeTradycyjne;
    m->exec(BEDeklaracje->mapToGlobal(QPoint(0, 0)));
}

void TFDeklaracjaB::UstawDatePlanowana(bool usun)
{
    SprawdzPrawoOperacji(usun ? QStringLiteral("UsunDateED") : QStringLiteral("UstawDateED"));
    const QList<int> ids = Zaznaczone(true);
    if (ids.isEmpty()) {
        PokazKomunikat(QStringLiteral("Nie zaznaczono żadnej deklaracji "), QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        return;
    }
    auto& c = polaczenieListy();
    int ile = 0;
    try {
        const qx::db::StatementsMayFail mayFail;
        ile = DeklaracjeOStatusach(c, ids, {900, 901}).size();
    } catch (const qx::db::DbError&) {
        ile = 0;
    }
    if (ile == 0) {
        PokazKomunikat(usun ? QStringLiteral(" Dla żadnej z zaznaczonych deklaracji nie można usunąć daty planowego "
                                             "wysłania, gdyż nie są to ani deklaracje robocze ani gotowe do podpisu.")
                            : QStringLiteral(" Dla żadnej z zaznaczonych deklaracji nie można ustawić daty planowego "
                                             "wysłania, gdyż nie są to ani deklaracje robocze ani gotowe do podpisu."),
                       QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        return;
    }
    std::optional<QDate> data;
    if (!usun) {
        const QDate d = ZapytajODate(this, QStringLiteral("Wybierz datę"));
        // A cancelled question changes nothing.
        if (!d.isValid() || d == QDate(1900, 1, 1))
            return;
        data = d;
    }
    UstawDatePlanowanegoWyslania(c, ids, data);
    odswiezListyDeklaracji();
}

void TFDeklaracjaB::PrzypiszOdpowiedzialna()
{
    const QList<int> ids = Zaznaczone(true);
    if (ids.isEmpty()) {
        PokazKomunikat(QStringLiteral("Nie zaznaczono żadnej deklaracji"), QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        return;
    }
    auto& c = polaczenieListy();
    if (DeklaracjeOStatusach(c, ids, {901}).size() < ids.size())
        PokazKomunikat(QStringLiteral("Zmiana lub przypisanie osoby, która będzie podpisywać deklaracje zostanie "
                                      "dokonane tylko dla deklaracji gotowych do podpisania."),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    const int uzytkownik = UpowaznionyDoPodpisu(c, Firma(), Firma() ? AktualnaFirma.Id : AktualnyUdzialowiec.Id);
    if (uzytkownik == 0) {
        PokazKomunikat(Firma() ? QStringLiteral("Nie wskazano w danych firmy użytkownika upoważnionego do podpisywania "
                                                "deklaracji tego podmiotu.")
                               : QStringLiteral("Nie wskazano w danych udziałowca użytkownika upoważnionego do "
                                                "podpisywania deklaracji tego podmiotu."),
                       QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        return;
    }
    PrzypiszPodpisujacego(c, ids, uzytkownik);
    odswiezListyDeklaracji();
}

void TFDeklaracjaB::UdostepnijWPortaluKlienta()
{
    const QList<int> ids = Zaznaczone(true);
    if (ids.isEmpty())
        return;
    DBGrid->SynchronizeDataSet();
    const QList<int> doUdostepnienia = DeklaracjeOStatusach(polaczenieListy(), ids, KodyDoUdostepnienia);
    if (doUdostepnienia.isEmpty()) {
        PokazKomunikatTaskDialog(
            64,
            QStringLiteral("W Portalu Klienta mogą zostać udostępnione deklaracje tradycyjne mające status "
                           "zatwierdzonych lub wysłanych do Urzędu Skarbowego.\nDeklaracje elektroniczne muszą mieć "
                           "status gotowych do wysłania, bądź wysłanych na serwer Ministerstwa Finansów."),
            QStringLiteral("Żadna ze wskazanych deklaracji nie może zostać udostępniona na Portalu Klienta"));
        return;
    }
    TWaitCursor klepsydra;
    QTemporaryDir folder(DataM->TempDir() + QStringLiteral("/portal-XXXXXX"));
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder for the published declarations");
    Postep().PokazZOpisem(QStringLiteral("Trwa publikowanie deklaracji..."), int(doUdostepnienia.size()), 1);
    for (int id : doUdostepnienia) {
        const QString nazwa = NazwaPlikuDoUdostepnienia(OpisDeklaracji(id)) + QStringLiteral(".pdf");
        const QString sciezka = QDir(folder.path()).filePath(nazwa);
        Postep().UstawOpis2(nazwa);
        DrukujDeklaracjeDoPliku(id, sciezka);
        // Filed under the e-declarations' object type, which the portal serves.
        declarations::ImportujPlikDoEDokumentow(98, id, sciezka, 1);
        QFile::remove(sciezka);
        Postep().Krok();
    }
    Postep().Ukryj();
}

} // namespace qx::declarations_ui
