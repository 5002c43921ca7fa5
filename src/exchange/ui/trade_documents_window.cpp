// SPDX-License-Identifier: GPL-3.0-or-later
// The trade documents of the warehouse program (list type 63), read through
// the warehouse connection from the views this window brings up to date in
// the warehouse database.
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "exchange/import_configuration.h"
#include "exchange/trade_booking.h"
#include "exchange/trade_documents.h"
#include "exchange/verta_connection.h"
#include "exchange_ui/registration.h"
#include "core/rights/rights.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/browser_tree/browser_tree.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_component.h"
#include "framework/filters/sql_info.h"
#include "framework/filters/typed_conditions.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/grid/dataset.h"
#include "framework/object_type_registry.h"
#include "platform/db/connection.h"
#include <QBoxLayout>

namespace qx::exchange_ui {

using namespace qx::exchange;

namespace {

constexpr int TypListy = 63;
constexpr int TypFormatkiKonfiguracji = 73;

// A condition of the window over the warehouse's own values.
class TFCVerta : public TFilterComponent {
public:
    using Wartosci = QList<QPair<QString, int>>;
    TFCVerta(TFilterHost* wlasciciel, int id, const QString& nazwa, std::function<Wartosci()> wartosci)
        : TFilterComponent(wlasciciel), wartosci_(std::move(wartosci))
    {
        Nazwa = nazwa;
        IdKomponentu = id;
        Rodzaj = WarunekLista;
    }
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override
    {
        wynik.Where = WarunekDokumentow(IdKomponentu, wartosc);
        return TFilterComponent::WarunekSQL(wezel, wartosc, wynik);
    }
    void DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int) override
    {
        for (const auto& [podpis, kod] : wartosci_())
            DodajWezel(grupa, podpis, kod, 0);
    }
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override
    {
        for (const auto& [podpis, kod] : wartosci_())
            dialog.DodajWartosc(linia, podpis, kod);
    }

private:
    std::function<Wartosci()> wartosci_;
};

TFCVerta::Wartosci TakNie()
{
    return {{QStringLiteral("Tak"), 1}, {QStringLiteral("Nie"), 0}};
}

// The connection form has reached a database of the warehouse program.
bool WarehouseDostepny()
{
    TConnection* c = Verta().PolaczenieVerta;
    return c && SaDokumentyHandlowe(c->Physical());
}

// The warehouse's own rows, on the warehouse connection.
TFCVerta::Wartosci ZWarehouse(const QString& sql, bool zSygnatura)
{
    TFCVerta::Wartosci w;
    if (!WarehouseDostepny())
        return w;
    TConnection* c = Verta().PolaczenieVerta;
    for (auto r = c->Execute(sql); !r.eof(); r.next())
        w.append({zSygnatura ? r.value(2).toString() + QStringLiteral(" - ") + r.value(1).toString()
                             : r.value(1).toString(),
                  r.value(0).toInt()});
    return w;
}

const std::vector<dictionaries_ui::KolumnaListy>& kolumnySiatki()
{
    using K = dictionaries_ui::KolumnaListy;
    static const std::vector<K> k{
        K{QStringLiteral("zaksiegowany"), QStringLiteral("Z"), 20},
        K{QStringLiteral("numer"), QStringLiteral("Numer"), 0},
        K{QStringLiteral("sygnatura"), QStringLiteral("Sygnatura"), 0},
        K{QStringLiteral("data_wystawienia"), QStringLiteral("Data wystawienia"), 0},
        K{QStringLiteral("kontrahent_nazwa_krotka"), QStringLiteral("Kontrahent"), 200},
        K{QStringLiteral("wartosc_netto"), QStringLiteral("Netto"), 0},
        K{QStringLiteral("wartosc_vat"), QStringLiteral("VAT"), 0},
        K{QStringLiteral("wartosc_brutto"), QStringLiteral("Brutto"), 0},
        K{QStringLiteral("uwagi"), QStringLiteral("Uwagi"), 200},
        K{QStringLiteral("data_sprzedazy"), QStringLiteral("Data sprzedaży"), 0},
        K{QStringLiteral("data_wplywu"), QStringLiteral("Data wpływu"), 0},
        K{QStringLiteral("data_platnosci"), QStringLiteral("Data płatności"), 0},
        K{QStringLiteral("magazyn_nazwa"), QStringLiteral("Magazyn"), 0},
        K{QStringLiteral("korekta"), QStringLiteral("K"), 20},
        K{QStringLiteral("fiskalny_ok"), QStringLiteral("F"), 20},
    };
    return k;
}

class TFVertaDokumentyB : public TFBrowserTree {
public:
    explicit TFVertaDokumentyB(QWidget* owner) : TFBrowserTree(owner)
    {
        setObjectName(QStringLiteral("FVertaDokumentyB"));
        TPolaczenieVerta& v = Verta();
        setWindowTitle(QStringLiteral("Dokumenty handlowe programu QX-Verta")
                       + PrzyrostekPodpisu(v.BazaVerta, DataM->DatabaseName));
        UstawTypObiektu(TypListy);
        for (auto [id, kolumna, podpis] : {std::tuple{105, "data_wystawienia", "Okresy - data wystawienia"},
                                           std::tuple{501, "data_sprzedazy", "Okresy - data sprzedaży"},
                                           std::tuple{502, "data_wplywu", "Okresy - data wpływu"}})
            Filtry.DodajKomponent<TFCOkresy>(QString::fromLatin1(kolumna), QString::fromUtf8(podpis), id);
        Filtry.DodajKomponent<TFCVerta>(503, QStringLiteral("Magazyn"), [] {
            return ZWarehouse(QStringLiteral("select id_magazynu, nazwa from magazyn order by id_magazynu"), false);
        });
        Filtry.DodajKomponent<TFCVerta>(504, QStringLiteral("Dokument korygujący"), TakNie);
        Filtry.DodajKomponent<TFCVerta>(505, QStringLiteral("Kierunek"), [] {
            return TFCVerta::Wartosci{{QStringLiteral("Sprzedaż"), 1}, {QStringLiteral("Zakup"), 2}};
        });
        Filtry.DodajKomponent<TFCVerta>(506, QStringLiteral("Typ dokumentu"), [] {
            return ZWarehouse(QStringLiteral("select id_typu, nazwa, sygnatura from typ_dokumentu_handlowego order by "
                                             "case when typ_dokumentu like '%s' then 's' else 'z' end, kolejnosc"),
                              true);
        });
        Filtry.DodajKomponent<TFCVerta>(507, QStringLiteral("Zaksięgowane"), TakNie);
        Filtry.DodajKomponent<TFCVerta>(5011, QStringLiteral("Zafiskalizowany"), TakNie);
        for (auto [id, kolumna, podpis] : {std::tuple{508, "data_wystawienia", "Data wystawienia"},
                                           std::tuple{509, "data_sprzedazy", "Data sprzedaży"},
                                           std::tuple{5010, "data_wplywu", "Data wpływu"}})
            Filtry.DodajKomponent<TFCData>(QString::fromLatin1(kolumna), QString::fromUtf8(podpis), id);
        KolumnaRoku = QStringLiteral("data_sprzedazy");

        BrowseDataSet.SqlMainID = QStringLiteral("id");
        if (WarehouseDostepny()) {
            BrowseDataSet.SqlOrder = QStringLiteral("data_wystawienia, id");
            BrowseDataSet.Connection = v.PolaczenieVerta;
            UaktualnijWidoki(v.PolaczenieVerta->Physical());
            BrowseDataSet.SqlSource = QString::fromLatin1(ZrodloListyDokumentow);
            BrowseDataSet.SqlMainFilter = QStringLiteral("id_firmy = ") + QString::number(v.IdFirmyVerta);
        } else {
            // Opened without a warehouse database: nothing to read.
            BrowseDataSet.SqlSource = QStringLiteral("select 0 as id from RV_DANE_FIRMY");
            BrowseDataSet.SqlMainFilter = QStringLiteral("1 = 0");
        }
        if (BrowseModel* m = DBGrid->Model()) {
            for (const char* k : {"wartosc_netto", "wartosc_vat", "wartosc_brutto"})
                m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
            for (const char* k : {"data_wystawienia", "data_sprzedazy", "data_wplywu", "data_platnosci"})
                m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Date);
        }
        dictionaries_ui::UstawKolumnyListy(DBGrid, kolumnySiatki());
        LBig->setText(QStringLiteral("Dokumenty handlowe QX-Verta"));
        for (QWidget* w : std::initializer_list<QWidget*>{BInsert, BUpdate, BDel, BSelect, QXShortcutIns, QXShortcutUpd,
                                                           QXShortcutDel, QXShortcutSel})
            w->hide();
        for (QAction* a : {mDodaj, mPopraw, mUsun})
            a->setVisible(false);
        ustawPrzyciski();
        // A double-click books the document, as "&Importuj dokument" does;
        // the hidden "&Popraw" has no form for this list.
        disconnect(DBGrid, &QAbstractItemView::doubleClicked, this, &TFBrowser::DBGridDblClick);
        connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this] {
            if (BImportujJeden->isEnabled())
                BImportujJeden->click();
        });
        connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] { wlaczImport(true); });
        connect(DBGrid, &TQXDBGrid::DontHaveRows, this, [this] { wlaczImport(false); });
        wlaczImport(DBGrid->Model() && DBGrid->Model()->rowCount() > 0);
    }

private:
    void ustawPrzyciski()
    {
        auto* pasek = BInsert->parentWidget();
        auto* uklad = qobject_cast<QBoxLayout*>(pasek->layout());
        TQXShortcutLabel* l = nullptr;
        const auto dodaj = [&](const char* nazwa, const char* tekst, const char* skrot, Qt::Key klawisz) {
            TQXButton* b = DodajPrzyciskZeSkrotem(pasek, uklad, QString::fromUtf8(tekst), QString::fromLatin1(skrot),
                                                  QKeyCombination(Qt::CTRL | klawisz).toCombined(), l);
            b->setObjectName(QString::fromLatin1(nazwa));
            return b;
        };
        BImportujJeden = dodaj("BImportujJeden", "&Importuj dokument", "Ctrl+I", Qt::Key_I);
        BImportujWidok = dodaj("BImportujWidok", "&Importuj widok", "Ctrl+W", Qt::Key_W);
        BKonfiguracja = dodaj("BKonfiguracja", "Konfiguracja", "Ctrl+K", Qt::Key_K);
        connect(BImportujJeden, &QAbstractButton::clicked, this,
                [this] { WykonajZKomunikatem([this] { BImportujClick(false); }); });
        connect(BImportujWidok, &QAbstractButton::clicked, this,
                [this] { WykonajZKomunikatem([this] { BImportujClick(true); }); });
        connect(BKonfiguracja, &QAbstractButton::clicked, this,
                [this] { WykonajZKomunikatem([this] { BKonfiguracjaClick(); }); });
    }

    void wlaczImport(bool wiersze)
    {
        BImportujJeden->setEnabled(wiersze);
        BImportujWidok->setEnabled(wiersze);
    }

    bool ryczalt() const { return RodzajEwidencji(AktualnaFirma.Id, 0) == 3; }

    int SprawdzKonfiguracjeOkna()
    {
        if (!konfiguracja_.Wczytana)
            konfiguracja_ = WczytajKonfiguracje(DataM->BrowseConnection.Physical(), AktualnaFirma.Id, ryczalt(),
                                                AktualnaFirma.PlatnikVAT);
        return SprawdzKonfiguracje(konfiguracja_, ryczalt(), AktualnaFirma.PlatnikVAT);
    }

    // "Importuj dokument": the current document; "Importuj widok": the
    // marked documents, once the user confirms them, or the whole list when
    // none is marked.
    void BImportujClick(bool widok)
    {
        switch (SprawdzKonfiguracjeOkna()) {
        case 1:
            PokazKomunikat(QStringLiteral("Brak danych konfiguracyjnych dla importu.\nWypełnij !"),
                           QStringLiteral("Uwaga !"), MB_ICONINFORMATION);
            return;
        case 2:
            PokazKomunikat(QStringLiteral("Niepełne dane konfiguracyjne dla importu.\nUzupełnij !"),
                           QStringLiteral("Uwaga !"), MB_ICONINFORMATION);
            return;
        default:
            break;
        }
        TPolaczenieVerta& v = Verta();
        if (!WarehouseDostepny())
            return;
        TUstawieniaKsiegowania u;
        u.IdFirmy = AktualnaFirma.Id;
        u.Ryczalt = ryczalt();
        u.PlatnikVAT = AktualnaFirma.PlatnikVAT;
        u.OperacjeBezposrednie = AktualnyUzytkownik.OperacjeBezposrednie;
        u.EdycjaZablokowanych = edycjaZablokowanych_;
        BrowseModel* m = DBGrid->Model();
        const QSet<qint64> zaznaczone = widok && m ? m->MarkedIds() : QSet<qint64>();
        const std::optional<qint64> biezacy = DBGrid->CurrentId();
        const int tryb = !widok ? 1 : (zaznaczone.isEmpty() ? 3 : 2);
        if (tryb == 1 && !biezacy)
            return;
        if (tryb == 2
            && PokazKomunikat(QStringLiteral("Zaznaczono dokumentów :") + QString::number(zaznaczone.size())
                                  + QStringLiteral("\nCzy chcesz dokonać ich importu ?"),
                              QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION)
                   != IDYES)
            return;
        QList<int> lista;
        for (qint64 id : zaznaczone)
            lista << int(id);
        std::sort(lista.begin(), lista.end());
        TKsiegowanieVerta k(DataM->EditConnection.Physical(), v, konfiguracja_, u);
        k.ImportujDokumenty(tryb, BrowseDataSet.SelectWithoutOrder(), BrowseDataSet.Params(), int(biezacy.value_or(0)),
                            lista);
        TZbiorTypow typy;
        for (int t : {8, 102, 112, 113, 83})
            typy.Dodaj(t);
        RefreshBrowsers(typy, false);
        DBGrid->RefreshIt();
        DBGrid->setFocus();
    }

    void BKonfiguracjaClick()
    {
        for (;;) {
            bool jest = false;
            {
                Tex q(QStringLiteral("select id from rv_dane_firmy where id = ") + QString::number(AktualnaFirma.Id));
                jest = !q.Eof();
            }
            if (!jest)
                AddRecord(*DataM, TypFormatkiKonfiguracji, nullptr, &DataM->EditCommand, false, true);
            else
                EditRecord(*DataM, TypFormatkiKonfiguracji, nullptr, &DataM->EditCommand, true,
                           QString::number(AktualnaFirma.Id), true);
            konfiguracja_ = {};
            const int stan = SprawdzKonfiguracjeOkna();
            if (stan == 0)
                return;
            const QString pytanie =
                stan == 1 ? QStringLiteral("Brak danych konfiguracyjnych dla importu!\nCzy chcesz ponownie wejść do "
                                           "konfiguracji ?")
                          : QStringLiteral("Dane konfiguracyjne dla importu są niepełne!\nCzy chcesz ponownie wejść do "
                                           "konfiguracji ?");
            if (PokazKomunikat(pytanie, QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION) != IDYES)
                return;
        }
    }

    TQXButton* BImportujJeden;
    TQXButton* BImportujWidok;
    TQXButton* BKonfiguracja;
    TKonfiguracjaImportu konfiguracja_;
    const bool edycjaZablokowanych_ = SprawdzUprawnienie(QStringLiteral("RV.Narz.EdyOkrZablok"), false);
};

} // namespace

void registerTradeDocumentsWindow(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(TypListy, [](QObject* o) -> QObject* {
        return new TFVertaDokumentyB(qobject_cast<QWidget*>(o));
    });
}

} // namespace qx::exchange_ui
