// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/operation_form.h"
#include "assets/asset_operations.h"
#include "assets/records.h"
#include "assets_ui/purchase_frame.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/session/session_records.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "grid_columns.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::assets_ui {

using assets::WartosciST;

namespace {

QWidget* zakladka(QTabWidget* strony, const char* nazwa, const QString& tytul)
{
    auto* s = new QWidget(strony);
    s->setObjectName(QString::fromLatin1(nazwa));
    strony->addTab(s, tytul);
    return s;
}

} // namespace

TFSTOperacja::TFSTOperacja(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FSTOperacja"));
    setWindowTitle(QStringLiteral("Operacja na środku trwałym"));
    auto* uklad = new QVBoxLayout(Klient);
    pcOperacje = new QTabWidget(Klient);
    pcOperacje->setObjectName(QStringLiteral("pcOperacje"));
    uklad->addWidget(pcOperacje);
    tsDaneOperacji = zakladka(pcOperacje, "tsDaneOperacji", QStringLiteral("Dane operacji - do planu amortyzacji"));
    tsDaneDokumentu =
        zakladka(pcOperacje, "tsDaneDokumentu", QStringLiteral("Dane dokumentu zakupu - do rozrachunków"));
    tsRozliczenia = zakladka(pcOperacje, "tsRozliczenia", QStringLiteral("Dokumenty rozliczające"));
    tbOperacje = zakladka(pcOperacje, "tbOperacje", QStringLiteral("Wydatki zaliczone do modernizacji"));

    auto* d = new QHBoxLayout(tsDaneOperacji);
    auto* f = new QFormLayout;
    EData = new TQXDateEdit(tsDaneOperacji);
    EData->setObjectName(QStringLiteral("EData"));
    ERodzaj = new QComboBox(tsDaneOperacji);
    ERodzaj->setObjectName(QStringLiteral("ERodzaj"));
    ERodzaj->setMaxVisibleItems(7);
    ENrDowodu = new QLineEdit(tsDaneOperacji);
    ENrDowodu->setObjectName(QStringLiteral("ENrDowodu"));
    ENrDowodu->setMaxLength(40);
    EKwota = new TQXNumEdit(tsDaneOperacji);
    EKwota->setObjectName(QStringLiteral("EKwota"));
    EKwota->Decimals = 2;
    EKwotaDW = new TQXNumEdit(tsDaneOperacji);
    EKwotaDW->setObjectName(QStringLiteral("EKwotaDW"));
    EKwotaDW->Decimals = 2;
    LKwotaDW = new QLabel(QStringLiteral("Kwota DW"), tsDaneOperacji);
    EOpis = new QLineEdit(tsDaneOperacji);
    EOpis->setObjectName(QStringLiteral("EOpis"));
    EOpis->setMaxLength(60);
    BZapis = new QPushButton(QStringLiteral("..."), tsDaneOperacji);
    BZapis->setObjectName(QStringLiteral("BZapis"));
    BZapis->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    bbUsun = new QPushButton(QStringLiteral("X"), tsDaneOperacji);
    bbUsun->setObjectName(QStringLiteral("bbUsun"));
    auto* dokument = new QHBoxLayout;
    dokument->addWidget(ENrDowodu);
    dokument->addWidget(BZapis);
    dokument->addWidget(bbUsun);
    f->addRow(QStringLiteral("Data operacji"), EData);
    f->addRow(QStringLiteral("Rodzaj operacji"), ERodzaj);
    f->addRow(QStringLiteral("Numer dowodu"), dokument);
    f->addRow(QStringLiteral("Kwota do planu amortyzacji"), EKwota);
    f->addRow(LKwotaDW, EKwotaDW);
    f->addRow(QStringLiteral("Opis"), EOpis);
    d->addLayout(f, 1);
    xlInfoRozliczenia = new QLabel(tsDaneOperacji);
    xlInfoRozliczenia->setObjectName(QStringLiteral("xlInfoRozliczenia"));
    xlInfoRozliczenia->setWordWrap(true);
    xlInfoRozliczenia->setTextFormat(Qt::RichText);
    xlInfoRozliczenia->setMaximumWidth(260);
    d->addWidget(xlInfoRozliczenia);
    for (const int r : assets::RodzajeOperacjiFormy())
        ERodzaj->addItem(assets::NazwaRodzajuOperacji(r), r);

    auto* ld = new QVBoxLayout(tsDaneDokumentu);
    FrZapisST = new TFrZapisST(tsDaneDokumentu);
    ld->addWidget(FrZapisST);
    ld->addStretch();

    auto* lr = new QVBoxLayout(tsRozliczenia);
    DBGRozliczenia = new TQXDBGrid(tsRozliczenia);
    DBGRozliczenia->setObjectName(QStringLiteral("DBGRozliczenia"));
    EDataWyksiegowania = new QLineEdit(tsRozliczenia);
    EDataWyksiegowania->setReadOnly(true);
    EPozostalo = new TQXNumEdit(tsRozliczenia);
    EPozostalo->setObjectName(QStringLiteral("EPozostalo"));
    EPozostalo->Decimals = 2;
    EPozostalo->setReadOnly(true);
    auto* fr = new QFormLayout;
    fr->addRow(QStringLiteral("Data wyksięgowania (art 24d PDOF)"), EDataWyksiegowania);
    fr->addRow(QStringLiteral("Pozostało do rozliczenia"), EPozostalo);
    lr->addWidget(DBGRozliczenia, 1);
    lr->addLayout(fr);
    auto* lw = new QVBoxLayout(tbOperacje);
    DBGWydatki = new TQXDBGrid(tbOperacje);
    DBGWydatki->setObjectName(QStringLiteral("DBGWydatki"));
    lw->addWidget(DBGWydatki);

    connect(ERodzaj, &QComboBox::currentIndexChanged, this, [this] { WykonajZKomunikatem([this] { ERodzajChange(); }); });
    connect(BZapis, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BZapisClick(); }); });
    connect(ENrDowodu, &QLineEdit::editingFinished, this, [this] { ENrDowoduExit(); });
    connect(EOpis, &QLineEdit::editingFinished, this, [this] { EOpisExit(); });
    connect(EKwota, &QLineEdit::textChanged, this, [this] {
        if (limitKwoty_ && EKwota->Kwota() > *limitKwoty_)
            EKwota->UstawKwote(*limitKwoty_);
    });
    connect(bbUsun, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { bbUsunClick(); }); });
    connect(pcOperacje, &QTabWidget::currentChanged, this, [this](int i) {
        if (pcOperacje->widget(i) == tsRozliczenia)
            WykonajZKomunikatem([this] { tsRozliczeniaShow(); });
        else if (pcOperacje->widget(i) == tbOperacje)
            WykonajZKomunikatem([this] { tbOperacjeShow(); });
    });

    // The running values and the verified mark are the database's: the
    // insert starts them at zero, the update leaves them.
    InsertCommand = QStringLiteral(
        "insert into RV_ST_OPERACJA (id_srodka, data_operacji, rodzaj, nr_dowodu, wartosc_operacji, opis,"
        " wartosc_umorzenia, aktualny_wspolczynnik, kwota_dw, ID_ZAPISU_ZWERYFIKOWANE, ID_GRUPY_OPERACJI)"
        " values (:parid_srodka, :pardata_operacji, :parrodzaj, :parnr_dowodu, :parwartosc_operacji, :paropis, 0, 0,"
        " :kwota_dw, 0, :ID_GRUPY_OPERACJI) returning id");
    UpdateCommand = QStringLiteral(
        "update RV_ST_OPERACJA set id_srodka = :parid_srodka, data_operacji = :pardata_operacji, rodzaj = :parrodzaj,"
        " nr_dowodu = :parnr_dowodu, wartosc_operacji = :parwartosc_operacji, opis = :paropis,"
        " aktualny_wspolczynnik = 0, kwota_dw = :kwota_dw, ID_GRUPY_OPERACJI = :ID_GRUPY_OPERACJI where id = :parid");
    IdZZapytania = true;
}

int TFSTOperacja::Rodzaj() const
{
    return ERodzaj->currentData().toInt();
}

void TFSTOperacja::UstawRodzaj(int rodzaj)
{
    ERodzaj->setCurrentIndex(ERodzaj->findData(assets::RodzajDoZapisu(rodzaj)));
}

void TFSTOperacja::PrepareForm(bool)
{
    dataPrzyjecia_ = PobierzParametr(QStringLiteral("DataPrzyjecia")).toDate();
    niematerialna_ = PobierzParametr(QStringLiteral("WartoscNiematerialna")).toBool();
    FrZapisST->Inicjuj(WartosciST().IdSrodkaDlaOperacji, Polecenie, trybEdycji());
    limitKwoty_.reset();
    const QSignalBlocker b(ERodzaj);
    if (trybEdycji() == 2 && Rekord) {
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        setWindowTitle(QStringLiteral("Edycja operacji na ŚT"));
        dataWczytana_ = Rekord->FieldByName(QStringLiteral("DATA_OPERACJI")).AsDate();
        EData->UstawDate(dataWczytana_);
        rodzajWczytany_ = Rekord->FieldByName(QStringLiteral("RODZAJ")).AsInteger();
        UstawRodzaj(rodzajWczytany_);
        ERodzaj->setEnabled(ERodzaj->currentIndex() != 0);
        ENrDowodu->setText(Rekord->FieldByName(QStringLiteral("NR_DOWODU")).AsString().trimmed());
        EOpis->setText(Rekord->FieldByName(QStringLiteral("OPIS")).AsString().trimmed());
        EKwota->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("WARTOSC_OPERACJI")).Value()));
        EKwotaDW->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("KWOTA_DW")).Value()));
        grupa_ = Rekord->FieldByName(QStringLiteral("ID_GRUPY_OPERACJI")).AsInteger();
        const bool dw = assets::MaKwoteDW(rodzajWczytany_);
        LKwotaDW->setVisible(dw);
        EKwotaDW->setVisible(dw);
        if (grupa_ != 0) {
            EKwota->setEnabled(false);
            ERodzaj->setEnabled(false);
        } else {
            const int zapis = Rekord->FieldByName(QStringLiteral("ID_ZAPISU")).AsInteger();
            FrZapisST->UstawIdZapisu(zapis);
            FrZapisST->UstawIdOperacji(PobierzIdObiektu());
            FrZapisST->WczytajZapis(zapis);
        }
    } else {
        setWindowTitle(QStringLiteral("Operacja na ŚT"));
        dataWczytana_ = QDate();
        EData->UstawDate(QDate::currentDate());
        rodzajWczytany_ = -1;
        UstawRodzaj(assets::OperacjaRataPlanowana);
        ENrDowodu->clear();
        EOpis->clear();
        EKwota->UstawKwote(Currency());
        EKwotaDW->UstawKwote(Currency());
        grupa_ = 0;
    }
    LabelName->setText(windowTitle());
    pcOperacje->setCurrentWidget(tsDaneOperacji);
    ERodzajChange();
}

void TFSTOperacja::regulaKwoty()
{
    if (assets::KwotaZablokowana(Rodzaj())) {
        EKwota->UstawKwote(Currency());
        EKwota->setEnabled(false);
    } else {
        EKwota->setEnabled(!(Rodzaj() == assets::OperacjaModernizacja && grupa_ != 0));
    }
}

void TFSTOperacja::ERodzajChange()
{
    const int r = Rodzaj();
    // An acceptance's purchase document is the card's payments page's.
    BOK->setEnabled(r != assets::OperacjaPrzyjecie || FrZapisST->Sposob() == 2);
    regulaKwoty();
    if (r == assets::OperacjaUmorzenieZPrzeniesienia && trybEdycji() != 2) {
        const QDate m = AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
        EData->UstawDate(QDate(m.year(), m.month(), 1));
    }
    const bool dokument = r == assets::OperacjaModernizacja && grupa_ == 0;
    pcOperacje->setTabVisible(pcOperacje->indexOf(tsDaneDokumentu), dokument);
    pcOperacje->setTabVisible(pcOperacje->indexOf(tsRozliczenia), dokument);
    pcOperacje->setTabVisible(pcOperacje->indexOf(tbOperacje), dokument);
    BZapis->setVisible(dokument);
    bbUsun->setVisible(dokument);
    pcOperacje->setCurrentWidget(tsDaneOperacji);
    (ERodzaj->isEnabled() ? static_cast<QWidget*>(ERodzaj) : ENrDowodu)->setFocus();
    xlInfoRozliczenia->setVisible(r == assets::OperacjaPrzyjecie || r == assets::OperacjaModernizacja);
    if (r == assets::OperacjaPrzyjecie)
        xlInfoRozliczenia->setText(UtworzMarkupKomunikatu(
            QStringLiteral("Informacja|W przypadku konieczności zmian informacji dotyczących dokumentu związanego z "
                           "<Bold>przyjęciem</Bold> środka trwałego, o ile zmiany te są przy obecnym stanie rozliczeń "
                           "środka trwałego dozwolone, można tego dokonać na zakładce \"<Bold>Płatności i rozliczenia "
                           "operacji przyjęcia </Bold>\""),
            4));
    else if (r == assets::OperacjaModernizacja)
        xlInfoRozliczenia->setText(UtworzMarkupKomunikatu(
            QStringLiteral("Informacja|W przypadku rozliczania z kontrahentem operacji modernizacji środka trwałego "
                           "należy uzupełnić dane do rozliczeń na zakładce <Bold>\"Dane dokumentu zakupu - do "
                           "rozrachunków\" </Bold>zwracając szczególną uwagę na to, że kwota na zakładce <Bold>\"Dane "
                           "operacji - do planu amortyzacji\" </Bold> odnosi się do kwoty w planie amortyzacji a na "
                           "zakładce <Bold>\"Dane dokumentu zakupu - do rozrachunków\" </Bold> do rozliczenia z "
                           "kontrahentem"),
            4));
}

void TFSTOperacja::BOKClick()
{
    SprawdzBlokadeDat(AktualnaFirma.Id, EData->Data(), dataWczytana_.isValid() ? dataWczytana_ : QDate(1899, 12, 30));
    assets::DaneOperacji o{EData->Data(), Rodzaj(), dataPrzyjecia_, niematerialna_};
    if (const auto blad = assets::SprawdzOperacje(o))
        throw EMessOut(EData, tsDaneOperacji, *blad, QString(), 0);
    if (assets::PytajOZmianeRatyPlanowanej(rodzajWczytany_, Rodzaj())
        && PokazKomunikat(assets::PytanieOZmianeRatyPlanowanej(), QStringLiteral("Uwaga!"),
                          MB_OKCANCEL | MB_ICONWARNING)
               != IDOK)
        throw EMessOut(QString());
    if (grupa_ != 0)
        return;
    if (Rodzaj() == assets::OperacjaModernizacja && FrZapisST->Sposob() == 2
        && PokazTaskDialogGlowny(48, TD_TAK | TD_NIE,
                                 QStringLiteral("Jeśli zapisze się środek trwały z operacją, która nie może być "
                                                "rozliczana - nie będzie można rozliczać środka trwałego oraz "
                                                "przeprowadzać na nim operacji wynikających z art 24d PDOF"),
                                 QStringLiteral("Uwaga"),
                                 QStringLiteral("Nie powinno się wprowadzać modernizacji środka trwałego nie "
                                                "podlegającej rozliczeniu.<LineBreak/>Czy kontynuować?"),
                                 QString(), QString())
               != IDYES)
        throw EMessOut(QStringLiteral("Przerwano zapisywanie operacji"));
}

void TFSTOperacja::ApplyChanges(TCommand& p)
{
    const auto liczba = [&p](const char* nazwa, int n) {
        TParameter& t = p.ParamByName(QString::fromLatin1(nazwa));
        t.DataType = QMetaType::Int;
        t.Value = n;
    };
    const auto kwota = [&p](const char* nazwa, Currency c) {
        TParameter& t = p.ParamByName(QString::fromLatin1(nazwa));
        t.DataType = QMetaType::LongLong;
        t.Value = qlonglong(c.raw());
    };
    if (trybEdycji() == 2)
        liczba("parid", PobierzIdObiektu());
    liczba("parid_srodka", WartosciST().IdSrodkaDlaOperacji);
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("pardata_operacji")), EData->Data());
    p.ParamByName(QStringLiteral("parnr_dowodu")).Value = ENrDowodu->text();
    liczba("parrodzaj", assets::RodzajDoZapisu(Rodzaj()));
    kwota("kwota_dw", assets::KwotaDWDoZapisu(Rodzaj(), EKwotaDW->Kwota()));
    kwota("parwartosc_operacji", assets::KwotaOperacjiDoZapisu(Rodzaj(), EKwota->Kwota()));
    liczba("ID_GRUPY_OPERACJI", grupa_);
    p.ParamByName(QStringLiteral("paropis")).Value = EOpis->text();
    if (grupa_ == 0 && (Rodzaj() == assets::OperacjaPrzyjecie || Rodzaj() == assets::OperacjaModernizacja))
        FrZapisST->UstawIdOperacji(PobierzIdObiektu());
}

void TFSTOperacja::PoZapisie()
{
    // Only a modernisation of its own keeps a purchase document; the save
    // of any other operation writes no link of an asset.
    if (Rodzaj() == assets::OperacjaModernizacja && grupa_ == 0) {
        FrZapisST->UstawIdOperacji(PobierzIdObiektu());
        FrZapisST->Zapisz(WartosciST().IdSrodkaDlaOperacji, 2);
    } else {
        FrZapisST->Zapisz(0, 2);
    }
    TFFormatkaEdit::PoZapisie();
}

void TFSTOperacja::BZapisClick()
{
    const auto z = WybierzZapisZakupuST(Polecenie, WartosciST().IdSrodkaDlaOperacji, PobierzIdObiektu());
    if (!z)
        return;
    EData->UstawDate(z->Data);
    ENrDowodu->setText(z->NrDokumentu);
    limitKwoty_ = z->Kwota;
    EKwota->UstawKwote(z->Kwota);
    EOpis->setText(z->Opis);
    if (FrZapisST->IdZapisu() == 0)
        FrZapisST->WczytajZapis(z->Id);
}

void TFSTOperacja::bbUsunClick()
{
    ENrDowodu->clear();
    EOpis->clear();
    limitKwoty_.reset();
    EKwota->UstawKwote(Currency());
    EKwotaDW->UstawKwote(Currency());
    FrZapisST->WczytajZapis(0);
    FrZapisST->UstawSposob(2, true);
}

void TFSTOperacja::ENrDowoduExit()
{
    if (pcOperacje->isTabVisible(pcOperacje->indexOf(tsDaneDokumentu)) && FrZapisST->ENrFakturyZakupu->text().isEmpty())
        FrZapisST->ENrFakturyZakupu->setText(ENrDowodu->text());
}

void TFSTOperacja::EOpisExit()
{
    if (pcOperacje->isTabVisible(pcOperacje->indexOf(tsDaneDokumentu)) && FrZapisST->edOpis->text().isEmpty())
        FrZapisST->edOpis->setText(EOpis->text());
}

void TFSTOperacja::tsRozliczeniaShow()
{
    if (rozliczeniaWczytane_)
        return;
    rozliczeniaWczytane_ = true;
    EDataWyksiegowania->setText(
        pokazDokumentyRozliczajace(DBGRozliczenia, Rozliczenia, FrZapisST->IdZapisu(), Polecenie));
}

void TFSTOperacja::tbOperacjeShow()
{
    if (wydatkiWczytane_)
        return;
    wydatkiWczytane_ = true;
    ustawListe(DBGWydatki, Wydatki, Polecenie,
               QStringLiteral("select ID, DATA_WYDATKU, NR_DOKUMENTU, KWOTA from RV_ST_WYDATEK"),
               QStringLiteral("ID_GRUPY_OPERACJI = :grupa and ID_SRODKA = :srodek"), QStringLiteral("ID"),
               QStringLiteral("DATA_WYDATKU"),
               {{QStringLiteral("grupa"), grupa_}, {QStringLiteral("srodek"), WartosciST().IdSrodkaDlaOperacji}});
    DBGWydatki->Init();
    ustawKolumny(DBGWydatki, {{"DATA_WYDATKU", "Data", 0, BrowseModel::Kind::Date},
                              {"NR_DOKUMENTU", "Nr dokumentu"},
                              {"KWOTA", "Kwota", 0, BrowseModel::Kind::Money}});
    ukryjKolumny(DBGWydatki, {"ID"});
    EPozostalo->UstawKwote(FrZapisST->KwotaPozostala);
}

void registerOperationFormType(ObjectTypeRegistry& registry)
{
    registry.registerEditForm(32, [](QObject* owner) { return new TFSTOperacja(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::assets_ui
