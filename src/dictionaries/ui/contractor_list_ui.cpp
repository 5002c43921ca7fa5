// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/contractor_list_ui.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/lookups/addresses.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "dictionaries/address_conditions.h"
#include "dictionaries/contractor_card.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/import_from_firm.h"
#include "framework/browser/query_browser.h"
#include "framework/browser/record_operations.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/filter_node.h"
#include "framework/filters/sql_info.h"
#include "framework/filters/typed_conditions.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include "reports/report_registry.h"
#include "reports/text_table.h"
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <array>

namespace qx::dictionaries_ui {

using namespace qx::dictionaries;

int TFKontrahentB::OstatniaFirmaImportu = 0;

namespace {

// A list of two values, each with its own condition.
class TFCDwieWartosci : public TFilterComponent {
public:
    TFCDwieWartosci(TFilterHost* owner, const QString& nazwa, int id, std::array<QString, 2> etykiety,
                    std::array<QString, 2> warunki)
        : TFilterComponent(owner), etykiety_(std::move(etykiety)), warunki_(std::move(warunki))
    {
        Nazwa = nazwa;
        IdKomponentu = id;
        Rodzaj = WarunekLista;
    }
    TFilterNode* WarunekSQL(TFilterNode* node, int code, SQLInfo& out) override
    {
        out.Where = code == 1 || code == 2 ? warunki_[code - 1] : QStringLiteral("1 = 0");
        return node && node->Parent() ? node->Parent()->Parent() : nullptr;
    }
    void DodajWezlyWartosci(TFilterHost&, TFilterNode* group, int) override
    {
        DodajWezel(group, etykiety_[0], 1, 0);
        DodajWezel(group, etykiety_[1], 2, 0);
    }
    void WypelnijWartosciFiltru(int line, TFilterValueSink& dialog) override
    {
        dialog.DodajWartosc(line, etykiety_[0], 1);
        dialog.DodajWartosc(line, etykiety_[1], 2);
    }

private:
    std::array<QString, 2> etykiety_;
    std::array<QString, 2> warunki_;
};

// A "Tak"/"Nie" list on a flag column.
void DodajTakNie(TFilterHost& filtry, const QString& nazwa, int id, const QString& kolumna)
{
    filtry.DodajKomponent<TFCDwieWartosci>(nazwa, id, std::array<QString, 2>{QStringLiteral("Tak"), QStringLiteral("Nie")},
                                           std::array<QString, 2>{kolumna + QStringLiteral("=1"), kolumna + QStringLiteral("=0")});
}

void listaKontrahentow(QTextDocument& doc, int, const QVariantList& p)
{
    QTextCursor c(&doc);
    const auto v = [&p](int i) { return i < p.size() ? p[i].toString() : QString(); };
    WstawTytul(c, QStringLiteral("Lista kontrahentów"));
    c.insertText(v(3) + u'\n' + v(4) + QStringLiteral("\nNIP: ") + v(7) + u'\n');
    if (!v(6).isEmpty())
        c.insertText(QStringLiteral("Filtr: ") + v(6) + u'\n');
    const QStringList naglowki{QStringLiteral("Nazwa skrócona"), QStringLiteral("Nazwa"), QStringLiteral("Miasto"),
                               QStringLiteral("Adres"), QStringLiteral("Typ IP"), QStringLiteral("Nr IP"),
                               QStringLiteral("Wyróżnik"), QStringLiteral("E-mail")};
    const int pola[] = {1, 2, 3, 4, 5, 6, 8, 7};
    QTextTable* t = WstawTabele(c, naglowki);
    if (!DataM)
        return;
    // Parameter 5 is the list's own statement (program text); 8 its values.
    auto r = DataM->BrowseConnection.Physical().exec(v(5), qx::db::Params(p.value(8).toMap()));
    for (; !r.eof(); r.next()) {
        t->appendRows(1);
        const int w = t->rows() - 1;
        for (int i = 0; i < naglowki.size(); ++i)
            t->cellAt(w, i).firstCursorPosition().insertText(r.value(pola[i]).toString());
    }
}

} // namespace

void registerContractorReports()
{
    ReportDefinition d;
    d.name = QStringLiteral("ListaKontrahentow");
    d.caption = QStringLiteral("Lista kontrahentów");
    d.document = listaKontrahentow;
    Reports().add(std::move(d));
}

TFKontrahentB::TFKontrahentB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FKontrahentB"));
    setWindowTitle(QStringLiteral("Kontrahenci"));
    UstawTypObiektu(TypKontrahenta);
    BrowseDataSet.SqlSource = ZrodloListyKontrahentow();
    BrowseDataSet.SqlOrder = QStringLiteral("nazwa");
    BrowseDataSet.SqlMainID = QStringLiteral("id_kontrahenta");
    BrowseDataSet.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    BrowseDataSet.Parameters.insert(QStringLiteral("firma"), AktualnaFirma.Id);
    UstawKolumnyListy(DBGrid, {{QStringLiteral("nazwa"), QStringLiteral("Nazwa skrócona"), 0},
                               {QStringLiteral("nazwa_pelna"), QStringLiteral("Nazwa"), 0},
                               {QStringLiteral("miejscowosc"), QStringLiteral("Miasto"), 0},
                               {QStringLiteral("ulica_lokal"), QStringLiteral("Adres"), 0},
                               {QStringLiteral("Typ"), QStringLiteral("Typ IP"), 10},
                               {QStringLiteral("RV_NIPL"), QStringLiteral("Nr IP"), 0},
                               {QStringLiteral("WYROZNIK"), QStringLiteral("Wyróżnik"), 0},
                               {QStringLiteral("ADRES_EMAIL"), QStringLiteral("E-mail"), 0}});
    BImportuj = new TQXButton(QStringLiteral("Importuj z &firmy"), this);
    BImportuj->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    BImportujSamodzielnie = new TQXButton(QStringLiteral("&Importuj"), this);
    BImportujSamodzielnie->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    if (auto* pasek = qobject_cast<QBoxLayout*>(BDrukuj->parentWidget() ? BDrukuj->parentWidget()->layout() : nullptr)) {
        pasek->addWidget(BImportuj);
        pasek->addWidget(BImportujSamodzielnie);
    }
    BDrukuj->setText(QStringLiteral("&Drukuj"));
    BDrukuj->show();

    const QVariant inna = PobierzParametr(QStringLiteral("InnaFirma"));
    const int innaFirma = inna.isValid() ? inna.toInt() : 0;
    if (innaFirma != 0) {
        IdInnejFirmy = innaFirma;
        if (innaFirma > 0) {
            BrowseDataSet.Parameters.insert(QStringLiteral("firma"), innaFirma);
        } else {
            BrowseDataSet.SqlMainFilter = QStringLiteral("ID_FIRMY <> :firma");
        }
        delete BImportuj;
        delete BImportujSamodzielnie;
        BImportuj = BImportujSamodzielnie = nullptr;
        for (QWidget* b : {static_cast<QWidget*>(BInsert), static_cast<QWidget*>(BDrukuj),
                           static_cast<QWidget*>(BUpdate), static_cast<QWidget*>(BDel)})
            b->setEnabled(false);
        TylkoDoOdczytu = true;
    }
    const QString lista = ListaLiczb(PobierzParametr(QStringLiteral("InClauseKontrahentowDoRozliczeniaST")).toString());
    if (!lista.isEmpty()) {
        setWindowTitle(QStringLiteral("Wybierz kontrahenta, którego zobowiązania chcesz rozliczyć"));
        for (QWidget* b : {static_cast<QWidget*>(BInsert), static_cast<QWidget*>(BDrukuj),
                           static_cast<QWidget*>(BUpdate), static_cast<QWidget*>(BDel)})
            b->setEnabled(false);
        if (BImportuj) {
            BImportuj->setEnabled(false);
            BImportujSamodzielnie->setEnabled(false);
        }
        TreePanel->hide();
        BrowseDataSet.SqlMainFilter += QStringLiteral(" and ID_KONTRAHENTA in ") + lista;
    }

    DodajTakNie(Filtry, QStringLiteral("Podlega ewidencji NIP"), 401, QStringLiteral("platnik_vat"));
    DodajTakNie(Filtry, QStringLiteral("Płatnik VAT"), 413, QStringLiteral("RV_platnik_vat"));
    Filtry.DodajKomponent<TFCDwieWartosci>(QStringLiteral("Typ"), 402,
                                           std::array<QString, 2>{QStringLiteral("Dostawca"), QStringLiteral("Odbiorca")},
                                           std::array<QString, 2>{QStringLiteral("Dostawca=1"), QStringLiteral("Odbiorca=1")});
    Filtry.DodajKomponent<TFCMiejscowosc>();
    Filtry.DodajKomponent<TFCWojewodztwo>();
    Filtry.DodajKomponent<TFCBool>(QStringLiteral("Incydentalny"), QStringLiteral("Incydentalny"), 405, 1);
    Filtry.DodajKomponent<TFCText>(QStringLiteral("Wyroznik"), QStringLiteral("Wyróżnik"), 406);

    auto* pokaz = new QMenu(QStringLiteral("Pokaż"), this);
    mDokumentyWKsiedze = pokaz->addAction(QStringLiteral("Dokumenty w księdze"));
    mDokumentyFinansowe = pokaz->addAction(QStringLiteral("Dokumenty finansowe"));
    mDowodyWewnetrzne = pokaz->addAction(QStringLiteral("Dowody wewnętrzne"));
    BrowserMenu->addMenu(pokaz);
    connect(mDokumentyWKsiedze, &QAction::triggered, this, [this] { Wykonaj([this] { mPokazDokumenty(8); }); });
    connect(mDokumentyFinansowe, &QAction::triggered, this, [this] { Wykonaj([this] { mPokazDokumenty(36); }); });
    connect(mDowodyWewnetrzne, &QAction::triggered, this, [this] { Wykonaj([this] { mPokazDokumenty(23); }); });
    disconnect(BDrukuj, nullptr, nullptr, nullptr);
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { BDrukujClick(); }); });
    if (BImportuj) {
        connect(BImportuj, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { BImportujClick(); }); });
        connect(BImportujSamodzielnie, &QAbstractButton::clicked, this,
                [this] { Wykonaj([this] { BImportujSamodzielnieClick(); }); });
    }
}

void TFKontrahentB::BDrukujClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Rap.Inne.ListaKontr"));
    const AdresFirmy adres = PobierzAdresFirmy(AktualnyKoniecMiesiaca);
    QVariantList p(37);
    p[0] = AktualnaFirma.Id;
    p[1] = int(AktualnyRok);
    p[2] = int(AktualnyMiesiacNr);
    p[3] = AktualnaFirma.NazwaPelna;
    p[4] = (adres.KodPocztowy + u' ' + adres.Miejscowosc + QStringLiteral(", ") + adres.AdresUlica).trimmed();
    p[5] = BrowseDataSet.GetSQL(true);
    p[6] = PobierzOpisFiltru();
    p[7] = AktualnaFirma.NIP;
    p[8] = BrowseDataSet.Parameters;
    PrintReport(QStringLiteral("ListaKontrahentow"), 0, p, true);
}

void TFKontrahentB::BImportujClick()
{
    QStringList zaznaczone;
    const QString wybrany = WybierzZInnejFirmy(QStringLiteral("RV.Fm.KartotFirm.Kontr.ImportZInnejFmy"),
                                               QStringLiteral("NoButtons"), TypKontrahenta, OstatniaFirmaImportu,
                                               zaznaczone);
    if (wybrany.isEmpty())
        return;
    Importuj(wybrany, zaznaczone);
}

void TFKontrahentB::BImportujSamodzielnieClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.KartotFirm.Kontr.ImportZInnejFmy"));
    TListaParametrow::Dodaj(QStringLiteral("InnaFirma"), -1);
    QStringList zaznaczone;
    const QString wybrany = SelectFromBrowser(TypKontrahenta, QStringLiteral("0"), nullptr, true, 0, &zaznaczone);
    if (wybrany.isEmpty() || wybrany == QLatin1String("0"))
        return;
    Importuj(wybrany, zaznaczone);
}

void TFKontrahentB::Importuj(const QString& wybrany, const QStringList& zaznaczone)
{
    OpisImportu opis;
    opis.Typ = TypKontrahenta;
    opis.OpisPostepu = QStringLiteral("Trwa import kontrahentów");
    opis.Importuj = [](qlonglong k) {
        return ImportujKontrahenta(DataM->BrowseConnection.Physical(), DataM->DatabaseName, k, AktualnaFirma.Id);
    };
    opis.Komunikat = KomunikatImportu;
    Zaimportowani = ImportujZInnejFirmy(*this, wybrany, zaznaczone, opis);
}

void TFKontrahentB::mPokazDokumenty(int typ)
{
    const QString ids = DBGrid->MarkedInList();
    if (ids.isEmpty() || ids == QLatin1String("0")) {
        PokazKomunikat(QStringLiteral("Nie wybrano kontrahentów"), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        return;
    }
    // The marked ids are the grid's whole numbers.
    const QString lista = ListaLiczb(u'(' + ids + u')');
    if (lista.isEmpty())
        return;
    QString sql;
    if (typ == 8)
        sql = QStringLiteral("select distinct id from rv_zapis z where typ_kontrahenta = 'k' and kolumna > 0 and "
                             "id_kontrahenta in ") + lista;
    else if (typ == 36)
        sql = QStringLiteral("select distinct id_dokumentu_finansowego from rv_dokument_finansowy f where "
                             "typ_platnika = 'k' and id_platnika in ") + lista;
    else
        sql = QStringLiteral("select distinct id from rv_dowod_wewnetrzny d where typ_kontrahenta = 'k' and "
                             "id_kontrahenta in ") + lista;
    OtworzBrowserWgZapytania(typ, 0, sql);
}

} // namespace qx::dictionaries_ui
