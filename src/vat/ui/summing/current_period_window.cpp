// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/summing/current_period_window.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/frames/object_properties_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "reports/print_report.h"
#include "reports/wybierz_wydruk.h"
#include "shell/context/working_period.h"
#include "vat/summing/register_report.h"
#include "vat/summing/summing_period.h"
#include "vat_ui/summing/summing_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QItemSelectionModel>
#include <QToolButton>

namespace qx::vat_ui {

TFZapisKasowyB::TFZapisKasowyB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FZapisKasowyB"));
    setWindowTitle(QStringLiteral("Rejestr Kasowy"));
    const QVariant tryb = PobierzParametr(QStringLiteral("TrybRejestruOO"));
    TrybTekst = tryb.isValid() && !tryb.isNull() ? tryb.toString() : QString();
    UstawTypObiektu(139);
    IdRejestru = KontekstOkna;
    Kontekst = KontekstOknaTekst;
    for (QWidget* w : std::initializer_list<QWidget*>{BInsert, BUpdate, BDel, QXShortcutIns, QXShortcutUpd,
                                                       QXShortcutDel, BZaznaczonyA, BZaznaczonyB})
        w->hide();
    for (QAction* a : {mDodaj, mPopraw, mUsun})
        a->setVisible(false);
    BDrukuj->show();
    BGeneruj = new TQXButton(QStringLiteral("Generuj"), this);
    BGeneruj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    BSumowanie = new TQXButton(QStringLiteral("Sumowanie"), this);
    BSumowanie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    BWlasciwosciObiektu = new QToolButton(this);
    BWlasciwosciObiektu->setText(QStringLiteral("Właściwości"));
    BWlasciwosciObiektu->setCheckable(true);
    if (auto* pasek = qobject_cast<QBoxLayout*>(BDrukuj->parentWidget() ? BDrukuj->parentWidget()->layout() : nullptr)) {
        pasek->insertWidget(0, BWlasciwosciObiektu);
        pasek->insertWidget(0, BSumowanie);
        pasek->insertWidget(0, BGeneruj);
    }
    connect(BGeneruj, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BGenerujClick(); }); });
    connect(BSumowanie, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BSumowanieClick(); }); });
    connect(BWlasciwosciObiektu, &QToolButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BWlasciwosciObiektuClick(); }); });
    // The properties frame docks to the right of the grid.
    FrWlasciwosciObiektu = NowaRamkaWlasciwosciObiektu(this);
    FrWlasciwosciObiektu->setObjectName(QStringLiteral("FrWlasciwosciObiektu"));
    FrWlasciwosciObiektu->Polaczenie = [this]() -> qx::db::Connection& {
        return (BrowseDataSet.Connection ? *BrowseDataSet.Connection : DataM->EditConnection).Physical();
    };
    FrWlasciwosciObiektu->hide();
    if (layout()) {
        auto* obszar = new QWidget(this);
        auto* lo = new QHBoxLayout(obszar);
        lo->setContentsMargins(0, 0, 0, 0);
        delete layout()->replaceWidget(DBGrid, obszar);
        lo->addWidget(DBGrid, 1);
        lo->addWidget(FrWlasciwosciObiektu);
    }
    if (DBGrid->selectionModel())
        connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { WykonajZKomunikatem([this] { BWlasciwosciObiektuClick(); }); });
    // The list's print button is this window's own.
    BDrukuj->disconnect();
    connect(BDrukuj, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    UtworzZapisyRejestru(true);
    LBig->setText(QStringLiteral("Rejestr za bieżący okres"));
}

void TFZapisKasowyB::UtworzZapisyRejestru(bool kolumny)
{
    const QDate miesiac = OkresRoboczy.Data.isValid() ? OkresRoboczy.Data : QDate::currentDate();
    const vat::OkresBiezacy okres = vat::OkresRejestruBiezacego(miesiac, AktualnaFirma.KwartalnyVAT != 0,
                                                      AktualnaFirma.VATDrukujMiesiecznie != 0);
    OkresOd = okres.Od;
    OkresDo = okres.Do;
    DniMP = okres.DniMP;
    OpisOkresu = okres.OpisOkresu;
    bool liczba = false;
    const int tryb = TrybTekst.toInt(&liczba);

    // A failed generation is told and leaves no stale rows on the screen.
    Wygenerowane = false;
    try {
        if (!DataM)
            throw qx::EMessOut(QStringLiteral("Brak połączenia z bazą danych."));
        vat::ArgumentyRaportu a{IdRejestru, liczba && tryb != 0 ? std::optional<int>(tryb) : std::nullopt, OkresOd,
                           OkresDo, vat::RaportPozycjeOkresu, AktualnyUzytkownik.Id};
        vat::GenerujPozycjeOkresu(DataM->EditConnection.Physical(), a);
        Wygenerowane = true;
    } catch (const qx::EMessOut& e) {
        PokazEMessOut(e);
    } catch (const std::exception& e) {
        ApplicationException(e);
    }

    BrowseDataSet.SqlSource = QStringLiteral(
        "select ID, Nr_Zapisu_rejestru, DataNaWydruk, Kontrahent_nazwa, NR_DOKUMENTU, Wartosc_netto, Wartosc_vat,"
        " CASE WHEN MP90 = 1 THEN 'Tak' ELSE '' END AS MP90, DATA_WYSTAWIENIA_FAKTURY,"
        " CASE WHEN TROJSTRONNA = 1 THEN 'Tak' ELSE '' END AS TROJSTRONNA, IDZapisu from RV_VAT_REJESTR_POZYCJE");
    BrowseDataSet.SqlOrder = QStringLiteral("Nr_Zapisu_rejestru");
    QString filtr = QStringLiteral(" ID_Rejestru = :rejestr and IDUzytkownika = :uzytkownik and DataObowiazkuVAT"
                                   " between :od and :do and ID_Firmy = :firma");
    if (liczba && tryb != 0)
        filtr = QStringLiteral(" TrybRejestru = :tryb and") + filtr;
    if (!Wygenerowane)
        filtr += QStringLiteral(" and 1 = 0");
    BrowseDataSet.SqlMainFilter = filtr;
    BrowseDataSet.Parameters = {{QStringLiteral("rejestr"), IdRejestru},
                                {QStringLiteral("uzytkownik"), AktualnyUzytkownik.Id},
                                {QStringLiteral("od"), OkresOd},
                                {QStringLiteral("do"), OkresDo},
                                {QStringLiteral("firma"), AktualnaFirma.Id}};
    if (liczba && tryb != 0)
        BrowseDataSet.Parameters.insert(QStringLiteral("tryb"), tryb);
    if (kolumny) {
        BrowseDataSet.SqlMainJoin.clear();
        ustawKolumny();
    }
    setWindowTitle(Kontekst + QStringLiteral(" ") + OpisOkresu);
    if (DBGrid->Active())
        DBGrid->RefreshIt();
}

void TFZapisKasowyB::ustawKolumny()
{
    BrowseModel* m = DBGrid->Model();
    if (!m)
        return;
    const struct {
        const char* kolumna;
        QString podpis;
    } kolumny[] = {
        {"Nr_Zapisu_rejestru", QStringLiteral("Numer")},
        {"DataNaWydruk", TrybTekst == QLatin1String("1") ? QStringLiteral("Data VAT") : QStringLiteral("Data odb. dok.")},
        {"Kontrahent_nazwa", QStringLiteral("Kontrahent")},
        {"NR_DOKUMENTU", QStringLiteral("Nr dokumentu")},
        {"Wartosc_netto", QStringLiteral("Netto")},
        {"Wartosc_vat", QStringLiteral("VAT")},
        {"MP90", QString::number(DniMP) + QStringLiteral(" dni")},
        {"DATA_WYSTAWIENIA_FAKTURY", QStringLiteral("Data dokumentu")},
        {"TROJSTRONNA", QStringLiteral("Trójstronna")},
    };
    for (const auto& k : kolumny)
        m->SetCaption(QString::fromLatin1(k.kolumna), k.podpis);
    m->SetKind(QStringLiteral("Wartosc_netto"), BrowseModel::Kind::Money);
    m->SetKind(QStringLiteral("Wartosc_vat"), BrowseModel::Kind::Money);
    m->SetKind(QStringLiteral("DataNaWydruk"), BrowseModel::Kind::Date);
    m->SetKind(QStringLiteral("DATA_WYSTAWIENIA_FAKTURY"), BrowseModel::Kind::Date);
    auto ukryj = [this, m] {
        for (const QString& k : {QStringLiteral("ID"), QStringLiteral("IDZapisu")})
            if (const int i = m->ColumnIndex(k); i >= 0)
                DBGrid->setColumnHidden(i, true);
    };
    connect(m, &QAbstractItemModel::modelReset, this, ukryj);
    ukryj();
}

void TFZapisKasowyB::BGenerujClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.RejVAT.Kasowy.Gener"));
    UtworzZapisyRejestru(false);
}

void TFZapisKasowyB::BSumowanieClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.RejVAT.Kasowy.Sum")))
        return;
    TListaParametrow::Dodaj(QStringLiteral("IDRejestruVAT"), IdRejestru);
    auto* okno = new TFSumowanieZapisow(this);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->exec();
}

void TFZapisKasowyB::BDrukujClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Rap.RejVAT.RejKas")))
        return;
    if (OkresRoboczy.Rok >= 2014) {
        BDrukujNew();
        return;
    }
    const vat::TKontekstWydrukuRejestru k = vat::KontekstBiezacy(DataM->BrowseConnection.Physical(), IdRejestru, 1,
                                                                 OkresRoboczy.Data);
    const vat::TWydrukRejestru w = WydrukKasowyPrzed2014(k, OkresOd, OkresDo, OpisOkresu);
    PrintReport(w.Raport, w.Tryb, w.Parametry, true);
}

void TFZapisKasowyB::BDrukujNew()
{
    const vat::TKontekstWydrukuRejestru k = vat::KontekstBiezacy(DataM->BrowseConnection.Physical(), IdRejestru, 1,
                                                                 OkresRoboczy.Data);
    const QList<vat::TPozycjaWyboruWydruku> pozycje = PozycjeWydrukuBiezacego(k, TrybTekst);
    if (pozycje.isEmpty())
        return;
    int wybrany = pozycje.first().Id;
    if (pozycje.size() > 1) {
        TFWybierzWydruk wybor(this);
        wybor.TrybDanych = true;
        wybor.UstawNazwy(QStringLiteral("Wydruki rejestru."), QString());
        for (const auto& p : pozycje)
            wybor.DodajWydruk(p.Podpis, p.Id);
        if (wybor.exec() != QDialog::Accepted)
            return;
        wybrany = wybor.Tag.toInt();
    }
    if (const auto w = vat::WydrukRejestru(k, wybrany))
        PrintReport(w->Raport, w->Tryb, w->Parametry, true);
}

QList<vat::TPozycjaWyboruWydruku> PozycjeWydrukuBiezacego(const vat::TKontekstWydrukuRejestru& k, const QString& tryb)
{
    const bool obie = k.Wariant == 4 || k.Wariant == 5;
    QList<vat::TPozycjaWyboruWydruku> w;
    for (const auto& p : vat::PozycjeWyboruWydruku(k)) {
        if (p.Id != vat::WydrukNalezny && p.Id != vat::WydrukNaliczony)
            continue;
        if (obie && (tryb == QLatin1String("1") || tryb == QLatin1String("2")) && p.Id != tryb.toInt())
            continue;
        w << p;
    }
    return w;
}

vat::TWydrukRejestru WydrukKasowyPrzed2014(const vat::TKontekstWydrukuRejestru& k, const QDate& od, const QDate& doDnia,
                                           const QString& opisOkresu)
{
    vat::TWydrukRejestru w;
    w.Tryb = 2;
    w.Prawo = QStringLiteral("RV.Rap.RejVAT.RejKas");
    w.Parametry = QVariantList(37);
    auto& p = w.Parametry;
    p[0] = k.IdRejestru;
    p[1] = k.IdFirmy;
    p[2] = od;
    p[3] = doDnia.addDays(1);
    p[4] = k.NazwaPelna;
    p[5] = k.AdresNaKoniec;
    p[6] = opisOkresu;
    p[7] = k.NIP;
    p[9] = true;
    p[10] = QStringLiteral("RV_RP_RejestrSprzedazy");
    p[11] = vat::DataSQLWydruku(od);
    p[12] = vat::DataSQLWydruku(doDnia);
    p[13] = k.Nazwa;
    p[14] = true;
    p[18] = QStringLiteral("DEFAULT");
    bool podsumowania = false;
    w.Raport = vat::RaportSprzedazyPrzed2014(false, k.KwartalnyVAT, k.Miesiac, podsumowania);
    if (podsumowania) {
        p[30] = true;
        p[31] = true;
    }
    return w;
}

void TFZapisKasowyB::BWlasciwosciObiektuClick()
{
    FrWlasciwosciObiektu->setVisible(BWlasciwosciObiektu->isChecked());
    if (!BWlasciwosciObiektu->isChecked())
        return;
    // The work table may keep the entry's identifier negated.
    const QVariant id = DBGrid->FieldValue(QStringLiteral("IDZapisu"));
    FrWlasciwosciObiektu->PokazObiekt(8, id.isValid() ? std::abs(id.toLongLong()) : 0, false);
}

} // namespace qx::vat_ui
