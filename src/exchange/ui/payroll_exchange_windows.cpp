// SPDX-License-Identifier: GPL-3.0-or-later
// The payroll program's exchange list (type 136) on the payroll connection,
// its item form and the status picker.
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/hooks.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "exchange/payroll_exchange.h"
#include "exchange_ui/payroll_import_window.h"
#include "exchange_ui/registration.h"
#include "framework/browser/browser.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/formatka_edit.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "platform/db/connection.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace qx::exchange_ui {

using namespace qx::exchange;

namespace {

constexpr int TypRulena = 136;
const QString NieZnaleziono = QStringLiteral("Nie znaleziono !");

// The exchange table is there on the payroll connection.
bool JestTabelaWymiany()
{
    TConnection& c = DataM->RulenConnection;
    if (!c.Connected())
        DataM->ConnectToRulen();
    return c.Connected() && TDataM::ObjectExists(c, QString(), QStringLiteral("RULEN_PELTO"));
}

class TfmKodyRulen : public QDialog {
public:
    explicit TfmKodyRulen(QWidget* owner) : QDialog(owner)
    {
        setObjectName(QStringLiteral("fmKodyRulen"));
        setWindowTitle(QStringLiteral("Statusy"));
        auto* v = new QVBoxLayout(this);
        ftvKody = new QTreeWidget(this);
        ftvKody->setHeaderHidden(true);
        v->addWidget(ftvKody);
        auto* przyciski = new QDialogButtonBox(this);
        BOK = przyciski->addButton(QStringLiteral("Wybierz"), QDialogButtonBox::AcceptRole);
        BOK->setDefault(true);
        przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
        v->addWidget(przyciski);
        connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(ftvKody, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* e) {
            Kod = e ? e->data(0, Qt::UserRole).toInt() : 0;
            BOK->setEnabled(Kod != 0);
        });
        WczytajKody();
    }
    void WczytajKody()
    {
        ftvKody->clear();
        for (const TGrupaKodow& g : GrupyKodow(KodyStatusow(DataM->BrowseConnection.Physical()))) {
            auto* w = new QTreeWidgetItem(ftvKody, {g.Kod.Tekst()});
            w->setData(0, Qt::UserRole, g.Kod.Id);
            for (const TKodStatusu& k : g.Podrzedne)
                (new QTreeWidgetItem(w, {k.Tekst()}))->setData(0, Qt::UserRole, k.Id);
        }
        ftvKody->expandAll();
        Kod = 0;
        BOK->setEnabled(false);
    }
    int Kod = 0;

private:
    QTreeWidget* ftvKody;
    QPushButton* BOK;
};

class TFImportZRulena : public TFFormatkaEdit {
public:
    explicit TFImportZRulena(QWidget* owner) : TFFormatkaEdit(owner)
    {
        setObjectName(QStringLiteral("FImportZRulena"));
        setWindowTitle(QStringLiteral("Pozycja importu z programu QX-Rulen"));
        auto* g = new QGridLayout(Klient);
        g->addWidget(new QLabel(QStringLiteral("QX-Rulen"), Klient), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("QX-Pelto"), Klient), 0, 2);
        EWlascicielRulen = new QLineEdit(Klient);
        EWlascicielRulen->setReadOnly(true);
        EWlascicielPelto = new QLineEdit(Klient);
        EWlascicielPelto->setReadOnly(true);
        cbStatusRulen = new QComboBox(Klient);
        cbStatusRulen->setEnabled(false);
        cbStatusPelto = new QComboBox(Klient);
        cbStatusPelto->setObjectName(QStringLiteral("cbStatusPelto"));
        btKody = new QPushButton(QStringLiteral("..."), Klient);
        btKody->setObjectName(QStringLiteral("btKody"));
        btKody->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
        MUwagiRulen = new QPlainTextEdit(Klient);
        MUwagiRulen->setReadOnly(true);
        MUwagiPelto = new QPlainTextEdit(Klient);
        MUwagiPelto->setObjectName(QStringLiteral("MUwagiPelto"));
        dtZmianaRulen = new QLabel(Klient);
        dtZmianaPelto = new QLabel(Klient);
        auto* status = new QHBoxLayout;
        status->addWidget(cbStatusPelto);
        status->addWidget(btKody);
        int w = 1;
        const auto wiersz = [&](const QString& podpis, QWidget* rulen, QWidget* pelto, QLayout* peltoUklad = nullptr) {
            g->addWidget(new QLabel(podpis, Klient), w, 0);
            g->addWidget(rulen, w, 1);
            if (peltoUklad)
                g->addLayout(peltoUklad, w, 2);
            else
                g->addWidget(pelto, w, 2);
            ++w;
        };
        wiersz(QStringLiteral("Właściciel"), EWlascicielRulen, EWlascicielPelto);
        wiersz(QStringLiteral("Status"), cbStatusRulen, nullptr, status);
        wiersz(QStringLiteral("Uwagi"), MUwagiRulen, MUwagiPelto);
        wiersz(QStringLiteral("Zmieniono dn."), dtZmianaRulen, dtZmianaPelto);
        EOpis = new QLineEdit(Klient);
        EOpis->setReadOnly(true);
        LTypDokumentu = new QLabel(Klient);
        EKwota = new QLineEdit(Klient);
        EKwota->setReadOnly(true);
        dtZaOkres = new QLabel(Klient);
        dtDataWyplaty = new QLabel(Klient);
        MSzczegoly = new QPlainTextEdit(Klient);
        MSzczegoly->setObjectName(QStringLiteral("MSzczegoly"));
        MSzczegoly->setReadOnly(true);
        for (auto [podpis, k] : {std::pair{"Opis", static_cast<QWidget*>(EOpis)},
                                 std::pair{"Typ ", static_cast<QWidget*>(LTypDokumentu)},
                                 std::pair{"Kwota", static_cast<QWidget*>(EKwota)},
                                 std::pair{"Za miesiąc", static_cast<QWidget*>(dtZaOkres)},
                                 std::pair{"Wypłacono", static_cast<QWidget*>(dtDataWyplaty)},
                                 std::pair{"Szczegóły", static_cast<QWidget*>(MSzczegoly)}}) {
            g->addWidget(new QLabel(QString::fromUtf8(podpis), Klient), w, 0);
            g->addWidget(k, w++, 1, 1, 2);
        }
        connect(btKody, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { btKodyClick(); }); });
    }

protected:
    void PrepareForm(bool) override
    {
        if (!Rekord || Rekord->Eof())
            return;
        const auto pole = [this](const char* n) { return Rekord->FieldByName(QString::fromLatin1(n)); };
        id_ = pole("ID").AsInteger();
        UstawIdObiektu(id_);
        const bool firma = pole("TypWlasciciela").AsString() == QLatin1String("F");
        dtZmianaRulen->setText(PokazDate(pole("DataStatusuRulen").AsDateTime(), u"dd MMMM yyyy hh:mm:ss"));
        dtZmianaPelto->setText(PokazDate(pole("DataStatusuPelto").AsDateTime(), u"dd MMMM yyyy hh:mm:ss"));
        dtZaOkres->setText(PokazDate(pole("DataOkresu").AsDateTime(), u"LLLL yyyy"));
        dtDataWyplaty->setText(PokazDate(pole("DataWyplaty").AsDateTime(), u"LLLL yyyy"));
        MSzczegoly->setPlainText(SkladnikiPozycji(pole("Konfiguracja").AsString()));
        const auto kody = KodyStatusow(DataM->BrowseConnection.Physical());
        cbStatusRulen->clear();
        cbStatusPelto->clear();
        for (const TKodStatusu& k : kody) {
            if (k.Rulen)
                cbStatusRulen->addItem(k.Tekst(), k.Id);
            if (k.Pelto)
                cbStatusPelto->addItem(k.Tekst(), k.Id);
        }
        cbStatusRulen->setCurrentIndex(cbStatusRulen->findData(pole("StatusRulen").AsInteger()));
        cbStatusPelto->setCurrentIndex(cbStatusPelto->findData(pole("StatusPelto").AsInteger()));
        const QString wlasciciel =
            NazwaWlasciciela(DataM->BrowseConnection.Physical(), firma, pole("IDWlasciciela").AsString());
        EWlascicielPelto->setText(wlasciciel.isEmpty() ? NieZnaleziono : wlasciciel);
        EWlascicielPelto->setStyleSheet(wlasciciel.isEmpty() ? QStringLiteral("color: red") : QString());
        const QString obiekt = NazwaObiektu(DataM->BrowseConnection.Physical(), pole("TypObiektu").AsString());
        LTypDokumentu->setText(obiekt.isEmpty() ? NieZnaleziono : obiekt);
        EWlascicielRulen->setText(pole("NazwaWlasciciela").AsString());
        MUwagiRulen->setPlainText(pole("UwagiRulen").AsString());
        MUwagiPelto->setPlainText(pole("UwagiPelto").AsString());
        EOpis->setText(pole("NazwaObiektu").AsString());
        EKwota->setText(FormatujKwote(Currency::parse(pole("Kwota").AsString()).value_or(Currency())));
        setWindowTitle(QStringLiteral("Pozycja importu z programu QX-Rulen") + QStringLiteral(" - ") + EOpis->text());
    }

    void ApplyChanges(TCommand& p) override
    {
        ZapiszPozycjeRulena(p.Connection->Physical(), id_, MUwagiPelto->toPlainText(),
                            cbStatusPelto->currentData().toInt());
        WykonajPolecenie = false;
    }

private:
    static QString PokazDate(const QDateTime& d, QStringView format)
    {
        return d.isValid() && d.date().year() > 1900 ? QLocale(QLocale::Polish).toString(d, format.toString())
                                                     : QString();
    }

    void btKodyClick()
    {
        TfmKodyRulen wybor(this);
        if (wybor.exec() == QDialog::Accepted)
            cbStatusPelto->setCurrentIndex(cbStatusPelto->findData(wybor.Kod));
    }

    int id_ = 0;
    QLineEdit* EWlascicielRulen;
    QLineEdit* EWlascicielPelto;
    QComboBox* cbStatusRulen;
    QComboBox* cbStatusPelto;
    QPushButton* btKody;
    QPlainTextEdit* MUwagiRulen;
    QPlainTextEdit* MUwagiPelto;
    QLabel* dtZmianaRulen;
    QLabel* dtZmianaPelto;
    QLineEdit* EOpis;
    QLabel* LTypDokumentu;
    QLineEdit* EKwota;
    QLabel* dtZaOkres;
    QLabel* dtDataWyplaty;
    QPlainTextEdit* MSzczegoly;
};

const std::vector<dictionaries_ui::KolumnaListy>& kolumnyRulena()
{
    using K = dictionaries_ui::KolumnaListy;
    static const std::vector<K> k{
        K{QStringLiteral("O1"), QStringLiteral("Typ "), 0},
        K{QStringLiteral("NazwaWlasciciela"), QStringLiteral("Właściciel"), 0},
        K{QStringLiteral("IDWlasciciela"), QStringLiteral("ID Wlascicela"), 0},
        K{QStringLiteral("NazwaObiektu"), QStringLiteral("Obiekt"), 0},
        K{QStringLiteral("NazwaZleceniobiorcy"), QStringLiteral("Zleceniobiorca"), 0},
        K{QStringLiteral("Kwota"), QStringLiteral("Kwota"), 0},
        K{QStringLiteral("DataOkresu"), QStringLiteral("Za okres"), 0},
        K{QStringLiteral("DataWyplaty"), QStringLiteral("Wypłacono"), 0},
        K{QStringLiteral("O2"), QStringLiteral("Opis"), 0},
        K{QStringLiteral("St_Pelto"), QStringLiteral("St Pelto"), 0},
        K{QStringLiteral("St_Rulen"), QStringLiteral("St Rulen"), 0},
        K{QStringLiteral("IDZapisuPelto"), QStringLiteral("ID Pelto"), 0},
        K{QStringLiteral("IDZapisuRulen"), QStringLiteral("ID Rulen"), 0},
        K{QStringLiteral("DataStatusuPelto"), QStringLiteral("Dt Pelto"), 0},
        K{QStringLiteral("DataStatusuRulen"), QStringLiteral("Dt Rulen"), 0},
        K{QStringLiteral("UwagiPelto"), QStringLiteral("Uw Pelto"), 0},
        K{QStringLiteral("UwagiRulen"), QStringLiteral("Uw Rulen"), 0},
        K{QStringLiteral("OstatniaZmiana"), QStringLiteral("Zmiana"), 0},
        K{QStringLiteral("Konfiguracja"), QStringLiteral("Składniki"), 0},
    };
    return k;
}

class TFImportZRulenaB : public TFBrowser {
public:
    explicit TFImportZRulenaB(QWidget* owner) : TFBrowser(owner)
    {
        setObjectName(QStringLiteral("FImportZRulenaB"));
        setWindowTitle(QStringLiteral("Komunikacja z QX-Rulen"));
        LBig->setText(QStringLiteral("Komunikacja z QX-Rulen"));
        UstawTypObiektu(TypRulena);
        BrowseDataSet.SqlMainID = QStringLiteral("ID");
        BrowseDataSet.SqlOrder = QStringLiteral("ID");
        if (JestTabelaWymiany()) {
            BrowseDataSet.Connection = &DataM->RulenConnection;
            BrowseDataSet.SqlSource = QString::fromLatin1(ZrodloListyRulena);
        } else {
            // No payroll database to read: an empty list.
            BrowseDataSet.SqlSource = QStringLiteral("select 0 as ID from RV_RULEN_STATUSY");
            BrowseDataSet.SqlMainFilter = QStringLiteral("1 = 0");
        }
        if (BrowseModel* m = DBGrid->Model())
            m->SetKind(QStringLiteral("Kwota"), BrowseModel::Kind::Money);
        dictionaries_ui::UstawKolumnyListy(DBGrid, kolumnyRulena());
        for (QWidget* w : std::initializer_list<QWidget*>{BInsert, BDel, BDrukuj})
            w->setEnabled(false);
        mDodaj->setEnabled(false);
        mUsun->setEnabled(false);
        auto* pasek = BInsert->parentWidget();
        TQXShortcutLabel* l = nullptr;
        BImportujJeden = DodajPrzyciskZeSkrotem(pasek, qobject_cast<QBoxLayout*>(pasek->layout()),
                                                QStringLiteral("&Importuj"), QStringLiteral("Ctrl+I"),
                                                QKeyCombination(Qt::CTRL | Qt::Key_I).toCombined(), l);
        BImportujJeden->setObjectName(QStringLiteral("BImportujJeden"));
        connect(BImportujJeden, &QAbstractButton::clicked, this, [this] {
            TFImportDokumentowZRulena okno(this);
            okno.exec();
        });
    }

private:
    TQXButton* BImportujJeden;
};

} // namespace

void registerPayrollExchangeWindows(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(TypRulena, [](QObject* o) -> QObject* {
        return new TFImportZRulenaB(qobject_cast<QWidget*>(o));
    });
    registry.registerEditForm(TypRulena, [](QObject* o) -> QObject* {
        return new TFImportZRulena(qobject_cast<QWidget*>(o));
    });
}

bool TabelaWymianyRulena()
{
    return JestTabelaWymiany();
}

} // namespace qx::exchange_ui
