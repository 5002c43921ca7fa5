// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll_ui/payroll_transfers.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/lookups/addresses.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "finance/document_rules.h"
#include "finance/financial_documents.h"
#include "finance_ui/transfer_print_ui.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "payroll_ui/payroll_list_windows.h"
#include "payroll_ui/rate_windows.h"
#include "platform/db/connection.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>

namespace qx::payroll_ui {

namespace {

// The bills of the firm's working month with an amount to the account.
const char* const RachunkiMiesiaca =
    " from RV_POZYCJA_LISTY_PLAC p join RV_UMOWA u on u.ID = p.ID_NAGLOWKA"
    " join PRACOWNIK pr on pr.ID_PRACOWNIKA = u.ID_PRACOWNIKA"
    " where u.ID_FIRMY = ? and p.RACHUNEK_DATA >= ? and p.RACHUNEK_DATA <= ?"
    " and p.TYP_NAGLOWKA = 2 and p.NA_KONTO_OSOBISTE > 0";

QVariantList miesiac(int idFirmy, const QDate& m)
{
    const QDate od(m.year(), m.month(), 1);
    return {idFirmy, od, od.addDays(od.daysInMonth() - 1)};
}

QString wybor(std::optional<int> id, QVariantList& w)
{
    if (id) {
        w << *id;
        return QStringLiteral(" and p.ID = ?");
    }
    return QStringLiteral(" and COALESCE(p.PRZELEW, 0) = 0");
}

QList<TPozycjaDoPrzelewu> pozycje(qx::db::Result r)
{
    QList<TPozycjaDoPrzelewu> w;
    for (; !r.eof(); r.next())
        w.append({r.value(0).toInt(), r.value(1).toInt(), r.value(2).toString(), r.value(3).toInt() != 0,
                  Currency::fromStored(r.value(4)), Currency::fromStored(r.value(5))});
    return w;
}

} // namespace

QString NazwaOdbiorcyPrzelewu(qx::db::Connection& c, int idPracownika)
{
    auto r = c.exec(QStringLiteral("select COALESCE(NAZWISKO, '') || ' ' || COALESCE(IMIE_1, '') || ' ' || "
                                   "COALESCE(IMIE_2, '') from PRACOWNIK where ID_PRACOWNIKA = ?"),
                    qx::db::Params(QVariantList{idPracownika}));
    return r.eof() ? QString() : r.value(0).toString();
}

int WstawPrzelew(qx::db::Connection& c, int idFirmy, int idRachunkuFirmy, const TDanePrzelewu& d)
{
    finance::TDokumentFinansowy f;
    f.Id = finance::DodajDokument(c, idFirmy);
    if (f.Id == 0)
        return 0;
    f.IdFirmy = idFirmy;
    f.IdPlatnika = d.IdOsoby;
    f.TypPlatnika = d.Litera;
    f.Data = d.Data;
    f.IdRachunku = idRachunkuFirmy;
    f.NrRachunkuPlatnika = d.NrRachunku;
    f.Kwota = d.Kwota;
    f.Opis = d.Opis;
    f.Tytulem = d.Tytul;
    f.AdresPlatnika = d.Adres;
    f.NazwaPlatnika = d.Nazwa;
    f.IdTypu = finance::PrzelewWychodzacy;
    finance::ZapiszDokument(c, f);
    return f.Id;
}

QString TytulPrzelewuListy(const QString& numerListy)
{
    return QStringLiteral("Przelew do listy płac nr ") + numerListy;
}

QString TytulPrzelewuRachunku(const QString& numerRachunku, Currency ekwiwalent)
{
    QString t = QStringLiteral("Przelew do rachunku nr ") + numerRachunku;
    if (ekwiwalent != Currency())
        t += QStringLiteral(" - w tym ekwiwalent (") + FormatujKwote(ekwiwalent, 2) + QStringLiteral(" zł)");
    return t;
}

QStringList RachunkiInnychStawek(qx::db::Connection& c, int idFirmy, const QDate& m, std::optional<int> idRachunku,
                                 const payroll::TStawkiZUS& s)
{
    QVariantList w = miesiac(idFirmy, m);
    QString sql = QStringLiteral("select p.RACHUNEK_NUMER") + QString::fromLatin1(RachunkiMiesiaca)
                  + QStringLiteral(" and COALESCE(p.PRZELEW, 0) = 0 and (p.RACHUNEK_E <> ? or p.RACHUNEK_RU <> ? or "
                                   "p.RACHUNEK_RP <> ? or p.RACHUNEK_C <> ? or p.RACHUNEK_W <> ? or p.RACHUNEK_Z <> ?)");
    for (Currency k : {s.Emerytalne, s.Rentowe_Ubezp, s.Rentowe_Platnik, s.Chorobowe, s.Wypadkowe, s.Zdrowotne_P})
        w << qlonglong(k.raw());
    if (idRachunku) {
        sql += QStringLiteral(" and p.ID = ?");
        w << *idRachunku;
    }
    QStringList numery;
    for (auto r = c.exec(sql + QStringLiteral(" order by p.RACHUNEK_NUMER, p.ID"), qx::db::Params(w)); !r.eof(); r.next())
        numery << r.value(0).toString();
    return numery;
}

QString KomunikatInnychStawek(const QStringList& numery, bool jeden)
{
    if (jeden)
        return QStringLiteral("Rachunek o numerze :\n") + numery.value(0)
               + QStringLiteral("\nzostał utworzony dla innych stawek niż obowiązujące obecnie.\n"
                                "Należy go poprawić przed utworzeniem przelewu.");
    QString lista;
    for (int i = 0; i < numery.size(); ++i) {
        if (i > 0) {
            lista += QStringLiteral(", ");
            if (i % 10 == 0)
                lista += QStringLiteral("\r\n");
        }
        lista += numery[i];
    }
    return QStringLiteral("Rachunki o numerach :\r\n") + lista
           + QStringLiteral("\r\nzostały utworzone dla innych stawek niż obowiązujące obecnie.\r\n"
                            "Należy je poprawić przed utworzeniem przelewów.");
}

QList<TPozycjaDoPrzelewu> RachunkiDoPrzelewu(qx::db::Connection& c, int idFirmy, const QDate& m,
                                             std::optional<int> idRachunku)
{
    QVariantList w = miesiac(idFirmy, m);
    const QString sql = QStringLiteral("select p.ID, pr.ID_PRACOWNIKA, p.RACHUNEK_NUMER, p.PRZELEW, p.NA_KONTO_OSOBISTE, "
                                       "p.EKWIWALENT")
                        + QString::fromLatin1(RachunkiMiesiaca) + wybor(idRachunku, w)
                        + QStringLiteral(" order by p.RACHUNEK_NUMER, p.ID");
    return pozycje(c.exec(sql, qx::db::Params(w)));
}

QList<TPozycjaDoPrzelewu> PozycjeDoPrzelewu(qx::db::Connection& c, int idListy, std::optional<int> idPozycji)
{
    QVariantList w{idListy};
    const QString sql = QStringLiteral("select p.ID, pr.ID_PRACOWNIKA, p.RACHUNEK_NUMER, p.PRZELEW, p.NA_KONTO_OSOBISTE, "
                                       "p.EKWIWALENT from RV_POZYCJA_LISTY_PLAC p "
                                       "join PRACOWNIK pr on p.ID_PRACOWNIKA = pr.ID_PRACOWNIKA "
                                       "where p.ID_NAGLOWKA = ? and p.TYP_NAGLOWKA = 1 and p.NA_KONTO_OSOBISTE > 0")
                        + wybor(idPozycji, w) + QStringLiteral(" order by pr.NAZWISKO, p.ID");
    return pozycje(c.exec(sql, qx::db::Params(w)));
}

void OznaczPrzelew(qx::db::Connection& c, int idPozycji)
{
    c.exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set PRZELEW = 1 where ID = ?"),
           qx::db::Params(QVariantList{idPozycji}));
}

int UtworzPrzelew(int idOsoby, const QString& litera, const QString& tytul, TCommand* polecenie, bool zatwierdz,
                  const QString& opis, Currency kwota, const QDate& data)
{
    auto& c = PolaczenieFormy(polecenie);
    TDanePrzelewu d{idOsoby, litera, tytul, opis, kwota, data, {}, {}, {}};
    if (litera == u"P") {
        d.Nazwa = NazwaOdbiorcyPrzelewu(c, idOsoby);
        PobierzAdresOsoby(idOsoby, u'P', data, d.Adres, QString());
    }
    if (zatwierdz) {
        finance::NowyDokumentFinansowy = {};
        finance::TNowyDokumentFinansowy& n = finance::NowyDokumentFinansowy;
        n.KontekstWyboru = QStringLiteral("Rachunki");
        n.Kwota = kwota;
        n.TypPlatnika = QStringLiteral("P");
        n.IdPlatnika = idOsoby;
        n.Tytulem = tytul;
        n.Data = QDate::currentDate();
        n.IdTypu = finance::PrzelewWychodzacy;
        n.StalaListaTypow = true;
        bool ok = false;
        const int id = AddRecordSimple(*DataM, finance::TypDokumentuFinansowego, nullptr, polecenie, true, 0, false)
                           .toInt(&ok);
        if (!ok || id <= 0)
            return 0;
        if (finance::DF_Drukuj())
            finance_ui::DrukujDokumentFinansowy(id);
        return id;
    }
    if (const int konto = IdRachunkuStrony(idOsoby, litera, false, data); konto != 0)
        d.NrRachunku = finance::PobierzNumerRachunku(c, konto, litera);
    const int rachunekFirmy = OpcjeIni.KontoFirmyWgDaty != 0 ? RachunekFirmyNaDzien(AktualnaFirma.Id, true, data)
                                                             : AktualnaFirma.IdRachunku;
    return WstawPrzelew(c, AktualnaFirma.Id, rachunekFirmy, d);
}

// ---- the bills' transfers ----

TFRachunkiPrzelewy::TFRachunkiPrzelewy(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FRachunkiPrzelewy"));
    setWindowTitle(QStringLiteral("Generowanie przelewów do rachunków"));
    setSizeGripEnabled(true);
    resize(700, 420);
    miesiac_ = AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
    miesiac_ = QDate(miesiac_.year(), miesiac_.month(), 1);
    LabelName->setText(QStringLiteral("Miesiąc wystawienia rachunków :"));
    LName->setText(FormatujDate(miesiac_, u"MMMM yyyy"));
    BOK->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    BGeneruj = new TQXButton(QStringLiteral("&Generuj"), this);
    BGeneruj->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    BGenerujWszystkie = new TQXButton(QStringLiteral("Generuj &wszystkie"), this);
    BGenerujWszystkie->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    BZatwierdzaj = new QCheckBox(QStringLiteral("Zatwierdzaj formatką"), this);
    BZatwierdzaj->setChecked(true);
    for (TQXButton* b : {BGeneruj, BGenerujWszystkie}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(false);
    }
    if (auto* pasek = qobject_cast<QBoxLayout*>(BOK->parentWidget() ? BOK->parentWidget()->layout() : nullptr)) {
        pasek->insertWidget(0, BZatwierdzaj);
        pasek->insertWidget(0, BGenerujWszystkie);
        pasek->insertWidget(0, BGeneruj);
    }
    auto* uklad = new QVBoxLayout(Klient);
    DBGrid = new TQXDBGrid(Klient);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->setToolTip(QStringLiteral("Przeciągnij w celu zmiany kolejności kolumn.\nKliknij by sortować po tej kolumnie. "
                                      "\nWciśnij [F4 lub (Ctrl+Spacja] by posortować po aktywnej kolumnie."));
    uklad->addWidget(DBGrid, 1);
    zbior_ = std::make_unique<TQXADODataSet>();
    zbior_->Connection = &DataM->BrowseConnection;
    zbior_->SqlSource = QStringLiteral("select p.ID, pr.NAZWISKO, pr.IMIE_1, p.NA_KONTO_OSOBISTE, p.PRZELEW, "
                                       "p.RACHUNEK_NUMER, p.RACHUNEK_DATA, pr.IMIE_2 from RV_POZYCJA_LISTY_PLAC p");
    zbior_->SqlMainJoin = QStringLiteral("join RV_UMOWA u on u.ID = p.ID_NAGLOWKA join PRACOWNIK pr on "
                                         "u.ID_PRACOWNIKA = pr.ID_PRACOWNIKA");
    zbior_->SqlMainFilter = QStringLiteral("u.ID_FIRMY = :firma and p.RACHUNEK_DATA >= :od and p.RACHUNEK_DATA <= :do");
    zbior_->SqlFilter = QStringLiteral("p.TYP_NAGLOWKA = 2 and p.NA_KONTO_OSOBISTE > 0");
    zbior_->SqlOrder = QStringLiteral("p.RACHUNEK_NUMER");
    zbior_->SqlMainID = QStringLiteral("p.ID");
    zbior_->Parameters = {{QStringLiteral("firma"), AktualnaFirma.Id},
                          {QStringLiteral("od"), miesiac_},
                          {QStringLiteral("do"), miesiac_.addDays(miesiac_.daysInMonth() - 1)}};
    DBGrid->SetDataSet(zbior_.get());
    if (BrowseModel* m = DBGrid->Model()) {
        m->SetKind(QStringLiteral("NA_KONTO_OSOBISTE"), BrowseModel::Kind::Money);
        m->SetKind(QStringLiteral("RACHUNEK_DATA"), BrowseModel::Kind::Date);
    }
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] {
        BGeneruj->setEnabled(true);
        BGenerujWszystkie->setEnabled(true);
    });
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, [this] {
        BGeneruj->setEnabled(false);
        BGenerujWszystkie->setEnabled(false);
    });
    DBGrid->Init();
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("RACHUNEK_NUMER"), QStringLiteral("Numer"), 0},
                                                {QStringLiteral("RACHUNEK_DATA"), QStringLiteral("Data"), 0},
                                                {QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 0},
                                                {QStringLiteral("IMIE_1"), QStringLiteral("Imię"), 0},
                                                {QStringLiteral("NA_KONTO_OSOBISTE"), QStringLiteral("Kwota"), 0},
                                                {QStringLiteral("PRZELEW"), QStringLiteral("Przelew"), 0}});
    connect(BGeneruj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { GenerujClick(false); }); });
    connect(BGenerujWszystkie, &QAbstractButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { GenerujClick(true); }); });
}

TFRachunkiPrzelewy::~TFRachunkiPrzelewy()
{
    // The grid reads the dataset to its end.
    delete DBGrid;
}

void TFRachunkiPrzelewy::odswiez()
{
    DBGrid->RefreshIt();
}

void TFRachunkiPrzelewy::GenerujClick(bool wszystkie)
{
    auto& edycja = DataM->EditConnection.Physical();
    payroll::PobierzStawkiZUS(edycja, AktualnaFirma.Id, miesiac_);
    std::optional<int> jeden;
    if (!wszystkie) {
        DBGrid->SynchronizeDataSet();
        const auto id = DBGrid->CurrentId();
        if (!id)
            return;
        jeden = int(*id);
    }
    const QStringList inne = RachunkiInnychStawek(edycja, AktualnaFirma.Id, miesiac_, jeden, payroll::BiezaceStawkiZUS);
    if (!inne.isEmpty()) {
        PokazKomunikat(KomunikatInnychStawek(inne, !wszystkie), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        return;
    }
    const QList<TPozycjaDoPrzelewu> rachunki = RachunkiDoPrzelewu(edycja, AktualnaFirma.Id, miesiac_, jeden);
    if (rachunki.isEmpty()) {
        PokazKomunikat(QStringLiteral("Brak rachunków do których nie wygeneorwano przelewów"), QStringLiteral("Uwaga !"),
                       MB_ICONWARNING | MB_OK);
        odswiez();
        return;
    }
    for (const TPozycjaDoPrzelewu& r : rachunki) {
        if (r.Przelew
            && PokazKomunikat(QStringLiteral("Dla tego rachunku został już utworzony przelew.\r\n Czy chcesz utworzyć "
                                             "następny ?"),
                              QStringLiteral("Uwaga !"), MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2)
                   != IDYES)
            return;
        // A document and its mark are written together, or neither is.
        qx::db::Transaction transakcja(edycja);
        const int id = UtworzPrzelew(r.IdPracownika, QStringLiteral("P"), TytulPrzelewuRachunku(r.Numer, r.Ekwiwalent),
                                     &DataM->EditCommand, BZatwierdzaj->isChecked(), QString(), r.NaKonto,
                                     QDate::currentDate());
        if (id != 0)
            OznaczPrzelew(edycja, r.Id);
        transakcja.commit();
    }
    if (!BZatwierdzaj->isChecked())
        PokazKomunikat(wszystkie ? QStringLiteral("Przelewy zostały utworzone") : QStringLiteral("Przelew został utworzony"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    odswiez();
}

void OtworzPrzelewyRachunkow(QWidget* wlasciciel)
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.UmZlec.GenPrzel")))
        return;
    TFRachunkiPrzelewy okno(wlasciciel);
    okno.exec();
}

} // namespace qx::payroll_ui
